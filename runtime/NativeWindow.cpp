/*
 * Runs the host window. Creation registers one window class, makes the centred host with a pointer
 * to this object, then lets each unit definition create what it needs. Messages reach OnMessage
 * through the pointer kept in GWLP_USERDATA, and from there they go to the pointer input, edit
 * fields, timers and tray, or become model events. The model calls back through the WindowHost
 * overrides to show the window, redraw it, rebuild the menu bar or drive timers. While loading_ is
 * set, move and size events and menu rebuilds wait until FinishLoading has run them in its own
 * order.
 */
#include "runtime/NativeWindow.h"

#include "runtime/IconFromIco.h"
#include "runtime/MenuBar.h"
#include "runtime/PopupMenu.h"
#include "runtime/WindowPainter.h"

namespace {

constexpr char kHostClass[] = "TarnvaleWindow";

}  // namespace

NativeWindow::NativeWindow(const WindowDefinition& definition) : model_(definition) {}

NativeWindow::~NativeWindow() {
    // Destroying runs the window's destroy handling while the model still exists.
    window_.Reset();
    model_.AttachHost(nullptr);
}

// When a step fails, the returned null drops the object, and its destructor destroys any window
// already made.
std::unique_ptr<NativeWindow> NativeWindow::Create(const WindowDefinition& definition) {
    std::unique_ptr<NativeWindow> native(new NativeWindow(definition));
    native->model_.AttachHost(native.get());
    if (!native->CreateHost()) {
        return nullptr;
    }
    for (const UnitDefinition& entry : definition.units) {
        if (!native->CreateUnit(entry)) {
            return nullptr;
        }
    }
    return native;
}

bool NativeWindow::CreateHost() {
    // The class is registered once per process, on the first call. A failed registration is
    // remembered, so every later creation fails too.
    static const bool registered = [] {
        WNDCLASSEXA host{};
        host.cbSize = sizeof host;
        host.lpfnWndProc = HostProc;
        host.hInstance = GetModuleHandleA(nullptr);
        host.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        host.lpszClassName = kHostClass;
        return RegisterClassExA(&host) != 0;
    }();
    if (!registered) {
        return false;
    }
    const WindowDefinition& definition = model_.Definition();
    const int width = definition.place.width;
    const int height = definition.place.height;
    // Centred on the primary screen from the definition's outer size. For example, a 400-wide
    // window on a 1920-wide screen starts at x 760.
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    // A fixed frame with a title bar and the close command, no minimise or maximise box.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    // this travels in the creation parameters, where HostProc stores it when WM_NCCREATE arrives.
    HWND window = CreateWindowExA(WS_EX_APPWINDOW, kHostClass, definition.title.c_str(), style, left, top, width,
                                  height, nullptr, nullptr, GetModuleHandleA(nullptr), this);
    if (window == nullptr) {
        return false;
    }
    window_.Reset(window);
    // One icon at the data's own size: where the system shows a smaller one it scales this
    // one, and every icon set costs a conversion for the display.
    icon_ = IconFromIco(definition.icon);
    SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_.Get()));
    return true;
}

bool NativeWindow::CreateUnit(const UnitDefinition& entry) {
    switch (entry.kind) {
        case UnitKind::Frame:
            TakeTitleBarAway();
            return true;
        case UnitKind::EditBox:
            return edits_.Create(entry, Handle());
        case UnitKind::Timer:
            return timers_.Create(entry.unit);
        default:
            // Painted and hit-tested by the host window.
            return true;
    }
}

void NativeWindow::TakeTitleBarAway() {
    // The frame draws the whole window; the outer size stays, so the client area becomes all of it.
    const LONG_PTR style = GetWindowLongPtrA(Handle(), GWL_STYLE);
    // SWP_FRAMECHANGED makes the system recompute the non-client area for the new style; without
    // it the old caption would remain.
    SetWindowLongPtrA(Handle(), GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_CAPTION));
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void NativeWindow::FinishLoading() {
    // Each later step runs only if the handlers before it left the window alive, since any handler
    // may destroy it. The order is events 0, 3 and 4, then the menu bar, then the first show.
    model_.Fire(Unit::窗口, 0);
    if (IsWindow(Handle())) {
        model_.Fire(Unit::窗口, 3);
    }
    if (IsWindow(Handle())) {
        model_.Fire(Unit::窗口, 4);
    }
    if (IsWindow(Handle())) {
        InstallMenuBar();
    }
    // The window is shown only if the model still wants it visible after the handlers have run.
    if (IsWindow(Handle()) && model_.State(Unit::窗口).visible) {
        ShowWindow(Handle(), SW_SHOWNORMAL);
        UpdateWindow(Handle());
    }
    // From here on, WM_MOVE and WM_SIZE fire events 3 and 4, and RebuildMenuBar rebuilds at once.
    loading_ = false;
}

