/*
 * Repairs system-reported locale facts field by field against a default-constructed Locale, and
 * hands out one shared default instance built on first use.
 */
#include "format/Locale.h"

#include <utility>

#include "text/Utf8.h"

namespace pulvik {

Locale CheckedLocale(Locale facts) {
    const Locale defaults;
    if (!facts.thousands.empty() && !IsOneUtf8Character(facts.thousands)) {
        facts.thousands = defaults.thousands;
    }
    if (!IsOneUtf8Character(facts.decimal)) facts.decimal = defaults.decimal;
    if (facts.timeSeparator.empty()) {
        facts.timeSeparator = defaults.timeSeparator;
    } else {
        // Keeps only the prefix up to the first UTF-8 boundary after offset 0.
        facts.timeSeparator.resize(NextUtf8Boundary(facts.timeSeparator, 0));
    }
    return facts;
}

const Locale& DefaultLocale() {
    static const Locale locale;
    return locale;
}

}  // namespace pulvik
