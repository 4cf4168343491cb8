// Runs windowless until it is ended. Wine's explorer.exe ends about a second after the
// last window of the prefix closes, and the next window then waits about 10 s for it to
// come back: a program on the prefix's desktop that keeps running saves timed starts that.
#include <windows.h>

int main() {
    // Waiting for messages puts the thread on the desktop, as a window program is.
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    }
    return 0;
}
