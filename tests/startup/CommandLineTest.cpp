/*
 * Tests the command-line choice and texts. Among the arguments, the first whole argument that is
 * one of the program's own options decides the action; all others are left to the toolkit. It also
 * checks that VersionText and HelpText are complete, newline-ended text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace pulvik {
namespace {

// Puts the program name in front as argv[0], so callers list only the real arguments.
CommandLineAction Choose(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "pulvik");
    return ChooseCommandLineAction(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, TheFirstOwnOptionDecidesAndOthersAreLeftToTheToolkit) {
    EXPECT_EQ(Choose({}), CommandLineAction::Run);
    EXPECT_EQ(Choose({"-platform", "offscreen", "-style", "fusion"}), CommandLineAction::Run);
    EXPECT_EQ(Choose({"--help"}), CommandLineAction::PrintHelp);
    EXPECT_EQ(Choose({"-h"}), CommandLineAction::PrintHelp);
    // Toolkit options before an own option do not stop the search.
    EXPECT_EQ(Choose({"-platform", "xcb", "--version"}), CommandLineAction::PrintVersion);
    EXPECT_EQ(Choose({"--version", "--help"}), CommandLineAction::PrintVersion);
    EXPECT_EQ(Choose({"--help", "--version"}), CommandLineAction::PrintHelp);
    // Only whole arguments count.
    EXPECT_EQ(Choose({"--versions", "--helpful", "-version"}), CommandLineAction::Run);
}

TEST(CommandLine, VersionIsOneLineWithTheBuildsVersion) {
    // PULVIK_VERSION is joined to the literals at compile time, so it must be a string literal.
    EXPECT_EQ(VersionText(), "Pulvik " PULVIK_VERSION "\n");
}

TEST(CommandLine, HelpNamesTheOptionsAndWhereSettingsAndLanguageFilesAre) {
    const std::string help = HelpText();
    for (const char* part :
         {"--help", "--version", "config.ini", "$XDG_CONFIG_HOME/pulvik/",
          "$XDG_DATA_HOME/pulvik/lang/", "<prefix>/share/pulvik/lang/", "Portable", "Installed"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
    // The help text must end in a newline.
    EXPECT_EQ(help.back(), '\n');
}

}  // namespace
}  // namespace pulvik
