// A system function is looked up on its own first call, and only then.
#include <gtest/gtest.h>
#include <windows.h>

#include "runtime/SystemFunctions.h"

namespace {

int g_lookUps = 0;

HMODULE CountedKernel32()
{
    ++g_lookUps;
    return GetModuleHandleA("kernel32.dll");
}

TEST(SystemFunction, EachIsBoundOnItsOwnFirstCall)
{
    const SystemFunction<DWORD(WINAPI*)()> processId{CountedKernel32, "GetCurrentProcessId"};
    const SystemFunction<DWORD(WINAPI*)()> threadId{CountedKernel32, "GetCurrentThreadId"};
    EXPECT_EQ(g_lookUps, 0);
    EXPECT_EQ(processId(), GetCurrentProcessId());
    EXPECT_EQ(g_lookUps, 1);
    EXPECT_EQ(processId(), GetCurrentProcessId());
    EXPECT_EQ(g_lookUps, 1);
    EXPECT_EQ(threadId(), GetCurrentThreadId());
    EXPECT_EQ(g_lookUps, 2);
}

}  // namespace
