// The packing-slip repair routines called by name on a distributor's
// tables, each with the order its caller selects: invoice lines found by
// their whole identity, by slip and by document, "K" lines made, packing
// lines made again from invoice lines, and the recheck's error entries.
#include "trade/validation/packingrepairs.h"

#include <gtest/gtest.h>

#include "platform/runtime/byref.h"
#include "platform/runtime/functions.h"
#include "trade/validation/testkit.h"

using namespace validationtest;

namespace packingrepairs_test {

struct Invoice {
    const char* sr = "";
    const char* series = "";
    double no = 0;
};

class PackingRepairs : public StockRepairs {
protected:
    rt::Ref<DBFSERVER> packing, slips;

    void SetUp() override {
        StockRepairs::SetUp();
        packing = open("PACKING", Value(2));
        slips = open("PKHDR", Value(2));
        ASSERT_TRUE(packing->used() && slips->used());
        ASSERT_TRUE(packing->lib_setorder(Value("PK_NO")));
        ASSERT_TRUE(slips->lib_setorder(Value("PH_NO")));
    }
    void TearDown() override {
        // The temporary orders go with the test's folder.
        StockRepairs::TearDown();
    }
    // An order of the stock table made for the test, as the reposting's
    // caller makes it, and selected.
    void stock_order(const char* tag, const char* key) {
        rt::send(*stock, "CREATEORDER"_sym, {Value(tag), Value(), Value(key)});
        ASSERT_TRUE(stock->lib_setorder(Value(tag))) << tag;
    }
    void by_identity() {
        stock_order("ST_PK4",
                    "STSR+STSERIES+str(STSEQNO,6)+str(STOSEQNO,6)+DTOS(STDATE)+STPDCODE+Padl(Alltrim(STBHNO),10)+"
                    "str(STMRP,12)+str(STQTYIN,6)+str(STFREEQTY,6)");
    }
    void by_slip() { stock_order("ST_PK1", "STCHSERIES+Str(STCHSEQNO,6)+Str(STOSEQNO,6)"); }
    void by_document() { stock_order("ST_PK2", "STSR+STSERIES+Str(STSEQNO,6)+Str(STOSEQNO,6)"); }

    void header(const char* series, double no, const char* customer) {
        add(*slips, {{"PHSERIES", Value(series)}, {"PHSEQNO", Value(no)}, {"PHDATE", date(2026, 5, 2)},
                     {"PHSTOCKIST", Value(customer)}});
    }
    // A packing line; `more` overrides what it is given by default.
    void slip_line(const char* series, double no, double detail, Invoice into = {}, Row more = {}) {
        Row row{{"PKSERIES", Value(series)},   {"PKSEQNO", Value(no)},          {"PKISEQNO", Value(detail)},
                {"PKDATE", date(2026, 5, 2)},  {"PKSTOCKIST", Value("C 01")},   {"PKPDCODE", Value("P1")},
                {"PKBHNO", Value("B 1")},      {"PKQTY", Value(10)},            {"PKFREEQTY", Value(1)},
                {"PKMRP", Value(30)},          {"PKRATE", Value(20)},           {"PKSTSR", Value(into.sr)},
                {"PKSTSERIES", Value(into.series)}, {"PKSTSEQNO", Value(into.no)}};
        for (const auto& m : more)
            for (auto& r : row)
                if (std::string(r.first) == m.first) r.second = m.second;
        for (const auto& m : more) {
            bool there = false;
            for (auto& r : row) there = there || std::string(r.first) == m.first;
            if (!there) row.push_back(m);
        }
        add(*packing, row);
    }
    // A stock line of the same goods; `more` overrides as above.
    void stock_line(const char* sr, const char* series, double no, double detail, const char* slip_series = "",
                    double slip_no = 0, Row more = {}) {
        Row row{{"STSR", Value(sr)},           {"STSERIES", Value(series)},        {"STSEQNO", Value(no)},
                {"STOSEQNO", Value(detail)},   {"STDATE", date(2026, 5, 2)},       {"STPDCODE", Value("P1")},
                {"STBHNO", Value("B 1")},      {"STQTYIN", Value(10)},             {"STFREEQTY", Value(1)},
                {"STMRP", Value(30)},          {"STRATE", Value(20)},              {"STSTOCKIST", Value("C 01")},
                {"STCHSERIES", Value(slip_series)}, {"STCHSEQNO", Value(slip_no)}};
        for (const auto& m : more)
            for (auto& r : row)
                if (std::string(r.first) == m.first) r.second = m.second;
        for (const auto& m : more) {
            bool there = false;
            for (auto& r : row) there = there || std::string(r.first) == m.first;
            if (!there) row.push_back(m);
        }
        add(*stock, row);
    }
    void all_written() {
        commit_all();
        packing->commit();
        slips->commit();
    }
    Value call(const char* routine, std::initializer_list<Value> args) {
        return rt::call_function(rt::Symbol(routine), std::vector<Value>(args));
    }
    std::vector<std::string> stock_lines() {
        return read("STOCK.DBF", "STSR,STSERIES,STSEQNO,STOSEQNO,STPDCODE,STBHNO,STQTYIN,STCHSERIES,STCHSEQNO");
    }
    std::vector<std::string> slip_lines() {
        return read("PACKING.DBF", "PKSERIES,PKSEQNO,PKISEQNO,PKSTOCKIST,PKPDCODE,PKQTY,PKSTSR,PKSTSERIES,PKSTSEQNO");
    }
};

}  // namespace packingrepairs_test

