// Process utilities against real processes: stand-ins started under chosen names.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TestFiles.h"
#include "tests/support/TestProcesses.h"
#include "watchdog/ProcessUtils.h"

namespace {

// exact selects case-sensitive matching. JAVA.EXE against java.exe is found only when exact is
// false.
struct NameCase {
    const char* listed;  // the running stand-in's file name
    const char* asked;   // the name given to the look-ups; "@" stands for the full path
    bool exact;
    bool found;
};

// 0x81 0x41 is one GBK character whose second byte is an ASCII capital: folding must
// leave it alone, so it does not equal 0x81 0x61.
const NameCase kNameCases[] = {
    {"java.exe", "java.exe", false, true},
    {"java.exe", "java.exe", true, true},
    {"java.exe", "JAVA.EXE", false, true},
    {"java.exe", "JAVA.EXE", true, false},
    {"JAVA.EXE", "java.exe", false, true},
    {"JAVA.EXE", "java.exe", true, false},
    {"java.exe", "java", false, false},
    {"java.exe", "java.ex", false, false},
    {"java.exe", "ava.exe", false, false},
    {"java.exe", "@", false, false},
    {"java.exe", " java.exe", false, false},
    {"java.exe", "java.exe ", false, false},
    {"java.exe", "*.exe", false, false},
    {"java.exe", "jav?.exe", false, false},
    {"my java.exe", "my java.exe", false, true},
    {"my java.exe", "java.exe", false, false},
    {"\x81\x41.exe", "\x81\x41.EXE", false, true},
    {"\x81\x41.exe", "\x81\x61.exe", false, false},
};

TEST(ProcessUtils, MatchesWholeNamesFoldingAsciiCaseOnly) {
    // One stand-in for each run of rows with the same listed name. A folder each: the
    // file system ignores case, so a copy named JAVA.EXE would overwrite java.exe.
    std::unique_ptr<ScratchFolder> folder;
    std::unique_ptr<TestProcess> process;
    std::string running;
    for (const NameCase& row : kNameCases) {
        SCOPED_TRACE(std::string("listed '") + row.listed + "', asked '" + row.asked + "', exact " +
                     (row.exact ? "true" : "false"));
        // Rows come grouped by listed name, so a new process starts only when the name changes.
        // The reset comes first so the old process has ended before its folder is replaced.
        if (running != row.listed) {
            running = row.listed;
            process.reset();
            folder = std::make_unique<ScratchFolder>(row.listed);
            process = std::make_unique<TestProcess>(StartStandIn(folder->Path(), row.listed));
        }
        ASSERT_TRUE(process->Running());
        // "@" swaps in the full path of the running file. No path matches, only the bare file name
        // does.
        const std::string asked = std::string(row.asked) == "@" ? folder->Join(row.listed) : row.asked;
        // The two look-ups must agree: ProcessExists is true exactly when FindProcessId gives this
        // process's id, and 0 otherwise.
        EXPECT_EQ(WithoutLeak([&] { return ProcessExists(asked, row.exact); }), row.found);
        EXPECT_EQ(WithoutLeak([&] { return FindProcessId(asked, row.exact); }), row.found ? process->Id() : 0u);
    }
    process.reset();
}

TEST(ProcessUtils, NoProcessOfThatNameGivesFalseAndZero) {
    EXPECT_FALSE(WithoutLeak([] { return ProcessExists("tarnvale-nothing.exe"); }));
    EXPECT_EQ(WithoutLeak([] { return FindProcessId("tarnvale-nothing.exe"); }), 0u);
}

// Two processes share one name in separate folders. FindProcessId must give the one the snapshot
// lists first, even when asked in another case.
TEST(ProcessUtils, FirstInSnapshotOrderWins) {
    ScratchFolder one("first");
    ScratchFolder two("second");
    TestProcess a = StartStandIn(one.Path(), "twin.exe");
    TestProcess b = StartStandIn(two.Path(), "twin.exe");
    const std::vector<DWORD> listed = ListedIds("twin.exe");
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(WithoutLeak([] { return FindProcessId("TWIN.EXE"); }), listed.front());
    EXPECT_TRUE(WithoutLeak([] { return ProcessExists("twin.exe"); }));
}

TEST(ProcessUtils, TerminatesARunningProcessWithExitCodeZero) {
    ScratchFolder folder("victim");
    TestProcess victim = StartStandIn(folder.Path(), "cmd.exe");
    ASSERT_TRUE(victim.Running());
    // The id ends the process, and it must report exit code 0 once it has gone.
    EXPECT_TRUE(WithoutLeak([&] { return TerminateProcessById(victim.Id()); }));
    ASSERT_TRUE(victim.WaitForEnd());
    EXPECT_EQ(victim.ExitCode(), 0u);
}

TEST(ProcessUtils, PidZeroTerminatesNothing) {
    // Given as 0 (what FindProcessId gives when nothing matches): not the tool itself.
    EXPECT_FALSE(WithoutLeak([] { return TerminateProcessById(0u); }));
}

TEST(ProcessUtils, AnEndedProcessCannotBeTerminated) {
    ScratchFolder folder("ended");
    DWORD pid = 0;
    {
        TestProcess gone = StartStandIn(folder.Path(), "gone.exe");
        pid = gone.Id();
        ASSERT_TRUE(TerminateProcessById(pid));
        ASSERT_TRUE(gone.WaitForEnd());
    }
    // Waits until the id can no longer be opened, so the final call meets a process that has truly
    // ended, not one still closing.
    ASSERT_TRUE(WaitUntilUnopenable(pid));
    EXPECT_FALSE(WithoutLeak([&] { return TerminateProcessById(pid); }));
}

TEST(ProcessUtils, OmittedPidEndsTheToolItselfWithExitCodeZero) {
    // Called without a pid, TerminateProcessById ends the calling process. It runs inside
    // handler_runner.exe with end-self so the test's own process survives.
    TestProcess runner = TestProcess::Start("\"" + BuiltProgram("handler_runner.exe") + "\" end-self");
    ASSERT_TRUE(runner.WaitForEnd());
    EXPECT_EQ(runner.ExitCode(), 0u) << "5 means it lived on";
}

TEST(ProcessUtils, OwnIdIsTheCurrentProcess) {
    EXPECT_EQ(GetOwnProcessId(), GetCurrentProcessId());
}

TEST(ProcessUtils, HandleProbeSeesALeakedHandle) {
    const std::vector<HANDLE> before = OpenHandleValues();
    HANDLE leaked = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    ASSERT_NE(leaked, nullptr);
    // One new event handle must appear as exactly one more value. Closing it must restore the list
    // exactly.
    std::vector<HANDLE> during = OpenHandleValues();
    EXPECT_EQ(during.size(), before.size() + 1);
    EXPECT_NE(std::find(during.begin(), during.end(), leaked), during.end());
    CloseHandle(leaked);
    EXPECT_EQ(OpenHandleValues(), before);
}

}  // namespace
