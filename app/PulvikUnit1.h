// The main window: its components, its shared state and its handlers.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "controls/DriveComboBox.h"
#include "controls/Form.h"
#include "controls/Gauge.h"
#include "controls/GroupBox.h"
#include "controls/Label.h"
#include "controls/Menus.h"
#include "controls/Panel.h"
#include "controls/SpeedButton.h"
#include "controls/Timer.h"
#include "format/Locale.h"
#include "platform/Platform.h"
#include "probes/ClockMeasurement.h"

namespace pulvik {

class TPulvikFrm : public TForm {
  public:
    // Builds the window and its controls from the layout and arms the
    // timers; the creation step runs when the application adds the form.
    // Numbers, dates and times are written in the locale, which the window
    // reads at each tick and which must outlive it (the application object's
    // follows the user's changes).
    explicit TPulvikFrm(Platform& platform, const Locale& locale = DefaultLocale());
    // Ends a clock measurement under way and stops hearing drive answers.
    ~TPulvikFrm() override;

    // Components, in the order of the design.
    TGroupBox HDDGroupBox;
    TPanel PnlHDInfo1;
    TLabel LblFri;
    TGauge LedigGauge;
    TLabel LblDiskLedig;
    TPanel PnlHDInfo2;
    TGauge BrugtGauge;
    TLabel LblDiskBrugt;
    TLabel LblBrugt;
    TSpeedButton ConfigSBtn;
    TGroupBox RamGroupBox;
    TSpeedButton TrickSBtn;
    TTimer WinUpTimer1;
    TDriveComboBox DriveBox;
    TPopupMenu BytePopupMenu;
    TMenuItem B1;
    TMenuItem KB1;
    TMenuItem MB1;
    TMenuItem GB1;
    TMenuItem B2;
    TTimer ByteTimer;
    TLabel LblKlikInfo;
    TPanel PnliAlt;
    TTimer RamTimer1;
    TPopupMenu RamPopMenu;
    TMenuItem B3;
    TMenuItem KB2;
    TMenuItem MB2;
    TMenuItem GB2;
    TPanel PnlRamIalt;
    TPanel PnlRamFri;
    TPanel PnlRamIbrug;
    TLabel LblRAMUse;
    TGauge RamibrugG;
    TLabel LblRamiBrug;
    TLabel LblRAMFree;
    TGauge RamFriG;
    TLabel LblRam2;
    TLabel LblKlikInfoHD;
    TGroupBox ComputerInfoBox;
    TLabel LblWinStartUpInfo;
    TLabel LblWinStartUp;
    TLabel LblCPUInfo;
    TLabel LblCPUHz;
    TLabel LblWinUpTime;
    TLabel LblWinUpTimeInfo;
    TTimer CPUTimer;
    TSpeedButton SBtnCPU;
    TLabel LblOS;
    TLabel LblOSInfo;
    TTimer LangTimer;

    // The window's own state.
    std::string DiskFormat;
    std::string RamFormat;
    std::string TopText;
    std::string LeftText;
    std::string LangCode;
    std::string TotalText;
    std::string DiskUseText;
    std::string DiskFreeText;
    std::string DaysText;
    std::string HoursText;
    std::string MinutesText;
    std::string SecText;

    // Window events.
    void FormCreate();
    void FormClose(TCloseAction& action);

    // Timers.
    void WinUpTimer1Timer();
    void DriveBoxChange();
    void RamTimer1Timer();
    void CPUTimerTimer();
    void LangTimerTimer();

    // Buttons.
    void SBtnCPUClick();
    void ConfigSBtnClick();

    // Unit menus.
    void B1Click();
    void KB1Click();
    void MB1Click();
    void GB1Click();
    void B2Click();
    void B3Click();
    void KB2Click();
    void MB2Click();
    void GB2Click();

    // Stores the current position in config.ini; raises EIniFileException
    // when it cannot be written.
    void SaveWindowPosition();

  private:
    void CreateLayout();
    void ReadPosition();
    void WireEvents();
    // The picked drive's newest figures and gauges; kept as they are while
    // its first answer is on the way.
    void ShowDiskSpace();
    // Runs the step on the window's thread, unless the window is gone by
    // then. For answers that arrive on other threads.
    void PostToWindow(std::function<void()> step);

    // Names the drive in the captions above the gauges so that each fits.
    void ShowDriveCaptions(const std::string& drive);

    Platform& platform_;
    const Locale& locale_;
    // The file systems' labels by drive, as the drive list last gave them.
    std::map<std::string, std::string> driveLabels_;
    // The drive, label and words the drive captions were last made of.
    std::string driveCaptionsMadeOf_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    // Last, so that it ends first: its figures go to the controls above.
    std::unique_ptr<ClockMeasurement> clock_;
};

}  // namespace pulvik
