/*
 * Checks the transaction inquiry against a small company built in the test's own folder: the query
 * over ledger and notes, the row builder, and the look-up of a product's latest lines. The fixture
 * fills the master tables and keeps the stock and note tables open. A test adds lines, run commits
 * them and calls the query, and seen reads the resulting array back as plain structs that are
 * compared mainly by entry number. A query appends to the array it is given, so a second query in
 * one test takes a fresh array unless the appending itself is tested.
 */
#include "trade/inquiry/txnquery.h"

#include <filesystem>

#include "admin/register.h"
#include "platform/runtime/functions.h"
#include "trade/inquiry/rows.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace inquiry_query_test {

// One row of the row array as the test reads it.
struct Seen {
    // Trailing blanks are trimmed from the text members, so expectations are written without the
    // padding of the columns.
    std::string sr;
    int seqno;
    std::string kind, name, extra;
    double amount, rate;
};

// Walks the array from its first row to the end and leaves it there, so a test that reads a field
// directly afterwards has to call go_top or go_bottom first. An array without rows gives an empty
// vector.
std::vector<Seen> seen(const Value& rows) {
    std::vector<Seen> out;
    auto* arr = dynamic_cast<gui::BARRAYSERVER*>(rows.object_value());
    for (arr->go_top(); !arr->eof(); arr->skip(1)) {
        // rt::access reads the array's current row, so text and num follow the loop's position.
        auto text = [&](const char* f) { return rt::rtrim(rt::string_or_text(rt::access(rows, rt::Symbol(f)))); };
        auto num = [&](const char* f) { return rt::access(rows, rt::Symbol(f)).as_number(); };
        out.push_back({text("STSR"), static_cast<int>(num("STSEQNO")), text("STTRNTYPE"), text("STNAME"),
                       text("STEXTRASEQ"), num("STAMT"), num("STRATE")});
    }
    return out;
}

// Keeps the array's order, so one comparison checks both which lines were listed and how they are
// sorted.
std::vector<int> numbers(const std::vector<Seen>& rows) {
    std::vector<int> out;
    for (const Seen& s : rows) out.push_back(s.seqno);
    return out;
}

// A first-edition company of a distributor: customer codes shorter than
// their field ("C1" beside "C10"), a counter sale with a blank party code,
// products "P1" and "P10", batches with an inner blank.
class InquiryCompany : public TradeFixture {
protected:
    // The tables stay open for the whole test, so lines can be added between two queries; rows is
    // the array that query() hands over by default.
    rt::Ref<DBFSERVER> stock, notes, notes2;
    Value rows;

