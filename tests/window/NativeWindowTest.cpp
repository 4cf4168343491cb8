// The real window under Wine and Xvfb: loading, places, keys, show state, menu bar,
// timers and mouse input, driven through the runtime's own message handling.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <string>

#include "runtime/Properties.h"
#include "runtime/Startup.h"
#include "skin/Skin.h"
#include "tests/support/WindowDataWithoutStartup.h"
#include "tests/window/WindowTestSupport.h"
#include "watchdog/JarNameHint.h"
#include "watchdog/ScriptHandlers.h"
#include "watchdog/WindowData.h"

namespace {

using Clock = std::chrono::steady_clock;

// Maps the child's screen rectangle into its parent's client coordinates. The RECT is passed as
// its two corner POINTs, so both corners move together.
RECT ClientRectOfChild(HWND child) {
    RECT box{};
    GetWindowRect(child, &box);
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&box), 2);
    return box;
}

// GetWindowTextA fills at most 255 characters plus the terminator and returns the count copied,
// which sets the Text's length. An empty title gives an empty Text.
Text WindowText(HWND window) {
    char buffer[256] = {};
    return Text(buffer, static_cast<std::size_t>(GetWindowTextA(window, buffer, sizeof buffer)));
}

// Shared with the handlers, which are lambdas without captures. Each entry holds the event's name
// and whether the host was visible when it ran.
std::vector<std::string> g_log;

void Log(Window& window, const char* what) {
    g_log.push_back(std::string(what) + (window.Host().IsVisible() ? " shown" : " hidden"));
}

class NativeWindowTest : public RealWindowTest {
protected:
    void SetUp() override {
        RealWindowTest::SetUp();
        // Cleared after the base set-up, so each test sees only its own entries.
        g_log.clear();
    }
};

TEST_F(NativeWindowTest, LoadsInOrderHiddenUntilShownAndCentred) {
    WindowDefinition data = MainWindowData();
    // The three loggers replace every event of the window unit. The log must show that all three
    // ran while the window was hidden, and that it was shown only after that.
    EntryOf(data, Unit::窗口).events = {
        {0, EventHandler0{[](Window& w) { Log(w, "created"); }}},
        {3, EventHandler0{[](Window& w) { Log(w, "moved"); }}},
        {4, EventHandler0{[](Window& w) { Log(w, "size"); }}},
    };
    window_ = LoadWindow(data);
    ASSERT_NE(window_, nullptr);
    g_log.push_back(IsWindowVisible(window_->Handle()) ? "loaded shown" : "loaded hidden");
    EXPECT_EQ(g_log, (std::vector<std::string>{"created hidden", "moved hidden", "size hidden", "loaded shown"}));

    // The corner checked below is the centre of a 1024 x 768 screen: (1024 − 367) / 2 = 328 after
    // truncation, and (768 − 386) / 2 = 191. Any other screen size stops the test here.
    ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    RECT outer{};
    GetWindowRect(window_->Handle(), &outer);
    EXPECT_EQ(outer.left, 328);
    EXPECT_EQ(outer.top, 191);
    EXPECT_EQ(outer.right - outer.left, 367);
    EXPECT_EQ(outer.bottom - outer.top, 386);
    // With no created handler the menu item stays visible, so the bar is there.
    EXPECT_NE(GetMenu(window_->Handle()), nullptr);
}

TEST_F(NativeWindowTest, FrameTakesTheWholeWindowOnceTheMenuBarIsGone) {
    // After Load the menu bar is gone and the client rectangle equals the 367 x 386 outer size
    // checked in the first test, so no system caption or border takes any room.
    HWND window = Load();
    EXPECT_EQ(GetMenu(window), nullptr);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 367);
    EXPECT_EQ(client.bottom, 386);
    EXPECT_EQ(WindowText(window), "");
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME | WS_CAPTION));
    // WM_GETICON with ICON_BIG returns the big icon's handle, so nonzero means the window has one.
    EXPECT_NE(SendMessageA(window, WM_GETICON, ICON_BIG, 0), 0);
}

