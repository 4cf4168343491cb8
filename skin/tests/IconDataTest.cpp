#include <gtest/gtest.h>

#include <cstring>

#include "skin/Skin.h"

namespace {

template <typename T>
T Field(const ByteSet& data, size_t offset) {
    T value{};
    std::memcpy(&value, data.data() + offset, sizeof value);
    return value;
}

TEST(IconData, HoldsOne48By48ImageOf24BitColour) {
    const ByteSet& ico = skin::IconData();
    ASSERT_EQ(ico.size(), 7358u);

    // Header: reserved, type icon, one image.
    EXPECT_EQ(Field<WORD>(ico, 0), 0);
    EXPECT_EQ(Field<WORD>(ico, 2), 1);
    EXPECT_EQ(Field<WORD>(ico, 4), 1);

    // Directory entry: 48 x 48, no palette, planes and bit count left 0.
    EXPECT_EQ(ico[6], 48);
    EXPECT_EQ(ico[7], 48);
    EXPECT_EQ(ico[8], 0);
    EXPECT_EQ(ico[9], 0);
    EXPECT_EQ(Field<WORD>(ico, 10), 0);
    EXPECT_EQ(Field<WORD>(ico, 12), 0);
    EXPECT_EQ(Field<DWORD>(ico, 14), 7336u);
    EXPECT_EQ(Field<DWORD>(ico, 18), 22u);

    const auto info = Field<BITMAPINFOHEADER>(ico, 22);
    EXPECT_EQ(info.biSize, 40u);
    EXPECT_EQ(info.biWidth, 48);
    EXPECT_EQ(info.biHeight, 96);  // colour rows and mask rows together
    EXPECT_EQ(info.biPlanes, 1);
    EXPECT_EQ(info.biBitCount, 24);
    EXPECT_EQ(info.biCompression, static_cast<DWORD>(BI_RGB));
    EXPECT_EQ(info.biSizeImage, 7296u);
    EXPECT_EQ(22u + 40u + 48u * 144u + 48u * 8u, ico.size());
}

// The AND mask follows the colour rows, bottom row first, 8 bytes a row; a set bit is see-through.
bool Transparent(const ByteSet& ico, int x, int y) {
    const size_t mask = 22 + 40 + 48 * 144;
    const size_t row = mask + static_cast<size_t>(47 - y) * 8;
    return (ico[row + x / 8] >> (7 - x % 8)) & 1;
}

TEST(IconData, CornersAreSeeThroughAndTheMiddleIsNot) {
    const ByteSet& ico = skin::IconData();
    EXPECT_TRUE(Transparent(ico, 0, 0));
    EXPECT_TRUE(Transparent(ico, 47, 47));
    EXPECT_FALSE(Transparent(ico, 24, 24));
}

TEST(IconData, WindowsMakesA48By48IconOfIt) {
    ByteSet image(skin::IconData().begin() + 22, skin::IconData().end());
    // Size 0 without LR_DEFAULTSIZE: the image's own size, as the tray uses it.
    HICON icon = CreateIconFromResourceEx(image.data(), static_cast<DWORD>(image.size()), TRUE,
                                          0x00030000, 0, 0, LR_DEFAULTCOLOR);
    ASSERT_NE(icon, nullptr);
    ICONINFO parts{};
    ASSERT_TRUE(GetIconInfo(icon, &parts));
    BITMAP colour{};
    GetObjectA(parts.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, 48);
    EXPECT_EQ(colour.bmHeight, 48);
    DeleteObject(parts.hbmColor);
    DeleteObject(parts.hbmMask);
    DestroyIcon(icon);
}

}  // namespace
