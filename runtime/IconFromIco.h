#pragma once
// A Windows icon made from the one image of an ICO file.

#include "base/UniqueResource.h"
#include "text/Text.h"

// The ICO's first image at its own size; none when the data is not a usable ICO.
UniqueIcon IconFromIco(const ByteSet& ico);
