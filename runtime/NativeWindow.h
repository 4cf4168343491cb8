#pragma once
// The window on the screen: one host window that paints and hit-tests the windowless
// units and the edit fields' frames, native EDIT children for the edit fields' text, and
// a hidden window per timer.

#include <windows.h>

#include <map>
#include <memory>

#include "runtime/HitTest.h"
#include "runtime/TimerSeam.h"
#include "runtime/TrayIcon.h"
#include "runtime/UniqueResource.h"
#include "runtime/Window.h"

class NativeWindow : public WindowHost {
public:
    // Steps 1 and 2 of loading: the window, hidden and centred, and its units. Null when
    // the window or a unit cannot be created.
    static std::unique_ptr<NativeWindow> Create(const WindowDefinition& definition);
    ~NativeWindow() override;

    // The created, moved and size events, then the first show.
    void FinishLoading();

    Window& Model() { return model_; }
    HWND Handle() const { return window_.Get(); }
    HWND EditHandle(Unit unit) const;
    HWND TimerHandle(Unit unit) const;
    // nullptr goes back to the system's timer calls.
    void UseTimerSeam(TimerSeam* seam);
    // nullptr goes back to the system's notification-area call.
    void UseTraySeam(TraySeam* seam) { tray_.UseSeam(seam); }
    bool TrayIconShown() const { return tray_.Shown(); }

    // The native window behind a handle of this runtime, or null.
    static NativeWindow* FromHandle(HWND window);

    bool IsVisible() const override;
    void ApplyVisible(bool visible) override;
    std::int32_t ShowState() const override;
    void ApplyShowState(std::int32_t state) override;
    void RebuildMenuBar() override;
    void RedrawUnit(Unit unit) override;
    void ShowEditContent(Unit unit, const Text& content) override;
    void StartTimer(Unit unit, std::int32_t period) override;
    void StopTimer(Unit unit) override;
    void SetTrayIcon(const ByteSet* iconData, const Text& tip) override;
    void PopupMenu(Unit item) override;

private:
    explicit NativeWindow(const WindowDefinition& definition);
    bool CreateHost();
    bool CreateUnit(const UnitDefinition& entry);
    bool CreateEdit(const UnitDefinition& entry);
    bool CreateTimer(const UnitDefinition& entry);
    void TakeTitleBarAway();

    static LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK TimerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    void OnPointerMove(POINT point);
    void OnLeftDown(POINT point, WPARAM keys);
    // Event 4 of an edit field, with the point measured from the field's corner.
    void PressField(Unit unit, POINT inField, WPARAM keys);
    void InstallMenuBar();
    void OnLeftUp(POINT point);
    void SetHot(HitTarget hot);
    void OnCommand(WPARAM wParam, LPARAM lParam);
    void OnTrayCallback(WPARAM id, LPARAM mouseMessage);
    LRESULT EditColours(HDC dc, HWND edit);
    void OnDestroy();
    RECT ClientArea() const;

    Window model_;
    UniqueWindow window_;
    UniqueMenu menuBar_;
    UniqueIcon icon_;
    std::map<Unit, UniqueWindow> timers_;
    struct EditField {
        HWND handle = nullptr;      // a child: destroyed with the window
        WNDPROC original = nullptr;  // the EDIT class's own, as this field had it
    };
    std::map<Unit, EditField> edits_;
    TimerSeam systemTimers_;
    TimerSeam* timerSeam_ = &systemTimers_;
    TrayIcon tray_;
    HitTarget hot_;
    HitTarget pressed_;
    bool tracking_ = false;
    // The loading events come in their own order, and the menu bar is built once they have
    // run: the created handler may take its only item away again.
    bool loading_ = true;
};
