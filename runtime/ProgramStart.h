#pragma once

#include <optional>

#include "text/Text.h"

// Starts a program with commandLine exactly as given (nothing quoted or added), with the
// tool's environment and current directory and no inherited handles, shown by showMode
// (SW_SHOWNORMAL when omitted). Waits at most 1000 ms for it to become idle for input,
// and with wait true until it ends. Keeps no handle to it. False when it cannot start.
bool RunProgram(const Text& commandLine, bool wait = false, std::optional<int> showMode = std::nullopt);
