#include "runtime/FileWrite.h"

#include <algorithm>
#include <utility>

#include "base/UniqueResource.h"
#include "text/TextEdit.h"
#include "text/TextSearch.h"

namespace {

// The folder part with its backslash ("T:\" at a drive root, where "T:" would mean the
// drive's current folder), or "." for a bare name. The search never matches the second
// byte of a GBK character, which can be 0x5C.
Text FolderOf(const Text& path) {
    const int slash = FindTextReverse(path, "\\");
    return slash > 0 ? TextLeft(path, slash) : Text(".");
}

// A file that is deleted when it goes out of scope, unless it was kept.
class TemporaryFile {
public:
    explicit TemporaryFile(Text path) : path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path_.empty()) {
            DeleteFileA(path_.c_str());
        }
    }
    const Text& Path() const { return path_; }
    void Keep() { path_.clear(); }

private:
    Text path_;
};

bool WriteAll(const FileWriteCalls& calls, HANDLE file, const ByteSet& bytes) {
    const std::uint8_t* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(left, 1u << 30));
        DWORD written = 0;
        if (!calls.writeFile(file, next, chunk, &written, nullptr) || written == 0) {
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

}  // namespace

FileWriteCalls& FileWriteSystemCalls() {
    static FileWriteCalls calls{&WriteFile, &CloseHandle, &MoveFileExA};
    return calls;
}

bool WriteBytesToFile(const Text& path, const ByteSet& bytes) {
    if (path.empty()) {
        return false;
    }
    char created[MAX_PATH];
    if (GetTempFileNameA(FolderOf(path).c_str(), "trv", 0, created) == 0) {
        return false;
    }
    TemporaryFile temporary(created);
    FileHandle file(
        CreateFileA(created, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) {
        return false;
    }
    const FileWriteCalls& calls = FileWriteSystemCalls();
    const bool written = WriteAll(calls, file.Get(), bytes);
    const bool closed = calls.closeHandle(file.Release()) != FALSE;
    if (!written || !closed) {
        return false;
    }
    // Fails, leaving the old file whole, while another program holds it open unshared.
    if (!calls.moveFileEx(temporary.Path().c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        return false;
    }
    temporary.Keep();
    return true;
}
