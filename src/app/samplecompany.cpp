/*
 * Builds a demonstration company with one month of invoices, purchases and returns, or rebuilds it
 * when its row is already in the company list. make_sample_company drives the work: it creates the
 * global settings objects, checks the list for conflicts, writes the company's row, replaces the
 * data folder, makes the company current, and then runs masters, sales and purchases in that
 * order. Those three hand field/value rows to rows(), which opens a table by its class, appends
 * and closes it, so the globals and the current company must be in place first. Exceptions from
 * the helpers and boxes gathered by Collecting both end as the returned text, which is empty on
 * success.
 */
#include "app/samplecompany.h"

#include <filesystem>
#include <initializer_list>
#include <utility>
#include <vector>

#include "admin/company.names.h"
#include "admin/company_setup/chart.h"
#include "admin/company_setup/newcompany.h"
#include "admin/curpcompany.h"
#include "admin/names.cls.h"
#include "app/companytools.h"
#include "app/start.h"
#include "core/appid.h"
#include "core/context.h"
#include "core/curcompany.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/globaltable.h"
#include "core/names.cls.h"
#include "core/names.upper.h"
#include "core/opentable.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "settings/knconst.names.h"
#include "settings/names.cls.h"
#include "tables/common/batch.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/stock.names.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/ui.h"

using rt::Value;

