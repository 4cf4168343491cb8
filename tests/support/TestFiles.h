#pragma once
// Files and folders for tests under Wine; paths are ANSI (GBK) texts.

#include <optional>
#include <string>
#include <vector>

// A new, empty folder under the temp folder (name may hold spaces or GBK characters),
// removed with everything in it on destruction.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name = "tarnvale");
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& Path() const { return path_; }
    std::string Join(const std::string& name) const { return path_ + "\\" + name; }

private:
    std::string path_;
};

// A program built next to the running test: bin\<name>.
std::string BuiltProgram(const std::string& name);

// The whole content, or nullopt when the file cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);
// Creates or replaces the file; fails the test when it cannot.
void WriteFileBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
// Entry names in a folder, without "." and "..", sorted.
std::vector<std::string> ListFolder(const std::string& folder);
// Polls until the file exists; generous, these machines are noisy.
bool WaitForFile(const std::string& path, unsigned timeoutMs = 30000);