    void SetUp() override {
        TradeFixture::SetUp();
        admin::register_classes();
        // The session end date closes a period that has no last date. Here it is the last day of
        // the year; DefaultsOfThePeriod moves it.
        set_global("LDATE"_sym, date(2027, 3, 31));
        fill_masters();
        stock = open("STOCK", Value(2));
        notes = open("CRDRDTL", Value(2));
        notes2 = open("CR2DTL", Value(2));
        rows = Value(rt::create("STSERVER"_sym));
    }
    // Works in whatever default folder is in force and closes its tables again, so the test of
    // earlier years can call it a second time to give another folder the same masters.
    static void fill_masters() {
        auto products = open("PRODUCT", Value(2));
        add(*products, {{"PDCODE", Value("P1")},
                        {"PDNAME", Value("Cough Syrup")},
                        {"PDPACKING", Value("100ML")},
                        {"PDBOXSIZE", Value(10)}});
        add(*products, {{"PDCODE", Value("P10")}, {"PDNAME", Value("Cold Tabs")}, {"PDPACKING", Value("10S")}});
        auto customers = open("CUSTOMER", Value(2));
        add(*customers, {{"CUCODE", Value("C1")}, {"CUNAME", Value("Apex Stores")}});
        add(*customers, {{"CUCODE", Value("C10")}, {"CUNAME", Value("Bharat Medicals")}});
        auto suppliers = open("SUPPLIER", Value(2));
        add(*suppliers, {{"SUCODE", Value("S1")}, {"SUNAME", Value("Zen Pharma")}});
        products->CLOSE();
        customers->CLOSE();
        suppliers->CLOSE();
    }
    // Adds a ledger line of 20 units at 100 a box of 10. The pairs in more come after these
    // defaults and win over them: the purchase in fill_year passes quantity 100 and rate 50 and is
    // listed at 500.
    static void line(DBFSERVER& t, const char* sr, int seqno, Value day, const char* product, const char* batch,
                     const char* party, Row more = {}) {
        Row row{{"STSR", Value(sr)},          {"STSERIES", Value("A")},
                {"STSEQNO", Value(seqno)},    {"STDATE", day},
                {"STPDCODE", Value(product)}, {"STBHNO", Value(batch)},
                {"STSTOCKIST", Value(party)}, {"STQTYIN", Value(20)},
                {"STRATE", Value(100)},       {"STBOXSIZE", Value(10)}};
        row.insert(row.end(), more.begin(), more.end());
        add(t, row);
    }
    // Adds a note on product P1, batch "B 1". The amount is passed in and is independent of
    // quantity and price: 2 at 80 can stand beside an amount of 150.
    static void note(DBFSERVER& t, const char* type, const char* series, int seqno, Value day, const char* party,
                     double amount, Row more = {}) {
        Row row{{"CDTYPE", Value(type)},
                {"CDSERIES", Value(series)},
                {"CDSSR", Value("A")},
                {"CDSEQNO", Value(seqno)},
                {"CDDATE", day},
                {"CDSTOCKIST", Value(party)},
                {"CDPDCODE", Value("P1")},
                {"CDBHNO", Value("B 1")},
                {"CDQTY", Value(2)},
                {"CDPRICE", Value(80)},
                {"CDAMOUNT", Value(amount)},
                {"CDBOXSIZE", Value(10)}};
        row.insert(row.end(), more.begin(), more.end());
        add(t, row);
    }
    // The year's ledger and notes (April 2026 to March 2027).
    void fill_year() {
        // Two numbers occur twice: 3 is a return in the ledger and also the replacement note, 5 a
        // purchase and also the price difference. In the expected lists 3 means the note and 5 the
        // purchase, as the other two are not listed.
        line(*stock, "S", 101, date(2026, 4, 10), "P1", "B 1", "C1", {{"STFREEQTY", Value(2.5)}});
        line(*stock, "C", 102, date(2026, 4, 12), "P1", "B2", "C10");
        // The reference, series A and number 12, comes back as the extra text "KA000012" of the
        // slip's row.
        line(*stock, "K", 7, date(2026, 4, 15), "P1", "B 1", "C1",
             {{"STCHSERIES", Value("A")}, {"STCHSEQNO", Value(12)}});
        line(*stock, "S", 103, date(2026, 4, 20), "P10", "B 1", "C1");
        line(*stock, "S", 90, date(2026, 3, 20), "P1", "B 1", "C1");  // before the period
        line(*stock, "P", 5, date(2026, 4, 2), "P1", "B 1", "S1", {{"STQTYIN", Value(100)}, {"STRATE", Value(50)}});
        line(*stock, "S", 104, date(2026, 4, 22), "P1", "B 1", "");  // counter sale, no party
        line(*stock, "R", 3, date(2026, 4, 25), "P1", "B 1", "C1");  // a return is not a sale
        // This return refers to sale 101, which its row shows as "SA000101".
        note(*notes, "R", "s", 1, date(2026, 4, 18), "C1", 150,
             {{"CDSICMSR", Value("S")}, {"CDSICMSERI", Value("A")}, {"CDSICMNO", Value(101)}});
        note(*notes, "E", "s", 2, date(2026, 4, 19), "C1", 75);
        note(*notes, "M", "m", 3, date(2026, 4, 21), "C1", 0);
        note(*notes, "R", "s", 4, date(2026, 4, 23), "C10", 60);
        note(*notes, "P", "s", 5, date(2026, 4, 24), "C1", 10);  // a price difference is never listed
        note(*notes2, "N", "p", 8, date(2026, 4, 6), "S1", 400);
    }
    // Builds a query for the full year with batch and note options left at their defaults; a test
    // then changes single members. Its rows member refers to the fixture's array, so what a run
    // gathers can be read through rows.
    trade::TransactionQuery query(const char* kind, const char* party_kind, const char* party,
                                  const char* product = "P1") {
        trade::TransactionQuery q;
        q.party = party;
        q.query_kind = kind;
        q.party_kind = party_kind;
        q.series = trade::query_series(kind);
        q.first = date(2026, 4, 1);
        q.last = date(2027, 3, 31);
        q.product = product;
        q.rows = rows;
        q.folder = dir.win();
        return q;
    }
    trade::TransactionQueryRun run(const trade::TransactionQuery& q) {
        // The query opens the tables of q.folder for itself, so lines still pending in the
        // fixture's tables have to be committed before it starts.
        stock->commit();
        notes->commit();
        notes2->commit();
        return trade::GETCUPDDTLS(q);
    }
};

}  // namespace inquiry_query_test

