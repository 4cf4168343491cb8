// Cost of one detection tick (its two process snapshots and its writes to the window)
// beside a bare walk of one 0x0F snapshot plus one 0x02 snapshot, in the same run, with
// about 50 extra processes running. The tick should cost no more than about 1.1 times
// the bare pair: its name matching and writes must stay small beside the snapshots.
// A java.exe copy runs, so every tick takes the "server runs" path and starts nothing.
#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/UniqueResource.h"
#include "runtime/Window.h"
#include "watchdog/DetectionHandlers.h"
#include "watchdog/WindowData.h"

namespace {

constexpr int kExtraProcesses = 50;
constexpr int kRounds = 300;



std::string OwnPath() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, length);
}

// Copies of this program that only wait; ended when the bench ends.
class IdleProcesses {
public:
    void Start(const std::string& program) {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        std::string line = "\"" + program + "\" --idle";
        if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
            CloseHandle(started.hThread);
            processes_.emplace_back(started.hProcess);
        }
    }
    std::size_t Count() const { return processes_.size(); }
    ~IdleProcesses() {
        for (KernelObjectHandle& process : processes_) {
            TerminateProcess(process.Get(), 0);
            WaitForSingleObject(process.Get(), 5000);
        }
    }

private:
    std::vector<KernelObjectHandle> processes_;
};

// The baseline: every entry read, nothing compared.
int BareWalk(DWORD flags) {
    FileHandle snapshot(CreateToolhelp32Snapshot(flags, 0));
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int entries = 0;
    for (BOOL read = Process32First(snapshot.Get(), &entry); read; read = Process32Next(snapshot.Get(), &entry)) {
        ++entries;
    }
    return entries;
}

double Microseconds(std::chrono::steady_clock::duration spent) {
    return std::chrono::duration<double, std::micro>(spent).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--idle") == 0) {
        Sleep(INFINITE);
        return 0;
    }
    const std::string self = OwnPath();
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string java = std::string(temp) + "java.exe";
    if (!CopyFileA(self.c_str(), java.c_str(), FALSE)) {
        std::printf("cannot place %s\n", java.c_str());
        return 1;
    }
    {
        IdleProcesses extra;
        for (int i = 0; i < kExtraProcesses; ++i) {
            extra.Start(self);
        }
        extra.Start(java);
        Sleep(1000);

        Window window(MainWindowData());
        std::vector<double> ticks;
        std::vector<double> pairs;
        volatile int sink = 0;
        for (int round = 0; round < kRounds; ++round) {
            const auto begin = std::chrono::steady_clock::now();
            OnDetectionTick(window);
            const auto ticked = std::chrono::steady_clock::now();
            sink = sink + BareWalk(TH32CS_SNAPALL) + BareWalk(TH32CS_SNAPPROCESS);
            const auto walked = std::chrono::steady_clock::now();
            ticks.push_back(Microseconds(ticked - begin));
            pairs.push_back(Microseconds(walked - ticked));
        }
        const double tick = Median(ticks);
        const double pair = Median(pairs);
        std::printf("processes listed: %d (%zu started here)\n", BareWalk(TH32CS_SNAPPROCESS), extra.Count());
        std::printf("detection tick:            %8.1f us (median of %d)\n", tick, kRounds);
        std::printf("bare 0x0F + 0x02 walks:    %8.1f us\n", pair);
        std::printf("ratio tick / bare pair:    %8.3f (goal <= about 1.1)\n", tick / pair);
    }
    DeleteFileA(java.c_str());
    return 0;
}
