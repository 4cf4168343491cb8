// The notification-area icon and the tray menu of the real main window under Wine and
// Xvfb: minimising hides the window behind one icon, the icon's clicks bring it back or
// pop up the menu, and the icon goes with the window.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/Properties.h"
#include "runtime/TrayCommands.h"
#include "skin/Skin.h"
#include "tests/window/WindowTestSupport.h"
#include "watchdog/WindowData.h"

namespace {

// One notification-area request as the tray icon made it; passed on to the system unless
// the test has the notification area refuse additions.
struct TrayCall {
    DWORD message;
    NOTIFYICONDATAA record;
};

class RecordingTray : public TraySeam {
public:
    BOOL Notify(DWORD message, NOTIFYICONDATAA* data) override {
        // Copied by value at the time of the call, so later changes to the caller's record do not
        // alter what the test checks.
        calls.push_back({message, *data});
        // A refused add returns failure without reaching the system.
        if (refuseAdd && message == NIM_ADD) {
            return FALSE;
        }
        return TraySeam::Notify(message, data);
    }
    std::vector<DWORD> Messages() const {
        std::vector<DWORD> messages;
        for (const TrayCall& call : calls) {
            messages.push_back(call.message);
        }
        return messages;
    }
    std::vector<TrayCall> calls;
    bool refuseAdd = false;
};

// GetIconInfo fails for a destroyed icon. On success it makes copies of the colour and mask
// bitmaps, which are deleted here so the probe leaves nothing behind.
bool IconAlive(HICON icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) {
        return false;
    }
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return true;
}

void ExpectAdded(const TrayCall& call, HWND window) {
    EXPECT_EQ(call.message, static_cast<DWORD>(NIM_ADD));
    // The record without later versions' fields: 88 bytes in the 32-bit build.
    EXPECT_EQ(call.record.cbSize, sizeof(void*) == 8 ? 104u : 88u);
    EXPECT_EQ(call.record.hWnd, window);
    EXPECT_EQ(call.record.uID, 100u);
    EXPECT_EQ(call.record.uFlags, 7u);
    EXPECT_EQ(call.record.uCallbackMessage, 0x8064u);
    // Compared over all 64 bytes, so every byte after the text must be zero too.
    char tip[64] = "Tarnvale";
    EXPECT_EQ(std::memcmp(call.record.szTip, tip, sizeof tip), 0);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(call.record.hIcon, &info));
    BITMAP colour{};
    GetObjectA(info.hbmColor, sizeof colour, &colour);
    // The icon must be 48 x 48, read from the size of its colour bitmap.
    EXPECT_EQ(colour.bmWidth, 48);
    EXPECT_EQ(colour.bmHeight, 48);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
}

