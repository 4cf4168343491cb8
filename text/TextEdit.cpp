#include "text/TextEdit.h"
