// A window that cannot be loaded ends the program with the runtime's error box: found
// from the outside as a user would see it, read, dismissed, and the exit code checked.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestFiles.h"
#include "tests/support/TestProcesses.h"

namespace {

constexpr int kMessageTextId = 0xFFFF;  // the message box's text control

// Carries the process id in and the found box out through EnumWindows' LPARAM.
struct BoxSearch {
    DWORD pid;
    HWND box;
};

BOOL CALLBACK FindErrorBox(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<BoxSearch*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    char caption[32] = {};
    GetWindowTextA(window, caption, sizeof caption);
    // Matching the process id and visibility as well as the caption keeps another process's box or
    // a hidden window from being taken.
    if (pid == search->pid && IsWindowVisible(window) && std::string(caption) == "错误") {
        search->box = window;
        // Returning FALSE stops the enumeration at the first match.
        return FALSE;
    }
    return TRUE;
}

// The process's visible top-level window captioned "错误", or null when none came up in time.
HWND WaitForErrorBox(const TestProcess& process) {
    // Polls every 100 ms for up to 30 seconds, and gives up early once the process has ended,
    // since it can then show no box.
    for (DWORD waited = 0; waited < 30000 && process.Running(); waited += 100) {
        BoxSearch search{process.Id(), nullptr};
        EnumWindows(FindErrorBox, reinterpret_cast<LPARAM>(&search));
        if (search.box != nullptr) {
            return search.box;
        }
        Sleep(100);
    }
    return nullptr;
}

BOOL CALLBACK FindIconControl(HWND child, LPARAM lParam) {
    char name[16] = {};
    GetClassNameA(child, name, sizeof name);
    const LONG_PTR style = GetWindowLongPtrA(child, GWL_STYLE);
    // The error icon is a visible Static control of SS_ICON style that actually holds an icon,
    // which STM_GETICON confirms by returning non-zero.
    if (lstrcmpiA(name, "Static") == 0 && (style & SS_TYPEMASK) == SS_ICON && (style & WS_VISIBLE) != 0 &&
        SendMessageA(child, STM_GETICON, 0, 0) != 0) {
        *reinterpret_cast<bool*>(lParam) = true;
        return FALSE;
    }
    return TRUE;
}

struct LoadFailure {
    const char* how;  // the probe's argument
    const char* message;
};

// Each row is the probe's argument and the message expected after the fixed prefix; the three
// creation refusals share one message.
const LoadFailure kFailures[] = {
    {"data", "载入窗口模板数据段出错!"},
    {"window", "载入启动窗口失败"},
    {"unit", "载入启动窗口失败"},
    {"last-edit", "载入启动窗口失败"},
};

TEST(StartupErrorBox, LoadFailureShowsTheBoxAndEndsWithMinusOne) {
    for (const LoadFailure& failure : kFailures) {
        SCOPED_TRACE(failure.how);
        TestProcess probe =
            TestProcess::Start("\"" + BuiltProgram("load_failure_probe.exe") + "\" " + failure.how);
        ASSERT_TRUE(probe.Started());
        const HWND box = WaitForErrorBox(probe);
        ASSERT_NE(box, nullptr) << "no error box; probe exit code " << probe.ExitCode();

        // No owner means the box is its own top-level window, not tied to the window that failed
        // to load.
        EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);
        char text[256] = {};
        // The returned length bounds the string, so the message is compared exactly, including its
        // closing "\r\n".
        const UINT length = GetDlgItemTextA(box, kMessageTextId, text, sizeof text);
        EXPECT_EQ(std::string(text, length), std::string("运行时出错!\r\n\r\n错误信息：") + failure.message + "\r\n");
        bool errorIcon = false;
        EnumChildWindows(box, FindIconControl, reinterpret_cast<LPARAM>(&errorIcon));
        EXPECT_TRUE(errorIcon) << "no icon in the box";
        EXPECT_NE(GetDlgItem(box, IDOK), nullptr);
        // The box must hold the process until it is dismissed, so the probe has to be alive here.
        EXPECT_TRUE(probe.Running()) << "ended before the box was dismissed";

        // Posting the OK click from outside does what a user pressing the button does.
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        ASSERT_TRUE(probe.WaitForEnd());
        // An exit code of -1, read as an unsigned DWORD, is 0xFFFFFFFF.
        EXPECT_EQ(probe.ExitCode(), 0xFFFFFFFFu);
    }
}

}  // namespace