using namespace inquiry_query_test;

// Two of the eight ledger lines remain: 90 is dated before the period, 103 is of P10, 102 belongs
// to C10, 104 has no party, 5 is a purchase and 3 a return.
TEST_F(InquiryCompany, SalesOfOneCustomerInOneProduct) {
    fill_year();
    run(query("SALES", "CUST", "C1"));
    const std::vector<Seen> r = seen(rows);
    ASSERT_EQ(numbers(r), (std::vector<int>{101, 7}));
    EXPECT_EQ(r[0].sr, "S");
    EXPECT_EQ(r[0].kind, "Dist.Inv");
    EXPECT_EQ(r[0].name, "Apex Stores");
    EXPECT_EQ(r[0].extra, "");
    // A sale's amount stays 0, while a purchase row carries its value (see
    // PurchaseRowsCarryTheirValueAndNotes).
    EXPECT_DOUBLE_EQ(r[0].amount, 0);
    EXPECT_DOUBLE_EQ(r[0].rate, 10);  // per unit: 100 a box of 10
    EXPECT_EQ(r[1].kind, "PkSlip");
    EXPECT_EQ(r[1].extra, "KA000012");
    // seen() left the array at its end; the direct reads below need the first row.
    dynamic_cast<gui::BARRAYSERVER*>(rows.object_value())->go_top();
    // rfind with start 0 is a prefix test: the name is followed by the blanks that fill its
    // column.
    EXPECT_EQ(rt::string_or_empty(rt::access(rows, "STPDNAME"_sym)).rfind("Cough Syrup  ", 0), 0u);
    EXPECT_DOUBLE_EQ(rt::access(rows, "STQTYIN"_sym).as_number(), 19.5);
}

// include_exp_break brings in expiry note 2 and replacement 3, include_returns adds return 1. Note
// 4 stays out because it is C10's, note 5 because of its type.
TEST_F(InquiryCompany, NotesComeOnlyThroughTheOptions) {
    fill_year();
    auto q = query("SALES", "CUST", "C1");
    q.include_exp_break = true;
    run(q);
    // Notes in party + series + entry order: the replacement ("m") first.
    EXPECT_EQ(numbers(seen(rows)), (std::vector<int>{101, 7, 3, 2}));

    // The first run's rows would still stand at the head of the old array, so the second run gets
    // a new one.
    Value fresh(rt::create("STSERVER"_sym));
    q.rows = fresh;
    q.include_returns = true;
    run(q);
    const std::vector<Seen> r = seen(fresh);
    ASSERT_EQ(numbers(r), (std::vector<int>{101, 7, 3, 1, 2}));
    EXPECT_EQ(r[2].sr, "M");
    EXPECT_EQ(r[2].kind, "Repl m");
    EXPECT_EQ(r[3].sr, "s");
    EXPECT_EQ(r[3].kind, "Rtn s");
    EXPECT_EQ(r[3].extra, "SA000101");
    EXPECT_DOUBLE_EQ(r[3].amount, 150);
    // The price of 80 for a box of 10 is 8 a unit.
    EXPECT_DOUBLE_EQ(r[3].rate, 8);
    EXPECT_EQ(r[4].kind, "Expirys");
}

