/*
 * Finds what lies under a client-area point. The skin's close and minimise buttons are checked
 * first, then the topmost button or edit field by walking the units from last to first, then the
 * frame's drag area. The two skin buttons and the drag area count only while some Frame unit is
 * shown, and their rectangles come from the skin, computed from the client rectangle the caller
 * passes.
 */
#include "runtime/HitTest.h"

#include "skin/Skin.h"

namespace {

// True as soon as one shown Frame unit is found; a window with no units gives false.
bool HasFrame(const Window& window) {
    for (const Unit unit : window.Units()) {
        if (window.DefinitionOf(unit).kind == UnitKind::Frame && window.IsShown(unit)) {
            return true;
        }
    }
    return false;
}

}  // namespace

RECT ClientRectOf(const Window& window, Unit unit) {
    const UnitPlace place = window.PlaceInWindow(unit);
    return RECT{place.left, place.top, place.left + place.width, place.top + place.height};
}

HitTarget HitTest(const Window& window, const RECT& client, POINT point) {
    using Kind = HitTarget::Kind;
    const bool framed = HasFrame(window);
    if (framed) {
        const RECT close = skin::FrameCloseButton(client);
        if (PtInRect(&close, point)) {
            return {Kind::CloseButton};
        }
        const RECT minimise = skin::FrameMinimiseButton(client);
        if (PtInRect(&minimise, point)) {
            return {Kind::MinimiseButton};
        }
    }
    const std::vector<Unit> units = window.Units();
    // Later entries lie on top.
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        const UnitKind kind = window.DefinitionOf(*it).kind;
        if (kind != UnitKind::Button && kind != UnitKind::EditBox) {
            continue;
        }
        const RECT box = ClientRectOf(window, *it);
        if (PtInRect(&box, point)) {
            // A hidden or disabled unit still covers whatever lies beneath it, so the loop stops
            // instead of trying a lower unit, and only the drag area can still match.
            if (!window.IsShown(*it) || window.IsDisabled(*it)) {
                break;
            }
            return {kind == UnitKind::Button ? Kind::Button : Kind::EditField, *it};
        }
    }
    if (framed && skin::InFrameDragArea(client, point)) {
        return {Kind::DragArea};
    }
    return {};
}
