// os-release text from arbitrary bytes: never a crash, a name on one line
// without blanks around it, and any name quoted as a shell would read it
// read back exactly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "platform/linux/OsRelease.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string TrimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string SingleQuoted(const std::string& value) {
    std::string text = "'";
    for (char c : value) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

std::string DoubleQuoted(const std::string& value) {
    std::string text = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\' || c == '$' || c == '`') text += '\\';
        text += c;
    }
    return text + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string name = pulvik::OsReleaseName(text);
    FUZZ_CHECK(name.find('\n') == std::string::npos);
    FUZZ_CHECK(name.empty() || (!IsBlank(name.front()) && !IsBlank(name.back())));

    // The first line of the input as a name, in both quoting styles.
    const std::string value = text.substr(0, text.find('\n'));
    const std::string expected = TrimBlanks(value);
    const std::string lastWords = "\nNAME=" + SingleQuoted(value) + "\nVERSION_ID=\nPRETTY_NAME=\n";
    FUZZ_CHECK(pulvik::OsReleaseName(text + lastWords) == expected);
    FUZZ_CHECK(pulvik::OsReleaseName("NAME=" + DoubleQuoted(value) + "\nVERSION_ID=12\n") ==
               (expected.empty() ? "" : expected + " 12"));
    return 0;
}
