// The main window's design: every visible control's place, size, caption
// and font, one row each, for the layout tests of both backends.
#pragma once

#include <map>
#include <string>

#include "app/PulvikUnit1.h"

namespace pulvik::design {

// Every visible control of the main window by its component name.
inline std::map<std::string, TControl*> ControlsByName(TPulvikFrm& f) {
    // Each control appears here by the address of its member in the form. A test then finds the
    // control for a row of kLayout by that row's name field, so a row matches a control only when
    // the name equals the control's Name(). The form itself is not in this array, so a row whose
    // parent is "PulvikFrm" has no entry in the map and must be looked up some other way.
    TControl* controls[] = {&f.HDDGroupBox,   &f.PnlHDInfo1,       &f.LblFri,
                            &f.LedigGauge,    &f.LblDiskLedig,     &f.PnlHDInfo2,
                            &f.BrugtGauge,    &f.LblDiskBrugt,     &f.LblBrugt,
                            &f.ConfigSBtn,    &f.RamGroupBox,      &f.TrickSBtn,
                            &f.DriveBox,      &f.LblKlikInfo,      &f.PnliAlt,
                            &f.PnlRamIalt,    &f.PnlRamFri,        &f.PnlRamIbrug,
                            &f.LblRAMUse,     &f.RamibrugG,        &f.LblRamiBrug,
                            &f.LblRAMFree,    &f.RamFriG,          &f.LblRam2,
                            &f.LblKlikInfoHD, &f.ComputerInfoBox,  &f.LblWinStartUpInfo,
                            &f.LblWinStartUp, &f.LblCPUInfo,       &f.LblCPUHz,
                            &f.LblWinUpTime,  &f.LblWinUpTimeInfo, &f.SBtnCPU,
                            &f.LblOS,         &f.LblOSInfo};
    std::map<std::string, TControl*> byName;
    // The key is what Name() returns at run time, not the member's spelling; if two controls
    // returned the same name, the later one in the array would replace the earlier one.
    for (TControl* control : controls) byName[control->Name()] = control;
    return byName;
}

// As designed; from the caption on one line; the parent's inner width at
// its edge; wrapped at the designed width, in whole lines; the designed
// width, with the height the toolkit gives a drop-down list.
enum class Sizing { Fixed, AutoWidth, AlignedEdge, Wrapped, DropDown };

// One row of the design: the control and its parent by component name, its designed rectangle, and
// how the test should treat that rectangle's size.
struct Placed {
    const char* name;
    const char* parent;
    // The designed numbers; sizing decides which of them a backend must match exactly, for example
    // only left and top for AutoWidth, whose width follows the caption.
    int left, top, width, height;
    Sizing sizing;
    // The designed text; the gauges and the bare panels have "", and the rows with visible false
    // keep their caption all the same.
    const char* caption;
    const char* font;
    int fontHeight;
    // bold and visible are checked per row, so ConfigSBtn and TrickSBtn, which have visible false,
    // still carry a full place and font.
    bool bold;
    bool visible;
};

// One-letter aliases keep each of the 35 rows of kLayout short enough to scan as a table; they
// stand only for the Sizing values above.
inline constexpr Sizing F = Sizing::Fixed;
inline constexpr Sizing A = Sizing::AutoWidth;
inline constexpr Sizing E = Sizing::AlignedEdge;
inline constexpr Sizing W = Sizing::Wrapped;
inline constexpr Sizing D = Sizing::DropDown;
// The rows point at these two constants, so every row's font is one of exactly two names and can
// be compared by text.
inline constexpr const char* kSans = "MS Sans Serif";
inline constexpr const char* kTahoma = "Tahoma";

// The design, row by row; gauges have no caption.
inline const Placed kLayout[] = {
    {"ConfigSBtn", "PulvikFrm", 272, 120, 41, 17, F, "Indstil", kSans, -11, true, false},
    {"TrickSBtn", "PulvikFrm", 272, 227, 41, 17, F, "Tricks", kSans, -11, true, false},
    {"HDDGroupBox", "PulvikFrm", 8, 100, 257, 171, F, "Harddisk info:", kTahoma, -11, false, true},
    {"RamGroupBox", "PulvikFrm", 320, 100, 257, 171, F, "RamInfo:", kSans, -11, false, true},
    {"ComputerInfoBox", "PulvikFrm", 0, 0, 585, 89, F, "Computer info:", kSans, -11, false, true},
    // The computer-information box.
    {"LblWinStartUpInfo", "ComputerInfoBox", 10, 18, 181, 14, A,
     "Din computer har været tændt i:", kTahoma, -12, false, true},
    {"LblWinStartUp", "ComputerInfoBox", 195, 18, 89, 14, A, "LblWinStartUp", kTahoma, -12, true,
     true},
    {"LblCPUInfo", "ComputerInfoBox", 140, 68, 139, 14, A, "Din CPU hastighed er lige nu:", kSans,
     -11, false, true},
    {"LblCPUHz", "ComputerInfoBox", 288, 68, 40, 14, A, "Loader", kSans, -11, true, true},
    {"LblWinUpTime", "ComputerInfoBox", 148, 44, 85, 14, A, "LblWinUpTime", kTahoma, -12, true,
     true},
    {"LblWinUpTimeInfo", "ComputerInfoBox", 10, 44, 135, 14, A, "Du tænte din computer:", kTahoma,
     -12, false, true},
    {"SBtnCPU", "ComputerInfoBox", 488, 66, 89, 17, F, "CPU Start/Stop", kSans, -11, false, true},
    {"LblOS", "ComputerInfoBox", 90, 67, 45, 14, A, "OS info", kTahoma, -12, true, true},
    {"LblOSInfo", "ComputerInfoBox", 10, 67, 76, 14, A, "Du køre med:", kTahoma, -12, false, true},
    // The disk box.
    {"LblKlikInfo", "HDDGroupBox", 132, 153, 117, 13, W, "Højreklik og vælg format", kTahoma, -11,
     false, true},
    {"PnlHDInfo1", "HDDGroupBox", 4, 13, 125, 120, F, "", kTahoma, -11, false, true},
    {"PnlHDInfo2", "HDDGroupBox", 129, 13, 125, 120, F, "", kTahoma, -11, false, true},
    {"DriveBox", "HDDGroupBox", 4, 149, 119, 19, D, "", kTahoma, -11, false, true},
    {"PnliAlt", "HDDGroupBox", 4, 133, 251, 15, F, "Ialt: 20.000 MB", kTahoma, -11, true, true},
    {"LblFri", "PnlHDInfo1", 1, 1, 123, 13, E, "Fri plads på drev C:", kTahoma, -11, false, true},
    {"LedigGauge", "PnlHDInfo1", 5, 16, 115, 90, F, "", kTahoma, -16, true, true},
    {"LblDiskLedig", "PnlHDInfo1", 1, 106, 123, 13, E, "5.000 MB", kTahoma, -11, true, true},
    {"BrugtGauge", "PnlHDInfo2", 6, 14, 115, 90, F, "", kTahoma, -16, true, true},
    {"LblDiskBrugt", "PnlHDInfo2", 1, 106, 123, 13, E, "15.000 MB", kTahoma, -11, true, true},
    {"LblBrugt", "PnlHDInfo2", 1, 1, 123, 13, E, "Brugt plads på drev C:", kTahoma, -11, false,
     true},
    // The memory box.
    {"LblKlikInfoHD", "RamGroupBox", 77, 154, 115, 13, W, "Højreklik og vælg format", kSans, -11,
     false, true},
    {"PnlRamIalt", "RamGroupBox", 4, 138, 252, 15, F, "PnlRamIalt", kSans, -11, true, true},
    {"PnlRamFri", "RamGroupBox", 130, 13, 125, 125, F, "", kSans, -11, false, true},
    {"PnlRamIbrug", "RamGroupBox", 4, 13, 125, 125, F, "", kSans, -11, false, true},
    {"LblRAMFree", "PnlRamFri", 1, 1, 123, 13, E, "Ram fri:", kSans, -11, false, true},
    {"RamFriG", "PnlRamFri", 3, 13, 120, 95, F, "", kTahoma, -16, true, true},
    {"LblRam2", "PnlRamFri", 1, 111, 123, 13, E, "412 MB", kSans, -11, true, true},
    {"LblRAMUse", "PnlRamIbrug", 1, 1, 123, 13, E, "Ram i brug:", kSans, -11, false, true},
    {"RamibrugG", "PnlRamIbrug", 3, 15, 118, 95, F, "", kTahoma, -16, true, true},
    {"LblRamiBrug", "PnlRamIbrug", 1, 111, 123, 13, E, "100 MB", kSans, -11, true, true},
};

}  // namespace pulvik::design
