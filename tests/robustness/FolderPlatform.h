// The real Linux platform, but with the program placed in a folder of the
// test's choosing, so config.ini and lang/ are looked for there.
#pragma once

#include <string>
#include <utility>

#include "platform/linux/LinuxPlatform.h"

namespace pulvik::test {

class FolderPlatform : public LinuxPlatform {
  public:
    explicit FolderPlatform(std::string folder) : folder_(std::move(folder)) {}
    std::string ProgramPath() override { return folder_ + "/pulvik"; }

  private:
    std::string folder_;
};

}  // namespace pulvik::test
