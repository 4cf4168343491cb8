#pragma once
// The pointer over the host window's windowless units: what lies under it (hot), what the
// left button holds (pressed, with the mouse captured), a release over the same target
// as a click, presses in an edit field's frame, and the frame's drag area.

#include <windows.h>

#include "runtime/EditFields.h"
#include "runtime/HitTest.h"

class PointerInput {
public:
    PointerInput(Window& model, EditFields& edits) : model_(model), edits_(edits) {}

    // The answer to WM_NCHITTEST, given the system's own: the drag area counts as caption.
    LRESULT NonClientHit(HWND host, LPARAM lParam, LRESULT systemHit) const;
    void OnMove(HWND host, POINT point);
    void OnLeave(HWND host);
    void OnLeftDown(HWND host, POINT point, WPARAM keys);
    void OnLeftUp(HWND host, POINT point);
    void OnCaptureLost(HWND host);

    HitTarget Hot() const { return hot_; }
    HitTarget Pressed() const { return pressed_; }

private:
    void SetHot(HWND host, HitTarget hot);

    Window& model_;
    EditFields& edits_;
    HitTarget hot_;
    HitTarget pressed_;
    bool tracking_ = false;
};
