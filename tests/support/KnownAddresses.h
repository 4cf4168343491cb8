#pragma once
// Known addresses in place of the created handler's two look-ups while the object lives:
// a test that runs the handler then reaches no network, and can tell the two apart.

#include "text/Text.h"
#include "watchdog/AddressSeam.h"
#include "watchdog/StartupHandlers.h"

struct KnownAddresses : AddressSeam {
    KnownAddresses() { UseAddressSeam(this); }
    ~KnownAddresses() override { UseAddressSeam(nullptr); }
    KnownAddresses(const KnownAddresses&) = delete;
    KnownAddresses& operator=(const KnownAddresses&) = delete;

    Text Local() override { return "192.168.1.20"; }
    Text External() override { return "203.0.113.7"; }
};
