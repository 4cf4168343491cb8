#pragma once
// Start-up of the main window.

#include "text/Text.h"

class AddressSeam;
class Window;

// Created event of 窗口, before the window is first shown: readies the tray menu, shows
// whether the server runs, and fills the address field. Blocks for both web requests of
// the external address lookup.
void OnWindowCreated(Window& window);

// The look-ups the created handler takes its addresses from; nullptr restores the real ones.
void UseAddressSeam(AddressSeam* seam);

// The address field's two lines: "【本机IP:local】", CR LF, "【外网IP:external】".
Text AddressText(const Text& local, const Text& external);
