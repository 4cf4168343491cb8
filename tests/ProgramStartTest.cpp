// Starting a program: the command line exactly as given, shown normally unless told
// otherwise, and no handle kept.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "runtime/ProgramStart.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestProcesses.h"
#include "watchdog/ProcessUtils.h"

namespace {

class ProgramStart : public ::testing::Test {
protected:
    void SetUp() override {
        // The program under test is a copy of the built stand_in.exe under a fresh name in a
        // scratch folder, so its "<path>.log" and "<path>.startup" files land there; "0" in the
        // variable makes each start end at once.
        ASSERT_TRUE(CopyFileA(BuiltProgram("stand_in.exe").c_str(), program_.c_str(), FALSE));
        SetEnvironmentVariableA("TARNVALE_STAND_IN_MS", "0");
    }
    // Passing nullptr deletes the variable, so later tests see the one-minute default again.
    void TearDown() override { SetEnvironmentVariableA("TARNVALE_STAND_IN_MS", nullptr); }

    ScratchFolder folder_{"start"};
    const std::string program_ = folder_.Join("started.exe");
};

TEST_F(ProgramStart, PassesTheCommandLineAsGivenAndShowsNormally) {
    // Double spaces, a quoted argument and a percent sign would each be changed by any re-quoting
    // or splitting, so the log must hold this line byte for byte plus "\r\n".
    const std::string line = "\"" + program_ + "\"  two  spaces \"quoted arg\" 100%";
    EXPECT_TRUE(WithoutLeak([&] { return RunProgram(line); }));
    // RunProgram is not asked to wait here, so the test polls for the .startup file, which is
    // written after the .log.
    ASSERT_TRUE(WaitForFile(program_ + ".startup"));
    EXPECT_EQ(ReadFileBytes(program_ + ".log"), line + "\r\n");
    // "flags 1" means STARTF_USESHOWWINDOW was set, because the program logs dwFlags masked with
    // that flag.
    EXPECT_EQ(ReadFileBytes(program_ + ".startup"), "flags 1 show " + std::to_string(SW_SHOWNORMAL) + "\r\n");
}

TEST_F(ProgramStart, UsesAGivenShowModeAndWaitsForTheEndWhenAsked) {
    SetEnvironmentVariableA("TARNVALE_STAND_IN_MS", "1500");
    // A 1500 ms life means the check below only passes if RunProgram waited for the process to
    // end.
    EXPECT_TRUE(WithoutLeak([&] { return RunProgram("\"" + program_ + "\"", true, SW_SHOWMINNOACTIVE); }));
    EXPECT_EQ(FindProcessId("started.exe"), 0u) << "it has ended before RunProgram returned";
    EXPECT_EQ(ReadFileBytes(program_ + ".startup"),
              "flags 1 show " + std::to_string(SW_SHOWMINNOACTIVE) + "\r\n");
}

TEST_F(ProgramStart, MissingProgramGivesFalse) {
    EXPECT_FALSE(WithoutLeak([&] { return RunProgram("\"" + folder_.Join("missing.exe") + "\""); }));
    // An empty command line must fail the same way as a missing file.
    EXPECT_FALSE(WithoutLeak([] { return RunProgram(""); }));
}

}  // namespace
