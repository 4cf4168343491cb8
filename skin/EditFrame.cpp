#include <algorithm>

#include "skin/Palette.h"
#include "skin/Shapes.h"
#include "skin/Skin.h"
#include "skin/SkinText.h"

namespace skin {

namespace {

constexpr int kRadius = 3;
constexpr int kBorder = 1;
constexpr int kSidePadding = 3;

}  // namespace

void DrawEditFrame(HDC dc, const RECT& field, bool disabled) {
    const COLORREF back = disabled ? palette::kEditDisabledBack : palette::kEditBack;
    FillBordered(dc, field, kRadius, disabled ? palette::kDisabledBorder : palette::kBorder, back,
                 back);
}

// Whole lines only, centred: a single-line EDIT draws its text at the top of its client,
// so a field taller than a line would otherwise show its text high.
RECT EditTextArea(const RECT& field) {
    RECT area = field;
    InflateRect(&area, -(kBorder + kSidePadding), -kBorder);
    const int inner = area.bottom - area.top;
    const int line = UnitLineHeight();
    const int height = std::min(inner, std::max(1, inner / line) * line);
    area.top += (inner - height) / 2;
    area.bottom = area.top + height;
    return area;
}

}  // namespace skin
