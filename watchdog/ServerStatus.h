#pragma once
// The watched server and how its running status is shown, at start-up and on each tick.

#include <cstdint>

#include "text/Text.h"

inline const Text kServerExecutable = "java.exe";

// COLORREF 0x00BBGGRR: green.
constexpr std::int32_t kServerRunningColour = 0x00FF00;
inline const Text kServerRunningCaption = "【正常运行中】";
inline const Text kServerRunningMenuCaption = "正常运行中";

// Shown only at start, when the server does not run: red.
constexpr std::int32_t kServerStoppedColour = 0x0000FF;
inline const Text kServerStoppedCaption = "【未运行】";
inline const Text kServerStoppedMenuCaption = "未运行";
