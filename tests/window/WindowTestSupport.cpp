/*
 * Real windows are driven from tests: PumpUntil drains the thread's message queue through
 * DeliverMessage and polls a condition every 10 ms until it holds or the limit passes, and PumpFor
 * is the same pump with a condition that never holds. Clicks move the cursor to the client point
 * and then queue left press and release pairs with SendInput. RealWindowTest loads a window and
 * pumps briefly so its start-up messages get handled, and on tear-down it destroys the window and
 * pumps again.
 */
#include "tests/window/WindowTestSupport.h"

#include <stdexcept>
#include <thread>

#include "runtime/Startup.h"
#include "watchdog/WindowData.h"

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        MSG message{};
        // A WM_QUIT is removed but not delivered, so the pump runs on until done() or the limit.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message != WM_QUIT) {
                DeliverMessage(message);
            }
        }
        // The check comes after the queue is drained, so a condition met by a just-delivered
        // message wins over the time check.
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void PumpFor(std::chrono::milliseconds time) {
    PumpUntil([] { return false; }, time);
}

namespace {

void Clicks(HWND window, int x, int y, int count) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    SetCursorPos(point.x, point.y);
    // Four entries hold at most two press and release pairs, which covers both callers (count 1 or
    // 2).
    INPUT input[4] = {};
    for (int i = 0; i < 2 * count; ++i) {
        input[i].type = INPUT_MOUSE;
        input[i].mi.dwFlags = i % 2 == 0 ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    }
    SendInput(static_cast<UINT>(2 * count), input, sizeof(INPUT));
}

}  // namespace

void Click(HWND window, int x, int y) { Clicks(window, x, y, 1); }

void DoubleClick(HWND window, int x, int y) { Clicks(window, x, y, 2); }

UnitDefinition& EntryOf(WindowDefinition& data, Unit unit) {
    for (UnitDefinition& entry : data.units) {
        if (entry.unit == unit) {
            return entry;
        }
    }
    // A unit with no entry in the data is reported by throwing std::out_of_range.
    throw std::out_of_range("unit");
}

void RealWindowTest::TearDown() {
    // Destroying the window first lets the following pump deliver the messages its destruction
    // posts.
    window_.reset();
    PumpFor(std::chrono::milliseconds(20));
}

HWND RealWindowTest::Load(const WindowDefinition& data) {
    window_ = LoadWindow(data);
    EXPECT_NE(window_, nullptr);
    PumpFor(std::chrono::milliseconds(50));
    return window_ ? window_->Handle() : nullptr;
}

HWND RealWindowTest::Load() { return Load(MainWindowData()); }
