// Files for the tests on every system: fresh temporary folders, whole-file
// reads and writes, the names in a folder, and the fixtures of the suite.
// Paths are UTF-8 texts, as the program's own; on Windows they go through the
// wide calls, so names beyond ASCII work there too.
#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace pulvik::test {

inline std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::u8path(utf8);
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(PathOf(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(PathOf(path), std::ios::binary) << bytes;
}

// A file of this suite's data folder, tests/<suite>/data/.
inline std::string Fixture(const std::string& name) {
    return ReadBytes(std::string(PULVIK_TEST_DATA_DIR) + "/" + name);
}

// A shipped language file, from lang/ of the source tree.
inline std::string ShippedLanguageFile(const std::string& name) {
    return ReadBytes(std::string(PULVIK_TEST_DATA_DIR) + "/../../../lang/" + name);
}

// The names in a folder, without "." and "..", in sorted order; so a test can
// see that no temporary file was left behind.
inline std::vector<std::string> EntriesOf(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder))) {
        names.push_back(entry.path().filename().u8string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A fresh folder in the system's temporary folder, removed with everything
// in it.
class TempDir {
  public:
    TempDir() {
        namespace fs = std::filesystem;
        const fs::path base = fs::temp_directory_path();
        // The clock as well as the random device: some C libraries' random
        // device gives the same numbers in every process.
        std::mt19937_64 names(std::random_device{}() ^
                              std::chrono::steady_clock::now().time_since_epoch().count());
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const fs::path candidate =
                base / ("pulvik-test-" + std::to_string(names() % 1000000000));
            std::error_code error;
            if (fs::create_directory(candidate, error)) path_ = candidate.u8string();
        }
        if (path_.empty()) throw std::runtime_error("no temporary folder could be made");
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(PathOf(path_), ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // A name inside the folder, with the system's separator.
    std::string operator/(const std::string& name) const {
        return (PathOf(path_) / PathOf(name)).u8string();
    }
    std::vector<std::string> Names() const { return EntriesOf(path_); }

  private:
    std::string path_;
};

}  // namespace pulvik::test
