// Paints into a memory bitmap and looks for the colours the units must show.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "skin/GdiHandles.h"
#include "skin/Skin.h"

namespace {

// A 32-bit top-down bitmap selected into a memory DC, its pixels readable in place.
class Canvas {
public:
    // nullptr makes dc_ compatible with the screen. If CreateDIBSection fails, bits stays null and
    // ready() reports it.
    Canvas(int width, int height) : dc_(CreateCompatibleDC(nullptr)), width_(width) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        // A negative height makes the bitmap top-down, so row y starts at bits_[y * width_] with
        // no flipping.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = UniqueBitmap(
            CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        bits_ = static_cast<const std::uint32_t*>(bits);
        // old_ keeps the DC's original bitmap so the destructor can select it back before
        // DeleteDC. That body runs before bitmap_ is destroyed.
        old_ = SelectObject(dc_, bitmap_.Get());
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    bool ready() const { return bits_ != nullptr; }

    COLORREF At(int x, int y) const {
        // GdiFlush makes GDI finish any batched drawing before the pixels are read straight from
        // memory.
        GdiFlush();
        const std::uint32_t p = bits_[y * width_ + x];
        // A 32-bit BI_RGB pixel reads as 0x00RRGGBB, while COLORREF is 0x00BBGGRR. That is why the
        // channels are split out and rebuilt through RGB.
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }

    // Pixels in the box nearer the colour than the ground: glyph edges are smoothed into it.
    int CountNearer(const RECT& box, COLORREF colour, COLORREF ground) const {
        int count = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                // A smoothed edge pixel counts only if it leans toward the colour. A pixel exactly
                // halfway counts for neither, since the test is strict.
                if (Distance(At(x, y), colour) < Distance(At(x, y), ground)) ++count;
            }
        }
        return count;
    }

    // Sum of absolute channel differences, from 0 to 765. For example, white against black gives
    // 765, and red against magenta gives 255.
    static int Distance(COLORREF a, COLORREF b) {
        return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
               std::abs(GetBValue(a) - GetBValue(b));
    }

private:
    HDC dc_;
    int width_;
    UniqueBitmap bitmap_;
    const std::uint32_t* bits_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

constexpr RECT kClient{0, 0, 367, 386};
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kCyan = RGB(0, 255, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);

class Paint : public ::testing::Test {
protected:
    // Every test starts from a frame painted with both buttons in their normal look. A fatal
    // failure in SetUp skips the test body, so nothing reads a bitmap without bits.
    void SetUp() override {
        ASSERT_TRUE(canvas.ready());
        skin::DrawFrame(canvas.dc(), kClient, "【Quellmark】", skin::Look::Normal,
                        skin::Look::Normal);
    }
    // Sized to kClient, so every frame and unit coordinate used below is a pixel of the bitmap.
    Canvas canvas{367, 386};
};

TEST_F(Paint, FrameShowsTitleOnItsStripAndABodyBelow) {
    const COLORREF strip = canvas.At(200, 8);
    const COLORREF body = canvas.At(200, 200);
    // A dark strip over a light body.
    EXPECT_LT(GetRValue(strip) + GetGValue(strip) + GetBValue(strip), 300);
    // Channel sums run from 0 to 765. Under 300 counts as dark and over 600 as light.
    EXPECT_GT(GetRValue(body) + GetGValue(body) + GetBValue(body), 600);
    // The title is sought in the strip's first 142 columns and 16 rows. More than 20 pixels nearer
    // white than the strip colour show that it was drawn.
    EXPECT_GT(canvas.CountNearer(RECT{8, 0, 150, 16}, kWhite, strip), 20);
}

TEST_F(Paint, HotCloseButtonLightsUp) {
    const RECT close = skin::FrameCloseButton(kClient);
    const COLORREF before = canvas.At(close.left + 2, close.top + 2);
    // Only the close button is redrawn hot. The minimise pixel must keep the earlier colour, so
    // the change stays on the hot button.
    skin::DrawFrame(canvas.dc(), kClient, "【Quellmark】", skin::Look::Hot, skin::Look::Normal);
    EXPECT_NE(canvas.At(close.left + 2, close.top + 2), before);
    const RECT minimise = skin::FrameMinimiseButton(kClient);
    EXPECT_EQ(canvas.At(minimise.left + 2, minimise.top + 2), before);
}

