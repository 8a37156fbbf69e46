/*
 * Turns stored TDS entries into two printed tables from a single scan. open_entries() supplies the
 * shared entry table before the base class initialises and again at START, which titles the run
 * and hands over to the report kit. produce() then copies the period's entries into memory, sorts
 * them, looks up names, PANs and stations while adding register rows, and keeps a short copy of
 * each row for the challan table that follows. DESTROY closes the entry table; the account and
 * address tables live only inside produce().
 */
#include "accounts/tds/tdsregister.h"

#include <algorithm>
#include <vector>

#include "accounts/names.value.h"
#include "accounts/tds/fieldvalues.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/printcodes.names.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/fmtreport.names.h"
#include "reports/names.value.h"
#include "reports/tbwinreport.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/places.names.h"
#include "tables/accounts/returns.names.h"
#include "tables/kit/byname.h"

namespace fsc = names::core::cls;

class TDSDTL;

using rt::Value;
using namespace accounts::tds::fields;

namespace tdsregister_cpp {

using reports::ColumnKind;

// The order of these columns is a contract: produce() and PRINTDETAILLINE supply values by
// position, not by name, so a column added, dropped or moved here needs the same change there.
// Only the amount paid and the tax are marked for totals.
const reports::ReportDecl kRegister{
    .title = "",
    .columns = {{.name = &names::accounts::value::SRNOCOL,
                 .caption = ";Sl;No.",
                 .spec = {&fsc::CHARACTERFS, "3"},
                 .alignment = 1,
                 .font = &names::reports::value::FONTVERYSMALL},
                {.name = &names::accounts::value::PANNOCOL,
                 .caption = "Pan of;the;Deductee",
                 .spec = {&fsc::CHARACTERFS, "20"},
                 .alignment = 1,
                 .font = &names::reports::value::FONTVERYSMALL},
                {.name = &names::accounts::value::PARTYCOL,
                 .caption = ";Name OF the;deductee",
                 .spec = {&fsc::CHARACTERFS, "30"},
                 .alignment = 1,
                 .font = &names::reports::value::FONTVERYSMALL},
                {.name = &names::accounts::value::ADDRESSCOL,
                 .caption = ";;Address",
                 .spec = {&fsc::CHARACTERFS, "20"},
                 .alignment = 1,
                 .font = &names::reports::value::FONTVERYSMALL},
                {.name = &names::accounts::value::DATEPCOL,
                 .caption = "Date of ;payment;credit",
                 .spec = &fsc::DATEFSYY,
                 .font = &names::reports::value::FONTVERYSMALL},
                {.name = &names::accounts::value::AMTPAIDCOL,
                 .caption = ";Amount;paid",
                 .spec = {&fsc::NUMERICFS, "13,2"},
                 .total = true,
                 .kind = ColumnKind::Amount,
                 .alignment = 2,
                 .font = &names::reports::value::FONTVERYSMALL},
                {.name = &names::accounts::value::RATECOL,
                 .caption = ";;Rate",
                 .spec = {&fsc::CHARACTERFS, "7"},
                 .alignment = 2,
                 .font = &names::reports::value::FONTVERYSMALL},
                {.name = &names::accounts::value::AMTTDSCOL,
                 .caption = ";TDS;Amount",
                 .spec = {&fsc::NUMERICFS, "13,2"},
                 .total = true,
                 .kind = ColumnKind::Amount,
                 .alignment = 2,
                 .font = &names::reports::value::FONTVERYSMALL},
                {.name = &names::accounts::value::CHALLANCOL,
                 .caption = ";Challan;No.",
                 .spec = {&fsc::CHARACTERFS, "12"},
                 .alignment = 1,
                 .font = &names::reports::value::FONTVERYSMALL},
                {.name = &names::accounts::value::DATEBCOL,
                 .caption = ";;Date",
                 .spec = &fsc::DATEFSYY,
                 .font = &names::reports::value::FONTVERYSMALL},
                {.name = &names::accounts::value::BANKCOL,
                 .caption = ";Bank;Name",
                 .spec = {&fsc::CHARACTERFS, "20"},
                 .alignment = 1,
                 .font = &names::reports::value::FONTVERYSMALL},
                {.name = &names::accounts::value::UNDERCOL,
                 .caption = ";Under;Sec",
                 .spec = {&fsc::CHARACTERFS, "6"},
                 .alignment = 1,
                 .font = &names::reports::value::FONTVERYSMALL}},
    .date_range = true,
    .total_line = false,
    .compressed = true,
};

// Gives an empty string when the report has no FONT object or that object has no such access, so
// callers can join the result to text unconditionally and the text then prints without codes.
std::string font_code(TBWINREPORT& r, const rt::Symbol& code) {
    if (!r.FONT.is_object() || !rt::is_access(*r.FONT.object_value(), code)) return {};
    return rt::string_or_empty(rt::access(r.FONT, code));
}

// One entry of the period as the register prints it.
struct Entry {
    // Year-first dates make plain string comparison chronological. With the account at a fixed
    // seven characters, "20080510RK01   " sorts before "20080510SH MED ", and both before any key
    // of 30 June.
    std::string key;  // date as yyyymmdd, then the account code
    long recno = 0;
    std::string account, payer, bsr, challan;
    Value date, deposited;
    double paid = 0, tds = 0;
};

// A field of the row of that code in a table open in its code order;
// blank when there is none.
std::string looked_up(DBFSERVER* t, const std::string& code, rt::Symbol field) {
    // The seek moves the table's current row, so each call stands alone and no caller may rely on
    // the position left by an earlier one. A table that did not open gives blanks, just as an
    // unknown code does.
    if (!t || !t->seek(Value(code), false)) return {};
    return rt::string_or_empty(t->get(field));
}

}  // namespace tdsregister_cpp

