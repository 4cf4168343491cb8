/*
 * Gives each timer unit a message-only window of a class registered once, and stores this
 * UnitTimers object in that window's user data. The system timer is set on that window with id
 * 1000. When WM_TIMER arrives, Proc looks up which unit owns the window and fires that unit's
 * event 0 on the model. Every set and kill goes through a replaceable seam.
 */
#include "runtime/UnitTimers.h"

namespace {

constexpr char kTimerClass[] = "TarnvaleTimer";
constexpr UINT_PTR kTimerId = 1000;

}  // namespace

bool UnitTimers::Create(Unit unit) {
    // Registration runs once per process, and a failure is remembered, so every later Create
    // returns false.
    static const bool registered = [] {
        WNDCLASSEXA timer{};
        timer.cbSize = sizeof timer;
        timer.lpfnWndProc = Proc;
        timer.hInstance = GetModuleHandleA(nullptr);
        timer.lpszClassName = kTimerClass;
        return RegisterClassExA(&timer) != 0;
    }();
    if (!registered) {
        return false;
    }
    HWND window = CreateWindowExA(0, kTimerClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr),
                                  nullptr);
    if (window == nullptr) {
        return false;
    }
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Creating a unit again destroys its earlier window through the owner's Reset.
    windows_[unit].Reset(window);
    return true;
}

HWND UnitTimers::Handle(Unit unit) const {
    const auto it = windows_.find(unit);
    return it == windows_.end() ? nullptr : it->second.Get();
}

void UnitTimers::Start(Unit unit, std::int32_t period) { seam_->Set(Handle(unit), kTimerId, static_cast<UINT>(period)); }

void UnitTimers::Stop(Unit unit) { seam_->Kill(Handle(unit), kTimerId); }

void UnitTimers::Close() {
    for (auto& [unit, window] : windows_) {
        seam_->Kill(window.Get(), kTimerId);
    }
    windows_.clear();
}

LRESULT CALLBACK UnitTimers::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Another timer id on the window, or a window without user data, is swallowed here without an
    // event.
    if (message == WM_TIMER && wParam == kTimerId) {
        if (auto* timers = reinterpret_cast<UnitTimers*>(GetWindowLongPtrA(window, GWLP_USERDATA))) {
            for (const auto& [unit, owned] : timers->windows_) {
                if (owned.Get() == window) {
                    timers->model_.Fire(unit, 0);
                    return 0;
                }
            }
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