// Runs pairs of query kind and party kind with their codes. A blank customer code is a code of its
// own: it finds the counter sale 104, not everybody's sales. An unknown party kind or query kind
// gives an empty list, not an error.
TEST_F(InquiryCompany, QueryPairsAndCodes) {
    fill_year();
    struct Case {
        const char *kind, *party_kind, *party, *product, *batch;
        std::vector<int> expected;
    } cases[] = {
        // A sales query opened for a supplier lists every customer's sales.
        {"SALES", "SUP", "S1", "P1", "", {101, 102, 7, 104}},
        {"SALES", "SUP", "S1", "P1", "B2", {102}},
        // An empty product lists every product; its batch is ignored.
        {"SALES", "CUST", "C1", "", "B2", {101, 7, 103}},
        // "C10" is not "C1" (a code shorter than its field).
        {"SALES", "CUST", "C10", "P1", "", {102}},
        {"SALES", "CUST", "", "P1", "", {104}},
        {"PURCHASE", "SUP", "S1", "P1", "", {5}},
        {"PURCHASE", "CUST", "C1", "P1", "", {5}},
        {"SALES", "BANK", "C1", "P1", "", {}},
        {"RECEIPT", "CUST", "C1", "P1", "", {}},
    };
    for (const Case& c : cases) {
        // A new array for each case, or the rows of the cases before would add up in it.
        Value fresh(rt::create("STSERVER"_sym));
        auto q = query(c.kind, c.party_kind, c.party, c.product);
        q.batch = c.batch;
        q.rows = fresh;
        run(q);
        EXPECT_EQ(numbers(seen(fresh)), c.expected)
            << c.kind << " " << c.party_kind << " '" << c.party << "' " << c.product << " " << c.batch;
    }
}

// Purchase 5 comes from the stock ledger and return 8 from CR2DTL, the second notes table; the
// return's amount is the one stored in the note.
TEST_F(InquiryCompany, PurchaseRowsCarryTheirValueAndNotes) {
    fill_year();
    auto q = query("PURCHASE", "SUP", "S1");
    q.include_returns = true;
    run(q);
    const std::vector<Seen> r = seen(rows);
    ASSERT_EQ(numbers(r), (std::vector<int>{5, 8}));
    EXPECT_DOUBLE_EQ(r[0].amount, 500);  // 100 units at 50 a box of 10
    EXPECT_EQ(r[0].name, "Zen Pharma");
    EXPECT_EQ(r[0].kind, "Purc.Inv");
    EXPECT_EQ(r[1].kind, "Pur.Ret");
    EXPECT_EQ(r[1].sr, "e");
    EXPECT_DOUBLE_EQ(r[1].amount, 400);
}

// With the session ending on 12 April, slip 7 of 15 April drops out; with no first date, sale 90
// of 20 March comes in.
TEST_F(InquiryCompany, DefaultsOfThePeriod) {
    fill_year();
    auto q = query("SALES", "CUST", "C1");
    q.first = Value();
    q.last = Value();
    set_global("LDATE"_sym, date(2026, 4, 12));
    run(q);
    // From 1 April 1990 (the March sale too) to the session end date.
    EXPECT_EQ(numbers(seen(rows)), (std::vector<int>{90, 101}));
}

TEST_F(InquiryCompany, TheQuerySeeksThePartysKeys) {
    fill_year();
    // Of i = 0 to 399, 134 are multiples of 3 and go to P1, the other 266 to P10. The parties are
    // C2 and C10, so C1 gains no line.
    for (int i = 0; i < 400; ++i)
        line(*stock, i % 2 ? "S" : "C", 1000 + i, date(2026, 5, 1 + i % 28), i % 3 ? "P10" : "P1", "B 1",
             i % 2 ? "C10" : "C2");
    // lines_read counts the ledger lines looked at, not the rows listed: 101, 7, 90 and 3 are
    // read, though just 101 and 7 become rows.
    const auto one = run(query("SALES", "CUST", "C1"));
    EXPECT_TRUE(one.opened);
    // The four ledger lines of C1 in P1, and nothing of the other 400.
    EXPECT_EQ(one.lines_read, 4);
    Value fresh(rt::create("STSERVER"_sym));
    // A sales query for a supplier takes the sales of every customer, so the product alone narrows
    // the reading: sale 103 plus the 266 lines added above.
    auto every = query("SALES", "SUP", "S1", "P10");
    every.rows = fresh;
    const auto all = run(every);
    EXPECT_EQ(all.lines_read, 1 + 266);  // the product's own lines only
    EXPECT_EQ(numbers(seen(fresh)).size(), 267u);
}

