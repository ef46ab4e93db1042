/*
 * Decides from the arguments whether to run the window or print help or the version, and supplies
 * those two texts. The scan stops at the first argument it knows, so "--version --help" prints the
 * version. Arguments it does not know are skipped here and left in argv for the toolkit.
 */
#include "app/CommandLine.h"

#include <string_view>

namespace pulvik {

CommandLineAction ChooseCommandLineAction(int argc, const char* const* argv) {
    // Index 0 is the program's own path, so the scan starts at 1.
    for (int i = 1; i < argc; ++i) {
        // A string_view compares the whole argument, so "--help=x" or "-hx" does not match and
        // falls through to the toolkit.
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            return CommandLineAction::PrintHelp;
        }
        if (argument == "--version") {
            return CommandLineAction::PrintVersion;
        }
    }
    // No arguments, or only toolkit ones such as "-platform offscreen", mean a normal run.
    return CommandLineAction::Run;
}

std::string VersionText() {
    // PULVIK_VERSION must be a string-literal macro, joined to the two literals around it at
    // compile time.
    return "Pulvik " PULVIK_VERSION "\n";
}

std::string HelpText() {
    return "Usage: pulvik [--help | --version] [toolkit options]\n"
           "\n"
           "Pulvik shows live facts about this computer in one small window: when it\n"
           "was started and how long it has run, the operating system, the processor's\n"
           "clock, and the used and free space of a drive and of memory.\n"
           "\n"
           "Settings (the window's place and [about] Lang) and language files:\n"
           "  Installed mode, where the program lies in <prefix>/bin/ with\n"
           "  <prefix>/share/pulvik/ beside it, or where neither its folder nor a\n"
           "  config.ini in it may be written:\n"
           "    the place in $XDG_CONFIG_HOME/pulvik/config.ini\n"
           "      (default ~/.config/pulvik/config.ini; on Windows\n"
           "      %APPDATA%\\Pulvik\\config.ini), made at the first save;\n"
           "    Lang from that file, else from a config.ini beside the program,\n"
           "      else from <prefix>/share/pulvik/config.ini;\n"
           "    language files, the first found: $XDG_DATA_HOME/pulvik/lang/,\n"
           "      lang/ beside the program, <prefix>/share/pulvik/lang/.\n"
           "  Portable mode, otherwise (a copy in a folder of your own):\n"
           "    config.ini and lang/<code>.ini beside the program.\n"
           "\n"
           "Options:\n"
           "  -h, --help   print this text and exit\n"
           "  --version    print the name and version and exit\n"
           "Other options go to the window toolkit (Qt), e.g. -platform offscreen.\n";
}

}  // namespace pulvik
