/*
 * Checks form closing and failure handling: Close runs OnClose with caHide preset and hides the
 * window, while caNone keeps it open. A handler that throws, in closing, creation, a button, a
 * menu item or a timer, is recorded with the title "Pulvik" and a full stop added, and the program
 * carries on. HandleEvent reports whether its handler threw, and the window title shows an
 * ampersand as it stands.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "HostForm.h"
#include "controls/Application.h"
#include "controls/Menus.h"
#include "controls/SpeedButton.h"
#include "controls/Timer.h"
#include "support/ControlProbe.h"

namespace pulvik {
namespace {

class FormTest : public testing::Test, public HostForm {};

TEST_F(FormTest, CloseHidesTheWindowByDefault) {
    form.Show();
    ASSERT_TRUE(form.Visible());
    int closes = 0;
    form.OnClose = [&](TCloseAction& action) {
        ++closes;
        EXPECT_EQ(action, TCloseAction::caHide);
    };
    form.Close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(form.Visible());
}

TEST_F(FormTest, ACloseActionOfNoneKeepsTheWindowOpen) {
    form.Show();
    form.OnClose = [](TCloseAction& action) { action = TCloseAction::caNone; };
    form.Close();
    EXPECT_TRUE(form.Visible());
}

TEST_F(FormTest, AFailingCloseIsReportedAndKeepsTheWindowOpen) {
    form.Show();
    int closes = 0;
    form.OnClose = [&](TCloseAction&) {
        ++closes;
        throw std::runtime_error("Unable to write to /opt/pulvik/config.ini");
    };
    form.Close();
    EXPECT_TRUE(form.Visible());
    ASSERT_EQ(RecordedFailures().size(), 1u);
    EXPECT_EQ(RecordedFailures()[0].title, "Pulvik");
    // The full stop is added because the message's last byte is a letter.
    EXPECT_EQ(RecordedFailures()[0].text, "Unable to write to /opt/pulvik/config.ini.");

    // The next attempt runs the closing step again.
    form.OnClose = [&](TCloseAction&) { ++closes; };
    form.Close();
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(form.Visible());
}

TEST_F(FormTest, AFailingCreationStepIsReportedAndTheWindowStays) {
    form.OnCreate = [] { throw std::runtime_error("'abc' is not a valid integer value"); };
    form.DoCreate();
    ASSERT_EQ(RecordedFailures().size(), 1u);
    EXPECT_EQ(RecordedFailures()[0].text, "'abc' is not a valid integer value.");
    // The throwing OnCreate still leaves the form created.
    EXPECT_TRUE(form.Created());
}

TEST_F(FormTest, AFailureInAnEventShowsTheBoxAndTheProgramGoesOn) {
    TSpeedButton button;
    button.Create(form, "SBtnCPU", {488, 66, 89, 17}, "CPU Start/Stop", kHostFont);
    TMenuItem item;
    item.Create("GB1", "GB");
    TTimer timer;
    timer.Create("ByteTimer", 1000, false);
    const TNotifyEvent failing = [] {
        throw std::runtime_error("Floating point division by zero");
    };
    button.OnClick = failing;
    item.OnClick = failing;
    timer.OnTimer = failing;

    button.Click();
    item.Click();
    timer.Tick();
    // One record per handler, three in all.
    ASSERT_EQ(RecordedFailures().size(), 3u);
    for (const RecordedFailure& failure : RecordedFailures()) {
        EXPECT_EQ(failure.title, "Pulvik");
        EXPECT_EQ(failure.text, "Floating point division by zero.");
    }

    // Handlers that succeed afterwards run as usual.
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    button.Click();
    EXPECT_EQ(clicks, 1);
    // A handler that succeeds records nothing more.
    EXPECT_EQ(RecordedFailures().size(), 3u);
}

TEST_F(FormTest, HandleEventTellsWhetherTheHandlerFailed) {
    EXPECT_TRUE(TestApplication().HandleEvent([] {}));
    EXPECT_FALSE(TestApplication().HandleEvent([] { throw std::runtime_error(""); }));
    ASSERT_EQ(RecordedFailures().size(), 1u);
    // An empty message is recorded as empty, with no full stop added.
    EXPECT_EQ(RecordedFailures()[0].text, "");
}

TEST_F(FormTest, TheWindowCaptionShowsAnAmpersandPlainly) {
    form.SetCaption("Pulvik & co");
    // Where a control caption takes & as a mark, the window title and accessible text keep it as
    // written.
    EXPECT_EQ(probe::WindowTitle(form), "Pulvik & co");
    EXPECT_EQ(probe::AccessibleText(form), "Pulvik & co");
}

}  // namespace
}  // namespace pulvik