// Goes back a year the way a caller does: SETCOMPANY turns a company serial into a folder and its
// dates, and the same query runs again with them on the same array.
TEST_F(InquiryCompany, EarlierYearsThroughTheCompanyList) {
    fill_year();
    // Last year's folder, named in the company list relative to the program folder.
    std::filesystem::create_directories(dir.file("Y2025"));
    const std::string last_year = dir.win() + "Y2025\\";
    const std::string here = rt::settings().default_dir;
    // open() follows the default folder, so the masters and lines below land in last year's folder
    // until the old value is put back.
    rt::settings().default_dir = last_year;
    fill_masters();
    {
        auto old = open("STOCK", Value(2));
        line(*old, "S", 55, date(2025, 6, 1), "P1", "B 1", "C1");
        // C10's line must stay out of the result: the party is tested in the earlier year as well.
        line(*old, "S", 56, date(2025, 6, 2), "P1", "B 1", "C10");
        old->CLOSE();
        open("CRDRDTL", Value(2))->CLOSE();
    }
    rt::settings().default_dir = here;
    // The company list is the program folder's: here, the test's own folder.
    Value app = rt::access(GOGLOBALCONST, "APPID"_sym);
    // An application object that is already there is kept and just gets another folder.
    if (!app.is_object()) {
        app = Value(rt::create("APPLICATIONID"_sym));
        set_global("APPID"_sym, app);
    }
    rt::assign(app, "EXECUTABLEDIR"_sym, Value(dir.win()));
    auto list = open("COMPANY", Value(2));
    // Serial "10" also serves the last check of this test, where a search for "1" must not take it
    // as a match by prefix.
    add(*list, {{"COISNO", Value("10")},
                {"CONAME", Value("Apex Distributors 2026-27")},
                {"CODIR", Value("Y2026")},
                {"COSTARTDT", date(2026, 4, 1)},
                {"COENDDT", date(2027, 3, 31)}});
    add(*list, {{"COISNO", Value("2")},
                {"CONAME", Value("Apex Distributors 2025-26")},
                {"CODIR", Value("Y2025")},
                {"COSTARTDT", date(2025, 4, 1)},
                {"COENDDT", date(2026, 3, 31)}});
    list->CLOSE();

    run(query("SALES", "CUST", "C1"));
    Value folder, start, end;
    // The answer is true here and also for the unknown serial further down, so a caller has to
    // look at the folder: blank means that no company has the serial.
    EXPECT_TRUE(trade::SETCOMPANY(Value("2"), folder, start, end));
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(folder)), "Y2025");
    EXPECT_EQ(start.date_value(), date(2025, 4, 1).date_value());
    EXPECT_EQ(end.date_value(), date(2026, 3, 31).date_value());
    auto q = query("SALES", "CUST", "C1");
    // The folder goes in without a closing separator, unlike the one query() sets; the query has
    // to open both forms.
    q.folder = dir.win() + rt::alltrim(rt::string_or_empty(folder));
    q.first = start;
    q.last = end;
    const auto earlier = run(q);
    EXPECT_TRUE(earlier.opened);
    // The earlier year's sale is added after this year's rows.
    EXPECT_EQ(numbers(seen(rows)), (std::vector<int>{101, 7, 55}));

    // "1" is held by no company: not the row of "10".
    EXPECT_TRUE(trade::SETCOMPANY(Value("1"), folder, start, end));
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(folder)), "");
    EXPECT_EQ(start.date_value(), 0);
}

// A folder that cannot be opened is reported through opened, and rows gathered by an earlier run
// stay untouched, so one array can be carried through several years.
TEST_F(InquiryCompany, AMissingYearFolderKeepsTheRowsGathered) {
    fill_year();
    run(query("SALES", "CUST", "C1"));
    auto q = query("SALES", "CUST", "C1");
    q.folder = dir.win() + "NOSUCH\\";
    const auto r = run(q);
    EXPECT_FALSE(r.opened);
    EXPECT_EQ(numbers(seen(rows)), (std::vector<int>{101, 7}));
}

// ---- The row builder on the company's lines.

