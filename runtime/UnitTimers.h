#pragma once
// The timer units: a hidden message window of each unit's own carries its system timer,
// and each expiry is the unit's tick event.

#include <windows.h>

#include <map>

#include "base/UniqueResource.h"
#include "runtime/TimerSeam.h"
#include "runtime/Window.h"

class UnitTimers {
public:
    explicit UnitTimers(Window& model) : model_(model) {}
    UnitTimers(const UnitTimers&) = delete;
    UnitTimers& operator=(const UnitTimers&) = delete;

    // The unit's window; false when it cannot be made.
    bool Create(Unit unit);
    HWND Handle(Unit unit) const;
    void Start(Unit unit, std::int32_t period);
    void Stop(Unit unit);
    // Stops every timer and destroys the units' windows.
    void Close();
    // nullptr goes back to the system's timer calls.
    void UseSeam(TimerSeam* seam) { seam_ = seam ? seam : &system_; }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    Window& model_;
    std::map<Unit, UniqueWindow> windows_;
    TimerSeam system_;
    TimerSeam* seam_ = &system_;
};
