// Every text the window shows fits the box its unit has, in the skin's fonts.

#include <gtest/gtest.h>

#include "skin/Skin.h"
#include "skin/SkinText.h"

namespace {

struct Extent {
    int width;
    int height;
};

Extent Measure(HFONT font, const Text& text) {
    HDC screen = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(screen, font);
    SIZE size{};
    GetTextExtentPoint32A(screen, text.data(), static_cast<int>(text.size()), &size);
    TEXTMETRICA metrics{};
    GetTextMetricsA(screen, &metrics);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return Extent{size.cx, static_cast<int>(metrics.tmHeight)};
}

struct Case {
    const char* unit;
    Text text;
    int width;
    int height;
};

// Labels: the text starts 4 pixels in; the tag behind a light one ends 2 pixels after it.
const Case kLabels[] = {
    {"标签EX1", "服务器分配内存：", 104, 24},
    {"标签EX3", "(首次运行请设置！)", 120, 24},
    {"标签EX2", "服务器核心Java名：", 120, 16},
    {"标签EX6", "核心Java不设置则无法正常运行不知到是什么自行百度", 314, 24},
    {"标签EX11", "↑↑↑设置好保存后不用再设置↑↑↑", 224, 16},
    {"标签EX4", "检测周期：", 71, 16},
    {"标签EX5", "(1000 = 1秒)", 86, 24},
    {"标签EX7", "(崩服自动重启)", 96, 24},
    {"标签EX9", "【检测状态】", 166, 24},
    {"标签EX9", "【已关闭检测】", 166, 24},
    {"标签EX9", "【正常运行中】", 166, 24},
    {"标签EX8", "(崩服关机)", 72, 26},
    {"标签EX10", "【未加入此功能】", 166, 24},
};

// Buttons: a 4-pixel margin either side of the caption.
const Case kButtons[] = {
    {"按钮EX3", "保存", 42, 32},
    {"按钮EX2", "开始检测", 80, 32},
    {"按钮EX2", "关闭检测", 80, 32},
    {"按钮EX4", "开始检测", 80, 32},
    {"按钮EX1", "【服务器状态】", 200, 40},
    {"按钮EX1", "【正常运行中】", 200, 40},
    {"按钮EX1", "【已关闭检测】", 200, 40},
    {"按钮EX1", "【未运行】", 200, 40},
};

// Edit fields: each line within the text area; the address field with the longest addresses.
const Case kEdits[] = {
    {"编辑框EX1", "1024", 104, 26},
    {"编辑框EX2", "(名字后面要带 .jar)不设置无法运行", 226, 26},
    {"编辑框EX3", "1000", 144, 26},
    {"编辑框EX4", "【本机IP:255.255.255.255】", 352, 40},
    {"编辑框EX4", "【外网IP:255.255.255.255】", 352, 40},
};

TEST(TextFit, LabelsShowTheirWholeText) {
    for (const Case& c : kLabels) {
        const Extent e = Measure(skin::UnitFont(), c.text);
        EXPECT_LE(4 + e.width + 2, c.width) << c.unit << " " << e.width;
        EXPECT_LE(e.height, c.height) << c.unit;
    }
}

TEST(TextFit, ButtonsShowTheirWholeCaption) {
    for (const Case& c : kButtons) {
        const Extent e = Measure(skin::UnitFont(), c.text);
        EXPECT_LE(4 + e.width + 4, c.width) << c.unit << " " << e.width;
        EXPECT_LE(e.height, c.height) << c.unit;
    }
}

TEST(TextFit, EditFieldsShowTheirWholeContent) {
    for (const Case& c : kEdits) {
        const RECT area = skin::EditTextArea(RECT{0, 0, c.width, c.height});
        const Extent e = Measure(skin::UnitFont(), c.text);
        // A native EDIT keeps a small margin of its own at either side.
        EXPECT_LE(e.width + 4, area.right - area.left) << c.unit << " " << e.width;
        EXPECT_LE(e.height, area.bottom - area.top) << c.unit;
    }
}

// The group box title shares its band with 标签EX11, which starts 122 pixels in; the window
// title must end before the frame's buttons and fit the strip above the first unit.
TEST(TextFit, TitlesLeaveRoomForWhatStandsBesideThem) {
    const HFONT bold = skin::TitleFont();
    const Extent group = Measure(bold, "【重启设置】.");
    EXPECT_LE(8 + group.width + 4, 122) << group.width;

    const RECT client{0, 0, 367, 386};
    const Extent title = Measure(bold, "【Quellmark】");
    EXPECT_LE(8 + title.width + 4, skin::FrameMinimiseButton(client).left) << title.width;
    EXPECT_LE(title.height, 16);
}

}  // namespace
