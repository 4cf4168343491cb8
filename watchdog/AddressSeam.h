#pragma once
// The two address look-ups of the created handler, replaceable so tests can give known
// addresses without a network.

#include "runtime/LocalAddress.h"
#include "text/Text.h"
#include "web/ExternalAddress.h"

class AddressSeam {
public:
    virtual ~AddressSeam() = default;
    virtual Text Local() { return GetLocalAddress(); }
    virtual Text External() { return LookupExternalAddress(); }
};
