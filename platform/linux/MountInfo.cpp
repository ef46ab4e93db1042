/*
 * Reads /proc/self/mountinfo text into MountInfoEntry records. ParseMountInfo hands each line to
 * ParseLine. ParseLine splits the line on blanks, finds the "-" that ends the optional fields and
 * parses the major:minor device. It unescapes root, mount point, type and source with
 * UnescapeMountField, and a line lacking any of these gives no entry.
 */
#include "platform/linux/MountInfo.h"

#include <charconv>
#include <optional>

#include "text/Lines.h"

namespace pulvik {

namespace {

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    while (!line.empty()) {
        const auto blank = line.find(' ');
        // A blank at the front yields an empty field, which is dropped, so a run of blanks counts
        // as one separator.
        if (blank != 0) {
            fields.push_back(line.substr(0, blank));
        }
        line = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
    }
    return fields;
}

std::optional<unsigned> ParseNumber(std::string_view text) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be digits: "8x" or an empty side fails rather than giving a partial
    // number.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

std::optional<DeviceNumber> ParseDevice(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const auto major = ParseNumber(text.substr(0, colon));
    const auto minor = ParseNumber(text.substr(colon + 1));
    if (!major || !minor) {
        return std::nullopt;
    }
    return DeviceNumber{*major, *minor};
}

bool IsOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

// "\ooo" with a value that fits a byte, as the kernel writes blanks, tabs,
// line breaks and backslashes of paths.
bool IsByteEscape(std::string_view text) {
    // A first digit of 0 to 3 keeps the value at most octal 377, which is 255, so it fits a char.
    return text.size() >= 4 && text[0] == '\\' && text[1] >= '0' && text[1] <= '3' &&
           IsOctalDigit(text[2]) && IsOctalDigit(text[3]);
}

// Fields: id, parent id, major:minor, root, mount point, options, optional
// fields ending with "-", then type, source and the file system's options.
std::optional<MountInfoEntry> ParseLine(std::string_view line) {
    const auto fields = SplitFields(line);
    constexpr std::size_t kFirstOptional = 6;
    std::size_t separator = kFirstOptional;
    // The number of optional fields varies, so the separator is searched for from the seventh
    // field on.
    while (separator < fields.size() && fields[separator] != "-") {
        ++separator;
    }
    // Type and source follow the separator, so two fields must exist after it; with no "-",
    // separator ends at fields.size() and the line fails too.
    if (separator + 2 >= fields.size()) {
        return std::nullopt;
    }
    const auto device = ParseDevice(fields[2]);
    if (!device) {
        return std::nullopt;
    }
    MountInfoEntry entry;
    entry.device = *device;
    entry.root = UnescapeMountField(fields[3]);
    entry.mountPoint = UnescapeMountField(fields[4]);
    entry.fileSystemType = UnescapeMountField(fields[separator + 1]);
    entry.source = UnescapeMountField(fields[separator + 2]);
    return entry;
}

}  // namespace

std::string UnescapeMountField(std::string_view field) {
    std::string text;
    text.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (IsByteEscape(field.substr(i))) {
            // Three octal digits make one byte: "\040" gives (0<<6)|(4<<3)|0 = 32, a blank.
            text += static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) |
                                      (field[i + 3] - '0'));
            // Together with the loop's increment, this steps over all four characters of the
            // escape.
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

std::vector<MountInfoEntry> ParseMountInfo(std::string_view text) {
    std::vector<MountInfoEntry> entries;
    while (!text.empty()) {
        if (auto entry = ParseLine(TakeLine(text))) {
            entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

}  // namespace pulvik
