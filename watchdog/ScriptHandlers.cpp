/*
 * Handles two things: the save button writes the restart script from the memory and jar fields,
 * and each press in the jar field swaps it between the hint and empty.
 */
#include "watchdog/ScriptHandlers.h"

#include "runtime/FileWrite.h"
#include "runtime/Properties.h"
#include "watchdog/JarNameHint.h"
#include "watchdog/RestartScript.h"

void OnSaveScriptClicked(Window& window) {
    // Memory is read as typed, so an empty or non-numeric field goes into the java command
    // unchanged.
    const Text memory = ReadTextProperty(window, Unit::编辑框EX1, prop::kEditContent);
    const Text jar = ReadTextProperty(window, Unit::编辑框EX2, prop::kEditContent);
    // Nothing is shown either way: a failed save leaves the previous script whole.
    WriteBytesToFile(RestartScriptPath(), ToBytes(RestartScriptText(memory, jar)));
}

void OnJarNameFieldEvent(Window& window, std::int32_t /*position*/, std::int32_t /*keyState*/) {
    const Text content = ReadTextProperty(window, Unit::编辑框EX2, prop::kEditContent);
    if (content == kJarNameHint) {
        WriteProperty(window, Unit::编辑框EX2, prop::kEditContent, Text());
    } else if (content.empty()) {
        WriteProperty(window, Unit::编辑框EX2, prop::kEditContent, kJarNameHint);
    }
}
