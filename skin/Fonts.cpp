/*
 * Makes the skin's fonts and edit-field brushes once, on first use, and keeps them in
 * function-local statics for the rest of the process. Text is measured on a screen DC with the
 * font selected, and the previous font is put back afterwards.
 */
#include "skin/GdiHandles.h"
#include "skin/Palette.h"
#include "skin/Skin.h"
#include "skin/SkinText.h"

namespace skin {

namespace {

constexpr int kFontPixels = 12;

// By charset first: Windows without this face, and Wine, pick a GB2312 face in its place.
HFONT MakeFont(int weight) {
    // A negative height asks for 12-pixel characters rather than a 12-pixel cell.
    return CreateFontA(-kFontPixels, 0, 0, 0, weight, FALSE, FALSE, FALSE, GB2312_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, "Microsoft YaHei");
}

}  // namespace

HFONT UnitFont() {
    static const UniqueFont font(MakeFont(FW_NORMAL));
    return font.Get();
}

HFONT TitleFont() {
    static const UniqueFont font(MakeFont(FW_BOLD));
    return font.Get();
}

HBRUSH EditBackground(bool disabled) {
    static const UniqueBrush enabled(CreateSolidBrush(palette::kEditBack));
    static const UniqueBrush greyed(CreateSolidBrush(palette::kEditDisabledBack));
    return disabled ? greyed.Get() : enabled.Get();
}

COLORREF EditTextColour(bool disabled) {
    return disabled ? palette::kEditDisabledText : palette::kEditText;
}

int UnitLineHeight() {
    // The tmHeight of UnitFont is measured on the first call and reused after that.
    static const int height = [] {
        ScreenDC screen;
        const HGDIOBJ old = SelectObject(screen.Get(), UnitFont());
        TEXTMETRICA metrics{};
        GetTextMetricsA(screen.Get(), &metrics);
        SelectObject(screen.Get(), old);
        return static_cast<int>(metrics.tmHeight);
    }();
    return height;
}

int TextWidth(HFONT font, const Text& text) {
    ScreenDC screen;
    const HGDIOBJ old = SelectObject(screen.Get(), font);
    SIZE size{};
    // Counts the text's bytes, as an ANSI string.
    GetTextExtentPoint32A(screen.Get(), text.data(), static_cast<int>(text.size()), &size);
    SelectObject(screen.Get(), old);
    return size.cx;
}

}  // namespace skin