class TrayTest : public RealWindowTest {
protected:
    HWND LoadWithTray() {
        HWND window = Load();
        // The seam is set after Load, so only requests made after loading are recorded.
        window_->UseTraySeam(&tray_);
        return window;
    }
    void Minimise() {
        SendMessageA(window_->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        EXPECT_TRUE(PumpUntil([this] { return !IsWindowVisible(window_->Handle()); }));
    }
    void TrayMessage(UINT mouseMessage) {
        // Sent as the notification area would send it: the callback message and icon id 100 that
        // the added record registers, with the mouse message in lParam. Because it is sent, its
        // effects are done when it returns.
        SendMessageA(window_->Handle(), 0x8064, 100, static_cast<LPARAM>(mouseMessage));
    }
    POINT Place() const {
        RECT outer{};
        GetWindowRect(window_->Handle(), &outer);
        return {outer.left, outer.top};
    }

    RecordingTray tray_;
};

TEST_F(TrayTest, MinimisingHidesTheWindowBehindOneIcon) {
    struct Way {
        const char* label;
        void (*minimise)(HWND window);
    };
    const Way ways[] = {
        {"system command", [](HWND window) { SendMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0); }},
        {"frame's button", [](HWND window) {
             RECT client{};
             GetClientRect(window, &client);
             // Clicks the centre of the minimise button the skin places in the client area.
             const RECT button = skin::FrameMinimiseButton(client);
             Click(window, (button.left + button.right) / 2, (button.top + button.bottom) / 2);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.label);
        tray_.calls.clear();
        HWND window = LoadWithTray();
        way.minimise(window);
        ASSERT_TRUE(PumpUntil([window] { return !IsWindowVisible(window); }));
        // An extra pump gives a duplicate add time to show up before the count is checked.
        PumpFor(std::chrono::milliseconds(100));
        EXPECT_TRUE(IsIconic(window));
        ASSERT_EQ(tray_.calls.size(), 1u);
        ExpectAdded(tray_.calls[0], window);
        EXPECT_TRUE(window_->TrayIconShown());
        // Dropped so the next way starts with a freshly loaded window.
        window_.reset();
    }
}

TEST_F(TrayTest, MovingOrMaximisingShowsNoIcon) {
    HWND window = LoadWithTray();
    SetWindowPos(window, nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Neither moving nor maximising may ask for an icon; only minimising does.
    WriteProperty(Model(), Unit::窗口, prop::kShowState, show::kMaximised);
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_TRUE(tray_.calls.empty());
}

TEST_F(TrayTest, LeftReleaseBringsTheWindowBackCentredAndRemovesTheIcon) {
    HWND window = LoadWithTray();
    // Moved off the centre first, so ending at 328, 191 shows that the restore re-centres the
    // window.
    SetWindowPos(window, nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Minimise();
    ASSERT_EQ(tray_.calls.size(), 1u);
    const HICON icon = tray_.calls[0].record.hIcon;
    // Moves, presses and the double click do nothing; only the left release brings it back.
    for (const UINT ignored : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}) {
        TrayMessage(ignored);
    }
    // After the ignored messages the window must still be hidden, with nothing new asked of the
    // tray.
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(tray_.calls.size(), 1u);

    TrayMessage(WM_LBUTTONUP);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_FALSE(IsIconic(window));
    EXPECT_EQ(Place().x, 328);
    EXPECT_EQ(Place().y, 191);
    ASSERT_EQ(tray_.calls.size(), 2u);
    // The removal names the same icon id, with no flags.
    const TrayCall& removal = tray_.calls[1];
    EXPECT_EQ(removal.message, static_cast<DWORD>(NIM_DELETE));
    EXPECT_EQ(removal.record.uID, 100u);
    EXPECT_EQ(removal.record.uFlags, 0u);
    // The icon handle from the add is destroyed along with the removal.
    EXPECT_FALSE(IconAlive(icon));
    EXPECT_FALSE(window_->TrayIconShown());
}

TEST_F(TrayTest, IconTheNotificationAreaRefusedCountsAsShownAndIsStillRemoved) {
    HWND window = LoadWithTray();
    // Only the add is refused. The window still counts the icon as shown and keeps it, so the
    // restore below still asks for a removal and destroys the icon.
    tray_.refuseAdd = true;
    Minimise();
    ASSERT_EQ(tray_.Messages(), (std::vector<DWORD>{NIM_ADD}));
    const HICON icon = tray_.calls[0].record.hIcon;
    EXPECT_TRUE(window_->TrayIconShown());
    EXPECT_TRUE(IconAlive(icon));
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_FALSE(IsWindowVisible(window));

    TrayMessage(WM_LBUTTONUP);
    EXPECT_TRUE(IsWindowVisible(window));
    ASSERT_EQ(tray_.Messages(), (std::vector<DWORD>{NIM_ADD, NIM_DELETE}));
    EXPECT_EQ(tray_.calls[1].record.uID, 100u);
    EXPECT_FALSE(IconAlive(icon));
    EXPECT_FALSE(window_->TrayIconShown());
}

TEST_F(TrayTest, EveryMinimiseShowsOneIconNeverTwo) {
    HWND window = LoadWithTray();
    for (int round = 0; round < 2; ++round) {
        Minimise();
        TrayMessage(WM_LBUTTONUP);
        EXPECT_TRUE(IsWindowVisible(window));
    }
    Minimise();
    // Two round trips and a third minimise: adds and removals alternate, never two adds in a row.
    EXPECT_EQ(tray_.Messages(), (std::vector<DWORD>{NIM_ADD, NIM_DELETE, NIM_ADD, NIM_DELETE, NIM_ADD}));
}

TEST_F(TrayTest, DestroyingTheWindowRemovesItsIcon) {
    LoadWithTray();
    Minimise();
    ASSERT_EQ(tray_.calls.size(), 1u);
    const HICON icon = tray_.calls[0].record.hIcon;
    // Destroying the window sends the removal before reset returns.
    window_.reset();
    ASSERT_EQ(tray_.calls.size(), 2u);
    EXPECT_EQ(tray_.calls[1].message, static_cast<DWORD>(NIM_DELETE));
    EXPECT_FALSE(IconAlive(icon));
}

TEST_F(TrayTest, ANewIconReplacesTheOneShownAndTheTipIsCutTo62Bytes) {
    HWND window = LoadWithTray();
    // The first call adds an icon. The second, with one already shown, changes it in place instead
    // of adding another.
    SetTrayIcon(Model(), &skin::IconData(), "Tarnvale");
    SetTrayIcon(Model(), &skin::IconData(), Text(70, 'x'));
    ASSERT_EQ(tray_.Messages(), (std::vector<DWORD>{NIM_ADD, NIM_MODIFY}));
    const NOTIFYICONDATAA& change = tray_.calls[1].record;
    EXPECT_EQ(change.hWnd, window);
    EXPECT_EQ(change.uID, 100u);
    EXPECT_EQ(change.uFlags, 7u);
    // The record sent ends with the first 64 bytes of the field.
    EXPECT_EQ(Text(change.szTip, 64), Text(62, 'x') + Text(2, '\0'));
    // The replaced icon is destroyed, and its successor stays alive.
    EXPECT_FALSE(IconAlive(tray_.calls[0].record.hIcon));
    EXPECT_TRUE(IconAlive(change.hIcon));
    // With nothing shown, a removal asks for nothing.
    SetTrayIcon(Model());
    SetTrayIcon(Model());
    EXPECT_EQ(tray_.Messages(), (std::vector<DWORD>{NIM_ADD, NIM_MODIFY, NIM_DELETE}));
}

std::vector<std::int32_t> g_codes;

TEST_F(TrayTest, CallbackMouseMessagesBecomeTrayCodes) {
    struct Case {
        WPARAM id;
        UINT mouseMessage;
        std::int32_t code;  // 0: no event
    };
    const Case cases[] = {
        {100, WM_LBUTTONUP, 1},  {100, WM_LBUTTONDBLCLK, 2}, {100, WM_RBUTTONUP, 3}, {100, WM_CONTEXTMENU, 3},
        {100, WM_MOUSEMOVE, 0},  {100, WM_LBUTTONDOWN, 0},   {100, WM_RBUTTONDOWN, 0}, {100, WM_RBUTTONDBLCLK, 0},
        {100, WM_MBUTTONUP, 0},  {101, WM_LBUTTONUP, 0},  // another icon's callback
    };
    WindowDefinition data = MainWindowData();
    // Event 9 of the window unit receives the code. A message with no code must raise no event at
    // all.
    EntryOf(data, Unit::窗口).events = {{9, EventHandler1{[](Window&, std::int32_t code) { g_codes.push_back(code); }}}};
    HWND window = Load(data);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mouseMessage);
        g_codes.clear();
        // Sent, so the handler has run before the check.
        SendMessageA(window, 0x8064, c.id, static_cast<LPARAM>(c.mouseMessage));
        EXPECT_EQ(g_codes, c.code == 0 ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{c.code});
    }
}

