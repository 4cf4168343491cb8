// Starts up as the tool does, then writes its run directory and current directory,
// one a line, to the file named by its argument.
#include <windows.h>

#include <cstdio>

#include "runtime/RunDirectory.h"
#include "runtime/Startup.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        return 2;
    }
    StartRuntime();
    char current[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, current);
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        return 3;
    }
    std::fprintf(out, "%s\n%s\n", RunDirectory().c_str(), current);
    std::fclose(out);
    return 0;
}