TEST_F(InquiryCompany, BuilderRowsOfEachKind) {
    fill_year();
    stock->commit();
    // ST_NO finds a line by its document: series letter S, series A and the six-digit number
    // 000101. The builder works on the record its table stands on, so this seek decides what the
    // "ST" row shows.
    stock->SETORDER(Value("ST_NO"), Value());
    stock->seek(Value("SA000101"), false);
    ASSERT_FALSE(stock->eof());
    Value target(rt::create("STSERVER"_sym));
    // Passes an array server as target and no text array; BuilderTextLines does the reverse.
    auto build = [&](const char* kind, DBFSERVER& t, const char* code = "P1") {
        return trade::KNFILLSTARRSERVER({Value(kind), target, Value(), Value(&t), Value(code), Value("Cough Syrup"),
                                       Value("100ML"), Value(0), Value(""), Value(stock), Value("C1"),
                                       Value("Apex Stores")});
    };
    EXPECT_TRUE(build("", *stock));  // no kind: nothing written
    EXPECT_EQ(dynamic_cast<gui::BARRAYSERVER*>(target.object_value())->last_rec(), 0);
    EXPECT_TRUE(build("ST", *stock));
    // Wrong table for the kind: the runtime's type error.
    EXPECT_ANY_THROW(build("CD", *stock));

    auto slips = open("PACKING", Value(2));
    // The slip just added is the table's current record, which is the one the builder reads.
    add(*slips, {{"PKSERIES", Value("A")},
                 {"PKSEQNO", Value(9)},
                 {"PKDATE", date(2026, 4, 16)},
                 {"PKBHNO", Value("B 1")},
                 {"PKQTY", Value(5)},
                 {"PKRATE", Value(100)},
                 {"PKBOXSIZE", Value(0)}});
    EXPECT_TRUE(build("PK", *slips));
    notes->commit();
    notes->SETORDER(Value("CD_NO"), Value());
    notes->go_top();
    EXPECT_TRUE(build("CD", *notes));
    const std::vector<Seen> r = seen(target);
    // Five calls give three rows: the empty kind writes nothing, and the "CD" call that throws
    // leaves no row behind.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].kind, "Dist.Inv");
    EXPECT_DOUBLE_EQ(r[0].rate, 10);
    EXPECT_EQ(r[1].sr, "K");
    EXPECT_EQ(r[1].kind, "PkSlip");
    EXPECT_DOUBLE_EQ(r[1].rate, 100);  // box size 0 divides by 1
    EXPECT_EQ(r[2].sr, "M");           // the replacement note comes first by number
    // Moves to the replacement note's row, the last one built, since seen() ended past it.
    dynamic_cast<gui::BARRAYSERVER*>(target.object_value())->go_bottom();
    EXPECT_DOUBLE_EQ(rt::access(target, "STFREEQTY"_sym).as_number(), 0);
    EXPECT_DOUBLE_EQ(rt::access(target, "STREPLQTY"_sym).as_number(), 0);
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(target, "STDISCTPR"_sym))).back(), '%');
}

TEST_F(InquiryCompany, BuilderTextLines) {
    fill_year();
    stock->commit();
    stock->SETORDER(Value("ST_NO"), Value());
    stock->seek(Value("SA000101"), false);
    // Both calls add to this one array, which Value(texts) shares with the builder; get() counts
    // from 1.
    rt::Array texts;
    auto build = [&](const char* code) {
        trade::KNFILLSTARRSERVER({Value("ST"), Value(), Value(texts), Value(stock), Value(code),
                                Value("Cough Syrup Sugar Free Orange"), Value("100ML"), Value(0), Value(""),
                                Value(stock), Value("C1"), Value("Apex Stores")});
    };
    build("P1");
    build("");
    ASSERT_EQ(texts.size(), 2u);
    const std::string with_code = rt::string_or_empty(texts.get(1));
    const std::string without = rt::string_or_empty(texts.get(2));
    // 79 characters of columns, then the date as yyyymmdd and the series letter, 88 in all.
    EXPECT_EQ(with_code.size(), 79u + 8 + 1);
    EXPECT_EQ(with_code.substr(79), "20260410S");
    EXPECT_EQ(with_code.rfind("Dist.Inv   101 Apr 10, B 1      ", 0), 0u) << with_code;
    // With a product code the name is left out of the line; without one it appears cut to 20
    // characters, "Cough Syrup Sugar Fr".
    EXPECT_EQ(with_code.find("Cough"), std::string::npos);
    EXPECT_NE(with_code.find("   100.00"), std::string::npos);  // the rate as stored
    EXPECT_NE(without.find(" Cough Syrup Sugar Fr "), std::string::npos) << without;
}

