#pragma once
// The window, its menu items and its units, by the names the window data gives them.

enum class Unit : int {
    窗口,
    托盘菜单,
    开始检测,
    服务器状态,
    窗口EX1,
    分组框EX1,
    标签EX1,
    编辑框EX1,
    标签EX3,
    标签EX2,
    编辑框EX2,
    按钮EX3,
    标签EX6,
    分组框EX2,
    标签EX11,
    标签EX4,
    编辑框EX3,
    标签EX5,
    时钟1,
    时钟2,
    按钮EX2,
    标签EX7,
    标签EX9,
    按钮EX4,
    标签EX8,
    标签EX10,
    编辑框EX4,
    按钮EX1,
};

constexpr int kUnitCount = static_cast<int>(Unit::按钮EX1) + 1;

enum class UnitKind { Window, MenuItem, Frame, GroupBox, Label, EditBox, Button, Timer };
