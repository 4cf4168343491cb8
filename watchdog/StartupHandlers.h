#pragma once
// Start-up of the main window.

class Window;

// Created event of 窗口, before the window is first shown.
void OnWindowCreated(Window& window);
