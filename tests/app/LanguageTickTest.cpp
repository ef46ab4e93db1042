/*
 * Tests the language timer. Each tick reads the code from config.ini and the nineteen rows from
 * lang/<code>.ini, sets the window's and boxes' captions, and stores the words that the other
 * ticks use. The fixture writes an English file and a config naming "en". The tests then change
 * the fake's files between ticks, showing that each tick reads them afresh.
 */
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "support/ControlProbe.h"

namespace pulvik {
namespace {

// The rows are in the order of kLanguageKeys. "&Disk" carries an accelerator mark.
const char* const kEnglish =
    "[Title]\n"
    "PulvikFrm=Pulvik live\n"
    "[Text]\n"
    "LblWinStartUpInfo=Your computer has run for:\n"
    "LblWinUpTimeInfo=You started your computer:\n"
    "LblOSInfo=You run:\n"
    "LblCPUInfo=Your CPU runs at:\n"
    "ComputerInfoBox=Computer info:\n"
    "HDDGroupBox=&Disk info:\n"
    "RamGroupBox=Memory info:\n"
    "LblKlikInfoHD=Right-click for units\n"
    "LblKlikInfo=Right-click for a unit\n"
    "TotalLang=Total:\n"
    "LblRAMUse=Memory in use:\n"
    "LblRAMFree=Memory free:\n"
    "LblDiskFree=Free space on\n"
    "LblDiskUse=Used space on\n"
    "Days=days\n"
    "Hours=hours\n"
    "Minutes=min\n"
    "Sec=sec\n";

class LanguageTickTest : public MainWindowTest {
  protected:
    LanguageTickTest() {
        fake.files[ConfigPath()] = "[window]\nTop=113\nLeft=217\n[about]\nLang=en\n";
        fake.files[LanguagePath("en")] = kEnglish;
    }

    // The window's caption, the eleven captions and the seven words, in the
    // file's order.
    std::vector<std::string> Shown() {
        // The order matches the file and LanguageItem, so one vector compares all nineteen at
        // once.
        return {frm.Caption(),
                frm.LblWinStartUpInfo.Caption(),
                frm.LblWinUpTimeInfo.Caption(),
                frm.LblOSInfo.Caption(),
                frm.LblCPUInfo.Caption(),
                frm.ComputerInfoBox.Caption(),
                frm.HDDGroupBox.Caption(),
                frm.RamGroupBox.Caption(),
                frm.LblKlikInfoHD.Caption(),
                frm.LblKlikInfo.Caption(),
                frm.TotalText,
                frm.LblRAMUse.Caption(),
                frm.LblRAMFree.Caption(),
                frm.DiskFreeText,
                frm.DiskUseText,
                frm.DaysText,
                frm.HoursText,
                frm.MinutesText,
                frm.SecText};
    }
};

TEST_F(LanguageTickTest, SetsTheCaptionsAndStoresTheWords) {
    frm.LangTimer.Tick();
    EXPECT_EQ(frm.LangCode, "en");
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "Pulvik live", "Your computer has run for:",
                           "You started your computer:", "You run:", "Your CPU runs at:",
                           "Computer info:", "&Disk info:", "Memory info:", "Right-click for units",
                           "Right-click for a unit", "Total:", "Memory in use:", "Memory free:",
                           "Free space on", "Used space on", "days", "hours", "min", "sec"}));
    // The window title follows the Title row, not only the stored caption.
    EXPECT_EQ(probe::WindowTitle(frm), "Pulvik live");
    // The "&" stays in the caption but is left out of the accessible text.
    EXPECT_EQ(probe::AccessibleText(frm.HDDGroupBox), "Disk info:");
    EXPECT_TRUE(RecordedFailures().empty());
}

TEST_F(LanguageTickTest, TheWordsShowInTheFiguresAtTheirNextTick) {
    frm.LangTimerTimer();
    frm.DiskFormat = "GB";
    // Read as milliseconds, 273125000 is 3 days, 3 hours, 52 minutes and 5 seconds, which shows
    // the stored words inside the uptime text.
    fake.tickCount = 273125000;
    frm.DriveBoxChange();
    frm.WinUpTimer1Timer();
    EXPECT_EQ(frm.LblFri.Caption(), "Free space on /");
    // The total starts with the stored "Total:" followed by a space.
    EXPECT_EQ(frm.PnliAlt.Caption().rfind("Total: ", 0), 0u);
    EXPECT_EQ(frm.LblWinStartUp.Caption(), "3 days 3 hours 52 min 5 sec");
}

TEST_F(LanguageTickTest, AMissingFileOrCodeGivesLangFejl) {
    const struct {
        const char* what;
        const char* config;  // nullptr: no config.ini
        const char* code;
    } cases[] = {{"no config.ini", nullptr, "Fejl"},
                 {"no code", "[window]\nTop=1\n", "Fejl"},
                 {"a code without a file", "[about]\nLang=fr\n", "fr"},
                 {"a code reaching outside", "[about]\nLang=../en\n", "../en"}};
    // Only a code taken as a path would find a file.
    fake.files.erase(LanguagePath("en"));
    // The English text is placed where "../en" would lead if it were used as a path. Because that
    // code is refused, every row stays LangFejl, while LangCode still shows the code that was
    // read.
    fake.files[LanguagePath("../en")] = kEnglish;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake.files.erase(ConfigPath());
        if (c.config) fake.files[ConfigPath()] = c.config;
        frm.LangTimerTimer();
        EXPECT_EQ(frm.LangCode, c.code);
        // Every row takes LangFejl, whether the code is missing (and so "Fejl"), has no file, or
        // is refused.
        EXPECT_EQ(Shown(), std::vector<std::string>(19, "LangFejl"));
    }
    EXPECT_TRUE(RecordedFailures().empty());
}

TEST_F(LanguageTickTest, AChangedFileShowsAtTheNextTick) {
    frm.LangTimerTimer();
    std::string edited = kEnglish;
    // 11 is the length of "Pulvik live". The Sec row is cut off to show that a removed key falls
    // back to the default text.
    edited.replace(edited.find("Pulvik live"), 11, "Pulvik edited");
    edited.erase(edited.find("Sec=sec\n"));
    fake.files[LanguagePath("en")] = edited;
    // Changing the file alone shows nothing until the next tick reads it.
    EXPECT_EQ(frm.Caption(), "Pulvik live");
    frm.LangTimerTimer();
    EXPECT_EQ(frm.Caption(), "Pulvik edited");
    EXPECT_EQ(frm.SecText, "LangFejl");
    EXPECT_EQ(frm.DaysText, "days");

    // Switching the code in config.ini changes which file is read. The "da" file holds only the
    // title, so every other row becomes LangFejl.
    fake.files[ConfigPath()] = "[about]\nLang=da\n";
    fake.files[LanguagePath("da")] = "[Title]\nPulvikFrm=Pulvik testing\n";
    frm.LangTimerTimer();
    EXPECT_EQ(frm.LangCode, "da");
    EXPECT_EQ(frm.Caption(), "Pulvik testing");
    EXPECT_EQ(frm.DaysText, "LangFejl");
}

}  // namespace
}  // namespace pulvik
