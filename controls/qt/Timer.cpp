#include "controls/Timer.h"

#include <QTimer>

namespace pulvik {

struct NativeTimer {
    QTimer timer;
};

void DeleteNative(NativeTimer* native) {
    delete native;
}

// A tick due while a handler runs waits, and the timer queues no further
// ones.
void TTimer::NativeCreate() {
    native_.reset(new NativeTimer);
    native_->timer.setObjectName(QString::fromStdString(name_));
    native_->timer.setInterval(interval_);
    QObject::connect(&native_->timer, &QTimer::timeout, &native_->timer, [this] { Tick(); });
}

void TTimer::NativeStart() {
    native_->timer.start();  // restarts the interval
}

void TTimer::NativeStop() {
    native_->timer.stop();
}

}  // namespace pulvik