namespace sample_company_parts {

using Field = std::pair<rt::Symbol, Value>;
using Fields = std::vector<Field>;

// A table of the company folder (or the company table), created or brought
// up to date first, as the program opens its tables.
rt::Ref<DBFSERVER> table(const rt::Symbol& cls) {
    rt::Ref<DBFSERVER> t = core::create_table(cls, {.open = core::Opening::Checked});
    // A table that did not open becomes an rt::Error here, so callers use the result without
    // testing it.
    if (!t || !t->used()) throw rt::Error::make(rt::EG_OPEN, "SAMPLE", "Can not open " + cls.name());
    return t;
}

// Works on the row the table stands on, so the caller must first have appended a row or moved to
// one and locked it. The lock is given up at the end; a further change to the same row needs a new
// RECLOCK.
void write(DBFSERVER& t, const Fields& row) {
    for (const Field& f : row) t.put(f.first, f.second);
    t.COMMITANDUNLOCK();
}

// A refused APPEND throws before any field is put, otherwise the values would land on whatever row
// the table stood on before.
void append(DBFSERVER& t, const Fields& row) {
    if (!t.APPEND(Value())) throw rt::Error::make(rt::EG_WRITE, "SAMPLE", "Can not add a row");
    write(t, row);
}

// The flag applies to the whole list, so cancelled documents need a call of their own.
void rows(const rt::Symbol& cls, std::initializer_list<Fields> list, bool cancelled = false) {
    rt::Ref<DBFSERVER> t = table(cls);
    for (const Fields& r : list) {
        append(*t, r);
        // write has just unlocked the row, so it is locked again before the deletion mark. The row
        // is stored in full first and keeps its values under the mark, which is how a cancelled
        // document differs from one never entered.
        if (cancelled && t->RECLOCK(Value())) {
            t->delete_record();
            t->COMMITANDUNLOCK();
        }
    }
    t->CLOSE();
}

// The password is brought to eight characters with trailing blanks before it is encrypted, so a
// five-letter one is encrypted with three blanks behind it. Anything compared with the stored
// value has to be padded the same way.
Value scrambled(const char* password) { return Value(ENCRYPT(Value(rt::padr(password, 8)))); }

// The company's row: found by its folder; another company in the way
// (its folder or code) is reported and nothing is changed.
struct CompanyRow {
    // The first entry is the row that is used again; the later ones are duplicates, which
    // make_sample_company marks deleted.
    std::vector<long> samples;  // rows of the sample, oldest first
    // Empty when nothing is in the way. If several rows conflict, the last one met is the one
    // named.
    std::string conflict;
};

// Sorts each row into one of three kinds: the sample's own, a conflict, or a stranger that is
// passed over. It changes nothing itself; the caller must look at conflict before it uses samples.
CompanyRow find_rows(DBFSERVER& t) {
    CompanyRow r;
    // Order 0 is the plain record order, with no index in charge. It makes the scan run by record
    // number, which is what puts the oldest sample row first.
    t.lib_setorder(Value(0));
    for (t.go_top(); !t.eof(); t.skip(1)) {
        const std::string dir = rt::upper(tables::trimmed(t, names::COMPANY::Fld::CODIR()));
        const std::string code = rt::upper(tables::trimmed(t, names::COMPANY::Fld::COISNO()));
        const std::string name = tables::trimmed(t, names::COMPANY::Fld::CONAME());
        // Folder, name and code must all match for a row to count as ours. A row with the sample's
        // folder and code but another name is a conflict, so a company someone renamed is not
        // overwritten. Folder and code are compared in upper case, so the two constants must be
        // upper case themselves; the name is compared as stored.
        const bool ours = dir == app::SampleCompany::kFolder && name == app::SampleCompany::kName &&
                          code == app::SampleCompany::kCode;
        if (ours)
            r.samples.push_back(t.recno());
        else if (dir == app::SampleCompany::kFolder || code == app::SampleCompany::kCode)
            r.conflict = "The company \"" + name + "\" (alias " + code + ", data folder " + dir +
                         ") is in the way of the sample company; nothing was changed.";
    }
    return r;
}

// A financial year from the first of April that holds the day.
std::pair<int32_t, int32_t> books_of(int32_t day) {
    const rt::Ymd d = rt::day_to_ymd(day);
    // January to March belong to the year that began the April before. 15 February 2024 gives
    // first = 2023 and the books 1 April 2023 to 31 March 2024; 1 April 2024 gives 1 April 2024 to
    // 31 March 2025.
    const int first = d.month >= 4 ? d.year : d.year - 1;
    return {rt::ymd_to_day(first, 4, 1), rt::ymd_to_day(first + 1, 3, 31)};
}

// Needs the table on an appended or locked row, since write commits and unlocks it. Code, name and
// folder come from the same constants that find_rows compares, which is how the next run
// recognises the row. On a row used again, fields not listed here keep their old values.
void fill_row(DBFSERVER& t, int32_t month_day) {
    const auto [start, end] = books_of(month_day);
    write(t, {{names::COMPANY::Fld::COISNO(), Value(app::SampleCompany::kCode)},
              {names::COMPANY::Fld::CONAME(), Value(app::SampleCompany::kName)},
              {names::COMPANY::Fld::CODIR(), Value(app::SampleCompany::kFolder)},
              {names::COMPANY::Fld::COADDRESS(), Value("14 MARKET ROAD, ERNAKULAM")},
              {names::COMPANY::Fld::COADDRESS1(), Value("14 MARKET ROAD")},
              {names::COMPANY::Fld::COADDRESS2(), Value("NEAR NORTH BRIDGE")},
              {names::COMPANY::Fld::COSTATION(), Value("ERNAKULAM")},
              {names::COMPANY::Fld::COPHONE1(), Value("0484-2351234")},
              {names::COMPANY::Fld::COSTATE(), Value("KERALA")},
              {names::COMPANY::Fld::COCOUNTRY(), Value("INDIA")},
              {names::COMPANY::Fld::COPIN(), Value("682018")},
              {names::COMPANY::Fld::COSTARTDT(), Value::date(start)},
              {names::COMPANY::Fld::COENDDT(), Value::date(end)},
              {names::COMPANY::Fld::COSUPERPWD(), scrambled(app::SampleCompany::kSupervisorPassword)},
              {names::COMPANY::Fld::COPASSWORD(), scrambled(app::SampleCompany::kOperatorPassword)},
              {names::COMPANY::Fld::CORSTNO(), Value("32070012345")},
              {names::COMPANY::Fld::COLICNO(), Value("KL-EKM-20B-101")}});
}

// ---- The month

struct Month {
    // month counts from 1 and last is the number of its final day. day() does not check its
    // argument; the fixed days used below go no higher than 26, so they exist in every month, and
    // the month's end is asked for through last.
    int year, month, last;
    Value day(int d) const { return Value::date(rt::ymd_to_day(year, month, d)); }
};

// Enters the codes that sales and purchases later repeat as plain strings: customers, suppliers,
// products, batches and tax types. Nothing here ties the two sides together, so a code changed in
// one place must be changed in the others too.
void masters(const Month& m) {
    rows(::names::tables_common::cls::GROUP(),
         {{{names::GROUP::Fld::GPCODE(), Value("AST")}, {names::GROUP::Fld::GPNAME(), Value("ASTER PHARMA")}},
          {{names::GROUP::Fld::GPCODE(), Value("BRIO")}, {names::GROUP::Fld::GPNAME(), Value("BRIO LABS")}},
          {{names::GROUP::Fld::GPCODE(), Value("CF")}, {names::GROUP::Fld::GPNAME(), Value("CORAL FOODS")}}});
    // The tax types the products use, where the new company's defaults
    // lack them.
    {
        rt::Ref<DBFSERVER> t = table(::names::tables_common::cls::TAXTYPE());
        // seek searches the active order, so the tag on the tax code has to be set before the
        // loop.
        t->SETORDER(names::TAXTYPE::Tag::TX_NO(), Value());
        const std::pair<const char*, double> taxes[] = {{"SV0", 0}, {"SV1", 4}, {"SV2", 12.5}};
        // A code that is already there keeps the rate it has, even if it differs from the one
        // listed; only lacking codes are appended.
        for (const auto& [code, rate] : taxes)
            if (!t->seek(Value(code), false))
                append(*t, {{names::TAXTYPE::Fld::TXSEQNO(), Value(code)},
                            {names::TAXTYPE::Fld::TXRSTRATE(), Value(rate)}});
        t->CLOSE();
    }
    auto product = [](const char* code, const char* group, const char* name, const char* packing, const char* tax) {
        return Fields{{names::PRODUCT::Fld::PDCODE(), Value(code)},
                      {names::PRODUCT::Fld::PDGPCODE(), Value(group)},
                      {names::PRODUCT::Fld::PDNAME(), Value(name)},
                      {names::PRODUCT::Fld::PDPACKING(), Value(packing)},
                      {names::PRODUCT::Fld::PDSTXSEQNO(), Value(tax)}};
    };
    // The code "BR 9" contains a blank, and its batch and stock lines must spell it the same way.
    // Each product's tax code is repeated on its sale lines, for example SV2 for BR7.
    rows(::names::tables_common::cls::PRODUCT(), {product("AST1", "AST", "PARACIP 500 TAB", "10X10", "SV1"),
                                                  product("AST2", "AST", "AMOXIN 250 CAP", "10X10", "SV1"),
                                                  product("BR7", "BRIO", "COFREX SYRUP", "100ML", "SV2"),
                                                  product("BR 9", "BRIO", "VITADROPS PAED", "15ML", "SV1"),
                                                  product("CF3", "CF", "RICE BRAN OIL", "1LTR", "SV0")});
    // expiry_year is an offset, not a year: for a month in 2024, 2 gives 1 June 2026 and 1 gives 1
    // June 2025. With an offset of at least 1 the expiry falls after the sample month, whichever
    // month of the year that is.
    auto batch = [&m](const char* code, const char* no, int expiry_year, double pts, double ptr, double mrp,
                      bool mrp_with_tax) {
        return Fields{{names::BATCH::Fld::BHPDCODE(), Value(code)},
                      {names::BATCH::Fld::BHNO(), Value(no)},
                      {names::BATCH::Fld::BHEXPIRY(), Value::date(rt::ymd_to_day(m.year + expiry_year, 6, 1))},
                      {names::BATCH::Fld::BHPPRICE(), Value(pts)},
                      {names::BATCH::Fld::BHSPRICE(), Value(ptr)},
                      {names::BATCH::Fld::BHMRP(), Value(mrp)},
                      {names::BATCH::Fld::BHLTI(), Value(mrp_with_tax)}};
    };
    // The first price is the rate on the purchase lines and the second the rate on the sale lines:
    // AST1 in batch PC2401 is bought at 13.9 and sold at 16.5. Those lines carry their own copies
    // of the figures, so a new price must be entered there as well.
    rows(::names::tables_common::cls::BATCH(),
         {batch("AST1", "PC2401", 2, 13.9, 16.5, 22.0, true), batch("AST2", "AM77", 1, 24.0, 29.0, 38.5, true),
          batch("BR7", "CS9", 2, 38.0, 48.0, 62.0, false), batch("BR 9", "VD 1", 1, 47.0, 60.0, 78.0, true),
          batch("CF3", "RB05", 1, 80.0, 94.0, 120.0, false)});
    // Not every row fills every field: AB 7 has no phone and no second address line, and R12 has
    // no address lines at all. Such fields stay as APPEND leaves them.
    rows(::names::tables_common::cls::CUSTOMER(),
         {{{names::CUSTOMER::Fld::CUCODE(), Value("C001")},
           {names::CUSTOMER::Fld::CUNAME(), Value("CITY MEDICALS")},
           {names::CUSTOMER::Fld::CUADDRESS1(), Value("12 MG ROAD")},
           {names::CUSTOMER::Fld::CUADDRESS2(), Value("NEAR BUS STAND")},
           {names::CUSTOMER::Fld::CUSTATION(), Value("KOCHI")},
           {names::CUSTOMER::Fld::CUPINCODE(), Value("682001")},
           {names::CUSTOMER::Fld::CUPHONE(), Value("0484-222333")}},
          {{names::CUSTOMER::Fld::CUCODE(), Value("AB 7")},
           {names::CUSTOMER::Fld::CUNAME(), Value("SHREE SAI  MEDICAL STORES")},
           {names::CUSTOMER::Fld::CUADDRESS1(), Value("MARKET JUNCTION")},
           {names::CUSTOMER::Fld::CUSTATION(), Value("ALUVA")},
           {names::CUSTOMER::Fld::CUPINCODE(), Value("683101")}},
          {{names::CUSTOMER::Fld::CUCODE(), Value("R12")},
           {names::CUSTOMER::Fld::CUNAME(), Value("RURAL HEALTH STORES")},
           {names::CUSTOMER::Fld::CUSTATION(), Value("KALADY")},
           {names::CUSTOMER::Fld::CUPINCODE(), Value("683574")},
           {names::CUSTOMER::Fld::CUPHONE(), Value("0484-2462")}},
          // The counter's walk-in buyers: every invoice names a customer.
          {{names::CUSTOMER::Fld::CUCODE(), Value("CSH")},
           {names::CUSTOMER::Fld::CUNAME(), Value("COUNTER CASH SALES")},
           {names::CUSTOMER::Fld::CUADDRESS1(), Value("14 MARKET ROAD")},
           {names::CUSTOMER::Fld::CUSTATION(), Value("ERNAKULAM")},
           {names::CUSTOMER::Fld::CUPINCODE(), Value("682018")}}});
    // The suppliers are accounts of the sundry creditors' schedule.
    for (const auto& [code, name] : {std::pair{"S001", "ASTER PHARMA LTD"}, std::pair{"S002", "BRIO LABS DEPOT"},
                                     std::pair{"S003", "CORAL FOODS AGENCY"}})
        company_setup::ACNAMEPOST(Value(), Value(code), Value(name), Value(10), Value("ERNAKULAM"), Value(30), Value());
}

// An invoice's header; `cash_credit` is its letter, "C" for a cash bill and
// "R" for a credit bill.
Fields sale_head(const char* series, int no, Value day, const char* customer, const char* cash_credit = "R") {
    // Gives back the row without writing it, because the same fields serve three header tables and
    // the caller picks the table. Two invoices pass "C", A 3 and B 2; the others take the default
    // letter.
    return {{names::INVHDRSERVER::Fld::SISERIES(), Value(series)},
            {names::INVHDRSERVER::Fld::SINO(), Value(no)},
            {names::INVHDRSERVER::Fld::SIDATE(), std::move(day)},
            {names::INVHDRSERVER::Fld::SISTOCKIST(), Value(customer)},
            {names::INVHDRSERVER::Fld::SICASHCR(), Value(cash_credit)}};
}

// The kind and the series are separate codes, and both can be "A" or "C": kind "A" with series "C"
// is a line of the SI2HDR invoice, while kind "C" with series "A" belongs to CMHDR. Quantities are
// entered as positive numbers for sales and returns alike, so the kind has to tell them apart.
Fields line(const char* kind, const char* series, int no, Value day, const char* product, const char* batch, double qty,
            double free, double discount, double rate, const char* tax) {
    return {{names::STOCK::Fld::STSR(), Value(kind)},           {names::STOCK::Fld::STSERIES(), Value(series)},
            {names::STOCK::Fld::STSEQNO(), Value(no)},          {names::STOCK::Fld::STDATE(), std::move(day)},
            {names::STOCK::Fld::STPDCODE(), Value(product)},    {names::STOCK::Fld::STBHNO(), Value(batch)},
            {names::STOCK::Fld::STQTYIN(), Value(qty)},         {names::STOCK::Fld::STFREEQTY(), Value(free)},
            {names::STOCK::Fld::STDISCOUNT(), Value(discount)}, {names::STOCK::Fld::STRATE(), Value(rate)},
            {names::STOCK::Fld::STTXSEQNO(), Value(tax)}};
}

// The invoices of the three kinds, credit bills and cash bills (one to the
// counter's cash customer), a cancelled invoice, a return under an
// invoice's number, free goods and discounts, documents on the first and
// the last day of the month. Every header carries its customer and its
// cash or credit letter, as the program's data check asks.
void sales(const Month& m) {
    // Series, number and date are given again on the stock lines below. An invoice that is moved
    // to another day needs the same change on its lines.
    rows(::names::tables_kn_documents::cls::CMHDR(),
         {sale_head("A", 1, m.day(1), "C001"), sale_head("A", 2, m.day(9), "AB 7"),
          sale_head("A", 3, m.day(17), "CSH", "C"), sale_head("A", 4, m.day(m.last), "R12")});
    // Invoice A 5 goes in by its own call because it is cancelled; its stock line further down is
    // marked deleted in the same way, so header and line stay in step.
    rows(::names::tables_kn_documents::cls::CMHDR(), {sale_head("A", 5, m.day(20), "C001")}, true);
    rows(::names::tables_kn_documents::cls::SIHDR(),
         {sale_head("B", 1, m.day(12), "C001"), sale_head("B", 2, m.day(26), "AB 7", "C")});
    rows(::names::tables_kn_documents::cls::SI2HDR(), {sale_head("C", 1, m.day(22), "R12")});
    // Kind "C" goes with the CMHDR headers, "S" with SIHDR and "A" with SI2HDR. The one "R" line
    // takes back 2 of the 20 AST1 sold on invoice A 1; it has no header of its own and bears its
    // own date, the 15th, instead of the invoice's 1st.
    rows(::names::tables_kn_stock::cls::STOCK(),
         {line("C", "A", 1, m.day(1), "AST1", "PC2401", 20, 2, 5, 16.5, "SV1"),
          line("C", "A", 1, m.day(1), "CF3", "RB05", 10, 0, 0, 94, "SV0"),
          line("C", "A", 2, m.day(9), "BR7", "CS9", 12, 0, 2.5, 48, "SV2"),
          line("C", "A", 3, m.day(17), "AST2", "AM77", 5, 0, 0, 29, "SV1"),
          line("C", "A", 4, m.day(m.last), "BR 9", "VD 1", 6, 1, 0, 60, "SV1"),
          line("C", "A", 4, m.day(m.last), "AST1", "PC2401", 10, 0, 0, 16.5, "SV1"),
          line("R", "A", 1, m.day(15), "AST1", "PC2401", 2, 0, 0, 16.5, "SV1"),
          line("S", "B", 1, m.day(12), "AST2", "AM77", 24, 4, 0, 29, "SV1"),
          line("S", "B", 2, m.day(26), "BR7", "CS9", 6, 0, 0, 48, "SV2"),
          line("A", "C", 1, m.day(22), "CF3", "RB05", 6, 0, 0, 94, "SV0")});
    rows(::names::tables_kn_stock::cls::STOCK(), {line("C", "A", 5, m.day(20), "BR7", "CS9", 3, 0, 0, 48, "SV2")},
         true);
}

// The purchase invoices of the month with their lines, one under the
// excise method, and a return to a supplier with its credit-note line.
void purchases(const Month& m) {
    // Two numbers are kept: no is the one the stock lines repeat, while bill is the supplier's
    // text, such as "BL/77", and stands in the header alone.
    auto head = [](const char* series, int no, Value day, const char* supplier, const char* method, const char* bill) {
        return Fields{{names::PINVHDRSERVER::Fld::PISERIES(), Value(series)},
                      {names::PINVHDRSERVER::Fld::PISEQNO(), Value(no)},
                      {names::PINVHDRSERVER::Fld::PIDATE(), std::move(day)},
                      {names::PINVHDRSERVER::Fld::PISPCD(), Value(supplier)},
                      {names::PINVHDRSERVER::Fld::PIPMNAME(), Value(method)},
                      {names::PINVHDRSERVER::Fld::PIINVNO(), Value(bill)}};
    };
    rows(::names::tables_kn_documents::cls::PIHDR(),
         {head("A", 1, m.day(3), "S001", "GENERAL", "AP-1043"), head("A", 2, m.day(14), "S002", "GENERAL", "BL/77"),
          head("A", 3, m.day(25), "S003", "GENERAL", "CF 118"),
          head("A", 4, m.day(m.last), "S001", "EXCISE", "AP-1101")});
    // Kind "P" and series "A" are fixed, so number and day are what join a line to its header. The
    // kind also keeps purchase A 1 apart from sales invoice A 1, as both have their lines in the
    // same STOCK table. The excise figure is 0 except on purchase 4, whose header names the EXCISE
    // method.
    auto bought = [](int no, Value day, const char* product, const char* batch, double qty, double free, double rate,
                     double excise) {
        return Fields{{names::STOCK::Fld::STSR(), Value("P")},         {names::STOCK::Fld::STSERIES(), Value("A")},
                      {names::STOCK::Fld::STSEQNO(), Value(no)},       {names::STOCK::Fld::STDATE(), std::move(day)},
                      {names::STOCK::Fld::STPDCODE(), Value(product)}, {names::STOCK::Fld::STBHNO(), Value(batch)},
                      {names::STOCK::Fld::STQTYIN(), Value(qty)},      {names::STOCK::Fld::STFREEQTY(), Value(free)},
                      {names::STOCK::Fld::STRATE(), Value(rate)},      {names::STOCK::Fld::STEXTDON(), Value(excise)}};
    };
    rows(::names::tables_kn_stock::cls::STOCK(),
         {bought(1, m.day(3), "AST1", "PC2401", 100, 10, 13.9, 0), bought(1, m.day(3), "AST2", "AM77", 50, 0, 24, 0),
          bought(2, m.day(14), "BR7", "CS9", 60, 0, 38, 0), bought(2, m.day(14), "BR 9", "VD 1", 24, 2, 47, 0),
          bought(3, m.day(25), "CF3", "RB05", 40, 0, 80, 0),
          bought(4, m.day(m.last), "AST1", "PC2401", 30, 0, 13.9, 0.5)});
    // The goods go back to S002, the supplier of purchase 2, which brought in both batches named
    // on the lines below.
    rows(::names::tables_kn_stock::cls::CR2HDR(), {{{names::CR2HDR::Fld::CHSERIES(), Value("t")},
                                                    {names::CR2HDR::Fld::CHSSR(), Value("X")},
                                                    {names::CR2HDR::Fld::CHSEQNO(), Value(1)},
                                                    {names::CR2HDR::Fld::CHDATE(), m.day(20)},
                                                    {names::CR2HDR::Fld::CHSTOCKIST(), Value("S002")}}});
    // Each line names the note's party, as its header does.
    auto note = [&m](const char* series, const char* product, const char* batch, double qty, double price) {
        return Fields{{names::CR2DTL::Fld::CDSERIES(), Value(series)},  {names::CR2DTL::Fld::CDSSR(), Value("X")},
                      {names::CR2DTL::Fld::CDSEQNO(), Value(1)},        {names::CR2DTL::Fld::CDDATE(), m.day(20)},
                      {names::CR2DTL::Fld::CDPDCODE(), Value(product)}, {names::CR2DTL::Fld::CDBHNO(), Value(batch)},
                      {names::CR2DTL::Fld::CDQTY(), Value(qty)},        {names::CR2DTL::Fld::CDPRICE(), Value(price)},
                      {names::CR2DTL::Fld::CDSTOCKIST(), Value("S002")}};
    };
    // The "t" line matches the header just written in series and number. The "c" line shares its
    // number, date and supplier but differs in series. Both are priced at the purchase rate, 38
    // and 47, and return less than was bought: 3 of 60 and 2 of 24.
    rows(::names::tables_kn_stock::cls::CR2DTL(), {note("t", "BR7", "CS9", 3, 38), note("c", "BR 9", "VD 1", 2, 47)});
}

// Boxes shown while the company is made are failures: kept to be told.
class Collecting : public util::Ui {
public:
    // Kept in the order of arrival. A box does not stop the work; the first text is reported at
    // the end if no exception gave a reason before it.
    std::vector<std::string> said;
    void error_box(const Value&, const std::string& text) override { said.push_back(text); }
    void warning_box(const Value&, const std::string& caption, const std::string& text) override {
        said.push_back(caption + ": " + text);
    }
    void log_error_box(const Value&, const std::string& text) override { said.push_back(text); }
    // Information and status texts are dropped, since one kept text is enough to turn the whole
    // run into a failure.
    void info_box(const Value&, const std::string&, const std::string&) override {}
    void status_text(const std::string&) override {}
};

}  // namespace sample_company_parts

