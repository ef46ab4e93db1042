// The user's locale facts that formatting needs, as one value: the program's
// application object holds the user's, and each formatting call is handed
// the one it should use.
#pragma once

#include <array>
#include <string>

namespace pulvik {

struct Locale {
    std::string thousands = ",";  // one character; empty for no grouping
    std::string decimal = ".";    // one character
    std::array<std::string, 7> dayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
    std::array<std::string, 12> monthNames = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
    std::string timeSeparator = ":";  // one character
};

// The facts as a system reports them made fit for formatting: a separator
// that is not one character (UTF-8) becomes its default, though an empty
// thousands separator stays (no grouping); the time separator keeps its
// first character, ":" when it is empty, so a time never runs its numbers
// together.
Locale CheckedLocale(Locale facts);

// English names, "," for thousands, "." as the decimal point, ":" in times.
const Locale& DefaultLocale();

}  // namespace pulvik
