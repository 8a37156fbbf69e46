/*
 * Prints vouchers from the header and ledger tables as rows of a declared report. take() comes
 * first: it stores the request and has read_type() build the columns from the voucher type.
 * POSTINIT_ then opens the tables that START_ and print_voucher() share, and DESTROY_ closes them.
 * START_ walks the headers in key order and either hands the range to the type's own print block
 * or calls print_voucher() for one voucher at a time, which reads the ledger lines, sends them
 * through DETAILLINE() and ends the page. Whether the type has a master account decides much of
 * the layout.
 */
#include "accounts/vouchers/voucherprint.h"

#include <algorithm>
#include <cmath>

#include "accounts/names.value.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/printcodes.names.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.names.h"
#include "platform/gui/messages.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/names.value.h"
#include "reports/reportcol.names.h"
#include "reports/tbwinreport.names.h"
#include "tables/accounts/accountname.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/drilldown.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/words.h"

namespace fsc = names::core::cls;

using rt::Value;
using tables::accounts::field_text;

namespace accounts::vouchers {

// Opens its own handle on the type table and closes it again, so it can be called before
// POSTINIT_, as take() does. A series without a row, or a table that cannot be used, gives a
// default VoucherType: empty texts and false flags.
VoucherType VNTYPENAME(const std::string& series) {
    VoucherType t;
    auto types = core::open_table(::names::tables_accounts::cls::VNTYPE(),
                                  {.shared = true, .readonly = true, .order = names::VNTYPE::Tag::VT_SR()});
    if (!types || !types->used()) return t;
    // The key is made exactly three characters long: "PY" is sought as "PY ".
    if (types->seek(Value(rt::padr(series, 3).substr(0, 3)), false)) {
        t.name = rt::alltrim(field_text(*types, names::VNTYPE::Fld::VTNAME()));
        // Master and prompt keep their padding, unlike the other texts. read_type() and
        // print_voucher() trim them before testing for blank, and a new caller has to do the same.
        t.master = field_text(*types, names::VNTYPE::Fld::VTACISNO());
        t.prompt = field_text(*types, names::VNTYPE::Fld::VTRVPROMPT());
        t.user_block = rt::alltrim(field_text(*types, names::VNTYPE::Fld::VTWBLOCK()));
        t.print_block = rt::alltrim(field_text(*types, names::VNTYPE::Fld::VTWPRNBLOC()));
        t.print_narration = rt::is_true(types->get(names::VNTYPE::Fld::VTPRNPART()));
        t.print_line_narrations = rt::is_true(types->get(names::VNTYPE::Fld::VTPRNEPART()));
        t.debits_master = rt::is_true(types->get(names::VNTYPE::Fld::VTACDRCRFL()));
    }
    types->CLOSE();
    return t;
}

}  // namespace accounts::vouchers

