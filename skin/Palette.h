#pragma once
// The skin's colours, in one place so the frame and the units stay of a piece.

#include <windows.h>

namespace skin::palette {

// Navy: the title strip, the header band of a titled group box and the tag behind a light label.
constexpr COLORREF kStripTop = RGB(0x35, 0x5E, 0x8F);
constexpr COLORREF kStripBottom = RGB(0x1E, 0x38, 0x5A);
constexpr COLORREF kStripText = RGB(0xFF, 0xFF, 0xFF);

// The window's background, light so the black and red texts read on it.
constexpr COLORREF kBackTop = RGB(0xEE, 0xF3, 0xF9);
constexpr COLORREF kBackBottom = RGB(0xD2, 0xDD, 0xEA);

// Group box panels.
constexpr COLORREF kPanel = RGB(0xF7, 0xF9, 0xFC);
constexpr COLORREF kPanelBorder = RGB(0x8F, 0xA5, 0xC0);

// Buttons and edit fields.
constexpr COLORREF kFaceTop = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kFaceBottom = RGB(0xDC, 0xE5, 0xF0);
constexpr COLORREF kHotTop = RGB(0xF2, 0xF8, 0xFF);
constexpr COLORREF kHotBottom = RGB(0xC6, 0xDA, 0xF2);
constexpr COLORREF kPressedTop = RGB(0xBF, 0xD0, 0xE6);
constexpr COLORREF kPressedBottom = RGB(0xDA, 0xE4, 0xF0);
constexpr COLORREF kDisabledFace = RGB(0xE6, 0xEA, 0xF0);
constexpr COLORREF kBorder = RGB(0x7C, 0x93, 0xB2);
constexpr COLORREF kHotBorder = RGB(0x35, 0x6A, 0xA8);
constexpr COLORREF kDisabledBorder = RGB(0xB0, 0xBC, 0xCC);

// Dark button faces, for captions in a light colour.
constexpr COLORREF kDarkBorder = RGB(0x16, 0x2A, 0x45);
constexpr COLORREF kDarkHotTop = RGB(0x46, 0x75, 0xAE);
constexpr COLORREF kDarkHotBottom = RGB(0x27, 0x48, 0x70);
constexpr COLORREF kDarkDisabledTop = RGB(0x3F, 0x55, 0x72);
constexpr COLORREF kDarkDisabledBottom = RGB(0x2E, 0x42, 0x5C);

constexpr COLORREF kEditBack = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kEditDisabledBack = RGB(0xEE, 0xF2, 0xF7);
constexpr COLORREF kEditText = RGB(0x1A, 0x1A, 0x1A);
constexpr COLORREF kEditDisabledText = RGB(0x3C, 0x46, 0x55);

// Frame buttons on the title strip.
constexpr COLORREF kGlyph = RGB(0xDD, 0xE7, 0xF3);
constexpr COLORREF kGlyphDisabled = RGB(0x7F, 0x93, 0xAD);
constexpr COLORREF kCloseHot = RGB(0xD0, 0x45, 0x3A);
constexpr COLORREF kClosePressed = RGB(0x9A, 0x2E, 0x25);
constexpr COLORREF kMinimiseHot = RGB(0x4A, 0x7A, 0xB4);
constexpr COLORREF kMinimisePressed = RGB(0x24, 0x44, 0x6C);

}  // namespace skin::palette
