/*
 * Builds the input rows that several re-posting windows share, one set for a period by dates and
 * one for a range of invoice numbers. The functions keep no state: they append row descriptions to
 * the window they are given, and the caller then adds rows of its own and sends DRAWPARAM. The
 * field names given here are the keys by which the callers' UPDATEPARAM later reads the values
 * back, so both sides must change together.
 */
#include "accounts/windows/postings/periodrows.h"

#include "accounts/names.control.h"
#include "accounts/windows/postings/noteposting.names.h"
#include "accounts/windows/postings/purchasepost.names.h"
#include "core/paramrows.h"
#include "platform/runtime/object.h"
#include "settings/sysconst.names.h"
#include "tables/kit/settings.h"
#include "trade/names.control.h"

using rt::Value;

namespace accounts_windows {

void add_period_rows(const Value& window, const Value& from, const Value& upto, int upto_column) {
    // The first field starts at column 2 and takes 10 for its caption and 10 for its entry, which
    // brings it to 22; an upto_column below that would overlap it. The default of 24 leaves a
    // small gap.
    core::add_param_rows(window, {{.row = 1,
                                   .col = 2,
                                   .caption = "Date From ",
                                   .caption_width = 10,
                                   .field = names::accounts::control::IDATE(),
                                   .field_width = 10,
                                   .value = from},
                                  {.row = 1,
                                   .col = upto_column,
                                   .caption = "UpTo      ",
                                   .caption_width = 5,
                                   .field = names::trade::control::LDATE(),
                                   .field_width = 10,
                                   .value = upto}});
    // Row 2 belongs to the button even when the setting is off, which is why the notes' window
    // puts its progress line on row 3. The name PBSERIES comes from CRDRREPOSTING, but PURCHPOST
    // has a handler of the same name and so can use this row too.
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTISERIES()))
        core::add_param_rows(window, {{.row = 2,
                                       .col = 2,
                                       .caption = "&Series...",
                                       .caption_width = 11,
                                       .field = names::CRDRREPOSTING::Msg::PBSERIES(),
                                       .kind = core::ParamKind::PushButton}});
}

void add_invoice_range_rows(const Value& window, const Value& series, const Value& first, const Value& last) {
    // These names are PIPOST's fields, and it asks for them under the same names. Rows 1 and 2 are
    // taken here, so a caller's own rows start at 3, as PIPOST's check box does.
    core::add_param_rows(window, {{.row = 1,
                                   .col = 2,
                                   .caption = "Inv.Sr.:",
                                   .caption_width = 7,
                                   .field = names::PIPOST::Msg::MINVSSR(),
                                   .field_width = 5,
                                   .value = series},
                                  {.row = 2,
                                   .col = 2,
                                   .caption = "From :",
                                   .caption_width = 7,
                                   .field = names::PIPOST::Msg::MFINV(),
                                   .field_width = 8,
                                   .value = first},
                                  {.row = 2,
                                   .col = 20,
                                   .caption = "To :",
                                   .caption_width = 5,
                                   .field = names::PIPOST::Msg::MLINV(),
                                   .field_width = 8,
                                   .value = last}});
}

}  // namespace accounts_windows
