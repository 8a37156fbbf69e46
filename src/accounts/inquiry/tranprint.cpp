/*
 * Prints the transaction inquiry by copying the inquiry window's state into members, turning that
 * into columns and headings, then feeding rows to the report engine. EXPOSE takes the snapshot,
 * calls prepare and hands over to the base report, whose run calls back into produce. Transactions
 * are read live from the ledger during the run, while the four summaries come from rows copied
 * beforehand. The query only shapes titles, columns and headings here; the ledger lines are not
 * tested against it again. A caller that skips EXPOSE must fill the members and call prepare
 * before running.
 */
#include "accounts/inquiry/tranprint.h"

#include "accounts/inquiry/names.control.h"
#include "accounts/names.value.h"
#include "accounts/names.var.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/printcodes.names.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/names.value.h"
#include "reports/reportcol.names.h"
#include "tables/accounts/accountname.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/kit/attached.h"
#include "tables/kit/values.h"
#include "util/helpers.h"

namespace fsc = names::core::cls;

using accounts::inquiry::TranQuery;
using rt::Value;

namespace tranprint_cpp {

// Pads and then cuts to exactly ten characters, so the heading text keeps its length whatever the
// date format setting.
std::string date10(int32_t d) { return rt::padr(rt::dtoc(d, rt::settings().date_format), 10).substr(0, 10); }
// The type is not trimmed, only the number: "JV " with "31" gives "JV -000031", which is three
// characters, a dash and six digits. A shorter type is made up with blanks at the end, and longer
// text is cut at ten.
std::string voucher10(const std::string& type, const std::string& no) {
    return rt::padr(type + "-" + rt::padl(rt::alltrim(no), 6, '0'), 10).substr(0, 10);
}
// A voucher bound counts only when both parts are filled in; a type without a number leaves the
// bound out of the headings.
bool voucher_given(const std::string& type, const std::string& no) {
    return !rt::alltrim(type).empty() && !rt::alltrim(no).empty();
}
// Two decimals without the leading blanks of the 15-wide conversion, so 100 reads "100.00".
std::string trimmed(double v) { return rt::alltrim(rt::str(Value(v), 15, 2)); }
// Gives an empty string when the report has no font object, so the headings can be joined with the
// codes unconditionally.
std::string font_code(const Value& font, const rt::Symbol& code) {
    if (!font.is_object()) return "";
    return rt::string_or_empty(rt::access(font, code));
}
// Goes through the runtime's message call rather than a typed table, because the summary browser's
// server is known here only as a Value.
Value field_of(const Value& server, const rt::Symbol& name) {
    return rt::send(server, dbf::msg::FIELDGET(), {Value(name)});
}

// The wrapped 40-character lines of a description.
std::vector<std::string> lines40(const std::string& text) {
    std::vector<std::string> out;
    // Yields at least one line even for an empty text, which lets transactions() take the first
    // part without checking. Line numbers passed to memoline start at 1.
    const int64_t n = std::max<int64_t>(1, rt::mlcount(text, 40));
    for (int64_t i = 1; i <= n; ++i) out.push_back(rt::memoline(text, 40, i));
    return out;
}

}  // namespace tranprint_cpp

using namespace tranprint_cpp;

