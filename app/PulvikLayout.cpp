// The main window as designed: every control at its place, with its caption,
// font and settings, and the window's timers and menus.
#include "app/PulvikUnit1.h"

namespace pulvik {
namespace {

const TFont kWindowFont{"MS Sans Serif", -11, false};
const TFont kSansBold11{"MS Sans Serif", -11, true};
const TFont kTahoma11{"Tahoma", -11, false};
const TFont kTahoma11Bold{"Tahoma", -11, true};
const TFont kTahoma12{"Tahoma", -12, false};
const TFont kTahoma12Bold{"Tahoma", -12, true};
const TFont kTahoma16Bold{"Tahoma", -16, true};

// The third flag is the one the transparent sets turn on, and the fourth is the word-wrap one.
const TLabelOptions kTransparent{TAlign::alNone, TAlignment::taLeftJustify, true, false};
const TLabelOptions kTopCentred{TAlign::alTop, TAlignment::taCenter, false, false};
const TLabelOptions kTopCentredTransparent{TAlign::alTop, TAlignment::taCenter, true, false};
const TLabelOptions kBottomCentred{TAlign::alBottom, TAlignment::taCenter, false, false};
const TLabelOptions kWordWrap{TAlign::alNone, TAlignment::taLeftJustify, false, true};

}  // namespace

void TPulvikFrm::CreateLayout() {
    CreateForm({"PulvikFrm", "Pulvik testing", 217, 113, 586, 280, TBorderStyle::bsSingle,
                kWindowFont, 240});

    // Both buttons are built but hidden. The settings window opens only through ConfigSBtn's
    // handler, so no click reaches it while the button stays hidden.
    ConfigSBtn.Create(*this, "ConfigSBtn", {272, 120, 41, 17}, "Indstil", kSansBold11);
    ConfigSBtn.SetVisible(false);
    TrickSBtn.Create(*this, "TrickSBtn", {272, 227, 41, 17}, "Tricks", kSansBold11);
    TrickSBtn.SetVisible(false);

    // Children are placed within their parent. The two 125-wide panels sit side by side at 4 and
    // 129 inside the 257-wide box.
    HDDGroupBox.Create(*this, "HDDGroupBox", {8, 100, 257, 171}, "Harddisk info:", kTahoma11);
    LblKlikInfo.Create(HDDGroupBox, "LblKlikInfo", {132, 153, 117, 13}, "Højreklik og vælg format",
                       kTahoma11, kWordWrap);
    PnlHDInfo1.Create(HDDGroupBox, "PnlHDInfo1", {4, 13, 125, 120}, "", kTahoma11);
    // "drive C:" is only the design text. ShowDriveCaptions rebuilds it from DiskFreeText and the
    // picked drive, once those have changed.
    LblFri.Create(PnlHDInfo1, "LblFri", {1, 1, 123, 13}, "Fri plads på drev C:", kTahoma11,
                  kTopCentredTransparent);
    // The free gauge is white and the used gauge red. The RAM gauges below use the same colours.
    LedigGauge.Create(PnlHDInfo1, "LedigGauge", {5, 16, 115, 90}, kTahoma16Bold, clWhite, clBtnFace,
                      10);
    // Placeholder figures in Danish separators, replaced when ShowDiskSpace gets the drive's first
    // answer.
    LblDiskLedig.Create(PnlHDInfo1, "LblDiskLedig", {1, 106, 123, 13}, "5.000 MB", kTahoma11Bold,
                        kBottomCentred);
    PnlHDInfo2.Create(HDDGroupBox, "PnlHDInfo2", {129, 13, 125, 120}, "", kTahoma11);
    BrugtGauge.Create(PnlHDInfo2, "BrugtGauge", {6, 14, 115, 90}, kTahoma16Bold, clRed, clBtnFace,
                      10);
    LblDiskBrugt.Create(PnlHDInfo2, "LblDiskBrugt", {1, 106, 123, 13}, "15.000 MB", kTahoma11Bold,
                        kBottomCentred);
    LblBrugt.Create(PnlHDInfo2, "LblBrugt", {1, 1, 123, 13}, "Brugt plads på drev C:", kTahoma11,
                    kTopCentredTransparent);
    // A change here, like each ByteTimer tick, runs DriveBoxChange.
    DriveBox.Create(HDDGroupBox, "DriveBox", {4, 149, 119, 19}, kTahoma11);
    // The total strip at y 133, 15 high, fills the gap between the panels' bottom (13+120) and the
    // drive list at 149.
    PnliAlt.Create(HDDGroupBox, "PnliAlt", {4, 133, 251, 15}, "Ialt: 20.000 MB", kTahoma11Bold);

    // The memory box repeats the disk box at x 320, but with the in-use panel on the left and the
    // free panel on the right. The disk box has them the other way round.
    RamGroupBox.Create(*this, "RamGroupBox", {320, 100, 257, 171}, "RamInfo:", kWindowFont);
    LblKlikInfoHD.Create(RamGroupBox, "LblKlikInfoHD", {77, 154, 115, 13},
                         "Højreklik og vælg format", kWindowFont, kWordWrap);
    // Its name is the design caption until RamTimer1Timer writes the total.
    PnlRamIalt.Create(RamGroupBox, "PnlRamIalt", {4, 138, 252, 15}, "PnlRamIalt", kSansBold11);
    PnlRamFri.Create(RamGroupBox, "PnlRamFri", {130, 13, 125, 125}, "", kWindowFont);
    LblRAMFree.Create(PnlRamFri, "LblRAMFree", {1, 1, 123, 13}, "Ram fri:", kWindowFont,
                      kTopCentred);
    RamFriG.Create(PnlRamFri, "RamFriG", {3, 13, 120, 95}, kTahoma16Bold, clWhite, clBtnFace, 10);
    LblRam2.Create(PnlRamFri, "LblRam2", {1, 111, 123, 13}, "412 MB", kSansBold11, kBottomCentred);
    PnlRamIbrug.Create(RamGroupBox, "PnlRamIbrug", {4, 13, 125, 125}, "", kWindowFont);
    LblRAMUse.Create(PnlRamIbrug, "LblRAMUse", {1, 1, 123, 13}, "Ram i brug:", kWindowFont,
                     kTopCentred);
    RamibrugG.Create(PnlRamIbrug, "RamibrugG", {3, 15, 118, 95}, kTahoma16Bold, clRed, clBtnFace,
                     10);
    LblRamiBrug.Create(PnlRamIbrug, "LblRamiBrug", {1, 111, 123, 13}, "100 MB", kSansBold11,
                       kBottomCentred);

    ComputerInfoBox.Create(*this, "ComputerInfoBox", {0, 0, 585, 89},
                           "Computer info:", kWindowFont);
    // Despite the names, LblWinStartUp shows the running time and LblWinUpTime the start time,
    // matching the captions in front of them.
    LblWinStartUpInfo.Create(ComputerInfoBox, "LblWinStartUpInfo", {10, 18, 181, 14},
                             "Din computer har været tændt i:", kTahoma12, kTransparent);
    // Each WinUpTimer1 tick moves this label to just after its caption, so its design left counts
    // only before the first tick.
    LblWinStartUp.Create(ComputerInfoBox, "LblWinStartUp", {195, 18, 89, 14}, "LblWinStartUp",
                         kTahoma12Bold, kTransparent);
    LblCPUInfo.Create(ComputerInfoBox, "LblCPUInfo", {140, 68, 139, 14},
                      "Din CPU hastighed er lige nu:", kWindowFont);
    // "Loader" shows until the first clock measurement posts its figure.
    LblCPUHz.Create(ComputerInfoBox, "LblCPUHz", {288, 68, 40, 14}, "Loader", kSansBold11);
    LblWinUpTime.Create(ComputerInfoBox, "LblWinUpTime", {148, 44, 85, 14}, "LblWinUpTime",
                        kTahoma12Bold, kTransparent);
    LblWinUpTimeInfo.Create(ComputerInfoBox, "LblWinUpTimeInfo", {10, 44, 135, 14},
                            "Du tænte din computer:", kTahoma12, kTransparent);
    // Its click toggles CPUTimer on and off.
    SBtnCPU.Create(ComputerInfoBox, "SBtnCPU", {488, 66, 89, 17}, "CPU Start/Stop", kWindowFont,
                   false);
    // The tick moves it to 10 + 76 + 5 = 91, after LblOSInfo, and the CPU labels follow in a chain
    // behind it.
    LblOS.Create(ComputerInfoBox, "LblOS", {90, 67, 45, 14}, "OS info", kTahoma12Bold);
    LblOSInfo.Create(ComputerInfoBox, "LblOSInfo", {10, 67, 76, 14}, "Du køre med:", kTahoma12);

    // The names do not follow the captions: B2 is the disk menu's "TB" item and B3 the memory
    // menu's "B" item. The handlers set DiskFormat and RamFormat to those captions.
    B1.Create("B1", "B");
    KB1.Create("KB1", "KB");
    MB1.Create("MB1", "MB");
    GB1.Create("GB1", "GB");
    B2.Create("B2", "TB");
    B3.Create("B3", "B");
    KB2.Create("KB2", "KB");
    MB2.Create("MB2", "MB");
    GB2.Create("GB2", "GB");
    // Each unit menu marks the unit in use.
    for (TMenuItem* unit : {&B1, &KB1, &MB1, &GB1, &B2, &B3, &KB2, &MB2, &GB2})
        unit->SetRadioItem(true);
    // The disk menu has five units, up to TB, and the memory menu four, up to GB.
    BytePopupMenu.Create("BytePopupMenu", {&B1, &KB1, &MB1, &GB1, &B2});
    RamPopMenu.Create("RamPopMenu", {&B3, &KB2, &MB2, &GB2});
    // A right-click on either group box opens its unit menu, as the "Højreklik" labels say.
    HDDGroupBox.SetPopupMenu(&BytePopupMenu);
    RamGroupBox.SetPopupMenu(&RamPopMenu);

    // For the keyboard: the drive list (whose menu is the disk box's), the
    // two boxes with their unit menus and the clock's button.
    SetTabOrder({&DriveBox, &HDDGroupBox, &RamGroupBox, &SBtnCPU});
    // Screen readers name each gauge by the caption above it.
    LedigGauge.SetAccessibleLabel(LblFri);
    BrugtGauge.SetAccessibleLabel(LblBrugt);
    RamFriG.SetAccessibleLabel(LblRAMFree);
    RamibrugG.SetAccessibleLabel(LblRAMUse);

    // Only this timer is given an interval, 500. The other four keep the timer class's default.
    WinUpTimer1.Create("WinUpTimer1", 500);
    ByteTimer.Create("ByteTimer");
    RamTimer1.Create("RamTimer1");
    CPUTimer.Create("CPUTimer");
    // The captions above stay the Danish design texts until LangTimer's first tick replaces them
    // from the language file.
    LangTimer.Create("LangTimer");
}

}  // namespace pulvik
