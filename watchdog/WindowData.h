#pragma once
// The main window 窗口 as data: its own properties, menu items and units.

#include "runtime/WindowDefinition.h"

const WindowDefinition& MainWindowData();
