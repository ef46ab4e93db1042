// Arbitrary bytes as an INI file: decoding, lookups, one write and encoding
// back. Decoding and encoding give the bytes back; a file of no known
// encoding reads as missing and refuses writes. A write that is accepted
// must read back as written, must leave every other key reading as before,
// and must keep the rest of the file.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "settings/IniFile.h"
#include "settings/IniText.h"
#include "settings/TextEncoding.h"
#include "support/FakePlatform.h"

namespace {

using pulvik::DecodedText;
using pulvik::FakePlatform;
using pulvik::TIniFile;

const std::string kFileName = "/fuzz/config.ini";
constexpr std::size_t kMaxSampledKeys = 12;

// Characters that matter to the INI rules, plus Danish letters that every
// encoding can hold, so that an accepted write can always read back.
const char* const kAlphabet[] = {"a", "B",  "z", "0", "9",  " ",  "\t", "=", ";", "#", "[",
                                 "]", "\"", "'", "-", "\r", "\n", ".",  "æ", "ø", "Å", "ü"};

std::string NameOrValue(FuzzedDataProvider& input, std::size_t maxLength) {
    const std::size_t length = input.ConsumeIntegralInRange<std::size_t>(0, maxLength);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += input.PickValueInArray(kAlphabet);
    return text;
}

std::string TrimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string AsciiLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

struct KeyName {
    std::string section;
    std::string key;
};

bool SameKey(const KeyName& a, const KeyName& b) {
    return AsciiLower(TrimBlanks(a.section)) == AsciiLower(TrimBlanks(b.section)) &&
           AsciiLower(TrimBlanks(a.key)) == AsciiLower(TrimBlanks(b.key));
}

// A rough look at the text for headers and "name=" lines, enough to pick
// keys worth looking up.
std::vector<KeyName> SampleKeys(const std::string& text) {
    std::vector<KeyName> keys;
    std::string section;
    std::size_t pos = 0;
    while (pos < text.size() && keys.size() < kMaxSampledKeys) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        const std::string line = TrimBlanks(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
        } else if (const auto equals = line.find('='); equals != std::string::npos) {
            keys.push_back({section, line.substr(0, equals)});
        }
    }
    return keys;
}

// The old text survives whole around one inserted piece.
bool OnlyInserted(const std::string& before, const std::string& after) {
    if (after.size() < before.size()) return false;
    std::size_t prefix = 0;
    while (prefix < before.size() && before[prefix] == after[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    return prefix + suffix == before.size();
}

std::size_t LineCount(const std::string& text) {
    std::size_t count = 0;
    for (char c : text) count += c == '\n';
    return count;
}

bool SameEncoding(const DecodedText& a, const DecodedText& b) {
    return a.encoding.form == b.encoding.form &&
           a.encoding.byteOrderMark == b.encoding.byteOrderMark;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<DecodedText> decoded = pulvik::DecodeFileText(bytes);

    FakePlatform platform;
    platform.files[kFileName] = bytes;
    TIniFile ini(platform, kFileName);

    // A file of no known encoding reads as missing and is never written.
    if (!decoded) {
        FUZZ_CHECK(!ini.ReadValue("about", "Lang"));
        bool refused = false;
        try {
            ini.WriteString("about", "Lang", "da");
        } catch (const pulvik::EIniFileException&) {
            refused = true;
        }
        FUZZ_CHECK(refused);
        FUZZ_CHECK(platform.files[kFileName] == bytes);
        return 0;
    }
    const DecodedText& before = *decoded;

    // Encoding what was decoded gives the file's bytes back.
    FUZZ_CHECK(pulvik::EncodeFileText(before.text, before.encoding) == bytes);

    // The write: mostly a key already in the text, sometimes a new one.
    FuzzedDataProvider input(data, size);
    std::vector<KeyName> sampled = SampleKeys(before.text);
    KeyName target;
    if (!sampled.empty() && input.ConsumeBool()) {
        target = sampled[input.ConsumeIntegralInRange<std::size_t>(0, sampled.size() - 1)];
    } else {
        target = {NameOrValue(input, 8), NameOrValue(input, 8)};
    }
    const std::string value = NameOrValue(input, 24);

    std::vector<std::optional<std::string>> valuesBefore;
    for (const KeyName& name : sampled) {
        valuesBefore.push_back(pulvik::FindIniValue(before.text, name.section, name.key));
        FUZZ_CHECK(ini.ReadValue(name.section, name.key) == valuesBefore.back());
    }
    const bool keyWasThere = ini.ReadValue(target.section, target.key).has_value();

    const bool accepted =
        pulvik::SetIniValue(before.text, target.section, target.key, value).has_value();
    try {
        ini.WriteString(target.section, target.key, value);
        FUZZ_CHECK(accepted);
    } catch (const pulvik::EIniFileException&) {
        FUZZ_CHECK(!accepted);
        FUZZ_CHECK(platform.files[kFileName] == bytes);
        return 0;
    }

    const std::optional<DecodedText> decodedAfter =
        pulvik::DecodeFileText(platform.files[kFileName]);
    FUZZ_CHECK(decodedAfter.has_value());
    const DecodedText& after = *decodedAfter;
    // A Windows-1252 file whose only foreign bytes were in the value just
    // replaced reads as UTF-8 afterwards; its other texts are then read anew.
    if (!SameEncoding(before, after)) {
        FUZZ_CHECK(before.encoding.form == pulvik::TextForm::Windows1252);
        return 0;
    }
    FUZZ_CHECK(ini.ReadValue(target.section, target.key) == value);
    if (keyWasThere) {
        FUZZ_CHECK(LineCount(after.text) == LineCount(before.text));
    } else {
        FUZZ_CHECK(OnlyInserted(before.text, after.text));
        // And in the file: no byte of it changed or moved apart.
        FUZZ_CHECK(OnlyInserted(bytes, platform.files[kFileName]));
    }
    for (std::size_t i = 0; i < sampled.size(); ++i) {
        if (SameKey(sampled[i], target)) continue;
        FUZZ_CHECK(pulvik::FindIniValue(after.text, sampled[i].section, sampled[i].key) ==
                   valuesBefore[i]);
    }
    return 0;
}
