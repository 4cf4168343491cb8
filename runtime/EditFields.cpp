#include "runtime/EditFields.h"

#include "runtime/HitTest.h"
#include "skin/Skin.h"

namespace {

constexpr int kFirstEditId = 100;

// A disabled edit field takes no press, no focus and so no caret: true when the message
// must not reach the EDIT.
bool RefuseInput(HWND edit, UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
        case WM_CONTEXTMENU:
            return true;
        case WM_SETCURSOR:
            // The arrow, not the text cursor: nothing can be typed here.
            SetCursor(LoadCursorA(nullptr, IDC_ARROW));
            return true;
        case WM_SETFOCUS:
            // Passed on to the window before the EDIT makes its caret.
            SetFocus(GetParent(edit));
            return true;
        default:
            return false;
    }
}

Unit UnitOfEdit(HWND edit) { return static_cast<Unit>(GetDlgCtrlID(edit) - kFirstEditId); }

}  // namespace

bool EditFields::Create(const UnitDefinition& entry, HWND host) {
    const RECT area = skin::EditTextArea(ClientRectOf(model_, entry.unit));
    DWORD style = WS_CHILD;
    style |= entry.multiLine ? ES_MULTILINE | ES_AUTOVSCROLL : ES_AUTOHSCROLL;
    if (model_.IsShown(entry.unit)) {
        style |= WS_VISIBLE;
    }
    // A WS_DISABLED field would draw its text grey whatever colour the skin gives it: a
    // disabled unit is read-only instead, kept out of the tab order, and its subclass
    // refuses the mouse and the focus.
    style |= model_.IsDisabled(entry.unit) ? ES_READONLY : WS_TABSTOP;
    HWND edit = CreateWindowExA(0, "EDIT", "", style, area.left, area.top, area.right - area.left,
                                area.bottom - area.top, host,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstEditId + static_cast<int>(entry.unit))),
                                GetModuleHandleA(nullptr), nullptr);
    if (edit == nullptr) {
        return false;
    }
    Field& field = fields_[entry.unit];
    field.handle = edit;
    SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(skin::UnitFont()), FALSE);
    SetWindowTextA(edit, model_.State(entry.unit).text.c_str());
    SetWindowLongPtrA(edit, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Kept per field: a field whose subclassing failed must not leave the others without
    // the procedure they pass their messages on to.
    field.original = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
    return field.original != nullptr;
}

HWND EditFields::Handle(Unit unit) const {
    const auto it = fields_.find(unit);
    return it == fields_.end() ? nullptr : it->second.handle;
}

void EditFields::ShowContent(Unit unit, const Text& content) {
    if (HWND edit = Handle(unit)) {
        SetWindowTextA(edit, content.c_str());
    }
}

void EditFields::PressAround(Unit unit, POINT inField, WPARAM keys) {
    Press(unit, inField, keys);
    SetFocus(Handle(unit));
}

void EditFields::Press(Unit unit, POINT inField, WPARAM keys) {
    // x in the low 16 bits, y in the high 16 bits.
    model_.Fire(unit, 4, static_cast<std::int32_t>(MAKELONG(inField.x, inField.y)), static_cast<std::int32_t>(keys));
}

void EditFields::OnNotification(HWND edit, WORD code) {
    if (code != EN_CHANGE) {
        return;
    }
    Text content(static_cast<std::size_t>(GetWindowTextLengthA(edit)) + 1, '\0');
    content.resize(static_cast<std::size_t>(GetWindowTextA(edit, content.data(), static_cast<int>(content.size()))));
    model_.StoreEditContent(UnitOfEdit(edit), content);
}

LRESULT EditFields::Colours(HDC dc, HWND edit) const {
    // The unit's state, not the EDIT's: a disabled unit is an enabled read-only EDIT.
    const bool disabled = model_.IsDisabled(UnitOfEdit(edit));
    HBRUSH brush = skin::EditBackground(disabled);
    LOGBRUSH fill{};
    GetObjectA(brush, sizeof fill, &fill);
    SetTextColor(dc, skin::EditTextColour(disabled));
    SetBkColor(dc, fill.lbColor);
    return reinterpret_cast<LRESULT>(brush);
}

LRESULT CALLBACK EditFields::Proc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* fields = reinterpret_cast<EditFields*>(GetWindowLongPtrA(edit, GWLP_USERDATA));
    const Unit unit = UnitOfEdit(edit);
    const auto it = fields->fields_.find(unit);
    if (it == fields->fields_.end() || it->second.original == nullptr) {
        return DefWindowProcA(edit, message, wParam, lParam);
    }
    return fields->OnMessage(it->second, unit, message, wParam, lParam);
}

LRESULT EditFields::OnMessage(const Field& field, Unit unit, UINT message, WPARAM wParam, LPARAM lParam) {
    if (model_.IsDisabled(unit) && RefuseInput(field.handle, message)) {
        return message == WM_SETCURSOR ? TRUE : 0;
    }
    // The EDIT's class has double-clicks: the second press of one is a press all the same.
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
        // The EDIT stands inset in the frame the skin draws.
        const RECT frame = ClientRectOf(model_, unit);
        const RECT area = skin::EditTextArea(frame);
        const POINT at = PointOf(lParam);
        Press(unit, POINT{at.x + area.left - frame.left, at.y + area.top - frame.top}, wParam);
    }
    return CallWindowProcA(field.original, field.handle, message, wParam, lParam);
}
