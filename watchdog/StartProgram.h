#pragma once

// The start routine: loads the main window and runs until it is closed. Always 0.
int StartProgram();
