// The format pick lists the windows above offer in a format row: the
// lookup edit of a format's description and the format list it opens, for
// the print formats and for the accounts formats. The format windows name
// them (formats_windows::register_classes); until then a format row is a
// plain edit.
#pragma once

#include "platform/runtime/symbol.h"

namespace formats {

enum class FormatBook { Print, Accounts };

struct FormatLookup {
    rt::NameConstant edit = nullptr;  // the lookup edit's class
    rt::NameConstant list = nullptr;  // the list it opens
};
void set_format_lookup(FormatBook book, FormatLookup l);
FormatLookup format_lookup(FormatBook book);

}  // namespace formats
