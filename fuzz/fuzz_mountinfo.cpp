// /proc/self/mountinfo text from arbitrary bytes: never a crash, no more
// entries than lines, and a line written as the kernel writes it (any path,
// escaped) read back exactly.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "platform/linux/MountInfo.h"

namespace {

// The kernel's escaping of blanks, tabs, line breaks and backslashes.
std::string Escaped(const std::string& field) {
    std::string text;
    for (char c : field) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\\') {
            // The cast to unsigned char keeps the shifts on the byte's 0 to 255 value; the byte
            // then becomes a backslash and three octal digits, highest first, so a blank (32)
            // gives "\040" and a backslash (92) gives "\134".
            const auto byte = static_cast<unsigned char>(c);
            text += '\\';
            text += static_cast<char>('0' + (byte >> 6));
            text += static_cast<char>('0' + ((byte >> 3) & 7));
            text += static_cast<char>('0' + (byte & 7));
        } else {
            text += c;
        }
    }
    return text;
}

// The kernel never writes an empty field.
std::string Field(FuzzedDataProvider& input) {
    std::string field = input.ConsumeRandomLengthString(64);
    // "/" needs no escaping, so the built line keeps exactly its blank-separated layout.
    return field.empty() ? "/" : field;
}

std::size_t LineCount(const std::string& text) {
    // Starts at 1 because text without a line break, empty text included, is still one line; each
    // "\n" adds one.
    std::size_t count = 1;
    for (char c : text) count += c == '\n';
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<pulvik::MountInfoEntry> entries = pulvik::ParseMountInfo(text);
    FUZZ_CHECK(entries.size() <= LineCount(text));
    // Expects unescaping never to lengthen text, whatever the bytes hold.
    FUZZ_CHECK(pulvik::UnescapeMountField(text).size() <= text.size());

    // A fresh provider reads the same bytes from the start to build the well-formed line.
    FuzzedDataProvider input(data, size);
    const unsigned major = input.ConsumeIntegral<unsigned>();
    const unsigned minor = input.ConsumeIntegral<unsigned>();
    const std::string root = Field(input);
    const std::string mountPoint = Field(input);
    const std::string type = Field(input);
    const std::string source = Field(input);
    // Optional fields sit before the " - " marker, so the parser must skip any number of them,
    // none included.
    const std::string optional = input.ConsumeBool() ? " shared:1 master:2" : "";
    // The IDs "36 35" and the options "rw,relatime" and "rw" are fixed; only the device numbers
    // and the four escaped fields vary.
    const std::string line = "36 35 " + std::to_string(major) + ":" + std::to_string(minor) + " " +
                             Escaped(root) + " " + Escaped(mountPoint) + " rw,relatime" + optional +
                             " - " + Escaped(type) + " " + Escaped(source) + " rw\n";
    const std::vector<pulvik::MountInfoEntry> read = pulvik::ParseMountInfo(line);
    // One line must give exactly one entry, with each field equal to the unescaped original.
    FUZZ_CHECK(read.size() == 1);
    FUZZ_CHECK(read[0].device.major == major && read[0].device.minor == minor);
    FUZZ_CHECK(read[0].root == root && read[0].mountPoint == mountPoint);
    FUZZ_CHECK(read[0].fileSystemType == type && read[0].source == source);
    return 0;
}
