#include "runtime/NativeWindow.h"

#include "runtime/IconFromIco.h"
#include "runtime/MenuBar.h"
#include "runtime/PopupMenu.h"
#include "runtime/WindowPainter.h"
#include "skin/Skin.h"

namespace {

constexpr char kHostClass[] = "TarnvaleWindow";
constexpr char kTimerClass[] = "TarnvaleTimer";
constexpr UINT_PTR kTimerId = 1000;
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

POINT PointOf(LPARAM lParam) {
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

Unit UnitOfEdit(HWND edit) { return static_cast<Unit>(GetDlgCtrlID(edit) - kFirstEditId); }

}  // namespace

NativeWindow::NativeWindow(const WindowDefinition& definition) : model_(definition) {}

NativeWindow::~NativeWindow() {
    // Destroying runs the window's destroy handling while the model still exists.
    window_.Reset();
    model_.AttachHost(nullptr);
}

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
    static const bool registered = [] {
        WNDCLASSEXA host{};
        host.cbSize = sizeof host;
        host.lpfnWndProc = HostProc;
        host.hInstance = GetModuleHandleA(nullptr);
        host.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        host.lpszClassName = kHostClass;
        WNDCLASSEXA timer{};
        timer.cbSize = sizeof timer;
        timer.lpfnWndProc = TimerProc;
        timer.hInstance = host.hInstance;
        timer.lpszClassName = kTimerClass;
        return RegisterClassExA(&host) != 0 && RegisterClassExA(&timer) != 0;
    }();
    if (!registered) {
        return false;
    }
    const WindowDefinition& definition = model_.Definition();
    const int width = definition.place.width;
    const int height = definition.place.height;
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    // A fixed frame with a title bar and the close command, no minimise or maximise box.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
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
            return CreateEdit(entry);
        case UnitKind::Timer:
            return CreateTimer(entry);
        default:
            // Painted and hit-tested by the host window.
            return true;
    }
}

void NativeWindow::TakeTitleBarAway() {
    // The frame draws the whole window; the outer size stays, so the client area becomes all of it.
    const LONG_PTR style = GetWindowLongPtrA(Handle(), GWL_STYLE);
    SetWindowLongPtrA(Handle(), GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_CAPTION));
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool NativeWindow::CreateEdit(const UnitDefinition& entry) {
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
                                area.bottom - area.top, Handle(),
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstEditId + static_cast<int>(entry.unit))),
                                GetModuleHandleA(nullptr), nullptr);
    if (edit == nullptr) {
        return false;
    }
    EditField& field = edits_[entry.unit];
    field.handle = edit;
    SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(skin::UnitFont()), FALSE);
    SetWindowTextA(edit, model_.State(entry.unit).text.c_str());
    SetWindowLongPtrA(edit, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Kept per field: a field whose subclassing failed must not leave the others without
    // the procedure they pass their messages on to.
    field.original = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditProc)));
    return field.original != nullptr;
}

bool NativeWindow::CreateTimer(const UnitDefinition& entry) {
    // A hidden window of the unit's own carries its system timer.
    HWND timer = CreateWindowExA(0, kTimerClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr),
                                 nullptr);
    if (timer == nullptr) {
        return false;
    }
    SetWindowLongPtrA(timer, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    timers_[entry.unit].Reset(timer);
    return true;
}

void NativeWindow::FinishLoading() {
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
    if (IsWindow(Handle()) && model_.State(Unit::窗口).visible) {
        ShowWindow(Handle(), SW_SHOWNORMAL);
        UpdateWindow(Handle());
    }
    loading_ = false;
}

HWND NativeWindow::EditHandle(Unit unit) const {
    const auto it = edits_.find(unit);
    return it == edits_.end() ? nullptr : it->second.handle;
}

HWND NativeWindow::TimerHandle(Unit unit) const {
    const auto it = timers_.find(unit);
    return it == timers_.end() ? nullptr : it->second.Get();
}

void NativeWindow::UseTimerSeam(TimerSeam* seam) { timerSeam_ = seam ? seam : &systemTimers_; }

