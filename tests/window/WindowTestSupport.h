#pragma once
// Shared steps of the real-window tests: loading the window, delivering messages as the
// message loop does, real mouse clicks, and editing a copy of the window data.

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <functional>
#include <memory>

#include "runtime/NativeWindow.h"
#include "runtime/WindowDefinition.h"
#include "tests/support/KnownAddresses.h"

// Delivers messages as the message loop does until done() or the time is up.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));
void PumpFor(std::chrono::milliseconds time);

// A left click (press and release) through the system's input queue, at a client point.
void Click(HWND window, int x, int y);
// Two such clicks at once, well within the double-click time.
void DoubleClick(HWND window, int x, int y);

UnitDefinition& EntryOf(WindowDefinition& data, Unit unit);

// Loads a window (the main window's data unless given) and destroys it after the test.
// The main window's created handler takes known addresses instead of looking them up.
class RealWindowTest : public testing::Test {
protected:
    void TearDown() override;
    HWND Load(const WindowDefinition& data);
    HWND Load();
    Window& Model() { return window_->Model(); }

    KnownAddresses addresses_;
    std::unique_ptr<NativeWindow> window_;
};
