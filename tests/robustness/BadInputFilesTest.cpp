// Whatever stands where config.ini or a language file should be, the
// language tick and the window's creation read it as missing or as what it
// holds: they never block, never crash, and show a failure box only for a
// stored position that is not a number.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "FolderPlatform.h"
#include "RobustnessSupport.h"
#include "app/PulvikUnit1.h"
#include "settings/LanguageFile.h"
#include "support/TestApplication.h"

namespace pulvik {
namespace {

namespace fs = std::filesystem;

// Sound Danish contents giving only the window title and Days. It also serves as the text of the
// UTF-16 language case.
const char* const kDanishFile = "[Title]\nPulvikFrm=Pulvik\n[Text]\nDays=dage\n";

// UTF-16 little endian without a byte order mark.
std::string Utf16WithoutMark(const std::string& ascii) {
    std::string bytes;
    // Appends each byte followed by a zero byte, so "ab" becomes the four bytes "a\0b\0".
    for (char c : ascii) bytes += {c, '\0'};
    return bytes;
}

// Puts count empty sections before the real text. With 100000, the wanted section stands after
// 100000 headers, so the reader may not give up after some number of sections.
std::string ManySections(int count, const std::string& last) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "[s" + std::to_string(i) + "]\n";
    return text + last;
}

// Something put where a file is looked for.
using Maker = std::function<void(const std::string& path)>;

Maker Bytes(std::string bytes) {
    return [bytes](const std::string& path) { test::WriteBytes(path, bytes); };
}
// A named pipe with no writer: a plain open for reading waits for a writer, which the watchdog
// turns into a failure.
Maker Fifo() {
    return [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); };
}
Maker Directory() {
    return [](const std::string& path) { fs::create_directory(path); };
}
// The target need not exist. "/nonexistent/config.ini" and "gone.ini" make dangling links.
Maker SymlinkTo(std::string target) {
    return [target](const std::string& path) { fs::create_symlink(target, path); };
}
// Two links that name each other, so resolving either one never reaches a file.
Maker LoopingSymlink() {
    return [](const std::string& path) {
        fs::create_symlink(path + ".other", path);
        fs::create_symlink(path, path + ".other");
    };
}
// Writes a sound config, then truncate extends it with zero bytes. 100 << 20 gives 104857600 bytes
// in all.
Maker SparseFile(off_t size) {
    return [size](const std::string& path) {
        test::WriteBytes(path, "[about]\nLang=da\n");
        ASSERT_EQ(::truncate(path.c_str(), size), 0);
    };
}

// Which of the two files the case spoils.
enum class Where { Config, Language };

// What one spoiled file must give: the code read, the window title, the Days text and how many
// failure boxes appear.
struct BadFileCase {
    const char* what;
    Where where;  // the other file is a sound one choosing "da"
    Maker make;
    std::string langCode;
    std::string windowTitle;  // PulvikFrm
    std::string days;
    int failureBoxes = 0;
};

// With an unreadable config the code reads as kFejl. Every item of a missing language file reads
// as kLangFejl.
const std::string kFejl = "Fejl";
const std::string kLangFejl = "LangFejl";
const std::string kMegabyte(1000 * 1000, 'x');
// A longer value keeps only its first 2047 characters. The megabyte cases show this for both the
// code and Days.
const std::string kCutValue(2047, 'x');

