#pragma once
// The save button and the jar-name field's placeholder hint.

#include <cstdint>

class Window;

// Clicked event of 按钮EX3: writes the restart script from 编辑框EX1 and 编辑框EX2.
void OnSaveScriptClicked(Window& window);

// Left-button press in 编辑框EX2 (its event 4): empties the field when it shows the hint,
// puts the hint back when it is empty. Both arguments are ignored.
void OnJarNameFieldEvent(Window& window, std::int32_t position, std::int32_t keyState);
