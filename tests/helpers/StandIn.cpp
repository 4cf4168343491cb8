// A stand-in for the server or a console: appends its command line to "<own path>.log"
// and how it was asked to show itself to "<own path>.startup", then waits (TARNVALE_STAND_IN_MS milliseconds, a minute by default) and ends with
// exit code 3, so a test can tell a natural end from a termination (exit code 0).

#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

void Append(const std::string& path, const std::string& line) {
    HANDLE file = CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
        CloseHandle(file);
    }
}

}  // namespace

int main() {
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    const std::string path(self, length);
    Append(path + ".log", std::string(GetCommandLineA()) + "\r\n");
    STARTUPINFOA startup{};
    GetStartupInfoA(&startup);
    Append(path + ".startup", "flags " + std::to_string(startup.dwFlags & STARTF_USESHOWWINDOW) + " show " +
                                  std::to_string(startup.wShowWindow) + "\r\n");
    const char* lifetime = std::getenv("TARNVALE_STAND_IN_MS");
    Sleep(lifetime != nullptr ? static_cast<DWORD>(std::strtoul(lifetime, nullptr, 10)) : 60000);
    return 3;
}
