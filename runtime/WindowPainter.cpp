/*
 * Paints the host window's client area from the window model. PaintHost draws everything into an
 * off-screen bitmap through PaintWindow, then copies it to the screen. PaintWindow lays down the
 * frame of each shown Frame unit first, then every shown unit in the order of the window data, so
 * a group box is painted before the units that stand on it. The hot and pressed targets pass down
 * to LookOf, which picks the look of each button and frame button.
 */
#include "runtime/WindowPainter.h"

#include "base/UniqueResource.h"
#include "skin/Skin.h"

namespace {

// A held target shows Pressed while the pointer is over it, and Hot once the pointer has left it.
skin::Look LookOf(HitTarget target, HitTarget hot, HitTarget pressed) {
    if (target == pressed) {
        return target == hot ? skin::Look::Pressed : skin::Look::Hot;
    }
    // While another target is held, nothing else lights up.
    if (target == hot && pressed.kind == HitTarget::Kind::None) {
        return skin::Look::Hot;
    }
    return skin::Look::Normal;
}

void PaintUnit(HDC dc, const Window& window, Unit unit, HitTarget hot, HitTarget pressed) {
    const UnitState& state = window.State(unit);
    const RECT box = ClientRectOf(window, unit);
    switch (window.DefinitionOf(unit).kind) {
        case UnitKind::GroupBox:
            skin::DrawGroupBox(dc, box, state.text, state.colour);
            break;
        case UnitKind::Label:
            skin::DrawLabel(dc, box, state.text, state.colour);
            break;
        case UnitKind::Button: {
            // A disabled button shows Disabled whatever the pointer is doing.
            const skin::Look look = window.IsDisabled(unit)
                                        ? skin::Look::Disabled
                                        : LookOf({HitTarget::Kind::Button, unit}, hot, pressed);
            skin::DrawButton(dc, box, state.text, state.colour, look);
            break;
        }
        case UnitKind::EditBox:
            // Only the frame is drawn here; the field's text comes from its native EDIT child.
            skin::DrawEditFrame(dc, box, window.IsDisabled(unit));
            break;
        // Other kinds draw nothing here.
        default:
            break;
    }
}

}  // namespace

void PaintWindow(HDC dc, const Window& window, const RECT& client, HitTarget hot, HitTarget pressed) {
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    for (const Unit unit : window.Units()) {
        if (window.DefinitionOf(unit).kind == UnitKind::Frame && window.IsShown(unit)) {
            skin::DrawFrame(dc, client, window.State(unit).text, LookOf({HitTarget::Kind::CloseButton}, hot, pressed),
                            LookOf({HitTarget::Kind::MinimiseButton}, hot, pressed));
        }
    }
    for (const Unit unit : window.Units()) {
        if (window.IsShown(unit)) {
            PaintUnit(dc, window, unit, hot, pressed);
        }
    }
}

void PaintHost(HWND host, const Window& window, HitTarget hot, HitTarget pressed) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(host, &paint);
    RECT client{};
    GetClientRect(host, &client);
    UniqueMemoryDc buffer(CreateCompatibleDC(dc));
    // client.right and client.bottom serve as width and height because a client rectangle starts
    // at 0, 0.
    UniqueBitmap bitmap(CreateCompatibleBitmap(dc, client.right, client.bottom));
    if (buffer && bitmap) {
        HGDIOBJ old = SelectObject(buffer.Get(), bitmap.Get());
        PaintWindow(buffer.Get(), window, client, hot, pressed);
        BitBlt(dc, 0, 0, client.right, client.bottom, buffer.Get(), 0, 0, SRCCOPY);
        // The old bitmap goes back into the memory DC before the bitmap's owner, declared later
        // and so destroyed first, deletes the bitmap.
        SelectObject(buffer.Get(), old);
    } else {
        // If the buffer can't be made, the window is painted straight onto the screen DC.
        PaintWindow(dc, window, client, hot, pressed);
    }
    EndPaint(host, &paint);
}