TEST_F(Paint, UnitsShowTheirTextsInTheirColours) {
    struct Case {
        const char* unit;
        RECT box;
        Text text;
        COLORREF colour;
        bool button;
    };
    // Window places of units inside and outside the group boxes.
    const Case cases[] = {
        {"标签EX1", {24, 41, 128, 65}, "服务器分配内存：", kBlack, false},
        {"标签EX3", {228, 43, 348, 67}, "(首次运行请设置！)", kRed, false},
        {"标签EX11", {130, 131, 354, 147}, "↑↑↑设置好保存后不用再设置↑↑↑", kWhite, false},
        {"标签EX8", {92, 236, 164, 262}, "(崩服关机)", kMagenta, false},
        {"按钮EX3", {312, 92, 354, 124}, "保存", kBlack, true},
        {"按钮EX1", {159, 334, 359, 374}, "【正常运行中】", kGreen, true},
    };
    // The group boxes go first, so the labels placed inside them draw over their panels.
    skin::DrawGroupBox(canvas.dc(), RECT{8, 17, 360, 128}, "", kBlack);
    skin::DrawGroupBox(canvas.dc(), RECT{8, 131, 360, 280}, "【重启设置】.", kCyan);
    for (const Case& c : cases) {
        if (c.button) {
            // Buttons are drawn disabled, yet must still show their own text colour, which the
            // count below checks.
            skin::DrawButton(canvas.dc(), c.box, c.text, c.colour, skin::Look::Disabled);
        } else {
            skin::DrawLabel(canvas.dc(), c.box, c.text, c.colour);
        }
        // Left of the text: the face, the panel or the tag the text stands on.
        const COLORREF ground = canvas.At(c.box.left + 3, (c.box.top + c.box.bottom) / 2);
        // More than 10 pixels nearer the text colour than that ground shows the text was drawn in
        // its colour.
        EXPECT_GT(canvas.CountNearer(c.box, c.colour, ground), 10) << c.unit;
    }
    // The group box title is sought in the band of its top edge, x 8 to 129 and rows 131 to 146,
    // against the ground at (10, 139).
    EXPECT_GT(canvas.CountNearer(RECT{8, 131, 130, 147}, kCyan, canvas.At(10, 139)), 10)
        << "group box title";
}

// White on the light panel would not read: the text gets a dark ground of its own.
TEST_F(Paint, LightLabelOnThePanelStandsOnADarkGround) {
    const RECT panel{8, 131, 360, 280};
    const RECT label{90, 196, 186, 220};  // 标签EX7
    skin::DrawGroupBox(canvas.dc(), panel, "【重启设置】.", kCyan);
    skin::DrawLabel(canvas.dc(), label, "(崩服自动重启)", kWhite);
    const COLORREF ground = canvas.At(label.left + 3, (label.top + label.bottom) / 2);
    // A channel sum under 300 makes the tag dark enough for the white text counted next.
    EXPECT_LT(GetRValue(ground) + GetGValue(ground) + GetBValue(ground), 300);
    EXPECT_GT(canvas.CountNearer(label, kWhite, ground), 10);
}

TEST_F(Paint, EditFrameLeavesItsTextAreaInTheEditBackground) {
    const RECT field{8, 286, 360, 326};
    // The same flag goes to DrawEditFrame and to EditBackground, so the brush compared is the one
    // this frame fills with.
    skin::DrawEditFrame(canvas.dc(), field, true);
    LOGBRUSH brush{};
    // GetObjectA on a solid brush fills a LOGBRUSH whose lbColor is the fill colour.
    GetObjectA(skin::EditBackground(true), sizeof brush, &brush);
    const RECT area = skin::EditTextArea(field);
    EXPECT_EQ(canvas.At(area.left, area.top), brush.lbColor);
    // This point is two pixels left of the area on the row just below it, so the fill must reach
    // past the text area. The border pixel on the field's top edge must differ.
    EXPECT_EQ(canvas.At(area.left - 2, area.bottom), brush.lbColor);
    EXPECT_NE(canvas.At(field.left + 5, field.top), brush.lbColor);  // the border
}

}  // namespace