TEST_F(NativeWindowTest, EveryUnitStandsAsTheWindowDataSays) {
    struct Expected {
        Unit unit;
        int left, top, width, height;  // from the window's top-left corner
        Text text;
        std::uint32_t colour;
        bool disabled;
    };
    // Places are measured from the window's top-left. Colour is compared only for units that have
    // no EDIT, and a field's text is read both from the model and from its EDIT.
    const Expected table[] = {
        {Unit::分组框EX1, 8, 17, 352, 111, "", 0x000000, false},
        {Unit::标签EX1, 24, 41, 104, 24, "服务器分配内存：", 0x000000, false},
        {Unit::编辑框EX1, 120, 41, 104, 26, "1024", 0, false},
        {Unit::标签EX3, 228, 43, 120, 24, "(首次运行请设置！)", 0x0000FF, false},
        {Unit::标签EX2, 14, 72, 120, 16, "服务器核心Java名：", 0x000000, false},
        {Unit::编辑框EX2, 126, 68, 226, 26, "(名字后面要带 .jar)不设置无法运行", 0, false},
        {Unit::按钮EX3, 312, 92, 42, 32, "保存", 0x000000, false},
        {Unit::标签EX6, 8, 96, 314, 24, "核心Java不设置则无法正常运行不知到是什么自行百度", 0x0000FF, false},
        {Unit::分组框EX2, 8, 131, 352, 149, "【重启设置】.", 0xFFFF00, false},
        {Unit::标签EX11, 130, 131, 224, 16, "↑↑↑设置好保存后不用再设置↑↑↑", 0xFFFFFF, false},
        {Unit::标签EX4, 17, 163, 71, 16, "检测周期：", 0x000000, false},
        {Unit::编辑框EX3, 76, 158, 144, 26, "1000", 0, false},
        {Unit::标签EX5, 218, 160, 86, 24, "(1000 = 1秒)", 0xFFFFFF, false},
        {Unit::按钮EX2, 16, 191, 80, 32, "开始检测", 0x000000, false},
        {Unit::标签EX7, 90, 196, 96, 24, "(崩服自动重启)", 0xFFFFFF, false},
        {Unit::标签EX9, 186, 197, 166, 24, "【检测状态】", 0x000000, false},
        {Unit::按钮EX4, 16, 231, 80, 32, "开始检测", 0x000000, true},
        {Unit::标签EX8, 92, 236, 72, 26, "(崩服关机)", 0xFF00FF, false},
        {Unit::标签EX10, 186, 236, 166, 24, "【未加入此功能】", 0x000000, false},
        {Unit::编辑框EX4, 8, 286, 352, 40, "【本机IP】\r\n【外网IP】", 0, true},
        {Unit::按钮EX1, 159, 334, 200, 40, "【服务器状态】", 0x000000, true},
    };
    // As loaded, before the created handler writes the status and the addresses.
    Load(MainWindowDataWithoutStartup());
    for (const Expected& e : table) {
        // Traced by the unit's integer value so a failing row can be found.
        SCOPED_TRACE(static_cast<int>(e.unit));
        const UnitPlace place = Model().PlaceInWindow(e.unit);
        EXPECT_EQ(place.left, e.left);
        EXPECT_EQ(place.top, e.top);
        EXPECT_EQ(place.width, e.width);
        EXPECT_EQ(place.height, e.height);
        EXPECT_EQ(Model().State(e.unit).text, e.text);
        EXPECT_EQ(Model().IsDisabled(e.unit), e.disabled);
        EXPECT_TRUE(Model().IsShown(e.unit));
        // A field's EDIT does not fill the field's place. It sits at the text area the skin
        // computes from that place, compared here in the parent's coordinates.
        if (HWND edit = window_->EditHandle(e.unit)) {
            const RECT field{e.left, e.top, e.left + e.width, e.top + e.height};
            const RECT expected = skin::EditTextArea(field);
            const RECT actual = ClientRectOfChild(edit);
            EXPECT_TRUE(EqualRect(&actual, &expected));
            EXPECT_EQ(WindowText(edit), e.text);
            // A disabled field stays readable: read-only, out of the tab order, in the skin's colours.
            const LONG_PTR style = GetWindowLongPtrA(edit, GWL_STYLE);
            // Disabled is expressed by style, not by disabling the EDIT window, so IsWindowEnabled
            // holds for every field.
            EXPECT_TRUE(IsWindowEnabled(edit));
            EXPECT_EQ((style & ES_READONLY) != 0, e.disabled);
            EXPECT_EQ((style & WS_TABSTOP) == 0, e.disabled);
            // A memory DC takes the place of the EDIT's own. The colour message for that kind of
            // field goes to the main window, whose reply sets the DC's text colour, read back
            // below. Read-only EDITs ask with WM_CTLCOLORSTATIC, others with WM_CTLCOLOREDIT.
            UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
            SendMessageA(window_->Handle(), e.disabled ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                         reinterpret_cast<WPARAM>(dc.Get()), reinterpret_cast<LPARAM>(edit));
            EXPECT_EQ(GetTextColor(dc.Get()), skin::EditTextColour(e.disabled));
            EXPECT_TRUE(IsWindowVisible(edit));
        } else {
            EXPECT_EQ(Model().State(e.unit).colour, e.colour);
        }
    }
    EXPECT_EQ(Model().State(Unit::窗口EX1).text, "【Quellmark】");
    // Both field lines of the address field are on view.
    EXPECT_TRUE(GetWindowLongPtrA(window_->EditHandle(Unit::编辑框EX4), GWL_STYLE) & ES_MULTILINE);
    // The \r\n in the loaded text gives two lines only because the EDIT is multi-line.
    EXPECT_EQ(SendMessageA(window_->EditHandle(Unit::编辑框EX4), EM_GETLINECOUNT, 0, 0), 2);
    // Both timers are loaded stopped, with period 0, and their host windows are never shown.
    for (const Unit timer : {Unit::时钟1, Unit::时钟2}) {
        EXPECT_EQ(ReadIntProperty(Model(), timer, prop::kTimerPeriod), 0);
        EXPECT_FALSE(IsWindowVisible(window_->TimerHandle(timer)));
    }
}

