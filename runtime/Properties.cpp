/*
 * Thin forwarders from handlers to the window's Read and Write. The typed reads convert a value of
 * the other kind through PropertyAsText or PropertyAsInt instead of failing.
 */
#include "runtime/Properties.h"

#include "runtime/Window.h"

PropertyValue ReadProperty(Window& window, Unit unit, int number) { return window.Read(unit, number); }

void WriteProperty(Window& window, Unit unit, int number, const PropertyValue& value) {
    window.Write(unit, number, value);
}

Text ReadTextProperty(Window& window, Unit unit, int number) {
    return PropertyAsText(window.Read(unit, number));
}

std::int32_t ReadIntProperty(Window& window, Unit unit, int number) {
    return PropertyAsInt(window.Read(unit, number));
}