// What the open pop-up menu showed, read from inside its modal loop.
struct OpenMenu {
    bool seen = false;
    RECT place{};
    std::vector<std::string> captions;
    std::vector<bool> greyed;
};

// Shared with ReadOpenMenu, a timer callback with no context argument; both values are set again
// before each pop-up.
OpenMenu g_menu;
void (*g_closeMenu)(HWND menuWindow) = nullptr;

// Runs every 50 ms from a thread timer, dispatched by the menu's modal loop while the pop-up is
// open. It waits for a visible window of the system pop-up menu class "#32768". It then stops its
// timer, reads each item's caption and greyed state, and closes the menu the case's way.
void CALLBACK ReadOpenMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND menuWindow = FindWindowA("#32768", nullptr);
    if (menuWindow == nullptr || !IsWindowVisible(menuWindow)) {
        return;
    }
    KillTimer(nullptr, timer);
    // MN_GETHMENU asks the menu window for the HMENU it shows.
    HMENU menu = reinterpret_cast<HMENU>(SendMessageA(menuWindow, MN_GETHMENU, 0, 0));
    g_menu.seen = true;
    GetWindowRect(menuWindow, &g_menu.place);
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char caption[64] = {};
        GetMenuStringA(menu, static_cast<UINT>(i), caption, sizeof caption, MF_BYPOSITION);
        g_menu.captions.push_back(caption);
        g_menu.greyed.push_back((GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) != 0);
    }
    g_closeMenu(menuWindow);
}