using namespace sample_company_parts;

namespace app {

// Gives the first day of the month before today's: 10 January 2024 gives 1 December 2023, and 31
// March 2024 gives 1 February 2024. The current month is not counted as complete even on its last
// day.
int32_t last_complete_month(int32_t today) {
    const rt::Ymd d = rt::day_to_ymd(today);
    return d.month == 1 ? rt::ymd_to_day(d.year - 1, 12, 1) : rt::ymd_to_day(d.year, d.month - 1, 1);
}

// Accepts any day of the wanted month; the day also decides the financial year in the company's
// row. On a rebuild everything in the sample's folder is deleted and made anew, so changes entered
// there by hand are lost.
std::string make_sample_company(int32_t month_day) {
    register_start();
    // Declared before the scope that uses it, because locals are destroyed in reverse order and
    // the collector must outlive the scope.
    Collecting boxes;
    util::UiScope scope(boxes);
    std::string failure;
    try {
        // The first edition's settings and application object, as the
        // program's start builds them for the package.
        GOSYSCONST = Value(rt::create(names::settings::cls::SYSCONSTCLASS(), {Value("KN")}));
        GOKNCONST = Value(rt::create(names::settings::cls::KNCONSTCLASS()));
        GOQXCONST = Value(rt::create(names::settings::cls::QXCONSTCLASS()));
        GOCURPCOMPANY = Value(rt::create(names::admin::cls::CURPCOMPANYCLASS()));
        rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::VRQSALETRANSFER(), Value(true));
        rt::Ref<APPLICATIONID> application = rt::ref_cast<APPLICATIONID>(rt::create(names::core::cls::APPLICATIONID()));
        application->CAPPNAME = Value("V.R.Q.");
        application->CVERSION = Value("VRQ 14.1");
        application->CRDDNAME = Value("DBFCDX");
        _INITPROC1();
        GOGLOBALCONST = Value(rt::create(names::core::cls::GLOBALCONSTCLASS(), {Value(application)}));
        rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID(), Value(application));
        check_current_date(Value(), rt::today());
        const std::string program = application->EXECUTABLEDIR();
        rt::settings().default_dir = program + "\\";
        rt::settings().driver = "DBFCDX";
        // The same folder in two forms: the first is in the program's own path style and goes to
        // its methods, the second is the resolved path for std::filesystem. The existence test,
        // the removal and the creation must all use the second.
        const std::string folder = application->ADDEXECPATH(Value(SampleCompany::kFolder));
        const std::string linux_folder = os::resolve(folder);

