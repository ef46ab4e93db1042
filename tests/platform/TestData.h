// Fixture files of the platform tests.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace pulvik::testing {

inline std::string ReadTestData(const std::string& name) {
    std::ifstream file(std::string(PULVIK_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace pulvik::testing
