/*
 * Start-up runs in this order: the program's directory becomes current, the start window is
 * checked and built, then the message loop runs. The start window lives in a function-local static
 * until the process ends, and the loop returns at once if it was never loaded. Each message first
 * passes the Esc handling, which can close the window before the focused child sees the key.
 */
#include "runtime/Startup.h"

#include <vector>

#include "runtime/RunDirectory.h"
#include "runtime/RuntimeError.h"

namespace {

// Filled by LoadStartWindow and checked by RunMessageLoop.
std::unique_ptr<NativeWindow>& StartWindow() {
    static std::unique_ptr<NativeWindow> window;
    return window;
}

// The window first, then entries whose parents are known and each unit once.
bool IsWellFormed(const WindowDefinition& definition) {
    if (definition.units.empty() || definition.units.front().unit != Unit::窗口 ||
        definition.units.front().kind != UnitKind::Window) {
        return false;
    }
    // Indexed by unit number, and a parent must appear earlier, so a repeated unit, a later parent
    // or a unit naming itself as parent fails.
    std::vector<bool> seen(kUnitCount, false);
    for (const UnitDefinition& entry : definition.units) {
        const auto index = static_cast<std::size_t>(entry.unit);
        const bool parentKnown = entry.unit == Unit::窗口 || seen[static_cast<std::size_t>(entry.parent)];
        if (seen[index] || !parentKnown) {
            return false;
        }
        seen[index] = true;
    }
    return true;
}

bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

void StartRuntime() {
    // At a drive root the directory is "X:", which alone names that drive's current folder.
    SetCurrentDirectoryA((RunDirectory() + "\\").c_str());
}

std::unique_ptr<NativeWindow> LoadWindow(const WindowDefinition& definition) {
    std::unique_ptr<NativeWindow> window = NativeWindow::Create(definition);
    if (window) {
        window->FinishLoading();
    }
    return window;
}

Window& LoadStartWindow(const WindowDefinition& definition) {
    if (!IsWellFormed(definition)) {
        EndWithRuntimeError("载入窗口模板数据段出错!");
    }
    StartWindow() = LoadWindow(definition);
    if (!StartWindow()) {
        EndWithRuntimeError("载入启动窗口失败");
    }
    return StartWindow()->Model();
}

void RunMessageLoop() {
    if (!StartWindow() || StartWindow()->Handle() == nullptr) {
        return;
    }
    MSG message{};
    // The loop ends on WM_QUIT (0) or on an error (-1).
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        DeliverMessage(message);
    }
}

bool HandleWindowKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_ESCAPE) {
        return false;
    }
    // The high bit of GetKeyState means the key is held, so Esc with Ctrl, Shift or Alt is left to
    // the focused unit.
    if (KeyDown(VK_CONTROL) || KeyDown(VK_SHIFT) || KeyDown(VK_MENU)) {
        return false;
    }
    NativeWindow* window = NativeWindow::FromHandle(GetAncestor(message.hwnd, GA_ROOT));
    // No unit of ours takes Esc for itself, not even an edit field.
    if (window == nullptr || !window->Model().Definition().escCloses) {
        return false;
    }
    // Sent, not posted, so the close is handled at once, and returning true keeps the key from
    // being dispatched to the child.
    SendMessageA(window->Handle(), WM_CLOSE, 0, 0);
    return true;
}

void DeliverMessage(const MSG& message) {
    if (HandleWindowKey(message)) {
        return;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
}
