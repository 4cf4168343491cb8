#pragma once

#include "text/Text.h"

// The directory of the program file, without a trailing backslash ("X:" at a drive
// root). It is also the current directory from start-up on.
Text RunDirectory();