// Everything the run needs from the window is read here. The order matters: the ledger must be
// resolved before the current account's name is read from it, and prepare must set REPONAME before
// it is passed to the base class.
Value INQUIRETRANPRINT::EXPOSE(rt::Args a) {
    OITW = a[0];
    const Value w = OITW;
    auto ctl = [&](const rt::Symbol& name) { return rt::access(w, name); };
    // A control that is missing gives an empty Value, which the conversions below turn into blank
    // text, zero or no date.
    auto val = [&](const rt::Symbol& name) {
        const Value c = ctl(name);
        return c.is_object() ? rt::access(c, gui::msg::VALUE()) : Value();
    };
    namespace control = ::names::accounts_inquiry::control;
    // Filled as a fresh local and assigned whole, so nothing of an earlier query remains in the
    // member.
    TranQuery q;
    q.option = static_cast<int>(tables::num(rt::access(w, ::names::accounts::var::BROWSEROPT())));
    q.one_account = rt::is_true(rt::access(w, ::names::accounts::var::LFORONEACCOUNT()));
    q.account_name = rt::string_or_text(val(control::ODCMACNAME()));
    q.opening_text = rt::string_or_text(val(control::ODCMOPBAL()));
    q.current_text = rt::string_or_text(val(control::ODCMCURBAL()));
    // Zero stands for "no date"; prepare tests the bounds against it.
    auto day = [&](const rt::Symbol& n) {
        const Value v = val(n);
        return v.is_date() ? v.date_value() : 0;
    };
    q.date1 = day(control::ODCMDATE1()), q.date2 = day(control::ODCMDATE2());
    q.vtype1 = rt::string_or_text(val(control::ODCMVTYPE1())), q.vno1 = rt::string_or_text(val(control::ODCMVNO1()));
    q.vtype2 = rt::string_or_text(val(control::ODCMVTYPE2())), q.vno2 = rt::string_or_text(val(control::ODCMVNO2()));
    q.ref1 = rt::string_or_text(val(control::ODCMREFVNO1())), q.ref2 = rt::string_or_text(val(control::ODCMREFVNO2()));
    q.debit1 = tables::num(val(control::ODCMDEBITAMT1())), q.debit2 = tables::num(val(control::ODCMDEBITAMT2()));
    q.credit1 = tables::num(val(control::ODCMCREDITAMT1())), q.credit2 = tables::num(val(control::ODCMCREDITAMT2()));
    q.narration = rt::string_or_text(val(control::ODCMNARRATION()));
    query = q;
    accounts = rt::access(w, ::names::tables_accounts::cls::ACCOUNT());
    const Value grid = ctl(control::ODCTRANSACTIONDETAIL());
    ledger = grid.is_object() ? rt::access(grid, gui::msg::SERVER()) : Value();
    line_rows = Value();
    // The grid may show a list of rows that has the real ledger attached. In that case the list is
    // kept in line_rows and ledger is replaced by the attached server, so that ledger refers to
    // the GRLEDGER in both cases.
    if (ledger.is_object() && rt::is_access(*ledger.object_value(), ::names::accounts::var::ATTECHEDSERVER())) {
        line_rows = ledger;
        ledger = rt::access(line_rows, ::names::accounts::var::ATTECHEDSERVER());
    }
    // Cleared even for the transactions print, so a second run on the same object does not carry
    // old summary rows.
    summary.clear();
    if (q.option != 1) {
        const Value browser = ctl(control::CURRENTBROWSER());
        const Value s = browser.is_object() ? rt::access(browser, gui::msg::SERVER()) : Value();
        if (s.is_object()) {
            // The walk uses the server on display, so its notifications are held back and its
            // record number is remembered until the rows are copied.
            rt::send(s, dbf::msg::SUSPENDNOTIFICATION());
            const Value at = rt::send(s, dbf::msg::RECNO());
            for (rt::send(s, dbf::msg::GOTOP()); !rt::is_true(rt::send(s, dbf::msg::EOF_()));
                 rt::send(s, dbf::msg::SKIP())) {
                std::array<std::string, 5> row;
                // Fields are named by position: k = 0 reads COL1 and k = 4 reads COL5.
                for (int k = 0; k < 5; ++k)
                    row[k] = rt::string_or_text(field_of(s, rt::Symbol("COL" + std::to_string(k + 1))));
                summary.push_back(row);
            }
            // The record is put back while notifications are still suspended; resetting them first
            // would expose the move to the browser.
            rt::send(s, dbf::msg::GOTO(), {at});
            rt::send(s, dbf::msg::RESETNOTIFICATION());
        }
    }
    // Depends on the record the ledger stands on at this moment, that is, the grid's current line.
    // It is needed only for daily balances over several accounts, where the query has no single
    // account name for the title.
    current_account_name.clear();
    if (!q.one_account && q.option == 2 && ledger.is_object())
        current_account_name = rt::alltrim(ACCOUNTNAME(field_of(ledger, names::GRLEDGER::Fld::GLACISNO())));
    prepare();
    return TBWINREPORT::EXPOSE({Value(REPONAME)});
}

