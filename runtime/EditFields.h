#pragma once
// The edit fields: native EDIT children inset in the frames the skin draws. They show and
// keep the unit's content, take no input while the unit is disabled, and turn every left
// press in the field's place, the second of a double-click included, into its event 4.

#include <windows.h>

#include <map>

#include "runtime/Window.h"

class EditFields {
public:
    explicit EditFields(Window& model) : model_(model) {}
    EditFields(const EditFields&) = delete;
    EditFields& operator=(const EditFields&) = delete;

    // The field's EDIT as a child of the host window; false when it cannot be made.
    bool Create(const UnitDefinition& entry, HWND host);
    HWND Handle(Unit unit) const;
    void ShowContent(Unit unit, const Text& content);

    // A press in the frame around the EDIT, measured from the field's corner: the event,
    // and the focus the EDIT would have taken on a press of its own.
    void PressAround(Unit unit, POINT inField, WPARAM keys);
    // A notification the host received from one of the EDITs.
    void OnNotification(HWND edit, WORD code);
    // The answer to the host's WM_CTLCOLOREDIT and WM_CTLCOLORSTATIC for an EDIT.
    LRESULT Colours(HDC dc, HWND edit) const;

private:
    struct Field {
        HWND handle = nullptr;       // a child: destroyed with the host window
        WNDPROC original = nullptr;  // the EDIT class's own, as this field had it
    };

    static LRESULT CALLBACK Proc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(const Field& field, Unit unit, UINT message, WPARAM wParam, LPARAM lParam);
    // Event 4, with the point measured from the field's corner.
    void Press(Unit unit, POINT inField, WPARAM keys);

    Window& model_;
    std::map<Unit, Field> fields_;
};
