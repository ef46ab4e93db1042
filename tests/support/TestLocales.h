// The locales tests pass to whatever formats: English is format's
// DefaultLocale(); Danish writes "." between thousands, "," before decimals
// and "." in times, with Danish names.
#pragma once

#include "format/Locale.h"

namespace pulvik {

inline Locale DanishLocale() {
    Locale danish;
    danish.thousands = ".";
    danish.decimal = ",";
    danish.dayNames = {"søndag", "mandag", "tirsdag", "onsdag", "torsdag", "fredag", "lørdag"};
    danish.monthNames = {"januar", "februar", "marts",     "april",   "maj",      "juni",
                         "juli",   "august",  "september", "oktober", "november", "december"};
    danish.timeSeparator = ".";
    return danish;
}

}  // namespace pulvik
