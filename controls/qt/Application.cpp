#include "controls/Application.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFontDatabase>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QSessionManager>
#include <QSocketNotifier>
#include <utility>

#include "controls/Form.h"
#include "controls/qt/NativeControl.h"
#include "format/Locale.h"

namespace pulvik {
namespace {

int signalPipe[2] = {-1, -1};

// Qt's X11 backend ends the process with exit() when the display goes away
// (often the first thing at a logout). Keep the place as a session's end
// would: the application object and its main form still exist then, as
// exit() unwinds no stack.
void OnExitWhileRunning() {
    if (Application()) Application()->DisplayLost();
}

void OnStopSignal(int) {
    char byte = 1;
    ssize_t ignored = write(signalPipe[1], &byte, 1);
    (void)ignored;
}

// The faces the layout names, where Debian's fonts-wine has them: free faces
// with Tahoma's and MS Sans Serif's metrics, so captions take the widths they
// were laid out for. Tahoma stands in where MS Sans Serif is missing, and on
// a scaled screen: there only the regular Tahoma outline is loaded, since MS
// Sans Serif's glyphs keep their 1x size while the spacing scales, and the
// bold Tahoma is bold only in its small bitmaps (its outline is thin), so
// Qt makes bold from the regular face instead.
void LoadLayoutFonts() {
    const bool scaled = qApp->devicePixelRatio() != 1.0;
    QStringList files = {QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")};
    if (!scaled)
        files << QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf")
              << QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
    for (const QString& file : files) {
        if (QFile::exists(file)) QFontDatabase::addApplicationFont(file);
    }
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"));
}

// The time separator is the character after the hour in the short time
// format.
std::string TimeSeparator(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    int i = 0;
    while (i < format.size() && format[i] != QLatin1Char('h') && format[i] != QLatin1Char('H')) ++i;
    while (i < format.size() && (format[i] == QLatin1Char('h') || format[i] == QLatin1Char('H')))
        ++i;
    if (i >= format.size() || format[i].isLetterOrNumber() || format[i] == QLatin1Char('\''))
        return ":";
    return QString(format[i]).toStdString();
}

}  // namespace

struct NativeApplication : QObject {
    NativeApplication(int& argc, char** argv) : app(argc, argv) {}
    QApplication app;
    std::unique_ptr<QSocketNotifier> signalNotifier;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &app && event->type() == QEvent::LocaleChange && Application())
            Application()->Initialize();
        return false;
    }
};

// A queued call crosses threads safely and runs on the user-interface
// thread's event loop.
void TApplication::NativeWakeForPosted() {
    QMetaObject::invokeMethod(
        native_.get(), [this] { RunPosted(); }, Qt::QueuedConnection);
}

void DeleteNative(NativeApplication* native) {
    delete native;
}

void TApplication::NativeCreate(int& argc, char** argv) {
    native_.reset(new NativeApplication(argc, argv));
    QApplication::setQuitOnLastWindowClosed(false);
    native_->app.installEventFilter(native_.get());
    static bool exitHookSet = false;
    if (!exitHookSet) std::atexit(OnExitWhileRunning);
    exitHookSet = true;

    // Before the main form shows there is no place to keep; a stop request
    // also ends a failure box that holds up the start.
    auto shutdown = [this] { Stop(running_); };
    QObject::connect(&native_->app, &QGuiApplication::commitDataRequest, native_.get(),
                     [shutdown](QSessionManager&) { shutdown(); });
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) == 0) {
        fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
        native_->signalNotifier =
            std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
        QObject::connect(native_->signalNotifier.get(), &QSocketNotifier::activated, native_.get(),
                         [shutdown] {
                             char byte;
                             ssize_t ignored = read(signalPipe[0], &byte, 1);
                             (void)ignored;
                             shutdown();
                         });
        struct sigaction action = {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    }
}

void TApplication::NativeDestroy() {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::signal(signal, SIG_DFL);
    native_->signalNotifier.reset();
    for (int& fd : signalPipe) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

void TApplication::NativeFailureBox(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, ToQString(title), ToQString(text), QMessageBox::Ok);
    box.exec();
}

void TApplication::Initialize() {
    static bool fontsLoaded = false;
    if (!fontsLoaded) LoadLayoutFonts();
    fontsLoaded = true;
    ReadLocale();
}

void TApplication::ReadLocale() {
    QLocale locale = QLocale::system();
    Locale facts;
    facts.thousands = locale.groupSeparator().toStdString();
    facts.decimal = locale.decimalPoint().toStdString();
    for (int day = 1; day <= 7; ++day)  // Qt counts from Monday, the names from Sunday
        facts.dayNames[day % 7] = locale.dayName(day, QLocale::LongFormat).toStdString();
    for (int month = 1; month <= 12; ++month)
        facts.monthNames[month - 1] =
            locale.standaloneMonthName(month, QLocale::LongFormat).toStdString();
    facts.timeSeparator = TimeSeparator(locale);
    SetLocale(std::move(facts));
}

// The title names the program's class; window titles show exactly the
// window's caption, so Qt must append no display name to them.
void TApplication::NativeSetTitle() {
    QApplication::setApplicationName(ToQString(title_));
    QGuiApplication::setApplicationDisplayName(QString(""));
}

int TApplication::Run() {
    if (shutDown_) return 0;
    if (mainForm_) mainForm_->Show();
    running_ = true;
    int result = native_->app.exec();
    running_ = false;
    return result;
}

void TApplication::CloseDialogs() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (dialog && dialog->isVisible()) dialog->done(0);
    }
}

void TApplication::Terminate() {
    QCoreApplication::quit();
}

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents();
}

void TApplication::NativeReleaseMouse() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

std::vector<TBounds> TApplication::ScreenAreas() const {
    std::vector<TBounds> areas;
    for (QScreen* screen : QGuiApplication::screens()) {
        QRect r = screen->availableGeometry();
        areas.push_back({r.x(), r.y(), r.width(), r.height()});
    }
    return areas;
}

bool TApplication::CanPlaceWindows() const {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace pulvik
