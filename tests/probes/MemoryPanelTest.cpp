#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "probes/MemoryPanel.h"
#include "support/TestLocales.h"

namespace pulvik {
namespace {

// The Danish locale: "." between thousands, "," before decimals.
class MemoryPanelTest : public ::testing::Test {
  protected:
    const Locale danish = DanishLocale();
};

struct MemoryCase {
    std::uint64_t total;
    std::uint64_t available;
    const char* code;
    const char* totalText;
    const char* free;
    const char* inUse;
};

const MemoryCase kMemoryCases[] = {
    // 512 MB of memory in every unit.
    {536330240, 212058112, "B", "Ialt: 536.330.240 B", "212.058.112 B", "324.272.128 B"},
    {536330240, 212058112, "KB", "Ialt: 523.760 KB", "207.088 KB", "316.672 KB"},
    {536330240, 212058112, "MB", "Ialt: 511,48 MB", "202,23 MB", "309,25 MB"},
    {536330240, 212058112, "GB", "Ialt: ,5 GB", ",2 GB", ",3 GB"},
    // In KB only the memory in use shows its half kilobyte.
    {2147483648, 1073742336, "KB", "Ialt: 2.097.152 KB", "1.048.577 KB", "1.048.575,5 KB"},
    // The largest 32-bit count, and beyond 32 bits.
    {4294967295, 0, "B", "Ialt: 4.294.967.295 B", " B", "4.294.967.295 B"},
    {4294967295, 0, "GB", "Ialt: 4 GB", " GB", "4 GB"},
    {25769803776, 8589934592, "GB", "Ialt: 24 GB", "8 GB", "16 GB"},
    {25769803776, 8589934592, "B", "Ialt: 25.769.803.776 B", "8.589.934.592 B", "17.179.869.184 B"},
    // Small amounts in GB: a tenth of the last place still shows its decimals.
    {4294967296, 4194304, "GB", "Ialt: 4 GB", ",00 GB", "4 GB"},
    {4294967296, 1073741, "GB", "Ialt: 4 GB", " GB", "4 GB"},
};

TEST_F(MemoryPanelTest, TextsInEachUnit) {
    for (const MemoryCase& c : kMemoryCases) {
        SCOPED_TRACE(::testing::Message() << c.total << " / " << c.available << " in " << c.code);
        const auto texts = MemoryPanelTexts(c.total, c.available, c.code, "Ialt:", danish);
        ASSERT_TRUE(texts.has_value());
        EXPECT_EQ(texts->total, c.totalText);
        EXPECT_EQ(texts->free, c.free);
        EXPECT_EQ(texts->inUse, c.inUse);
    }
}

TEST_F(MemoryPanelTest, BeforeTheFirstLanguageTickTheTotalStartsWithTheBlank) {
    const auto texts = MemoryPanelTexts(536330240, 212058112, "MB", "", danish);
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ(texts->total, " 511,48 MB");
}

TEST_F(MemoryPanelTest, UnknownCodeGivesNothing) {
    for (const char* code : {"", "mb", "TB", "Bytes", " MB"}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(MemoryPanelTexts(536330240, 212058112, code, "Ialt:", danish).has_value());
    }
}

}  // namespace
}  // namespace pulvik
