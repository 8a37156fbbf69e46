/*
 * Fills the accounts tables of a company with a default chart. Constant tables hold the rows for
 * schedules, coded accounts, voucher types and books; CREATEACDATA opens the four tables, writes
 * those rows and closes them. The cash account has no fixed code: it is read from the application
 * settings when the chart is written, so the constant rows mark it with a flag instead of a text.
 * The accounts refer to the schedules by number, which ties the constant tables to one another.
 */
#include "admin/company_setup/chart.h"

#include "admin/company_setup/newcompany.h"
#include "admin/company_setup/setupkit.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "util/context.h"

using rt::Value;

namespace company_setup {

namespace chart_cpp {

// The members stand in the order in which APPENDRECORD of the schedule table takes its arguments.
// master is the number of the schedule above, or 0: rows 21 and 22 name 9 and so belong under
// SUNDRY DEBTORS.
struct Schedule {
    int number;
    const char* name;
    const char* code;
    bool posting, details;
    int master;
    const char* nature;
};
// The numbers are referred to elsewhere: cash and bank accounts are posted to 2, and
// kCodedAccounts uses 11 and 16. Renumbering a row here means changing those places with it.
constexpr Schedule kSchedules[] = {
    {1, "CAPITAL", "B", true, false, 0, "B"},
    {2, "CASH & BANK BALANCES", "B", false, true, 0, "S"},
    {3, "SECURED LOANS", "B", true, false, 0, "B"},
    {4, "UNSECURED LOANS", "B", true, false, 0, "B"},
    {5, "DEPOSITS FROM FRIENDS & RELATIVES", "B", true, false, 0, "B"},
    {6, "CURRENT LIABILITIES", "B", true, false, 0, "B"},
    {7, "FIXED ASSETS", "B", true, false, 0, "A"},
    {8, "CURRENT ASSETS", "B", true, false, 0, "S"},
    {9, "SUNDRY DEBTORS (CUSTOMERS)", "B", false, false, 0, "S"},
    {10, "SUNDRY CREDITORS (SUPPLIERS)", "B", true, false, 0, "B"},
    {11, "TAX LIABILITIES", "B", true, false, 0, "B"},
    {12, "PURCHASES", "T", true, false, 0, "E"},
    {13, "SALES", "T", true, false, 0, "I"},
    {14, "OPENING STOCK", "T", true, false, 0, "S"},
    {15, "CLOSING STOCK", "T", true, false, 0, "I"},
    {16, "EXPENSES", "P", true, false, 0, "E"},
    {17, "INCOME", "P", true, false, 0, "I"},
    {21, "CUSTOMERS (LOCAL)", "B", false, false, 9, "S"},
    {22, "CUSTOMERS (OUTSIDE)", "B", false, false, 9, "S"},
    {23, "(LOAN LIABILITY)", "B", true, false, 0, "B"},
    {99, "To be updated", "B", true, false, 0, "B"},
};

struct ChartAccount {
    const char* code;
    const char* name;
    int schedule;
    const char* print;
};
constexpr ChartAccount kCodedAccounts[] = {
    {"EDUCAC", "EDUCATION CESS", 11, "EDUCATION CESS"},
    {"HECAC", "HIGHER EDUCATION CESS", 11, "HIGHER EDUCATION CESS"},
    {"ROA", "ROUND OFF A/C", 16, "ROUND OFF A/C"},
    {"VPAYAC", "VAT PAYABLE A/C", 11, "VAT PAYABLE A/C"},
    {"DEPAC", "DEPRECIATION A/C", 16, "DEPRECIATION A/C"},
};

// A voucher type of the chart: the account is the cash account's code when
// `cash`, else the text given.
struct VoucherType {
    const char* code;
    const char* name;
    bool drcr, edit, part, print_part;
    const char* prompt;
    const char* type;
    const char* export_id;
    // When this is true the account text is not read, which is why RC and PY leave it empty.
    bool cash;
    const char* account;
    bool extra_print;
    const char* particulars;
};
constexpr VoucherType kVoucherTypes[] = {
    {"RC", "CASH RECEIPTS    ", true, false, true, false, "Receipt No", "N", "RCPT", true, "", true, "CASH RECEIVED"},
    {"PY", "CASH PAYMENTS    ", false, false, true, false, "Ref.V.No. ", "C", "PYMT", true, "", true, "CASH PAID"},
    {"DP", "BANK DEPOSITS    ", true, true, true, false, "Ref.V.No  ", "C", "RCPT", false, "BANK", true, "CHEQUE/CASH"},
    {"WD", "BANK WITHDRAWALS ", false, true, true, false, "Cheque No.", "N", "PYMT", false, "BANK", true, "CHEQUE"},
    {"JV", "JOURNAL VOUCHER  ", true, true, true, true, "Ref.V.No. ", "C", "JRNL", false, "", false, ""},
    {"CN", "CREDIT NOTE      ", true, true, true, true, "Ref.V.No. ", "C", "JRNL", false, "", false, ""},
    {"DN", "DEBIT NOTE       ", true, true, true, true, "Ref.V.No. ", "C", "JRNL", false, "", false, ""},
};
// Source text of a code block, stored as a string in the voucher type. The side is 'L' for a cash
// line below zero or another account's line above zero, else 'R': a cash line of -500 gives 'L', a
// bank line of -500 gives 'R', and an amount of 0 gives 'R'. The # is the language's not-equal
// sign.
constexpr const char* kChartCashBookEntry =
    "{|GL|cb_entry(GL:GlDate,iif((GL:GLACISNO==GlobalConst:CASH .and. GL:GLAMOUNT<0) .or. "
    "(GL:GLACISNO#GlobalConst:CASH "
    ".and. GL:GLAMOUNT>0),'L','R'))}";
constexpr const char* kChartCashBookBrowse =
    "{|p1,p2,p3,p4,GL,oWindow|OpenBrowser('CashBookBrowser',p1,p2,p3,p4,{GL:FIELDGET('GlDate'), "
    "GL:FIELDGET('GLACISNO'), "
    "GL:FIELDGET('GLAMOUNT')},oWindow)}";

struct ChartBook {
    const char* code;
    const char* name;
    const char* type;
    bool cash;
    const char* account;
    const char* series;
    const char* debit;
    const char* credit;
    bool page_skip;
};
constexpr ChartBook kChartBooks[] = {
    {"JB", "JOURNAL", "J", false, "", "JV", "   Dr.Amount", "   Cr.Amount", false},
    {"CB", "CASH BOOK", "A", true, "", "", "    Receipts", "    Payments", true},
    {"BB", "BANK BOOK", "A", false, "BANK", "", "    Deposits", "  Withdrawls", true},
};

Value cash_code() {
    return Value(rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CASH())));
}

}  // namespace chart_cpp
using namespace chart_cpp;

