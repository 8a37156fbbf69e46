// The parameter window of a run over a range of dates that opens on the
// financial year: "Date From " (IDATE) and "UpTo      " (LDATE) on the
// first line, the year's first and last days (STARTFY, ENDFY) as defaults.
// The cheques' and the receipts' re-postings ask their ranges through it.
#pragma once

#include <initializer_list>

#include "core/paramrows.h"
#include "platform/runtime/object.h"

namespace accounts_windows {

// The window's fields, held by the window object that owns them.
struct YearRange {
    rt::Value& window;
    rt::Value& from;
    rt::Value& upto;
};

// Sets from and upto to the year's days, makes a PARAMETERWINDOW of owner
// into window with the two date rows (checked by spec; NIL: the edits' own)
// and the further rows, draws it with caption for self and shows it.
rt::Value show_year_range(YearRange r, rt::Object& self, const rt::Value& owner, const char* caption,
                          const rt::Value& spec, std::initializer_list<core::ParamRow> more = {});

// Reads the chosen IDATE and LDATE of the window into from and upto.
void read_year_range(YearRange r, const rt::Value& window);

}  // namespace accounts_windows
