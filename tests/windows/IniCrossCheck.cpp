// Reads INI files with Windows' own GetPrivateProfileStringA and with our
// engine side by side, and fails on any difference. Run under Windows or
// Wine: ./ini_cross_check.exe [fixture folder]. ASCII files only, since our
// engine decodes UTF-8 and UTF-16 where the ANSI call takes bytes as they are.
#include <windows.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "settings/IniText.h"
#include "settings/TextEncoding.h"

namespace {

// A value neither reader would make from a file, standing for "missing".
const char kDefault[] = "<default>";

// How many reads Windows answered with a value of the file.
int g_windowsFound = 0;

// One lookup. Names are passed to both readers exactly as written, so the cases can test how each
// reader treats case and blanks.
struct Query {
    std::string section, key;
};

// A file to write and the lookups to make in it. When fileMissing is set, Check writes nothing, so
// both readers find no file at that path.
struct Case {
    std::string name;
    std::string fileText;  // nothing is written when the file must be missing
    bool fileMissing;
    std::vector<Query> queries;
};

// Returns the whole file as raw bytes, with no newline translation. A path that cannot be opened
// gives an empty string, which main treats as a missing fixture.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Binary mode keeps "\r\n" and lone "\n" exactly as the case wrote them, so both readers see the
// same line ends.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A zero byte also counts as not ASCII. UTF-16 files carry zeros, so they are rejected along with
// any byte of 0x80 or above.
bool IsAscii(const std::string& bytes) {
    for (unsigned char c : bytes) {
        if (c >= 0x80 || c == 0) return false;
    }
    return true;
}

// Strips spaces, tabs and carriage returns from both ends, and a line made only of these becomes
// empty. Example: "  [a] \r" gives "[a]".
std::string Trimmed(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return std::string();
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

// Every section and key a fixture names, plus a key and a section it lacks.
std::vector<Query> QueriesOf(const std::string& text) {
    std::vector<Query> queries;
    std::string section;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        const std::string line = Trimmed(text.substr(begin, end - begin));
        begin = end + 1;
        // A bracketed line starts a new section and adds a NoSuchKey lookup for it. This compares
        // a missing key inside a section that does exist.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = Trimmed(line.substr(1, line.size() - 2));
            queries.push_back({section, "NoSuchKey"});
        } else if (line.find('=') != std::string::npos && line[0] != ';' && line[0] != '#') {
            // The key is the trimmed text before the first '='. Lines starting with ';' or '#' are
            // skipped. A key that comes before any header is looked up under an empty section
            // name.
            queries.push_back({section, Trimmed(line.substr(0, line.find('=')))});
        }
    }
    // Added once per fixture, so every fixture also compares a lookup whose section is absent.
    queries.push_back({"NoSuchSection", "Top"});
    return queries;
}

std::vector<Case> GeneratedCases() {
    // The 3000-character value is longer than the 2048-byte buffer that WindowsValue passes. Value
    // B is 2047 characters and value C is 2048, ending in 'b' and 'c', so a cut shows where each
    // reader stopped.
    const std::string longValue(3000, 'v');
    const std::string value2047 = std::string(2046, 'a') + "b";
    return {
        {"names without regard to case",
         "[Window]\r\nTOP=113\r\nleft=217\r\n",
         false,
         {{"window", "Top"}, {"WINDOW", "LEFT"}, {"wInDoW", "left"}}},
        {"blanks around names and values",
         "[ window ]\r\n  Top  =  113  \r\n\tLeft\t=\t217\t\r\n[about]\r\nLang = d a \r\n",
         false,
         {{"window", "Top"}, {"window", "Left"}, {"about", "Lang"}}},
        {"matching quotes",
         "[q]\r\nA=\"113\"\r\nB='217'\r\nC=\"da'\r\nD=\"\"\r\nE=\" spaced \"\r\nF=\"a\"b\"\r\n"
         "G=  \"x\"  \r\nH=\"\r\nI='\r\n",
         false,
         {{"q", "A"},
          {"q", "B"},
          {"q", "C"},
          {"q", "D"},
          {"q", "E"},
          {"q", "F"},
          {"q", "G"},
          {"q", "H"},
          {"q", "I"}}},
        {"first of repeated keys",
         "[window]\r\nTop=1\r\nTop=2\r\ntop=3\r\n",
         false,
         {{"window", "Top"}}},
        {"only the first of repeated sections",
         "[window]\r\nTop=1\r\n[about]\r\nLang=da\r\n[window]\r\nTop=2\r\nLeft=5\r\n",
         false,
         {{"window", "Top"}, {"window", "Left"}, {"about", "Lang"}}},
        {"lines without an equals sign",
         "[window]\r\nTop\r\nLeft=5\r\nstray words\r\n",
         false,
         {{"window", "Top"}, {"window", "Left"}, {"window", "stray words"}}},
        {"semicolons inside values",
         "[about]\r\nLang=da ; not a comment\r\nTop=1;2\r\n",
         false,
         {{"about", "Lang"}, {"about", "Top"}}},
        {"the 2047 cut",
         "[long]\r\nA=" + longValue + "\r\nB=" + value2047 + "\r\nC=" + value2047 + "c\r\n",
         false,
         {{"long", "A"}, {"long", "B"}, {"long", "C"}}},
        {"missing file", "", true, {{"window", "Top"}}},
        {"missing section and key",
         "[window]\r\nTop=1\r\n",
         false,
         {{"about", "Lang"}, {"window", "Left"}}},
        {"empty values",
         "[window]\r\nTop=\r\nLeft=   \r\n",
         false,
         {{"window", "Top"}, {"window", "Left"}}},
        {"line feeds alone and no last line end",
         "[window]\nTop=113\nLeft=217",
         false,
         {{"window", "Top"}, {"window", "Left"}}},
    };
}

