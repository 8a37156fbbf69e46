/*
 * Prints a TDS certificate form for each chosen account code, and builds the account lists with
 * their ticks. The request reaches the report through take, which sets the period, the codes and
 * the mode: direct, by certificate number, or by period. START then prints, code by code, the
 * heading, a three-column table of both parties, a ten-column table of payments, and the certified
 * sum with the signature block. Both tables use the one column list and HEADLINE of the report, so
 * each must be defined, printed and cleared before the other is set up.
 */
#include "accounts/tds/form16a.h"

#include <cmath>
#include <vector>

#include "accounts/names.value.h"
#include "accounts/tds/fieldvalues.h"
#include "accounts/tds/form16a.names.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.h"
#include "core/fieldtypes.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "reports/fmtreport.names.h"
#include "reports/names.value.h"
#include "reports/tbwinreport.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/places.names.h"
#include "tables/accounts/returns.names.h"
#include "tables/kit/byname.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/words.h"

namespace fsc = names::core::cls;

using rt::Value;
using namespace accounts::tds::fields;

namespace form16a_cpp {

using reports::ColumnKind;

// The address of the name function, as the column declarations take it, not the symbol a call of
// it gives.
constexpr auto kSmall = &names::reports::value::FONTSMALL;

// The captions hold three semicolons each, four parts in all, with empty parts filling up the
// shorter ones; a changed caption should keep that number so that the headings stay level. The
// middle column's 44 characters must hold the quarter and acknowledgement texts START composes, 42
// at the widest.
const reports::ReportDecl kDeductor{
    .title = "",
    .columns = {{.name = &names::accounts::value::NAME1COL,
                 .caption = "Name and address of the person deducting tax;;;",
                 .spec = {&fsc::CHARACTERFS, "44"},
                 .alignment = 1,
                 .font = kSmall,
                 .bar = true},
                {.name = &names::accounts::value::ACKCOL,
                 .caption = "Acknowledgement Nos. of All Quarterly;Statements of TDS under sub-section(3) of;"
                            "section 200 as provided by TIN Facilitation;Center of NSDL Web-site",
                 .spec = {&fsc::CHARACTERFS, "44"},
                 .alignment = 1,
                 .font = kSmall,
                 .bar = true},
                {.name = &names::accounts::value::NAME2COL,
                 .caption = "Name and address of the person to whom;payment made or in whose account;it is credited;",
                 .spec = {&fsc::CHARACTERFS, "44"},
                 .alignment = 1,
                 .font = kSmall,
                 .bar = true}},
    .date_range = true,
    .total_line = false,
};

// Alignment 2 sets the figures to the right. These columns are marked for totals, which START
// prints through PRINTTOTALS.
reports::ColumnDecl amount(rt::NameConstant name, const char* caption) {
    return {.name = name,
            .caption = caption,
            .spec = {&fsc::NUMERICFS, "14,2"},
            .total = true,
            .kind = ColumnKind::Amount,
            .alignment = 2,
            .font = kSmall,
            .bar = true};
}
// Left aligned and without a total; the width comes from the caller because these columns run from
// 10 to 13 characters.
reports::ColumnDecl text(rt::NameConstant name, const char* caption, core::SpecDecl spec) {
    return {.name = name, .caption = caption, .spec = spec, .alignment = 1, .font = kSmall, .bar = true};
}

// The order of the columns is the order of the ten values in DETAILLINEPYMTDTL's row, so a column
// moved here must be moved there as well.
const reports::ReportDecl kPayment{
    .title = "",
    .columns = {amount(&names::accounts::value::AMTCOL, "Amount Paid/;Credited(Rs.);;"),
                text(&names::accounts::value::DOPCOL, "Date;/Date of;Payment/;Credit", {&fsc::CHARACTERFS, "10"}),
                amount(&names::accounts::value::TDSCOL, "TDS;(Rs.);;"),
                amount(&names::accounts::value::SCCOL, "Surcharge;(Rs.);;"),
                amount(&names::accounts::value::EDUCOL, "Education;Cess;(Rs.);"),
                amount(&names::accounts::value::TOTTAXCOL, "Total Tax;Deposited;(Rs.);"),
                text(&names::accounts::value::CHEQUECOL, "Cheque/DD No;if any;;", {&fsc::CHARACTERFS, "13"}),
                text(&names::accounts::value::BSRCOL, "BSR Code of;Bank branch;;", {&fsc::CHARACTERFS, "12"}),
                text(&names::accounts::value::DODCOL, "Date on;which tax;deposited;", {&fsc::CHARACTERFS, "10"}),
                text(&names::accounts::value::CHLNNOCOL, "Transfer;Voucher/;Challan;Id. No.",
                     {&fsc::CHARACTERFS, "10"})},
    .total_line = false,
    .compressed = true,
};

// One string is one printed row. The text is broken by hand, so a sentence runs on from one string
// into the next and a longer wording means moving words along the rows.
const char* const kStatute[] = {
    "For interest on securities; dividends; interest other than 'interest on securities'; winnings from lottery or "
    "crosswordpuzzle ;winnings ",
    "from horse race; payments to contractors and sub-contractors; insurance commission; payments to nonresident "
    "sportsmen/sports",
    "associations;payments in respect of deposits under National Saving Scheme; payments on account of repurchase of "
    "units by Mutual",
    "Fund or Unit Trust of India; commission, remuneration or prize on sale of lottery tickets; commission or "
    "brokerage;rent; fees for",
    "professional or technical services; royalty and any sum under section 28(va);income in repect of units; payment "
    "of compensation on",
    "acquisition of certain immovable property; other sums under section 195; income in respect of units of "
    "non-residents referred to",
    "in section 196A; income from units referred to in section 196B; income from foreign currency bonds or shares of "
    "an Indain",
    "company referred to in section 196C; income of Foreign Institutional Investors from securitis reffered to in "
    "section 196D",
};

// The field is read only when the row was found. A table that did not open counts as not found, so
// `t` may be null here and the result is then empty.
std::string trimmed(DBFSERVER* t, bool found, const rt::Symbol& field) {
    return found ? rt::alltrim(rt::string_or_empty(t->get(field))) : std::string();
}
// The form in which certificate numbers are sought: 57 becomes "000057".
std::string six(int64_t n) { return rt::padl(std::to_string(n), 6, '0'); }
std::string centred(const std::string& s, int width) { return NPADC(Value(s), Value(width)); }

}  // namespace form16a_cpp