// Rebuilds title, headings and columns from query alone, apart from the current account's name,
// the font and the page width. It clears what it fills, so it may be called again after the query
// changes.
void INQUIRETRANPRINT::prepare() {
    const TranQuery& q = query;
    using reports::ColumnDecl;
    // Slot 0 is a filler so that the option number indexes the table directly.
    static const char* const names[] = {
        "", "Transactions Detail", "Daily Balances", "Monthly Balances", "Account Wise Flow", "Schedule Wise Flow"};
    // An option outside 1 to 5 is laid out as the transactions print.
    const int opt = q.option >= 1 && q.option <= 5 ? q.option : 1;
    REPONAME = names[opt];
    LPRINTLINE = false;
    HEADLINE = rt::Array();
    decl_.columns.clear();
    const std::string on = font_code(FONT, names::core::FONTCONSTCLASS::Msg::COMPRESS()),
                      off = font_code(FONT, names::core::FONTCONSTCLASS::Msg::COMP_OFF());
    if (opt == 1) {
        // The column declaration below keeps only a pointer to this text, so it lives in a member,
        // is set before the columns are built and must not change while they are in use.
        // "Narration" is dropped from the caption when the query searches by narration, matching
        // transactions(), which then leaves the narration out of the rows.
        desc_caption_ = q.one_account
                            ? (rt::alltrim(q.narration).empty() ? "Narration" : "")
                            : std::string("Account Name") + (rt::alltrim(q.narration).empty() ? "/Narration" : "");
        // With no amount bound both amount columns print. Once a bound is given, only the side
        // that has one prints: debit1 = 100 alone removes the credit column. A bound of zero
        // counts as not given.
        const bool any_bound = q.debit1 || q.debit2 || q.credit1 || q.credit2;
        decl_.columns = {
            {.name = &names::accounts::value::DATECOL,
             .caption = "Date",
             .spec = &fsc::CHARACTER13,
             .alignment = 1,
             .font = &names::reports::value::FONTNORMAL},
            {.name = &names::accounts::value::VHNOCOL,
             .caption = "Vh. No.",
             .spec = &fsc::CHARACTER12,
             .alignment = 1,
             .footer = "Total"},
            {.name = &names::accounts::value::REFVHNOCOL,
             .caption = "Ref V.No.",
             .spec = &fsc::CHARACTER12,
             .alignment = 1},
            {.name = &names::accounts::value::DESCCOL,
             .caption = desc_caption_.c_str(),
             .spec = &fsc::CHARACTER41,
             .alignment = 1},
            {.name = &names::accounts::value::DRAMTCOL,
             .caption = "Dr.Amount",
             .spec = {&fsc::NUMERICFS, "18,2"},
             .total = true,
             .alignment = 2,
             .printable = !any_bound || q.debit1 || q.debit2},
            {.name = &names::accounts::value::CRAMTCOL,
             .caption = "Cr.Amount",
             .spec = {&fsc::NUMERICFS, "18,2"},
             .total = true,
             .alignment = 2,
             .printable = !any_bound || q.credit1 || q.credit2},
        };
        int width = 0;
        // Takes the width from the spec's text: numeric columns count 18, the others the number
        // after the nine letters of "CHARACTER". The text columns make 13 + 12 + 12 + 41 = 78, so
        // one amount column gives 96 and two give 114.
        for (const ColumnDecl& c : decl_.columns)
            width += c.printable ? (c.spec.text()[0] == 'N' ? 18 : std::stoi(c.spec.text().substr(9))) : 0;
        decl_.compressed = width > 80;
        // The heading lines of the query.
        std::string one, two;
        if (q.one_account)
            one += rt::alltrim(q.account_name) + " Op. Balance : " + rt::alltrim(q.opening_text) +
                   " Cur. Balance: " + rt::alltrim(q.current_text) + " ";
        // The upper bound is added only when it is set, so an open-ended query reads "Date >=" and
        // one date.
        if (q.date1 || q.date2) {
            one += "Date >=" + date10(q.date1);
            if (q.date2) one += " <=" + date10(q.date2);
        }
        if (voucher_given(q.vtype1, q.vno1) || voucher_given(q.vtype2, q.vno2)) {
            one += "Vouch. No. >=" + voucher10(q.vtype1, q.vno1);
            if (voucher_given(q.vtype2, q.vno2)) one += " <=" + voucher10(q.vtype2, q.vno2);
        }
        if (!rt::alltrim(q.ref1).empty() || !rt::alltrim(q.ref2).empty()) {
            one += "Ref. Vno. >=" + rt::padr(q.ref1, 11).substr(0, 11);
            if (!rt::alltrim(q.ref2).empty()) one += " <=" + rt::padr(q.ref2, 11).substr(0, 11);
        }
        if (q.debit1 || q.debit2) {
            two += "Debit Amount >= " + trimmed(q.debit1);
            if (q.debit2) two += " <= " + trimmed(q.debit2);
            two += " ";
        }
        if (q.credit1 || q.credit2) {
            two += "Credit Amount >=" + trimmed(q.credit1);
            if (q.credit2) two += " <=" + trimmed(q.credit2);
            two += " ";
        }
        if (!rt::alltrim(q.narration).empty()) two += "Particulars :" + rt::alltrim(q.narration);
        // Both entries are added even when blank, so this print has two heading lines whatever the
        // query; the summaries below skip their blank ones.
        for (const std::string& l : {one, two})
            HEADLINE.add(Value(rt::alltrim(l).empty() ? std::string() : on + "For " + l + off));
        // Leaves before the title suffix at the end, so this title never names the account; for a
        // single account the first heading line does.
        return;
    }
    if (opt == 2) {
        // The balances are character columns because their values carry a side, as in "1180.00
        // Dr". Only debit and credit are numeric and totalled. This layout adds no heading lines.
        decl_.columns = {
            {.name = &names::accounts::value::DATECOL,
             .caption = "Date",
             .spec = &fsc::CHARACTER11,
             .alignment = 1,
             .footer = "Total",
             .font = &names::reports::value::FONTNORMAL},
            {.name = &names::accounts::value::OPBALCOL,
             .caption = "Opening Bal",
             .spec = &fsc::CHARACTER19,
             .alignment = 2},
            {.name = &names::accounts::value::DRAMTCOL,
             .caption = "Total Debit",
             .spec = {&fsc::NUMERICFS, "13,2"},
             .picture = "##########.##",
             .total = true,
             .alignment = 2},
            {.name = &names::accounts::value::CRAMTCOL,
             .caption = "Total Credit",
             .spec = {&fsc::NUMERICFS, "13,2"},
             .picture = "##########.##",
             .total = true,
             .alignment = 2},
            {.name = &names::accounts::value::CLOSINGCOL,
             .caption = "Closing Bal.",
             .spec = &fsc::CHARACTER17,
             .alignment = 2},
        };
    } else {
        // Indexed by option, with 3 to 5 in use. The strings are literals, so the pointer kept in
        // the column stays valid.
        static const char* const caps[] = {"", "", "", "Month", "Account Name", "Schedule Name"};
        decl_.columns = {
            {.name = &names::accounts::value::DESCCOL,
             .caption = caps[opt],
             .spec = &fsc::CHARACTER40,
             .alignment = 1,
             .footer = "Total",
             .font = &names::reports::value::FONTNORMAL},
            {.name = &names::accounts::value::DRAMTCOL,
             .caption = "Total Debit",
             .spec = {&fsc::NUMERICFS, "18,2"},
             .picture = "##########.##",
             .total = true,
             .alignment = 2},
            {.name = &names::accounts::value::CRAMTCOL,
             .caption = "Total Credit",
             .spec = {&fsc::NUMERICFS, "18,2"},
             .picture = "##########.##",
             .total = true,
             .alignment = 2},
        };
        std::string first, amounts, narr;
        if (q.date1 || q.date2) {
            first += "Date >=" + date10(q.date1);
            if (q.date2) first += " <=" + date10(q.date2);
            first += " ";
        }
        if (voucher_given(q.vtype1, q.vno1) || voucher_given(q.vtype2, q.vno2)) {
            first += "Vouch.No.>= " + voucher10(q.vtype1, q.vno1);
            if (voucher_given(q.vtype2, q.vno2)) first += " <=" + voucher10(q.vtype2, q.vno2);
            first += " ";
        }
        if (!rt::alltrim(q.ref1).empty() || !rt::alltrim(q.ref2).empty()) {
            first += "Ref.Vno.>= " + rt::padr(q.ref1, 11).substr(0, 11);
            if (!rt::alltrim(q.ref2).empty()) first += " <=" + rt::padr(q.ref2, 11).substr(0, 11);
        }
        if (q.debit1 || q.debit2) {
            amounts += "Dr.Amt.>= " + trimmed(q.debit1);
            if (q.debit2) amounts += " <=" + trimmed(q.debit2);
            amounts += " ";
        }
        if (q.credit1 || q.credit2) {
            amounts += "Cr.Amt.>= " + trimmed(q.credit1);
            if (q.credit2) amounts += " <=" + trimmed(q.credit2);
            amounts += " ";
        }
        if (!rt::alltrim(q.narration).empty()) narr = "Narration =" + rt::alltrim(q.narration);
        // The text between the compressed-font codes is padded to 1.7 times the page width, 136
        // characters for 80, while the entry's stated width stays at 80.
        const int width = PAGEWIDTH > 0 ? PAGEWIDTH : 80;
        for (const std::string& t : {first, amounts, narr})
            if (!rt::alltrim(t).empty())
                HEADLINE.add(Value(rt::Array{Value(on + rt::padr("For " + t, static_cast<size_t>(width * 1.7)) + off),
                                             Value(width), Value(), Value(::names::reports::value::FONTSMALL())}));
    }
    // A single account comes from the query; with several, only the daily balances name one, taken
    // from the grid's line.
    if (q.one_account)
        REPONAME += " FOR " + rt::alltrim(q.account_name);
    else if (opt == 2 && !current_account_name.empty())
        REPONAME += " FOR " + current_account_name;
}