        // The refusals that follow come before this function writes a row or removes the folder. A
        // new check belongs here too, ahead of the append.
        rt::Ref<DBFSERVER> companies = table(::names::core::upper::COMPANY());
        CompanyRow found = find_rows(*companies);
        if (!found.conflict.empty()) throw std::runtime_error(found.conflict);
        // A folder without a row of the sample may hold someone else's data, and the removal
        // further down would erase it. With such a row present, the folder is taken to be the
        // sample's own.
        if (found.samples.empty() && std::filesystem::exists(linux_folder))
            throw std::runtime_error(
                "The folder " + linux_folder +
                " is there but the company list has no sample company in it; nothing was changed.");
        // Taken by this run, or held by a running program.
        if (application->ALREADYRUNNINGINDIRECTORY(Value(false), Value(folder)))
            throw std::runtime_error("The sample company is open in a running program; close it there first.");

        // The row: the sample's own again (its copies marked deleted), else a new one.
        if (found.samples.empty()) {
            if (!companies->APPEND(Value())) throw std::runtime_error("Can not add to the company list");
        } else {
            // Starts at 1 because entry 0 is the row to be used again. If rows 4, 9 and 12 were
            // found, 9 and 12 are marked deleted and 4 is rewritten. A copy that can not be locked
            // is passed over, while a refused lock on the first row ends the run.
            for (size_t i = 1; i < found.samples.size(); ++i) {
                companies->go_to(found.samples[i]);
                if (companies->RECLOCK(Value())) {
                    companies->delete_record();
                    companies->COMMITANDUNLOCK();
                }
            }
            companies->go_to(found.samples.front());
            if (!companies->RECLOCK(Value())) throw std::runtime_error("The company list is locked");
        }
        // Both branches above leave the table standing on a row that may be written, which
        // fill_row relies on.
        fill_row(*companies, month_day);
        companies->commit();

