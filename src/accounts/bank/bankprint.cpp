/*
 * Prints a bank account's reconciliation with the books, or its bank statement for a period, from
 * the bank ledger and the account table. A run takes its request first, then START opens the
 * tables, places the account table on the chosen account and builds the heading, and produce walks
 * the ledger to make the rows. Both walks read the opening balance from the row START left
 * current, so nothing between may move it. Amounts are signed throughout: negative is a debit,
 * positive a credit. A zero date means no date: a zero bank date marks an entry the bank has not
 * passed, a zero voucher date one that stands only in the bank's record.
 */
#include "accounts/bank/bankprint.h"

#include <cmath>
#include <vector>

#include "accounts/names.value.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/fieldtypes.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/printcodes.names.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/names.value.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.value.h"
#include "reports/tbwinreport.names.h"
#include "tables/accounts/books.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/walks.h"
#include "tables/kit/byname.h"
#include "util/context.h"
#include "util/words.h"

namespace fsc = names::core::cls;

using rt::Value;
using tables::accounts::paise;
using tables::accounts::rupees;

namespace bankprint_cpp {

// SUMMARYLINE fills these four columns by position (word, description, amount, balance), so a
// column added or moved here needs the same change there. The balance is a character column
// because its Dr or Cr is part of the text.
const reports::ReportDecl kSummary{
    "Bank Reconciliation Statement",
    {{&names::accounts::value::DESC1COL,
      "Desc1Col",
      {&fsc::CHARACTERFS, "7"},
      0,
      nullptr,
      false,
      reports::ColumnKind::Plain,
      1},
     {&names::accounts::value::DESC2COL,
      "Desc2Col",
      {&fsc::CHARACTERFS, "80"},
      0,
      nullptr,
      false,
      reports::ColumnKind::Plain,
      1,
      true,
      "                                         Total"},
     {&names::accounts::value::AMTCOL,
      "Amount",
      {&fsc::NUMERICFS, "16,2"},
      0,
      nullptr,
      true,
      reports::ColumnKind::Plain,
      2},
     // The balance is printed as its amount with Dr or Cr.
     {&names::accounts::value::BALAMTCOL,
      "Balance",
      {&fsc::CHARACTERFS, "16"},
      0,
      nullptr,
      false,
      reports::ColumnKind::Plain,
      2}},
    true,
    false,
    true,
};

// DETAILLINE fills these six columns by position. The @Z picture prints a zero amount as blanks,
// so a line shows a figure on its own side only.
const reports::ReportDecl kStatement{
    "Bank Statement",
    {{&names::accounts::value::DATECOL,
      "Date",
      {&fsc::CHARACTERFS, "8"},
      0,
      nullptr,
      false,
      reports::ColumnKind::Plain,
      1},
     {&names::accounts::value::VHNOCOL,
      "V.No.",
      {&fsc::CHARACTERFS, "12"},
      0,
      nullptr,
      false,
      reports::ColumnKind::Plain,
      1},
     {&names::accounts::value::DESC1COL,
      "Particulars",
      {&fsc::CHARACTERFS, "56"},
      0,
      nullptr,
      false,
      reports::ColumnKind::Plain,
      1,
      true,
      "Total"},
     {&names::accounts::value::DRAMTCOL,
      "Dr.Amount",
      {&fsc::NUMERICFS, "13,2"},
      0,
      "@Z ##########.##",
      true,
      reports::ColumnKind::Plain,
      2},
     {&names::accounts::value::CRAMTCOL,
      "Cr.Amount",
      {&fsc::NUMERICFS, "13,2"},
      0,
      "@Z ##########.##",
      true,
      reports::ColumnKind::Plain,
      2},
     {&names::accounts::value::BALAMTCOL,
      "Balance",
      {&fsc::CHARACTERFS, "16"},
      0,
      nullptr,
      false,
      reports::ColumnKind::Plain,
      2}},
    true,
    false,
    true,
};

// Anything that is not a date, an empty Value included, becomes 0, which the walks below test as
// "no date".
int32_t date_of(const Value& v) { return v.is_date() ? v.date_value() : 0; }
double number_of(const Value& v) { return v.is_number() ? v.number_value() : 0.0; }
int32_t setting_date(const rt::Symbol& name) { return date_of(core::setting(GOGLOBALCONST, name)); }

// Gives null for a Value holding no table as well as for an object of another class, so callers
// test the result before use.
DBFSERVER* table(const Value& v) { return dynamic_cast<DBFSERVER*>(v.object_value()); }

// A font object without the asked code gives an empty string, and the heading is then printed
// without that code instead of failing.
std::string font_code(TBWINREPORT& r, const rt::Symbol& code) {
    if (!r.FONT.is_object() || !rt::is_access(*r.FONT.object_value(), code)) return {};
    return rt::string_or_empty(rt::access(r.FONT, code));
}

}  // namespace bankprint_cpp

