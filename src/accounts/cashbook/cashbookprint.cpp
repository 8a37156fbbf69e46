/*
 * Prints the cash book for a range of dates as two facing sides, one block per date. START opens
 * the tables, has day_blocks turn the ledger into DayBlock rows, then pairs each block's receipts
 * and payments row by row for the report columns. Ledger rows are read from the side of the
 * account opposite cash, so a positive amount is a receipt. The request must be stored through
 * take before START runs, and DESTROY closes the tables.
 */
#include "accounts/cashbook/cashbookprint.h"

#include <cmath>

#include "accounts/cashbook/cashbook.h"
#include "accounts/names.value.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.value.h"
#include "reports/tbwinreport.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/walks.h"
#include "tables/kit/values.h"
#include "util/helpers.h"
#include "util/words.h"

namespace fsc = names::core::cls;

using rt::Value;
using tables::accounts::field_text;
using tables::accounts::round2;

namespace accounts::cashbook {

namespace cashbookprint_cpp {

// START fills these columns by position: receipt text, receipt amount, payment text, payment
// amount. A change of order here needs the same change in its cells array. One side takes 52 + 1 +
// 12 = 65 positions, and two sides with the bar between them make the 131 of the heading.
const reports::ReportDecl kDecl{
    .title = "Cash Book Printing",
    .columns = {{.name = &names::accounts::value::RDESCCOL,
                 .caption = "Particulars",
                 .spec = {&fsc::CHARACTERFS, "52"},
                 .alignment = 1,
                 .font = &names::reports::value::FONTNORMAL},
                {.name = &names::accounts::value::RAMTCOL,
                 .caption = "Amount",
                 .spec = {&fsc::NUMERICFS, "12,2"},
                 .total = true,
                 .alignment = 2,
                 .font = &names::reports::value::FONTCONTINUE,
                 .bar = true},
                {.name = &names::accounts::value::PDESCCOL,
                 .caption = "Particulars",
                 .spec = {&fsc::CHARACTERFS, "52"},
                 .alignment = 1,
                 .font = &names::reports::value::FONTCONTINUE},
                {.name = &names::accounts::value::PAMTCOL,
                 .caption = "Amount",
                 .spec = {&fsc::NUMERICFS, "12,2"},
                 .total = true,
                 .alignment = 2,
                 .font = &names::reports::value::FONTCONTINUE}},
    .date_range = true,
    .total_line = false,
};

// A value that is not a date counts as day 0, so in the opening walk such a row falls before
// `from`.
int32_t day_of(DBFSERVER& t, rt::Symbol f) {
    const Value d = t.get(f);
    return d.is_date() ? d.date_value() : 0;
}

}  // namespace cashbookprint_cpp

using namespace cashbookprint_cpp;

std::vector<DayBlock> day_blocks(core::TableOf<ACCOUNT>& a, core::TableOf<GRLEDGER>& l, int32_t from, int32_t upto,
                                 const std::function<bool()>& going) {
    auto on = [&] { return !going || going(); };
    std::vector<DayBlock> out;
    const std::string cash = cash_account();
    double open = 0;
    tables::accounts::KeepOrder keep_a(a), keep_l(l);
    a.lib_setorder(names::ACCOUNT::Tag::AC_SR());
    if (a.seek(Value(cash), false)) open = tables::num(a.get(names::ACCOUNT::Fld::ACOPBAL()));
    l.lib_setorder(names::GRLEDGER::Tag::GL_AC());
    // Rows of every series count towards the opening. The loop stops at the first row dated `from`
    // or later, so it relies on GL_AC giving an account's rows in date order.
    for (l.seek(Value(cash), true); !l.eof() && field_text(l, names::GRLEDGER::Fld::GLACISNO()) == cash &&
                                    day_of(l, names::GRLEDGER::Fld::GLDATE()) < from;
         l.skip(1))
        open += tables::num(l.get(names::GRLEDGER::Fld::GLAMOUNT()));
    // Cash in hand is negative in the ledger, so the sign is turned for the print: an ACOPBAL of
    // -1000 with no earlier rows opens at 1000.00.
    open = round2(-open);
    double bal = open;

    l.lib_setorder(names::GRLEDGER::Tag::GL_DT());
    l.seek(Value(std::string(kSeries) + rt::dtos(from)), true);
    auto in_book = [&] { return !l.eof() && field_text(l, names::GRLEDGER::Fld::GLVTSERIES()) == kSeries; };
    auto* ledger = dynamic_cast<GRLEDGER*>(&l);
    while (in_book() && day_of(l, names::GRLEDGER::Fld::GLDATE()) <= upto && on()) {
        DayBlock b;
        b.day = day_of(l, names::GRLEDGER::Fld::GLDATE());
        b.receipts.push_back({rt::padr("To Opening Balance", 53), true, open});
        // This inner loop is what moves the ledger on; the outer one only starts a block at the
        // row where it stopped.
        for (; in_book() && day_of(l, names::GRLEDGER::Fld::GLDATE()) == b.day && on(); l.skip(1)) {
            const std::string code = field_text(l, names::GRLEDGER::Fld::GLACISNO());
            // The cash row mirrors the entries against it, so adding both would cancel the
            // movement out.
            if (code == cash) continue;
            std::string name, station;
            if (a.seek(Value(code), false)) {
                name = rt::alltrim(field_text(a, names::ACCOUNT::Fld::ACPNAME()));
                station = field_text(a, names::ACCOUNT::Fld::ACSTATION());
            }
            const std::string t = rt::alltrim(station).empty() ? std::string() : "," + station;
            const std::string x = ledger ? ledger->GLNARRATION() : std::string();
            const double amt = tables::num(l.get(names::GRLEDGER::Fld::GLAMOUNT()));
            const std::string ref = field_text(l, names::GRLEDGER::Fld::GLREFVNO());
            const std::string r = rt::alltrim(ref).empty()
                                      ? std::string()
                                      : (rt::alltrim(x).empty() ? "" : ",") + std::string("Ref.V.No.: ") + ref;
            std::vector<PrintRow>& side = amt > 0 ? b.receipts : b.payments;
            side.push_back({(amt > 0 ? "To " : "By ") + name + t, true, std::fabs(amt)});
            // Pieces of 50 plus two brackets fill the 52 positions of the text column. A text of
            // 120 characters gives rows of 50, 50 and 20; a piece that is all blanks gets no row.
            for (std::string w = rt::alltrim(x) + r; !w.empty(); w = w.size() > 50 ? w.substr(50) : std::string()) {
                const std::string piece = w.substr(0, 50);
                if (!rt::alltrim(piece).empty()) side.push_back({"[" + piece + "]", false, 0});
            }
            bal = round2(bal + amt);
        }
        b.payments.push_back({"By Closing Balance", true, bal});
        // Only the printed series moves this figure. With 1629.50 closing the 10th and 75 paid in
        // another series on the 11th, the 12th still opens at 1629.50, while a print begun on the
        // 12th opens at 1554.50.
        open = bal;
        out.push_back(std::move(b));
    }
    return out;
}

}  // namespace accounts::cashbook

