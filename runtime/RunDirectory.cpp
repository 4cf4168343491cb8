#include "runtime/RunDirectory.h"

#include <windows.h>

#include "text/TextEdit.h"
#include "text/TextSearch.h"

Text RunDirectory() {
    Text path(MAX_PATH, '\0');
    for (;;) {
        const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    // Found by characters, not bytes: the second byte of a GBK character can be 0x5C.
    const int slash = FindTextReverse(path, "\\");
    return slash > 0 ? TextLeft(path, slash - 1) : path;
}
