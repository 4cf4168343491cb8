/*
 * Draws the skinned frame that stands in for the system title bar, and gives the places the host
 * hit-tests against. Every place is worked out from the client rectangle alone, so for a given
 * size DrawFrame, FrameCloseButton, FrameMinimiseButton and InFrameDragArea agree on the same
 * pixels. DrawFrame paints in layers: the body gradient, the title strip, the title text, the two
 * buttons with their glyphs, and last the one-pixel outer border.
 */
#include "skin/Palette.h"
#include "skin/Shapes.h"
#include "skin/Skin.h"
#include "skin/SkinText.h"

namespace skin {

namespace {

// The strip stays above the first unit, which stands at y = 17.
constexpr int kStripHeight = 16;
constexpr int kTitleLeft = 8;
constexpr int kButtonWidth = 16;
constexpr int kButtonHeight = 13;
constexpr int kButtonGap = 2;
constexpr int kRightMargin = 4;

RECT TitleStrip(const RECT& client) {
    return RECT{client.left, client.top, client.right, client.top + kStripHeight};
}

void DrawFrameButton(HDC dc, const RECT& button, Look look, COLORREF hot, COLORREF pressed) {
    // Normal and Disabled leave the strip showing; only Hot and Pressed get a rounded fill.
    if (look == Look::Hot) FillRounded(dc, button, 3, hot, hot);
    if (look == Look::Pressed) FillRounded(dc, button, 3, pressed, pressed);
}

COLORREF GlyphColour(Look look) {
    if (look == Look::Disabled) return palette::kGlyphDisabled;
    return look == Look::Normal ? palette::kGlyph : palette::kStripText;
}

void DrawCross(HDC dc, const RECT& button, COLORREF colour) {
    const int size = 7;
    const int left = button.left + (button.right - button.left - size) / 2;
    const int top = button.top + (button.bottom - button.top - size) / 2;
    // Two-pixel strokes: one-pixel diagonals vanish against the strip.
    for (int i = 0; i < size; ++i) {
        // Row i sets two pixels from left + i and two mirrored from left + 6 - i. In the 16 x 13
        // close button at 280, 2, the cross starts at 284, 5 and spans 8 columns.
        FillSolid(dc, RECT{left + i, top + i, left + i + 2, top + i + 1}, colour);
        FillSolid(dc, RECT{left + size - 1 - i, top + i, left + size + 1 - i, top + i + 1}, colour);
    }
}

void DrawBar(HDC dc, const RECT& button, COLORREF colour) {
    const int width = 8;
    const int left = button.left + (button.right - button.left - width) / 2;
    // The bar sits two pixels below the button's middle, so it lies low like an underscore. In the
    // same button it fills rows 10 and 11.
    const int top = button.top + (button.bottom - button.top) / 2 + 2;
    FillSolid(dc, RECT{left, top, left + width, top + 2}, colour);
}

void DrawOuterBorder(HDC dc, const RECT& client) {
    const COLORREF c = palette::kStripBottom;
    FillSolid(dc, RECT{client.left, client.top, client.right, client.top + 1}, c);
    FillSolid(dc, RECT{client.left, client.bottom - 1, client.right, client.bottom}, c);
    FillSolid(dc, RECT{client.left, client.top, client.left + 1, client.bottom}, c);
    FillSolid(dc, RECT{client.right - 1, client.top, client.right, client.bottom}, c);
}

}  // namespace

RECT FrameCloseButton(const RECT& client) {
    const int right = client.right - kRightMargin;
    // The button is centred in the strip and one pixel lower. For a client 300 wide at 0, 0, the
    // close button spans 280 to 296 across and 2 to 15 down. The minimise button, 18 pixels to its
    // left, spans 262 to 278.
    const int top = client.top + (kStripHeight - kButtonHeight) / 2 + 1;
    return RECT{right - kButtonWidth, top, right, top + kButtonHeight};
}

RECT FrameMinimiseButton(const RECT& client) {
    RECT button = FrameCloseButton(client);
    OffsetRect(&button, -(kButtonWidth + kButtonGap), 0);
    return button;
}

bool InFrameDragArea(const RECT& client, POINT p) {
    const RECT strip = TitleStrip(client);
    const RECT close = FrameCloseButton(client);
    const RECT minimise = FrameMinimiseButton(client);
    return PtInRect(&strip, p) && !PtInRect(&close, p) && !PtInRect(&minimise, p);
}

void DrawFrame(HDC dc, const RECT& client, const Text& title, Look closeLook,
               Look minimiseLook) {
    RECT body = client;
    body.top += kStripHeight;
    FillRounded(dc, body, 0, palette::kBackTop, palette::kBackBottom);

    const RECT strip = TitleStrip(client);
    FillRounded(dc, strip, 0, palette::kStripTop, palette::kStripBottom);
    RECT titleBox = strip;
    titleBox.left += kTitleLeft;
    // The title ends 2 pixels before the minimise button; a longer title is cut with an ellipsis.
    titleBox.right = FrameMinimiseButton(client).left - kButtonGap;
    DrawUnitText(dc, titleBox, title, palette::kStripText, TitleFont(),
                     DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);

    const RECT minimise = FrameMinimiseButton(client);
    DrawFrameButton(dc, minimise, minimiseLook, palette::kMinimiseHot, palette::kMinimisePressed);
    DrawBar(dc, minimise, GlyphColour(minimiseLook));
    const RECT close = FrameCloseButton(client);
    DrawFrameButton(dc, close, closeLook, palette::kCloseHot, palette::kClosePressed);
    DrawCross(dc, close, GlyphColour(closeLook));

    // This comes last so the border lies over the edges of the strip and the body.
    DrawOuterBorder(dc, client);
}

}  // namespace skin