NativeWindow* NativeWindow::FromHandle(HWND window) {
    char name[32] = {};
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
    if (bar.Get() == nullptr && menuBar_.Get() == nullptr) {
        return;
    }
    SetMenu(Handle(), bar.Get());
    menuBar_ = std::move(bar);
    DrawMenuBar(Handle());
}

void NativeWindow::RedrawUnit(Unit unit) {
    const RECT box = ClientRectOf(model_, unit);
    InvalidateRect(Handle(), &box, FALSE);
}

void NativeWindow::ShowEditContent(Unit unit, const Text& content) {
    if (HWND edit = EditHandle(unit)) {
        SetWindowTextA(edit, content.c_str());
    }
}

void NativeWindow::StartTimer(Unit unit, std::int32_t period) {
    timerSeam_->Set(TimerHandle(unit), kTimerId, static_cast<UINT>(period));
}

void NativeWindow::StopTimer(Unit unit) { timerSeam_->Kill(TimerHandle(unit), kTimerId); }

void NativeWindow::SetTrayIcon(const ByteSet* iconData, const Text& tip) { tray_.Set(Handle(), iconData, tip); }

void NativeWindow::PopupMenu(Unit item) { PopUpMenuAtCursor(Handle(), model_, item); }

LRESULT CALLBACK NativeWindow::TimerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kTimerId) {
        if (auto* native = reinterpret_cast<NativeWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA))) {
            for (const auto& [unit, timer] : native->timers_) {
                if (timer.Get() == window) {
                    native->model_.Fire(unit, 0);
                    return 0;
                }
            }
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK NativeWindow::EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    NativeWindow& native = *reinterpret_cast<NativeWindow*>(GetWindowLongPtrA(edit, GWLP_USERDATA));
    const Unit unit = UnitOfEdit(edit);
    if (native.model_.IsDisabled(unit) && RefuseInput(edit, message)) {
        return message == WM_SETCURSOR ? TRUE : 0;
    }
    // The EDIT's class has double-clicks: the second press of one is a press all the same.
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
        // The EDIT stands inset in the frame the skin draws.
        const RECT field = ClientRectOf(native.model_, unit);
        const RECT area = skin::EditTextArea(field);
        const POINT at = PointOf(lParam);
        native.PressField(unit, POINT{at.x + area.left - field.left, at.y + area.top - field.top}, wParam);
    }
    return CallWindowProcA(native.edits_.at(unit).original, edit, message, wParam, lParam);
}

LRESULT CALLBACK NativeWindow::HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* native = reinterpret_cast<NativeWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (native == nullptr || native->Handle() != window) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    return native->OnMessage(message, wParam, lParam);
}

LRESULT NativeWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = Handle();
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            Paint();
            return 0;
        case WM_NCHITTEST: {
            const LRESULT hit = DefWindowProcA(window, message, wParam, lParam);
            POINT point = PointOf(lParam);
            ScreenToClient(window, &point);
            if (hit == HTCLIENT && HitTest(model_, ClientArea(), point).kind == HitTarget::Kind::DragArea) {
                return HTCAPTION;  // the system's own move loop drags the window
            }
            return hit;
        }
        case WM_MOUSEMOVE:
            OnPointerMove(PointOf(lParam));
            return 0;
        case WM_MOUSELEAVE:
            tracking_ = false;
            SetHot({});
            return 0;
        case WM_LBUTTONDOWN:
            OnLeftDown(PointOf(lParam), wParam);
            return 0;
        case WM_LBUTTONUP:
            OnLeftUp(PointOf(lParam));
            return 0;
        case WM_CAPTURECHANGED:
            pressed_ = {};
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        case WM_COMMAND:
            OnCommand(wParam, lParam);
            return 0;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
            return EditColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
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
            window_.Release();
            break;
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

RECT NativeWindow::ClientArea() const {
    RECT client{};
    GetClientRect(Handle(), &client);
    return client;
}

void NativeWindow::Paint() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(Handle(), &paint);
    const RECT client = ClientArea();
    // Drawn off-screen first: the units overlap the frame's background.
    UniqueMemoryDc buffer(CreateCompatibleDC(dc));
    UniqueBitmap bitmap(CreateCompatibleBitmap(dc, client.right, client.bottom));
    if (buffer && bitmap) {
        HGDIOBJ old = SelectObject(buffer.Get(), bitmap.Get());
        PaintWindow(buffer.Get(), model_, client, hot_, pressed_);
        BitBlt(dc, 0, 0, client.right, client.bottom, buffer.Get(), 0, 0, SRCCOPY);
        SelectObject(buffer.Get(), old);
    } else {
        PaintWindow(dc, model_, client, hot_, pressed_);
    }
    EndPaint(Handle(), &paint);
}