// The size limit lies between the two large configs. The megabyte value file of 1000014 bytes is
// read, while 16 + 1 + 1048576 = 1048593 bytes is read as missing. Codes that contain ".." or "/"
// are kept as written, but every item reads kLangFejl, so outside.ini's "leak" never appears.
// Sound language files without [Title] still give kLangFejl as the title. The byte 0xF8 comes back
// as the two bytes C3 B8.
std::vector<BadFileCase> Cases() {
    return {
        {"sound files", Where::Config, Bytes("[about]\nLang=da\n"), "da", "Pulvik", "dage"},
        {"config FIFO", Where::Config, Fifo(), kFejl, kLangFejl, kLangFejl},
        {"language FIFO", Where::Language, Fifo(), "da", kLangFejl, kLangFejl},
        {"config directory", Where::Config, Directory(), kFejl, kLangFejl, kLangFejl},
        {"language directory", Where::Language, Directory(), "da", kLangFejl, kLangFejl},
        {"config to /dev/zero", Where::Config, SymlinkTo("/dev/zero"), kFejl, kLangFejl, kLangFejl},
        {"language to /dev/zero", Where::Language, SymlinkTo("/dev/zero"), "da", kLangFejl,
         kLangFejl},
        {"config to /dev/null", Where::Config, SymlinkTo("/dev/null"), kFejl, kLangFejl, kLangFejl},
        {"language to /dev/null", Where::Language, SymlinkTo("/dev/null"), "da", kLangFejl,
         kLangFejl},
        {"config dangling symlink", Where::Config, SymlinkTo("/nonexistent/config.ini"), kFejl,
         kLangFejl, kLangFejl},
        {"language dangling symlink", Where::Language, SymlinkTo("gone.ini"), "da", kLangFejl,
         kLangFejl},
        {"config looping symlink", Where::Config, LoopingSymlink(), kFejl, kLangFejl, kLangFejl},
        {"language looping symlink", Where::Language, LoopingSymlink(), "da", kLangFejl, kLangFejl},
        {"config of 100 MB", Where::Config, SparseFile(100 << 20), kFejl, kLangFejl, kLangFejl},
        {"language file of 100 MB", Where::Language, SparseFile(100 << 20), "da", kLangFejl,
         kLangFejl},
        // A NUL byte without a UTF-16 mark is no known encoding: read as missing.
        {"config with NUL bytes", Where::Config,
         Bytes(std::string("\0\x01\x02\xff\0\n[about]\nLang=da\n\0\0", 24)), kFejl, kLangFejl,
         kLangFejl},
        {"language file with NUL bytes", Where::Language,
         Bytes(std::string("\0\x7f\0garbage\n[Text]\nDays=dage\n\0", 29)), "da", kLangFejl,
         kLangFejl},
        {"config not UTF-8", Where::Config, Bytes("; \xe6\xf8\xe5\xff\n[about]\nLang=da\n"), "da",
         "Pulvik", "dage"},
        {"language file not UTF-8", Where::Language, Bytes("[Text]\nDays=d\xf8gn\n"), "da",
         kLangFejl, "d\xc3\xb8gn"},
        {"config UTF-16 without a mark", Where::Config,
         Bytes(Utf16WithoutMark("[about]\nLang=da\n")), kFejl, kLangFejl, kLangFejl},
        {"language file UTF-16 without a mark", Where::Language,
         Bytes(Utf16WithoutMark(kDanishFile)), "da", kLangFejl, kLangFejl},
        {"config of 100,000 sections", Where::Config,
         Bytes(ManySections(100000, "[about]\nLang=da\n")), "da", "Pulvik", "dage"},
        {"language file of 100,000 sections", Where::Language,
         Bytes(ManySections(100000, "[Text]\nDays=dage\n")), "da", kLangFejl, "dage"},
        {"config value of a megabyte", Where::Config, Bytes("[about]\nLang=" + kMegabyte + "\n"),
         kCutValue, kLangFejl, kLangFejl},
        {"language value of a megabyte", Where::Language, Bytes("[Text]\nDays=" + kMegabyte + "\n"),
         "da", kLangFejl, kCutValue},
        {"config over the size limit", Where::Config,
         Bytes("[about]\nLang=da\n;" + std::string(1 << 20, 'x')), kFejl, kLangFejl, kLangFejl},
        {"code reaching up", Where::Config, Bytes("[about]\nLang=../outside\n"), "../outside",
         kLangFejl, kLangFejl},
        {"code naming the parent", Where::Config, Bytes("[about]\nLang=..\n"), "..", kLangFejl,
         kLangFejl},
        {"code with a slash", Where::Config, Bytes("[about]\nLang=da/../da\n"), "da/../da",
         kLangFejl, kLangFejl},
        {"code reaching config.ini", Where::Config,
         Bytes("[about]\nLang=../config\n[Text]\nDays=leak\n"), "../config", kLangFejl, kLangFejl},
        {"position not a number", Where::Config, Bytes("[about]\nLang=da\n[window]\nTop=abc\n"),
         "da", "Pulvik", "dage", 1},
    };
}

// Ends the test program when a read blocks, so a hang fails at once
// instead of stalling the whole run.
class Watchdog {
  public:
    // When the alarm goes off, SIGALRM's default action ends the process.
    explicit Watchdog(unsigned seconds) { ::alarm(seconds); }
    // Cancels the pending alarm so it cannot fire after the test.
    ~Watchdog() { ::alarm(0); }
};

TEST(BadInputFilesTest, ReadAsMissingOrAsWhatTheyHold) {
    // One budget of 120 seconds for all cases together, not for each one.
    Watchdog watchdog(120);
    TestApplication();
    for (const BadFileCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, so nothing made by one case is seen by the next.
        test::TempDir dir;
        fs::create_directory(dir / "lang");
        // A file outside lang/ that a code reaching out would find.
        test::WriteBytes(dir / "outside.ini", "[Text]\nDays=leak\n");
        // The unspoiled file is always the sound one that chooses "da".
        if (c.where == Where::Config) {
            test::WriteBytes(dir / "lang/da.ini", kDanishFile);
            c.make(dir / "config.ini");
        } else {
            test::WriteBytes(dir / "config.ini", "[about]\nLang=da\n");
            c.make(dir / "lang/da.ini");
        }
        test::FolderPlatform platform(dir.path());

        // Reads both files directly, without a window. Only PulvikFrm and Days have per-case
        // values, and every other item must read kLangFejl.
        LanguageTick tick = ReadLanguageTick(platform);
        EXPECT_EQ(tick.langCode, c.langCode);
        for (std::size_t row = 0; row < kLanguageItemCount; ++row) {
            auto item = static_cast<LanguageItem>(row);
            const std::string& expected = item == LanguageItem::PulvikFrm ? c.windowTitle
                                          : item == LanguageItem::Days    ? c.days
                                                                          : kLangFejl;
            EXPECT_EQ(tick.Value(item), expected) << "row " << row;
        }

        // Cleared so the count covers only this case's window.
        RecordedFailures().clear();
        TPulvikFrm frm(platform);
        frm.LangTimer.Tick();
        frm.DoCreate();
        EXPECT_EQ(frm.Caption(), c.windowTitle);
        EXPECT_EQ(frm.DaysText, c.days);
        // The second tick must write the title again over "changed", so each tick sets the
        // caption.
        frm.SetCaption("changed");
        frm.LangTimer.Tick();
        EXPECT_EQ(frm.Caption(), c.windowTitle);
        EXPECT_EQ(frm.LangCode, c.langCode);
        // Only the case with "Top=abc" expects a box. Every unreadable file counts as missing and
        // shows none.
        EXPECT_EQ(RecordedFailures().size(), static_cast<std::size_t>(c.failureBoxes));
    }
}

}  // namespace
}  // namespace pulvik
