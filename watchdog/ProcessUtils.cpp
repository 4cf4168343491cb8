#include "watchdog/ProcessUtils.h"

#include <cstring>

#include "text/TextEdit.h"
#include "watchdog/Kernel32Process.h"

namespace {

constexpr DWORD kSnapAll = 0x0F;
constexpr DWORD kSnapProcesses = 0x02;

// The id of the first entry whose name matches, walking a snapshot taken with flags.
// A failing Process32First/Next ends the walk like the end of the list.
std::optional<std::uint32_t> FirstMatch(DWORD flags, const Text& name, bool exact) {
    const Kernel32Process& api = BoundKernel32Process();
    SnapshotHandle snapshot(api.createToolhelp32Snapshot(flags, 0));
    if (!snapshot.Valid()) {
        return std::nullopt;
    }
    const Text wanted = exact ? name : ToLowerCase(name);
    ProcessEntryA entry{};
    entry.dwSize = sizeof entry;
    for (BOOL read = api.process32First(snapshot.Get(), &entry); read;
         read = api.process32Next(snapshot.Get(), &entry)) {
        // Up to the first zero byte, and never past the field.
        const Text exeName(entry.szExeFile, strnlen(entry.szExeFile, sizeof entry.szExeFile));
        if ((exact ? exeName : ToLowerCase(exeName)) == wanted) {
            return entry.th32ProcessID;
        }
    }
    return std::nullopt;
}

}  // namespace

bool ProcessExists(const Text& name, bool exact) {
    return FirstMatch(kSnapAll, name, exact).has_value();
}

std::uint32_t FindProcessId(const Text& name, bool exact) {
    return FirstMatch(kSnapProcesses, name, exact).value_or(0);
}

bool TerminateProcessById(std::optional<std::uint32_t> pid) {
    const Kernel32Process& api = BoundKernel32Process();
    const DWORD id = pid.has_value() ? *pid : GetOwnProcessId();
    ProcessHandle process(api.openProcess(PROCESS_TERMINATE, FALSE, id));
    if (!process.Valid()) {
        return false;
    }
    return api.terminateProcess(process.Get(), 0) == TRUE;
}

std::uint32_t GetOwnProcessId() {
    return BoundKernel32Process().getCurrentProcessId();
}
