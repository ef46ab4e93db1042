// The one application object of a window test program, made on first use.
// Failure boxes are recorded instead of shown.
#pragma once

#include <string>
#include <vector>

#include "controls/Application.h"

namespace pulvik {

struct RecordedFailure {
    std::string title;
    std::string text;
};

inline std::vector<RecordedFailure>& RecordedFailures() {
    static std::vector<RecordedFailure> failures;
    return failures;
}

inline TApplication& TestApplication() {
    static int argc = 1;
    static char name[] = "pulvik-test";
    static char* argv[] = {name, nullptr};
    static TApplication* application = [] {
        auto* app = new TApplication(argc, argv);
        app->Initialize();
        app->SetTitle("Pulvik");
        app->SetFailureBox([](const std::string& title, const std::string& text) {
            RecordedFailures().push_back({title, text});
        });
        return app;
    }();
    return *application;
}

}  // namespace pulvik