// The four tables are handled apart from one another: one that does not open is passed over and
// the others are still filled.
void CREATEACDATA() {
    rt::Ref<DBFSERVER> schedules = open_table(names::tables_accounts::cls::SCHEDULE());
    rt::Ref<DBFSERVER> accounts = open_table(names::tables_accounts::cls::ACCOUNT());
    rt::Ref<DBFSERVER> vouchers = open_table(names::tables_accounts::cls::VNTYPE());
    rt::Ref<DBFSERVER> books = open_table(names::tables_accounts::cls::BKTYPE());

    if (schedules) {
        // A single existing schedule is enough to leave the table alone, so a list the user has
        // changed gets no rows added.
        if (record_count(*schedules) == 0)
            for (const Schedule& s : kSchedules) {
                rt::send(*schedules, names::SCHEDULE::Msg::APPENDRECORD(),
                         {Value(s.number), Value(s.name), Value(s.code), Value(s.posting), Value(s.details),
                          Value(s.master), Value(s.nature)});
                schedules->COMMITANDUNLOCK();
            }
        schedules->CLOSE();
    }
    if (accounts) {
        // The seek below looks codes up through this order, so it must be set before the loop over
        // kCodedAccounts.
        accounts->SETORDER(names::ACCOUNT::Tag::AC_SR(), Value());
        const Value table(accounts), none("");
        if (record_count(*accounts) == 0) {
            // Without a cash account code there is no cash account to write.
            if (!rt::alltrim(cash_code().string_value()).empty())
                ACNAMEPOST(table, cash_code(), Value("CASH IN HAND"), Value(2), none, Value(0), Value("CASH"));
            ACNAMEPOST(table, Value("BANK"), Value("BANK"), Value(2), none, Value(0), Value("BANK"));
        }
        // These accounts are tested one by one, unlike cash and bank, so a company that already
        // has accounts still gets the missing ones. The code is padded to 7, "ROA" becoming ROA
        // and four blanks, so that the whole key is compared and not just its beginning.
        for (const ChartAccount& a : kCodedAccounts)
            if (!accounts->seek(Value(padded(a.code, 7)), false))
                ACNAMEPOST(table, Value(a.code), Value(a.name), Value(a.schedule), none, Value(0), Value(a.print));
        accounts->CLOSE();
    }
    if (vouchers) {
        vouchers->SETORDER(names::VNTYPE::Tag::VT_SR(), Value());
        for (const VoucherType& v : kVoucherTypes) {
            // The arguments are positional: the empty values keep the places of arguments the
            // default types do not set, and leaving one out would shift the rest.
            rt::send(*vouchers, names::VNTYPE::Msg::APPENDRECORD(),
                     {Value(v.code), Value(v.name), Value(v.drcr), Value(v.edit), Value(v.part), Value(v.print_part),
                      Value(""), Value(v.prompt), Value(v.type), Value(v.export_id), Value(0),
                      v.cash ? cash_code() : Value(v.account), Value(), Value(), Value(), Value(v.extra_print),
                      Value(""), Value(v.particulars)});
            vouchers->COMMITANDUNLOCK();
        }
        // This type is written apart from the table because it has an entry block as 7th argument
        // and a browse block as 19th, which the rows of kVoucherTypes do not carry.
        rt::send(*vouchers, names::VNTYPE::Msg::APPENDRECORD(),
                 {Value("CB"), Value("CASH BOOK ENTRIES"), Value(true), Value(true), Value(true), Value(true),
                  Value(kChartCashBookEntry), Value("REF.V.No. "), Value("C"), Value("JRNL"), Value(), Value(), Value(),
                  Value(), Value(), Value(), Value(), Value(), Value(kChartCashBookBrowse)});
        vouchers->COMMITANDUNLOCK();
        vouchers->CLOSE();
    }
    if (books) {
        books->SETORDER(names::BKTYPE::Tag::BK_SR(), Value());
        for (const ChartBook& b : kChartBooks) {
            // The seek comes first, so an existing book keeps its values and no blank row is
            // appended for it. A failed append drops this book and goes on with the next.
            if (books->seek(Value(b.code), false) || !books->APPEND(Value())) continue;
            books->put(names::BKTYPE::Fld::BKISNO(), Value(b.code));
            books->put(names::BKTYPE::Fld::BKNAME(), Value(b.name));
            books->put(names::BKTYPE::Fld::BKTYPE(), Value(b.type));
            books->put(names::BKTYPE::Fld::BKACISNO(), b.cash ? cash_code() : Value(b.account));
            books->put(names::BKTYPE::Fld::BKVTSERIES(), Value(b.series));
            books->put(names::BKTYPE::Fld::BKDRAMT(), Value(b.debit));
            books->put(names::BKTYPE::Fld::BKCRAMT(), Value(b.credit));
            books->put(names::BKTYPE::Fld::BKPAGESKIP(), Value(b.page_skip));
            books->COMMITANDUNLOCK();
        }
        books->CLOSE();
    }
}

}  // namespace company_setup
