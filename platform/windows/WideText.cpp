#include "platform/windows/WideText.h"

#include <cwchar>

#include "platform/windows/WindowsHeaders.h"
#include "text/Utf16.h"

namespace pulvik {

namespace {

// Below this, every file call takes a plain path. Well under MAX_PATH, so
// the temporary names made beside a file stay under it too.
constexpr std::size_t kPlainPathLimit = 200;

bool StartsWith(const std::wstring& text, const wchar_t* prefix) {
    return text.compare(0, std::wcslen(prefix), prefix) == 0;
}

}  // namespace

// wchar_t is a UTF-16 unit on Windows, so the wide texts copy unit by unit.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring WideFromUtf8(const std::string& text) {
    const std::u16string units = Utf16FromUtf8(text);
    return std::wstring(units.begin(), units.end());
}

std::string Utf8FromWide(const std::wstring& text) {
    return Utf8FromUtf16(std::u16string(text.begin(), text.end()));
}

std::wstring WidePath(const std::string& path) {
    std::wstring wide = WideFromUtf8(path);
    if (wide.size() < kPlainPathLimit || StartsWith(wide, L"\\\\?\\")) return wide;
    // The prefix turns off "." and ".." and "/" handling, so resolve first.
    const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return wide;
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed) return wide;
    full.resize(length);
    if (StartsWith(full, L"\\\\?\\") || StartsWith(full, L"\\\\.\\")) return full;
    if (StartsWith(full, L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

}  // namespace pulvik
