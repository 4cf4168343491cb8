/*
 * Builds the restart script's path beside the program and its text from the memory and jar fields.
 */
#include "watchdog/RestartScript.h"

#include "runtime/RunDirectory.h"

Text RestartScriptPath() {
    return RunDirectory() + "\\重启用.bat";
}

Text RestartScriptText(const Text& memory, const Text& jar) {
    return "@echo off\r\n:MAIN\r\ncls\r\njava -Xms" + memory + "M -Xmx" + memory + "M -jar " + jar + "\r\npause";
}
