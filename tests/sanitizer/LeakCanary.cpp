// Leaks on purpose from inside a timer tick of the real application object,
// with the layout fonts loaded, and exits. Run with the leak suppressions,
// LeakSanitizer must still report the leak: a suppression broad enough to
// hide it would hide our own leaks too.
#include "controls/Application.h"
#include "controls/Timer.h"

namespace {

void* volatile kept;

__attribute__((noinline)) void LeakInsideATimerTick() {
    kept = new char[64];
    kept = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    pulvik::TApplication application(argc, argv);
    application.Initialize();
    pulvik::TTimer timer;
    timer.Create("LeakTimer", 1);
    timer.OnTimer = [&application] {
        LeakInsideATimerTick();
        application.Terminate();
    };
    return application.Run();
}