// The 2048-byte buffer holds at most 2047 characters plus the terminator, which is what "the 2047
// cut" probes. The returned length excludes the terminator, so the string is exactly the copied
// text, or kDefault when no value is found.
std::string WindowsValue(const std::string& path, const Query& query) {
    std::vector<char> buffer(2048, '\0');
    const DWORD length =
        GetPrivateProfileStringA(query.section.c_str(), query.key.c_str(), kDefault, buffer.data(),
                                 static_cast<DWORD>(buffer.size()), path.c_str());
    return std::string(buffer.data(), length);
}

// Checks that the file opens first, so a missing file gives kDefault as the Windows call does. A
// file that fails to decode reads as empty text, and a lookup with no match also gives kDefault.
std::string OurValue(const std::string& path, const Query& query) {
    std::ifstream probe(path, std::ios::binary);
    if (!probe) return kDefault;
    const std::string text =
        pulvik::DecodeFileText(ReadBytes(path)).value_or(pulvik::DecodedText{}).text;
    return pulvik::FindIniValue(text, query.section, query.key).value_or(kDefault);
}

// Values over 60 characters are shown only by their length, so the long-value rows print a count
// instead of thousands of characters.
std::string Shown(const std::string& value) {
    if (value.size() > 60) return "<" + std::to_string(value.size()) + " characters>";
    return "[" + value + "]";
}

// Writes the case's file, asks both readers every query; the number of
// differences.
int Check(const Case& c, const std::string& path) {
    // Nothing is written for a missing-file case. main gives every case a new numbered path, so no
    // earlier file sits there.
    if (!c.fileMissing) WriteBytes(path, c.fileText);
    int differences = 0;
    for (const Query& query : c.queries) {
        const std::string windows = WindowsValue(path, query);
        const std::string ours = OurValue(path, query);
        // The count runs over all cases, so main can tell whether Windows ever answered with a
        // real value.
        if (windows != kDefault) ++g_windowsFound;
        if (windows != ours) {
            ++differences;
            std::cout << "DIFFERENT  " << c.name << ": [" << query.section << "] " << query.key
                      << "  Windows " << Shown(windows) << "  ours " << Shown(ours) << "\n";
        }
    }
    std::cout << (differences ? "FAIL " : "ok   ") << c.name << " (" << c.queries.size()
              << " reads)\n";
    return differences;
}

// The process id in the name keeps two runs at once in separate folders. main deletes each case
// file and then removes this folder.
std::string TemporaryFolder() {
    char base[MAX_PATH + 1];
    GetTempPathA(MAX_PATH + 1, base);
    std::string folder =
        std::string(base) + "pulvik-ini-check-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    // The fixture folder is the first argument if one is given, otherwise PULVIK_INI_FIXTURE_DIR.
    const std::string fixtures = argc > 1 ? argv[1] : PULVIK_INI_FIXTURE_DIR;
    const std::string folder = TemporaryFolder();
    std::vector<Case> cases = GeneratedCases();
    for (const char* name :
         {"config-foreign.ini", "config-utf16le.ini", "config-utf16be.ini", "da-windows1252.ini"}) {
        const std::string bytes = ReadBytes(fixtures + "/" + name);
        // An empty read counts as a missing fixture and ends the run with 1 before any case is
        // checked.
        if (bytes.empty()) {
            std::cout << "FAIL fixture " << name << " not found in " << fixtures << "\n";
            return 1;
        }
        // A fixture that is not ASCII only prints a skip line and does not fail the run.
        if (!IsAscii(bytes)) {
            std::cout << "skip fixture " << name << " (not ASCII)\n";
            continue;
        }
        // The fixture's own bytes become the file, and its lookups come from QueriesOf.
        cases.push_back({std::string("fixture ") + name, bytes, false, QueriesOf(bytes)});
    }

    int differences = 0;
    int number = 0;
    for (const Case& c : cases) {
        // A file of its own per case: the profile calls may cache a file.
        const std::string path = folder + "\\case" + std::to_string(++number) + ".ini";
        differences += Check(c, path);
        // Each case file is deleted right after its checks, so the folder is empty by the time
        // RemoveDirectoryA runs.
        DeleteFileA(path.c_str());
    }
    RemoveDirectoryA(folder.c_str());
    std::cout << differences << " difference(s) in " << cases.size() << " files, " << g_windowsFound
              << " of the reads found a value\n";
    // Reads that all give the default would compare nothing.
    return differences == 0 && g_windowsFound > 0 ? 0 : 1;
}