using namespace form16a_cpp;

namespace accounts::tds {

// The two arrays run side by side: row n of `names` is the text shown, row n of `ticks` the code,
// tick and opening balance of the same account. Schedule 0 means all accounts in AC_NM order;
// another number takes that schedule's accounts only, and `gl_only` then plays no part.
AccountList account_list(int64_t schedule, bool gl_only, bool initial_tick) {
    AccountList out;
    rt::Ref<DBFSERVER> schedules =
        core::open_table(::names::tables_accounts::cls::SCHEDULE(),
                         {.shared = true, .readonly = true, .order = names::SCHEDULE::Tag::SC_SR()});
    rt::Ref<DBFSERVER> a = core::open_table(::names::tables_accounts::cls::ACCOUNT(),
                                            {.shared = true, .readonly = true, .order = names::ACCOUNT::Tag::AC_NM()});
    if (!a) return out;
    auto add = [&] {
        out.names.add(Value(rt::Array{Value(FORMTDS16AREPORT::list_text(*a))}));
        out.ticks.add(Value(rt::Array{a->get(names::ACCOUNT::Fld::ACISNO()), Value(initial_tick),
                                      a->get(names::ACCOUNT::Fld::ACOPBAL())}));
    };
    if (schedule == 0) {
        for (a->go_top(); !a->eof(); a->skip(1)) {
            // An account is left out only when its schedule is found and its flag is not set. One
            // whose schedule is missing stays in the list, and so do all of them when the schedule
            // table does not open.
            if (gl_only && schedules) {
                const bool found = schedules->seek(a->get(names::ACCOUNT::Fld::ACSCISNO()), false);
                if (found && !rt::is_true(schedules->get(names::SCHEDULE::Fld::SCGLFLAG()))) continue;
            }
            add();
        }
    } else {
        a->lib_setorder(names::ACCOUNT::Tag::AC_SC());
        // The key has three digits, schedule 7 being "007". The soft seek may land on a later
        // schedule when this one has no accounts, and the comparison then ends the loop at once.
        for (a->seek(Value(rt::padl(std::to_string(schedule), 3, '0')), true);
             !a->eof() && static_cast<int64_t>(number_of(a->get(names::ACCOUNT::Fld::ACSCISNO()))) == schedule;
             a->skip(1))
            add();
    }
    a->CLOSE();
    if (schedules) schedules->CLOSE();
    return out;
}

}  // namespace accounts::tds

