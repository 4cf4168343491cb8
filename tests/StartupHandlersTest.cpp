// The created handler on a window without a native window: every write in order, with
// real processes for the status and known addresses in place of the two look-ups.

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "runtime/LocalAddress.h"
#include "runtime/Properties.h"
#include "tests/support/KnownAddresses.h"
#include "tests/support/RecordedWrites.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestProcesses.h"
#include "watchdog/StartupHandlers.h"

namespace {

struct StatusCase {
    const char* label;
    std::string server;  // name the stand-in runs under, empty for none
    std::int32_t colour;
    Text caption;
    Text menuCaption;
};

const StatusCase kStatusCases[] = {
    {"server runs", "java.exe", 65280, "\xA1\xBE" "正常运行中" "\xA1\xBF", "正常运行中"},
    {"name in capitals", "JAVA.EXE", 65280, "\xA1\xBE" "正常运行中" "\xA1\xBF", "正常运行中"},
    {"no server", "", 255, "\xA1\xBE" "未运行" "\xA1\xBF", "未运行"},
    {"a name that only begins like it", "java.exe.bak", 255, "\xA1\xBE" "未运行" "\xA1\xBF", "未运行"},
};

// The field text for KnownAddresses, written out.
const Text kKnownAddressText =
    "\xA1\xBE" "本机IP:192.168.1.20" "\xA1\xBF\r\n\xA1\xBE" "外网IP:203.0.113.7" "\xA1\xBF";

TEST(WindowCreated, WritesTheMenuStatusAndAddressesInOrder) {
    KnownAddresses addresses;
    ScratchFolder folder("created");
    for (const StatusCase& c : kStatusCases) {
        SCOPED_TRACE(c.label);
        std::optional<TestProcess> server;
        if (!c.server.empty()) {
            server.emplace(StartStandIn(folder.Path(), c.server));
        }
        RecordingWindow window;
        OnWindowCreated(window.Get());
        const std::vector<RecordedWrite> expected = {
            {Unit::托盘菜单, prop::kMenuVisible, std::int32_t{0}},
            {Unit::服务器状态, prop::kMenuGreyed, std::int32_t{1}},
            {Unit::按钮EX1, prop::kButtonCaptionColour, c.colour},
            {Unit::按钮EX1, prop::kButtonCaption, c.caption},
            {Unit::服务器状态, prop::kMenuCaption, c.menuCaption},
            {Unit::编辑框EX4, prop::kEditContent, kKnownAddressText},
        };
        EXPECT_EQ(window.TakeWrites(), expected);
    }
}

TEST(WindowCreated, AddressTextHasTwoLinesWithEmptyAddressesLeftBlank) {
    struct Row {
        Text local, external, text;
    };
    const Row rows[] = {
        {"192.168.1.20", "203.0.113.7", kKnownAddressText},
        {"127.0.0.1", "", "\xA1\xBE" "本机IP:127.0.0.1" "\xA1\xBF\r\n\xA1\xBE" "外网IP:" "\xA1\xBF"},
        {"", "", "\xA1\xBE" "本机IP:" "\xA1\xBF\r\n\xA1\xBE" "外网IP:" "\xA1\xBF"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(AddressText(row.local, row.external), row.text) << row.local << " / " << row.external;
    }
}

TEST(LocalAddress, IsDottedIpv4OrEmpty) {
    const Text address = GetLocalAddress();
    unsigned a, b, c, d;
    char rest;
    if (!address.empty()) {
        EXPECT_EQ(std::sscanf(address.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &rest), 4) << address;
    }
    // Calling it again starts and cleans up the sockets library again, with the same answer.
    EXPECT_EQ(WithoutLeak([] { return GetLocalAddress(); }), address);
}

}  // namespace