using namespace bankprint_cpp;

// Must agree with the choice of walk in produce, since each walk makes rows for its own columns
// only. Both treat 1 as the summary and anything else as the statement.
const reports::ReportDecl* BANKRECONCILEREPORT::declared_report() const {
    return NREPTYPE == 1 ? &kSummary : &kStatement;
}

void BANKRECONCILEREPORT::open_servers() {
    // A table still in use is kept. One closed by an earlier run still has its object here, so
    // used() is tested as well as the pointer.
    if (!table(OBLEDGER) || !table(OBLEDGER)->used()) {
        OBLEDGER = Value(core::open_table(names::tables_accounts::cls::BLEDGER(),
                                          {.shared = true, .readonly = true, .order = names::BLEDGER::Tag::BGL_ACB()}));
        // An open that fails leaves no object in the Value, and the later code then works without
        // the table.
        if (OBLEDGER.is_object()) rt::send(OBLEDGER, dbf::msg::SUSPENDNOTIFICATION());
    }
    if (!table(OACCOUNT) || !table(OACCOUNT)->used()) {
        OACCOUNT = Value(core::open_table(names::tables_accounts::cls::ACCOUNT(),
                                          {.shared = true, .readonly = true, .order = names::ACCOUNT::Tag::AC_NM()}));
        if (OACCOUNT.is_object()) rt::send(OACCOUNT, dbf::msg::SUSPENDNOTIFICATION());
    }
}

void BANKRECONCILEREPORT::close_servers() {
    if (DBFSERVER* t = table(OACCOUNT)) t->CLOSE();
    if (DBFSERVER* t = table(OBLEDGER)) t->CLOSE();
}

// Any type other than 2 becomes 1. This keeps the tests for 1 and the tests for 2 elsewhere in the
// class in agreement.
void BANKRECONCILEREPORT::take(const accounts::bank::ReconcilePrintRequest& q) {
    DATEFROM = q.from;
    DATEUPTO = q.upto;
    CACCOUNT = q.account;
    NREPTYPE = q.type == 2 ? 2 : 1;
}

Value BANKRECONCILEREPORT::START(rt::Args) {
    open_servers();
    if (NREPTYPE == 2) PGMARGIN = 4;
    LPRINTLINE = false;
    const std::string from = rt::dtoc(date_of(DATEFROM)), upto = rt::dtoc(date_of(DATEUPTO));
    core::TableOf<ACCOUNT>* accounts = table(OACCOUNT);
    if (accounts) {
        accounts->lib_setorder(names::ACCOUNT::Tag::AC_SR());
        accounts->go_top();
        // The code is padded to the key's seven characters, so "C1" is sought with five blanks
        // after it. The seek is exact: an unknown account leaves the table at its end, which gives
        // an empty name here and an opening balance of zero in the walks.
        accounts->seek(Value(rt::padr(CACCOUNT, 7)), false);
    }
    if (NREPTYPE == 2) {
        REPONAME = "Bank Statement from " + from + " to " + upto;
        if (auto* a = dynamic_cast<ACCOUNT*>(accounts)) HEADLINE = a->ACCOUNTHEADING(Value(this), Value());
    } else {
        REPONAME = "Bank Reconciliation Statement";
        std::string name, station;
        if (accounts && !accounts->eof()) {
            name = rt::rtrim(rt::string_or_empty(accounts->get(names::ACCOUNT::Fld::ACPNAME())));
            station = rt::string_or_empty(accounts->get(names::ACCOUNT::Fld::ACSTATION()));
        }
        const std::string who = "For : " + font_code(*this, names::core::FONTCONSTCLASS::Msg::EXP_COMP()) + name +
                                (rt::alltrim(station).empty() ? "" : ",") + station +
                                font_code(*this, names::core::FONTCONSTCLASS::Msg::EXP_C_OFF());
        // One heading line made of two cells, each holding text, width and alignment. The widths
        // leave two characters of the page free, and 30 holds the period even with ten-character
        // dates: 5 + 10 + 4 + 10 = 29.
        HEADLINE.add(Value(rt::Array{Value(rt::Array{Value(who), Value(PAGEWIDTH - 32), Value(1)}),
                                     // The period at the right of the line; centred in the whole
                                     // width it would run past the page's end.
                                     Value(rt::Array{Value("From " + from + " TO " + upto), Value(30), Value(2)})}));
    }
    reports::start(*this, *declared_report());
    return Value(true);
}

