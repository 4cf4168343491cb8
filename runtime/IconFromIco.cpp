/*
 * Reads the first directory entry of an ICO file and hands the image bytes it points to to
 * CreateIconFromResourceEx, at the entry's width and height.
 */
#include "runtime/IconFromIco.h"

namespace {

constexpr std::size_t kHeaderAndEntry = 22;  // ICONDIR and the first ICONDIRENTRY
constexpr std::size_t kEntryWidth = 6;
constexpr std::size_t kEntryHeight = 7;
constexpr std::size_t kEntryLength = 14;
constexpr std::size_t kEntryOffset = 18;

DWORD DwordAt(const ByteSet& bytes, std::size_t at) {
    return static_cast<DWORD>(bytes[at]) | static_cast<DWORD>(bytes[at + 1]) << 8 |
           static_cast<DWORD>(bytes[at + 2]) << 16 | static_cast<DWORD>(bytes[at + 3]) << 24;
}

// A directory size of 0 stands for 256.
int SizeAt(const ByteSet& bytes, std::size_t at) { return bytes[at] == 0 ? 256 : bytes[at]; }

}  // namespace

UniqueIcon IconFromIco(const ByteSet& ico) {
    if (ico.size() < kHeaderAndEntry) {
        return UniqueIcon();
    }
    const DWORD length = DwordAt(ico, kEntryLength);
    const DWORD offset = DwordAt(ico, kEntryOffset);
    // Ordered so that neither check can overflow: offset is tested first, so ico.size() - offset
    // never wraps. For example, a size of 100 and an offset of 90 allow a length of at most 10.
    if (offset > ico.size() || length > ico.size() - offset) {
        return UniqueIcon();
    }
    return UniqueIcon(CreateIconFromResourceEx(const_cast<PBYTE>(ico.data() + offset), length, TRUE, 0x00030000,
                                               SizeAt(ico, kEntryWidth), SizeAt(ico, kEntryHeight), LR_DEFAULTCOLOR));
}