using namespace tdsregister_cpp;

const reports::ReportDecl* TDSREGISTER::declared_report() const { return &kRegister; }

Value TDSREGISTER::EXPOSE(rt::Args) { return TBWINREPORT::EXPOSE({}); }

// May be called repeatedly: a table already in use is kept as it is, which lets START call it
// again after POSTINIT without opening a second copy.
void TDSREGISTER::open_entries() {
    if (table(TDSDTL_) && table(TDSDTL_)->used()) return;
    TDSDTL_ = Value(core::open_table(names::tables_accounts::cls::TDSDTL(),
                                     {.shared = true, .readonly = true, .order = ::names::TDSDTL::Tag::TDS_NO()}));
    if (TDSDTL_.is_object()) rt::send(TDSDTL_, dbf::msg::SUSPENDNOTIFICATION());
}

Value TDSREGISTER::POSTINIT(rt::Args a) {
    open_entries();
    return TBWINREPORT::POSTINIT(a);
}

Value TDSREGISTER::DESTROY(rt::Args a) {
    // The table is closed before the reference is dropped, and both happen before the base class
    // tears itself down. Clearing TDSDTL_ also lets open_entries() see that nothing is open.
    if (DBFSERVER* t = table(TDSDTL_)) t->CLOSE();
    TDSDTL_ = Value();
    return TBWINREPORT::DESTROY(a);
}

Value TDSREGISTER::DEFINECOLUMNS_(rt::Args) {
    reports::define_columns(*this, kRegister);
    // The register keeps the engine's page width.
    CHANGEPAGEWIDTH = false;
    return Value(true);
}

Value TDSREGISTER::START(rt::Args) {
    open_entries();
    // Built at each START because the period can change between runs; the first quarter of 2008-09
    // gives "TDS Return (From 01/04/2008 Upto 30/06/2008)".
    REPONAME = "TDS Return (From " + rt::dtoc(date_of(DATEFROM)) + " Upto " + rt::dtoc(date_of(DATEUPTO)) + ")";
    reports::start(*this, kRegister);
    return Value(true);
}

Value TDSREGISTER::PRINTDETAILLINE(rt::Args a) {
    std::vector<Value> values;
    // Expects all twelve values in kRegister's column order; the count of arguments is not checked
    // here.
    for (size_t i = 0; i < 12; ++i) values.push_back(a[i]);
    reports::Rows(*this).add(std::span<const Value>(values));
    return Value(true);
}