void BANKRECONCILEREPORT::produce(reports::Rows& rows) {
    // A walk that meets a move it cannot make (a table cut short) ends the
    // run without delivery: no statement read in part is shown.
    try {
        if (NREPTYPE == 1)
            SUMMARYREPO(rows);
        else
            DETAILREPO(rows);
    } catch (const core::UnfitIndex& u) {
        core::ui().error_box(GOMAINWINDOW, u.text + ": the statement was not made.");
        // A plain return would look to the caller like a finished report, as this method has no
        // result and the walks' own results are not used.
        throw rt::Break{};
    }
}

// A heading entry is either one cell or a list of cells for the same line. The entry's first
// element tells them apart: an array there means a list, as in the heading START builds for the
// reconciliation.
Value BANKRECONCILEREPORT::PRINTHEADLINE_(rt::Args a) {
    if (NREPTYPE != 1) return Value(TBWINREPORT::PRINTHEADLINE());
    // The reconciliation prints its heading lines without column captions.
    CHECKINGPAGESTOP();
    auto padded = [](const Value& cell) {
        // Accepts a bare text as well as an array, and fills up with empty Values so that get(1)
        // to get(4) below stay in range for a cell given without alignment or font.
        rt::Array c = cell.is_array() ? cell.array_value() : rt::Array{cell};
        while (c.size() < 5) c.add(Value());
        return c;
    };
    for (const Value& entry : HEADLINE) {
        const bool cells = entry.is_array() && !entry.array_value().empty() && entry.array_value().get(1).is_array();
        if (cells) {
            QOUTROW({});
            for (const Value& cell : entry.array_value()) {
                rt::Array c = padded(cell);
                QQOUTROW({c.get(1), c.get(2), c.get(3), c.get(4)});
            }
        } else {
            rt::Array c = padded(entry);
            QOUTROW({c.get(1), c.get(2), c.get(3), c.get(4)});
        }
    }
    // Pairs with CHECKINGPAGESTOP above; a return added between the two would skip it.
    CHECKINGPAGESTART();
    (void)a;
    return Value(true);
}

// Prints one entry on one or two rows; narration beyond the second piece of 51 characters is
// dropped. With a two-character prefix the first row takes 1 + 2 + 2 + 51 = 56 characters, the
// full column, and the five blanks on the second row put its text under the first.
void BANKRECONCILEREPORT::DETAILLINE(reports::Rows& rows, const Value& date, const Value& voucher,
                                     const std::string& prefix, const std::string& narration, const Value& debit,
                                     const Value& credit, const Value& balance) {
    rows.add({Value(DTOC2(date)), voucher, Value(" " + prefix + "  " + rt::memoline(narration, 51, 1)), debit, credit,
              balance});
    const std::string second = rt::memoline(narration, 51, 2);
    if (!rt::alltrim(second).empty()) rows.add({Value(), Value(), Value("     " + second)});
}

// The amount loses its sign because the section's Add or Less gives the direction. The balance
// keeps its side as Dr or Cr, and the 13-character mask leaves three of the column's 16 for it. A
// balance that is not a number leaves the column empty.
void BANKRECONCILEREPORT::SUMMARYLINE(reports::Rows& rows, const Value& word, const Value& description,
                                      const Value& amount, const Value& balance) {
    rows.add({word, description, amount.is_number() ? Value(std::fabs(amount.number_value())) : amount,
              balance.is_number() ? Value(ACTTRANS(balance, Value("9999999999.99"))) : Value()});
}

