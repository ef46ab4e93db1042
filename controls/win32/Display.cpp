#include "controls/Display.h"

namespace pulvik {

// Windows always has its desktop.
bool PrepareDisplay(int, const char* const*, std::string&) {
    return true;
}

}  // namespace pulvik
