#include "controls/Timer.h"

#include <QTimer>

#include "controls/Application.h"

namespace pulvik {

struct NativeTimer {
    QTimer timer;
};

TTimer::TTimer() = default;
TTimer::~TTimer() = default;

void TTimer::Create(const std::string& name, int interval, bool enabled) {
    name_ = name;
    interval_ = interval;
    native_ = std::make_unique<NativeTimer>();
    native_->timer.setObjectName(QString::fromStdString(name));
    native_->timer.setInterval(interval);
    // A tick fires the handler; a tick due while a handler runs waits, and
    // the timer does not queue further ones.
    QObject::connect(&native_->timer, &QTimer::timeout, &native_->timer, [this] { Tick(); });
    SetEnabled(enabled);
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled)
        native_->timer.start();  // restarts the interval
    else
        native_->timer.stop();
}

void TTimer::Tick() {
    FireEvent(OnTimer);
}

}  // namespace pulvik
