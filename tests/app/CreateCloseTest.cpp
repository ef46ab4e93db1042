/*
 * Tests that creating the window fills in the system name and units and moves the window to the
 * place stored in [window] of config.ini, and that closing writes the position back. The cases run
 * on one window. Each case clears the recorded failure boxes and the fake's files and resets the
 * place to 217, 113 before calling DoCreate, so no case leaks into the next.
 */
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "settings/IniFile.h"

namespace pulvik {
namespace {

class CreateCloseTest : public MainWindowTest {};

TEST_F(CreateCloseTest, CreationSetsTheSystemNameAndTheUnits) {
    fake.identity.name = "Debian GNU/Linux 13";
    frm.DoCreate();
    EXPECT_EQ(frm.LblOS.Caption(), "Debian GNU/Linux 13");
    EXPECT_EQ(frm.DiskFormat, "GB");
    EXPECT_EQ(frm.RamFormat, "MB");
}

struct PositionCase {
    const char* what;
    const char* config;  // nullptr: no config.ini
    int left, top;
    const char* failure;  // nullptr: no failure box
};

// An expected 217 or 113 means that coordinate was left as it was. "$12C" reads as hexadecimal
// 300. A top of -20 becomes 0, which keeps the title on screen, while a left of -100 stays. A
// place wholly off every screen is ignored. A non-number stops the read at its key: with Top=abc
// both coordinates stay, and with Left=4OO the top of 300 is already set.
const PositionCase kPositionCases[] = {
    {"no file", nullptr, 217, 113, nullptr},
    {"no section", "[about]\nLang=da\n", 217, 113, nullptr},
    {"stored place", "[window]\nTop=300\nLeft=400\n", 400, 300, nullptr},
    {"hexadecimal and blanks", "[window]\nTop=$12C\nLeft=  400\n", 400, 300, nullptr},
    {"partly off to the left", "[window]\nTop=100\nLeft=-100\n", -100, 100, nullptr},
    {"title above the screen", "[window]\nTop=-20\nLeft=100\n", 100, 0, nullptr},
    {"only the top stored", "[window]\nTop=300\n", 217, 300, nullptr},
    {"wholly off every screen", "[window]\nTop=5000\nLeft=5000\n", 217, 113, nullptr},
    {"top not a number", "[window]\nTop=abc\nLeft=400\n", 217, 113,
     "'abc' is not a valid integer value."},
    {"left not a number", "[window]\nTop=300\nLeft=4OO\n", 217, 300,
     "'4OO' is not a valid integer value."},
    {"empty top", "[window]\nTop=\nLeft=400\n", 217, 113, "'' is not a valid integer value."},
};

TEST_F(CreateCloseTest, CreationMovesTheWindowToTheStoredPlace) {
    for (const PositionCase& c : kPositionCases) {
        SCOPED_TRACE(c.what);
        RecordedFailures().clear();
        fake.files.clear();
        if (c.config) fake.files[ConfigPath()] = c.config;
        frm.SetLeft(217);
        frm.SetTop(113);
        frm.DoCreate();
        EXPECT_EQ(frm.Left(), c.left);
        EXPECT_EQ(frm.Top(), c.top);
        if (c.failure) {
            // Exactly one box is expected: the read stops at the first bad value and reports it
            // once.
            ASSERT_EQ(RecordedFailures().size(), 1u);
            EXPECT_EQ(RecordedFailures()[0].title, "Pulvik");
            EXPECT_EQ(RecordedFailures()[0].text, c.failure);
        } else {
            EXPECT_TRUE(RecordedFailures().empty());
        }
        // A failed read still leaves the earlier steps' work in place.
        EXPECT_EQ(frm.LblOS.Caption(), "Debian GNU/Linux 12");
        EXPECT_EQ(frm.DiskFormat, "GB");
        EXPECT_EQ(frm.RamFormat, "MB");
    }
}

TEST_F(CreateCloseTest, ClosingStoresThePositionAndKeepsTheRestOfTheFile) {
    // The leading comment and the [about] section must survive the write. The rfind at 0 checks
    // that the file still begins with the comment.
    fake.files[ConfigPath()] = "; mine\n[about]\nLang=da\n[window]\nTop=1\nLeft=2\n";
    frm.SetLeft(400);
    frm.SetTop(300);
    TCloseAction action = TCloseAction::caHide;
    frm.FormClose(action);
    EXPECT_EQ(action, TCloseAction::caHide);
    EXPECT_TRUE(RecordedFailures().empty());
    // TopText and LeftText keep the texts that were written, which match what the file reads back.
    EXPECT_EQ(frm.TopText, "300");
    EXPECT_EQ(frm.LeftText, "400");

    // The file is read back through TIniFile, so the test checks that it is a well-formed INI as
    // well as holding the values.
    TIniFile ini(fake, ConfigPath());
    EXPECT_EQ(ini.ReadString("window", "Top", "Fejl"), "300");
    EXPECT_EQ(ini.ReadString("window", "Left", "Fejl"), "400");
    EXPECT_EQ(ini.ReadString("about", "Lang", "Fejl"), "da");
    EXPECT_EQ(fake.files[ConfigPath()].rfind("; mine\n", 0), 0u);
}

// Show and then Close run the close handler through the window itself. A second window on the same
// fake then reads the negative left back unchanged.
TEST_F(CreateCloseTest, AClosedWindowOpensWhereItWasLeft) {
    frm.SetLeft(-100);
    frm.SetTop(40);
    frm.Show();
    frm.Close();
    EXPECT_FALSE(frm.Visible());

    TPulvikFrm next(fake);
    next.DoCreate();
    EXPECT_EQ(next.Left(), -100);
    EXPECT_EQ(next.Top(), 40);
    EXPECT_TRUE(RecordedFailures().empty());
}

// With writes failing, the one box names the file, the window still hides, and no config.ini is
// left among the fake's files.
TEST_F(CreateCloseTest, AFailedWriteIsReportedAndTheWindowClosesAllTheSame) {
    fake.failWrites = true;
    frm.Show();
    frm.Close();
    ASSERT_EQ(RecordedFailures().size(), 1u);
    EXPECT_EQ(RecordedFailures()[0].title, "Pulvik");
    EXPECT_EQ(RecordedFailures()[0].text, "Unable to write to /opt/pulvik/config.ini.");
    EXPECT_FALSE(frm.Visible());
    EXPECT_EQ(fake.files.count(ConfigPath()), 0u);
}

}  // namespace
}  // namespace pulvik