TEST_F(NativeWindowTest, EscClosesUnlessAModifierIsHeld) {
    struct Case {
        const char* label;
        Unit focus;  // 窗口: the window itself
        int modifier;  // 0: none
        bool closes;
    };
    const Case cases[] = {
        {"window", Unit::窗口, 0, true},
        {"jar field", Unit::编辑框EX2, 0, true},
        {"shift", Unit::窗口, VK_SHIFT, false},
        {"shift in field", Unit::编辑框EX1, VK_SHIFT, false},
        {"ctrl", Unit::窗口, VK_CONTROL, false},
        {"alt", Unit::窗口, VK_MENU, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HWND window = Load();
        // Esc goes either to the window itself or to a field's EDIT, so both paths into the
        // window's handling are covered.
        HWND target = c.focus == Unit::窗口 ? window : window_->EditHandle(c.focus);
        SetFocus(target);
        // The modifier is faked in this thread's keyboard state, so GetKeyState in this thread
        // reports it as held while the Esc is handled.
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        if (c.modifier != 0) {
            keys[c.modifier] = 0x80;
        }
        SetKeyboardState(keys);
        PostMessageA(target, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
        // Up to 5 s is allowed for an expected close. Where the window must stay, 300 ms of
        // pumping gives a wrong close time to happen without slowing the passing cases much.
        PumpUntil([window] { return !IsWindow(window); }, std::chrono::milliseconds(c.closes ? 5000 : 300));
        // Reset before checking so the held key cannot reach the next case. With no modifier this
        // clears keys[0], which no case sets.
        keys[c.modifier] = 0;
        SetKeyboardState(keys);
        EXPECT_EQ(!IsWindow(window), c.closes);
        // The wrapper must notice the destruction too: its handle is null exactly when the window
        // closed.
        EXPECT_EQ(window_->Handle() == nullptr, c.closes);
        // Each case loads a fresh window, so the wrapper is dropped whether or not the window
        // closed.
        window_.reset();
    }
}

TEST_F(NativeWindowTest, ShowStateActsOnlyWhileVisibleAndRestoresToTheCentre) {
    HWND window = Load();
    auto place = [window] {
        RECT outer{};
        GetWindowRect(window, &outer);
        return std::make_pair(outer.left, outer.top);
    };
    // Moved away from the centre first, so later checks can tell a restore that re-centres from
    // one that keeps this place.
    SetWindowPos(window, nullptr, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // While the window is hidden, writing show state 1 neither shows it nor moves it.
    WriteProperty(Model(), Unit::窗口, prop::kVisible, 0);
    WriteProperty(Model(), Unit::窗口, prop::kShowState, 1);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(place(), std::make_pair(10L, 20L));

    WriteProperty(Model(), Unit::窗口, prop::kVisible, 1);
    EXPECT_TRUE(IsWindowVisible(window));
    // Show state 2 minimises the window and reads back as 2.
    WriteProperty(Model(), Unit::窗口, prop::kShowState, 2);
    EXPECT_TRUE(IsIconic(window));
    EXPECT_EQ(ReadIntProperty(Model(), Unit::窗口, prop::kShowState), 2);

    // Hidden while minimised, shown again: still minimised until the show state is written.
    WriteProperty(Model(), Unit::窗口, prop::kVisible, 0);
    WriteProperty(Model(), Unit::窗口, prop::kShowState, 1);
    EXPECT_TRUE(IsIconic(window));
    WriteProperty(Model(), Unit::窗口, prop::kVisible, 1);
    EXPECT_TRUE(IsIconic(window));
    // Only this write acts. It restores the window, the state then reads back 0, and the window is
    // back at the centre, 328, 191, with its size unchanged.
    WriteProperty(Model(), Unit::窗口, prop::kShowState, 1);
    EXPECT_FALSE(IsIconic(window));
    EXPECT_EQ(ReadIntProperty(Model(), Unit::窗口, prop::kShowState), 0);
    EXPECT_EQ(place(), std::make_pair(328L, 191L));
    RECT outer{};
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.right - outer.left, 367);
    EXPECT_EQ(outer.bottom - outer.top, 386);

    WriteProperty(Model(), Unit::窗口, prop::kShowState, -3);  // as 0: shown normally
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_FALSE(IsIconic(window));
}

TEST_F(NativeWindowTest, MenuBarIsRebuiltOnlyWhenAnItemChanges) {
    WindowDefinition data = MainWindowData();
    EntryOf(data, Unit::窗口).events.clear();  // the bar keeps its top-level item
    HWND window = Load(data);
    HMENU before = GetMenu(window);
    ASSERT_NE(before, nullptr);
    // Writing the caption the item already has keeps the same HMENU. Only a different caption
    // builds a new bar, which shows up as a new handle.
    WriteProperty(Model(), Unit::开始检测, prop::kMenuCaption, Text("开始检测"));
    EXPECT_EQ(GetMenu(window), before);
    WriteProperty(Model(), Unit::开始检测, prop::kMenuCaption, Text("关闭检测"));
    HMENU after = GetMenu(window);
    EXPECT_NE(after, before);
    char caption[32] = {};
    // The changed item is read as the first entry of the bar's first submenu.
    GetMenuStringA(GetSubMenu(after, 0), 0, caption, sizeof caption, MF_BYPOSITION);
    EXPECT_STREQ(caption, "关闭检测");
    // Making Unit::托盘菜单 invisible leaves the window with no menu bar at all.
    WriteProperty(Model(), Unit::托盘菜单, prop::kMenuVisible, 0);
    EXPECT_EQ(GetMenu(window), nullptr);
}

// Records each set and kill as text, with the window it targeted. It then passes the call on to
// the base seam, so the system timer really changes.
class RecordingTimers : public TimerSeam {
public:
    UINT_PTR Set(HWND window, UINT_PTR id, UINT period) override {
        calls.push_back("Set " + std::to_string(id) + " " + std::to_string(period));
        windows.push_back(window);
        return TimerSeam::Set(window, id, period);
    }
    BOOL Kill(HWND window, UINT_PTR id) override {
        calls.push_back("Kill " + std::to_string(id));
        windows.push_back(window);
        return TimerSeam::Kill(window, id);
    }
    std::vector<std::string> calls;
    std::vector<HWND> windows;
};

TEST_F(NativeWindowTest, TimerPeriodReachesTheSystemTimerOnlyOnAChange) {
    struct Step {
        std::int32_t written;
        std::vector<std::string> calls;
    };
    // Steps run in order on one timer, so each expectation depends on the period the previous step
    // left. The same 1000 asks for nothing, 400 replaces the running timer, −5 only stops it, and
    // 0 after a stop asks for nothing; the id stays 1000 throughout.
    const Step steps[] = {
        {1000, {"Set 1000 1000"}},  // the first tick one period after the write
        {1000, {}},                  // the same period neither restarts nor delays
        {400, {"Kill 1000", "Set 1000 400"}},
        {-5, {"Kill 1000"}},
        {0, {}},
    };
    Load();
    RecordingTimers timers;
    // Installed after loading, so only calls caused by the writes below are recorded. It is
    // removed at the end because timers lives only in this test.
    window_->UseTimerSeam(&timers);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.written);
        timers.calls.clear();
        WriteProperty(Model(), Unit::时钟1, prop::kTimerPeriod, step.written);
        EXPECT_EQ(timers.calls, step.calls);
    }
    // Every call must target the timer unit's own host window, not the main window.
    for (HWND used : timers.windows) {
        EXPECT_EQ(used, window_->TimerHandle(Unit::时钟1));
    }
    window_->UseTimerSeam(nullptr);
}

