// The program's own command-line options, handled before any window or
// display is touched; every other argument is left to the toolkit.
#pragma once

#include <string>

namespace pulvik {

enum class CommandLineAction { Run, PrintHelp, PrintVersion };

// The first of --help (-h) or --version among the arguments decides.
CommandLineAction ChooseCommandLineAction(int argc, const char* const* argv);

// "Pulvik 1.0.0" and a line end.
std::string VersionText();

// What the program is, where it looks for its settings and language files,
// and the options.
std::string HelpText();

}  // namespace pulvik
