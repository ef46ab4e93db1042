// Conversions between integers and text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pulvik {

// Plain decimal digits, "-" in front of a negative number.
std::string IntToStr(std::int64_t value);

// Leading blanks, one sign, then decimal digits or a hexadecimal number
// ("$", "0x", "0X", "x", "X") up to the end, fitting 32 bits. Anything else
// raises EConvertError "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

}  // namespace pulvik
