// The start-up benchmark's yardstick: one 367 x 386 popup window, centred, painted with
// the default background, and a message loop until it is closed.
#include <windows.h>

namespace {

LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Posting the quit message makes GetMessageA return 0, which ends the loop in WinMain and so
    // the process.
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA type{};
    type.lpfnWndProc = Proc;
    type.hInstance = instance;
    type.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // A system colour index plus one is accepted as the class brush, so default erasing fills with
    // the button-face colour.
    type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    type.lpszClassName = "MinimalWindow";
    RegisterClassA(&type);
    const int width = 367;
    const int height = 386;
    // Centred by half the spare screen: on a 1920 x 1080 screen the window's corner lands at (776,
    // 347).
    HWND window = CreateWindowExA(WS_EX_APPWINDOW, type.lpszClassName, "", WS_POPUP,
                                  (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                  (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr, nullptr,
                                  instance, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG message{};
    // Stops on WM_QUIT, which gives 0, and also on failure, which gives -1.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
