#pragma once
// The local host's own address, through Windows Sockets 1.1.

#include "text/Text.h"

// The first IPv4 address that the local host's name resolves to, in dotted form, or the
// empty text when Windows Sockets cannot be started or the name does not resolve.
Text GetLocalAddress();
