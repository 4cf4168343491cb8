#pragma once

#include "text/Text.h"

// The placeholder that 编辑框EX2 starts with and that its hint toggle puts back.
inline const Text kJarNameHint = "(名字后面要带 .jar)不设置无法运行";