// Only the first table is declared to the base class; the payment columns are put in by START
// while it prints.
const reports::ReportDecl* FORMTDS16AREPORT::declared_report() const { return &kDeductor; }

// The account's line in the list: print name cut to 30 and trimmed, then
// "," and the station as stored when it has one.
std::string FORMTDS16AREPORT::list_text(core::TableOf<ACCOUNT>& a) {
    const std::string station = rt::string_or_empty(a.get(names::ACCOUNT::Fld::ACSTATION()));
    std::string t = rt::alltrim(rt::left(rt::string_or_empty(a.get(names::ACCOUNT::Fld::ACPNAME())), 30));
    if (!rt::alltrim(station).empty()) t += "," + station;
    return t;
}

// The account table outlives a run: START leaves it open, a later run finds it in use and returns
// here at once, and DESTROY closes it. If it cannot be opened, table() gives null and START prints
// the form without the account's name.
void FORMTDS16AREPORT::open_accounts() {
    if (table(OACCOUNT) && table(OACCOUNT)->used()) return;
    OACCOUNT = Value(core::open_table(::names::tables_accounts::cls::ACCOUNT(),
                                      {.shared = true, .readonly = true, .order = names::ACCOUNT::Tag::AC_SR()}));
    if (OACCOUNT.is_object()) rt::send(OACCOUNT, dbf::msg::SUSPENDNOTIFICATION());
}

// Must come before START, which reads all of these. The codes are padded to 7 characters because
// they serve both as seek keys and in comparisons with the stored code: "PTY1" becomes "PTY1   ".
// The mode follows from whether a certificate is given at all, not from its number.
void FORMTDS16AREPORT::take(const accounts::tds::Form16ARequest& q) {
    DATEFROM = q.from;
    DATEUPTO = q.upto;
    codes_.clear();
    for (const std::string& code : q.accounts) codes_.push_back(rt::padr(code, 7));
    LDIRECT = q.certificate.has_value();
    MSEQNO = q.certificate.value_or(0);
}

// The table is closed and the reference dropped before the base class takes the object down, so a
// second call finds nothing left to close.
Value FORMTDS16AREPORT::DESTROY(rt::Args a) {
    if (DBFSERVER* t = table(OACCOUNT)) t->CLOSE();
    OACCOUNT = Value();
    return TBWINREPORT::DESTROY(a);
}

// Sets up the three-column table. A printer of more than 80 columns makes PAGEWIDTH 85, otherwise
// it keeps its value; START derives the widths of its free rows from it.
Value FORMTDS16AREPORT::DEFINECOLUMNS_(rt::Args) {
    SET_COLCOMPRESS(Value(!DOSBASED));
    if (number_of(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::PRINTERCOL())) > 80) PAGEWIDTH = 85;
    reports::define_columns(*this, kDeductor);
    CHANGEPAGEWIDTH = false;
    return Value(true);
}

