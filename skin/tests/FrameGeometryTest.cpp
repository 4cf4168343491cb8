/*
 * Checks the frame's hit geometry in a 367 by 386 client rectangle. The close and minimise buttons
 * must sit apart in the title strip above the first unit, and only the rest of that strip may drag
 * the window. Every rectangle must move with the client origin. The edit text area must hold whole
 * lines of the unit font, centred in each field.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "skin/Skin.h"

namespace {

constexpr RECT kClient{0, 0, 367, 386};
// The first unit below the title strip, the group box at 8, 17.
constexpr int kFirstUnitTop = 17;

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

POINT Centre(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST(FrameGeometry, ButtonsSitInTheTitleStripWithoutOverlap) {
    const RECT close = skin::FrameCloseButton(kClient);
    const RECT minimise = skin::FrameMinimiseButton(kClient);
    // Bottom is exclusive, so the strip covers rows 0 through 16, and row 17 already belongs to
    // the first unit.
    const RECT strip{0, 0, 367, kFirstUnitTop};
    EXPECT_TRUE(Inside(close, strip));
    EXPECT_TRUE(Inside(minimise, strip));
    EXPECT_GT(close.right - close.left, 8);
    EXPECT_GT(close.bottom - close.top, 8);
    RECT overlap{};
    // IntersectRect returns zero when the rectangles share no pixel. Edges may touch, because
    // right and bottom are exclusive.
    EXPECT_FALSE(IntersectRect(&overlap, &close, &minimise));
    EXPECT_LT(minimise.left, close.left);
}

TEST(FrameGeometry, DragAreaIsTheStripButNotItsButtons) {
    struct Case {
        const char* where;
        POINT p;
        bool drags;
    };
    // Rows 8 and 17 bracket the strip's edge: {10, 8} drags and {10, 17} does not. The button rows
    // take their button's centre, so they follow wherever the buttons are placed.
    const Case cases[] = {
        {"title start", {10, 8}, true},
        {"strip middle", {180, 2}, true},
        {"close button", Centre(skin::FrameCloseButton(kClient)), false},
        {"minimise button", Centre(skin::FrameMinimiseButton(kClient)), false},
        {"first unit row", {10, kFirstUnitTop}, false},
        {"bottom of window", {180, 380}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(skin::InFrameDragArea(kClient, c.p), c.drags) << c.where;
    }
}

TEST(FrameGeometry, FollowsTheClientRectangle) {
    // This is the same 367 by 386 client shifted by (100, 50). The point (110, 58) is (10, 8)
    // shifted, so it drags, while the unshifted (10, 8) now lies outside the moved strip.
    const RECT moved{100, 50, 467, 436};
    RECT expected = skin::FrameCloseButton(kClient);
    OffsetRect(&expected, 100, 50);
    const RECT close = skin::FrameCloseButton(moved);
    EXPECT_TRUE(EqualRect(&expected, &close));
    EXPECT_TRUE(skin::InFrameDragArea(moved, POINT{110, 58}));
    EXPECT_FALSE(skin::InFrameDragArea(moved, POINT{10, 8}));
}

TEST(EditTextArea, HoldsWholeLinesInsideTheField) {
    struct Case {
        const char* unit;
        RECT field;
        int lines;
    };
    // Window places: the address field is the only one of two lines.
    const Case cases[] = {
        {"编辑框EX1", {120, 41, 224, 67}, 1},
        {"编辑框EX2", {126, 68, 352, 94}, 1},
        {"编辑框EX3", {76, 158, 220, 184}, 1},
        {"编辑框EX4", {8, 286, 360, 326}, 2},
    };
    // Measures the unit font's line height once on a screen DC. The DC is released before the
    // loop, and only the metrics are kept.
    TEXTMETRICA metrics{};
    HDC screen = GetDC(nullptr);
    SelectObject(screen, skin::UnitFont());
    GetTextMetricsA(screen, &metrics);
    ReleaseDC(nullptr, screen);
    for (const Case& c : cases) {
        const RECT area = skin::EditTextArea(c.field);
        EXPECT_TRUE(Inside(area, c.field)) << c.unit;
        EXPECT_GT(area.left, c.field.left) << c.unit;
        EXPECT_LT(area.right, c.field.right) << c.unit;
        // The 40-pixel address field must give exactly twice tmHeight and the 26-pixel fields
        // exactly once, so a partial line never shows.
        EXPECT_EQ(area.bottom - area.top, c.lines * metrics.tmHeight) << c.unit;
        // Centred: the space above and below differs by a pixel at most.
        EXPECT_LE(std::abs((area.top - c.field.top) - (c.field.bottom - area.bottom)), 1) << c.unit;
    }
}

}  // namespace
