/*
 * Re-posts receipts over a range of numbers. SHOW first has INITIALIZEVALUES set the title, the
 * series and the default range, then draws a window with the two numbers and itself as owner. The
 * window's OK calls UPDATEPARAM, which stores a valid range and lets REPOSTINACCOUNT pass it to
 * accounts::repost_receipts.
 */
#include "accounts/windows/postings/receipts.h"

#include "accounts/receipts.h"
#include "accounts/windows/postings/receipts.names.h"
#include "core/dbfserver.h"
#include "core/names.msg.h"
#include "core/opentable.h"
#include "core/paramrows.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "tables/kit/values.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/receipt.names.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"

using rt::Value;

Value REPOSTINACC::SHOW(rt::Args a) {
    OWNERWIN = a[3];
    // This must come before the rows and DRAWPARAM, which take MFINV, MLINV and MTITLE as they
    // stand at that moment.
    INITIALIZEVALUES(a[0], a[1], a[2]);
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {OWNERWIN}));
    core::add_param_rows(OPARAMWIN, {{.row = 1,
                                      .col = 2,
                                      .caption = "From :",
                                      .caption_width = 7,
                                      .field = ::names::REPOSTINACC::Msg::MFINV(),
                                      .field_width = 5,
                                      .value = Value(MFINV)},
                                     {.row = 1,
                                      .col = 16,
                                      .caption = "To :",
                                      .caption_width = 5,
                                      .field = ::names::REPOSTINACC::Msg::MLINV(),
                                      .field_width = 5,
                                      .value = Value(MLINV)}});
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(), {Value(MTITLE), Value(), Value(this)});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

bool REPOSTINACC::INITIALIZEVALUES(const Value& kind, const Value& title, const Value& voucher_series) {
    MSERIES = rt::string_or_empty(kind);
    MTITLE = rt::string_or_empty(title);
    MVHSERIES = rt::string_or_empty(voucher_series);
    MFINV = 1;
    // Only kind "C" looks up a last number, from the bottom record in the order RCH_NO. For other
    // kinds, or when the table does not open, MLINV stays as it was: a new object offers 1 to 0,
    // which UPDATEPARAM refuses until the user changes it.
    if (MSERIES == "C") {
        auto headers = core::create_table(names::tables_second_edition_sales::cls::C_RCHDR(),
                                          {.order = names::C_RCHDR::Tag::RCH_NO()});
        if (headers->used()) {
            headers->go_bottom();
            MLINV = static_cast<int64_t>(tables::num(headers->get(names::C_RCHDR::Fld::RCNO())));
            // The number is already copied into MLINV, so the table need not stay open while the
            // window is shown, as it does in PIPOST::SHOW.
            headers->CLOSE();
        }
    }
    return true;
}

bool REPOSTINACC::UPDATEPARAM(const Value& window) {
    auto get = [&](const rt::Symbol& name) {
        return rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(name)});
    };
    // The entries go into locals first, so a refused range leaves MFINV and MLINV untouched.
    const auto first = static_cast<int64_t>(tables::num(get(names::REPOSTINACC::Msg::MFINV())));
    const auto last = static_cast<int64_t>(tables::num(get(names::REPOSTINACC::Msg::MLINV())));
    // The same number twice is accepted: 7 to 7 re-posts one receipt, while 8 to 7 shows the error
    // and returns false.
    if (first > last) {
        core::ui().error_box(GOMAINWINDOW, "First No. should be less than Last No.");
        return false;
    }
    MFINV = first, MLINV = last;
    REPOSTINACCOUNT();
    return true;
}

bool REPOSTINACC::REPOSTINACCOUNT() {
    // An empty voucher series is replaced by "rC ", three characters with a blank at the end.
    // MVHSERIES itself stays empty, so the choice is made anew on each run.
    accounts::repost_receipts(static_cast<long>(MFINV), static_cast<long>(MLINV), MVHSERIES.empty() ? "rC " : MVHSERIES, MINVSSR);
    return true;
}

const rt::Class& REPOSTINACC::static_class() {
    using R = REPOSTINACC;
    static const rt::Class& c = rt::ClassDef<R>("REPOSTINACC")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
