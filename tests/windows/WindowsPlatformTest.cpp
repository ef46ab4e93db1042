// The real backend on the machine (or Wine) the tests run on.
#include <gtest/gtest.h>

#include "platform/SystemPlatform.h"
#include "platform/windows/WindowsPlatform.h"

namespace pulvik {
namespace {

class WindowsPlatformTest : public ::testing::Test {
  protected:
    std::unique_ptr<Platform> platform_ = CreateSystemPlatform();
};

TEST_F(WindowsPlatformTest, TickCountIsTheSystemsAndGrows) {
    const ULONGLONG before = GetTickCount64();
    const std::uint64_t ticks = platform_->TickCount();
    EXPECT_GE(ticks, before);
    EXPECT_LE(ticks, GetTickCount64());

    const std::uint64_t startNs = platform_->MonotonicNanoseconds();
    platform_->Sleep(30);
    EXPECT_GT(platform_->TickCount(), ticks);
    EXPECT_GE(platform_->MonotonicNanoseconds() - startNs, 25000000u);
}

TEST_F(WindowsPlatformTest, NowIsTheLocalTime) {
    SYSTEMTIME before{};
    GetLocalTime(&before);
    const LocalDateTime now = platform_->Now();
    EXPECT_EQ(now.year, before.wYear);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_LE(now.millisecond, 999);
    // Only a change of day between the two readings could part them.
    if (now.day == before.wDay) {
        EXPECT_GE(now.hour, before.wHour);
    }
}

TEST_F(WindowsPlatformTest, MemoryIsGlobalMemoryStatusEx) {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    ASSERT_TRUE(GlobalMemoryStatusEx(&status));
    const MemoryCounts memory = platform_->Memory();
    EXPECT_EQ(memory.totalBytes, status.ullTotalPhys);
    EXPECT_GT(memory.availableBytes, 0u);
    EXPECT_LE(memory.availableBytes, memory.totalBytes);
}

TEST_F(WindowsPlatformTest, PrioritiesAreReadAndSetAsWindowsNumbersThem) {
    EXPECT_EQ(platform_->NormalProcessPriority(), 0x20);
    EXPECT_EQ(platform_->NormalThreadPriority(), 0);
    EXPECT_EQ(static_cast<DWORD>(platform_->ProcessPriority()),
              GetPriorityClass(GetCurrentProcess()));

    const int saved = platform_->ThreadPriority();
    platform_->SetThreadPriority(THREAD_PRIORITY_BELOW_NORMAL);
    EXPECT_EQ(platform_->ThreadPriority(), THREAD_PRIORITY_BELOW_NORMAL);
    platform_->SetThreadPriority(saved);
    EXPECT_EQ(platform_->ThreadPriority(), saved);
}

TEST_F(WindowsPlatformTest, ProcessorHasTheIdFlagAndACounterThatRuns) {
    EXPECT_TRUE(platform_->IdFlagToggles());
    const std::uint64_t first = platform_->ReadTimeStampCounter();
    EXPECT_GT(platform_->ReadTimeStampCounter(), first);
}

TEST_F(WindowsPlatformTest, DrivesAreTheLogicalDrivesWithTheWorkingOneSelected) {
    const DriveList list = platform_->Drives();
    const DWORD mask = GetLogicalDrives();
    ASSERT_EQ(list.entries.size(), static_cast<std::size_t>(__builtin_popcount(mask)));
    for (const DriveEntry& entry : list.entries) {
        ASSERT_EQ(entry.drive.size(), 2u);
        EXPECT_EQ(entry.drive[1], ':');
        EXPECT_TRUE(mask & (1u << (entry.drive[0] - 'A'))) << entry.drive;
        EXPECT_EQ(entry.text.compare(0, 2, entry.drive), 0) << entry.text;
    }
    wchar_t directory[MAX_PATH];
    ASSERT_GT(GetCurrentDirectoryW(MAX_PATH, directory), 0u);
    ASSERT_GE(list.workingDirectoryIndex, 0);
    EXPECT_EQ(list.entries[list.workingDirectoryIndex].drive[0], towupper(directory[0]));
    EXPECT_FALSE(platform_->DrivesChanged());
}

TEST_F(WindowsPlatformTest, DiskSpaceOfAPresentAndAMissingDrive) {
    const std::int64_t size = platform_->DiskSize("C:");
    const std::int64_t free = platform_->DiskFree("C:");
    EXPECT_GT(size, 0);
    EXPECT_GE(free, 0);
    EXPECT_LE(free, size);

    DWORD mask = GetLogicalDrives();
    int missing = 25;
    while (missing > 2 && (mask & (1u << missing))) --missing;
    const std::string drive{static_cast<char>('A' + missing), ':'};
    EXPECT_EQ(platform_->DiskSize(drive), -1);
    EXPECT_EQ(platform_->DiskFree(drive), -1);
}

TEST_F(WindowsPlatformTest, ProgramPathNamesThisProgram) {
    const std::string path = platform_->ProgramPath();
    EXPECT_NE(path.find("test_windows.exe"), std::string::npos) << path;
    EXPECT_TRUE(platform_->PathExists(path));
}

}  // namespace
}  // namespace pulvik