// Counted by the timer handler, a lambda without captures, so the count lives at namespace scope.
int g_ticks = 0;

TEST_F(NativeWindowTest, TimerTicksAfterItsPeriodUntilStopped) {
    WindowDefinition data = MainWindowData();
    EntryOf(data, Unit::时钟1).events = {{0, EventHandler0{[](Window&) { ++g_ticks; }}}};
    Load(data);
    // Reset after Load so only ticks from the 200 ms period count.
    g_ticks = 0;
    const auto start = Clock::now();
    WriteProperty(Model(), Unit::时钟1, prop::kTimerPeriod, 200);
    ASSERT_TRUE(PumpUntil([] { return g_ticks > 0; }));
    // Generous bounds: only "not long before one period" is meant.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(150));
    // A negative period stops the timer. The count taken right after must not grow over 600 ms,
    // three periods' worth.
    WriteProperty(Model(), Unit::时钟1, prop::kTimerPeriod, -5);
    const int ticks = g_ticks;
    PumpFor(std::chrono::milliseconds(600));
    EXPECT_EQ(g_ticks, ticks);
}

std::vector<std::string> g_clicks;

TEST_F(NativeWindowTest, DisabledUnitsRaiseNoEventOnAPress) {
    WindowDefinition data = MainWindowData();
    // Replaces a unit's events with a single binding: event 0 on the buttons, event 4 on the
    // fields.
    auto record = [&data](Unit unit, int event, EventHandler handler) { EntryOf(data, unit).events = {{event, handler}}; };
    record(Unit::按钮EX2, 0, EventHandler0{[](Window&) { g_clicks.push_back("按钮EX2"); }});
    record(Unit::按钮EX4, 0, EventHandler0{[](Window&) { g_clicks.push_back("按钮EX4"); }});
    record(Unit::按钮EX1, 0, EventHandler0{[](Window&) { g_clicks.push_back("按钮EX1"); }});
    record(Unit::编辑框EX4, 4, EventHandler2{[](Window&, std::int32_t, std::int32_t) { g_clicks.push_back("编辑框EX4"); }});
    // Records the left-button bit and the position split into low and high words. The expected
    // "50,13" is relative to the field: 170 − 120 and 54 − 41.
    record(Unit::编辑框EX1, 4, EventHandler2{[](Window&, std::int32_t position, std::int32_t keys) {
        g_clicks.push_back("编辑框EX1 " + std::to_string(keys & MK_LBUTTON) + " at " + std::to_string(LOWORD(position)) +
                           "," + std::to_string(HIWORD(position)));
    }});
    HWND window = Load(data);
    HWND address = window_->EditHandle(Unit::编辑框EX4);
    g_clicks.clear();
    // These three points fall inside disabled units' places from the table: 按钮EX1 spans 159..359 ×
    // 334..374, 按钮EX4 16..96 × 231..263, and 编辑框EX4 8..360 × 286..326.
    Click(window, 250, 353);  // 按钮EX1
    Click(window, 56, 247);   // 按钮EX4
    Click(window, 180, 306);  // 编辑框EX4
    // Pumped before the enabled clicks, so an event wrongly raised here would sit in the list
    // ahead of them.
    PumpFor(std::chrono::milliseconds(300));
    // Neither the press nor a direct attempt puts the focus or the caret into the address field.
    SetFocus(address);
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &thread));
    EXPECT_NE(thread.hwndFocus, address);
    EXPECT_NE(thread.hwndCaret, address);
    // The point 56, 207 lies within 按钮EX2's place, 16..96 × 191..223.
    Click(window, 56, 207);   // 按钮EX2: the same path, enabled
    Click(window, 170, 54);   // 编辑框EX1, whose field starts at 120, 41
    PumpUntil([] { return g_clicks.size() >= 2; });
    // Exactly the two enabled presses, in order; anything from the disabled units would add
    // entries.
    EXPECT_EQ(g_clicks, (std::vector<std::string>{"按钮EX2", "编辑框EX1 1 at 50,13"}));
}

