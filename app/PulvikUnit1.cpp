// The main window's wiring and handlers. Each handler reads the platform,
// asks the platform-free builders for its texts and writes captions and
// gauges.
#include "app/PulvikUnit1.h"

#include "app/IndstilUnit.h"
#include "app/WindowPlacement.h"
#include "controls/Application.h"
#include "format/IntegerText.h"
#include "probes/CpuClock.h"
#include "probes/DiskPanel.h"
#include "probes/GaugePercent.h"
#include "probes/MemoryPanel.h"
#include "probes/OsText.h"
#include "probes/RunningTime.h"
#include "settings/ConfigFile.h"
#include "settings/IniFile.h"
#include "settings/LanguageFile.h"

namespace pulvik {
namespace {

// Places a value label 5 pixels after the label in front of it.
void PlaceAfter(TLabel& value, const TLabel& caption) {
    value.SetLeft(caption.Left() + caption.Width() + 5);
}

TDriveItems ToDriveItems(const DriveList& list) {
    TDriveItems items;
    for (const DriveEntry& entry : list.entries) items.items.push_back({entry.drive, entry.text});
    items.defaultIndex = list.workingDirectoryIndex;
    return items;
}

}  // namespace

TPulvikFrm::TPulvikFrm(Platform& platform, const Locale& locale)
    : platform_(platform), locale_(locale) {
    CreateLayout();
    DriveBox.SetDriveSource(
        [this] {
            const DriveList drives = platform_.Drives();
            driveLabels_.clear();
            for (const DriveEntry& entry : drives.entries) driveLabels_[entry.drive] = entry.label;
            return ToDriveItems(drives);
        },
        [this] { return platform_.DrivesChanged(); });
    WireEvents();
    // The clock is measured, and drives are asked, on threads of their own,
    // so the window never waits; their answers come back through here.
    platform_.SetDiskSpaceListener([this] { PostToWindow([this] { ShowDiskSpace(); }); });
    clock_ = std::make_unique<ClockMeasurement>(platform_, [this](double mhz) {
        PostToWindow([this, mhz] { LblCPUHz.SetCaption(CpuClockText(mhz, locale_)); });
    });
}

TPulvikFrm::~TPulvikFrm() {
    clock_.reset();
    platform_.SetDiskSpaceListener(nullptr);
}

void TPulvikFrm::PostToWindow(std::function<void()> step) {
    TApplication* application = Application();
    if (application == nullptr) return;
    application->Post([alive = std::weak_ptr<int>(alive_), step = std::move(step)] {
        if (alive.lock()) step();
    });
}

void TPulvikFrm::WireEvents() {
    OnCreate = [this] { FormCreate(); };
    OnClose = [this](TCloseAction& action) { FormClose(action); };
    WinUpTimer1.OnTimer = [this] { WinUpTimer1Timer(); };
    ByteTimer.OnTimer = [this] { DriveBoxChange(); };
    DriveBox.OnChange = [this] { DriveBoxChange(); };
    RamTimer1.OnTimer = [this] { RamTimer1Timer(); };
    CPUTimer.OnTimer = [this] { CPUTimerTimer(); };
    LangTimer.OnTimer = [this] { LangTimerTimer(); };
    SBtnCPU.OnClick = [this] { SBtnCPUClick(); };
    ConfigSBtn.OnClick = [this] { ConfigSBtnClick(); };
    B1.OnClick = [this] { B1Click(); };
    KB1.OnClick = [this] { KB1Click(); };
    MB1.OnClick = [this] { MB1Click(); };
    GB1.OnClick = [this] { GB1Click(); };
    B2.OnClick = [this] { B2Click(); };
    B3.OnClick = [this] { B3Click(); };
    KB2.OnClick = [this] { KB2Click(); };
    MB2.OnClick = [this] { MB2Click(); };
    GB2.OnClick = [this] { GB2Click(); };
}

void TPulvikFrm::FormCreate() {
    LblOS.SetCaption(OperatingSystemText(platform_.Identity()));
    DiskFormat = "GB";
    RamFormat = "MB";
    GB1.SetChecked(true);
    MB2.SetChecked(true);
    ReadPosition();
}

// Moves the window to the stored position. A missing file or key keeps the
// design position quietly; a stored text that is no integer raises the
// conversion failure (the top, if it converted, is applied first). A place
// wholly off every screen keeps the design position; one whose title the
// user could not reach is moved onto the nearest screen. Where the window
// system places windows itself, nothing is applied.
void TPulvikFrm::ReadPosition() {
    StoredPosition stored = ReadStoredPosition(platform_);
    TopText = stored.top.value_or("Fejl");
    LeftText = stored.left.value_or("Fejl");
    // A Wayland compositor places the window itself.
    if (Application() && !Application()->CanPlaceWindows()) return;
    int top = Top();
    int left = Left();
    auto place = [&] {
        std::vector<TBounds> screens;
        if (Application()) screens = Application()->ScreenAreas();
        std::optional<TBounds> placed = PlaceOnScreens({left, top, Width(), Height()}, screens);
        if (!placed) return;
        SetTop(placed->top);
        SetLeft(placed->left);
    };
    if (stored.top) top = StrToInt(TopText);
    if (stored.left) {
        try {
            left = StrToInt(LeftText);
        } catch (...) {
            place();
            throw;
        }
    }
    place();
}

void TPulvikFrm::FormClose(TCloseAction&) {
    // A position that cannot be written is reported, and the window closes
    // all the same: it must never be impossible to close.
    try {
        SaveWindowPosition();
    } catch (const std::exception& failure) {
        if (Application()) Application()->ShowException(failure);
    }
}

void TPulvikFrm::SaveWindowPosition() {
    // A Wayland client cannot learn its place; the stored one stays as it is.
    if (Application() && !Application()->CanPlaceWindows()) return;
    LeftText = IntToStr(LastLeft());
    TopText = IntToStr(LastTop());
    SavePosition(platform_, TopText, LeftText);
}

void TPulvikFrm::WinUpTimer1Timer() {
    std::uint64_t tick = platform_.TickCount();
    LblWinUpTime.SetCaption(StartTimeText(StartLocalTime(platform_, tick), locale_));
    LblWinStartUp.SetCaption(
        RunningTimeText(tick, TimeWords{DaysText, HoursText, MinutesText, SecText}));
    PlaceAfter(LblWinUpTime, LblWinUpTimeInfo);
    PlaceAfter(LblWinStartUp, LblWinStartUpInfo);
    // The system's name follows its caption too, so a longer caption (another
    // language, another face) never hides it.
    PlaceAfter(LblOS, LblOSInfo);
    PlaceAfter(LblCPUInfo, LblOS);
    PlaceAfter(LblCPUHz, LblCPUInfo);
}

void TPulvikFrm::DriveBoxChange() {
    // The figures come when the drive answers; a drive that has not
    // answered in time counts as unreadable until it does.
    platform_.RequestDiskSpace(DriveBox.Drive());
    ShowDiskSpace();
    ShowDriveCaptions(DriveBox.Drive());
}

void TPulvikFrm::ShowDriveCaptions(const std::string& drive) {
    const auto label = driveLabels_.find(drive);
    const std::string driveLabel = label != driveLabels_.end() ? label->second : std::string();
    // Measuring texts costs a text layout each: only when what they are
    // made of has changed since the last tick.
    const std::string made = drive + '\n' + driveLabel + '\n' + DiskFreeText + '\n' + DiskUseText;
    if (made == driveCaptionsMadeOf_) return;
    driveCaptionsMadeOf_ = made;
    auto fitted = [&](const TLabel& caption, const std::string& word) {
        return FittingDriveCaption(
            word, drive, driveLabel, caption.Width(),
            [&](const std::string& text) { return caption.TextWidth(text); });
    };
    LblFri.SetCaption(fitted(LblFri, DiskFreeText));
    LblBrugt.SetCaption(fitted(LblBrugt, DiskUseText));
}

void TPulvikFrm::ShowDiskSpace() {
    const DiskSpaceAnswer answer = platform_.DiskSpaceNow(DriveBox.Drive());
    if (answer.pending) return;
    const std::int64_t size = answer.space.size;
    const std::int64_t free = answer.space.free;
    if (auto texts = DiskPanelTexts(size, free, DiskFormat, TotalText, locale_)) {
        LblDiskBrugt.SetCaption(texts->used);
        LblDiskLedig.SetCaption(texts->free);
        PnliAlt.SetCaption(texts->total);
    }
    const GaugeShares shares = GaugeSharesOf(size, free);
    BrugtGauge.SetProgress(shares.used);
    LedigGauge.SetProgress(shares.free);
}

void TPulvikFrm::RamTimer1Timer() {
    MemoryCounts memory = platform_.Memory();
    if (auto texts = MemoryPanelTexts(memory.totalBytes, memory.availableBytes, RamFormat,
                                      TotalText, locale_)) {
        PnlRamIalt.SetCaption(texts->total);
        LblRam2.SetCaption(texts->free);
        LblRamiBrug.SetCaption(texts->inUse);
    }
    const GaugeShares shares = GaugeSharesOf(memory.totalBytes, memory.availableBytes);
    RamibrugG.SetProgress(shares.used);
    RamFriG.SetProgress(shares.free);
}

// Starts a measurement on the clock's own thread, unless one still runs;
// its figure shows when it is done.
void TPulvikFrm::CPUTimerTimer() {
    clock_->Start();
}

void TPulvikFrm::LangTimerTimer() {
    LanguageTick tick = ReadLanguageTick(platform_);
    LangCode = tick.langCode;
    using Item = LanguageItem;
    SetCaption(tick.Value(Item::PulvikFrm));
    LblWinStartUpInfo.SetCaption(tick.Value(Item::LblWinStartUpInfo));
    LblWinUpTimeInfo.SetCaption(tick.Value(Item::LblWinUpTimeInfo));
    LblOSInfo.SetCaption(tick.Value(Item::LblOSInfo));
    LblCPUInfo.SetCaption(tick.Value(Item::LblCPUInfo));
    ComputerInfoBox.SetCaption(tick.Value(Item::ComputerInfoBox));
    HDDGroupBox.SetCaption(tick.Value(Item::HDDGroupBox));
    RamGroupBox.SetCaption(tick.Value(Item::RamGroupBox));
    LblKlikInfoHD.SetCaption(tick.Value(Item::LblKlikInfoHD));
    LblKlikInfo.SetCaption(tick.Value(Item::LblKlikInfo));
    TotalText = tick.Value(Item::TotalLang);
    LblRAMUse.SetCaption(tick.Value(Item::LblRAMUse));
    LblRAMFree.SetCaption(tick.Value(Item::LblRAMFree));
    DiskFreeText = tick.Value(Item::LblDiskFree);
    DiskUseText = tick.Value(Item::LblDiskUse);
    DaysText = tick.Value(Item::Days);
    HoursText = tick.Value(Item::Hours);
    MinutesText = tick.Value(Item::Minutes);
    SecText = tick.Value(Item::Sec);
}

void TPulvikFrm::SBtnCPUClick() {
    CPUTimer.SetEnabled(!CPUTimer.Enabled());
}

void TPulvikFrm::ConfigSBtnClick() {
    if (FrmIndstil) FrmIndstil->Show();
}

void TPulvikFrm::B1Click() {
    DiskFormat = "B";
    B1.SetChecked(true);
}
void TPulvikFrm::KB1Click() {
    DiskFormat = "KB";
    KB1.SetChecked(true);
}
void TPulvikFrm::MB1Click() {
    DiskFormat = "MB";
    MB1.SetChecked(true);
}
void TPulvikFrm::GB1Click() {
    DiskFormat = "GB";
    GB1.SetChecked(true);
}
void TPulvikFrm::B2Click() {
    DiskFormat = "TB";
    B2.SetChecked(true);
}
void TPulvikFrm::B3Click() {
    RamFormat = "B";
    B3.SetChecked(true);
}
void TPulvikFrm::KB2Click() {
    RamFormat = "KB";
    KB2.SetChecked(true);
}
void TPulvikFrm::MB2Click() {
    RamFormat = "MB";
    MB2.SetChecked(true);
}
void TPulvikFrm::GB2Click() {
    RamFormat = "GB";
    GB2.SetChecked(true);
}

}  // namespace pulvik
