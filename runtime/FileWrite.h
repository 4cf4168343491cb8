#pragma once

#include <windows.h>

#include "text/Text.h"

// Replaces the file at path with bytes (nothing written for empty bytes). The bytes go
// to a new file next to it, which replaces the old one only once it is complete: a
// failed write never leaves the old file emptied or cut short, and the new file is
// removed on every failure. False for an empty path or any failure.
bool WriteBytesToFile(const Text& path, const ByteSet& bytes);

// The calls whose failure cannot be provoked from outside (a full disk, a failing
// close); tests put failing ones in their place.
struct FileWriteCalls {
    BOOL(WINAPI* writeFile)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);
    BOOL(WINAPI* closeHandle)(HANDLE);
    BOOL(WINAPI* moveFileEx)(LPCSTR, LPCSTR, DWORD);
};

FileWriteCalls& FileWriteSystemCalls();