// The payment columns come to 125 characters without their bars, five amounts of 14 and 55 for the
// texts, more than the 85 of the page, so compression is on here whatever DOSBASED says.
Value FORMTDS16AREPORT::DEFINECOLUMNSPYMTDTL(rt::Args) {
    SET_COLCOMPRESS(Value(true));
    if (number_of(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::PRINTERCOL())) > 80) PAGEWIDTH = 85;
    reports::define_columns(*this, kPayment);
    CHANGEPAGEWIDTH = false;
    return Value(true);
}

// Takes the left, middle and right text of one row of the first table.
Value FORMTDS16AREPORT::DETAILLINE(rt::Args a) {
    reports::Rows(*this).add({a[0], a[1], a[2]});
    return Value(true);
}

Value FORMTDS16AREPORT::DETAILLINEPYMTDTL(rt::Args a) {
    // The surcharge column is 0 and the education cess column holds both
    // cesses.
    reports::Rows(*this).add(
        {a[0], a[1], a[2], Value(0.0), Value(number_of(a[3]) + number_of(a[4])), a[5], a[6], a[7], a[8], a[9]});
    return Value(true);
}

// Adds one cell to the row being printed. Without an attribute, or with one whose third element is
// no symbol, the normal font is used.
void FORMTDS16AREPORT::out_cell(const std::string& s, double width, int alignment, const rt::Symbol& attribute) {
    Value font(::names::reports::value::FONTNORMAL());
    if (attribute) {
        const rt::Array attr = this->attribute(attribute);
        if (attr.size() >= 3 && attr.get(3).is_symbol()) font = attr.get(3);
    }
    // Widths arrive as fractions of the page: 85 * 1.7 is 144.5 and gives 144 characters.
    const int64_t n = static_cast<int64_t>(std::floor(width));
    // 2 sets the text right, 3 in the middle, anything else left. The text is filled to the width
    // here, and the width and alignment are passed on with it.
    const std::string t = alignment == 2   ? rt::padl(s, n)
                          : alignment == 3 ? centred(s, static_cast<int>(n))
                                           : rt::padr(s, n);
    QQOUTROW({Value(t), Value(n), Value(alignment), font});
}

// The empty cell of width 0 begins a new row and out_cell fills it; further out_cell calls then
// add to the same row, as the signature block does.
void FORMTDS16AREPORT::out_row(const std::string& s, double width, int alignment, const rt::Symbol& attribute) {
    QOUTROW({Value(""), Value(0)});
    out_cell(s, width, alignment, attribute);
}

