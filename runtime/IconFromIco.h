#pragma once
// A Windows icon made from the one image of an ICO file.

#include "runtime/UniqueResource.h"
#include "text/Text.h"

// The ICO's first image drawn at size x size pixels, or at its own size when size is 0;
// none when the data is not a usable ICO.
UniqueIcon IconFromIco(const ByteSet& ico, int size = 0);