// ---- The last lines of a product for the entry windows.

namespace inquiry_query_test {

// Asks for the latest lines of P1. The class inherits the masters but fill_year is not called, so
// the ledger holds just what a test adds.
class LastTransactions : public InquiryCompany {
protected:
    // Returns the entry numbers and leaves the party names of the same rows in names. With an
    // array server as target the returned text array stays empty. seen() can be used because this
    // array answers to the same column names.
    std::vector<int> last(const char* party, const char* kind) {
        Value target(rt::create("LASTTRNARRSERVER"_sym));
        const rt::Array texts =
            trade::GETLASTSIPIDTL({Value(party), Value("P1          "), Value(), target, Value(rt::Symbol(kind))});
        EXPECT_EQ(texts.size(), 0u);
        const std::vector<Seen> r = seen(target);
        names.clear();
        for (const Seen& s : r) names.push_back(s.name);
        return numbers(r);
    }
    // In the order of the numbers last() returned; the next call replaces them.
    std::vector<std::string> names;
};

}  // namespace inquiry_query_test

// Five sales from 1 to 5 May against a limit of four drop number 11. The newer purchase 99 and the
// newer line of P10 do not use up a place.
TEST_F(LastTransactions, TheFourLatestNewestFirst) {
    for (int d = 1; d <= 5; ++d) line(*stock, "S", 10 + d, date(2026, 5, d), "P1", "B 1", "C1");
    line(*stock, "P", 99, date(2026, 5, 9), "P1", "B 1", "C1");   // the latest line is no sale
    line(*stock, "S", 77, date(2026, 5, 8), "P10", "B 1", "C1");  // another product
    stock->commit();
    EXPECT_EQ(last("C1", "SALES"), (std::vector<int>{15, 14, 13, 12}));
    EXPECT_EQ(names.front(), "Apex Stores");
    EXPECT_EQ(last("C10", "SALES"), (std::vector<int>{}));  // never bought it
}

// Two ledger lines are made up to four from the history, 33 and 32 following 22 and 21. The
// history is read for fewer than three ledger lines, so with three of them the list stays at three
// although four would fit.
TEST_F(LastTransactions, TheHistoryMakesUpAShortLedger) {
    line(*stock, "S", 21, date(2026, 5, 1), "P1", "B 1", "C1");
    line(*stock, "S", 22, date(2026, 5, 2), "P1", "B 1", "C1");
    stock->commit();
    auto history = open("STHIST", Value(2));
    for (int d = 1; d <= 3; ++d) line(*history, "C", 30 + d, date(2025, 6, d), "P1", "B 1", "C1");
    history->commit();
    EXPECT_EQ(last("C1", "SALES"), (std::vector<int>{22, 21, 33, 32}));
    // Three in the ledger: the history is not read.
    line(*stock, "S", 23, date(2026, 5, 3), "P1", "B 1", "C1");
    stock->commit();
    EXPECT_EQ(last("C1", "SALES"), (std::vector<int>{23, 22, 21}));
}

TEST_F(LastTransactions, AnyCustomerWhenTheSettingsSaySo) {
    line(*stock, "S", 41, date(2026, 5, 1), "P1", "B 1", "C1");
    line(*stock, "A", 42, date(2026, 5, 2), "P1", "B 1", "C10");
    line(*stock, "P", 43, date(2026, 5, 3), "P1", "B 1", "S1");
    stock->commit();
    // With this setting a sales look-up for C1 takes in C10's line too, and each row names its own
    // party. Purchase 43 is newer than both but is found by the PURCHASE kind alone.
    set_sys("ANYCUST"_sym, Value(true));
    EXPECT_EQ(last("C1", "SALES"), (std::vector<int>{42, 41}));
    EXPECT_EQ(names, (std::vector<std::string>{"Bharat Medicals", "Apex Stores"}));
    EXPECT_EQ(last("S1", "PURCHASE"), (std::vector<int>{43}));
}
