/*
 * Asks Windows for a drive's volume label and a mapped drive's remote name, both converted from
 * UTF-16 to UTF-8.
 */
#include "platform/windows/VolumeNames.h"

#include <windows.h>
#include <winnetwk.h>

#include "platform/windows/DriveRoot.h"
#include "platform/windows/WideText.h"

namespace pulvik {

std::optional<std::string> QueryVolumeLabel(const std::string& drive) {
    // A drive without a medium fails at once instead of asking the user.
    SetThreadErrorMode(SEM_FAILCRITICALERRORS, nullptr);
    const std::wstring root = WideFromUtf8(DriveRoot(drive));
    // Zero-filled with room for MAX_PATH characters and a terminator, so the label read back ends
    // at its first null.
    wchar_t label[MAX_PATH + 1] = {};
    if (!GetVolumeInformationW(root.c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr,
                               nullptr, 0)) {
        return std::nullopt;
    }
    return Utf8FromWide(label);
}

std::optional<std::string> QueryNetworkName(const std::string& drive) {
    const std::wstring local = WideFromUtf8(drive);
    std::wstring remote(MAX_PATH, L'\0');
    DWORD length = static_cast<DWORD>(remote.size());
    DWORD result = WNetGetConnectionW(local.c_str(), remote.data(), &length);
    // A buffer that is too small sets length to the size needed; the buffer grows to it and the
    // call is tried once more.
    if (result == ERROR_MORE_DATA) {
        remote.assign(length, L'\0');
        result = WNetGetConnectionW(local.c_str(), remote.data(), &length);
    }
    if (result != NO_ERROR) return std::nullopt;
    // The buffer can be longer than the name, so the text is cut at its first null.
    remote.resize(remote.find(L'\0') == std::wstring::npos ? remote.size() : remote.find(L'\0'));
    return Utf8FromWide(remote);
}

}  // namespace pulvik
