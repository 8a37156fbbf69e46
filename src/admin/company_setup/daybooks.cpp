// The registers (multi-column day books) of every principal of a new
// first-edition company, and the names of its default print formats.
#include <vector>

#include "admin/company_setup/newcompany.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/format.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/books.h"
#include "tables/accounts/books.names.h"
#include "util/context.h"

using rt::Value;

namespace company_setup {

namespace daybooks_cpp {

// Reads a setting as text for use as an account code or a name. Callers test the result for blank
// to decide whether an optional column or book exists, so a setting that holds no string must come
// back as empty text here.
std::string setting_text(const Value& object, rt::Symbol s) { return rt::string_or_empty(core::setting(object, s)); }

// Turns a tax rate into the bare text that goes inside a heading. The trim matters because the
// text is joined straight to a "%": a rate of 4 must give "Taxable 4%", with no padding between
// the words and the figure.
std::string rate_text(rt::Symbol s) { return rt::alltrim(core::setting(GOGLOBALCONST, s).to_text()); }

// One column of a register, in the order seed_day_books sends its values to the detail table. In
// the columns built here type 'A' goes with an account and schedule 0, while type 'S' goes with a
// blank account and a schedule number.
struct Column {
    std::string no;
    char type;
    std::string account;
    int schedule;
    const char *dr, *cr;
    std::string heading;
    int width;
};

// The ten columns shared by the kinds 'C', 'S', 'A' and 'M'. Callers rely on two things: the cash
// column comes first, since 'M' overwrites element 0, and the numbers stop at "10", since optional
// columns are added from "11" on.
std::vector<Column> sales_columns() {
    const std::string cash = setting_text(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CASH()),
                      r4 = rate_text(names::GLOBALCONSTCLASS::Msg::TAXRATE4()),
                      r12 = rate_text(names::GLOBALCONSTCLASS::Msg::TAXRATE12());
    return {
        {"01", 'A', cash, 0, "Y", "B", "Cash Sales", 11},
        {"02", 'A', "SVAT0", 0, "B", "Y", "Tax Paid", 11},
        {"03", 'A', "SVAT1", 0, "B", "Y", "Taxable " + r4 + "%", 12},
        {"04", 'A', "SVAT2", 0, "B", "Y", "Taxable " + r12 + "%", 12},
        {"05", 'A', "OVAT1", 0, "B", "Y", "OutPut Tax " + r4 + "%", 12},
        {"06", 'A', "OVAT2", 0, "B", "Y", "OutPut Tax " + r12 + "%", 12},
        {"07", 'A', "SVAT1R", 0, "B", "Y", "(MRP) Reim. " + r4 + "%", 12},
        {"08", 'A', "SVAT2R", 0, "B", "Y", "(MRP) Reim. " + r12 + "%", 12},
        {"09", 'A', "OVAT1R", 0, "B", "Y", "(MRP)Tax Reim. " + r4 + "%", 12},
        {"10", 'A', "OVAT2R", 0, "B", "Y", "(MRP)Tax Reim. " + r12 + "%", 12},
    };
}

// Picks the columns by the kind of book, with settings deciding the optional ones. A kind without
// a case of its own, such as 'P', gets the purchase columns.
std::vector<Column> register_columns(char kind) {
    const std::string oth = setting_text(GOSYSCONST, names::SYSCONSTCLASS::Msg::OTH_AC()),
                      freight = setting_text(GOSYSCONST, names::SYSCONSTCLASS::Msg::FREIGHT_AC()),
                      oct = setting_text(GOSYSCONST, names::SYSCONSTCLASS::Msg::OCT_AC());
    // Shares number "11" with the freight column of 'S' and 'A'. The two never meet in one book,
    // because this one is added for 'C' and 'M' alone.
    const Column oth_column{"11", 'A', oth, 0, "Y", "B", "Freight", 8};
    // A blank account gives no column, and neither does one whose first letter after trimming is a
    // capital 'S'. The blank test must stay first, as it keeps [0] from being read on empty text.
    const bool oth_used = !rt::alltrim(oth).empty() && rt::alltrim(oth)[0] != 'S';
    std::vector<Column> cols;
    switch (kind) {
        case 'R': {
            const std::string cash = setting_text(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CASH());
            cols = {
                {"01", 'A', cash, 0, "Y", "B", "Cash Recd.", 10},
                {"02", 'A', "BANK", 0, "Y", "B", "Cheque/DD", 11},
                {"03", 'A', setting_text(GOSYSCONST, names::SYSCONSTCLASS::Msg::REBATEAC()), 0, "Y", "B", "Rebate", 10},
                {"04", 'A', setting_text(GOSYSCONST, names::SYSCONSTCLASS::Msg::INTRAC()), 0, "B", "Y", "Interest",
                 10}};
            break;
        }
        case 'C':
            cols = sales_columns();
            if (oth_used) cols.push_back(oth_column);
            break;
        case 'S':
        case 'A':
            cols = sales_columns();
            if (!rt::alltrim(freight).empty()) cols.push_back({"11", 'A', freight, 0, "Y", "B", "Freight", 8});
            // The number is fixed and not counted: with freight blank and this account set, the
            // book has "01" to "10" and then "12".
            if (!rt::alltrim(oct).empty()) cols.push_back({"12", 'A', oct, 0, "Y", "B", "Octroi", 8});
            break;
        case 'M': {
            cols = sales_columns();
            // The summary shows total sales where the other sales registers show cash. The whole
            // column is replaced, so besides taking schedule 13 in place of an account, its dr and
            // cr marks swap from "Y","B" to "B","Y".
            cols[0] = {"01", 'S', "", 13, "B", "Y", "Total Sales", 12};
            if (oth_used) cols.push_back(oth_column);
            break;
        }
        default: {  // purchases
            const std::string r4 = rate_text(names::GLOBALCONSTCLASS::Msg::TAXRATE4()),
                              r12 = rate_text(names::GLOBALCONSTCLASS::Msg::TAXRATE12());
            cols = {{"01", 'A', "PVAT1", 0, "B", "Y", "Taxable " + r4 + "%", 12},
                    {"02", 'A', "PVAT2", 0, "B", "Y", "Taxable " + r12 + "%", 12},
                    {"03", 'A', "PVAT0", 0, "B", "Y", "Tax Paid", 11}};
        }
    }
    return cols;
}

// A register to be set up. The code is its key in the book table, and the kind, which is not
// stored itself, selects both the field values in new_book and the columns in register_columns.
struct Book {
    std::string code, name;
    char kind;
};

// Fills the record the server stands on, so the caller must have appended it just before. Fields
// that a kind does not use are not written and keep what the append gave them.
void new_book(DBFSERVER& b, const Book& book, const std::string& principal) {
    using F = ::names::BKTYPE::Fld;
    auto put = [&b](const rt::Symbol& f, const Value& v) { b.put(f, v); };
    const char k = book.kind;
    put(F::BKNAME(), Value(book.name));
    put(F::BKISNO(), Value(book.code));
    // The same "M" goes into every book; it is unrelated to the kind 'M' tested below.
    put(F::BKTYPE(), Value("M"));
    // Gives the ending of the voucher series, joined to the principal's code: principal "AB" gets
    // "ABCC" for kind 'C' and "ABPP" for 'P'. Kind 'R' has the fixed series "Rc" with no principal
    // in it, and 'M' has none, so both yield null here.
    const char* series_tail = k == 'C' ? "CC" : k == 'S' ? "SS" : k == 'A' ? "AA" : k == 'P' ? "PP" : nullptr;
    if (k == 'R') put(F::BKVTSERIES(), Value("Rc"));
    if (series_tail) put(F::BKVTSERIES(), Value(principal + series_tail));
    if (k == 'C') {
        // The blocks are stored as source text, in a form without and a form with an owner
        // argument. The kinds other than 'C' and 'P' leave both fields unwritten.
        put(F::BKBLOCK(), Value("{|a,b,c,d,e|CmSaleReg(a,b,c,d,e)}"));
        put(F::BKWBLOCK(), Value("{|a,b,c,d,e,owner|CmSaleReg(a,b,c,d,e,owner)}"));
    } else if (k == 'P') {
        put(F::BKBLOCK(), Value("{|a,b,c,d,e|CmPurcReg(a,b,c,d,e)}"));
        put(F::BKWBLOCK(), Value("{|a,b,c,d,e,owner|CmPurcReg(a,b,c,d,e,owner)}"));
    }
    if (k != 'C') put(F::BKPRNDATE(), Value(true));
    // The summary prints no voucher number, account name or place, which is why their headings are
    // left out for 'M' further down as well. The two conditions have to change together.
    if (k != 'M')
        for (const rt::Symbol& f : {F::BKPRNVNO(), F::BKPRNACNM(), F::BKPRNACST()}) put(f, Value(true));
    put(F::BKPRNSTLEN(), Value(k == 'M' ? 20 : 15));
    put(F::BKPRNACLEN(), Value(k == 'M' || k == 'P' ? 40 : 30));
    if (k == 'P') put(F::BKPRNPART(), Value(true));
    put(F::BKPRNNET(), Value(true));
    if (k != 'R' && k != 'P') put(F::BKPRNNETFL(), Value(true));
    put(F::BKPRNNETCW(), Value(k == 'R' ? 10 : 12));
    put(F::BKDTCD(), Value(k == 'A' ? "Date  " : "Date "));
    if (k != 'M') {
        put(F::BKVNOCD(), Value(k == 'R' ? "RcptNo" : "BillNo"));
        put(F::BKACCD(), Value(k == 'P' ? "Supplier Name" : "Customer Name"));
        put(F::BKSTCD(), Value("Place"));
    }
    if (k == 'P') {
        put(F::BKPARTCD(), Value("Purchase Bill No. & Date"));
        put(F::BKPARTFL(), Value(true));
    }
    const char* net = k == 'R' ? "Credit to Party" : k == 'C' ? "Credit Sales" : k == 'M' ? "Total" : "Net Amount";
    put(F::BKNETCD(), Value(net));
}

}  // namespace daybooks_cpp

// Adds whatever registers are missing, principal by principal, and can be run over tables that
// already hold some. Both tables must be open before anything is written, so that no book is begun
// without a place for its columns. They belong to the caller and are left open.
void seed_day_books(const Value& bktype, const Value& bkdetail) {
    auto* b = dynamic_cast<DBFSERVER*>(bktype.object_value());
    auto* d = dynamic_cast<DBFSERVER*>(bkdetail.object_value());
    if (!b || !d || !b->used() || !d->used()) return;
    const std::string packing =
        rt::alltrim(daybooks_cpp::setting_text(GOSYSCONST, names::SYSCONSTCLASS::Msg::PKINVNAME()));
    for (const auto& [code, alias] : principal_list()) {
        std::vector<daybooks_cpp::Book> books = {{"RR", "Receipt Register " + alias, 'R'},
                                                 {code + "C", "Sales Register " + alias, 'C'},
                                                 {code + "S", "Distribution Sales Register " + alias, 'S'}};
        // The extra sales register exists only where a packing invoice name is set, and that name
        // becomes part of its title.
        if (!packing.empty()) books.push_back({code + "A", "Sales Register " + packing + " " + alias, 'A'});
        books.push_back({code + "M", "Sales Summary " + alias, 'M'});
        books.push_back({code + "P", "Purchase Register " + alias, 'P'});
        for (const daybooks_cpp::Book& book : books) {
            // The seek goes by whatever order is active on the table handed in, as none is set
            // here; it has to be one on the book code. A book already present has just its name
            // brought up to date, and the continue keeps its columns from being appended a second
            // time.
            if (b->seek(Value(book.code), false)) {
                if (b->RECLOCK(Value())) {
                    b->put(names::BKTYPE::Fld::BKNAME(), Value(book.name));
                    b->COMMITANDUNLOCK();
                }
                continue;
            }
            if (b->APPEND(Value())) daybooks_cpp::new_book(*b, book, code);
            for (const daybooks_cpp::Column& c : daybooks_cpp::register_columns(book.kind))
                rt::send(
                    *d, names::FORMAT::Msg::APPENDRECORD(),
                    {Value(book.code), Value(c.no), Value(std::string(1, c.type)), Value(c.account), Value(c.schedule),
                     Value(c.dr), Value(c.cr), Value(rt::left(c.heading, 20)), Value(c.width), Value("")});
        }
    }
}

// Fills the format table only when it is open and has no records, so formats a user has added or
// renamed are not touched by another run. Most names go in twice, plain with paper 0 and with
// "PRINTED" before them with paper 1.
void seed_print_formats(const Value& format) {
    auto* f = dynamic_cast<DBFSERVER*>(format.object_value());
    if (!f || !f->used() || rt::send(format, dbf::msg::RECCOUNT()).number_value() != 0) return;
    auto add = [&format](const char* type, const std::string& name, int paper) {
        rt::send(format, names::FORMAT::Msg::APPENDRECORD(), {Value(type), Value(name), Value(""), Value(paper)});
    };
    const std::string wsale = daybooks_cpp::setting_text(GOSYSCONST, names::SYSCONSTCLASS::Msg::WSALEPRMPT()),
                      dist = daybooks_cpp::setting_text(GOSYSCONST, names::SYSCONSTCLASS::Msg::DISTPRMPT()),
                      packing = daybooks_cpp::setting_text(GOSYSCONST, names::SYSCONSTCLASS::Msg::PKINVNAME()),
                      transfer = daybooks_cpp::setting_text(GOSYSCONST, names::SYSCONSTCLASS::Msg::TOINVNAME());
    add("SI", wsale, 0);
    add("SI", "WSALESFORMAT", 0);
    add("SI", "DSALESFORMAT", 0);
    add("SI", "PRINTED " + wsale, 1);
    add("SI", dist, 0);
    add("SI", "PRINTED " + dist, 1);
    if (!rt::alltrim(packing).empty()) {
        add("SI", packing, 0);
        add("SI", "PRINTED " + packing, 1);
    }
    // Unlike packing, which is left out when blank, a transfer format is present either way:
    // without a name in the settings it is called "TRANSFER OUT".
    if (!rt::alltrim(transfer).empty()) {
        add("SI", transfer, 0);
        add("SI", " PRINTED " + transfer, 1);
    } else {
        add("SI", "TRANSFER OUT", 0);
        add("SI", " PRINTED TRANSFER OUT", 1);
    }
    struct Pair {
        const char* type;
        const char* name;
    };
    // Formats whose names do not depend on settings. The 18 pairs give 36 records, and a type may
    // occur more than once, as "PI" does.
    static const Pair pairs[] = {
        {"PK", "PACKING SLIP"},       {"RC", "RECEIPT ENTRY"},
        {"PI", "PURCHASE INVOICE"},   {"PI", "TRANSFER IN"},
        {"SH", "SCHEME CIRCULAR"},    {"OF", "ORDER FORM"},
        {"PR", "RETURN TO SUPPLIER"}, {"SR", "CR/DR NOTE"},
        {"VS", "VAT SUMMARY"},        {"RL", "REMAINDER LETTER"},
        {"CH", "ISSUE CHEQUE"},       {"LC", "STOCK LOCATION"},
        {"OG", "SALES ORDER FORM"},   {"SL", "SAMPLE DISTRIBUTION"},
        {"HR", "SHORTAGE"},           {"SU", "SURPLUS"},
        {"EB", "BREAKAGE"},           {"HD", "HOLD RELEASE"},
    };
    for (const Pair& p : pairs) {
        add(p.type, p.name, 0);
        add(p.type, std::string("PRINTED ") + p.name, 1);
    }
}

}  // namespace company_setup
