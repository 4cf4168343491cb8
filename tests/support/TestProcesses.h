#pragma once
// Real processes for tests under Wine: stand-ins started under chosen names, and an
// independent look at the process list and at this process's handle table.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/UniqueResource.h"
#include "tests/support/HandleTable.h"

// A process started by a test; ended and waited for on destruction if it still runs.
class TestProcess {
public:
    // folder empty: the test's own current directory.
    static TestProcess Start(const std::string& commandLine, const std::string& folder = std::string());

    bool Started() const { return process_.Valid(); }
    DWORD Id() const { return id_; }
    bool Running() const;
    // False when it has not ended within the time.
    bool WaitForEnd(DWORD timeoutMs = 30000) const;
    DWORD ExitCode() const;
    ~TestProcess();
    TestProcess(TestProcess&&) = default;
    TestProcess& operator=(TestProcess&&) = default;

private:
    TestProcess() = default;
    KernelObjectHandle process_;
    DWORD id_ = 0;
};

// Copies the stand-in program into folder as name (which may hold GBK characters) and
// starts it there.
TestProcess StartStandIn(const std::string& folder, const std::string& name);

// Wine keeps an ended process openable for about 2 s: waits until OpenProcess of the
// id fails. False on time-out.
bool WaitUntilUnopenable(DWORD pid, DWORD timeoutMs = 30000);

// Ids of the processes whose name is exactly name, in the snapshot's order.
std::vector<DWORD> ListedIds(const std::string& name);

// Runs the call and checks that it left the handle table as it found it.
template <class Call>
auto WithoutLeak(Call call) {
    const std::vector<HANDLE> before = OpenHandleValues();
    auto result = call();
    EXPECT_EQ(OpenHandleValues(), before) << "a handle was left open";
    return result;
}
