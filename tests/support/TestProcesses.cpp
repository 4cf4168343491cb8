/*
 * Runs real processes for tests and looks up the system's process list. Start passes a writable
 * copy of the command line to CreateProcessA and keeps only the process handle and id, which
 * Running, WaitForEnd and ExitCode query. The destructor terminates a process that is still
 * running, with code 99, and waits for it to end. StartStandIn copies the built stand_in.exe under
 * a chosen name and starts it in that folder. ListedIds scans a toolhelp snapshot for exact
 * executable names.
 */
#include "tests/support/TestProcesses.h"

#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/TestFiles.h"

TestProcess TestProcess::Start(const std::string& commandLine, const std::string& folder) {
    TestProcess started;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // The call takes a non-const buffer, so a writable copy with its own terminating NUL is
    // passed.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &info)) {
        ADD_FAILURE() << "cannot start " << commandLine << ": error " << GetLastError();
        return started;
    }
    CloseHandle(info.hThread);
    started.process_.Reset(info.hProcess);
    started.id_ = info.dwProcessId;
    return started;
}

bool TestProcess::Running() const {
    return Started() && WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT;
}

bool TestProcess::WaitForEnd(DWORD timeoutMs) const {
    return Started() && WaitForSingleObject(process_.Get(), timeoutMs) == WAIT_OBJECT_0;
}

DWORD TestProcess::ExitCode() const {
    // Starts as STILL_ACTIVE, which is also the value a running process reports.
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.Get(), &code);
    return code;
}

TestProcess::~TestProcess() {
    if (Running()) {
        TerminateProcess(process_.Get(), 99);
        WaitForEnd();
    }
}

TestProcess StartStandIn(const std::string& folder, const std::string& name) {
    const std::string path = folder + "\\" + name;
    EXPECT_TRUE(CopyFileA(BuiltProgram("stand_in.exe").c_str(), path.c_str(), FALSE)) << path;
    return TestProcess::Start("\"" + path + "\"", folder);
}

bool WaitUntilUnopenable(DWORD pid, DWORD timeoutMs) {
    // The first try is immediate and the rest come every 100 ms. With 30000 ms that is up to 301
    // tries, the last at waited = 30000.
    for (DWORD waited = 0;; waited += 100) {
        KernelObjectHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, pid));
        if (!process.Valid()) {
            return true;
        }
        if (waited >= timeoutMs) {
            return false;
        }
        Sleep(100);
    }
}

std::vector<DWORD> ListedIds(const std::string& name) {
    std::vector<DWORD> ids;
    FileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot.Valid()) {
        ADD_FAILURE() << "no snapshot";
        return ids;
    }
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL read = Process32First(snapshot.Get(), &entry); read; read = Process32Next(snapshot.Get(), &entry)) {
        if (name == entry.szExeFile) {
            ids.push_back(entry.th32ProcessID);
        }
    }
    return ids;
}
