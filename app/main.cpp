// Start-up: the application object, the main window, the hidden settings
// window, then the run loop.
#include "app/IndstilUnit.h"
#include "app/PulvikUnit1.h"
#include "controls/Application.h"
#include "platform/SystemPlatform.h"

int main(int argc, char** argv) {
    using namespace pulvik;
    std::unique_ptr<Platform> platform = CreateSystemPlatform();
    TApplication application(argc, argv);
    application.Initialize();
    application.SetTitle("Pulvik");

    TPulvikFrm pulvikFrm(*platform);
    application.AddForm(pulvikFrm);
    TFrmIndstil frmIndstil;
    FrmIndstil = &frmIndstil;
    application.AddForm(frmIndstil);

    // At the session's end or on a request to stop, keep the position as a
    // close would, quietly if it cannot be written.
    application.OnShutdown = [&pulvikFrm] {
        try {
            pulvikFrm.SaveWindowPosition();
        } catch (const std::exception&) {
        }
    };
    int result = application.Run();
    FrmIndstil = nullptr;
    return result;
}
