// Switching detection and the timed check, on a window without a native window: every
// write in order, with real processes for the tick's look-ups.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/ProgramStart.h"
#include "runtime/Properties.h"
#include "runtime/RunDirectory.h"
#include "tests/support/RecordedWrites.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestProcesses.h"
#include "watchdog/DetectionHandlers.h"
#include "watchdog/ProcessUtils.h"

namespace {

// The status texts as bytes: full-width brackets A1 BE / A1 BF, three ASCII full stops.
const Text kChecking = "\xA1\xBE" "检测中" "\xA1\xBF";
const Text kStopped = "\xA1\xBE" "已关闭检测" "\xA1\xBF";
const Text kRunning = "\xA1\xBE" "正常运行中" "\xA1\xBF";
const Text kRestarting = "\xA1\xBE" "重启中" "\xA1\xBF";
const Text kOffCaption = "开始检测";
const Text kOnCaption = "关闭检测";
// 65280 is 0x00FF00, which is green in a COLORREF's 0x00BBGGRR order, and 255 is red.
constexpr std::int32_t kGreen = 65280;
constexpr std::int32_t kRed = 255;

using Writes = std::vector<RecordedWrite>;

// Writes are compared as an ordered vector, so the timer period must come first, followed by the
// status texts and captions in exactly this sequence.
Writes SwitchedOn(std::int32_t period) {
    return {{Unit::时钟1, prop::kTimerPeriod, period},
            {Unit::按钮EX1, prop::kButtonCaption, kChecking},
            {Unit::服务器状态, prop::kMenuCaption, Text("检测中...")},
            {Unit::开始检测, prop::kMenuCaption, kOnCaption},
            {Unit::按钮EX2, prop::kButtonCaption, kOnCaption},
            {Unit::标签EX9, prop::kLabelText, kChecking}};
}

// Switching off also writes the period first, as 0. Unlike switching on, it writes 标签EX9 before
// 按钮EX1.
const Writes kSwitchedOff = {{Unit::时钟1, prop::kTimerPeriod, std::int32_t{0}},
                             {Unit::标签EX9, prop::kLabelText, kStopped},
                             {Unit::按钮EX1, prop::kButtonCaption, kStopped},
                             {Unit::服务器状态, prop::kMenuCaption, Text("已关闭检测")},
                             {Unit::开始检测, prop::kMenuCaption, kOffCaption},
                             {Unit::按钮EX2, prop::kButtonCaption, kOffCaption}};

// A tick that finds the server writes the green colour before any text. It never touches the
// timer.
const Writes kServerRuns = {{Unit::按钮EX1, prop::kButtonCaptionColour, kGreen},
                            {Unit::按钮EX1, prop::kButtonCaption, kRunning},
                            {Unit::标签EX9, prop::kLabelText, kRunning},
                            {Unit::服务器状态, prop::kMenuCaption, Text("正常运行中")}};

// A tick without the server writes only texts. It never writes a colour, so 按钮EX1 keeps whatever
// colour it had.
const Writes kServerRestarts = {{Unit::标签EX9, prop::kLabelText, kRestarting},
                                {Unit::服务器状态, prop::kMenuCaption, Text("重启中...")},
                                {Unit::按钮EX1, prop::kButtonCaption, kRestarting}};

std::int32_t Period(RecordingWindow& window) {
    return window.Get().State(Unit::时钟1).period;
}

// After any switch, the tray item 开始检测 and the button 按钮EX2 must carry the same text.
void ExpectTrayCaptionFollowsButton(RecordingWindow& window) {
    EXPECT_EQ(window.Get().State(Unit::开始检测).text, window.Get().State(Unit::按钮EX2).text);
}

// An empty writes list means the handler must write nothing at all and leave the timer as it was.
struct ToggleCase {
    const char* label;
    Text caption;  // of 按钮EX2 before the switch
    Text period;   // content of 编辑框EX3
    Writes writes;
};

// A period that gives no positive number leaves detection off: the texts would
// otherwise say that it runs while no tick ever comes.
const ToggleCase kToggleCases[] = {
    {"on with the initial period", kOffCaption, "1000", SwitchedOn(1000)},
    {"on with spaces before and text after", kOffCaption, "  250ms", SwitchedOn(250)},
    {"on with full-width digits", kOffCaption, "１５００", SwitchedOn(1500)},
    {"empty period stays off", kOffCaption, "", {}},
    {"no digits stays off", kOffCaption, "abc", {}},
    {"zero stays off", kOffCaption, "0", {}},
    {"negative stays off", kOffCaption, "-5", {}},
    {"off whatever the period", kOnCaption, "", kSwitchedOff},
    {"caption with a trailing space changes nothing", kOffCaption + " ", "1000", {}},
    {"empty caption changes nothing", "", "1000", {}},
};

// Each row gets a fresh window. For an on caption, detection is first switched on with period 700
// through the same handler, and those writes are dropped so only the switch under test is
// compared.
void RunToggleTable(void (*handler)(Window&)) {
    for (const ToggleCase& row : kToggleCases) {
        SCOPED_TRACE(row.label);
        RecordingWindow window;
        if (row.caption == kOnCaption) {
            window.Type(Unit::编辑框EX3, prop::kEditContent, "700");
            handler(window.Get());
            window.TakeWrites();
        } else {
            window.Type(Unit::按钮EX2, prop::kButtonCaption, row.caption);
        }
        window.Type(Unit::编辑框EX3, prop::kEditContent, row.period);
        // Taken after typing, so a row that must change nothing is checked to keep the timer
        // exactly as it was.
        const std::int32_t periodBefore = Period(window);
        handler(window.Get());
        EXPECT_EQ(window.TakeWrites(), row.writes);
        if (row.writes.empty()) {
            EXPECT_EQ(Period(window), periodBefore);
        } else {
            // The first expected write is always the timer period, so its value is what the timer
            // must now hold: 1000, 250, 1500 or 0.
            EXPECT_EQ(Period(window), std::get<std::int32_t>(row.writes.front().value));
            ExpectTrayCaptionFollowsButton(window);
        }
    }
}

TEST(DetectionToggle, ButtonSwitchesByItsCaption) {
    RunToggleTable(OnDetectionToggle);
}

// Same table and same expected writes, so the tray handler and the button handler must be
// indistinguishable.
TEST(DetectionToggle, TrayItemSwitchesExactlyAsTheButton) {
    RunToggleTable(OnTrayMenuDetection);
}

// The fresh window switches on with 1000 from its initial content. Typing 50 while detection runs
// changes nothing until it is switched off and on again.
TEST(DetectionToggle, PeriodIsReadOnlyWhenSwitchingOn) {
    RecordingWindow window;
    OnDetectionToggle(window.Get());
    window.Type(Unit::编辑框EX3, prop::kEditContent, "50");
    EXPECT_EQ(Period(window), 1000);
    OnDetectionToggle(window.Get());
    OnDetectionToggle(window.Get());
    EXPECT_EQ(Period(window), 50);
}

// Each tick test starts without a server, a console or a saved script.
class DetectionTick : public ::testing::Test {
protected:
    // The tick's look-ups find processes by name across the whole system. A java.exe or cmd.exe
    // already running would decide the outcome, so the test stops instead.
    void SetUp() override {
        DeleteFileA(script_.c_str());
        ASSERT_EQ(FindProcessId("java.exe"), 0u) << "a java.exe from elsewhere runs";
        ASSERT_EQ(FindProcessId("cmd.exe"), 0u) << "a cmd.exe from elsewhere runs";
    }
    void TearDown() override { DeleteFileA(script_.c_str()); }

