/*
 * Checks InstallPrefixOf: a program folder ending in bin and a separator yields its parent as
 * prefix only when share/pulvik lies beside bin, otherwise an empty string, with either separator.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/InstallTree.h"

namespace pulvik {
namespace {

TEST(InstallTreeTest, AProgramInBinBesideShareLiesInAnInstallTree) {
    const std::set<std::string> folders = {"/usr/share/pulvik", "/opt/p/share/pulvik",
                                           "C:\\Apps\\share\\pulvik"};
    // Answers from a fixed set, so no real file system is read; "/usr/bin/" gives "/usr/" because
    // "/usr/share/pulvik" is in it.
    auto isDirectory = [&](const std::string& path) { return folders.count(path) > 0; };
    const struct {
        const char* programFolder;
        char separator;
        const char* prefix;
    } cases[] = {
        {"/usr/bin/", '/', "/usr/"},
        {"/opt/p/bin/", '/', "/opt/p/"},
        {"/usr/local/bin/", '/', ""},  // no share/pulvik beside it
        {"/home/me/build/", '/', ""},  // a portable copy
        {"/bin/", '/', ""},            // no prefix above bin/
        {"/home/me/sbin/", '/', ""},   // bin must be the whole name
        {"C:\\Apps\\bin\\", '\\', "C:\\Apps\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.programFolder);
        EXPECT_EQ(InstallPrefixOf(c.programFolder, c.separator, isDirectory), c.prefix);
    }
}

}  // namespace
}  // namespace pulvik