using namespace packingrepairs_test;

TEST_F(PackingRepairs, UpdChlnNoFillsOnlyAnEmptyReferenceOfTheLineOfTheSameIdentity) {
    // A/1 went into S-A 10 (two lines); the invoice's first line lost its
    // reference, the second names slip B/4.
    slip_line("A", 1, 1, {"S", "A", 10});
    slip_line("A", 1, 2, {"S", "A", 10});
    stock_line("S", "A", 10, 1);
    stock_line("S", "A", 10, 2, "B", 4);
    all_written();
    by_identity();
    for (packing->go_top(); !packing->eof(); packing->skip(1))
        EXPECT_TRUE(rt::is_true(call("UPDCHLNNO", {Value(stock), Value(packing)})));
    EXPECT_EQ(stock_lines(), (std::vector<std::string>{"S|A|10|1|P1|B 1|10|A|1", "S|A|10|2|P1|B 1|10|B|4"}));
}

TEST_F(PackingRepairs, UpdChlnNoFindsNoLineThatDiffersInAnyPartOfItsIdentity) {
    // The same invoice line but for one part each.
    const Row differing[] = {{{"STDATE", date(2026, 5, 3)}},
                             {{"STBHNO", Value("B 2")}},
                             {{"STMRP", Value(31)}},
                             {{"STQTYIN", Value(9)}},
                             {{"STFREEQTY", Value(2)}},
                             {{"STPDCODE", Value("P2")}}};
    double no = 10;
    for (const Row& d : differing) {
        slip_line("A", no, 1, {"S", "A", no});
        stock_line("S", "A", no, 1, "", 0, d);
        ++no;
    }
    // A packing line that is not converted asks for nothing.
    slip_line("A", 30, 1);
    stock_line("S", "", 0, 1);
    all_written();
    by_identity();
    for (packing->go_top(); !packing->eof(); packing->skip(1)) call("UPDCHLNNO", {Value(stock), Value(packing)});
    for (const std::string& l : stock_lines()) EXPECT_EQ(l.substr(l.size() - 3), "||0") << l;
    // A batch written with blanks before it is the same batch.
    slip_line("A", 40, 1, {"S", "A", 40}, {{"PKBHNO", Value("  B 1")}});
    stock_line("S", "A", 40, 1);
    all_written();
    ASSERT_TRUE(packing->seek(Value("A000040000001"), false));
    call("UPDCHLNNO", {Value(stock), Value(packing)});
    EXPECT_EQ(stock_lines().back(), "S|A|40|1|P1|B 1|10|A|40");
}

