#pragma once
// Switching detection on and off, and the timed check that restarts the server.

class Window;

// Clicked event of 按钮EX2: switches by the button's caption ("开始检测" or "关闭检测").
void OnDetectionToggle(Window& window);

// Selected event of the tray menu item 开始检测: the same as a click on 按钮EX2.
void OnTrayMenuDetection(Window& window);

// Tick event of 时钟1: shows whether java.exe runs; when it does not, ends the first
// cmd.exe and starts the restart script again.
void OnDetectionTick(Window& window);
