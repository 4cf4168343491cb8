// Soak of the detection tick: 200 restarts of the server through the real window's timer,
// with the tool's open handles and private bytes after the 10th start and after the 200th
// side by side. Either growing past its tolerance fails the run (exit code 1): a handle or
// an allocation kept by each restart would add up over the 190 starts in between.
//
// The bench plays the tool in its own folder: it saves the restart script through the save
// button, places the stand-in program there as java.exe (it records each start in
// java.exe.log and ends soon after) and switches detection on. Each tick then finds java.exe
// gone, ends the console of the previous run, waiting at the script's pause, and runs the
// script again. Needs a Wine session with a display: the consoles show on it.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Properties.h"
#include "runtime/RunDirectory.h"
#include "runtime/Startup.h"
#include "tests/support/HandleTable.h"
#include "tests/support/WindowDataWithoutStartup.h"
#include "watchdog/ProcessUtils.h"
#include "watchdog/ServerStatus.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCycles = 200;
constexpr int kFirstSample = 10;
// Under Wine java.exe comes up about 0.7 s after the restarting tick, but now and then
// only after 1.8 to 2.1 s (the bench prints what it saw). With 2000 ms two ticks in 200
// found such a late java.exe still running, and a slower start would have its console ended
// before java.exe came up. 2500 ms leaves room for the slowest start and the server's short
// life: every tick finds the previous java.exe ended.
constexpr std::int32_t kPeriodMs = 2500;
constexpr int kServerLifeMs = 300;
// Measured growth was 0 handles and 4 to 8 KB. A handle or 1.4 KB kept per start would add up
// to 190 handles or 260 KB over the 190 starts between the samples.
constexpr long long kHandleTolerance = 2;
constexpr long long kPrivateBytesTolerance = 256 * 1024;

struct Sample {
    long long handles = 0;
    long long privateBytes = 0;
};

Sample TakeSample() {
    Sample sample;
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    if (GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                             sizeof counters)) {
        // Windows gives the private commit charge in both fields; Wine leaves PrivateUsage
        // 0 and gives PagefileUsage as the process's resident anonymous memory plus swap.
        sample.privateBytes = static_cast<long long>(std::max(counters.PrivateUsage, counters.PagefileUsage));
    }
    sample.handles = static_cast<long long>(OpenHandleValues().size());
    return sample;
}

// One line per start of the stand-in.
int CountLines(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return static_cast<int>(std::count(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>(), '\n'));
}

// What the message loop does, for at most waitMs when nothing comes.
void PumpMessages(DWORD waitMs) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, waitMs, QS_ALLINPUT);
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        DeliverMessage(message);
    }
}

// An ended process can stay listed for a moment under Wine: asks again until none is left.
void EndEvery(const Text& name) {
    const auto end = Clock::now() + std::chrono::seconds(30);
    for (std::uint32_t id = FindProcessId(name); id != 0 && Clock::now() < end; id = FindProcessId(name)) {
        TerminateProcessById(id);
        Sleep(100);
    }
}

double Milliseconds(Clock::duration spent) {
    return std::chrono::duration<double, std::milli>(spent).count();
}

// Ticks as the tool's writes show them, and how long each restart took to bring java.exe up.
class TickRecord {
public:
    void Observe(Unit unit, int number, const PropertyValue& value) {
        if (unit != Unit::服务器状态 || number != prop::kMenuCaption) {
            return;
        }
        if (PropertyAsText(value) == kServerRunningMenuCaption) {
            ++runningTicks_;
        } else {
            ++restarts_;
            lastRestart_ = Clock::now();
        }
    }
    void StartSeen() { latencies_.push_back(Milliseconds(Clock::now() - lastRestart_)); }
    void Print() const {
        std::printf("ticks: %d restarting, %d finding java.exe running\n", restarts_, runningTicks_);
        if (latencies_.empty()) {
            return;
        }
        const auto slowest = std::max_element(latencies_.begin(), latencies_.end());
        std::vector<double> sorted = latencies_;
        std::sort(sorted.begin(), sorted.end());
        std::printf("tick to java.exe start (to within 50 ms): median %.0f ms, 95th percentile %.0f ms, "
                    "slowest %.0f ms (start %d)\n",
                    sorted[sorted.size() / 2], sorted[sorted.size() * 95 / 100], *slowest,
                    static_cast<int>(slowest - latencies_.begin()) + 1);
    }

private:
    int restarts_ = 0;
    int runningTicks_ = 0;
    Clock::time_point lastRestart_ = Clock::now();
    std::vector<double> latencies_;
};

