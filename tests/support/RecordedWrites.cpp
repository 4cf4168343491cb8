/*
 * Builds a window from the main window data and installs a write observer that appends every
 * property write in order; Type sets starting text and drops what that caused, TakeWrites hands
 * over and clears the list, and operator<< prints a write in failure messages.
 */
#include "tests/support/RecordedWrites.h"

#include "runtime/Properties.h"
#include "watchdog/WindowData.h"

std::ostream& operator<<(std::ostream& out, const RecordedWrite& write) {
    out << "{unit " << static_cast<int>(write.unit) << ", property " << write.number << ", ";
    if (const auto* number = std::get_if<std::int32_t>(&write.value)) {
        return out << *number << "}";
    }
    out << '"';
    for (unsigned char byte : std::get<Text>(write.value)) {
        if (byte < 0x80) {
            out << byte;
        } else {
            static const char kHex[] = "0123456789ABCDEF";
            // Bytes at or above 0x80 print as \xHH, so GBK text shows in the same form as the
            // tests' escaped literals.
            out << "\\x" << kHex[byte >> 4] << kHex[byte & 15];
        }
    }
    return out << "\"}";
}

RecordingWindow::RecordingWindow() : window_(MainWindowData()) {
    window_.SetWriteObserver(
        [this](Unit unit, int number, const PropertyValue& value) { writes_.push_back({unit, number, value}); });
}

void RecordingWindow::Type(Unit unit, int number, const Text& text) {
    const auto recorded = writes_.size();
    WriteProperty(window_, unit, number, text);
    // Truncating to the size saved before the call drops every write the call made, however many
    // there were.
    writes_.erase(writes_.begin() + static_cast<std::ptrdiff_t>(recorded), writes_.end());
}

std::vector<RecordedWrite> RecordingWindow::TakeWrites() {
    std::vector<RecordedWrite> taken;
    taken.swap(writes_);
    return taken;
}
