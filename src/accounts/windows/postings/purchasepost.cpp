/*
 * Re-posts purchases of one series over a range of invoice numbers. SHOW takes its defaults from
 * the last header record and opens the parameter window, whose OK comes back to UPDATEPARAM; that
 * reads and checks the entries before RUN passes them to accounts::repost_purchases. PBOK skips
 * the window and sets the same fields for a single invoice.
 */
#include "accounts/windows/postings/purchasepost.h"

#include "accounts/purchasepost.h"
#include "accounts/windows/postings/periodrows.h"
#include "accounts/windows/postings/purchasepost.names.h"
#include "core/dbfserver.h"
#include "core/names.msg.h"
#include "core/opentable.h"
#include "core/paramrows.h"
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

Value PIPOST::SHOW(const Value& owner) {
    OWNERWIN = owner;
    auto headers =
        core::create_table(names::tables_second_edition_sales::cls::C_PIHDR(), {.order = names::C_PIHDR::Tag::PH_NO()});
    PIHDRTBL = Value(headers.get());
    if (headers->used()) {
        // In the order PH_NO the bottom record supplies both the series and the upper number: if
        // it holds 57, the window offers 1 to 57. When the table did not open, MLINV keeps its
        // former value, 0 on a new object, and UPDATEPARAM refuses 1 to 0 until the user enters a
        // higher last number.
        headers->go_bottom();
        MINVSSR = rt::string_or_empty(headers->get(names::C_PIHDR::Fld::PHSSR()));
        MLINV = static_cast<int64_t>(tables::num(headers->get(names::C_PIHDR::Fld::PHSEQNO())));
    }
    MFINV = 1;
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {owner}));
    accounts_windows::add_invoice_range_rows(OPARAMWIN, Value(MINVSSR), Value(MFINV), Value(MLINV));
    core::add_param_rows(OPARAMWIN, {{.row = 3,
                                      .col = 2,
                                      .caption = "Recalculate Tax And Post",
                                      .caption_width = 35,
                                      .field = ::names::PIPOST::Msg::LRECALC(),
                                      .value = Value(LRECALC),
                                      .kind = core::ParamKind::CheckBox}});
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(), {Value("Repost Purchase in A/c"), Value(), Value(this)});
    Value shown = rt::send(OPARAMWIN, gui::msg::SHOW());
    // CLOSE is sent only to a table that is still open here, and only after the window's SHOW has
    // returned.
    if (headers->used()) headers->CLOSE();
    return shown;
}

bool PIPOST::UPDATEPARAM(const Value& window) {
    auto get = [&](const rt::Symbol& name) {
        return rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(name)});
    };
    // The fields are overwritten before the check, so a refused range stays in them until the next
    // OK reads the window again.
    MINVSSR = rt::alltrim(rt::string_or_empty(get(names::PIPOST::Msg::MINVSSR())));
    MFINV = static_cast<int64_t>(tables::num(get(names::PIPOST::Msg::MFINV())));
    MLINV = static_cast<int64_t>(tables::num(get(names::PIPOST::Msg::MLINV())));
    LRECALC = rt::is_true(get(names::PIPOST::Msg::LRECALC()));
    // Equal numbers pass, so 5 to 5 re-posts a single invoice.
    if (MLINV < MFINV) {
        core::ui().error_box(GOMAINWINDOW, "First No. should be less than Last No.");
        return false;
    }
    RUN();
    return true;
}

bool PIPOST::PBOK(const Value& series, const Value& number) {
    MINVSSR = rt::string_or_empty(series);
    // Both ends get the same number, which makes a range of one.
    MFINV = MLINV = static_cast<int64_t>(tables::num(number));
    LRECALC = true;
    return RUN();
}

bool PIPOST::RUN() {
    // The return value below is a plain true and says nothing about what the run did.
    accounts::repost_purchases({MINVSSR, static_cast<long>(MFINV), static_cast<long>(MLINV), LRECALC});
    return true;
}

const rt::Class& PIPOST::static_class() {
    using P = PIPOST;
    static const rt::Class& c = rt::ClassDef<P>("PIPOST")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