// Called by the report run, after prepare has declared the columns; the values added must follow
// the order of those columns.
void INQUIRETRANPRINT::produce(reports::Rows& rows) {
    if (query.option == 1)
        transactions(rows);
    else
        other(rows);
}

// Walks the grid's row list if there is one, otherwise the ledger in its current order and filter,
// and restores the positions of both. Without a ledger table no rows are added and the count is 0.
void INQUIRETRANPRINT::transactions(reports::Rows& rows) {
    core::TableOf<GRLEDGER>* l = tables::table_of(ledger);
    core::TableOf<ACCOUNT>* a = tables::table_of(accounts);
    long count = 0;
    if (l) {
        rt::send(ledger, dbf::msg::SUSPENDNOTIFICATION());
        // Both positions are taken before the first move, since moving the row list also moves the
        // ledger.
        const long at = l->recno();
        const Value rows_at = line_rows.is_object() ? rt::access(line_rows, dbf::msg::RECNO()) : Value();
        if (line_rows.is_object()) rt::send(line_rows, dbf::msg::SUSPENDNOTIFICATION());
        // Each move of the rows puts the ledger on the row's line.
        const bool by_rows = line_rows.is_object();
        auto top = [&] {
            if (by_rows)
                rt::send(line_rows, dbf::msg::GOTOP());
            else
                l->go_top();
        };
        auto next = [&] {
            if (by_rows)
                rt::send(line_rows, dbf::msg::SKIP(), {Value(1)});
            else
                l->skip(1);
        };
        auto end = [&] { return by_rows ? rt::is_true(rt::access(line_rows, dbf::msg::EOF_())) : l->eof(); };
        const bool narr_query = !rt::alltrim(query.narration).empty();
        // Also stops when the report no longer accepts rows; the restoring steps after the loop
        // still run.
        for (top(); !end() && rows.going(); next()) {
            std::string desc;
            if (!query.one_account && a) {
                a->lib_setorder(names::ACCOUNT::Tag::AC_SR());
                a->seek(l->get(names::GRLEDGER::Fld::GLACISNO()), false);
                // Padding the name to the full 40 characters fills the first wrapped line, so the
                // narration starts on the next one.
                desc = rt::padr(tables::field_text(*a, names::ACCOUNT::Fld::ACNAME()), 40);
            }
            if (!narr_query) desc += rt::string_or_empty(rt::access(ledger, names::GRLEDGER::Msg::GLNARRATION()));
            const std::vector<std::string> parts = lines40(desc);
            const double amt = tables::num(l->get(names::GRLEDGER::Fld::GLAMOUNT()));
            const Value d = l->get(names::GRLEDGER::Fld::GLDATE());
            // The sign decides the column: -1180 prints as 1180.00 debit and 0 credit, 500 as 0
            // debit and 500.00 credit.
            rows.add({Value(d.is_date() ? rt::dtoc(d.date_value(), rt::settings().date_format) : std::string()),
                      rt::access(ledger, names::GRLEDGER::Msg::VOUCHERNUMBER()),
                      l->get(names::GRLEDGER::Fld::GLREFVNO()), Value(parts.front()), Value(amt < 0 ? -amt : 0.0),
                      Value(amt > 0 ? amt : 0.0)});
            // Continuation rows carry only the description, so the amounts enter the totals once.
            // Blank wrapped lines are dropped.
            for (size_t k = 1; k < parts.size(); ++k)
                if (!rt::alltrim(parts[k]).empty()) rows.add({Value(), Value(), Value(), Value(parts[k])});
            // Counts ledger lines, not printed rows.
            ++count;
        }
        // The row list goes back first because its move shifts the ledger; the ledger's own record
        // is restored last, so that it wins.
        if (line_rows.is_object()) {
            rt::send(line_rows, dbf::msg::GOTO(), {rows_at});
            rt::send(line_rows, dbf::msg::RESETNOTIFICATION());
        }
        l->go_to(at);
        rt::send(ledger, dbf::msg::RESETNOTIFICATION());
    }
    // The count is known only after the walk, so this footer is set here and not in the
    // declaration. It is right-aligned in five places.
    const Value col = GETCOLUMN(Value(4));
    if (col.is_object()) rt::assign(col, names::TBREPORTCOL::Msg::FOOTER(), Value(rt::padl(std::to_string(count), 5)));
}

// Uses only the copied rows, so no server is touched. Debit and credit text becomes numbers for
// the totals, while the balances stay text to keep "Dr" or "Cr". Daily rows use all five values,
// the other summaries the first three.
void INQUIRETRANPRINT::other(reports::Rows& rows) {
    for (const auto& r : summary) {
        if (!rows.going()) break;
        if (query.option == 2)
            rows.add({Value(r[0]), Value(rt::alltrim(r[1])), rt::val(r[2]), rt::val(r[3]), Value(rt::alltrim(r[4]))});
        else
            rows.add({Value(r[0]), rt::val(r[1]), rt::val(r[2])});
    }
}

const rt::Class& INQUIRETRANPRINT::static_class() {
    // Built once, on the first call; asking for the base class here makes sure it exists before
    // this one is derived from it.
    static const rt::Class& c = rt::ClassDef<INQUIRETRANPRINT>("INQUIRETRANPRINT", TBWINREPORT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
