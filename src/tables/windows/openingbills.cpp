/*
 * Lists one account's opening bills from the ledger with totals in the grid's footer. POSTINIT
 * opens the ledger, builds the columns and leaves the grid empty; SHOW then has SETSCOPE narrow
 * the ledger to the account, CALCTOTAL add up what is left and UPDATEFOOTER write the sums.
 * MACISNO is the account wanted and PACISNO the one on view; when they are equal SETSCOPE does no
 * work, so whatever empties the grid must clear PACISNO too. Amounts are signed: below zero is a
 * debit.
 */
#include "tables/windows/openingbills.h"

#include <cmath>

#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/tablekit.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "util/context.h"
#include "util/words.h"

using rt::Value;

namespace openingbills_cpp {

constexpr const char* kAmountPicture = "999999999.99";

// The opening bills of the account.
constexpr ui::ColumnDecl kColumns[] = {
    {"Bill No.", "GLVOUCHERNO", 12},     {"Bill Date", "GLDATE", 12},   {"Dr.Amount", "GLDRAMOUNT", 13, 2},
    {"Cr.Amount", "GLCRAMOUNT", 13, 2},  {"Due Date", "GLDUEDATE", 12}, {"Ref.V.No.", "GLREFVNO", 12},
    {"Narration", "GLNARRATION", 35},
};

// The day before the financial year's start (the opening bills' last day).
int32_t last_opening_day() {
    // Dates are day numbers, so a start of 1 April 2024 gives 31 March 2024. A missing or empty
    // start gives 0, which the callers turn into blanks.
    Value start = core::setting(GOGLOBALCONST, "SDATE"_sym);
    return start.is_date() && start.date_value() > 0 ? start.date_value() - 1 : 0;
}

}  // namespace openingbills_cpp

using namespace openingbills_cpp;

Value BILLBYBILLOPBALBROWSER::POSTINIT(rt::Args a) {
    // Padded to seven characters so that the account fills its part of the index key and the date
    // can follow it: "AC12" becomes "AC12" and three blanks. Anything but a string leaves it
    // empty, and SHOW then selects nothing.
    MACISNO = a[3].is_string() ? rt::padr(std::string(a[3].string_value()), 7) : std::string();
    const int32_t last = last_opening_day();
    rt::assign(Value(this), gui::msg::CAPTION(),
               Value("Opening Balance as on " + (last ? rt::dtoc(last, "dd/mm/yyyy") : std::string(10, ' '))));
    // The GL_AC order matters: SETSCOPE sets its range as account plus date and relies on the keys
    // being in that form.
    Value bills(tables::open_table("GRLEDGER"_sym, {Value(), Value(true), Value(READONLY), Value(), Value("GL_AC")}));
    if (ui::TBBROWSER* g = grid(); g && bills.is_object()) {
        ui::use_columns(Value(g), bills, kColumns);
        // Positions in kColumns, counted from 1: debit, credit, and the narration, whose footer
        // carries the net. Moving a column there means changing these numbers.
        DRAMTCOL = rt::send(Value(g), gui::msg::GETCOLUMN(), {Value(3)});
        CRAMTCOL = rt::send(Value(g), gui::msg::GETCOLUMN(), {Value(4)});
        TOTAMTCOL = rt::send(Value(g), gui::msg::GETCOLUMN(), {Value(7)});
        rt::assign(Value(g), "FOOTERHEIGHT"_sym, Value(20));
    }
    DBLIBSTYLE = true;
    BROWSERPOS = 50;
    PACISNO.clear();
    ui::TBTABLE::POSTINIT({a[0], a[1], bills, Value(), Value(), Value(MACISNO.empty() ? 300 : 200), Value(), Value(),
                           Value(), Value(false), Value(false), Value(false)});
    // Done after the base has been given the bills, since SETSCOPE returns at once without an open
    // server. The grid starts empty instead of showing the whole ledger.
    SETSCOPE(true);
    return Value(true);
}

Value BILLBYBILLOPBALBROWSER::SHOW(rt::Args a) {
    if (a[1].is_object()) OACCOUNTBROWSER = a[1];
    if (!rt::alltrim(MACISNO).empty()) SETSCOPE(false);
    return ui::TBTABLE::SHOW({a[0]});
}