Value FORMTDS16AREPORT::START(rt::Args) {
    REPONAME.clear();
    UPDATEFORFORMAT(Value());
    open_accounts();
    // Both tables are opened in the order the mode seeks by: certificate number in direct mode,
    // account code otherwise. The seeks below build their keys by the same test of LDIRECT, so the
    // two must change together.
    rt::Ref<DBFSERVER> headers =
        core::open_table(::names::tables_accounts::cls::TFRMHDR(),
                         {.shared = true,
                          .readonly = true,
                          .order = LDIRECT ? names::TFRMHDR::Tag::TFR_NO() : names::TFRMHDR::Tag::TFR_AC()});
    rt::Ref<DBFSERVER> entries =
        core::open_table(::names::tables_accounts::cls::TDSDTL(),
                         {.shared = true,
                          .readonly = true,
                          .order = LDIRECT ? names::TDSDTL::Tag::TDS_FR() : names::TDSDTL::Tag::TDS_AC()});
    rt::Ref<DBFSERVER> addresses =
        core::open_table(::names::tables_accounts::cls::ACADDRES(),
                         {.shared = true, .readonly = true, .order = names::ACADDRES::Tag::ACADD_SR()});
    DBFSERVER* accounts = table(OACCOUNT);
    const Value company = GOCURCOMPANY;
    // Empty when there is no current company or it lacks the field, so the form still prints with
    // a blank in that place.
    auto company_text = [&](const rt::Symbol& field) {
        return company.is_object() && rt::is_access(*company.object_value(), field)
                   ? rt::alltrim(rt::string_or_empty(rt::access(company, field)))
                   : std::string();
    };

    const std::vector<std::string>& codes = codes_;

    const int32_t from = date_of(DATEFROM), upto = date_of(DATEUPTO);
    // CONTINUED is looked at between certificates only, so one that has been begun is printed to
    // its end.
    for (size_t n = 0; n < codes.size() && CONTINUED; ++n) {
        const std::string& code = codes[n];
        // The pass before cleared the column list after its payments, so the three columns must be
        // defined again. The first pass relies on their being defined before START runs.
        if (n > 0) DEFINECOLUMNS_({});
        // Drops the payment titles the pass before left, which PRINTHEADLINE would otherwise print
        // over this table.
        HEADLINE = rt::Array();

        // A table that did not open counts as not found, and its fields are printed blank. `h` may
        // then be null, so it is read only behind has_header.
        const bool has_header = headers && headers->seek(Value(LDIRECT ? six(MSEQNO) : code), false);
        DBFSERVER* h = headers.get();
        const bool has_account = accounts && accounts->seek(Value(code), false);
        const bool has_address = addresses && addresses->seek(Value(code), false);

        const double width = PAGEWIDTH;
        // The width goes with the attribute: half the page for this title, 42 characters of 85,
        // and 1.2 or 1.7 times the page for the _COMPRESS rows below.
        out_row("FORM NO. 16A" + rt::space(10) + "Certificate No. 57", std::floor(width / 2), 3,
                ::names::reports::value::_EXP());
        out_row("[See rule 31(1)(b)]", width * 1.7, 3, ::names::reports::value::_COMPRESS());
        QOUTROW({});
        out_row("Certificate of deduction of tax at source under section 203 of the Income-tax Act, 1961", width * 1.2,
                3, ::names::reports::value::_COMPRESS());
        for (const char* line : kStatute) out_row(line, width * 1.7, 1, ::names::reports::value::_COMPRESS());

        PRINTHEADLINE();
        // Label and number together take 40 or 39 characters, within the middle column's 44.
        auto ack = [&](const char* quarter, int w, const rt::Symbol& field) {
            return centred(quarter, w) + centred(trimmed(h, has_header, field), 20);
        };
        auto deductee = [&](DBFSERVER* t, bool found, const rt::Symbol& field) { return trimmed(t, found, field); };
        auto line = [&](const std::string& a, const std::string& b, const std::string& c) {
            DETAILLINE({Value(a), Value(b), Value(c)});
        };
        // Three blocks run down side by side: the company on the left, the acknowledgements in the
        // middle, the payee on the right. A row joins them by position only, so a line added to
        // one block shifts that block against the others.
        line(company_text(names::CURCOMPANYCLASS::Msg::NAME()),
             centred("Quarter", 21) + centred("Acknowledgement No.", 21),
             deductee(accounts, has_account, names::ACCOUNT::Fld::ACNAME()));
        line(company_text(names::CURCOMPANYCLASS::Msg::ADDRESS1()), "",
             deductee(addresses.get(), has_address, names::ACADDRES::Fld::ACADDRESS1()));
        line(company_text(names::CURCOMPANYCLASS::Msg::ADDRESS2()),
             ack("First Quarter", 20, names::TFRMHDR::Fld::FRTACKOW()),
             deductee(addresses.get(), has_address, names::ACADDRES::Fld::ACADDRESS2()));
        line(company_text(names::CURCOMPANYCLASS::Msg::STATION()),
             ack("Second Quarter", 19, names::TFRMHDR::Fld::SECACKOW()),
             deductee(addresses.get(), has_address, names::ACADDRES::Fld::ACSTATION()));
        line(company_text(names::CURCOMPANYCLASS::Msg::STATE()),
             ack("Third Quarter", 20, names::TFRMHDR::Fld::TRDACKOW()),
             deductee(addresses.get(), has_address, names::ACADDRES::Fld::ACPINCODE()));
        line(company_text(names::CURCOMPANYCLASS::Msg::PIN()),
             ack("Fourth Quarter", 19, names::TFRMHDR::Fld::FTHACKOW()), "");
        line("", "", "");
        QOUTCOLHZLINE({});
        // These headings are printed as ordinary rows because the block keeps the same three
        // columns, whose captions are already printed above.
        line("TAX DEDUCTION A/C NO.", "NATURE OF PAYMENT", "PAN NO. OF THE PAYEE");
        line("OF THE DEDUCTOR", "", "");
        line(company_text(names::CURCOMPANYCLASS::Msg::TDSACNO()),
             trimmed(h, has_header, names::TFRMHDR::Fld::NATURE()),
             deductee(addresses.get(), has_address, names::ACADDRES::Fld::ACPAN()));
        QOUTCOLHZLINE({});
        line("PAN NO. OF THE DEDUCTOR", "", "For the Period");

        // The payments: of the period in parameter mode; in direct mode the
        // entries linked to the certificate, whose period is that of their
        // first and last dates (the year when it has none).
        struct Payment {
            Value paid, date, tds, higher, edu, cheque, bsr, deposited, challan;
        };
        // The rows are gathered before the payment table begins because the period, printed above
        // it, needs their first and last dates.
        std::vector<Payment> payments;
        int32_t first = 0, last = 0;
        if (entries) {
            auto take = [&] {
                const int32_t d = date_of(entries->get(names::TDSDTL::Fld::TDSDATE()));
                // Entries need not come in date order, so both ends are searched for. An entry
                // without a date counts as 0 and moves neither end once a date is known: with
                // none, 5 May and 1 April, `first` goes 0, 5 May, 1 April and `last` stays at 5
                // May.
                if (first == 0 || (d != 0 && d < first)) first = d;
                if (d > last) last = d;
                // The values are placed by position, so this list must keep the order of Payment's
                // members; TDSSCAMT goes into `higher`.
                payments.push_back(
                    {entries->get(names::TDSDTL::Fld::WDAMOUNT()), entries->get(names::TDSDTL::Fld::TDSDATE()),
                     entries->get(names::TDSDTL::Fld::TDSAMT()), entries->get(names::TDSDTL::Fld::TDSSCAMT()),
                     entries->get(names::TDSDTL::Fld::TDSEDUCESS()), entries->get(names::TDSDTL::Fld::CHEQUENO()),
                     entries->get(names::TDSDTL::Fld::BSRCODE()), entries->get(names::TDSDTL::Fld::DEPOSITDT()),
                     entries->get(names::TDSDTL::Fld::TRNCHLNNO())});
            };
            if (LDIRECT) {
                // The number alone decides which entries belong; neither the account code nor the
                // period is compared.
                for (entries->seek(Value(six(MSEQNO)), false);
                     !entries->eof() &&
                     static_cast<int64_t>(number_of(entries->get(names::TDSDTL::Fld::TFRMSEQNO()))) == MSEQNO;
                     entries->skip(1))
                    take();
            } else {
                // Starts at the code's first entry on or after `from` and stops at another code or
                // a date past `upto`. An account with no entry in the period fails the test at
                // once and gets an empty payment table.
                for (entries->seek(Value(code + rt::dtos(from)), true);
                     !entries->eof() && rt::string_or_empty(entries->get(names::TDSDTL::Fld::ACISNO())) == code &&
                     date_of(entries->get(names::TDSDTL::Fld::TDSDATE())) <= upto;
                     entries->skip(1))
                    take();
            }
        }
        // The certificate's own dates count only in direct mode and when at least one entry has a
        // date; otherwise the requested period is printed.
        const std::string period = LDIRECT && first != 0 ? rt::dtoc(first) + " To " + rt::dtoc(last)
                                                         : rt::dtoc(from) + " To " + rt::dtoc(upto);
        line(company_text(names::CURCOMPANYCLASS::Msg::PANNO()), "", period);
        QOUTCOLHZLINE({Value(), Value(::names::reports::value::NONE())});
        // The closing line is drawn while the columns still exist; only then do they make room for
        // the payment columns. The same pair of calls ends the payment table below.
        CLEARCOLUMNLIST();
        QOUTROW({Value(""), Value(0)});

        // Two title rows, centred over the whole page; they must be in HEADLINE before
        // PRINTHEADLINE prints them with the payment captions.
        HEADLINE = rt::Array();
        for (const char* title :
             {"Details of payment, tax deduction and deposited of tax into Central", "Government Account"})
            HEADLINE.add(Value(rt::Array{Value(centred(title, PAGEWIDTH)), Value(PAGEWIDTH), Value(3),
                                         Value(::names::reports::value::FONTMEDIUM())}));
        DEFINECOLUMNSPYMTDTL({});
        PRINTHEADLINE();
        double certified = 0;
        for (const Payment& p : payments) {
            // Tax of 1000, 100 in `higher` and 22 in `edu` make 1122, shown in the row and added
            // to `certified`, so the sum in words agrees with the total column. A value that is no
            // number counts as 0.
            const double total = number_of(p.tds) + number_of(p.higher) + number_of(p.edu);
            certified += total;
            DETAILLINEPYMTDTL({p.paid, Value(rt::dtoc(date_of(p.date))), p.tds, p.higher, p.edu, Value(total),
                               Value(rt::alltrim(rt::string_or_empty(p.cheque))),
                               Value(rt::alltrim(rt::string_or_empty(p.bsr))), Value(rt::dtoc(date_of(p.deposited))),
                               Value(rt::alltrim(rt::string_or_empty(p.challan)))});
        }
        PRINTTOTALS({Value(1)});
        QOUTCOLHZLINE({Value(), Value(::names::reports::value::NONE())});
        CLEARCOLUMNLIST();

        // Printed even when there were no payments, with the words for 0.
        out_row("Certified that a sum of Rs.(in words) [" + rt::upper(rt::alltrim(AMTW(Value(certified)))) + " ONLY]",
                width * 1.7, 1, ::names::reports::value::_COMPRESS());
        out_row("has been deducted at source and paid to the credit of the Central Government", width * 1.7, 1,
                ::names::reports::value::_COMPRESS());
        out_row("as per details given above", width * 1.7, 1, ::names::reports::value::_COMPRESS());
        QOUTROW({Value(""), Value(0)});
        // Without a header row the date stays empty, and the labels below are printed with nothing
        // after them to be filled in.
        const std::string issued =
            has_header ? rt::dtoc(date_of(h->get(names::TFRMHDR::Fld::TFRISDATE()))) : std::string();
        const std::pair<std::string, std::string> signature[] = {
            {"", "Signature of person responsible for the deuction of Tax"},
            {"Place:" + trimmed(h, has_header, names::TFRMHDR::Fld::TFRPLACE()),
             "Full Name   :" + trimmed(h, has_header, names::TFRMHDR::Fld::TFRNAME())},
            {"Date:" + issued, "Designation :" + trimmed(h, has_header, names::TFRMHDR::Fld::TFRDESIG())},
        };
        // The left text opens the row and the right one joins it. The empty left text of the first
        // pair still takes its 30 characters, which keeps the right side in line.
        for (const auto& [left, right] : signature) {
            out_row(left, 30, 1, rt::Symbol());
            out_cell(right, 60, 1, ::names::reports::value::_COMPRESS());
        }
        QOUTROW({Value(""), Value(0)});
        // The page is changed between certificates only, not after the last.
        if (n + 1 < codes.size()) SKIPPAGE();
    }
    // OACCOUNT is not closed here: it belongs to the object and serves the next run.
    if (headers) headers->CLOSE();
    if (entries) entries->CLOSE();
    if (addresses) addresses->CLOSE();
    PRINTOFF({Value(true), Value(false), Value(false)});
    return Value(true);
}

const rt::Class& FORMTDS16AREPORT::static_class() {
    using R = FORMTDS16AREPORT;
    // Built once, at the first call, and the same class is returned from then on; asking for the
    // parent's class here makes sure that one is built first.
    static const rt::Class& c =
        rt::ClassDef<R>("FORMTDS16AREPORT", TBWINFMTREPORT::static_class()).creatable().declared().build();
    return c;
}
