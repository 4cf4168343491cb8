#pragma once
// The main window's data without the window's created handler: the units as loaded, with
// no start-up status and no look-up of the addresses, which asks the public echo site.

#include <algorithm>

#include "watchdog/WindowData.h"

inline WindowDefinition MainWindowDataWithoutStartup() {
    WindowDefinition data = MainWindowData();
    for (UnitDefinition& entry : data.units) {
        if (entry.unit == Unit::窗口) {
            std::vector<EventBinding>& events = entry.events;
            events.erase(std::remove_if(events.begin(), events.end(),
                                        [](const EventBinding& binding) { return binding.number == 0; }),
                         events.end());
        }
    }
    return data;
}