TEST_F(PackingRepairs, UpdStkTakesTheInvoiceItsLineWentIntoAndKeepsALinkWithoutOne) {
    // A/1's line went into C-B 20; A/2 names S-A 9, which has no line;
    // A/3 names nothing and has no invoice line; A/4's line is a "K" line.
    slip_line("A", 1, 1);
    stock_line("C", "B", 20, 1, "A", 1);
    slip_line("A", 2, 1, {"S", "A", 9});
    slip_line("A", 3, 1);
    slip_line("A", 4, 1);
    stock_line("K", "A", 4, 1, "A", 4);
    all_written();
    by_slip();
    rt::send(*stock, "SETFILTER"_sym, {Value(), Value("STSR $ 'CSAO'")});
    for (packing->go_top(); !packing->eof(); packing->skip(1))
        EXPECT_TRUE(rt::is_true(call("UPDSTK", {Value(stock), Value(packing)})));
    rt::send(*stock, "CLEARFILTER"_sym);
    EXPECT_EQ(slip_lines(), (std::vector<std::string>{"A|1|1|C 01|P1|10|C|B|20", "A|2|1|C 01|P1|10|S|A|9",
                                                      "A|3|1|C 01|P1|10|||0", "A|4|1|C 01|P1|10|||0"}));
}

TEST_F(PackingRepairs, AddUpdStkPackMakesTheMissingKLineAndClearsTheLinkEitherWay) {
    set_sys("INVREMWIDTH"_sym, Value(0));
    set_sys("CARGOWIDTH"_sym, Value(0));
    // A/1 has its "K" line but claims S-A 5; A/2 has none.
    slip_line("A", 1, 1, {"S", "A", 5});
    stock_line("K", "A", 1, 1);
    slip_line("A", 2, 3, {}, {{"PKQTY", Value(4)}, {"PKSTOCKIST", Value("C 07")}});
    all_written();
    by_document();
    for (packing->go_top(); !packing->eof(); packing->skip(1))
        EXPECT_TRUE(rt::is_true(call("ADDUPDSTKPACK", {Value(stock), Value(packing), Value(false)})));
    stock->commit();
    EXPECT_EQ(slip_lines(), (std::vector<std::string>{"A|1|1|C 01|P1|10|||0", "A|2|3|C 07|P1|4|||0"}));
    EXPECT_EQ(stock_lines(), (std::vector<std::string>{"K|A|1|1|P1|B 1|10||0", "K|A|2|3|P1|B 1|4||None"}));
    EXPECT_EQ(read("STOCK.DBF", "STSTOCKIST").back(), "C 07");
    // Run again, nothing more is made.
    for (packing->go_top(); !packing->eof(); packing->skip(1))
        call("ADDUPDSTKPACK", {Value(stock), Value(packing), Value(false)});
    EXPECT_EQ(stock_lines().size(), 2u);
}

TEST_F(PackingRepairs, AppendInPackingMakesALostLineAgainFromItsInvoiceLineWhileTheSlipHasItsHeader) {
    header("A", 5, "C 05");
    // The invoice C-A 20 was made from A/5 (its line 2 lost) and from A/6,
    // which has no header any more.
    slip_line("A", 5, 1, {"C", "A", 20});
    stock_line("C", "A", 20, 1, "A", 5);
    stock_line("C", "A", 20, 2, "A", 5, {{"STQTYIN", Value(7)}, {"STCARGO", Value("TRUCK 9")}, {"STPART", Value("R1")}});
    stock_line("C", "A", 20, 3, "A", 6);
    all_written();
    auto run = [&](int width) {
        set_sys("CARGOWIDTH"_sym, Value(width));
        set_sys("INVREMWIDTH"_sym, Value(width));
        for (stock->go_top(); !stock->eof(); stock->skip(1))
            EXPECT_TRUE(rt::is_true(call("APPENDINPACKING", {Value(slips), Value(packing), Value(stock)})));
        packing->commit();
    };
    run(0);
    auto lines = slip_lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "A|5|2|C 05|P1|7|C|A|20");
    // Without the cargo and the remark in use their fields stay empty.
    EXPECT_EQ(read("PACKING.DBF", "PKCARGO,PKPART,PKRATE,PKMRP,PKDATE,PKBHNO")[1], "||20.0|30.0|2026-05-02|B 1");
    // With them the line takes them; the lines made before are not made twice.
    stock_line("C", "A", 20, 4, "A", 5, {{"STCARGO", Value("TRUCK 9")}, {"STPART", Value("R1")}});
    all_written();
    run(10);
    lines = slip_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "A|5|4|C 05|P1|10|C|A|20");
    EXPECT_EQ(read("PACKING.DBF", "PKCARGO,PKPART")[2], "TRUCK 9|R1");
}

