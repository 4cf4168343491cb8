#include "runtime/Properties.h"

#include "runtime/Window.h"
#include "text/TextEdit.h"

PropertyValue ReadProperty(Window& window, Unit unit, int number) { return window.Read(unit, number); }

void WriteProperty(Window& window, Unit unit, int number, const PropertyValue& value) {
    window.Write(unit, number, value);
}

Text ReadTextProperty(Window& window, Unit unit, int number) {
    PropertyValue value = window.Read(unit, number);
    if (auto* text = std::get_if<Text>(&value)) {
        return std::move(*text);
    }
    return std::to_string(std::get<std::int32_t>(value));
}

std::int32_t ReadIntProperty(Window& window, Unit unit, int number) {
    const PropertyValue value = window.Read(unit, number);
    if (const auto* number32 = std::get_if<std::int32_t>(&value)) {
        return *number32;
    }
    return ToInt(std::get<Text>(value));
}
