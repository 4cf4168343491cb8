#pragma once
// Whether the test run has a network of its own (scripts/wine-tests.sh sets the flag
// inside a private network namespace). The main window's created handler asks the
// public echo site for the external address: tests that run it need this.

#include <cstdlib>
#include <cstring>

inline bool NetworkIsPrivate() {
    const char* flag = std::getenv("TARNVALE_PRIVATE_NETWORK");
    return flag != nullptr && std::strcmp(flag, "1") == 0;
}

#define TARNVALE_SKIP_WITHOUT_PRIVATE_NETWORK()                                                       \
    if (!NetworkIsPrivate()) {                                                                        \
        GTEST_SKIP() << "no private network namespace: the created handler would reach the echo site"; \
    }