        // A fresh folder, made current as the company list makes it.
        std::filesystem::remove_all(linux_folder);
        // remove_all does not fail on a folder that is not there, so a first run and a rebuild
        // take the same path.
        std::filesystem::create_directories(linux_folder);
        rt::Ref<CURCOMPANYCLASS> company =
            rt::ref_cast<CURCOMPANYCLASS>(rt::create(names::core::cls::CURCOMPANYCLASS()));
        GOCURCOMPANY = Value(company);
        // UPDATE is handed the open company table to find the row by its code, so that table is
        // closed only afterwards.
        if (!company->UPDATE(Value(SampleCompany::kCode), Value(companies)))
            throw std::runtime_error("The sample company's row was not found again");
        companies->CLOSE();
        if (!company->SETASCURRENT(Value(), Value(), Value(true)))
            throw std::runtime_error("The sample company could not be made current");

        // What a new company gets at its first opening: the constants saved
        // by the system parameters dialog, every table, the default data.
        SAVEKNCONST();
        // The tables must exist before the default data goes into them, and the default data must
        // be there before masters runs, because masters looks for the tax types and adds just
        // those it does not find.
        create_company_tables();
        company_setup::CREATEACDATA();
        company_setup::CREATEKNDATA(Value(false));
        company_setup::CREATEUNITMASTER();