using namespace accounts::cashbook;

const reports::ReportDecl* CASHBOOKREPORT::declared_report() const { return &kDecl; }

void CASHBOOKREPORT::take(const CashBookPrintRequest& q) {
    DATEFROM = q.from;
    DATEUPTO = q.upto;
    PGSKIP = q.each_date_on_a_page;
}

void CASHBOOKREPORT::open_tables() {
    auto open = [](const rt::Symbol& cls, const core::Order& order) {
        Value t(core::make_table(cls, {.shared = true, .readonly = true, .order = order}));
        if (t.is_object()) rt::send(t, dbf::msg::SUSPENDNOTIFICATION());
        return t;
    };
    // A table already held is kept, so a second call opens nothing.
    if (!OACCOUNT.is_object()) OACCOUNT = open(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    if (!OGRLEDGER.is_object())
        OGRLEDGER = open(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_AC());
}

Value CASHBOOKREPORT::DESTROY(rt::Args a) {
    // The tables are closed before the base class is torn down, and emptied so that a repeated
    // DESTROY finds nothing to close.
    for (Value* t : {&OACCOUNT, &OGRLEDGER}) {
        if (t->is_object()) rt::send(*t, dbf::msg::CLOSE());
        *t = Value();
    }
    return TBWINREPORT::DESTROY(a);
}

Value CASHBOOKREPORT::START(rt::Args) {
    REPONAME = kDecl.title;
    open_tables();  // a run without the parameter window has had no POSTINIT
    auto* a = dynamic_cast<DBFSERVER*>(OACCOUNT.is_object() ? OACCOUNT.object_value() : nullptr);
    auto* l = dynamic_cast<DBFSERVER*>(OGRLEDGER.is_object() ? OGRLEDGER.object_value() : nullptr);
    std::vector<DayBlock> blocks;
    // Without both tables in use there are no blocks and the run goes on to PRINTOFF. The lambda
    // reads CONTINUED afresh for each row, so cancelling also ends the walk.
    if (a && l && a->used() && l->used())
        blocks = day_blocks(*a, *l, DATEFROM.is_date() ? DATEFROM.date_value() : 0,
                            DATEUPTO.is_date() ? DATEUPTO.date_value() : 0, [this] { return CONTINUED; });
    reports::Rows rows(*this);
    for (const DayBlock& b : blocks) {
        if (!CONTINUED) break;
        const std::string head =
            std::string("CASH BOOK for ") + rt::day_name(rt::day_of_week(b.day)) + ", " + DTWORDS(Value::date(b.day));
        HEADLINE = rt::Array{Value(rt::Array{Value(NPADC(Value(head), Value(131))), Value(131), Value(3)})};
        CONTINUED = rt::is_true(PRINTGROUPHEADING({Value(true), Value(PGSKIP)}));
        PGMARGIN = 6;
        // The longer side sets the number of rows. Cells past the end of the shorter side, and the
        // amounts of bracketed rows, stay nil and so print blank instead of as zero.
        const size_t n = std::max(b.receipts.size(), b.payments.size());
        for (size_t i = 0; i < n && CONTINUED; ++i) {
            Value cells[4];
            if (i < b.receipts.size()) {
                cells[0] = Value(b.receipts[i].text);
                if (b.receipts[i].has_amount) cells[1] = Value(b.receipts[i].amount);
            }
            if (i < b.payments.size()) {
                cells[2] = Value(b.payments[i].text);
                if (b.payments[i].has_amount) cells[3] = Value(b.payments[i].amount);
            }
            EMPTYALLCOLS();
            rows.add(std::span<const Value>(cells, 4));
        }
        QOUTHZLINE({});
        QOUTROW({});
        if (PGSKIP) {
            PGMARGIN = 6;
            CONTINUED = rt::is_true(PAGEBREAK());
        }
    }
    return PRINTOFF({Value(!PGSKIP), Value(true), Value(false)});
}

const rt::Class& CASHBOOKREPORT::static_class() {
    using T = CASHBOOKREPORT;
    static const rt::Class& c =
        rt::ClassDef<T>("CASHBOOKREPORT", TBWINREPORT::static_class()).creatable().declared().build();
    return c;
}