namespace voucherprint_cpp {

// Null covers three cases alike: the value holds no object, the object is not a table, or the
// table is not in use. Callers need to test only the one pointer.
DBFSERVER* table_of(const Value& v) {
    auto* t = v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr;
    return t && t->used() ? t : nullptr;
}

// The result may hold a table that is not in use, so it has to go through table_of() before it is
// read.
Value open_quiet(const rt::Symbol& cls, const core::Order& order) {
    auto t = core::open_table(cls, {.shared = true, .readonly = true, .order = order});
    if (t && t->used()) t->SUSPENDNOTIFICATION({});
    return t ? Value(t) : Value();
}

// Drops any fraction and pads with zeros: 5 becomes "000005". The fixed width lets START_ compare
// keys as text, since "000010" sorts after "000009" while "10" would sort before "9".
std::string six(double n) { return rt::padl(std::to_string(static_cast<long>(n)), 6, '0'); }

// The lines of a text wrapped at `width`, breaking at blanks where it can.
std::vector<std::string> wrapped(const std::string& text, size_t width) {
    // Blank text gives an empty vector. The width must be above zero, or a cut could take nothing
    // and the loop would not end.
    std::vector<std::string> out;
    std::string rest = rt::rtrim(text);
    while (!rest.empty()) {
        if (rest.size() <= width) {
            out.push_back(rest);
            break;
        }
        // The search starts at index width, not width - 1, so a word ending exactly at the limit
        // stays whole: "aaaa bbbb" at width 4 finds the blank at 4 and gives "aaaa" and "bbbb".
        // With no blank in reach, or only a leading one, the text is cut hard at width.
        size_t cut = rest.rfind(' ', width);
        if (cut == std::string::npos || cut == 0) cut = width;
        out.push_back(rest.substr(0, cut));
        rest = rest.substr(cut);
        while (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    }
    return out;
}

std::string code(TBWINREPORT& r, const rt::Symbol& name) { return rt::string_or_empty(rt::access(r.FONT, name)); }

}  // namespace voucherprint_cpp

using namespace voucherprint_cpp;

// Needs MVSR and PRINTRVNO set beforehand, since the lookup and the widths depend on them. All
// five columns are declared on each call and the printable flags choose among them: a type with a
// master shows the single Amount column, one without shows Dr.Amount and Cr.Amount.
void VOUCHERREPORT::read_type() {
    const accounts::vouchers::VoucherType t = accounts::vouchers::VNTYPENAME(MVSR);
    MVTACISNO = t.master;
    MPRNPART = t.print_narration;
    MPRNEPART = t.print_line_narrations;
    MRVPROMPT = t.prompt;
    type_name = t.name;
    const bool master = !rt::alltrim(MVTACISNO).empty();
    // Particulars gives up ten characters only when both amount columns and the reference share
    // the row: 40 + 13 + 13 + 10 and three blanks between them make 79, where 50 would make 89.
    const int desc = !master && PRINTRVNO ? 40 : 50;
    decl_.total_line = false;
    decl_.columns = {
        {.name = &names::accounts::value::DESCCOL,
         .caption = "Particulars",
         .spec = desc == 50 ? core::SpecDecl{&fsc::CHARACTERFS, "50"} : core::SpecDecl{&fsc::CHARACTER40},
         .width = desc,
         .alignment = 1,
         .printable = true},
        {.name = &names::accounts::value::AMTCOL,
         .caption = "Amount",
         .spec = {&fsc::NUMERICFS, "19,2"},
         .picture = "@Z ##########.##",
         .total = true,
         .kind = reports::ColumnKind::DrCrAmount,
         .alignment = 2,
         .printable = master},
        {.name = &names::accounts::value::DRAMTCOL,
         .caption = "Dr.Amount",
         .spec = {&fsc::NUMERICFS, "13,2"},
         .picture = "@Z ##########.##",
         .total = true,
         .alignment = 2,
         .printable = !master},
        {.name = &names::accounts::value::CRAMTCOL,
         .caption = "Cr.Amount",
         .spec = {&fsc::NUMERICFS, "13,2"},
         .picture = "@Z ##########.##",
         .total = true,
         .alignment = 2,
         .printable = !master},
        {.name = &names::accounts::value::VHNOCOL,
         .caption = "Ref",
         .spec = &fsc::CHARACTER10,
         .width = 10,
         .alignment = 1,
         .printable = PRINTRVNO},
    };
    // The reference column is captioned with the type's prompt.
    ref_caption_ = rt::alltrim(MRVPROMPT).empty() ? std::string(" ") : rt::alltrim(MRVPROMPT);
    // The caption is a bare pointer, so its text lives in the member ref_caption_ and not in a
    // local. Index 4 has to stay the reference column, and any later change to ref_caption_ has to
    // set the pointer again.
    decl_.columns[4].caption = ref_caption_.c_str();
}

void VOUCHERREPORT::take(const accounts::vouchers::VoucherPrintRequest& q) {
    MVSR = q.series;
    from_number = q.from;
    to_number = q.to;
    // An empty account becomes seven blanks, which print_voucher() trims and takes as no filter.
    account_code = rt::padr(q.account, 7);
    PRINTRVNO = q.references;
    MPRINTADJ = q.adjustments;
    read_type();
}

Value VOUCHERREPORT::POSTINIT_(rt::Args a) {
    GRLEDGER_ = open_quiet(::names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    VHEADER_ = open_quiet(::names::tables_accounts::cls::VHEADER(), names::VHEADER::Tag::VH_SR());
    VNTYPE_ = open_quiet(names::tables_accounts::cls::VNTYPE(), names::VNTYPE::Tag::VT_SR());
    ACCOUNT_ = open_quiet(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    return TBWINREPORT::POSTINIT(a);
}

Value VOUCHERREPORT::DESTROY_(rt::Args a) {
    // Emptying each value after the close means a second call finds null from table_of() and
    // closes nothing twice.
    for (Value* t : {&GRLEDGER_, &VHEADER_, &VNTYPE_, &ACCOUNT_}) {
        if (DBFSERVER* s = table_of(*t)) s->CLOSE();
        *t = Value();
    }
    return TBWINREPORT::DESTROY(a);
}

// The two arrays run in step, so a column added to one must be added to the other and to the
// loop's count. Columns that are not printed get their value too, which keeps a figure of the row
// before from lingering in any of them.
void VOUCHERREPORT::DETAILLINE(const Value& particulars, double amount, double debit, double credit, const Value& ref) {
    const rt::Symbol names[] = {::names::accounts::value::DESCCOL(), ::names::accounts::value::AMTCOL(),
                                ::names::accounts::value::DRAMTCOL(), ::names::accounts::value::CRAMTCOL(),
                                ::names::accounts::value::VHNOCOL()};
    const Value values[] = {particulars, Value(amount), Value(debit), Value(credit), ref};
    for (size_t k = 0; k < 5; ++k) {
        Value col = GETCOLUMN(Value(names[k]));
        if (col.is_object()) rt::assign(col, gui::msg::VALUE(), values[k]);
    }
    QOUTCOLS(Value(names::gui::BARRAYSERVER::Msg::DATA()));
}

rt::Array VOUCHERREPORT::GETLINKINFO(const std::string& series, const std::string& number) {
    rt::Array rows;
    auto links = core::open_table(::names::tables_accounts::cls::LINK(),
                                  {.shared = true, .readonly = true, .order = names::LINK::Tag::LINK_SR()});
    if (!links || !links->used()) return rows;
    // The seek can land on another voucher's link when this one has none, so series and number are
    // checked before a row is taken. The walk stops at the first row that differs and so relies on
    // the LINK_SR order keeping a voucher's links together.
    links->seek(Value(series + number), true);
    for (; !links->eof() && field_text(*links, names::LINK::Fld::LINKGLSR()) == series &&
           field_text(*links, names::LINK::Fld::LINKGLVN()) == number;
         links->skip(1))
        rows.add(
            Value(rt::Array{links->get(names::LINK::Fld::LINKEDGLSR()), links->get(names::LINK::Fld::LINKEDGLVN()),
                            links->get(names::LINK::Fld::LINKAMOUNT()), links->get(names::LINK::Fld::LINKREMARK())}));
    links->CLOSE();
    return rows;
}

// Returns false only when the type's print block is refused. An empty range, a header table not in
// use or a run stopped through CONTINUED still reaches PRINTOFF and returns true.
Value VOUCHERREPORT::START_(rt::Args) {
    core::TableOf<VHEADER>* header = table_of(VHEADER_);
    // Series "PY " with 5 and 7 gives "PY 000005" and "PY 000007", the same shape as VHVTSERIES
    // and VHNO joined.
    const std::string from_key = MVSR + six(from_number), to_key = MVSR + six(to_number);
    LPRINTLINE = false;
    if (header) {
        header->lib_setorder(names::VHEADER::Tag::VH_SR());
        header->seek(Value(from_key), true);
        // The type is taken from the row the seek landed on, or from MVSR when the seek ran past
        // the last row.
        const std::string series = header->eof() ? MVSR : field_text(*header, names::VHEADER::Fld::VHVTSERIES());
        const accounts::vouchers::VoucherType t = accounts::vouchers::VNTYPENAME(series);
        if (!t.print_block.empty()) {
            // The block is checked before it is run, so a faulty one ends in a message with the
            // series and the reason before any line is printed.
            if (const std::string fault = tables::type_block_fault(series, t.print_block); !fault.empty()) {
                core::ui().error_box(GOMAINWINDOW,
                                     tables::type_block_refusal(series, "Print Code Block", fault, "Nothing was printed."));
                return Value(false);
            }
            // The type's own print routine prints the range.
            // The type's print block is a stored text (the restricted set),
            // run for the print it names: its windows open.
            rt::CompileOptions options;
            options.stored = rt::stored_origin("voucher type " + rt::alltrim(series));
            // This scope has to last through the eval below; it closes when the branch returns.
            rt::StoredWindowScope opens(options.stored.get());
            // Stored blocks receive their arguments by position: series, first key, voucher date,
            // voucher account, last key. Changing this order would change what existing blocks
            // print.
            rt::eval(rt::macro(t.print_block, options),
                     {Value(series), Value(from_key), header->get(names::VHEADER::Fld::VHDATE()),
                      header->get(names::VHEADER::Fld::VHACISNO()), Value(to_key)});
            return Value(true);
        }
        PAGELENGTH = 72;
        header->seek(Value(from_key), true);
        // Keys are compared as text. For 5 to 7, "PY 000007" still passes and "PY 000008" ends the
        // walk, as does a row of a later series. With from above to, the first row found is
        // already past to_key and no voucher is printed.
        while (!header->eof() && CONTINUED &&
               field_text(*header, names::VHEADER::Fld::VHVTSERIES()) +
                       field_text(*header, names::VHEADER::Fld::VHNO()) <=
                   to_key) {
            // The row is remembered because print_voucher() works on this same table object;
            // returning to it makes the skip reach the next voucher wherever the printing left the
            // table.
            const long at = header->recno();
            print_voucher(*header);
            header->go_to(at);
            header->skip(1);
        }
    }
    PRINTOFF({});
    return Value(true);
}

// Expects the header table to stand on the voucher, and moves the ledger and account tables as it
// needs. It prints through to the page break, or returns without printing a line when the ledger
// is not in use or the voucher lacks the account asked for.
void VOUCHERREPORT::print_voucher(core::TableOf<VHEADER>& h) {
    auto* ledger = dynamic_cast<GRLEDGER*>(table_of(GRLEDGER_));
    core::TableOf<ACCOUNT>* accounts = table_of(ACCOUNT_);
    if (!ledger) return;
    const std::string series = field_text(h, names::VHEADER::Fld::VHVTSERIES()),
                      number = field_text(h, names::VHEADER::Fld::VHNO());
    const std::string master = field_text(h, names::VHEADER::Fld::VHACISNO());
    // The type's master decides the layout, while the voucher's own VHACISNO decides which ledger
    // lines are left out of the rows.
    const bool has_master = !rt::alltrim(MVTACISNO).empty();
    // Called once for the account search and again before printing, because the search leaves the
    // ledger somewhere inside or past the voucher.
    auto lines_of = [&] {
        ledger->lib_setorder(names::GRLEDGER::Tag::GL_SR());
        ledger->seek(Value(series + number), true);
    };
    auto in_voucher = [&] {
        return !ledger->eof() && field_text(*ledger, names::GRLEDGER::Fld::GLVTSERIES()) == MVSR &&
               field_text(*ledger, names::GRLEDGER::Fld::GLVHNO()) == number;
    };

    // The account asked for: only vouchers that have a line of it.
    if (!rt::alltrim(account_code).empty()) {
        bool found = false;
        for (lines_of(); !found && in_voucher(); ledger->skip(1))
            found = tables::accounts::same(field_text(*ledger, names::GRLEDGER::Fld::GLACISNO()), account_code);
        if (!found) return;
    }

    // The heading.
    const bool own_number = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::PRINTVNO());
    const std::string ref = rt::rtrim(field_text(h, names::VHEADER::Fld::VHREFVNO()));
    // With PRINTVNO off, a voucher that has a reference shows it as its V.No. and leaves the REF.
    // cell blank. Without a reference the stored number is shown, so the V.No. cell is filled
    // either way.
    const bool by_ref = !own_number && !ref.empty();
    const std::string shown_no = by_ref ? ref : number;
    const Value date = h.get(names::VHEADER::Fld::VHDATE());
    const std::string date_text =
        date.is_date() && date.date_value() ? rt::dtoc(date.date_value(), rt::settings().date_format) : std::string();
    rt::Array head;
    // The name centred in 39 between the printer's codes, centred in 79.
    const std::string title = std::string(20, ' ') + code(*this, names::core::FONTCONSTCLASS::Msg::DS()) +
                              code(*this, names::core::FONTCONSTCLASS::Msg::EXP()) + rt::padc(type_name, 39) +
                              code(*this, names::core::FONTCONSTCLASS::Msg::EXP_OFF()) +
                              code(*this, names::core::FONTCONSTCLASS::Msg::DS_OFF());
    head.add(Value(rt::Array{Value(title), Value(79), Value(1), Value(names::reports::value::FONTLARGE())}));
    head.add(Value(""));
    // Three cells on one line, 30 + 25 + 23 = 78. Each is padded even when blank, so the date
    // keeps its place.
    head.add(Value(rt::Array{
        Value(rt::Array{Value(rt::padr("V.No. : " + shown_no, 30)), Value(30), Value(1)}),
        Value(rt::Array{Value(rt::padr(by_ref ? std::string() : "REF. V. No. : " + ref, 25)), Value(25), Value(1)}),
        Value(rt::Array{Value(rt::padl("Date : " + date_text, 23)), Value(23), Value(2)})}));
    if (has_master) {
        // The type is read again because read_type() does not keep debits_master.
        const accounts::vouchers::VoucherType t = accounts::vouchers::VNTYPENAME(MVSR);
        head.add(Value((t.debits_master ? "Debit : " : "Credit : ") + rt::rtrim(ACCOUNTNAME(Value(master)))));
    }
    HEADLINE = head;
    LPRINTCOMP = true;

    double debits = 0, credits = 0;
    lines_of();
    PRINTGROUPHEADING({});
    bool adjustments_done = false;
    const bool with_codes = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::WITHCODES());
    for (; in_voucher() && CONTINUED; ledger->skip(1)) {
        const std::string ac = field_text(*ledger, names::GRLEDGER::Fld::GLACISNO());
        const double amount = tables::num(ledger->get(names::GRLEDGER::Fld::GLAMOUNT()));
        const bool found = accounts && accounts->seek(Value(ac), false);
        const bool master_line = has_master && tables::accounts::same(ac, master);
        // The master's lines get no row, as the heading already names that account, but they still
        // reach the debit and credit sums at the end of the loop.
        if (!master_line) {
            std::string particulars =
                with_codes
                    ? "(" + (found ? field_text(*accounts, names::ACCOUNT::Fld::ACISNO()) : std::string(7, ' ')) + ")"
                    : std::string();
            particulars += found ? rt::alltrim(field_text(*accounts, names::ACCOUNT::Fld::ACPNAME())) : std::string();
            const std::string station =
                found ? rt::alltrim(field_text(*accounts, names::ACCOUNT::Fld::ACSTATION())) : std::string();
            if (!station.empty() && !PRINTRVNO) particulars += "," + station;
            // A negative amount is a debit: -300 goes out as amount -300, debit 300, credit 0. The
            // printable columns decide which of these figures appears.
            DETAILLINE(Value(particulars), amount, amount < 0 ? -amount : 0, amount > 0 ? amount : 0,
                       ledger->get(names::GRLEDGER::Fld::GLREFVNO()));
            if (MPRNEPART) {
                // Pieces of 132 characters go into a cell declared 79 wide, so each one carries
                // its own COMPRESS and COMP_OFF codes.
                for (const std::string& l : wrapped(ledger->GLNARRATION(), 132))
                    if (!rt::alltrim(l).empty())
                        QOUTROW({Value(code(*this, names::core::FONTCONSTCLASS::Msg::COMPRESS()) + rt::padr(l, 132) +
                                       code(*this, names::core::FONTCONSTCLASS::Msg::COMP_OFF())),
                                 Value(79), Value(1), Value(names::reports::value::FONTSMALL())});
            }
            // Links belong to the whole voucher, not to one line, so they are printed once, under
            // the first line that gets a row. The flag is set even when no links are found, which
            // saves looking again.
            if (MPRINTADJ && !adjustments_done) {
                adjustments_done = true;
                const rt::Array links = GETLINKINFO(series, number);
                if (links.size() > 0) {
                    QOUTROW({});
                    QOUTROW({Value(rt::padl("Adjustment Details ", 20)), Value(20)});
                    QOUTHZLINE({});
                    QOUTROW({Value("SrNo "), Value(5)});
                    QQOUTROW({Value("Voucher No "), Value(11)});
                    QQOUTROW({Value(rt::padl("Voucher Amount ", 15)), Value(15)});
                    QQOUTROW({Value(rt::padr("Remark", 40)), Value(40)});
                    for (size_t k = 1; k <= links.size(); ++k) {
                        const rt::Array& row = links.get(k).array_value();
                        const double x = tables::num(row.get(3));
                        // Row elements count from 1. Series "SA " and number "12" give
                        // "SA-000012".
                        const std::string vno = rt::string_or_empty(row.get(1)).substr(0, 2) + "-" +
                                                rt::padl(rt::alltrim(rt::string_or_empty(row.get(2))), 6, '0');
                        QOUTROW({Value(rt::padr(std::to_string(k), 5)), Value(5)});
                        QQOUTROW({Value(rt::padr(vno, 11)), Value(11)});
                        // Twelve characters of figure and three of suffix fill the 15: -400 prints
                        // as "400.00Dr." with blanks in front.
                        QQOUTROW(
                            {Value(rt::padl(
                                 rt::transform(Value(std::fabs(x)), "999999999.99") + (x < 0 ? "Dr." : "Cr."), 15)),
                             Value(15)});
                        QQOUTROW({Value(rt::padr(rt::string_or_empty(row.get(4)), 40)), Value(40)});
                    }
                    QOUTROW({});
                }
            }
        }
        // Outside the test for the master line on purpose: lines of -300, -200 and a master line
        // of 500 give 500 on both sides. Without the master the voucher would look unbalanced.
        if (amount < 0) debits += -amount;
        if (amount > 0) credits += amount;
    }

    if (MPRNPART) {
        auto* hv = dynamic_cast<VHEADER*>(&h);
        const std::string narration = hv ? hv->VHNARRATION() : std::string();
        const std::vector<std::string> parts = wrapped(narration, 112);
        QOUTROW({});
        QOUTROW({Value("Narration : "), Value(12), Value(1), Value(names::reports::value::FONTNORMAL())});
        for (size_t k = 0; k < parts.size(); ++k) {
            // QQOUTROW continues the current line, so the first piece follows the label. Later
            // pieces open a line with 9 + 3 characters, matching the label's 12, and 12 + 67 makes
            // 79.
            if (k > 0) {
                if (rt::alltrim(parts[k]).empty()) continue;
                QOUTROW({Value(std::string(9, ' ')), Value(9)});
                QQOUTROW({Value(" : "), Value(3)});
            }
            QQOUTROW({Value(code(*this, names::core::FONTCONSTCLASS::Msg::COMPRESS()) + parts[k] +
                            code(*this, names::core::FONTCONSTCLASS::Msg::COMP_OFF())),
                      Value(67), Value(1), Value(names::reports::value::FONTSMALL())});
        }
        QOUTROW({});
    }

    // The closing block.
    QOUTROW({});
    // The larger side is spelled out, so debits of 1000 against credits of 990 read as one
    // thousand.
    std::string words = "[RUPEES " + rt::upper(rt::alltrim(AMTW(Value(std::max(debits, credits))))) + " ONLY]";
    if (std::fabs(debits - credits) >= tables::accounts::epsilon()) words = "** Unbalanced Voucher ** " + words;
    // The length is tested after the mark is added, since the mark can push the text past 79.
    if (words.size() > 79)
        QOUTROW({Value(code(*this, names::core::FONTCONSTCLASS::Msg::COMPRESS()) + words +
                       code(*this, names::core::FONTCONSTCLASS::Msg::COMP_OFF())),
                 Value(79), Value(1), Value(names::reports::value::FONTSMALL())});
    else
        QOUTROW({Value(words), Value(79), Value(1), Value(names::reports::value::FONTNORMAL())});
    QOUTHZLINE({});
    if (has_master) {
        Value desc = GETCOLUMN(Value(::names::accounts::value::DESCCOL()));
        if (desc.is_object()) rt::assign(desc, names::TBREPORTCOL::Msg::FOOTER(), Value("Total"));
        PRINTTOTALS({Value(1)});
    } else {
        // The false leaves the totals row off the page for a type without a master.
        PRINTTOTALS({Value(1), Value(false)});
    }
    QOUTROW({Value(rt::padl("For " + rt::alltrim(COMPANY), 79)), Value(79)});
    QOUTROW({});
    QOUTROW({});
    // Integer division: a width of 79 gives 26 - 1 = 25 for each of the three cells.
    const int cell = PAGEWIDTH / 3 - 1;
    const bool cash = tables::accounts::same(
        master, rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CASH(), Value("CASH"))));
    QOUTROW({Value(rt::padr(cash ? "Recd. By" : "Prepared By", cell)), Value(cell), Value(1)});
    QQOUTROW({Value(rt::padc("Checked By", cell)), Value(cell), Value(3)});
    QQOUTROW({Value(rt::padl("Passed By", cell)), Value(cell), Value(2)});
    FOOTLINE = rt::Array();
    // Must be set before PAGEBREAK, which fills the page to this length. A voucher of 25 rows is
    // closed at 36; one that has reached 36 takes the full 72.
    PAGELENGTH = LINECOUNT < 36 ? 36 : 72;
    PAGEBREAK();
}

// The class is built once, on the first call, on top of the base's class. Being creatable lets
// rt::create make the report from its name.
const rt::Class& VOUCHERREPORT::static_class() {
    using R = VOUCHERREPORT;
    static const rt::Class& c =
        rt::ClassDef<R>("VOUCHERREPORT", TBWINREPORT::static_class()).creatable().declared().build();
    return c;
}
