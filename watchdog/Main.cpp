#include <windows.h>
#include <shellapi.h>
#include <tlhelp32.h>

#include "watchdog/StartProgram.h"

#if defined(_WIN32) && !defined(_WIN64)
// The shipped 32-bit program hands these records to the system at these sizes.
static_assert(NOTIFYICONDATAA_V1_SIZE == 88, "tray request record");
static_assert(sizeof(PROCESSENTRY32) == 296, "process snapshot entry");
#endif

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return StartProgram(); }