        const rt::Ymd d = rt::day_to_ymd(month_day);
        // The month's length is found from the day before the next month begins: for February
        // 2024, 1 March less one day is the 29th. December has to step into January of the next
        // year.
        const int32_t next_month =
            d.month == 12 ? rt::ymd_to_day(d.year + 1, 1, 1) : rt::ymd_to_day(d.year, d.month + 1, 1);
        const Month month{d.year, d.month, rt::day_to_ymd(next_month - 1).day};
        masters(month);
        sales(month);
        purchases(month);
    } catch (const rt::Error& e) {
        // From here on the failure is only text, so the closing steps below run whether the work
        // succeeded or not.
        failure = e.text();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    GLOBALCLOSE();
    // Read after GLOBALCLOSE, so a box raised while closing counts as well. An exception's text
    // takes precedence over the boxes.
    if (failure.empty() && !boxes.said.empty()) failure = boxes.said.front();
    // Emptied after GLOBALCLOSE, so the objects are still in place while it runs. The globals do
    // not keep this run's settings or company, and the next call creates its own.
    for (Value* g : {&GOCURCOMPANY, &GOKNCONST, &GOQXCONST, &GOGLOBALCONST, &GOSYSCONST, &GOCURPCOMPANY}) *g = Value();
    return failure;
}

}  // namespace app
