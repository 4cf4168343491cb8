#pragma once
// Property numbers by unit kind, and the values they carry.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "text/Text.h"
#include "text/TextEdit.h"

// A property holds a 32-bit integer (flags, colours, states, periods) or a text.
using PropertyValue = std::variant<std::int32_t, Text>;

// A value of the other kind is converted rather than dropped: a text through ToInt, an
// integer as its decimal digits.
inline std::int32_t PropertyAsInt(const PropertyValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return *number;
    }
    return ToInt(std::get<Text>(value));
}

inline Text PropertyAsText(PropertyValue value) {
    if (auto* text = std::get_if<Text>(&value)) {
        return std::move(*text);
    }
    return std::to_string(std::get<std::int32_t>(value));
}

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
