// The save button writes the restart script next to the program; the jar-name field's
// hint toggle.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Properties.h"
#include "runtime/RunDirectory.h"
#include "tests/support/RecordedWrites.h"
#include "tests/support/TestFiles.h"
#include "watchdog/JarNameHint.h"
#include "watchdog/ScriptHandlers.h"
#include "watchdog/WindowData.h"

namespace {

// The hint as raw bytes, spelled out here so the tests check kJarNameHint against it rather than
// reusing it.
const std::string kHintBytes =
    "\x28\xC3\xFB\xD7\xD6\xBA\xF3\xC3\xE6\xD2\xAA\xB4\xF8\x20\x2E\x6A\x61\x72\x29\xB2\xBB\xC9\xE8\xD6\xC3\xCE\xDE"
    "\xB7\xA8\xD4\xCB\xD0\xD0";

// The new script is written under a temporary name first; none may be left behind.
int TemporaryFilesIn(const std::string& folder) {
    int count = 0;
    for (const std::string& name : ListFolder(folder)) {
        // Only names longer than four characters count, so a file named exactly ".tmp" is not
        // taken for a temporary copy.
        count += name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0;
    }
    return count;
}

// The program's own folder holds the script; each test starts and ends without one.
class SaveScript : public ::testing::Test {
protected:
    // Deleting before and after means a script left by another run can never satisfy a read.
    void SetUp() override { DeleteFileA(script_.c_str()); }
    void TearDown() override { DeleteFileA(script_.c_str()); }

    std::string Save(const Text& memory, const Text& jar) {
        // Type leaves no recorded writes, so TakeWrites after saving sees only what the handler
        // itself wrote.
        window_.Type(Unit::编辑框EX1, prop::kEditContent, memory);
        window_.Type(Unit::编辑框EX2, prop::kEditContent, jar);
        OnSaveScriptClicked(window_.Get());
        EXPECT_TRUE(window_.TakeWrites().empty()) << "saving changes no unit";
        // A missing script becomes "<no script>", so the comparison fails with a readable value
        // instead of an empty optional.
        return ReadFileBytes(script_).value_or("<no script>");
    }

    // The script lives in the run directory under a fixed name given as bytes.
    const std::string script_ = RunDirectory() + "\\\xD6\xD8\xC6\xF4\xD3\xC3.bat";
    RecordingWindow window_;
};

struct ScriptCase {
    const char* label;
    Text memory;
    Text jar;
    std::string expected;
};

// The fields go into the script verbatim: empty memory gives "-XmsM", an empty jar leaves "-jar "
// with its space, nothing is quoted or escaped, a GBK jar name appears as its GBK bytes, and no
// line break follows "pause".
const ScriptCase kScriptCases[] = {
    {"the usual fields", "1024", "server.jar",
     "@echo off\r\n:MAIN\r\ncls\r\njava -Xms1024M -Xmx1024M -jar server.jar\r\npause"},
    {"empty memory", "", "server.jar", "@echo off\r\n:MAIN\r\ncls\r\njava -XmsM -XmxM -jar server.jar\r\npause"},
    {"empty jar keeps the trailing space", "1024", "",
     "@echo off\r\n:MAIN\r\ncls\r\njava -Xms1024M -Xmx1024M -jar \r\npause"},
    {"the hint as jar name", "1024", kHintBytes,
     "@echo off\r\n:MAIN\r\ncls\r\njava -Xms1024M -Xmx1024M -jar " + kHintBytes + "\r\npause"},
    {"spaces, quotes and percent signs unquoted", " 2G", "my \"server\" 100%.jar",
     "@echo off\r\n:MAIN\r\ncls\r\njava -Xms 2GM -Xmx 2GM -jar my \"server\" 100%.jar\r\npause"},
    {"GBK jar name as its bytes", "512", "服务器.jar",
     "@echo off\r\n:MAIN\r\ncls\r\njava -Xms512M -Xmx512M -jar \xB7\xFE\xCE\xF1\xC6\xF7.jar\r\npause"},
};

TEST_F(SaveScript, WritesTheFieldsAsTyped) {
    for (const ScriptCase& row : kScriptCases) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(Save(row.memory, row.jar), row.expected);
    }
    EXPECT_EQ(TemporaryFilesIn(RunDirectory()), 0);
}

// 11 bytes for "@echo off\r\n", 7 for ":MAIN\r\n", 5 for "cls\r\n", 42 for the java line with its
// "\r\n" and 5 for "pause" make 70.
TEST_F(SaveScript, UsualFieldsGiveSeventyBytes) {
    EXPECT_EQ(Save("1024", "server.jar").size(), 70u);
}

// The first save is the longest; the exact match after it shows the file is replaced as a whole,
// with no tail of the older, longer script left behind.
TEST_F(SaveScript, SecondSaveAloneRemainsWhateverItsLength) {
    Save("4096", "a-much-longer-server-name-than-before.jar");
    EXPECT_EQ(Save("1", "s.jar"), "@echo off\r\n:MAIN\r\ncls\r\njava -Xms1M -Xmx1M -jar s.jar\r\npause");
    EXPECT_EQ(Save("65536", "longer-again.jar"),
              "@echo off\r\n:MAIN\r\ncls\r\njava -Xms65536M -Xmx65536M -jar longer-again.jar\r\npause");
    EXPECT_EQ(TemporaryFilesIn(RunDirectory()), 0);
}

TEST(JarNameHint, IsTheFieldsInitialContent) {
    EXPECT_EQ(kJarNameHint, kHintBytes);
    // A window built fresh from the main window data already holds the hint in the jar-name field.
    Window window(MainWindowData());
    EXPECT_EQ(ReadTextProperty(window, Unit::编辑框EX2, prop::kEditContent), kJarNameHint);
}

struct HintCase {
    const char* label;
    Text content;
    std::vector<RecordedWrite> writes;
};

TEST(JarNameHint, LeftPressTogglesOnlyTheHintAndTheEmptyField) {
    // Only the exact hint or an empty field toggles; a byte more, a byte less or a single space
    // leaves nothing written.
    const HintCase cases[] = {
        {"hint is emptied", kHintBytes, {{Unit::编辑框EX2, prop::kEditContent, Text()}}},
        {"empty gets the hint", "", {{Unit::编辑框EX2, prop::kEditContent, Text(kHintBytes)}}},
        {"other text stays", "server.jar", {}},
        {"hint with one byte more stays", kHintBytes + " ", {}},
        {"hint with one byte less stays", kHintBytes.substr(0, kHintBytes.size() - 1), {}},
        {"a space is not empty", " ", {}},
    };
    for (const HintCase& row : cases) {
        SCOPED_TRACE(row.label);
        RecordingWindow window;
        window.Type(Unit::编辑框EX2, prop::kEditContent, row.content);
        // MK_LBUTTON as the last argument is the left button press this handler acts on.
        OnJarNameFieldEvent(window.Get(), 0x00050007, MK_LBUTTON);
        EXPECT_EQ(window.TakeWrites(), row.writes);
    }
}

TEST(JarNameHint, PressingTwiceBringsTheHintBack) {
    RecordingWindow window;
    // The field starts with the hint, so the first press empties it and the second brings it back.
    OnJarNameFieldEvent(window.Get(), 0, MK_LBUTTON);
    EXPECT_EQ(ReadTextProperty(window.Get(), Unit::编辑框EX2, prop::kEditContent), "");
    OnJarNameFieldEvent(window.Get(), 0, MK_LBUTTON);
    EXPECT_EQ(ReadTextProperty(window.Get(), Unit::编辑框EX2, prop::kEditContent), kHintBytes);
}

}  // namespace