void NativeWindow::SetHot(HitTarget hot) {
    if (hot != hot_) {
        hot_ = hot;
        InvalidateRect(Handle(), nullptr, FALSE);
    }
}

void NativeWindow::OnPointerMove(POINT point) {
    if (!tracking_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Handle(), 0};
        tracking_ = TrackMouseEvent(&track) != FALSE;
    }
    SetHot(HitTest(model_, ClientArea(), point));
}

void NativeWindow::OnLeftDown(POINT point, WPARAM keys) {
    const HitTarget target = HitTest(model_, ClientArea(), point);
    if (target.kind == HitTarget::Kind::None || target.kind == HitTarget::Kind::DragArea) {
        return;
    }
    if (target.kind == HitTarget::Kind::EditField) {
        // Around the inset EDIT, inside the frame the skin draws: the EDIT would take the
        // focus on a press of its own.
        const RECT field = ClientRectOf(model_, target.unit);
        PressField(target.unit, POINT{point.x - field.left, point.y - field.top}, keys);
        SetFocus(EditHandle(target.unit));
        return;
    }
    SetCapture(Handle());
    pressed_ = target;
    hot_ = target;
    InvalidateRect(Handle(), nullptr, FALSE);
}

void NativeWindow::PressField(Unit unit, POINT inField, WPARAM keys) {
    // x in the low 16 bits, y in the high 16 bits.
    model_.Fire(unit, 4, static_cast<std::int32_t>(MAKELONG(inField.x, inField.y)), static_cast<std::int32_t>(keys));
}

void NativeWindow::OnLeftUp(POINT point) {
    const HitTarget pressed = pressed_;
    if (pressed.kind == HitTarget::Kind::None) {
        return;
    }
    ReleaseCapture();
    pressed_ = {};
    InvalidateRect(Handle(), nullptr, FALSE);
    // Released elsewhere: no click.
    if (HitTest(model_, ClientArea(), point) != pressed) {
        return;
    }
    switch (pressed.kind) {
        case HitTarget::Kind::CloseButton:
            SendMessageA(Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        case HitTarget::Kind::MinimiseButton:
            SendMessageA(Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
            break;
        case HitTarget::Kind::Button:
            model_.Fire(pressed.unit, 0);
            break;
        default:
            break;
    }
}

void NativeWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (lParam != 0) {
        if (HIWORD(wParam) == EN_CHANGE) {
            HWND edit = reinterpret_cast<HWND>(lParam);
            Text content(static_cast<std::size_t>(GetWindowTextLengthA(edit)) + 1, '\0');
            content.resize(static_cast<std::size_t>(GetWindowTextA(edit, content.data(), static_cast<int>(content.size()))));
            model_.StoreEditContent(UnitOfEdit(edit), content);
        }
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
        model_.Fire(Unit::窗口, 9, code);
    }
}

LRESULT NativeWindow::EditColours(HDC dc, HWND edit) {
    // The unit's state, not the EDIT's: a disabled unit is an enabled read-only EDIT.
    const bool disabled = model_.IsDisabled(UnitOfEdit(edit));
    HBRUSH brush = skin::EditBackground(disabled);
    LOGBRUSH fill{};
    GetObjectA(brush, sizeof fill, &fill);
    SetTextColor(dc, skin::EditTextColour(disabled));
    SetBkColor(dc, fill.lbColor);
    return reinterpret_cast<LRESULT>(brush);
}

void NativeWindow::OnDestroy() {
    model_.Fire(Unit::窗口, 2);
    SetMenu(Handle(), nullptr);
    menuBar_.Reset();
    tray_.Remove(Handle());
    for (auto& [unit, timer] : timers_) {
        timerSeam_->Kill(timer.Get(), kTimerId);
    }
    timers_.clear();
    // The only window of the tool is gone: the message loop ends.
    PostQuitMessage(0);
}
