// Number patterns: "###,###.##" and friends turned into display text with
// the user's thousands and decimal separators.
#pragma once

#include <string>
#include <string_view>

#include "format/Locale.h"

namespace pulvik {

// The display text of value under pattern ("0" and "#" digits, the first "."
// the decimal point, any "," switches on grouping, anything else literal),
// with the locale's separators (see CheckedLocale).
std::string FormatByPattern(std::string_view pattern, long double value, const Locale& locale);

// The same with the program's current separators, which the application
// object keeps equal to the user's.
std::string FormatByPattern(std::string_view pattern, long double value);

// Sets the program's current separators, each one character (UTF-8). An
// empty thousands separator means no grouping; a text longer than one
// character falls back to the default ("," and ".").
void SetNumberSeparators(std::string thousands, std::string decimal);

}  // namespace pulvik