TEST_F(PackingRepairs, RecheckListsEachDisagreeingInvoiceOnceAndClearsAFalseConversionMark) {
    // A/1 went into S-A 10 and agrees but for what the check leaves aside:
    // the free quantity's fraction, the invoice series, date, rate and
    // discount.
    slip_line("A", 1, 1, {"S", "B", 10}, {{"PKFREEQTY", Value(1.5)}, {"PKRATE", Value(25)}, {"PKDATE", date(2026, 5, 1)}});
    stock_line("S", "A", 10, 1, "A", 1, {{"STDISCOUNT", Value(5)}});
    // A/2 went into C-A 11 with 10 + 1, its two invoice lines hold 9 + 1:
    // one entry for the invoice.
    slip_line("A", 2, 1, {"C", "A", 11});
    slip_line("A", 2, 2, {"C", "A", 11});
    stock_line("C", "A", 11, 1, "A", 2, {{"STQTYIN", Value(9)}});
    stock_line("C", "A", 11, 2, "A", 2, {{"STQTYIN", Value(9)}});
    // A/3 keeps its "K" line but claims an invoice: the claim goes, no entry.
    slip_line("A", 3, 1, {"S", "A", 12});
    stock_line("K", "A", 3, 1);
    // A "K" line of a slip line that is not there: an entry.
    stock_line("K", "A", 4, 1);
    // An invoice line of no slip and a line of another kind: nothing.
    stock_line("S", "A", 13, 1);
    stock_line("P", "A", 14, 1, "A", 1);
    all_written();
    Value errors;
    for (stock->go_top(); !stock->eof(); stock->skip(1)) {
        std::vector<Value> args{Value(stock), Value(packing), errors};
        rt::ByRefCall by_ref(args, {2});
        EXPECT_TRUE(rt::is_true(rt::call_function("RECHKPACKING"_sym, by_ref.args())));
        errors = args[2];
    }
    ASSERT_TRUE(errors.is_array());
    std::vector<std::string> entries;
    for (const Value& e : errors.array_value().items()) entries.push_back(rt::string_or_empty(e));
    EXPECT_EQ(entries, (std::vector<std::string>{"CA000002", "KA000004"}));
    const auto lines = slip_lines();
    EXPECT_EQ(lines[3], "A|3|1|C 01|P1|10|||0");
    EXPECT_EQ(lines[0], "A|1|1|C 01|P1|10|S|B|10");
    // The caller's own list gets the new entries behind its own, once.
    rt::Array given{Value("KA000004")};
    for (stock->go_top(); !stock->eof(); stock->skip(1))
        call("RECHKPACKING", {Value(stock), Value(packing), Value(given)});
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(rt::string_or_empty(given.get(2)), "CA000002");
}

TEST_F(PackingRepairs, ARoutineHandedNoTablesDoesNothing) {
    for (const char* r : {"UPDCHLNNO", "UPDSTK", "ADDUPDSTKPACK", "APPENDINPACKING", "RECHKPACKING"})
        EXPECT_TRUE(rt::is_true(call(r, {Value(), Value("STOCK")}))) << r;
}
