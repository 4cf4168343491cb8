#pragma once
// What the start routine needs of the runtime: start-up, loading, the message loop.

#include <windows.h>

#include <memory>

#include "runtime/NativeWindow.h"

// The program's directory becomes the current directory, so relative names are found there.
void StartRuntime();

// Builds the window hidden and centred, creates its units, fires the created, moved and
// size events and shows it. Null when the window or a unit cannot be created.
std::unique_ptr<NativeWindow> LoadWindow(const WindowDefinition& definition);

// The start window of the run, kept until the process ends. When the window data is
// malformed or the window cannot be built, the runtime's error box ends the process.
Window& LoadStartWindow(const WindowDefinition& definition);

// Delivers messages until no window of the tool is left; returns at once when none is loaded.
void RunMessageLoop();

// The window's key handling, ahead of the focused child: true when it took the key.
bool HandleWindowKey(const MSG& message);

// One message through the key handling and on to its window.
void DeliverMessage(const MSG& message);
