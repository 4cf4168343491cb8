#include <algorithm>

#include "skin/Palette.h"
#include "skin/Shapes.h"
#include "skin/Skin.h"
#include "skin/SkinText.h"

namespace skin {

namespace {

constexpr int kPanelRadius = 5;
constexpr int kButtonRadius = 4;
constexpr int kTagRadius = 3;
// The header band of a titled group box: one label line high.
constexpr int kHeaderHeight = 16;
constexpr int kTitleLeft = 8;
// Keeps a label's first glyph off a group box border it may stand on.
constexpr int kLabelInset = 4;
// A tag leaves the label's first pixels free: 标签EX5 starts 2 pixels inside 编辑框EX3.
constexpr int kTagInset = 2;

constexpr UINT kOneLine = DT_VCENTER | DT_SINGLELINE;

struct Face {
    COLORREF border;
    COLORREF top;
    COLORREF bottom;
};

Face LightFace(Look look) {
    using namespace palette;
    switch (look) {
    case Look::Hot: return {kHotBorder, kHotTop, kHotBottom};
    case Look::Pressed: return {kHotBorder, kPressedTop, kPressedBottom};
    case Look::Disabled: return {kDisabledBorder, kDisabledFace, kDisabledFace};
    case Look::Normal: break;
    }
    return {kBorder, kFaceTop, kFaceBottom};
}

Face DarkFace(Look look) {
    using namespace palette;
    switch (look) {
    case Look::Hot: return {kHotBorder, kDarkHotTop, kDarkHotBottom};
    case Look::Pressed: return {kDarkBorder, kStripBottom, kStripTop};
    case Look::Disabled: return {kDarkBorder, kDarkDisabledTop, kDarkDisabledBottom};
    case Look::Normal: break;
    }
    return {kDarkBorder, kStripTop, kStripBottom};
}

// A navy tag just wide enough for the text, vertically centred in the label.
void DrawTag(HDC dc, const RECT& box, const Text& text) {
    const int height = std::min<int>(UnitLineHeight() + 2, box.bottom - box.top);
    const int top = box.top + (box.bottom - box.top - height) / 2;
    const int textEnd = box.left + kLabelInset + TextWidth(UnitFont(), text);
    const int right = std::min<int>(box.right, textEnd + kTagInset);
    FillRounded(dc, RECT{box.left + kTagInset, top, right, top + height}, kTagRadius,
                palette::kStripTop, palette::kStripBottom);
}

}  // namespace

void DrawGroupBox(HDC dc, const RECT& box, const Text& title, COLORREF titleColour) {
    FillBordered(dc, box, kPanelRadius, palette::kPanelBorder, palette::kPanel, palette::kPanel);
    if (title.empty()) return;
    // A light title reads on the navy band, a dark one on a light band.
    const bool light = IsLightColour(titleColour);
    const RECT band{box.left, box.top, box.right, box.top + kHeaderHeight};
    FillRoundedTop(dc, band, kPanelRadius, light ? palette::kStripTop : palette::kFaceTop,
                   light ? palette::kStripBottom : palette::kFaceBottom);
    RECT titleBox = band;
    titleBox.left += kTitleLeft;
    DrawUnitText(dc, titleBox, title, titleColour, TitleFont(), DT_LEFT | kOneLine);
}

// Labels have no ground of their own: a light text (white, cyan, magenta) would vanish on
// the light panels, so it stands on a navy tag.
void DrawLabel(HDC dc, const RECT& box, const Text& text, COLORREF colour) {
    if (text.empty()) return;
    if (IsLightColour(colour)) DrawTag(dc, box, text);
    RECT textBox = box;
    textBox.left += kLabelInset;
    DrawUnitText(dc, textBox, text, colour, UnitFont(), DT_LEFT | kOneLine);
}

// The face follows the caption colour, so a green status reads as well as a black caption.
void DrawButton(HDC dc, const RECT& box, const Text& caption, COLORREF captionColour, Look look) {
    const Face face = IsLightColour(captionColour) ? DarkFace(look) : LightFace(look);
    FillBordered(dc, box, kButtonRadius, face.border, face.top, face.bottom);
    RECT textBox = box;
    if (look == Look::Pressed) OffsetRect(&textBox, 1, 1);
    DrawUnitText(dc, textBox, caption, captionColour, UnitFont(), DT_CENTER | kOneLine);
}

}  // namespace skin
