// A stand-in for the server or a console: appends its command line to "<own path>.log"
// and how it was asked to show itself to "<own path>.startup", then waits and ends with
// exit code 3, so a test can tell a natural end from a termination (exit code 0).
// TARNVALE_STAND_IN_MS gives the wait in milliseconds (a minute by default), or a list
// such as "4000,120000": the n-th start of this program file waits the n-th time, and
// the last one repeats, so a server can die once and then stay.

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

// Starts before this one: the lines its earlier runs left in the log.
unsigned EarlierStarts(const std::string& log) {
    unsigned lines = 0;
    HANDLE file = CreateFileA(log.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 0;
    }
    char buffer[4096];
    DWORD count = 0;
    while (ReadFile(file, buffer, sizeof buffer, &count, nullptr) && count > 0) {
        for (DWORD i = 0; i < count; ++i) {
            lines += buffer[i] == '\n';
        }
    }
    CloseHandle(file);
    return lines;
}

DWORD Lifetime(unsigned start) {
    const char* list = std::getenv("TARNVALE_STAND_IN_MS");
    if (list == nullptr) {
        return 60000;
    }
    char* next = nullptr;
    unsigned long value = std::strtoul(list, &next, 10);
    for (unsigned i = 0; i < start && *next == ','; ++i) {
        value = std::strtoul(next + 1, &next, 10);
    }
    return static_cast<DWORD>(value);
}

}  // namespace

int main() {
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    const std::string path(self, length);
    const unsigned start = EarlierStarts(path + ".log");
    Append(path + ".log", std::string(GetCommandLineA()) + "\r\n");
    STARTUPINFOA startup{};
    GetStartupInfoA(&startup);
    Append(path + ".startup", "flags " + std::to_string(startup.dwFlags & STARTF_USESHOWWINDOW) + " show " +
                                  std::to_string(startup.wShowWindow) + "\r\n");
    Sleep(Lifetime(start));
    return 3;
}
