#pragma once
// How handlers act on the window: by unit and property number.

#include "runtime/Property.h"
#include "runtime/Unit.h"

class Window;

PropertyValue ReadProperty(Window& window, Unit unit, int number);
void WriteProperty(Window& window, Unit unit, int number, const PropertyValue& value);

// Typed reads for handlers; a text property read as text, an integer one as integer.
Text ReadTextProperty(Window& window, Unit unit, int number);
std::int32_t ReadIntProperty(Window& window, Unit unit, int number);
