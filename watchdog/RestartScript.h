#pragma once
// The restart script 重启用.bat: where it lives and what it holds.

#include "text/Text.h"

// RunDirectory() joined with "\重启用.bat"; "X:\重启用.bat" for a program at a drive root.
Text RestartScriptPath();

// Five lines ended by CR LF except the last: @echo off, :MAIN, cls, the java command
// with both heap sizes set to memory megabytes and -jar jar, pause. The field texts go
// in as typed: quoting them would change what the operator wrote.
Text RestartScriptText(const Text& memory, const Text& jar);