// Starts from the balance the bank held on the eve of the period, then follows the entries in
// order of bank date. The balance brought forward is worked out with a cursor of its own, so the
// walk over OBLEDGER starts from its own seek.
bool BANKRECONCILEREPORT::DETAILREPO(reports::Rows& rows) {
    const int32_t from = date_of(DATEFROM), upto = date_of(DATEUPTO),
                  start = setting_date(names::GLOBALCONSTCLASS::Msg::STARTFY());
    const std::string key = rt::padr(CACCOUNT, 7);
    core::TableOf<ACCOUNT>* accounts = table(OACCOUNT);
    const double opening =
        accounts && !accounts->eof() ? number_of(accounts->get(names::ACCOUNT::Fld::ACOPBAL())) : 0.0;
    // The bank balance brought forward; sums and the running balance in paise.
    long long s1 = 0, s2 = 0;
    if (rt::Ref<DBFSERVER> b =
            core::open_table(names::tables_accounts::cls::BLEDGER(), {.shared = true, .readonly = true})) {
        b->lib_setorder(names::BLEDGER::Tag::BGL_AC());
        for (b->seek(Value(key), true);
             !b->eof() && rt::string_or_empty(b->get(names::BLEDGER::Fld::GLACISNO())) == key; core::next_row(*b)) {
            const int32_t d = date_of(b->get(names::BLEDGER::Fld::GLDATE()));
            // Entries with a voucher date before the financial year are in the opening balance,
            // though the bank had not necessarily passed them. They are taken out here and come
            // back through s2 once they have a bank date.
            if (d != 0 && d < from && d < start) s1 += paise(number_of(b->get(names::BLEDGER::Fld::GLAMOUNT())));
        }
        b->lib_setorder(names::BLEDGER::Tag::BGL_ACB());
        for (b->seek(Value(key), true);
             !b->eof() && rt::string_or_empty(b->get(names::BLEDGER::Fld::GLACISNO())) == key; core::next_row(*b)) {
            const int32_t d = date_of(b->get(names::BLEDGER::Fld::GLBDATE()));
            // Selected by bank date alone, so bank-only entries without a voucher date count too.
            if (d != 0 && d >= start && d < from) s2 += paise(number_of(b->get(names::BLEDGER::Fld::GLAMOUNT())));
        }
        b->CLOSE();
    }
    // With an opening balance of -1000 and an older deposit of -200 in it, the result is -1000 +
    // 200 = -800 while the bank has not passed the deposit, and -1000 again once it did so between
    // the year's start and the period.
    const double bf = rupees(paise(opening) - s1 + s2);
    auto* bank = dynamic_cast<BLEDGER*>(table(OBLEDGER));
    if (bank) {
        bank->lib_setorder(names::BLEDGER::Tag::BGL_ACB());
        // The key is account and bank date, and the seek stops at the next entry when none has
        // that very date. Entries without a bank date sort before it and are passed over.
        bank->seek(Value(key + rt::dtos(from)), true);
    }
    DETAILLINE(rows, DATEFROM, Value(), "", "Balance b/f", ABSIFNEGATIVE(Value(bf)), ABSIFPOSITIVE(Value(bf)), Value());
    long long running = paise(bf);
    // The order runs on into the next account, so the account is compared on each row as well as
    // the date.
    while (bank && !bank->eof() && date_of(bank->get(names::BLEDGER::Fld::GLBDATE())) <= upto &&
           rt::string_or_empty(bank->get(names::BLEDGER::Fld::GLACISNO())) == key && rows.going()) {
        const Value amount = bank->get(names::BLEDGER::Fld::GLAMOUNT());
        running += paise(number_of(amount));
        DETAILLINE(rows, bank->get(names::BLEDGER::Fld::GLBDATE()), Value(bank->VOUCHERNUMBERTOPRINT()),
                   bank->GLPREFIX(amount), bank->GLNARRATION(), ABSIFNEGATIVE(amount), ABSIFPOSITIVE(amount),
                   Value(ACTTRANS(Value(rupees(running)), Value("@Z 9999999999.99"))));
        core::next_row(*bank);
    }
    rows.totals(1);
    REPORTFOOTER = rt::Array{Value(rt::Array{
        Value("Balance as on " + DTWORDS(DATEUPTO) + " : " + ACTTRANS(Value(rupees(running)), Value("999999999.99"))),
        Value(PAGEWIDTH), Value(1), Value(names::reports::value::FONTNORMAL())})};
    PRINTREPORTFOOTER();
    QOUTROW({});
    return CONTINUED;
}