// Posted into the menu window's queue, so the modal menu loop reads the key down and up in order.
void PostKey(HWND target, WPARAM key) {
    PostMessageA(target, WM_KEYDOWN, key, 1);
    PostMessageA(target, WM_KEYUP, key, 0xC0000001);
}

TEST_F(TrayTest, RightReleasePopsUpTheTrayMenuAtTheCursor) {
    struct Case {
        const char* label;
        void (*close)(HWND menuWindow);
        const char* detectionAfter;  // caption of 按钮EX2 once the menu has closed
    };
    const Case cases[] = {
        {"Esc", [](HWND menu) { PostKey(menu, VK_ESCAPE); }, "开始检测"},
        {"click elsewhere",
         [](HWND) {
             // A real left click far from the menu, at 900, 700, dismisses it without a choice.
             SetCursorPos(900, 700);
             INPUT input[2] = {};
             input[0].type = input[1].type = INPUT_MOUSE;
             input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
             input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
             SendInput(2, input, sizeof(INPUT));
         },
         "开始检测"},
        {"choose the first item", [](HWND menu) { PostKey(menu, VK_DOWN); PostKey(menu, VK_RETURN); }, "关闭检测"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HWND window = LoadWithTray();
        // A period no tick reaches while the test runs.
        WriteProperty(Model(), Unit::编辑框EX3, prop::kEditContent, Text("600000"));
        // Renamed so the menu's second item can be recognised by this caption.
        WriteProperty(Model(), Unit::服务器状态, prop::kMenuCaption, Text("服务器运行正常"));
        Minimise();
        g_menu = OpenMenu{};
        g_closeMenu = c.close;
        // With the cursor at 600, 400 the menu is expected to open to its left, with its right
        // edge at 595 and its top at 395.
        SetCursorPos(600, 400);
        const UINT_PTR reader = SetTimer(nullptr, 0, 50, ReadOpenMenu);
        TrayMessage(WM_RBUTTONUP);  // returns once the menu has closed
        // The reader is killed again in case the menu never showed and the reader never stopped
        // itself.
        KillTimer(nullptr, reader);
        PumpFor(std::chrono::milliseconds(200));

        ASSERT_TRUE(g_menu.seen);
        EXPECT_EQ(g_menu.captions, (std::vector<std::string>{"开始检测", "服务器运行正常"}));
        // The second item is greyed, so only the first can be chosen.
        EXPECT_EQ(g_menu.greyed, (std::vector<bool>{false, true}));
        EXPECT_EQ(g_menu.place.right, 595);
        EXPECT_EQ(g_menu.place.top, 395);
        // Popping up the menu does not show the window.
        EXPECT_FALSE(IsWindowVisible(window));
        EXPECT_EQ(ReadTextProperty(Model(), Unit::按钮EX2, prop::kButtonCaption), c.detectionAfter);
        EXPECT_EQ(ReadTextProperty(Model(), Unit::开始检测, prop::kMenuCaption), c.detectionAfter);
        // Choosing the first item switches both captions to 关闭检测 and gives 时钟1 the period 600000
        // written into 编辑框EX3. Closing without a choice leaves the captions, and a period of 0, as
        // they were.
        EXPECT_EQ(ReadIntProperty(Model(), Unit::时钟1, prop::kTimerPeriod),
                  std::string(c.detectionAfter) == "关闭检测" ? 600000 : 0);
        window_.reset();
    }
}

}  // namespace