// Without an open entry table the list simply stays empty: the totals, the headings and a zero
// challan total are still printed.
void TDSREGISTER::produce(reports::Rows& rows) {
    const int32_t from = date_of(DATEFROM), upto = date_of(DATEUPTO);
    // The entries of the period in date and account order, those of one
    // date and account as stored. They are gathered here rather than
    // through an order made for the run in the shared index, which another
    // station printing at the same time would lose under it.
    std::vector<Entry> entries;
    if (core::TableOf<TDSDTL>* t = table(TDSDTL_)) {
        for (t->go_top(); !t->eof(); t->skip(1)) {
            const int32_t d = date_of(t->get(::names::TDSDTL::Fld::TDSDATE()));
            // Both ends of the period count: for April to June, an entry of 30 June stays and one
            // of 1 July is passed over. The table is in TDS_NO order, not date order, so the scan
            // cannot stop at the first later date.
            if (d < from || d > upto) continue;
            Entry e;
            // The padded code serves twice, as the fixed-width tail of the sort key and as the
            // value sought in the account and address tables.
            e.account = rt::padr(rt::string_or_empty(t->get(::names::TDSDTL::Fld::ACISNO())), 7);
            e.key = rt::dtos(d) + e.account;
            e.recno = t->recno();
            e.payer = rt::padr(rt::string_or_empty(t->get(::names::TDSDTL::Fld::WDACISNO())), 7);
            e.bsr = rt::string_or_empty(t->get(::names::TDSDTL::Fld::BSRCODE()));
            e.challan = rt::string_or_empty(t->get(::names::TDSDTL::Fld::TRNCHLNNO()));
            e.date = t->get(::names::TDSDTL::Fld::TDSDATE());
            e.deposited = t->get(::names::TDSDTL::Fld::DEPOSITDT());
            e.paid = number_of(t->get(::names::TDSDTL::Fld::WDAMOUNT()));
            e.tds = number_of(t->get(::names::TDSDTL::Fld::TDSAMT()));
            entries.push_back(e);
        }
    }
    // std::sort does not keep equal elements in place, so the record number settles ties between
    // entries of one date and account.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& x, const Entry& y) { return x.key != y.key ? x.key < y.key : x.recno < y.recno; });

    rt::Ref<DBFSERVER> accounts =
        core::open_table(names::tables_accounts::cls::ACCOUNT(),
                         {.shared = true, .readonly = true, .order = names::ACCOUNT::Tag::AC_SR()});
    rt::Ref<DBFSERVER> addresses =
        core::open_table(names::tables_accounts::cls::ACADDRES(),
                         {.shared = true, .readonly = true, .order = names::ACADDRES::Tag::ACADD_SR()});
    struct Challan {
        std::string bank, bsr, challan;
        Value deposited;
        double tds;
    };
    std::vector<Challan> challans;
    int serial = 1;
    for (const Entry& e : entries) {
        // Stopping early ends only this loop. The totals and the challan table below still run,
        // and the latter covers just the entries already added.
        if (!rows.going()) break;
        const std::string name = looked_up(accounts.get(), e.account, names::ACCOUNT::Fld::ACNAME());
        const std::string pan = looked_up(addresses.get(), e.account, names::ACADDRES::Fld::ACPAN());
        const std::string station = looked_up(addresses.get(), e.account, names::ACADDRES::Fld::ACSTATION());
        // The payer was padded to seven characters, so a missing one is seven blanks rather than
        // an empty string; trimming detects it and skips the search, leaving the bank blank.
        const std::string bank = rt::alltrim(e.payer).empty()
                                     ? std::string()
                                     : looked_up(accounts.get(), e.payer, names::ACCOUNT::Fld::ACNAME());
        rows.add({Value(std::to_string(serial)), Value(pan), Value(name), Value(station), e.date, Value(e.paid),
                  Value("10.00%"), Value(e.tds), Value(e.challan), e.deposited, Value(bank), Value("")});
        ++serial;
        // Keeps the bank name already found, so the second table needs no lookup once the account
        // table is closed.
        challans.push_back({bank, e.bsr, e.challan, e.deposited, e.tds});
    }
    if (accounts) accounts->CLOSE();
    if (addresses) addresses->CLOSE();

    rows.totals(1);
    rows.add({});
    QOUTROW({});
    auto rule = [this] { QOUTHZLINE({Value(79), Value(), Value(), Value(), Value(rt::Array())}); };
    rule();

    const Value normal(names::reports::value::FONTNORMAL());
    // The title is centred before the underline codes are joined on, so their characters do not
    // shift it.
    QOUTROW({Value(font_code(*this, names::core::FONTCONSTCLASS::Msg::UL()) + rt::padc("Challan Details", PAGEWIDTH) +
                   font_code(*this, names::core::FONTCONSTCLASS::Msg::UL_OFF())),
             Value(PAGEWIDTH), Value(3), normal});
    QOUTROW({});
    QOUTROW({});
    QOUTROW({Value(font_code(*this, names::core::FONTCONSTCLASS::Msg::COMPRESS()))});

    struct Cell {
        int width, alignment;
    };
    const Cell cells[] = {{20, 1}, {10, 1}, {13, 1}, {10, 1}, {15, 2}, {13, 1}};
    // Needs exactly six texts, as the loop indexes them unchecked. The first cell starts a new
    // line and the other five continue it.
    auto row = [&](const std::vector<std::string>& texts) {
        for (size_t i = 0; i < 6; ++i) {
            const std::string t = i == 0 ? rt::padr(texts[i], cells[i].width) : rt::padl(texts[i], cells[i].width);
            const Value cell[] = {Value(t), Value(cells[i].width), Value(cells[i].alignment), normal};
            if (i == 0)
                QOUTROW(rt::Args(cell, 4));
            else
                QQOUTROW(rt::Args(cell, 4));
        }
    };
    row({"Bank Name", "BRS Code", "Challan No.", "Date", "Amount ", "Sec"});
    rule();
    double total = 0;
    for (const Challan& c : challans) {
        row({c.bank, c.bsr, c.challan, rt::dtoc(date_of(c.deposited)), rt::str(Value(c.tds), 15, 2), ""});
        // Summed separately from the register's own totals, over the challans printed: 500 + 1235
        // + 1000 + 200 gives 2935.00.
        total += c.tds;
    }
    rule();
    // The trimmed total is padded back to 15 by row(), so it ends under the amounts, at character
    // 68 (20 + 10 + 13 + 10 + 15).
    row({"", "", "", "", rt::alltrim(rt::str(Value(total), 15, 2)), ""});
    rule();
}

const rt::Class& TDSREGISTER::static_class() {
    using R = TDSREGISTER;
    // Built once, on the first call; asking for the parent's class here ensures that it exists
    // first.
    static const rt::Class& c = rt::ClassDef<R>("TDSREGISTER", TBWINFMTREPORT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