std::vector<POINT> g_presses;

TEST_F(NativeWindowTest, APressAnywhereInAnEnabledFieldCountsFromItsCorner) {
    struct Case {
        const char* label;
        Unit unit;
        POINT at;  // from the field's corner
    };
    // 编辑框EX1 is 104 x 26, 编辑框EX2 226 x 26: the frame the skin draws around the EDIT
    // counts as much as the EDIT itself.
    const Case cases[] = {
        {"top-left corner", Unit::编辑框EX1, {0, 0}},
        {"top edge", Unit::编辑框EX1, {52, 0}},
        {"top-right corner", Unit::编辑框EX1, {103, 0}},
        {"right edge", Unit::编辑框EX1, {103, 13}},
        {"bottom-right corner", Unit::编辑框EX1, {103, 25}},
        {"bottom edge", Unit::编辑框EX1, {52, 25}},
        {"bottom-left corner", Unit::编辑框EX1, {0, 25}},
        {"left edge", Unit::编辑框EX1, {0, 13}},
        {"centre", Unit::编辑框EX1, {52, 13}},
        {"first row", Unit::编辑框EX2, {40, 0}},
        {"last row", Unit::编辑框EX2, {40, 25}},
    };
    WindowDefinition data = MainWindowData();
    // One handler serves both fields, splitting the reported position into low and high words.
    const EventHandler2 record{[](Window&, std::int32_t position, std::int32_t) {
        g_presses.push_back(POINT{LOWORD(position), HIWORD(position)});
    }};
    EntryOf(data, Unit::编辑框EX1).events = {{4, record}};
    EntryOf(data, Unit::编辑框EX2).events = {{4, record}};
    HWND window = Load(data);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Focus returns to the window each round, so the last check shows that the press itself
        // moved focus into the field's EDIT.
        SetFocus(window);
        g_presses.clear();
        const UnitPlace field = Model().PlaceInWindow(c.unit);
        Click(window, field.left + c.at.x, field.top + c.at.y);
        ASSERT_TRUE(PumpUntil([] { return !g_presses.empty(); }, std::chrono::seconds(2)));
        // A short extra pump gives a duplicate event time to arrive, which the size check would
        // then catch.
        PumpFor(std::chrono::milliseconds(50));
        ASSERT_EQ(g_presses.size(), 1u);
        EXPECT_EQ(g_presses[0].x, c.at.x);
        EXPECT_EQ(g_presses[0].y, c.at.y);
        EXPECT_EQ(GetFocus(), window_->EditHandle(c.unit));
    }
}

