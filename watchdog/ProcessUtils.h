#pragma once
// Other processes by executable name, and ending one by id. Every call looks at a
// fresh snapshot and releases everything it opened before it returns.

#include <cstdint>
#include <optional>

#include "text/Text.h"

// name is the bare executable name with extension ("java.exe"). exact false compares
// after ToLowerCase; there is no prefix, path or wildcard matching.
bool ProcessExists(const Text& name, bool exact = false);

// Id of the first process of that name in the snapshot's order, 0 when there is none.
std::uint32_t FindProcessId(const Text& name, bool exact = false);

// Ends the process with exit code 0. An omitted pid means the tool itself; a pid given
// as 0 names no process and gives false.
bool TerminateProcessById(std::optional<std::uint32_t> pid = std::nullopt);

std::uint32_t GetOwnProcessId();
