// Temporary folders and whole-file reads and writes for the Windows tests,
// through the wide calls so that names beyond ASCII work.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/windows/WideText.h"
#include "platform/windows/WindowsHeaders.h"

namespace pulvik::test {

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(std::filesystem::path(WideFromUtf8(path)), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(std::filesystem::path(WideFromUtf8(path)), std::ios::binary) << bytes;
}

// A fresh folder in the user's temporary folder, removed with everything in
// it.
class TempDir {
  public:
    TempDir() {
        wchar_t base[MAX_PATH + 1];
        GetTempPathW(MAX_PATH + 1, base);
        static int counter = 0;
        for (int attempt = 0; attempt < 1000; ++attempt) {
            std::wstring candidate = std::wstring(base) + L"pulvik-" +
                                     std::to_wstring(GetCurrentProcessId()) + L"-" +
                                     std::to_wstring(++counter);
            if (CreateDirectoryW(candidate.c_str(), nullptr)) {
                path_ = Utf8FromWide(candidate);
                return;
            }
        }
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(WideFromUtf8(path_)), ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "\\" + name; }

    // The names in the folder, so tests can see that no temporary is left.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(WideFromUtf8(path_))) {
            names.push_back(Utf8FromWide(entry.path().filename().wstring()));
        }
        return names;
    }

  private:
    std::string path_;
};

}  // namespace pulvik::test