NativeWindow* NativeWindow::FromHandle(HWND window) {
    char name[32] = {};
    // The class name is checked before the user data is read, so GWLP_USERDATA of a window of
    // another class is never taken for a NativeWindow.
    if (window == nullptr || GetClassNameA(window, name, sizeof name) == 0 || lstrcmpA(name, kHostClass) != 0) {
        return nullptr;
    }
    return reinterpret_cast<NativeWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

bool NativeWindow::IsVisible() const { return Handle() != nullptr && IsWindowVisible(Handle()); }

void NativeWindow::ApplyVisible(bool visible) {
    // SW_SHOW keeps a minimised window minimised.
    ShowWindow(Handle(), visible ? SW_SHOW : SW_HIDE);
}

std::int32_t NativeWindow::ShowState() const {
    if (IsIconic(Handle())) {
        return show::kMinimised;
    }
    return IsZoomed(Handle()) ? show::kMaximised : show::kNormal;
}

void NativeWindow::ApplyShowState(std::int32_t state) {
    switch (state) {
        case show::kNormal:
            ShowWindow(Handle(), SW_SHOWNORMAL);
            break;
        // Restores first so that the rectangle read next is the normal one. It then moves only
        // when the centred position differs, so a window already centred is not repositioned.
        case show::kRestoreAndCentre: {
            if (IsIconic(Handle()) || IsZoomed(Handle())) {
                ShowWindow(Handle(), SW_RESTORE);
            }
            RECT outer{};
            GetWindowRect(Handle(), &outer);
            const int width = outer.right - outer.left;
            const int height = outer.bottom - outer.top;
            const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
            const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
            if (outer.left != left || outer.top != top) {
                SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            break;
        }
        case show::kMinimised:
            ShowWindow(Handle(), SW_MINIMIZE);
            break;
        default:
            ShowWindow(Handle(), SW_MAXIMIZE);
            break;
    }
}

void NativeWindow::RebuildMenuBar() {
    if (!loading_) {
        InstallMenuBar();
    }
}

void NativeWindow::InstallMenuBar() {
    UniqueMenu bar = BuildMenuBar(model_);
    // When no bar is wanted and none is installed, nothing changes, so the window neither gains
    // nor loses a menu row.
    if (bar.Get() == nullptr && menuBar_.Get() == nullptr) {
        return;
    }
    // SetMenu runs before the move releases the old bar, so the window never holds a destroyed
    // menu.
    SetMenu(Handle(), bar.Get());
    menuBar_ = std::move(bar);
    DrawMenuBar(Handle());
}

void NativeWindow::RedrawUnit(Unit unit) {
    const RECT box = ClientRectOf(model_, unit);
    InvalidateRect(Handle(), &box, FALSE);
}

void NativeWindow::ShowEditContent(Unit unit, const Text& content) { edits_.ShowContent(unit, content); }

void NativeWindow::StartTimer(Unit unit, std::int32_t period) { timers_.Start(unit, period); }

void NativeWindow::StopTimer(Unit unit) { timers_.Stop(unit); }

void NativeWindow::SetTrayIcon(const ByteSet* iconData, const Text& tip) { tray_.Set(Handle(), iconData, tip); }

void NativeWindow::PopupMenu(Unit item) { PopUpMenuAtCursor(Handle(), model_, item); }

LRESULT CALLBACK NativeWindow::HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* native = reinterpret_cast<NativeWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // Handle() differs from window both before CreateWindowExA has returned and after WM_NCDESTROY
    // has released window_, so those messages go to DefWindowProcA.
    if (native == nullptr || native->Handle() != window) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    return native->OnMessage(message, wParam, lParam);
}

LRESULT NativeWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = Handle();
    switch (message) {
        case WM_ERASEBKGND:
            // Returning 1 reports the background as erased, which leaves all drawing to WM_PAINT.
            return 1;
        case WM_PAINT:
            PaintHost(window, model_, pointer_.Hot(), pointer_.Pressed());
            return 0;
        case WM_NCHITTEST:
            return pointer_.NonClientHit(window, lParam, DefWindowProcA(window, message, wParam, lParam));
        case WM_MOUSEMOVE:
            pointer_.OnMove(window, PointOf(lParam));
            return 0;
        case WM_MOUSELEAVE:
            pointer_.OnLeave(window);
            return 0;
        case WM_LBUTTONDOWN:
            pointer_.OnLeftDown(window, PointOf(lParam), wParam);
            return 0;
        case WM_LBUTTONUP:
            pointer_.OnLeftUp(window, PointOf(lParam));
            return 0;
        case WM_CAPTURECHANGED:
            pointer_.OnCaptureLost(window);
            return 0;
        case WM_COMMAND:
            OnCommand(wParam, lParam);
            return 0;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
            return edits_.Colours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_MOVE:
            if (!loading_) {
                model_.Fire(Unit::窗口, 3);
            }
            return 0;
        case WM_SIZE:
            if (!loading_) {
                model_.Fire(Unit::窗口, 4);
            }
            return 0;
        case kTrayCallbackMessage:
            OnTrayCallback(wParam, lParam);
            return 0;
        case WM_CLOSE:
            // No close-query handler is bound: the window always closes.
            model_.Fire(Unit::窗口, 1);
            DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            OnDestroy();
            return 0;
        case WM_NCDESTROY:
            // Release, not Reset: the window is already being destroyed, so window_ only forgets
            // the handle.
            window_.Release();
            break;
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void NativeWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
    // A nonzero lParam is a control's handle, so the command is an edit field's notification.
    // Otherwise the low word is a menu command.
    if (lParam != 0) {
        edits_.OnNotification(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return;
    }
    if (const auto item = MenuItemOfCommand(model_, LOWORD(wParam))) {
        model_.Fire(*item, 0);
    }
}

void NativeWindow::OnTrayCallback(WPARAM id, LPARAM mouseMessage) {
    if (id != kTrayIconId) {
        return;
    }
    if (const int code = TrayEventCode(static_cast<UINT>(mouseMessage))) {
        // Event 9 carries the code TrayEventCode makes from the mouse message; a zero code fires
        // nothing.
        model_.Fire(Unit::窗口, 9, code);
    }
}

void NativeWindow::OnDestroy() {
    model_.Fire(Unit::窗口, 2);
    SetMenu(Handle(), nullptr);
    menuBar_.Reset();
    tray_.Remove(Handle());
    timers_.Close();
    // The only window of the tool is gone: the message loop ends.
    PostQuitMessage(0);
}
