// The real backend on the machine (or Wine) the tests run on.
#include <gtest/gtest.h>

#include <ctime>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "format/DatePattern.h"
#include "platform/SystemPlatform.h"
#include "platform/windows/WideText.h"
#include "platform/windows/WindowsFiles.h"
#include "platform/windows/WindowsPlatform.h"
#include "support/DiskSpaceWait.h"

namespace pulvik {
namespace {

class WindowsPlatformTest : public ::testing::Test {
  protected:
    // Each test builds its own platform through CreateSystemPlatform, so the Windows backend is
    // used only through the Platform interface.
    std::unique_ptr<Platform> platform_ = CreateSystemPlatform();
};

TEST_F(WindowsPlatformTest, TickCountIsTheSystemsAndGrows) {
    // The platform's count sits between two direct GetTickCount64 readings, so it must be the same
    // millisecond clock.
    const ULONGLONG before = GetTickCount64();
    const std::uint64_t ticks = platform_->TickCount();
    EXPECT_GE(ticks, before);
    EXPECT_LE(ticks, GetTickCount64());

    const std::uint64_t startNs = platform_->MonotonicNanoseconds();
    // Of the 30 ms sleep, only 25 ms are required of the nanosecond clock, while the millisecond
    // tick must strictly grow.
    platform_->Sleep(30);
    EXPECT_GT(platform_->TickCount(), ticks);
    EXPECT_GE(platform_->MonotonicNanoseconds() - startNs, 25000000u);
}

TEST_F(WindowsPlatformTest, UnixMillisecondsIsTheRealTimeClock) {
    // std::time gives whole seconds, so the upper bound adds 999 ms to cover the whole current
    // second.
    const std::int64_t before = std::time(nullptr) * std::int64_t{1000};
    const std::int64_t unixMs = platform_->UnixMilliseconds();
    const std::int64_t after = std::time(nullptr) * std::int64_t{1000} + 999;
    EXPECT_GE(unixMs, before);
    EXPECT_LE(unixMs, after);
}

// Both overloads pack their fields into one DateTimeMs, so a SYSTEMTIME and a LocalDateTime can be
// compared by plain ordering.
DateTimeMs Encoded(const SYSTEMTIME& time) {
    return EncodeDateTime(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
                          time.wSecond, time.wMilliseconds);
}

DateTimeMs Encoded(const LocalDateTime& time) {
    return EncodeDateTime(time.year, time.month, time.day, time.hour, time.minute, time.second,
                          time.millisecond);
}

TEST_F(WindowsPlatformTest, LocalTimeAtTheClocksReadingIsTheLocalTime) {
    SYSTEMTIME before{};
    GetLocalTime(&before);
    // The conversion of the current instant lies between two GetLocalTime readings, so it must
    // land in that same local window.
    const LocalDateTime now = platform_->LocalTimeAt(platform_->UnixMilliseconds());
    SYSTEMTIME after{};
    GetLocalTime(&after);
    EXPECT_GE(Encoded(now), Encoded(before));
    EXPECT_LE(Encoded(now), Encoded(after));
}

TEST_F(WindowsPlatformTest, LocalTimeAtBeforeTheFileTimeEpochIsTheDefault) {
    // The minimum int64 lies before the FILETIME epoch. LocalTimeAt then gives a
    // default-constructed LocalDateTime instead of a wrapped value.
    const LocalDateTime local = platform_->LocalTimeAt(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Encoded(local), Encoded(LocalDateTime{}));
}

// Wine takes its zone from TZ when the program starts, so this runs the
// rows of whichever zone it finds: UTC by default, and with e.g.
// TZ=Europe/Copenhagen the rules on both sides of that zone's 2024 changes.
TEST_F(WindowsPlatformTest, LocalTimeAtFollowsTheZoneRulesOfTheMoment) {
    struct Case {
        std::int64_t unixMs;
        LocalDateTime expected;
    };
    // The -1 row checks that one millisecond before the Unix epoch becomes the previous day, not
    // rounded toward zero.
    const std::vector<Case> utc = {
        {1711846799999, {2024, 3, 31, 0, 59, 59, 999}},
        {0, {1970, 1, 1, 0, 0, 0, 0}},
        {-1, {1969, 12, 31, 23, 59, 59, 999}},
    };
    // +1, +2 from 31 March 01:00 UTC to 27 October 01:00 UTC.
    const std::vector<Case> centralEurope = {
        {1711846799999, {2024, 3, 31, 1, 59, 59, 999}},
        {1711846800000, {2024, 3, 31, 3, 0, 0, 0}},
        {1729990799000, {2024, 10, 27, 2, 59, 59, 0}},
        {1729990800000, {2024, 10, 27, 2, 0, 0, 0}},
    };
    // -3:30, -2:30 from 10 March to 3 November.
    const std::vector<Case> newfoundland = {
        {1710048599000, {2024, 3, 10, 1, 59, 59, 0}},
        {1710048600000, {2024, 3, 10, 3, 0, 0, 0}},
        {1730608199000, {2024, 11, 3, 1, 59, 59, 0}},
        {1730608200000, {2024, 11, 3, 1, 0, 0, 0}},
    };
    // +13:45 until 7 April, +12:45 until 29 September.
    const std::vector<Case> chatham = {
        {1712411999000, {2024, 4, 7, 3, 44, 59, 0}},
        {1712412000000, {2024, 4, 7, 2, 45, 0, 0}},
        {1727531999000, {2024, 9, 29, 2, 44, 59, 0}},
        {1727532000000, {2024, 9, 29, 3, 45, 0, 0}},
    };
    // The keys are Windows zone key names, and zones with the same rules share a table. Each row
    // pair sets the last moment before a clock change against the change itself. A backward change
    // shows the hour repeating, for example 02:59:59 followed by 02:00:00.
    const std::map<std::string, const std::vector<Case>*> tables = {
        {"Greenwich Standard Time", &utc},
        {"UTC", &utc},
        {"Central Europe Standard Time", &centralEurope},
        {"Romance Standard Time", &centralEurope},
        {"Newfoundland Standard Time", &newfoundland},
        {"Chatham Islands Standard Time", &chatham},
    };
    // The dynamic zone information is read for TimeZoneKeyName, the key name the table is keyed
    // by.
    DYNAMIC_TIME_ZONE_INFORMATION zone{};
    ASSERT_NE(GetDynamicTimeZoneInformation(&zone), TIME_ZONE_ID_INVALID);
    const std::string zoneName = Utf8FromWide(zone.TimeZoneKeyName);
    const auto table = tables.find(zoneName);
    // A zone without rows skips the test instead of failing it.
    if (table == tables.end()) GTEST_SKIP() << "no rows for the zone " << zoneName;
    for (const Case& c : *table->second) {
        SCOPED_TRACE(zoneName + " " + std::to_string(c.unixMs));
        const LocalDateTime local = platform_->LocalTimeAt(c.unixMs);
        // Compared as formatted text to the second, with milliseconds checked apart, so a failure
        // prints a readable date and time.
        EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", Encoded(local)),
                  FormatDateTime("yyyy-mm-dd hh:nn:ss", Encoded(c.expected)));
        EXPECT_EQ(local.millisecond, c.expected.millisecond);
    }
}

TEST_F(WindowsPlatformTest, MemoryIsGlobalMemoryStatusEx) {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    ASSERT_TRUE(GlobalMemoryStatusEx(&status));
    const MemoryCounts memory = platform_->Memory();
    // Total physical memory must match exactly. Available memory only has to be in range because
    // it changes between the two calls.
    EXPECT_EQ(memory.totalBytes, status.ullTotalPhys);
    EXPECT_GT(memory.availableBytes, 0u);
    EXPECT_LE(memory.availableBytes, memory.totalBytes);
}

TEST_F(WindowsPlatformTest, PrioritiesAreReadAndSetAsWindowsNumbersThem) {
    // 0x20 is the Windows normal priority class, and 0 is the normal thread priority.
    EXPECT_EQ(platform_->NormalProcessPriority(), 0x20);
    EXPECT_EQ(platform_->NormalThreadPriority(), 0);
    EXPECT_EQ(static_cast<DWORD>(platform_->ProcessPriority()),
              GetPriorityClass(GetCurrentProcess()));

    // The saved thread priority is set back so later tests run at the priority they began with.
    const int saved = platform_->ThreadPriority();
    platform_->SetThreadPriority(THREAD_PRIORITY_BELOW_NORMAL);
    EXPECT_EQ(platform_->ThreadPriority(), THREAD_PRIORITY_BELOW_NORMAL);
    platform_->SetThreadPriority(saved);
    EXPECT_EQ(platform_->ThreadPriority(), saved);
}

TEST_F(WindowsPlatformTest, ProcessorHasTheIdFlagAndACounterThatRuns) {
    EXPECT_TRUE(platform_->IdFlagToggles());
    const std::uint64_t first = platform_->ReadTimeStampCounter();
    // Two successive readings of the counter must strictly increase.
    EXPECT_GT(platform_->ReadTimeStampCounter(), first);
}

TEST_F(WindowsPlatformTest, DrivesAreTheLogicalDrivesWithTheWorkingOneSelected) {
    const DriveList list = platform_->Drives();
    const DWORD mask = GetLogicalDrives();
    // There is one entry per set bit of the logical-drive mask. __builtin_popcount is a GCC and
    // Clang builtin.
    ASSERT_EQ(list.entries.size(), static_cast<std::size_t>(__builtin_popcount(mask)));
    for (const DriveEntry& entry : list.entries) {
        ASSERT_EQ(entry.drive.size(), 2u);
        EXPECT_EQ(entry.drive[1], ':');
        // A letter maps to bit letter minus 'A', so 'C' checks bit 2.
        EXPECT_TRUE(mask & (1u << (entry.drive[0] - 'A'))) << entry.drive;
        EXPECT_EQ(entry.text.compare(0, 2, entry.drive), 0) << entry.text;
    }
    wchar_t directory[MAX_PATH];
    ASSERT_GT(GetCurrentDirectoryW(MAX_PATH, directory), 0u);
    ASSERT_GE(list.workingDirectoryIndex, 0);
    // The selected entry's letter must equal the upper-cased first character of the current
    // directory.
    EXPECT_EQ(list.entries[list.workingDirectoryIndex].drive[0], towupper(directory[0]));
    // DrivesChanged is asked right after Drives() listed them, so it must report no change.
    EXPECT_FALSE(platform_->DrivesChanged());
}

TEST_F(WindowsPlatformTest, DiskSpaceOfAPresentAndAMissingDrive) {
    const DiskSpaceAnswer present = test::AskDiskSpaceAndWait(*platform_, "C:");
    // pending false means the answer had arrived when AskDiskSpaceAndWait returned.
    ASSERT_FALSE(present.pending);
    const std::int64_t size = present.space.size;
    const std::int64_t free = present.space.free;
    EXPECT_GT(size, 0);
    EXPECT_GE(free, 0);
    EXPECT_LE(free, size);

    DWORD mask = GetLogicalDrives();
    // Scans down from Z (bit 25) for a letter not in the mask and stops at C (bit 2). The missing
    // drive must answer -1 for both size and free space.
    int missing = 25;
    while (missing > 2 && (mask & (1u << missing))) --missing;
    const std::string drive{static_cast<char>('A' + missing), ':'};
    const DiskSpaceAnswer missingDrive = test::AskDiskSpaceAndWait(*platform_, drive);
    EXPECT_FALSE(missingDrive.pending);
    EXPECT_EQ(missingDrive.space.size, -1);
    EXPECT_EQ(missingDrive.space.free, -1);
}

TEST_F(WindowsPlatformTest, ProgramPathNamesThisProgram) {
    const std::string path = platform_->ProgramPath();
    // The path must name this test executable and exist on disk.
    EXPECT_NE(path.find("test_windows.exe"), std::string::npos) << path;
    EXPECT_TRUE(windowsfiles::PathExists(path));
}

}  // namespace
}  // namespace pulvik