    // Runs one tick and returns only the writes that tick made, emptying the record for the next.
    Writes Tick() {
        OnDetectionTick(window_.Get());
        return window_.TakeWrites();
    }
    std::uint32_t Colour() { return window_.Get().State(Unit::按钮EX1).colour; }

    // The tick looks for 重启用.bat in the run directory, so the tests create and delete it there.
    const std::string script_ = RunDirectory() + "\\重启用.bat";
    ScratchFolder folder_{"tick"};
    RecordingWindow window_;
};

TEST_F(DetectionTick, ServerRunningShowsGreenAndEndsNothing) {
    // The mixed-case name must still count as the server, and neither process may be ended by the
    // tick.
    TestProcess server = StartStandIn(folder_.Path(), "Java.EXE");
    TestProcess console = StartStandIn(folder_.Path(), "cmd.exe");
    EXPECT_EQ(Tick(), kServerRuns);
    EXPECT_TRUE(console.Running());
    EXPECT_TRUE(server.Running());
}

// With no server, the tick ends the first cmd.exe it finds, with exit code 0. With no script
// present, it starts nothing new.
TEST_F(DetectionTick, ServerMissingEndsTheFirstConsoleAndFindsNoScript) {
    TestProcess console = StartStandIn(folder_.Path(), "cmd.exe");
    EXPECT_EQ(Tick(), kServerRestarts);
    ASSERT_TRUE(console.WaitForEnd());
    EXPECT_EQ(console.ExitCode(), 0u);
    EXPECT_TRUE(ListedIds("cmd.exe").empty()) << "no script, so no console was started";
}

TEST_F(DetectionTick, ServerMissingWithoutConsoleStartsTheScript) {
    const std::string marker = folder_.Join("ran.txt");
    // The batch file writes into the marker, so the test can only tell the script ran from that
    // file appearing.
    WriteFileBytes(script_, "@echo off\r\necho ran>\"" + marker + "\"\r\n");
    EXPECT_EQ(Tick(), kServerRestarts);
    EXPECT_TRUE(WaitForFile(marker));
}

TEST_F(DetectionTick, ColourChangesOnlyWhenTheServerIsFound) {
    // The colour is set to red through WriteProperty. TakeWrites then drops that write so only the
    // ticks' writes are compared.
    WriteProperty(window_.Get(), Unit::按钮EX1, prop::kButtonCaptionColour, kRed);
    window_.TakeWrites();
    EXPECT_EQ(Tick(), kServerRestarts);
    EXPECT_EQ(Colour(), static_cast<std::uint32_t>(kRed)) << "red stays red through the restart";
    {
        // The server runs only inside this block. Its end at the brace makes the next tick miss it
        // again.
        TestProcess server = StartStandIn(folder_.Path(), "java.exe");
        EXPECT_EQ(Tick(), kServerRuns);
    }
    EXPECT_EQ(Tick(), kServerRestarts);
    // Switching off and on writes no colour either, so the green from the found server must
    // survive.
    OnDetectionToggle(window_.Get());
    OnDetectionToggle(window_.Get());
    EXPECT_EQ(Colour(), static_cast<std::uint32_t>(kGreen)) << "green stays green";
}

// Unquoted, "<base>\dir with space\重启用.bat" makes CreateProcessA try "<base>\dir.exe"
// first. The tick quotes the path, so the planted program never runs.
TEST(DetectionRestart, ScriptPathWithASpaceRunsTheScriptNotAPlantedProgram) {
    ScratchFolder base("quoting");
    const std::string folder = base.Join("dir with space");
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    const std::string decoyLog = base.Join("dir.exe.log");
    const std::string marker = folder + "\\ran.txt";
    // dir.exe is a copy of stand_in.exe in the base folder. dir.exe.log appearing is how the test
    // tells that it ran.
    ASSERT_TRUE(CopyFileA(BuiltProgram("stand_in.exe").c_str(), base.Join("dir.exe").c_str(), FALSE));
    ASSERT_TRUE(CopyFileA(BuiltProgram("handler_runner.exe").c_str(), (folder + "\\handler_runner.exe").c_str(),
                          FALSE));
    WriteFileBytes(folder + "\\重启用.bat", "@echo off\r\necho ran>\"" + marker + "\"\r\n");
    // Set before any process starts, so every child inherits it. It is cleared again at the end.
    SetEnvironmentVariableA("TARNVALE_STAND_IN_MS", "0");

    // The trap is real: the unquoted form runs the planted program.
    ASSERT_TRUE(RunProgram(folder + "\\重启用.bat"));
    ASSERT_TRUE(WaitForFile(decoyLog));
    // The log is removed, so any later appearance could only come from the tick.
    ASSERT_TRUE(DeleteFileA(decoyLog.c_str()));

    // handler_runner.exe sits in the spaced folder and is started there with the argument tick.
    // The script it must run is the one in that folder.
    TestProcess runner = TestProcess::Start("\"" + folder + "\\handler_runner.exe\" tick", folder);
    ASSERT_TRUE(runner.WaitForEnd());
    EXPECT_TRUE(WaitForFile(marker));
    EXPECT_FALSE(FileExists(decoyLog));
    SetEnvironmentVariableA("TARNVALE_STAND_IN_MS", nullptr);
}

}  // namespace
