/*
 * Keeps one pair of lookup class names per format book, both null until set.
 */
#include "formats/lookups.h"

namespace formats {

namespace {
FormatLookup lookups[2]{};
}

void set_format_lookup(FormatBook book, FormatLookup l) { lookups[book == FormatBook::Accounts ? 1 : 0] = l; }

FormatLookup format_lookup(FormatBook book) { return lookups[book == FormatBook::Accounts ? 1 : 0]; }

}  // namespace formats
