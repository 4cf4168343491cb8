/*
 * Test file helpers: scratch folders under the temp path that are made unique and removed with
 * everything inside, the path of a program built beside the running test executable, whole-file
 * reads and writes, sorted folder listings and polling for a file. RemoveTree and the
 * ScratchFolder destructor rely on ListFolder skipping "." and "..", which keeps the recursion
 * inside the folder.
 */
#include "tests/support/TestFiles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "base/UniqueResource.h"

namespace {

void RemoveTree(const std::string& folder) {
    for (const std::string& name : ListFolder(folder)) {
        const std::string path = folder + "\\" + name;
        const DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            RemoveTree(path);
        } else {
            // Read-only files would make DeleteFileA fail, so their attributes are reset first.
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(path.c_str());
        }
    }
    RemoveDirectoryA(folder.c_str());
}

}  // namespace

ScratchFolder::ScratchFolder(const std::string& name) {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // Starts the suffix at the tick count and counts up while a folder with that name already
    // exists; any other error reports a failure and leaves path_ naming a folder that was not
    // made.
    for (unsigned n = GetTickCount();; ++n) {
        path_ = std::string(temp) + name + "." + std::to_string(GetCurrentProcessId()) + "." + std::to_string(n);
        if (CreateDirectoryA(path_.c_str(), nullptr)) {
            return;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS) {
            ADD_FAILURE() << "cannot create " << path_;
            return;
        }
    }
}

ScratchFolder::~ScratchFolder() {
    RemoveTree(path_);
}

std::string BuiltProgram(const std::string& name) {
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string path(self, length);
    // With no backslash, find_last_of gives npos, npos + 1 wraps to 0, and the result is just the
    // name.
    return path.substr(0, path.find_last_of('\\') + 1) + name;
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
    FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr));
    if (!file.Valid()) {
        return std::nullopt;
    }
    std::string bytes;
    char buffer[4096];
    DWORD read = 0;
    // Reading stops at end of file, when zero bytes come back, or on an error, which returns
    // whatever was read so far.
    while (ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr) && read > 0) {
        bytes.append(buffer, read);
    }
    return bytes;
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    ASSERT_TRUE(file.Valid()) << path;
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
}

bool FileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    // Sorting gives the same order on every run, whatever order the search returns names in.
    std::sort(names.begin(), names.end());
    return names;
}

bool WaitForFile(const std::string& path, unsigned timeoutMs) {
    for (unsigned waited = 0; waited < timeoutMs; waited += 100) {
        if (FileExists(path)) {
            return true;
        }
        Sleep(100);
    }
    // One last check after the timeout counts a file that appeared during the final sleep.
    return FileExists(path);
}
