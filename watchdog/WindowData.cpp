/*
 * Describes the main window as one static definition: the window's place, icon and Esc behaviour,
 * then each unit with its kind, parent, caption, colour, disabled flag and event handlers keyed by
 * event number. The handlers from the other files are wired in here: the created, moved and tray
 * events on 窗口, the save button, the press in the jar field, the timer tick, the detection button
 * and the tray item. MainWindowData builds the definition on first use and hands back that same
 * object afterwards.
 */
#include "watchdog/WindowData.h"

#include "skin/Skin.h"
#include "watchdog/DetectionHandlers.h"
#include "watchdog/JarNameHint.h"
#include "watchdog/ScriptHandlers.h"
#include "watchdog/StartupHandlers.h"
#include "watchdog/TrayHandlers.h"

namespace {

// COLORREF values are 0x00BBGGRR, so red is the low byte and cyan is green plus blue.
constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kCyan = 0x00FFFF00;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kMagenta = 0x00FF00FF;

// The unit field holds a disabled flag, so kEnabled is false and kDisabled is true.
constexpr bool kEnabled = false;
constexpr bool kDisabled = true;
constexpr bool kMultiLine = true;

using K = UnitKind;
using U = Unit;

// Each unit names as parent either 窗口 or a unit listed above it.
WindowDefinition Build() {
    WindowDefinition data;
    // The window's own place repeats the place of the 窗口 unit.
    data.place = {50, 50, 367, 386};
    data.title = "";
    data.icon = skin::IconData();
    data.escCloses = true;
    // Each entry gives the unit, kind, parent, place, caption, colour and disabled flag, then its
    // handlers by event number; the multi-line flag follows when it is present.
    data.units = {
        {U::窗口, K::Window, U::窗口, {50, 50, 367, 386}, "", 0, kEnabled,
         {{0, EventHandler0{OnWindowCreated}},
          {3, EventHandler0{OnWindowPositionChanged}},
          {9, EventHandler1{OnTrayEvent}}}},
        {U::托盘菜单, K::MenuItem, U::窗口, {}, "托盘菜单", 0, kEnabled, {}},
        {U::开始检测, K::MenuItem, U::托盘菜单, {}, "开始检测", 0, kEnabled,
         {{0, EventHandler0{OnTrayMenuDetection}}}},
        {U::服务器状态, K::MenuItem, U::托盘菜单, {}, "服务器状态", 0, kEnabled, {}},
        {U::窗口EX1, K::Frame, U::窗口, {0, 0, 60, 60}, "【Quellmark】", 0, kEnabled, {}},
        {U::分组框EX1, K::GroupBox, U::窗口, {8, 17, 352, 111}, "", kBlack, kEnabled, {}},
        {U::标签EX1, K::Label, U::分组框EX1, {16, 24, 104, 24}, "服务器分配内存：", kBlack, kEnabled, {}},
        {U::编辑框EX1, K::EditBox, U::分组框EX1, {112, 24, 104, 26}, "1024", 0, kEnabled, {}},
        {U::标签EX3, K::Label, U::分组框EX1, {220, 26, 120, 24}, "(首次运行请设置！)", kRed, kEnabled, {}},
        {U::标签EX2, K::Label, U::分组框EX1, {6, 55, 120, 16}, "服务器核心Java名：", kBlack, kEnabled, {}},
        {U::编辑框EX2, K::EditBox, U::分组框EX1, {118, 51, 226, 26}, kJarNameHint, 0,
         kEnabled, {{4, EventHandler2{OnJarNameFieldEvent}}}},
        {U::按钮EX3, K::Button, U::窗口, {312, 92, 42, 32}, "保存", kBlack, kEnabled,
         {{0, EventHandler0{OnSaveScriptClicked}}}},
        {U::标签EX6, K::Label, U::窗口, {8, 96, 314, 24}, "核心Java不设置则无法正常运行不知到是什么自行百度", kRed,
         kEnabled, {}},
        {U::分组框EX2, K::GroupBox, U::窗口, {8, 131, 352, 149}, "【重启设置】.", kCyan, kEnabled, {}},
        {U::标签EX11, K::Label, U::分组框EX2, {122, 0, 224, 16}, "↑↑↑设置好保存后不用再设置↑↑↑", kWhite, kEnabled, {}},
        {U::标签EX4, K::Label, U::分组框EX2, {9, 32, 71, 16}, "检测周期：", kBlack, kEnabled, {}},
        {U::编辑框EX3, K::EditBox, U::分组框EX2, {68, 27, 144, 26}, "1000", 0, kEnabled, {}},
        {U::标签EX5, K::Label, U::分组框EX2, {210, 29, 86, 24}, "(1000 = 1秒)", kWhite, kEnabled, {}},
        {U::时钟1, K::Timer, U::分组框EX2, {293, 27, 26, 26}, "", 0, kEnabled,
         {{0, EventHandler0{OnDetectionTick}}}},
        {U::时钟2, K::Timer, U::分组框EX2, {320, 27, 26, 26}, "", 0, kEnabled, {}},
        {U::按钮EX2, K::Button, U::分组框EX2, {8, 60, 80, 32}, "开始检测", kBlack, kEnabled,
         {{0, EventHandler0{OnDetectionToggle}}}},
        {U::标签EX7, K::Label, U::分组框EX2, {82, 65, 96, 24}, "(崩服自动重启)", kWhite, kEnabled, {}},
        {U::标签EX9, K::Label, U::分组框EX2, {178, 66, 166, 24}, "【检测状态】", kBlack, kEnabled, {}},
        {U::按钮EX4, K::Button, U::分组框EX2, {8, 100, 80, 32}, "开始检测", kBlack, kDisabled, {}},
        {U::标签EX8, K::Label, U::分组框EX2, {84, 105, 72, 26}, "(崩服关机)", kMagenta, kEnabled, {}},
        {U::标签EX10, K::Label, U::窗口, {186, 236, 166, 24}, "【未加入此功能】", kBlack, kEnabled, {}},
        {U::编辑框EX4, K::EditBox, U::窗口, {8, 286, 352, 40}, "【本机IP】\r\n【外网IP】", 0, kDisabled, {},
         kMultiLine},
        {U::按钮EX1, K::Button, U::窗口, {159, 334, 200, 40}, "【服务器状态】", kBlack, kDisabled, {}},
    };
    return data;
}

}  // namespace

const WindowDefinition& MainWindowData() {
    // Built on the first call only and kept for the program's life; every call returns the same
    // object.
    static const WindowDefinition data = Build();
    return data;
}
