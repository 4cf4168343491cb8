#pragma once
// A window made from the real window data, with no native window, that records every
// property write in order.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/Window.h"

struct RecordedWrite {
    Unit unit;
    int number;
    PropertyValue value;
    bool operator==(const RecordedWrite& other) const {
        return unit == other.unit && number == other.number && value == other.value;
    }
};

std::ostream& operator<<(std::ostream& out, const RecordedWrite& write);

class RecordingWindow {
public:
    RecordingWindow();
    Window& Get() { return window_; }
    // Sets a unit's text as a test's starting point; the write is not recorded.
    void Type(Unit unit, int number, const Text& text);
    // The writes since the last call, in order.
    std::vector<RecordedWrite> TakeWrites();

private:
    Window window_;
    std::vector<RecordedWrite> writes_;
};
