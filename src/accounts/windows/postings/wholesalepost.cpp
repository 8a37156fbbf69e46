/*
 * Asks for a wholesale invoice series and a range of numbers, then re-posts that range. SHOW takes
 * its defaults from the invoice header table and opens the parameter window; UPDATEPARAM reads the
 * window, checks the range, stores it in the fields and calls RUN, which passes those fields on.
 */
#include "accounts/windows/postings/wholesalepost.h"

#include "accounts/wholesalepost.h"
#include "accounts/windows/postings/periodrows.h"
#include "accounts/windows/postings/wholesalepost.names.h"
#include "core/dbfserver.h"
#include "core/names.msg.h"
#include "core/opentable.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/values.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"

using rt::Value;

Value SIPOST::SHOW(const Value& owner) {
    OWNERWIN = owner;
    auto headers = core::create_table(names::tables_second_edition_sales::cls::C_INVHDR(),
                                      {.order = names::C_INVHDR::Tag::SI_NO()});
    INVHDRTBL = Value(headers.get());
    // The bottom record in SI_NO order supplies the series and the last number: if it holds 250,
    // the window offers 1 to 250. With the table not open, both fields keep their earlier values,
    // an empty series and 0 on a new object.
    if (headers->used()) {
        headers->go_bottom();
        MINVSSR = rt::string_or_empty(headers->get(names::C_INVHDR::Fld::SISSR()));
        MLINV = static_cast<int64_t>(tables::num(headers->get(names::C_INVHDR::Fld::SISEQNO())));
    }
    MFINV = 1;
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {owner}));
    accounts_windows::add_invoice_range_rows(OPARAMWIN, Value(MINVSSR), Value(MFINV), Value(MLINV));
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(), {Value("Repost Wholesale in A/c"), Value(), Value(this)});
    Value shown = rt::send(OPARAMWIN, gui::msg::SHOW());
    // The header table is closed only after the window's SHOW has returned.
    if (headers->used()) headers->CLOSE();
    return shown;
}

bool SIPOST::UPDATEPARAM(const Value& window) {
    auto get = [&](const rt::Symbol& name) {
        return rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(name)});
    };
    const auto first = static_cast<int64_t>(tables::num(get(names::SIPOST::Msg::MFINV())));
    const auto last = static_cast<int64_t>(tables::num(get(names::SIPOST::Msg::MLINV())));
    // Equal numbers pass, so 5 to 5 is accepted and 6 to 5 is refused. The check comes before the
    // fields are assigned, so a refused range leaves the earlier series and numbers as they were.
    if (first > last) {
        core::ui().error_box(GOMAINWINDOW, "First No. should be less than Last No.");
        return false;
    }
    MINVSSR = rt::alltrim(rt::string_or_empty(get(names::SIPOST::Msg::MINVSSR())));
    MFINV = first, MLINV = last;
    RUN();
    return true;
}

// Works from the fields alone, so they must be set first; the result is true whatever the
// re-posting did.
bool SIPOST::RUN() {
    accounts::repost_wholesale(MINVSSR, static_cast<long>(MFINV), static_cast<long>(MLINV));
    return true;
}

const rt::Class& SIPOST::static_class() {
    using P = SIPOST;
    static const rt::Class& c = rt::ClassDef<P>("SIPOST")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
