/*
 * Fills a company with default rows: accounts, a schedule, voucher types, registers, print-format
 * names, patient categories and a default group, master group and unit. CREATEQXDATANEW opens ten
 * tables, runs the seeds of the other areas, then works through one block per kind of data,
 * skipping a block whose table did not open. GETSRDATA supplies the letter and series pairs in use
 * in two stock tables, and voucher_type turns them into voucher types. The row data sits mainly in
 * constant tables near the top. The blocks look up a key or count rows before adding, so the seeds
 * that run first affect what they find.
 */
#include "admin/company_setup/chart.h"
#include "admin/company_setup/newcompany.h"
#include "admin/company_setup/setupkit.h"
#include "admin/names.fn.h"
#include "core/companyfile.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/walk.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "seed/brands.h"
#include "seed/generics.h"
#include "seed/names.fn.h"
#include "seed/products.h"
#include "settings/format.names.h"
#include "settings/names.cls.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/category.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/kn-masters/msgroup.names.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/patient.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "util/context.h"

using rt::Value;

namespace company_setup {

namespace qxdata_cpp {

// The code-block texts stored in voucher and day-book types; the windows
// that use them compile them through the set of stored texts.
constexpr const char* kTrueBlock = "{||.t.}";
// To the C++ compiler this and the texts below are plain strings, so an error inside one shows up
// no earlier than when a window uses it. A changed text reaches newly added rows; rows already
// stored keep their old entry block.
constexpr const char* kPurchaseHeader = "{||PhHeader(,2,35,23,79,{.f.,.f.},{.t.},Right(GRLEDGER->GLVHNO,5))}";
constexpr const char* kReceiptHeader = "{||RcHeader(Right(GRLEDGER->GLVHNO,5),2,35,23,79,{.f.,.f.},.t.)}";
// Picks 'L' or 'R' from account and sign when the block runs. A cash row of -500 gives 'L' and one
// of 500 gives 'R'; for another account it is the reverse. An amount of 0 gives 'R' in both cases.
constexpr const char* kCashBookEntry =
    "{||cb_entry(GRLEDGER->GLDATE,iif((GRLEDGER->GLACISNO==GLOBALCONST:CASH .and. GRLEDGER->GLAMOUNT<0) .or. "
    "(GRLEDGER->GLACISNO#GLOBALCONST:CASH .and. GRLEDGER->GLAMOUNT>0),'L','R'))}";
constexpr const char* kLedgerBrowse = "{|p1,p2,p3,p4,GRLEDGER| OpenGLQXBrowser(p1,p2,p3,p4,GRLEDGER)}";
// Unlike the ledger browser, which gets the ledger object itself, this one is handed an array of
// three values read from the current row: date, account and amount.
constexpr const char* kCashBookBrowse =
    "{|p1,p2,p3,p4,Gl|OpenBrowser('CashBookBrowser',p1,p2,p3,p4,{GL:FIELDGET('GlDate'), GL:FIELDGET('GLACISNO'), "
    "GL:FIELDGET('GLAMOUNT')} ) }";
constexpr const char* kSalesRegister = "{|a,b,c,d,e,owner|SISALEREG(a,b,c,d,e,owner)}";
constexpr const char* kPurchaseRegister = "{|a,b,c,d,e,owner|QXPURCREG(a,b,c,d,e,owner)}";

// A default account. Either code is set, or it is nullptr and the code is read from a setting at
// run time; system then chooses which settings object to ask and has no effect when code is set.
struct Account {
    const char* code;    // a fixed code, or nullptr
    rt::Symbol setting;  // else the setting holding the code
    bool system;         // of the system settings, else of the global settings
    const char* name;
    // Passed to ACNAMEPOST as the account's group.
    int schedule;
    const char* print;
};

// Pattern for the voucher types of one document letter. Prefix plus series gives the code, and
// name plus series plus a closing bracket gives the name: letter S with series A makes "rSA" and
// "Sales Invoice (A)".
struct SeriesType {
    const char* letter;
    const char* prefix;
    const char* name;
    bool drcr, edit, part, print_part;
    const char* block;
};
// The letters must cover those GETSRDATA collects, as a pair whose letter has no row here adds no
// voucher type. They are case-sensitive: "o" is the sale return and "O" would not match.
const SeriesType kSeriesTypes[] = {
    {"S", "rS", "Sales Invoice (", true, true, true, false, kTrueBlock},
    {"R", "rR", "Sales Return (", true, false, true, false, kTrueBlock},
    {"P", "rP", "Purchase Invoice (", true, false, true, false, kPurchaseHeader},
    {"C", "1C", "Wholesale Invoice (", true, true, true, false, kTrueBlock},
    {"T", "rT", "Purchase Return (", true, true, true, false, kTrueBlock},
    {"o", "1o", "Sale Return (W.Sale)(", true, true, true, false, kTrueBlock},
    {"M", "1M", "Ret. for Replacement (", true, true, true, false, kTrueBlock},
};

// A voucher type with its full code and name, added whether or not the stock tables use its
// series.
struct FixedType {
    const char* code;
    const char* name;
    bool drcr, edit, part, print_part;
    const char* block;
};
// The codes are three characters wide and the blank in "rC " and "CB " belongs to them: the lookup
// uses it, and voucher_type recognises the cash book by "CB " with the blank.
const FixedType kFixedTypes[] = {
    {"rSA", "Sales Invoice (A)", true, true, true, false, kTrueBlock},
    {"rRA", "Sales Return (A)", true, false, true, false, kTrueBlock},
    {"rPA", "Purchase Invoice (A)", true, false, true, false, kPurchaseHeader},
    {"rC ", "Receipt Entry", true, false, true, false, kReceiptHeader},
    {"1CC", "Wholesale Invoice (C)", true, true, true, false, kTrueBlock},
    {"rTA", "Purchase Return (A)", true, true, true, false, kTrueBlock},
    {"1oA", "Sale Return (W.Sale) (A)", true, true, true, false, kTrueBlock},
    {"1MA", "Ret. for Replacement (A)", true, true, true, false, kTrueBlock},
    {"CB ", "CASH BOOK ENTRIES", true, false, true, true, kCashBookEntry},
};

// Looks the voucher type up; found: its browse block written (always with
// replace, else only when empty); missing: added with the defaults.
void voucher_type(DBFSERVER& vt, const std::string& code, const std::string& name, bool drcr, bool edit, bool part,
                  bool print_part, const char* block, bool replace) {
    // The order has to be set before the lookup, because seek searches the key of the order in
    // force.
    vt.SETORDER(names::VNTYPE::Tag::VT_SR(), Value());
    if (vt.seek(Value(code), false)) {
        const bool empty = rt::alltrim(rt::string_or_empty(vt.get(names::VNTYPE::Fld::VTWBLOCK()))).empty();
        // A row that exists gets at most a new browse block. Its name, flags and entry block stay
        // as they are, so changes made to them by users survive another run. If the row lock is
        // refused, the row is left alone and nothing is reported.
        if ((replace || empty) && vt.RECLOCK(Value())) {
            vt.put(names::VNTYPE::Fld::VTWBLOCK(), Value(kLedgerBrowse));
            vt.COMMITANDUNLOCK();
        }
        return;
    }
    // Names are cut to 20 characters. "Purchase Invoice (A)" just fits, while "Sale Return
    // (W.Sale)(A)" becomes "Sale Return (W.Sale)", without its series.
    const Value stored_name(name.substr(0, std::min<size_t>(name.size(), 20)));
    if (code == "CB ") {
        // The symbol comes from the FORMAT name list, but the message goes to vt, so the
        // voucher-type table's own method runs. The twenty values are matched by position, so none
        // may be dropped or moved. The cash book differs from the other types in the reference
        // heading, the C, the JRNL, the false near the end and its browse block.
        rt::send(vt, names::FORMAT::Msg::APPENDRECORD(),
                 {Value("CB"),
                  stored_name,
                  Value(drcr),
                  Value(edit),
                  Value(part),
                  Value(print_part),
                  Value(block),
                  Value("Ref.V.No."),
                  Value("C"),
                  Value("JRNL"),
                  Value(0),
                  Value(""),
                  Value(""),
                  Value(0),
                  Value(""),
                  Value(false),
                  Value(""),
                  Value(""),
                  Value(kCashBookBrowse),
                  Value("")});
    } else {
        rt::send(vt, names::FORMAT::Msg::APPENDRECORD(),
                 {Value(code),
                  stored_name,
                  Value(drcr),
                  Value(edit),
                  Value(part),
                  Value(print_part),
                  Value(block),
                  Value(""),
                  Value("N"),
                  Value(""),
                  Value(0),
                  Value(""),
                  Value(""),
                  Value(0),
                  Value(""),
                  Value(true),
                  Value(""),
                  Value(""),
                  Value(kLedgerBrowse),
                  Value("")});
    }
    vt.COMMITANDUNLOCK();
}

// One default register. The members are the values that differ between registers; what they share
// is written directly in the field list of CREATEQXDATANEW.
struct Book {
    const char* code;
    const char* name;
    const char* series;
    bool page_skip;
    int station_width;
    bool print_net, net_flag;
    int net_width;
    const char* date_heading;
    const char* ref_heading;
    const char* ref_date_heading;
    const char* account_heading;
    const char* particulars_heading;
    const char* browse;
};
// The series column holds voucher-type codes from kFixedTypes: "rSA" and "rPA" as they stand
// there, and "rCA" for receipts, beginning with the letters of "rC ".
const Book kBooks[] = {
    {"RR", "Receipt Register", "rCA", false, 15, true, false, 10, "Date", "", "", "Party Name", "Particular", ""},
    {"SR", "Sales Register", "rSA", true, 0, false, true, 0, "Date ", "", "", "Account Name", "Particulars",
     kSalesRegister},
    {"PR", "Purchase Register", "rPA", false, 0, false, false, 10, "Date ", "BillNo", "BillDt", "Party Name",
     "Particulars", kPurchaseRegister},
};

// One amount column of a register, tied to it by book. With cash set, account is ignored and the
// cash account code of the global settings is used.
struct QxColumn {
    const char* book;
    const char* column;
    bool cash;
    const char* account;
    const char* debit;
    const char* credit;
    const char* heading;
    int width;
};
// Gives three columns to RR and one each to SR and PR. A new register in kBooks needs its rows
// here too, or it is added without columns.
const QxColumn kColumns[] = {
    {"RR", "01", true, "", "Y", "B", "CashRcpt", 8},
    {"RR", "02", false, "BANK", "Y", "B", "Cheque/DD", 8},
    {"RR", "03", false, "STP", "Y", "B", "Adjustmnt (SaleRtn)", 10},
    {"SR", "01", false, "STP", "B", "Y", "Sales", 10},
    {"PR", "01", false, "PTP", "Y", "B", "BillAmt", 10},
};

// Calls a seed by name if the runtime knows the function and otherwise does nothing, so an area
// that is not registered does not stop the run.
void run_seed(const rt::Symbol& f) {
    if (rt::is_function(f)) rt::call_function(f, {});
}

}  // namespace qxdata_cpp
using namespace qxdata_cpp;

// Returns the distinct pairs of document letter and series found in the stock tables, each a
// two-element array read with get(1) and get(2). It walks whole tables, so its cost grows with the
// stock rows.
rt::Array GETSRDATA() {
    rt::Array pairs;
    auto add = [&pairs](const Value& letter, const Value& series) {
        // A plain search through the pairs so far keeps them unique: rows S/A, S/A and S/B leave
        // two pairs. An empty value and an empty text compare as equal.
        for (const Value& p : pairs) {
            const rt::Array& a = p.array_value();
            if (rt::string_or_empty(a.get(1)) == rt::string_or_empty(letter) &&
                rt::string_or_empty(a.get(2)) == rt::string_or_empty(series))
                return;
        }
        pairs.add(Value(rt::Array{letter, series}));
    };
    auto walk = [&](rt::Symbol cls, const char* letters, rt::Symbol letter, rt::Symbol series) {
        rt::Ref<DBFSERVER> t = open_table(cls);
        if (!t) return;
        t->SETORDER(Value(1), Value());
        for (core::Walk w(*t, core::server_tells); w.on(); w.next()) {
            const std::string sr = rt::string_or_empty(t->get(letter));
            // The length test must come first: find() reports an empty text at position 0, so a
            // row without a letter would otherwise pass as a match.
            if (sr.size() != 1 || std::string(letters).find(sr) == std::string::npos) continue;
            add(Value(sr), t->get(series));
        }
        t->CLOSE();
    };
    // Each stock table is walked only if its file is in the company. The letter sets do not
    // overlap, so a pair comes from one table or the other, never from both.
    if (in_company(core::CompanyFile::dbf(::names::tables_second_edition_stock::cls::C_STOCK())))
        walk(names::tables_second_edition_stock::cls::C_STOCK(), "SRPT", names::C_STOCK::Fld::STSR(),
             names::C_STOCK::Fld::STSEQSR());
    if (in_company(core::CompanyFile::dbf(::names::tables_kn_stock::cls::STOCK())))
        walk(names::tables_kn_stock::cls::STOCK(), "CoM", names::STOCK::Fld::STSR(), names::STOCK::Fld::STSERIES());
    return pairs;
}

// Adds the default data and returns TRUE in every case, also when a table did not open and its
// part was skipped. Here replace affects only the browse blocks of existing voucher types.
bool CREATEQXDATANEW(const Value& replace_arg) {
    const bool replace = rt::is_true(replace_arg);
    // A table that cannot be opened leaves an empty reference, which is why the blocks below test
    // their own before use.
    rt::Ref<DBFSERVER> accounts = open_table(names::tables_accounts::cls::ACCOUNT());
    rt::Ref<DBFSERVER> schedules = open_table(names::tables_accounts::cls::SCHEDULE());
    rt::Ref<DBFSERVER> vouchers = open_table(names::tables_accounts::cls::VNTYPE());
    rt::Ref<DBFSERVER> books = open_table(names::tables_accounts::cls::BKTYPE());
    rt::Ref<DBFSERVER> columns = open_table(names::tables_accounts::cls::BKDETAIL());
    rt::Ref<DBFSERVER> formats = open_table(names::settings::cls::FORMAT());
    rt::Ref<DBFSERVER> groups = open_table(names::tables_common::cls::GROUP());
    rt::Ref<DBFSERVER> units = open_table(names::tables_common::cls::C_UNIT());
    rt::Ref<DBFSERVER> masters = open_table(names::tables_kn_masters::cls::MSGROUP());
    rt::Ref<DBFSERVER> categories = open_table(names::tables_qx_masters::cls::C_PATCAT());

    // The seeds of the other areas.
    run_seed(::names::seed::fn::UPDATESERIESLOCATION());
    // These seeds run before the blocks below, so the later lookups and row counts already see
    // what they added.
    CREATEPDCATAGORY();
    seed::CREATSCHEDULE();
    seed::UPDGENMASTER();
    seed::UPDBRANDMAS();
    seed::UPDATEFROMBRAND();
    run_seed(::names::admin::fn::UPDATEQUERYDATA());

    if (accounts) {
        accounts->SETORDER(names::ACCOUNT::Tag::AC_SR(), Value());
        const Value table(accounts);
        static const Account tax_accounts[] = {
            {nullptr, names::GLOBALCONSTCLASS::Msg::EDUCESSAC(), false, "EDUCATION CESS", 11, "EDUCATION CESS"},
            {nullptr, names::GLOBALCONSTCLASS::Msg::HEDUCESSAC(), false, "HIGHER EDUCATION CESS", 11,
             "HIGHER EDUCATION CESS"},
            {"VPAYAC", {}, false, "VAT PAYABLE A/C", 11, "VAT PAYABLE A/C"},
            {"DEPAC", {}, false, "DEPRECIATION A/C", 16, "DEPRECIATION A/C"},
            {nullptr, names::SYSCONSTCLASS::Msg::INTRAC(), true, "INTEREST RECEIVED", 17, "INTEREST RECEIVED"},
            {nullptr, names::SYSCONSTCLASS::Msg::REBATEAC(), true, "REBATE (CASH DISCOUNT)", 16,
             "REBATE (CASH DISCOUNT)"},
        };
        for (const Account& a : tax_accounts) {
            // The literal code wins; only without one is the setting read from the system or the
            // global settings.
            const std::string code =
                a.code ? a.code : rt::string_or_empty(core::setting(a.system ? GOSYSCONST : GOGLOBALCONST, a.setting));
            // A blank setting means there is no code to post. An account that exists is skipped
            // because ACNAMEPOST rewrites the name, which would undo a renaming by the user. The
            // code is padded to the seven characters of the key, so "DEPAC" is sought with two
            // blanks after it.
            if (rt::alltrim(code).empty() || accounts->seek(Value(padded(code, 7)), false)) continue;
            ACNAMEPOST(table, Value(code), Value(a.name), Value(a.schedule), Value(""), Value(0), Value(a.print));
        }
        static const Account adjustment_accounts[] = {
            {"IVATOS", {}, false, "INPUT TAX CREDIT ON OP. STOCK", 11, "INPUT TAX CREDIT ON OPENING STOCK"},
            {"IVATCG", {}, false, "INPUT TAX CREDIT ON CAP. GOODS", 11, "INPUT TAX CREDIT ON CAPITAL GOODS"},
            {"DISCAC", {}, false, "DISCOUNT A/C", 16, "DISCOUNT A/C"},
            {"OTHADAC", {}, false, "OTHER ADJUSTMENTS", 16, "OTHER ADJUSTMENTS"},
            {"REBATE", {}, false, "REBATE (CASH DISCOUNT)", 16, "REBATE (CASH DISCOUNT)"},
            {"RNDOFF", {}, false, "ROUND OFF ACCOUNT", 16, "ROUND OFF A/C"},
            {"PA", {}, false, "PATIENT A/C", 9, "PATIENT A/C"},
        };
        // The count is taken after the loop above, so accounts posted there are included. With any
        // count other than 2 the whole list is left out; its codes are not looked up one by one.
        if (record_count(*accounts) == 2)
            for (const Account& a : adjustment_accounts)
                ACNAMEPOST(table, Value(a.code), Value(a.name), Value(a.schedule), Value(""), Value(0), Value(a.print));
    }

    if (rt::is_function(names::admin::fn::CREATTXTYPES()))
        rt::call_function(names::admin::fn::CREATTXTYPES(), {Value(false)});

    if (schedules) {
        schedules->SETORDER(names::SCHEDULE::Tag::SC_SR(), Value());
        // Looked up with a number, not a text, and only after CREATSCHEDULE has run, so a schedule
        // 23 from there is not added twice.
        if (!schedules->seek(Value(23), false)) {
            rt::send(*schedules, names::SCHEDULE::Msg::APPENDRECORD(),
                     {Value(23), Value("CUSTOMERS (RETAILER)"), Value("B"), Value(false), Value(false), Value(9),
                      Value("S")});
            schedules->COMMITANDUNLOCK();
        }
    }

    if (vouchers) {
        // The types of the series in use come first, the fixed ones after them. A pair S/A already
        // makes "rSA", so the fixed row of that code then finds it and adds no second one.
        for (const Value& p : GETSRDATA()) {
            const rt::Array& pair = p.array_value();
            const std::string letter = rt::string_or_empty(pair.get(1)), series = rt::string_or_empty(pair.get(2));
            for (const SeriesType& s : kSeriesTypes)
                if (letter == s.letter)
                    voucher_type(*vouchers, s.prefix + series, s.name + series + ")", s.drcr, s.edit, s.part,
                                 s.print_part, s.block, replace);
        }
        for (const FixedType& f : kFixedTypes)
            voucher_type(*vouchers, f.code, f.name, f.drcr, f.edit, f.part, f.print_part, f.block, replace);
        vouchers->commit();
    }

    if (books) {
        books->SETORDER(names::BKTYPE::Tag::BK_SR(), Value());
        // Read once for the whole loop; it fills the account of the columns marked cash.
        const Value cash(rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CASH())));
        for (const Book& b : kBooks) {
            // A register that exists is skipped together with its columns, so columns a user
            // removed or changed are not put back.
            if (books->seek(Value(b.code), false)) continue;
            if (books->APPEND(Value())) {
                // Field and value pairs, so that one loop writes the record. Values taken from b
                // differ by register; the constants are the same for all three.
                const std::pair<rt::Symbol, Value> fields[] = {
                    {names::BKTYPE::Fld::BKNAME(), Value(b.name)},
                    {names::BKTYPE::Fld::BKISNO(), Value(b.code)},
                    {names::BKTYPE::Fld::BKTYPE(), Value("M")},
                    {names::BKTYPE::Fld::BKACISNO(), Value("")},
                    {names::BKTYPE::Fld::BKVTSERIES(), Value(b.series)},
                    {names::BKTYPE::Fld::BKDRAMT(), Value("")},
                    {names::BKTYPE::Fld::BKCRAMT(), Value("")},
                    {names::BKTYPE::Fld::BKPAGESKIP(), Value(b.page_skip)},
                    {names::BKTYPE::Fld::BKPRNDATE(), Value(true)},
                    {names::BKTYPE::Fld::BKPRNVNO(), Value(true)},
                    {names::BKTYPE::Fld::BKPRNREFNO(), Value(false)},
                    {names::BKTYPE::Fld::BKPRNREFDT(), Value(false)},
                    {names::BKTYPE::Fld::BKPRNDREF(), Value(false)},
                    {names::BKTYPE::Fld::BKPRNACNM(), Value(true)},
                    {names::BKTYPE::Fld::BKPRNACST(), Value(false)},
                    {names::BKTYPE::Fld::BKPRNSTLEN(), Value(b.station_width)},
                    {names::BKTYPE::Fld::BKPRNPART(), Value(true)},
                    {names::BKTYPE::Fld::BKPRNNET(), Value(b.print_net)},
                    {names::BKTYPE::Fld::BKPRNNETFL(), Value(b.net_flag)},
                    {names::BKTYPE::Fld::BKPRNNETCW(), Value(b.net_width)},
                    {names::BKTYPE::Fld::BKDTCD(), Value(b.date_heading)},
                    {names::BKTYPE::Fld::BKVNOCD(), Value("S.No.")},
                    {names::BKTYPE::Fld::BKREFCD(), Value(b.ref_heading)},
                    {names::BKTYPE::Fld::BKDREFCD(), Value("")},
                    {names::BKTYPE::Fld::BKREFDTCD(), Value(b.ref_date_heading)},
                    {names::BKTYPE::Fld::BKACCD(), Value(b.account_heading)},
                    {names::BKTYPE::Fld::BKSTCD(), Value("Station")},
                    {names::BKTYPE::Fld::BKPARTCD(), Value(b.particulars_heading)},
                    {names::BKTYPE::Fld::BKPARTFL(), Value(true)},
                    {names::BKTYPE::Fld::BKNETCD(), Value("Net Amount")},
                    {names::BKTYPE::Fld::BKWBLOCK(), Value(b.browse)},
                };
                for (const auto& [f, v] : fields) books->put(f, v);
                books->COMMITANDUNLOCK();
            }
            // The columns go in even when the book itself could not.
            if (columns)
                for (const QxColumn& c : kColumns) {
                    // The comparison goes through std::string because both sides are C strings,
                    // and comparing them directly would compare addresses.
                    if (std::string(c.book) != b.code) continue;
                    rt::send(*columns, names::BKDETAIL::Msg::APPENDRECORD(),
                             {Value(c.book), Value(c.column), Value("A"), c.cash ? cash : Value(c.account), Value(0),
                              Value(c.debit), Value(c.credit), Value(c.heading), Value(c.width), Value("")});
                    columns->COMMITANDUNLOCK();
                }
        }
    }

    CREATEUNITMASTER();

    // All or nothing: a single stored format keeps the whole list out, so formats a user deleted
    // do not return while any other is left.
    if (formats && record_count(*formats) == 0) {
        auto add = [&formats](const char* type, const char* name) {
            rt::send(*formats, names::FORMAT::Msg::APPENDRECORD(), {Value(type), Value(name), Value(""), Value(0)});
        };
        // Four types with three names each make 12 rows; the 13 single ones below bring the list
        // to 25.
        for (const char* type : {"SI", "NA", "PF", "SR"})
            for (const char* name : {"SINGLE COPY", "DOUBLE COPY", "SINGLE 40 COL"}) add(type, name);
        static const std::pair<const char*, const char*> singles[] = {
            {"CS", "COUNTER SALE"},     {"CP", "COUNTER PURCHASE"}, {"PK", "PURCHASE CHALLAN"},
            {"WK", "SALES CHALLAN"},    {"PO", "PURCHASE ORDER"},   {"RC", "RECEIPT"},
            {"PR", "PURCHASE RETURN"},  {"PL", "REPLACEMENT NOTE"}, {"WR", "WHOLESALE RETURN"},
            {"WL", "REPLACEMENT NOTE"}, {"PI", "PURCHASE INVOICE"}, {"WS", "WHOLESALE INVOICE"},
            {"VS", "VAT SUMMARY"},
        };
        for (const auto& [type, name] : singles) add(type, name);
        // add() does not commit, so this one call covers all the rows.
        formats->commit();
    }

    if (masters) {
        masters->SETORDER(names::MSGROUP::Tag::MG_CD(), Value());
        // Sought with blanks up to the seven-character key but stored as the bare three stars. The
        // append is tried only when the lookup fails.
        if (!masters->seek(Value(padded("***", 7)), false) && masters->APPEND(Value())) {
            masters->put(names::MSGROUP::Fld::MGCODE(), Value("***"));
            masters->put(names::MSGROUP::Fld::MGNAME(), Value("*DEFAULT*"));
            masters->COMMITANDUNLOCK();
        }
        // Closed here, which is why masters is absent from the closing loop at the end.
        masters->CLOSE();
    }
    if (groups) {
        groups->SETORDER(names::GROUP::Tag::GP_CD(), Value());
        if (!groups->seek(Value(padded("***", 7)), false) && groups->APPEND(Value())) {
            // GPMGPCODE carries the same "***" as the master group added above, so the default
            // group belongs to the default master group. LT and LTRT are spelled from the BATCH
            // name list but are fields of this GROUP row.
            const std::pair<rt::Symbol, Value> fields[] = {
                {names::GROUP::Fld::GPCODE(), Value("***")},
                {names::GROUP::Fld::GPNAME(), Value("*DEFAULT*")},
                {names::BATCH::Fld::LT(), Value("E")},
                {names::BATCH::Fld::LTRT(), Value(0)},
                {names::GROUP::Fld::LTELESSBY(), Value(20)},
                {names::GROUP::Fld::LTILESSBY(), Value(27)},
                {names::GROUP::Fld::GPLELESSBY(), Value(20)},
                {names::GROUP::Fld::GPLILESSBY(), Value(27)},
                {names::GROUP::Fld::MARGIN(), Value(16)},
                {names::GROUP::Fld::GPMGPCODE(), Value("***")},
                {names::GROUP::Fld::GPPMNAME(), Value("GENERAL")},
                {names::GROUP::Fld::GPADDVAL(), Value(true)},
            };
            for (const auto& [f, v] : fields) groups->put(f, v);
            groups->COMMITANDUNLOCK();
        }
    }
    if (units) {
        units->SETORDER(names::C_UNIT::Tag::UN_CD(), Value());
        // The unit key is five characters wide, not seven as for the groups, so the padding
        // differs.
        if (!units->seek(Value(padded("***", 5)), false) && units->APPEND(Value())) {
            units->put(names::C_UNIT::Fld::UNITCD(), Value("***"));
            units->put(names::C_UNIT::Fld::UNIT1(), Value("*DEFAULT*"));
            units->put(names::C_UNIT::Fld::UNIT2(), Value("*DEFAULT*"));
            // A factor of 1 keeps the two default units equal.
            units->put(names::C_UNIT::Fld::CONVFACTOR(), Value(1));
            units->COMMITANDUNLOCK();
        }
    }
    // Added only to an empty table, so a company with categories of its own gets none of these
    // five.
    if (categories && record_count(*categories) == 0) {
        static const std::pair<const char*, const char*> rows[] = {
            {"PT", "All Patient"}, {"PA", "Pensioner"}, {"GN", "Generalist"}, {"IN", "Institute"}, {"BP", "BPL"}};
        for (const auto& [code, name] : rows)
            if (categories->APPEND(Value())) {
                categories->put(names::C_PATCAT::Fld::CATCD(), Value(code));
                categories->put(names::C_PATCAT::Fld::CATNAME(), Value(name));
            }
        categories->COMMITANDUNLOCK();
    }

    CREATEMRWLFORMAT();
    CONVERTFORMAT();

    // The loop takes pointers to the references rather than copies, and skips those that were
    // never opened.
    for (const rt::Ref<DBFSERVER>* t :
         {&accounts, &schedules, &vouchers, &books, &columns, &formats, &groups, &units, &categories})
        if (*t) (*t)->CLOSE();
    return true;
}

}  // namespace company_setup
