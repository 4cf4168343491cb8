/*
 * Tracks the pointer over the host's client area through HitTest. Moves set the hot target. A left
 * press on a button or skin button captures the mouse and sets the pressed target, and the release
 * is a click only over that same target. Presses in an edit field go straight to the edit fields,
 * and the drag area is reported to the system as caption. Every change to hot or pressed repaints
 * the whole client area.
 */
#include "runtime/PointerInput.h"

namespace {

RECT ClientArea(HWND host) {
    RECT client{};
    GetClientRect(host, &client);
    return client;
}

}  // namespace

LRESULT PointerInput::NonClientHit(HWND host, LPARAM lParam, LRESULT systemHit) const {
    POINT point = PointOf(lParam);
    // WM_NCHITTEST carries screen coordinates, unlike the client-relative mouse messages.
    ScreenToClient(host, &point);
    if (systemHit == HTCLIENT && HitTest(model_, ClientArea(host), point).kind == HitTarget::Kind::DragArea) {
        return HTCAPTION;  // the system's own move loop drags the window
    }
    return systemHit;
}

void PointerInput::OnMove(HWND host, POINT point) {
    if (!tracking_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, host, 0};
        // TrackMouseEvent is asked for once per entry; WM_MOUSELEAVE clears tracking_, so the next
        // move asks again.
        tracking_ = TrackMouseEvent(&track) != FALSE;
    }
    SetHot(host, HitTest(model_, ClientArea(host), point));
}

void PointerInput::OnLeave(HWND host) {
    tracking_ = false;
    SetHot(host, {});
}

void PointerInput::SetHot(HWND host, HitTarget hot) {
    if (hot != hot_) {
        hot_ = hot;
        InvalidateRect(host, nullptr, FALSE);
    }
}

void PointerInput::OnLeftDown(HWND host, POINT point, WPARAM keys) {
    const HitTarget target = HitTest(model_, ClientArea(host), point);
    if (target.kind == HitTarget::Kind::None || target.kind == HitTarget::Kind::DragArea) {
        return;
    }
    if (target.kind == HitTarget::Kind::EditField) {
        // Around the inset EDIT, inside the frame the skin draws.
        const RECT field = ClientRectOf(model_, target.unit);
        // For example, a press at (130, 45) in a field whose place starts at (100, 40) reaches
        // PressAround as (30, 5). No capture is taken.
        edits_.PressAround(target.unit, POINT{point.x - field.left, point.y - field.top}, keys);
        return;
    }
    SetCapture(host);
    pressed_ = target;
    hot_ = target;
    InvalidateRect(host, nullptr, FALSE);
}

void PointerInput::OnLeftUp(HWND host, POINT point) {
    const HitTarget pressed = pressed_;
    if (pressed.kind == HitTarget::Kind::None) {
        return;
    }
    ReleaseCapture();
    pressed_ = {};
    InvalidateRect(host, nullptr, FALSE);
    // Released elsewhere: no click.
    if (HitTest(model_, ClientArea(host), point) != pressed) {
        return;
    }
    switch (pressed.kind) {
        case HitTarget::Kind::CloseButton:
            SendMessageA(host, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        case HitTarget::Kind::MinimiseButton:
            SendMessageA(host, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            break;
        case HitTarget::Kind::Button:
            model_.Fire(pressed.unit, 0);
            break;
        default:
            break;
    }
}

void PointerInput::OnCaptureLost(HWND host) {
    pressed_ = {};
    InvalidateRect(host, nullptr, FALSE);
}