// Begins with the balance of the books and moves it by four lists of differences to reach the
// bank's balance. The ledger is read once, before anything but the rule is printed, because the
// balance must be known before the sections' words can be chosen.
bool BANKRECONCILEREPORT::SUMMARYREPO(reports::Rows& rows) {
    const int32_t upto = date_of(DATEUPTO), since = setting_date(names::GLOBALCONSTCLASS::Msg::SDATE());
    const std::string key = rt::padr(CACCOUNT, 7);
    core::TableOf<ACCOUNT>* accounts = table(OACCOUNT);
    // The balances are summed in paise.
    long long balance =
        paise(accounts && !accounts->eof() ? number_of(accounts->get(names::ACCOUNT::Fld::ACOPBAL())) : 0.0);
    QOUTHZLINE({});
    struct Item {
        std::string narration;
        double amount;
    };
    // Indexed by the sections below: 0 deposits not yet credited, 1 issued cheques not yet
    // debited, 2 charges by the bank, 3 its other entries.
    std::vector<Item> lists[4];
    if (auto* bank = dynamic_cast<BLEDGER*>(table(OBLEDGER))) {
        bank->lib_setorder(names::BLEDGER::Tag::BGL_AC());
        for (bank->seek(Value(key), true);
             !bank->eof() && rt::string_or_empty(bank->get(names::BLEDGER::Fld::GLACISNO())) == key;
             core::next_row(*bank)) {
            const int32_t v = date_of(bank->get(names::BLEDGER::Fld::GLDATE())),
                          k = date_of(bank->get(names::BLEDGER::Fld::GLBDATE()));
            const double a = number_of(bank->get(names::BLEDGER::Fld::GLAMOUNT()));
            if (v == 0) {
                // A bank-only line: charges taken or entries added by the bank.
                if (k != 0 && k <= upto) lists[a > 0 ? 2 : 3].push_back({bank->GLNARRATION(), a});
            } else if (v <= upto) {
                // An older voucher is not added to the balance, yet it is still listed below when
                // the bank has not passed it by the closing date.
                if (v >= since) balance += paise(a);
                // An entry passed after the closing date counts as outstanding, so a statement for
                // a past date can be made again later.
                if (k == 0 || k > upto) {
                    if (a < 0) lists[0].push_back({bank->GLNARRATION(), a});
                    if (a > 0) lists[1].push_back({bank->GLNARRATION(), a});
                }
            }
        }
    }
    SUMMARYLINE(rows, Value(), Value("Balance As Per Account Books: "), Value(), Value(rupees(balance)));
    QOUTROW({});
    PRINTTOTALS({Value(1), Value(false)});
    // The words follow the side of the book balance: an uncredited deposit lessens a debit balance
    // but adds to a credit one. A zero balance is worded as a credit.
    const bool debit = balance < 0;
    const char* w1 = debit ? "Less :" : "Add :";
    const char* w2 = debit ? "Add  :" : "Less  :";
    struct Section {
        const char* word;
        const char* caption;
        int list;
        int sign;  // how an item moves the running balance
    } sections[] = {
        {w1, "Cheques Deposited but not Credited by the Bank: ", 0, -1},
        {w2, "Cheques Issued but not Debited by the Bank: ", 1, -1},
        {w1, "Interest or Other Charges Debited by the Bank: ", 2, 1},
        {w2, "Interest or Other Entries Credited by the Bank: ", 3, 1},
    };
    // Outstanding entries are in the books but not at the bank, so they are taken out; bank-only
    // entries are put in. Books at -1000, a deposit of -200, an issued cheque of 300 and a charge
    // of 50 give -1000 + 200 - 300 + 50 = -1050.
    long long running = balance;
    for (const Section& s : sections) {
        SUMMARYLINE(rows, Value(s.word), Value(s.caption), Value(), Value());
        for (const Item& i : lists[s.list]) {
            SUMMARYLINE(rows, Value(), Value(i.narration), Value(i.amount), Value());
            running += s.sign * paise(i.amount);
        }
        PRINTTOTALS({Value(1), Value(true), Value(names::platform_gui::value::SINGLE()),
                     Value(names::platform_gui::value::SINGLE())});
        QOUTROW({});
    }
    QOUTHZLINE({});
    // The sign is turned because the bank sees the account from the other side: -1050, a debit in
    // the books, is shown as a credit of 1050.
    SUMMARYLINE(rows, Value(), Value("Balance As Per Bank Statement: "), Value(), Value(rupees(-running)));
    QOUTHZLINE({});
    // The closed tables stay in their fields, and open_servers opens them again at the next START.
    close_servers();
    return true;
}

// The statement walk leaves the tables open, so they are closed here, before the base class is
// taken down.
Value BANKRECONCILEREPORT::DESTROY(rt::Args a) {
    close_servers();
    return TBWINREPORT::DESTROY(a);
}

const rt::Class& BANKRECONCILEREPORT::static_class() {
    using R = BANKRECONCILEREPORT;
    static const rt::Class& c =
        rt::ClassDef<R>("BANKRECONCILEREPORT", TBWINREPORT::static_class()).creatable().declared().build();
    return c;
}