TEST_F(NativeWindowTest, EachPressOfADoubleClickTogglesTheJarNameHint) {
    struct Case {
        const char* label;
        POINT at;  // from the field's corner
    };
    // On the text the EDIT's class turns the second press into a double-click; 2 px inside
    // the left edge both presses reach the host window.
    const Case cases[] = {{"on the text", {40, 13}}, {"near the left edge", {2, 13}}};
    WindowDefinition data = MainWindowDataWithoutStartup();
    EntryOf(data, Unit::编辑框EX2).events = {
        {4, EventHandler2{[](Window& window, std::int32_t position, std::int32_t keys) {
             g_presses.push_back(POINT{LOWORD(position), HIWORD(position)});
             OnJarNameFieldEvent(window, position, keys);
         }}}};
    HWND window = Load(data);
    const UnitPlace field = Model().PlaceInWindow(Unit::编辑框EX2);
    // Read through the model's property each time, so each check sees the current content.
    const auto content = [this] { return ReadTextProperty(Model(), Unit::编辑框EX2, prop::kEditContent); };
    // One double-click time plus 100 ms, so the next press is taken as a fresh single click.
    const auto pastDoubleClickTime = std::chrono::milliseconds(GetDoubleClickTime() + 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts with the hint shown; the previous case's two single presses bring it
        // back.
        ASSERT_EQ(content(), kJarNameHint);
        g_presses.clear();
        DoubleClick(window, field.left + c.at.x, field.top + c.at.y);
        ASSERT_TRUE(PumpUntil([] { return g_presses.size() >= 2; }, std::chrono::seconds(2)));
        PumpFor(std::chrono::milliseconds(50));
        // Both presses of the double-click must reach the handler, each at the same field-relative
        // point.
        ASSERT_EQ(g_presses.size(), 2u);
        for (const POINT& press : g_presses) {
            EXPECT_EQ(press.x, c.at.x);
            EXPECT_EQ(press.y, c.at.y);
        }
        // Each press toggles, so two presses leave the hint in place.
        EXPECT_EQ(content(), kJarNameHint);
        // A single press after that still toggles, and once more brings the hint back.
        for (const Text& expected : {Text(), kJarNameHint}) {
            PumpFor(pastDoubleClickTime);
            g_presses.clear();
            Click(window, field.left + c.at.x, field.top + c.at.y);
            ASSERT_TRUE(PumpUntil([] { return !g_presses.empty(); }, std::chrono::seconds(2)));
            EXPECT_EQ(content(), expected);
        }
        // Waits again so the next case's first press is not joined to this one as a double-click.
        PumpFor(pastDoubleClickTime);
    }
}

TEST_F(NativeWindowTest, ADisabledFieldTakesNoPressAnywhereInItsPlace) {
    WindowDefinition data = MainWindowData();
    EntryOf(data, Unit::编辑框EX4).events = {
        {4, EventHandler2{[](Window&, std::int32_t position, std::int32_t) {
             g_presses.push_back(POINT{LOWORD(position), HIWORD(position)});
         }}}};
    HWND window = Load(data);
    SetFocus(window);
    g_presses.clear();
    // 编辑框EX4 is 352 x 40: its corners, its centre and the frame beside its EDIT.
    const POINT points[] = {{0, 0}, {351, 0}, {0, 39}, {351, 39}, {176, 20}, {1, 20}};
    const UnitPlace field = Model().PlaceInWindow(Unit::编辑框EX4);
    for (const POINT& at : points) {
        // None of the six presses may raise the event or put focus into the EDIT.
        Click(window, field.left + at.x, field.top + at.y);
    }
    // Pumped before checking so a late event would already have been recorded.
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_TRUE(g_presses.empty());
    EXPECT_NE(GetFocus(), window_->EditHandle(Unit::编辑框EX4));
}

}  // namespace
