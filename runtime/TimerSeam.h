#pragma once
// The system timer calls of the timer units, replaceable so tests can see them.

#include <windows.h>

class TimerSeam {
public:
    virtual ~TimerSeam() = default;
    virtual UINT_PTR Set(HWND window, UINT_PTR id, UINT period) { return ::SetTimer(window, id, period, nullptr); }
    virtual BOOL Kill(HWND window, UINT_PTR id) { return ::KillTimer(window, id); }
};
