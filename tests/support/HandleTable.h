#pragma once
// This process's handle table, seen from inside: GetProcessHandleCount always answers 0
// under Wine and so proves nothing. Used by the tests and the soak benchmark.

#include <windows.h>

#include <vector>

// Handle values open in this process, asked one by one with GetHandleInformation.
std::vector<HANDLE> OpenHandleValues();
