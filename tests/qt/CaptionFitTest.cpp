// Every caption of every shipped language file fits the room the layout
// gives it, measured in the layout's faces (fonts-wine where installed).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/MainWindowFixture.h"
#include "probes/DiskPanel.h"

namespace pulvik {
namespace {

// The language files shipped in the source tree's lang/.
std::string ReadLanguageFile(const std::string& code) {
    std::string folder = PULVIK_TEST_DATA_DIR;
    folder.erase(folder.rfind("/tests/"));
    std::ifstream in(folder + "/lang/" + code + ".ini", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int RightOf(const TControl& control) {
    return control.Left() + control.Width();
}

class CaptionFitTest : public MainWindowTest, public testing::WithParamInterface<const char*> {
  protected:
    // The window with the language's captions and long figures: the longest
    // running time, a four-digit clock and the fake's system name.
    void ShowLanguage() {
        const std::string code = GetParam();
        const std::string file = ReadLanguageFile(code);
        ASSERT_FALSE(file.empty()) << code;
        fake.files[ConfigPath()] = "[about]\nLang=" + code + "\n";
        fake.files[LanguagePath(code)] = file;
        frm.LangTimerTimer();
        fake.tickCount = ((((99ull * 24 + 23) * 60 + 59) * 60) + 59) * 1000;
        frm.LblCPUHz.SetCaption("3.999 MHz");
        frm.FormCreate();
        frm.WinUpTimer1Timer();
    }
};

// The rows of the computer box: each value follows its caption, and the
// row ends inside the box, or before "CPU Start/Stop" on its row.
TEST_P(CaptionFitTest, TheComputerRowsEndInsideTheirRoom) {
    ShowLanguage();
    const int boxInside = frm.ComputerInfoBox.Width() - 4;
    EXPECT_LE(RightOf(frm.LblWinStartUp), boxInside);
    EXPECT_LE(RightOf(frm.LblWinUpTime), boxInside);
    EXPECT_GE(frm.LblOS.Left(), RightOf(frm.LblOSInfo));
    EXPECT_LE(RightOf(frm.LblCPUHz), frm.SBtnCPU.Left());
}

// Captions centred in a panel, and the drive captions with the shortest
// drive, take no more than the panel's inside.
TEST_P(CaptionFitTest, PanelCaptionsFitTheirPanels) {
    ShowLanguage();
    for (TLabel* label : {&frm.LblRAMUse, &frm.LblRAMFree}) {
        EXPECT_LE(label->TextWidth(label->Caption()), label->Width()) << label->Caption();
    }
    EXPECT_LE(frm.LblFri.TextWidth(DriveCaption(frm.DiskFreeText, "/")), frm.LblFri.Width());
    EXPECT_LE(frm.LblBrugt.TextWidth(DriveCaption(frm.DiskUseText, "/")), frm.LblBrugt.Width());
}

TEST_P(CaptionFitTest, GroupBoxCaptionsFitTheirFrames) {
    ShowLanguage();
    for (TGroupBox* box : {&frm.ComputerInfoBox, &frm.HDDGroupBox, &frm.RamGroupBox}) {
        TLabel probe;
        probe.Create(*box, "probe", {0, 0, 10, 10}, box->Caption(), box->Font());
        EXPECT_LE(8 + probe.Width(), box->Width()) << box->Caption();
    }
}

// The word-wrapped hints: every line they take lies inside the box's frame
// (two pixels at the bottom).
TEST_P(CaptionFitTest, TheHintsLieInsideTheirBoxes) {
    ShowLanguage();
    EXPECT_LE(frm.LblKlikInfo.Top() + frm.LblKlikInfo.Height(), frm.HDDGroupBox.Height() - 2)
        << frm.LblKlikInfo.Caption();
    EXPECT_LE(frm.LblKlikInfoHD.Top() + frm.LblKlikInfoHD.Height(), frm.RamGroupBox.Height() - 2)
        << frm.LblKlikInfoHD.Caption();
    EXPECT_LE(RightOf(frm.LblKlikInfo), frm.HDDGroupBox.Width() - 2);
    EXPECT_LE(RightOf(frm.LblKlikInfoHD), frm.RamGroupBox.Width() - 2);
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, CaptionFitTest, testing::Values("da", "en"));

}  // namespace
}  // namespace pulvik
