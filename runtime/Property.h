#pragma once
// Property numbers by unit kind, and the values they carry.

#include <cstdint>
#include <variant>

#include "text/Text.h"

// A property holds a 32-bit integer (flags, colours, states, periods) or a text.
using PropertyValue = std::variant<std::int32_t, Text>;

namespace prop {
// Window
constexpr int kVisible = 5;
constexpr int kShowState = 18;
// Menu item
constexpr int kMenuCaption = 0;
constexpr int kMenuChecked = 1;
constexpr int kMenuGreyed = 2;
constexpr int kMenuVisible = 3;
// Timer
constexpr int kTimerPeriod = 8;
// ButtonEx
constexpr int kButtonCaption = 8;
constexpr int kButtonCaptionColour = 11;
// LabelEx
constexpr int kLabelText = 8;
// EditboxEx
constexpr int kEditContent = 8;
}  // namespace prop

// Show states as the window property reads and writes them.
namespace show {
constexpr std::int32_t kNormal = 0;
constexpr std::int32_t kRestoreAndCentre = 1;
constexpr std::int32_t kMinimised = 2;
constexpr std::int32_t kMaximised = 3;
}  // namespace show