void BILLBYBILLOPBALBROWSER::SETSCOPE(bool clear) {
    Value s = server();
    auto* bills = dynamic_cast<DBFSERVER*>(s.object_value());
    if (!bills || !bills->used()) return;
    if (clear) {
        // A range that holds nothing.
        rt::assign(s, dbf::msg::ORDERTOPSCOPE(), Value("B"));
        // The bottom sorts before the top, so no key can lie between them.
        rt::assign(s, dbf::msg::ORDERBOTTOMSCOPE(), Value("A"));
        MDRAMT = MCRAMT = 0;
        PACISNO.clear();
    } else {
        // The same account is already on view, so its rows and totals stand.
        if (MACISNO == PACISNO) return;
        const int32_t last = last_opening_day();
        rt::assign(s, dbf::msg::ORDERTOPSCOPE(), Value(MACISNO));
        // The range runs from the account's first key to its last opening day: with 31 March 2024,
        // a key ending in 20240331 is in and one ending in 20240401 is out.
        rt::assign(s, dbf::msg::ORDERBOTTOMSCOPE(), Value(MACISNO + (last ? rt::dtos(last) : std::string(8, ' '))));
        PACISNO = MACISNO;
    }
    bills->SETFILTER(Value(), Value("Left(GLVHNO,1)==' '"));
    bills->go_top();
    // CALCTOTAL writes the footer itself. After clearing there is nothing to add up, so the zeros
    // set above are written by the UPDATEFOOTER call at the end.
    if (!clear) CALCTOTAL();
    if (ui::TBBROWSER* g = grid()) rt::send(Value(g), gui::msg::REFRESH());
    if (clear) UPDATEFOOTER();
}

void BILLBYBILLOPBALBROWSER::CALCTOTAL() {
    Value s = server();
    auto* bills = dynamic_cast<DBFSERVER*>(s.object_value());
    if (!bills || !bills->used()) return;
    MDRAMT = MCRAMT = 0;
    // The walk keeps to the range and filter set by SETSCOPE, so the sums cover the bills on view.
    // An amount of -250 adds 250 to the debits; 100 adds 100 to the credits.
    for (bills->go_top(); !bills->eof(); bills->skip(1)) {
        const double amount = bills->get("GLAMOUNT"_sym).number_value();
        if (amount < 0)
            MDRAMT += -amount;
        else
            MCRAMT += amount;
    }
    // The loop ends past the last bill, so the server is brought back to a real row.
    rt::send(s, dbf::msg::GOBOTTOM());
    UPDATEFOOTER();
}

void BILLBYBILLOPBALBROWSER::UPDATEFOOTER() {
    if (DRAMTCOL.is_object()) rt::assign(DRAMTCOL, "FOOTER"_sym, Value(rt::transform(Value(MDRAMT), kAmountPicture)));
    if (CRAMTCOL.is_object()) rt::assign(CRAMTCOL, "FOOTER"_sym, Value(rt::transform(Value(MCRAMT), kAmountPicture)));
    // The net follows the sign of the ledger: debits of 250 and credits of 100 give -150, a debit
    // balance.
    if (TOTAMTCOL.is_object())
        rt::assign(TOTAMTCOL, "FOOTER"_sym,
                   Value("Total Amt.->" + ACTTRANS(Value(MCRAMT - MDRAMT), Value(kAmountPicture))));
    if (ui::TBBROWSER* g = grid()) rt::send(Value(g), gui::msg::REFRESH());
}

const rt::Class& BILLBYBILLOPBALBROWSER::static_class() {
    using B = BILLBYBILLOPBALBROWSER;
    static const rt::Class& c = rt::ClassDef<B>("BILLBYBILLOPBALBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .ivar("MACISNO", &B::MACISNO)
                                    .ivar("PACISNO", &B::PACISNO)
                                    .ivar("OACCOUNTBROWSER", &B::OACCOUNTBROWSER)
                                    .ivar("DRAMTCOL", &B::DRAMTCOL)
                                    .ivar("CRAMTCOL", &B::CRAMTCOL)
                                    .ivar("TOTAMTCOL", &B::TOTAMTCOL)
                                    .ivar("MDRAMT", &B::MDRAMT)
                                    .ivar("MCRAMT", &B::MCRAMT)
                                    .method("POSTINIT", &B::POSTINIT)
                                    .method("SHOW", &B::SHOW)
                                    .method("SETSCOPE", std::function<Value(B&, rt::Args)>([](B& b, rt::Args a) {
                                                // The message form of SETSCOPE: its argument is a
                                                // Value and it must return one, while the C++ method
                                                // takes a bool and returns nothing.
                                                b.SETSCOPE(rt::is_true(a[0]));
                                                return Value(true);
                                            }))
                                    .method("CALCTOTAL", &B::CALCTOTAL)
                                    .method("UPDATEFOOTER", &B::UPDATEFOOTER)
                                    .access("TBWINDOWATTOP", std::function<Value(B&)>([](B&) { return Value(true); }))
                                    .build();
    return c;
}
