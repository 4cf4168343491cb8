#pragma once
// The start-up's own error box, for a window that cannot be loaded.

#include "text/Text.h"

// The box's text for a message: "运行时出错!", two line breaks, "错误信息：", the message
// and a line break.
Text RuntimeErrorText(const Text& message);

// Shows the box, without owner, and ends the process with exit code -1 once it is dismissed.
[[noreturn]] void EndWithRuntimeError(const Text& message);
