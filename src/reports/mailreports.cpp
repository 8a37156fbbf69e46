/*
 * Produces four reports that a mailing run can write to a CSV file: a representative's outstanding
 * bills, a customer's ageing, a stock statement and product sales. In each class EXPOSE decides
 * between the two ways of running; for a mailing it stores the arguments in members and hands the
 * object to reports::write_csv, otherwise it passes on to TBWINREPORT::EXPOSE. The produce methods
 * read those members, so these must be set first. The two bill reports scan the bill list through
 * outstanding, while the two product reports turn group codes into a product map and let
 * each_movement feed ledger rows into their sums. The values of a row must stand in the order of
 * the declared columns. Dates are handled as day numbers, where 0 stands for no date or, as a
 * period bound, for no limit.
 */
#include "reports/mailreports.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "reports/kit.h"
#include "reports/mailreports.names.h"
#include "reports/names.value.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/salesperson.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/kn-stock/stockrows.h"
#include "util/files.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace mailreports_cpp {

// A field that holds no number counts as 0, so that an empty amount or quantity drops out of the
// sums instead of stopping the report.
double number(DBFSERVER& t, rt::Symbol f) {
    const Value v = t.get(f);
    return v.is_number() ? v.number_value() : 0.0;
}
// Gives the date as a day number that can be compared and subtracted. Anything that is not a date
// becomes 0, which the reports' period tests read as an open bound when it comes from an argument.
int32_t day(const Value& v) { return v.is_date() ? v.date_value() : 0; }

// A table of the company opened shared and read-only; null when the
// company does not keep it (a report of such a company is empty).
rt::Ref<DBFSERVER> open(rt::Symbol cls) {
    // The table object is made closed, because its own DBFPATH, CNAME and PCOMPFILE are needed to
    // work out the file name before anything is opened.
    rt::Ref<DBFSERVER> t = core::make_table(cls, {.shared = true, .readonly = true, .open = core::Opening::Closed});
    if (!t) return t;
    const Value file = t->PCOMPFILE(Value(t->DBFPATH() + rt::string_or_name(t->CNAME)));
    // A missing file ends here with null, before OPEN is tried. The callers test for null and then
    // return an empty list or hand out no rows.
    if (!core::file_exists(rt::string_or_empty(file))) return nullptr;
    t->OPEN({Value(), Value(true), Value(true)});
    // The outcome of OPEN is read from used(), so a table that did not open is reported to the
    // caller in the same way as one whose file is missing.
    if (!t->used()) t = nullptr;
    return t;
}

