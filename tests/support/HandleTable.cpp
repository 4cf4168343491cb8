/*
 * Tries each multiple of four from 4 to 0x1000 with GetHandleInformation and lists the values it
 * accepts as open.
 */
#include "tests/support/HandleTable.h"

std::vector<HANDLE> OpenHandleValues() {
    std::vector<HANDLE> open;
    for (ULONG_PTR value = 4; value <= 0x1000; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) {
            open.push_back(reinterpret_cast<HANDLE>(value));
        }
    }
    return open;
}
