// Start-up: the application object, the main window, the hidden settings
// window, then the run loop.
#include <iostream>

#include "app/CommandLine.h"
#include "app/IndstilUnit.h"
#include "app/PulvikUnit1.h"
#include "controls/Application.h"
#include "controls/Display.h"
#include "platform/SystemPlatform.h"

int main(int argc, char** argv) {
    using namespace pulvik;
    // --help and --version answer without a display.
    switch (ChooseCommandLineAction(argc, argv)) {
        case CommandLineAction::PrintHelp:
            std::cout << HelpText();
            return 0;
        case CommandLineAction::PrintVersion:
            std::cout << VersionText();
            return 0;
        case CommandLineAction::Run:
            break;
    }
    std::string displayProblem;
    if (!PrepareDisplay(argc, argv, displayProblem)) {
        std::cerr << displayProblem << '\n';
        return 1;
    }
    std::unique_ptr<Platform> platform = CreateSystemPlatform();
    TApplication application(argc, argv);
    application.Initialize();
    application.SetTitle("Pulvik");

    TPulvikFrm pulvikFrm(*platform, application.CurrentLocale());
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
