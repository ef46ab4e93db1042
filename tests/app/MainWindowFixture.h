// The main window built offscreen over a fake platform. Tests call the
// handlers themselves; no timer is left to tick, and the window is never
// registered with the application, so no test makes it the main form.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "app/PulvikUnit1.h"
#include "format/Locale.h"
#include "settings/ConfigFile.h"
#include "settings/LanguageFile.h"
#include "support/FakePlatform.h"
#include "support/TestApplication.h"

namespace pulvik {

class MainWindowTest : public testing::Test {
  protected:
    MainWindowTest() : ready_(Prepare()), frm(fake, locale) {}

    std::string ConfigPath() { return ConfigFilePath(fake); }

    // Handles the window's messages until done() holds: answers from the
    // clock's and the drives' threads reach the window that way. False when
    // ten seconds pass first.
    bool ProcessUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Application()->ProcessMessages();
            std::this_thread::yield();
        }
        return true;
    }
    std::string LanguagePath(const std::string& code) { return LanguageFilePath(fake, code); }

  private:
    static bool Prepare() {
        TestApplication();
        RecordedFailures().clear();
        return true;
    }
    bool ready_;

  protected:
    FakePlatform fake;
    // The locale the window writes in, English unless a test sets another.
    Locale locale;
    TPulvikFrm frm;
};

}  // namespace pulvik
