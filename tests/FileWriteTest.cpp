// Writing a file whole or not at all: a failed save must never empty or cut short the
// file it was to replace, and must leave no other file behind.

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/UniqueResource.h"
#include "runtime/FileWrite.h"
#include "tests/support/TestFiles.h"

namespace {

ByteSet Bytes(const std::string& text) {
    return ByteSet(text.begin(), text.end());
}

struct WriteCase {
    const char* label;
    const char* name;                   // in a fresh folder
    std::optional<std::string> before;  // the file's content before, if it exists
    std::string bytes;
};

// 0x95 0x5C is one GBK character whose second byte is a backslash.
const WriteCase kWriteCases[] = {
    {"missing file is created", "重启用.bat", std::nullopt, "@echo off\r\npause"},
    {"longer file replaced by a shorter one", "重启用.bat", std::string(500, 'x'), "short"},
    {"shorter file replaced by a longer one", "重启用.bat", std::string("short"), std::string(300, 'y')},
    {"empty bytes leave an empty file", "a.bat", std::string("old"), ""},
    {"name with a backslash as second byte", "\x95\x5c.bat", std::string("old"), "new"},
};

// Each row gets a fresh folder. The bytes must read back exactly, and the folder must hold only
// the target name, so no extra file outlives a successful save.
TEST(WriteBytesToFile, ReplacesTheWholeFileAndLeavesNothingElse) {
    for (const WriteCase& row : kWriteCases) {
        SCOPED_TRACE(row.label);
        ScratchFolder folder("write");
        const std::string path = folder.Join(row.name);
        if (row.before) {
            WriteFileBytes(path, *row.before);
        }
        EXPECT_TRUE(WriteBytesToFile(path, Bytes(row.bytes)));
        EXPECT_EQ(ReadFileBytes(path), row.bytes);
        EXPECT_EQ(ListFolder(folder.Path()), std::vector<std::string>{row.name});
    }
}

// An empty path fails outright. A path through a missing subfolder fails without creating that
// folder or any file in the scratch folder.
TEST(WriteBytesToFile, EmptyPathOrMissingFolderGivesFalse) {
    EXPECT_FALSE(WriteBytesToFile("", Bytes("x")));
    ScratchFolder folder("write");
    EXPECT_FALSE(WriteBytesToFile(folder.Join("missing\\a.bat"), Bytes("x")));
    EXPECT_TRUE(ListFolder(folder.Path()).empty());
}

TEST(WriteBytesToFile, FileHeldOpenUnsharedStaysWhole) {
    ScratchFolder folder("write");
    const std::string path = folder.Join("重启用.bat");
    WriteFileBytes(path, "previous script");
    // Share mode 0 denies every other open while the handle is held. The save must fail and leave
    // the old content.
    FileHandle held(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held.Valid());
    EXPECT_FALSE(WriteBytesToFile(path, Bytes("new")));
    // Closed before reading, so ReadFileBytes can open the file again.
    held.Reset();
    EXPECT_EQ(ReadFileBytes(path), "previous script");
    EXPECT_EQ(ListFolder(folder.Path()), std::vector<std::string>{"重启用.bat"});
}

// Failures that cannot be provoked from outside (CI runs as root): through the seams.
BOOL WINAPI WriteSomeThenFail(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped) {
    // Static, so successive calls alternate. One writes at most 4 bytes, the next fails, leaving
    // the new file short of the 36-byte script.
    static bool wroteSome = false;
    wroteSome = !wroteSome;
    return wroteSome ? WriteFile(file, data, size < 4 ? size : 4, written, overlapped) : FALSE;
}

BOOL WINAPI CloseThenFail(HANDLE handle) {
    // Really closes the handle, so nothing stays open, but reports failure to the writer.
    CloseHandle(handle);
    return FALSE;
}

// Refuses every move, so the new file can never take the old one's place.
BOOL WINAPI MoveFails(LPCSTR, LPCSTR, DWORD) {
    return FALSE;
}

struct SeamCase {
    const char* label;
    void (*fail)(FileWriteCalls& calls);
};

const SeamCase kSeamCases[] = {
    {"write fails part way", [](FileWriteCalls& calls) { calls.writeFile = WriteSomeThenFail; }},
    {"close fails", [](FileWriteCalls& calls) { calls.closeHandle = CloseThenFail; }},
    {"replace fails", [](FileWriteCalls& calls) { calls.moveFileEx = MoveFails; }},
};

TEST(WriteBytesToFile, FailedSaveKeepsThePreviousFileAndRemovesTheNewOne) {
    for (const SeamCase& row : kSeamCases) {
        SCOPED_TRACE(row.label);
        ScratchFolder folder("write");
        const std::string path = folder.Join("重启用.bat");
        WriteFileBytes(path, "previous script");
        // The real calls are kept and put back right after the save, before any check, so a
        // failing seam cannot reach the next row or test.
        const FileWriteCalls real = FileWriteSystemCalls();
        // FileWriteSystemCalls() returns the calls the writer uses by reference, so the row's
        // lambda swaps one of them in place.
        row.fail(FileWriteSystemCalls());
        const bool written = WriteBytesToFile(path, Bytes("a new script, longer than four bytes"));
        FileWriteSystemCalls() = real;
        EXPECT_FALSE(written);
        EXPECT_EQ(ReadFileBytes(path), "previous script");
        EXPECT_EQ(ListFolder(folder.Path()), std::vector<std::string>{"重启用.bat"});
    }
}

}  // namespace