// The representatives' group codes, kept as a list separated by commas,
// slashes, semicolons or blanks.
std::set<std::string> group_set(const Value& v) {
    std::set<std::string> out;
    std::string cur;
    // The added blank closes the last code, since a code is stored only when a separator follows
    // it. Without it "A,B" would give only A.
    for (char c : rt::string_or_empty(v) + " ") {
        if (c == ',' || c == '/' || c == ';' || c == ' ' || c == '\t') {
            // Separators in a row leave cur empty, and an empty code is not stored: "A, B//C"
            // gives A, B and C. An empty or non-text value gives an empty set, which later selects
            // no product.
            if (!cur.empty()) out.insert(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    return out;
}

// What the reports show of a product besides its code; the code itself is the key of the map that
// products_of returns.
struct Product {
    std::string name, group;
};

// The products of the given groups by code.
std::map<std::string, Product> products_of(const std::set<std::string>& groups) {
    // The map is ordered by code, which is also the order in which SALESTKST prints its rows.
    std::map<std::string, Product> out;
    rt::Ref<DBFSERVER> p = open(names::tables_common::cls::PRODUCT());
    if (!p) return out;
    for (p->go_top(); !p->eof(); p->skip(1)) {
        // The group code is trimmed because group_set splits at blanks, so its codes carry none
        // around them. The comparison is exact, including upper and lower case.
        const std::string g = tables::trimmed(*p, names::PRODUCT::Fld::PDGPCODE());
        // A product with a blank group code is never taken, as group_set stores no empty code. If
        // a product code occurs twice within the chosen groups, the later row replaces the earlier
        // one.
        if (groups.count(g))
            out[tables::trimmed(*p, names::PRODUCT::Fld::PDCODE())] = {
                tables::trimmed(*p, names::PRODUCT::Fld::PDNAME()), g};
    }
    p->CLOSE();
    return out;
}

// One stock ledger row of a listed product.
struct Movement {
    // The texts are stored trimmed, so product can be looked up directly in the map of products_of
    // and letter compared with single letters.
    std::string product, letter, customer, series;
    long bill = 0;
    // Day number of the movement, 0 when the row has no date.
    int32_t date = 0;
    // qty is the charged quantity and free is what physically moved beyond it, so qty + free is
    // the whole physical quantity. value is worked out from the charged part alone.
    double qty = 0, free = 0, value = 0;
};

// The letters that count as sales. SALESTKST uses this to part sales from other issues, and
// PRODSALE takes no row with another letter. The comparison is with the whole trimmed text, so a
// longer text that merely starts with S does not match.
bool is_sale(const std::string& letter) { return letter == "S" || letter == "A" || letter == "C"; }

// Hands each stock ledger row of a listed product to `take` as the ledger
// is read: the reports sum as they go and keep nothing of a row.
template <class Take>
void each_movement(const std::map<std::string, Product>& products, Take take) {
    // Without a ledger, take is never called: SALESTKST then still lists its products with zeros,
    // while PRODSALE has no rows.
    rt::Ref<DBFSERVER> s = open(names::tables_kn_stock::cls::STOCK());
    if (!s) return;
    // One Movement is refilled for each row. A take that wants to hold on to a value must copy it,
    // because a reference into m shows the next row's data after the call. For the same reason a
    // field added to Movement has to be set on every pass, or it keeps the value of an earlier
    // row.
    Movement m;
    for (s->go_top(); !s->eof(); s->skip(1)) {
        m.product = tables::trimmed(*s, names::STOCK::Fld::STPDCODE());
        // Tested before the other fields are read, so rows of unlisted products cost only one
        // field. It also guarantees that m.product is a key of products whenever take is called.
        if (!products.count(m.product)) continue;
        m.letter = tables::trimmed(*s, names::STOCK::Fld::STSR());
        m.customer = tables::trimmed(*s, names::STOCK::Fld::STSTOCKIST());
        m.series = tables::trimmed(*s, names::STOCK::Fld::STSERIES());
        m.bill = static_cast<long>(number(*s, names::STOCK::Fld::STSEQNO()));
        m.date = day(s->get(names::STOCK::Fld::STDATE()));
        const double in = number(*s, names::STOCK::Fld::STQTYIN()), free = number(*s, names::STOCK::Fld::STFREEQTY());
        // Must come before the two lines that follow for free and value, since both are computed
        // from m.qty.
        m.qty = kn_stock::charged_qty(in, free);
        // Free goods are the difference between the physical and the charged quantity: with 34
        // moved and 30 charged, 4 are free. STREPLQTY goes into the physical figure only, so it
        // can show up in free but not in qty.
        m.free = kn_stock::physical_qty(in, free, number(*s, names::STOCK::Fld::STREPLQTY())) - m.qty;
        const double box = number(*s, names::STOCK::Fld::STBOXSIZE());
        // The rate applies to a box, so the quantity is divided by the box size: 30 charged at a
        // rate of 50 with a box size of 10 gives 150. A missing, zero or negative box size counts
        // as 1, which avoids a division by zero and takes the rate per piece.
        m.value = m.qty * number(*s, names::STOCK::Fld::STRATE()) / (box > 0 ? box : 1.0);
        // The cast to const keeps a callback from changing the buffer that the next pass refills.
        take(static_cast<const Movement&>(m));
    }
    s->CLOSE();
}

// The outstanding bills of the sales persons' bill list that `keep` takes,
// in date and bill order.
struct Bill {
    // Day number of the bill, 0 when the row has no date; such bills sort to the front.
    int32_t date = 0;
    std::string series, customer;
    long no = 0;
    double net = 0, received = 0;
    // What is still open on the bill. It is computed on demand, so it follows net and received and
    // cannot disagree with them.
    double balance() const { return net - received; }
};

// Scans the whole bill list once. keep receives the table, still standing on the current row,
// besides the filled Bill, so that a caller can test a field which Bill does not carry, as RMDMOS
// does with SPSPCODE. keep must not move the table, because the loop steps on from where it
// stands.
template <class Keep>
std::vector<Bill> outstanding(Keep keep) {
    std::vector<Bill> out;
    rt::Ref<DBFSERVER> t = open(names::tables_kn_documents::cls::SPOSDTL());
    if (!t) return out;
    for (t->go_top(); !t->eof(); t->skip(1)) {
        // A fresh Bill for each row, as it may be copied into the result.
        Bill b;
        b.date = day(t->get(names::SPOSDTL::Fld::SPDATE()));
        b.series = tables::trimmed(*t, names::SPOSDTL::Fld::SPINVSR());
        b.customer = tables::trimmed(*t, names::SPOSDTL::Fld::SPSTOCKIST());
        b.no = static_cast<long>(number(*t, names::SPOSDTL::Fld::SPINVNO()));
        b.net = number(*t, names::SPOSDTL::Fld::SPNETAMT());
        b.received = number(*t, names::SPOSDTL::Fld::SPCASHAMT());
        // Amounts are floating point, so a settled bill can leave a tiny remainder. The limit of
        // half a hundredth drops these along with overpaid bills: 0.004 left is ignored, 0.01 is
        // kept. The balance is tested first, so keep is asked only about open bills.
        if (b.balance() > 0.005 && keep(*t, b)) out.push_back(b);
    }
    t->CLOSE();
    // The table is read in its own order, so the rows are sorted afterwards: by date, then series,
    // then number. Customer is not part of the order, and bills equal in all three keys may come
    // out in either sequence.
    std::sort(out.begin(), out.end(), [](const Bill& x, const Bill& y) {
        return std::tie(x.date, x.series, x.no) < std::tie(y.date, y.series, y.no);
    });
    return out;
}

// The report menu opens the reports without the mailing's arguments: they
// then ask for their parameters as every report does, and write no file.
bool mailing(const Value& flag) { return flag.is_logical() && flag.logical_value(); }

}  // namespace mailreports_cpp

using namespace mailreports_cpp;

// ---- RMDMOS: a representative's outstanding bills --------------------------------

const reports::ReportDecl kOutstanding{
    "Outstanding Bills",
    {{.name = &names::reports::value::CUSTOMER, .caption = "Customer", .spec = &fsc::CHARACTER60, .footer = "Total"},
     {.name = &names::reports::value::SERIES, .caption = "Series", .spec = &fsc::CHARACTER10},
     {.name = &names::reports::value::BILLNO, .caption = "Bill No", .spec = {&fsc::NUMERICFS, "10,0"}},
     {.name = &names::reports::value::BILLDATE, .caption = "Bill Date", .spec = &fsc::DATEFSYYYY},
     {.name = &names::reports::value::NETAMT,
      .caption = "Net Amount",
      .spec = {&fsc::NUMERICFS, "16,2"},
      .total = true},
     {.name = &names::reports::value::RECEIVED,
      .caption = "Received",
      .spec = {&fsc::NUMERICFS, "16,2"},
      .total = true},
     {.name = &names::reports::value::BALANCE, .caption = "Balance", .spec = {&fsc::NUMERICFS, "16,2"}, .total = true}},
};

// The columns of this report do not depend on the arguments, so one constant declaration serves
// all objects. PRODSALE differs here and keeps a declaration in each object.
const reports::ReportDecl* RMDMOS::declared_report() const { return &kOutstanding; }

// For a mailing the arguments are the flag, the file name, the first and last day of the period
// and the representative's code. Without the flag they are all dropped and the base class is
// started with none.
Value RMDMOS::EXPOSE(rt::Args a) {
    // Only a logical true takes the mailing route; false, an empty value or a value of another
    // type leads to the base class.
    if (!mailing(a[0])) return TBWINREPORT::EXPOSE({});
    LMAILFLAG = rt::is_true(a[0]);
    COPTFILENAME = rt::string_or_empty(a[1]);
    from_ = day(a[2]);
    to_ = day(a[3]);
    // Trimmed because produce compares it with a trimmed field; a stray blank in the argument
    // would otherwise match no bill.
    rep_ = rt::alltrim(rt::string_or_empty(a[4]));
    // Comes last, since produce depends on from_, to_ and rep_ as set above.
    return Value(reports::write_csv(*this, COPTFILENAME));
}

// Selects through the callback and then writes one row per bill, in the order that outstanding
// sorted them.
void RMDMOS::produce(reports::Rows& rows) {
    const auto bills = outstanding([&](core::TableOf<SPOSDTL>& t, const Bill& b) {
        // The code is read from the table, as Bill has no field for it. Both ends of the period
        // are included, and a bound of 0 sets no limit. Once from_ is given, a bill without a date
        // is left out, because its day number 0 lies before it.
        return tables::trimmed(t, names::SPOSDTL::Fld::SPSPCODE()) == rep_ && (from_ == 0 || b.date >= from_) &&
               (to_ == 0 || b.date <= to_);
    });
    // The seven values follow the columns of kOutstanding from CUSTOMER to BALANCE; adding or
    // moving a column there means changing this list too.
    for (const Bill& b : bills)
        rows.add({Value(b.customer), Value(b.series), Value(b.no), Value::date(b.date), Value(b.net),
                  Value(b.received), Value(b.balance())});
}

// ---- CUAGREP: a customer's bill-wise ageing --------------------------------------

const reports::ReportDecl kAgeing{
    "Bill-wise Ageing",
    {{.name = &names::reports::value::SERIES, .caption = "Series", .spec = &fsc::CHARACTER10, .footer = "Total"},
     {.name = &names::reports::value::BILLNO, .caption = "Bill No", .spec = {&fsc::NUMERICFS, "10,0"}},
     {.name = &names::reports::value::BILLDATE, .caption = "Bill Date", .spec = &fsc::DATEFSYYYY},
     {.name = &names::reports::value::BALANCE, .caption = "Balance", .spec = {&fsc::NUMERICFS, "16,2"}, .total = true},
     {.name = &names::reports::value::DAYS, .caption = "Days", .spec = {&fsc::NUMERICFS, "8,0"}},
     {.name = &names::reports::value::SLOT1, .caption = "0-30", .spec = {&fsc::NUMERICFS, "16,2"}, .total = true},
     {.name = &names::reports::value::SLOT2, .caption = "31-60", .spec = {&fsc::NUMERICFS, "16,2"}, .total = true},
     {.name = &names::reports::value::SLOT3, .caption = "61-90", .spec = {&fsc::NUMERICFS, "16,2"}, .total = true},
     {.name = &names::reports::value::SLOT4, .caption = "Over 90", .spec = {&fsc::NUMERICFS, "16,2"}, .total = true}},
};

// The last four columns are the age slots, in rising order and starting at index 5. produce relies
// on that position when it fills a slot.
const reports::ReportDecl* CUAGREP::declared_report() const { return &kAgeing; }

// Here the mailing flag is the fifth argument, not the first. The customer is a[1], the end of the
// period a[3], the file name a[5] and the start of the period a[6].
Value CUAGREP::EXPOSE(rt::Args a) {
    if (!mailing(a[4])) {
        // OPT is replaced only by a number, so a call without one leaves the object's present
        // setting in place.
        if (a[0].is_number()) OPT = a[0];
        return TBWINREPORT::EXPOSE({a[1]});
    }
    // Trimmed to match Bill::customer, which outstanding also stores trimmed.
    customer_ = rt::alltrim(rt::string_or_empty(a[1]));
    to_ = day(a[3]);
    LMAILFLAG = rt::is_true(a[4]);
    COPTFILENAME = rt::string_or_empty(a[5]);
    from_ = day(a[6]);
    return Value(reports::write_csv(*this, COPTFILENAME));
}

// Shows each open bill of the customer once, with its balance repeated in the one slot that fits
// its age, so the slot totals add up to the total of the Balance column.
void CUAGREP::produce(reports::Rows& rows) {
    // Customer and date are already in Bill, so the table argument is not needed here and stays
    // unnamed.
    const auto bills = outstanding([&](DBFSERVER&, const Bill& b) {
        return b.customer == customer_ && (from_ == 0 || b.date >= from_) && (to_ == 0 || b.date <= to_);
    });
    for (const Bill& b : bills) {
        // The age is counted up to the end of the period, not up to the current day, so a
        // statement for a past period gives the same ages whenever it is run.
        const int32_t days = to_ - b.date;
        // The upper limits belong to the lower slot: 30 days is slot 0, 31 and 60 are slot 1, 90
        // is slot 2 and 91 is slot 3. These limits have to agree with the captions in kAgeing.
        const int slot = days <= 30 ? 0 : days <= 60 ? 1 : days <= 90 ? 2 : 3;
        // Nine values for nine columns. The four slots start as empty values, so those that do not
        // apply hold nothing, not 0.
        std::vector<Value> r{Value(b.series), Value(b.no), Value::date(b.date), Value(b.balance()), Value(days),
                             Value(), Value(), Value(), Value()};
        // A bill 45 days old has slot 1, so its balance goes to r[6], the column headed 31-60.
        r[5 + slot] = Value(b.balance());
        rows.add(r);
    }
}

// ---- SALESTKST: sales and stock of a representative's groups ----------------------

const reports::ReportDecl kSalesStock{
    "Sales and Stock Statement",
    {{.name = &names::reports::value::GROUP, .caption = "Group", .spec = &fsc::CHARACTER20},
     {.name = &names::reports::value::PRODUCT, .caption = "Product", .spec = &fsc::CHARACTER20},
     {.name = &names::reports::value::NAME, .caption = "Name", .spec = &fsc::CHARACTER60},
     {.name = &names::reports::value::OPENING, .caption = "Opening", .spec = {&fsc::NUMERICFS, "16,2"}},
     {.name = &names::reports::value::RECEIPTS, .caption = "Receipts", .spec = {&fsc::NUMERICFS, "16,2"}},
     {.name = &names::reports::value::SALES, .caption = "Sales", .spec = {&fsc::NUMERICFS, "16,2"}},
     {.name = &names::reports::value::OTHER, .caption = "Other Issues", .spec = {&fsc::NUMERICFS, "16,2"}},
     {.name = &names::reports::value::CLOSING, .caption = "Closing", .spec = {&fsc::NUMERICFS, "16,2"}}},
};

// A constant declaration, as the columns are the same in each run. None of them is marked for a
// total.
const reports::ReportDecl* SALESTKST::declared_report() const { return &kSalesStock; }

// Takes the same argument positions as RMDMOS, except that the fifth one is a list of group codes.
Value SALESTKST::EXPOSE(rt::Args a) {
    if (!mailing(a[0])) return TBWINREPORT::EXPOSE({});
    LMAILFLAG = rt::is_true(a[0]);
    COPTFILENAME = rt::string_or_empty(a[1]);
    from_ = day(a[2]);
    to_ = day(a[3]);
    // Stored as it came; group_set splits it when produce runs, and a value that is not text
    // selects no group.
    MMRCODE = a[4];
    return Value(reports::write_csv(*this, COPTFILENAME));
}

// Builds the statement in one pass over the ledger. Movements before the period are netted into
// the opening stock, those within it go to receipts, sales or other issues, and the closing stock
// is derived from these four sums.
void SALESTKST::produce(reports::Rows& rows) {
    const auto products = products_of(group_set(MMRCODE));
    // Running sums of physical quantities for one product. Only opening can take negative
    // additions; the other three collect q as it is, and the sign of the issues is applied when
    // closing is computed.
    struct Line {
        double opening = 0, receipts = 0, sales = 0, other = 0;
    };
    std::map<std::string, Line> lines;
    // Creates a zero line for each product up front, so a product without movements still gets a
    // row.
    for (const auto& p : products) lines[p.first];
    // The letters that mark receipts and issues, fetched once and not again for each ledger row.
    const std::string in = kn_stock::receipt_series(), out = kn_stock::issue_series();
    each_movement(products, [&](const Movement& m) {
        // Movements after the period must not affect any column, not even closing. Earlier ones
        // are let through because they make up the opening stock.
        if (to_ != 0 && m.date > to_) return;
        // Receipts are tested first, so a letter found in both lists would count as a receipt.
        const bool receipt = tables::letter_in(m.letter, in);
        // A row whose letter is in neither list does not change the stock and is passed over.
        if (!receipt && !tables::letter_in(m.letter, out)) return;
        // Stock counts what physically moved, so the free goods are added back to the charged
        // quantity: 30 charged and 4 free change the stock by 34.
        const double q = m.qty + m.free;
        Line& l = lines[m.product];
        // The date is tested before the kind of movement. An issue of 5 on the day before from_
        // lowers opening by 5, and the same issue on from_ itself goes to sales or other. With
        // from_ at 0 no row counts as earlier, so opening stays 0; with from_ set, a row without a
        // date falls into opening.
        if (m.date < from_)
            l.opening += receipt ? q : -q;
        else if (receipt)
            l.receipts += q;
        else if (is_sale(m.letter))
            l.sales += q;
        else
            l.other += q;
    });
    for (const auto& [code, l] : lines) {
        const Product& p = products.at(code);
        // Closing is derived, not read: opening 10, receipts 50, sales 30 and other issues 5 give
        // 25.
        rows.add({Value(p.group), Value(code), Value(p.name), Value(l.opening), Value(l.receipts), Value(l.sales),
                  Value(l.other), Value(l.opening + l.receipts - l.sales - l.other)});
    }
}

// ---- PRODSALE: product or group sales ----------------------------------------------

const reports::ReportDecl* PRODSALE::declared_report() const { return &decl_; }

// Serves two callers with different argument lists. The first positions mean different things on
// the two routes, so the route is settled before any of them is read.
Value PRODSALE::EXPOSE(rt::Args a) {
    // The file name decides here instead of the logical flag: any string in a[7], even an empty
    // one, means a mailing.
    if (!a[7].is_string()) {
        SYMOPT = a[0];
        SYMLISTOPT = a[2];
        // The caption slot gets an empty text when none was passed, while the base class receives
        // the argument unchanged.
        CCAPTION = a[3].is_string() ? a[3] : Value("");
        BILLWISE = Value(rt::is_true(a[4]));
        CATWISE = Value(rt::is_true(a[5]));
        return TBWINREPORT::EXPOSE({a[3]});
    }
    // The type is checked before symbol_value is read. Any value other than the symbol GP gives
    // one row per product instead of one per group.
    by_group_ = a[0].is_symbol() && a[0].symbol_value() == names::reports::value::GP();
    LMAILFLAG = rt::is_true(a[1]);
    by_customer_ = a[2].is_symbol() && a[2].symbol_value() == names::reports::value::CUST();
    // Bill details are given only together with the customer; asked for alone, the option has no
    // effect.
    bill_wise_ = by_customer_ && rt::is_true(a[4]);
    COPTFILENAME = rt::string_or_empty(a[7]);
    from_ = day(a[8]);
    to_ = day(a[9]);
    MMRCODE = a[10];
    // The columns follow the choice: the product's or only the group's, the
    // customer, and the bill.
    decl_ = {"Product Sales", {{.name = &names::reports::value::GROUP, .caption = "Group", .spec = &fsc::CHARACTER20}}};
    // The assignment above replaced the whole declaration, so columns from an earlier call on the
    // same object do not pile up. The order of these steps is the column order, and produce
    // assembles its rows with the same conditions in the same order.
    if (!by_group_)
        decl_.columns.insert(
            decl_.columns.end(),
            {{.name = &names::reports::value::PRODUCT, .caption = "Product", .spec = &fsc::CHARACTER20},
             {.name = &names::reports::value::NAME, .caption = "Name", .spec = &fsc::CHARACTER60}});
    if (by_customer_)
        decl_.columns.push_back(
            {.name = &names::reports::value::CUSTOMER, .caption = "Customer", .spec = &fsc::CHARACTER20});
    if (bill_wise_)
        decl_.columns.insert(
            decl_.columns.end(),
            {{.name = &names::reports::value::SERIES, .caption = "Series", .spec = &fsc::CHARACTER10},
             {.name = &names::reports::value::BILLNO, .caption = "Bill No", .spec = {&fsc::NUMERICFS, "10,0"}},
             {.name = &names::reports::value::BILLDATE, .caption = "Bill Date", .spec = &fsc::DATEFSYYYY}});
    // The three figures come last whatever was chosen, matching the final insert in produce.
    decl_.columns.insert(
        decl_.columns.end(),
        {{.name = &names::reports::value::QUANTITY, .caption = "Quantity", .spec = {&fsc::NUMERICFS, "16,2"}},
         {.name = &names::reports::value::FREE, .caption = "Free", .spec = {&fsc::NUMERICFS, "16,2"}},
         {.name = &names::reports::value::VALUE, .caption = "Gross Value", .spec = {&fsc::NUMERICFS, "16,2"}}});
    // The declaration must be complete by now, since declared_report hands out a pointer to decl_
    // itself.
    return Value(reports::write_csv(*this, COPTFILENAME));
}

// Sums the sales rows under a key made of the chosen columns. A product without sales in the
// period gets no row, unlike in SALESTKST.
void PRODSALE::produce(reports::Rows& rows) {
    const auto products = products_of(group_set(MMRCODE));
    // Fields that the options leave out keep their default value and so do not split the sums: by
    // group alone, all products of a group share one key and end up in one row.
    struct Key {
        std::string group, product, name, customer, series;
        long bill = 0;
        int32_t date = 0;
        // Returns references to the fields, not copies, so comparing keys copies no strings. The
        // order here is also the row order: group, product, name, customer, series, bill, date. A
        // new field must be added here, or rows that differ only in it are merged.
        auto tie() const { return std::tie(group, product, name, customer, series, bill, date); }
        bool operator<(const Key& o) const { return tie() < o.tie(); }
    };
    struct Total {
        double qty = 0, free = 0, value = 0;
    };
    std::map<Key, Total> totals;
    each_movement(products, [&](const Movement& m) {
        // Both ends of the period are included. With from_ at 0 there is no lower limit, and with
        // from_ set a row without a date is left out.
        if (!is_sale(m.letter) || m.date < from_ || (to_ != 0 && m.date > to_)) return;
        // at() finds its entry, because each_movement passes on only products contained in this
        // map.
        const Product& p = products.at(m.product);
        Key k;
        k.group = p.group;
        if (!by_group_) {
            k.product = m.product;
            k.name = p.name;
        }
        if (by_customer_) k.customer = m.customer;
        if (bill_wise_) {
            // The letter is put in front of the series, so bills with the same number stay apart:
            // bill 12 of series 1 appears as S1 or A1 depending on its letter.
            k.series = m.letter + m.series;
            k.bill = m.bill;
            k.date = m.date;
        }
        // The first row of a key creates its total with zeros; later rows add to it.
        Total& t = totals[k];
        t.qty += m.qty;
        t.free += m.free;
        t.value += m.value;
    });
    for (const auto& [k, t] : totals) {
        // The row is put together under the same conditions as decl_ in EXPOSE. By product with
        // customer and bill it has nine values, by group alone four.
        std::vector<Value> r{Value(k.group)};
        if (!by_group_) r.insert(r.end(), {Value(k.product), Value(k.name)});
        if (by_customer_) r.push_back(Value(k.customer));
        if (bill_wise_) r.insert(r.end(), {Value(k.series), Value(k.bill), Value::date(k.date)});
        r.insert(r.end(), {Value(t.qty), Value(t.free), Value(t.value)});
        rows.add(r);
    }
}

// The class description is built at the first call and kept for the life of the program; later
// calls return the same reference. The same holds for the other three classes.
const rt::Class& RMDMOS::static_class() {
    static const rt::Class& c = rt::ClassDef<RMDMOS>("RMDMOS", TBWINREPORTKN::static_class())
                                    .creatable()
                                    .declared()
                                    // Each object its own arrays.
                                    .factory([](rt::Args) {
                                        rt::Ref<rt::Object> o(new RMDMOS());
                                        // A new array is created at each call of the factory, as
                                        // the slot's default is an empty value. An array slot
                                        // added below needs its name in this list too if objects
                                        // are to start with an array.
                                        for (const rt::Symbol& a : {::names::RMDMOS::Msg::STARRAY()})
                                            rt::assign(*o, a, Value(rt::Array()));
                                        return o;
                                    })
                                    .slot("MDATE", Value::empty_date())
                                    .slot("MREGION", Value(""))
                                    .slot("MDIVISION", Value(""))
                                    .slot("PRINTBILLDTL", Value(true))
                                    .slot("PRINTPTTOTAL", Value(true))
                                    .slot("PRINTDMTOTAL", Value(true))
                                    .slot("PRINTMRTOTAL", Value(true))
                                    .slot("PRINTONAC", Value(false))
                                    .slot("PRINTCUADDRESS", Value(false))
                                    .slot("STARRAY", Value())
                                    .slot("MARKDISCBILLS", Value(false))
                                    .slot("PRINTPDC", Value(false))
                                    .slot("MPAGESKIP", Value(false))
                                    .slot("STOCKTBL", Value())
                                    .build();
    return c;
}

const rt::Class& CUAGREP::static_class() {
    static const rt::Class& c = rt::ClassDef<CUAGREP>("CUAGREP", TBWINREPORTKN::static_class())
                                    .creatable()
                                    .declared()
                                    // Each object its own arrays.
                                    .factory([](rt::Args) {
                                        rt::Ref<rt::Object> o(new CUAGREP());
                                        // DAYSARRAY is the one slot given an array here; the other
                                        // slots start from the plain defaults listed below.
                                        for (const rt::Symbol& a : {::names::CUAGREP::Msg::DAYSARRAY()})
                                            rt::assign(*o, a, Value(rt::Array()));
                                        return o;
                                    })
                                    .slot("MDATE", Value::empty_date())
                                    .slot("PRINTONAC", Value(true))
                                    .slot("MODAYS", Value(0))
                                    .slot("MLIMAMT", Value(0))
                                    .slot("MDMNAME", Value(""))
                                    .slot("MPERIOD", Value(""))
                                    .slot("MACISNO", Value(""))
                                    .slot("MACNAME", Value(""))
                                    .slot("MBILLSTR", Value(""))
                                    .slot("DAYSARRAY", Value())
                                    .slot("PRINTLRDATE", Value(false))
                                    .slot("MARKDISCBILLS", Value(false))
                                    .slot("LPRINTMODE", Value(false))
                                    .slot("PRINTCRDR", Value(false))
                                    .slot("PRINTCUADDRESS", Value(false))
                                    .slot("PRINTPDC", Value(false))
                                    .slot("PRINTDISCOUNT", Value(false))
                                    .build();
    return c;
}

const rt::Class& SALESTKST::static_class() {
    static const rt::Class& c = rt::ClassDef<SALESTKST>("SALESTKST", TBWINREPORTKN::static_class())
                                    .creatable()
                                    .declared()
                                    // Each object its own arrays.
                                    .factory([](rt::Args) {
                                        rt::Ref<rt::Object> o(new SALESTKST());
                                        // Three slots receive an array. Others with similar names,
                                        // such as BATCHARRAY or SSTPDARRAY, are not in this list
                                        // and start as empty values, so code that uses them has to
                                        // create the array first.
                                        for (const rt::Symbol& a : {::names::SALESTKST::Msg::FREERNGARRAY(),
                                                                    ::names::SALESTKST::Msg::FREEVALUERNGARRAY(),
                                                                    ::names::SALESTKST::Msg::PIINVARRAY()})
                                            rt::assign(*o, a, Value(rt::Array()));
                                        return o;
                                    })
                                    .slot("PRINTCODE", Value(true))
                                    .slot("PRINTVALUE", Value(true))
                                    .slot("PRINTRETURN", Value(false))
                                    .slot("PRINTRATES", Value(false))
                                    .slot("PRINTTRANS", Value(false))
                                    .slot("PRINTFRCOL", Value("D"))
                                    .slot("PRINTVALFRCOL", Value("D"))
                                    .slot("PRINTREPL", Value(false))
                                    .slot("PRINTREORDER", Value(false))
                                    .slot("PRINTROVAL", Value(false))
                                    .slot("ROVALRATE", Value("P"))
                                    .slot("MFACTOR", Value(2.0))
                                    .slot("PRINTDUMP", Value(true))
                                    .slot("MDUMPDAYS", Value(60))
                                    .slot("PRINTNONTRANS", Value(true))
                                    .slot("PRNZEROBALPROD", Value(false))
                                    .slot("MSUM", Value(false))
                                    .slot("MPDWISE", Value(true))
                                    .slot("PRINTSUM", Value("P"))
                                    .slot("PRINTPURCHDTL", Value(true))
                                    .slot("MKTSTOTAL", Value(std::string(12, ' ')))
                                    .slot("MSTOCKVALUE", Value("A"))
                                    .slot("MSLVALUE", Value("S"))
                                    .slot("MPUVALUE", Value("A"))
                                    .slot("PRINTCLOSEBAL", Value(false))
                                    .slot("BATCHWISESTK", Value(false))
                                    .slot("MPRINTORD", Value(3))
                                    .slot("LESSRETURNS", Value(false))
                                    .slot("PDNAMEWIDTH", Value(20))
                                    .slot("MSKIP", Value(true))
                                    .slot("MPDDISC", Value(true))
                                    .slot("INCLCHLNQTY", Value(true))
                                    .slot("PRINTEXP", Value(true))
                                    .slot("PRINTSHORT", Value(true))
                                    .slot("PRINTBRKG", Value(true))
                                    .slot("PRINTSPLUS", Value(false))
                                    .slot("PRINTSAMPLE", Value(false))
                                    .slot("PRINTPURCDT", Value(false))
                                    .slot("PRINTHOLD", Value(false))
                                    .slot("PRINTROPD", Value(false))
                                    .slot("MBHWISE", Value(false))
                                    .slot("CALCRATEON", Value(false))
                                    .slot("FREERNGARRAY", Value())
                                    .slot("FREEVALUERNGARRAY", Value())
                                    .slot("PRINTSUMMARY", Value(false))
                                    .slot("OPMINFO", Value())
                                    .slot("PRINTSIFR", Value(false))
                                    .slot("PRINTPIFR", Value(false))
                                    .slot("PRINTFRSTK", Value(false))
                                    .slot("PRINTRETFROMCUFR", Value(false))
                                    .slot("PRINTRETTOSUPFR", Value(false))
                                    .slot("MPRINTCLSTOCK", Value(false))
                                    .slot("MPRINTSTOCKDAYS", Value(false))
                                    .slot("SHOWMNSALE", Value(false))
                                    .slot("MNOMONTH", Value(0))
                                    .slot("PRINTVALSIFR", Value(false))
                                    .slot("PRINTVALPIFR", Value(false))
                                    .slot("PRINTVALSTK", Value(false))
                                    .slot("PRINTVALRCFR", Value(false))
                                    .slot("PRINTVALRSFR", Value(false))
                                    .slot("LINEI", Value(""))
                                    .slot("LINEO", Value(""))
                                    .slot("LINEC", Value(""))
                                    .slot("LINEIFR", Value(""))
                                    .slot("LINEOFR", Value(""))
                                    .slot("LINEIR", Value(""))
                                    .slot("LINEOR", Value(""))
                                    .slot("LINERO", Value(""))
                                    .slot("LINESHORT", Value(""))
                                    .slot("LINESPLUS", Value(""))
                                    .slot("LINEBRKG", Value(""))
                                    .slot("LINESAMPLE", Value(""))
                                    .slot("LINEMRP", Value(""))
                                    .slot("LINEDUMP", Value(""))
                                    .slot("LINEEXP", Value(""))
                                    .slot("LINEITR", Value(""))
                                    .slot("LINEOTR", Value(""))
                                    .slot("GROUPOPT", Value(2))
                                    .slot("MMSGPWISE", Value(false))
                                    .slot("MGPWISE", Value(false))
                                    .slot("PRINTMSGP", Value(""))
                                    .slot("PREPRINTORD", Value(0))
                                    .slot("QTYCOLWIDTH", Value(0))
                                    .slot("PRINTNETTRINOUT", Value(false))
                                    .slot("PRINTNETSHSU", Value(false))
                                    .slot("TOTCOMPS", Value(0))
                                    .slot("BATCHARRAY", Value())
                                    .slot("ABHOPARRAY", Value())
                                    .slot("ABHCLARRAY", Value())
                                    .slot("ARECREC", Value())
                                    .slot("AISUREC", Value())
                                    .slot("PIINVARRAY", Value())
                                    .slot("SSTPDARRAY", Value())
                                    .slot("SSTGPARRAY", Value())
                                    .slot("SSTTOTARRAY", Value())
                                    .slot("OPSSTBHARRAY", Value())
                                    .slot("CLSSTBHARRAY", Value())
                                    .slot("TISSTBHARRAY", Value())
                                    .slot("TOSSTBHARRAY", Value())
                                    .slot("PURTBL", Value())
                                    .slot("TIHTBL", Value())
                                    .slot("PURCHTBL", Value())
                                    .slot("TAXTBL", Value())
                                    .slot("BATCHTBL", Value())
                                    .slot("STOCKTBL", Value())
                                    .slot("CH2TBL", Value())
                                    .slot("CSTOCK", Value())
                                    .slot("STHISTTBL", Value())
                                    .slot("TOQTY", Value(0.0))
                                    .slot("TLMQTY", Value(0.0))
                                    .slot("MPDGPCODE", Value(""))
                                    .build();
    return c;
}

const rt::Class& PRODSALE::static_class() {
    static const rt::Class& c = rt::ClassDef<PRODSALE>("PRODSALE", TBWINREPORTKN::static_class())
                                    .creatable()
                                    .declared()
                                    // Each object its own arrays.
                                    .factory([](rt::Args) {
                                        rt::Ref<rt::Object> o(new PRODSALE());
                                        // Here the list covers all nine array slots declared
                                        // below, each with an array of its own, so filling one
                                        // does not change another.
                                        for (const rt::Symbol& a :
                                             {::names::PRODSALE::Msg::MSRARRAY(), ::names::PRODSALE::Msg::MSRRNGARRAY(),
                                              ::names::PRODSALE::Msg::MSCISARRAY(), ::names::PRODSALE::Msg::QTYARRAY(),
                                              ::names::PRODSALE::Msg::CODEARRAY(), ::names::PRODSALE::Msg::FRQTYARRAY(),
                                              ::names::PRODSALE::Msg::AMTARRAY(), ::names::PRODSALE::Msg::KTSARRAY(),
                                              ::names::PRODSALE::Msg::NETAMTARRAY()})
                                            rt::assign(*o, a, Value(rt::Array()));
                                        return o;
                                    })
                                    .slot("PRINTZEROVALUES", Value(false))
                                    .slot("INCLCHLNQTY", Value(true))
                                    .slot("INCLUDEFREE", Value(false))
                                    .slot("PRINTFREE", Value(false))
                                    .slot("LESSDISC", Value(false))
                                    .slot("LESSRETURN", Value(true))
                                    .slot("LESSEXPBRK", Value(false))
                                    .slot("LESSEXDUTY", Value(false))
                                    .slot("ADDTAX", Value(false))
                                    .slot("ADDABT", Value(false))
                                    .slot("SELECTEDCU", Value(false))
                                    .slot("PRINTMSRVALUE", Value(false))
                                    .slot("MSRVALUEBY", Value("S"))
                                    .slot("GROUPWISETOTAL", Value(false))
                                    .slot("INCLUDEREPL", Value(false))
                                    .slot("MSRARRAY", Value())
                                    .slot("MSRRNGARRAY", Value())
                                    .slot("MSCISARRAY", Value())
                                    .slot("QTYARRAY", Value())
                                    .slot("CODEARRAY", Value())
                                    .slot("FRQTYARRAY", Value())
                                    .slot("AMTARRAY", Value())
                                    .slot("KTSARRAY", Value())
                                    .slot("NETAMTARRAY", Value())
                                    .slot("PRINTCUADD", Value(false))
                                    .slot("MBLDIFSCH", Value(false))
                                    .slot("MGETSCH", Value("E"))
                                    .build();
    return c;
}
