// The property rules of the model, seen through the detached host's record of effects.
#include <gtest/gtest.h>

#include "runtime/Properties.h"
#include "runtime/Window.h"
#include "watchdog/WindowData.h"

namespace {

using Effects = std::vector<std::string>;

// Builds an effect string as the detached host's list is compared here: name, the unit's enum
// value as an int, then the value, separated by spaces.
std::string Effect(const char* what, Unit unit, long long value) {
    return std::string(what) + " " + std::to_string(static_cast<int>(unit)) + " " + std::to_string(value);
}

// Each case starts from a fresh window. A hidden window only stores the value, and a visible one
// applies it clamped to 0..3, so -7 gives 0 and 9 gives 3.
TEST(WindowModel, ShowStateIsClampedAndActsOnlyWhileVisible) {
    struct Case {
        const char* label;
        bool visible;
        std::int32_t written;
        Effects effects;
    };
    const Case cases[] = {
        {"hidden: only stored", false, 2, {}},
        {"below 0 counts as 0", true, -7, {Effect("ApplyShowState", Unit::窗口, 0)}},
        {"above 3 counts as 3", true, 9, {Effect("ApplyShowState", Unit::窗口, 3)}},
        {"restore and centre", true, 1, {Effect("ApplyShowState", Unit::窗口, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Window window(MainWindowData());
        window.Detached().ApplyVisible(c.visible);
        // Clearing after setting visibility leaves only what the property write itself caused.
        window.Detached().ClearEffects();
        WriteProperty(window, Unit::窗口, prop::kShowState, c.written);
        EXPECT_EQ(window.Detached().Effects(), c.effects);
    }
}

// A menu write rebuilds the bar only when the stored value changes. A fresh window's state decides
// which of each pair counts as a change.
TEST(WindowModel, MenuWriteRebuildsTheBarOnlyOnAChange) {
    struct Case {
        const char* label;
        Unit item;
        int number;
        PropertyValue value;
        bool rebuilds;
    };
    const Case cases[] = {
        {"same caption", Unit::开始检测, prop::kMenuCaption, Text("开始检测"), false},
        {"new caption", Unit::开始检测, prop::kMenuCaption, Text("关闭检测"), true},
        {"already visible", Unit::托盘菜单, prop::kMenuVisible, 1, false},
        {"hidden", Unit::托盘菜单, prop::kMenuVisible, 0, true},
        {"not greyed again", Unit::服务器状态, prop::kMenuGreyed, 0, false},
        {"greyed", Unit::服务器状态, prop::kMenuGreyed, 1, true},
        {"checked", Unit::服务器状态, prop::kMenuChecked, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Window window(MainWindowData());
        WriteProperty(window, c.item, c.number, c.value);
        const Effects expected = c.rebuilds ? Effects{Effect("RebuildMenuBar", Unit::窗口, 0)} : Effects{};
        EXPECT_EQ(window.Detached().Effects(), expected);
        // A caption reads back as text; the flags read back as a boolean of the written value
        // being nonzero, so a check written as 5 reads back as true.
        EXPECT_EQ(ReadProperty(window, c.item, c.number),
                  c.number == prop::kMenuCaption ? c.value : PropertyValue(std::get<std::int32_t>(c.value) != 0));
    }
}

// One window runs through all the steps, so each step starts from the period the previous one
// left. A non-positive period counts as 0, which stops the timer.
TEST(WindowModel, TimerPeriodRules) {
    struct Step {
        std::int32_t written;
        Effects effects;
        std::int32_t held;
    };
    const Step steps[] = {
        {0, {}, 0},  // already stopped
        {1000, {Effect("StartTimer", Unit::时钟1, 1000)}, 1000},
        {1000, {}, 1000},  // the same period: running on undisturbed
        {250, {Effect("StopTimer", Unit::时钟1, 0), Effect("StartTimer", Unit::时钟1, 250)}, 250},
        {-5, {Effect("StopTimer", Unit::时钟1, 0)}, 0},
        {-1, {}, 0},  // counts as 0, which it holds
    };
    Window window(MainWindowData());
    // Trace: 0 while stopped does nothing; 1000 starts; 1000 again keeps it running; 250 stops and
    // restarts; -5 stops and holds 0; -1 is 0 again, so nothing happens.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.written);
        window.Detached().ClearEffects();
        WriteProperty(window, Unit::时钟1, prop::kTimerPeriod, step.written);
        EXPECT_EQ(window.Detached().Effects(), step.effects);
        EXPECT_EQ(ReadIntProperty(window, Unit::时钟1, prop::kTimerPeriod), step.held);
    }
}

TEST(WindowModel, WritesAreObservedInOrderAndReadBack) {
    Window window(MainWindowData());
    std::vector<std::pair<Unit, int>> seen;
    // The observer records only the unit and the property number of each write, in the order the
    // writes are made.
    window.SetWriteObserver([&seen](Unit unit, int number, const PropertyValue&) { seen.emplace_back(unit, number); });
    WriteProperty(window, Unit::按钮EX1, prop::kButtonCaptionColour, 0x0000FF00);
    WriteProperty(window, Unit::按钮EX1, prop::kButtonCaption, Text("【正常运行中】"));
    WriteProperty(window, Unit::编辑框EX4, prop::kEditContent, Text("a\r\nb"));
    const std::vector<std::pair<Unit, int>> expected = {
        {Unit::按钮EX1, prop::kButtonCaptionColour}, {Unit::按钮EX1, prop::kButtonCaption}, {Unit::编辑框EX4, prop::kEditContent}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(ReadIntProperty(window, Unit::按钮EX1, prop::kButtonCaptionColour), 0x0000FF00);
    EXPECT_EQ(ReadTextProperty(window, Unit::按钮EX1, prop::kButtonCaption), "【正常运行中】");
    // The CR LF pair comes back byte for byte.
    EXPECT_EQ(ReadTextProperty(window, Unit::编辑框EX4, prop::kEditContent), "a\r\nb");
}

// The handler lambda captures nothing, so it reports its arguments through this variable.
std::vector<std::int32_t> g_arguments;

TEST(WindowModel, EventsReachTheirHandlerWithTheirArguments) {
    WindowDefinition data = MainWindowData();
    // Only the matching unit's entry gets its events replaced, by a single two-argument handler on
    // event 4.
    for (UnitDefinition& entry : data.units) {
        if (entry.unit == Unit::编辑框EX2) {
            entry.events = {{4, EventHandler2{[](Window&, std::int32_t position, std::int32_t keys) {
                                 g_arguments = {position, keys};
                             }}}};
        }
    }
    Window window(data);
    // Firing event 0, which has no handler, must leave the arguments untouched.
    window.Fire(Unit::编辑框EX2, 0);  // no handler on that event
    EXPECT_TRUE(g_arguments.empty());
    window.Fire(Unit::编辑框EX2, 4, 0x00100020, 1);
    // The two extra arguments arrive in the order they were fired: position, then keys.
    EXPECT_EQ(g_arguments, (std::vector<std::int32_t>{0x00100020, 1}));
}

}  // namespace