bool WithinTolerance(const char* what, long long first, long long last, long long tolerance) {
    const long long growth = last - first;
    std::printf("%-15s %12lld %12lld %+10lld %10lld\n", what, first, last, growth, tolerance);
    return growth <= tolerance;
}

}  // namespace

int main() {
    StartRuntime();  // the current directory, where the script's console finds java.exe
    const std::string folder = RunDirectory();
    const std::string java = folder + "\\java.exe";
    const std::string log = java + ".log";
    if (ProcessExists(kServerExecutable) || ProcessExists("cmd.exe")) {
        std::printf("java.exe or cmd.exe runs already: the ticks would count or end it\n");
        return 2;
    }
    if (!CopyFileA((folder + "\\stand_in.exe").c_str(), java.c_str(), FALSE)) {
        std::printf("cannot place the stand-in as %s\n", java.c_str());
        return 2;
    }
    DeleteFileA(log.c_str());
    SetEnvironmentVariableA("TARNVALE_STAND_IN_MS", std::to_string(kServerLifeMs).c_str());

    // Without the created handler: a bench talks to no outside host.
    std::unique_ptr<NativeWindow> tool = LoadWindow(MainWindowDataWithoutStartup());
    if (!tool) {
        std::printf("cannot load the window\n");
        return 2;
    }
    Window& window = tool->Model();
    WriteProperty(window, Unit::编辑框EX1, prop::kEditContent, Text("64"));
    WriteProperty(window, Unit::编辑框EX2, prop::kEditContent, Text("server.jar"));
    window.Fire(Unit::按钮EX3, 0);  // save
    WriteProperty(window, Unit::编辑框EX3, prop::kEditContent, Text(std::to_string(kPeriodMs)));
    window.Fire(Unit::按钮EX2, 0);  // detection on
    TickRecord ticks;
    window.SetWriteObserver([&ticks](Unit unit, int number, const PropertyValue& value) {
        ticks.Observe(unit, number, value);
    });

    const auto begin = Clock::now();
    const auto end = begin + std::chrono::milliseconds(3 * kCycles * kPeriodMs);
    Sample first;
    int starts = 0;
    while (starts < kCycles && Clock::now() < end) {
        PumpMessages(50);
        const int seen = CountLines(log);
        if (seen == starts) {
            continue;
        }
        ticks.StartSeen();
        // Both samples at the same point of a cycle: just after java.exe has come up.
        if (starts < kFirstSample && seen >= kFirstSample) {
            first = TakeSample();
        }
        starts = seen;
        if (starts % 20 == 0) {
            std::printf("%d starts, %.0f s\n", starts, Milliseconds(Clock::now() - begin) / 1000);
            std::fflush(stdout);
        }
    }
    const Sample last = TakeSample();
    const double seconds = Milliseconds(Clock::now() - begin) / 1000;
    window.SetWriteObserver(nullptr);
    window.Fire(Unit::按钮EX2, 0);  // detection off
    EndEvery(kServerExecutable);
    EndEvery("cmd.exe");
    tool.reset();
    for (const std::string& left : {java, log, java + ".startup", folder + "\\重启用.bat"}) {
        DeleteFileA(left.c_str());
    }

    std::printf("period %d ms, java.exe lives %d ms, %d starts in %.0f s\n", kPeriodMs, kServerLifeMs, starts, seconds);
    ticks.Print();
    std::printf("%-15s %12s %12s %10s %10s\n", "", "start 10", "start 200", "growth", "tolerance");
    const bool handlesKept = WithinTolerance("open handles", first.handles, last.handles, kHandleTolerance);
    const bool bytesKept = WithinTolerance("private bytes", first.privateBytes, last.privateBytes, kPrivateBytesTolerance);
    const bool passed = starts >= kCycles && handlesKept && bytesKept;
    std::printf("%s\n", passed ? "PASS" : "FAIL");
    return passed ? 0 : 1;
}
