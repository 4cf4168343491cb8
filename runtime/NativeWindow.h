#pragma once
// The window on the screen: one host window that paints and hit-tests the windowless
// units and the edit fields' frames, carries out the model's property effects and routes
// the system's messages to the edit fields, the pointer input, the timers and the tray.

#include <windows.h>

#include <memory>

#include "base/UniqueResource.h"
#include "runtime/EditFields.h"
#include "runtime/PointerInput.h"
#include "runtime/TrayIcon.h"
#include "runtime/UnitTimers.h"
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
    HWND EditHandle(Unit unit) const { return edits_.Handle(unit); }
    HWND TimerHandle(Unit unit) const { return timers_.Handle(unit); }
    // nullptr goes back to the system's timer calls.
    void UseTimerSeam(TimerSeam* seam) { timers_.UseSeam(seam); }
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
    void TakeTitleBarAway();
    void InstallMenuBar();

    static LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(WPARAM wParam, LPARAM lParam);
    void OnTrayCallback(WPARAM id, LPARAM mouseMessage);
    void OnDestroy();

    Window model_;
    EditFields edits_{model_};
    UnitTimers timers_{model_};
    PointerInput pointer_{model_, edits_};
    TrayIcon tray_;
    UniqueWindow window_;
    UniqueMenu menuBar_;
    UniqueIcon icon_;
    // The loading events come in their own order, and the menu bar is built once they have
    // run: the created handler may take its only item away again.
    bool loading_ = true;
};
