/*
 * Exercises challan lines against table files: whether a challan is still pending, the
 * comma-joined invoice list, the pack and loose arithmetic, and the posting of a line to the stock
 * ledger. Most tests write rows through challan_line, call a CHALLANDTLSERVER method through
 * line() and read the fields back, so the record current in lines decides which row is tested. The
 * later ones add a second work area, an outside append lock and two spawned processes to check the
 * locking. Messages pile up in ui.shown during a test, so checks that count them depend on the
 * order of the calls.
 */
#include <unistd.h>

#include "tables/second-edition-stock/challan.h"
#include "tables/second-edition-stock/cstock.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

class ChallanLinks : public CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    rt::Ref<DBFSERVER> lines;
    // The cast is unchecked: C_PKDTL has to open as a CHALLANDTLSERVER, and lines is set only once
    // SetUp has run.
    CHALLANDTLSERVER& line() { return static_cast<CHALLANDTLSERVER&>(*lines); }

    void SetUp() override {
        CheckedTablesFixture::SetUp();
        lines = open("C_PKDTL");
        // A fatal failure in SetUp keeps the test body from running, so the bodies use lines
        // without testing it again.
        ASSERT_TRUE(lines->used());
    }
    // Appends one line with its three key fields followed by the caller's own. Several tests then
    // call line() without moving, so they count on the new record being the current one.
    void challan_line(const char* ssr, Value no, const char* seq, Row more) {
        Row row{{"LDSSR", Value(ssr)}, {"LDSEQNO", no}, {"LDISEQNO", Value(seq)}};
        row.insert(row.end(), more.begin(), more.end());
        add(*lines, row);
    }
    // A batch master and a product master as the company holds them.
    void masters() {
        auto batches = open("BATCH");
        ASSERT_TRUE(batches->used());
        // The lot number exists only here, so a stock line that shows 890123 must have taken it
        // from the batch master.
        add(*batches, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"LOTNO", Value(890123)}});
        auto products = open("PRODUCT");
        ASSERT_TRUE(products->used());
        add(*products, {{"PDCODE", Value("P1")},
                        {"PDNAME", Value("Paracip")},
                        {"PDPACKING", Value("10x10")},
                        {"PDLOWUNIT", Value(15)}});
        // A factor of 0 serves two cases: the conversion refuses it with a message, the loose rate
        // counts it as 1.
        add(*products, {{"PDCODE", Value("P0")}, {"PDLOWUNIT", Value(0)}});
    }
    // Opens the ledger afresh, so the result gives the number of rows as well as their values,
    // independent of the work area a test holds.
    std::vector<double> ledger_column(const char* field) {
        auto s = open("C_STOCK");
        return numbers(*s, field);
    }
};

// NCONV_STRIP_TAB changes its two quantities in place, so they are put into named values first and
// read back after the call. Packs and loose units return as one pair, to be compared together.
std::pair<double, double> conv(Value product, double packs, double loose, Value factor, bool* result = nullptr) {
    Value p(packs), l(loose);
    bool r = NCONV_STRIP_TAB(product, p, l, factor);
    if (result) *result = r;
    return {p.number_value(), l.number_value()};
}

}  // namespace

TEST_F(ChallanLinks, ChallanIsPendingWhileALineWantsAnInvoiceOrHasAPendingQuantity) {
    challan_line("A", Value(12), "01", {{"PHSEQNO", Value("A000001")}});
    challan_line("A", Value(12), "02", {{"PHSEQNO", Value("A000001")}});
    challan_line("A", Value(13), "01", {{"PHSEQNO", Value("A000001")}});
    challan_line("A", Value(13), "02", {});  // no invoice yet
    challan_line("A", Value(14), "01", {{"PHSEQNO", Value("A000002")}, {"PENDQTY2", Value(3)}});
    lines->SETORDER(Value("LD_NO"), Value());
    // The number arrives as a number, as short text and padded with zeros to six places; the
    // answer must be the same for each.
    for (Value no : {Value(12), Value("12"), Value("000012")}) EXPECT_FALSE(line().ISPANDING(Value("A"), no));
    EXPECT_TRUE(line().ISPANDING(Value("A"), Value(13)));
    EXPECT_TRUE(line().ISPANDING(Value("A"), Value(14)));
    EXPECT_FALSE(line().ISPANDING(Value("A"), Value(15)));  // no lines
    // Series B has no lines here, so its number 12 is not pending; the series is part of the
    // search.
    EXPECT_FALSE(line().ISPANDING(Value("B"), Value(12)));
}

TEST_F(ChallanLinks, InvoiceListGrowsAndShrinksByReference) {
    challan_line("A", Value(1), "01", {});
    struct Step {
        const char* ref;
        bool add;
        const char* list;
    };
    // The steps run on one record, and each starts from the list the step before it stored, so
    // their order cannot be changed.
    const Step steps[] = {
        {"A000001", true, "A000001"},
        {"A000002", true, "A000001,A000002"},
        {"A000003", true, "A000001,A000002,A000003"},
        {"A000002", false, "A000001,A000003"},  // the middle one: the others joined by one ","
        {"A000009", false, "A000001,A000003"},  // not there: unchanged
        {"A000003", false, "A000001,"},         // the last: its comma stays
        {"A000004", true, "A000001,A000004"},   // and goes with the next addition
        {"A000001", false, "A000004"},          // the first
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.ref);
        // An empty third argument still saves, as the check of the field shows; Value(false)
        // further down is what holds the save back.
        EXPECT_EQ(line().UPDATEINVSEQNO(Value(s.ref), Value(s.add), Value()), s.list);
        EXPECT_EQ(rt::rtrim(text(*lines, "PHSEQNO")), s.list);
    }
    // A ninth reference does not fit the field: the list stays as stored.
    for (int i = 2; i <= 8; ++i) line().UPDATEINVSEQNO(Value("C00000" + std::to_string(i)), Value(true), Value());
    // A000004 and seven more make eight references of 7 characters and 7 commas: 56 + 7 = 63.
    EXPECT_EQ(rt::rtrim(text(*lines, "PHSEQNO")).size(), 63u);
    // One more comma and reference make 63 + 8 = 71. The longer list is returned even though the
    // field refuses it, so the return value does not prove a save.
    EXPECT_EQ(line().UPDATEINVSEQNO(Value("C000009"), Value(true), Value()).size(), 71u);
    EXPECT_EQ(rt::rtrim(text(*lines, "PHSEQNO")).size(), 63u);
    EXPECT_TRUE(ui.showed("error", "Invalid Value in Purchase Inv. No. Field"));
    for (int i = 2; i <= 8; ++i) line().UPDATEINVSEQNO(Value("C00000" + std::to_string(i)), Value(false), Value());
    EXPECT_EQ(rt::rtrim(text(*lines, "PHSEQNO")), "A000004,");  // the last removed leaves its comma

    // Without saving: the list is returned, the line keeps its own.
    EXPECT_EQ(line().UPDATEINVSEQNO(Value("B000001"), Value(true), Value(false)), "A000004,B000001");
    EXPECT_EQ(rt::rtrim(text(*lines, "PHSEQNO")), "A000004,");
    // A sale-challan line keeps its list in SISEQNO.
    auto sale = open("C_SPKDTL");
    add(*sale, {{"PKSSR", Value("A")}});
    // One method serves both challan tables and picks the list field to suit; the cast needs
    // C_SPKDTL to open as the same class.
    static_cast<CHALLANDTLSERVER&>(*sale).UPDATEINVSEQNO(Value("I000005"), Value(true), Value());
    EXPECT_EQ(rt::rtrim(text(*sale, "SISEQNO")), "I000005");
}

TEST_F(ChallanLinks, StripAndTabletPairsComeToNormalForm) {
    struct Case {
        double packs, loose, factor;
        bool result;
        double to_packs, to_loose;
    };
    // The pair is worked out as a total of loose units and split again. 2 packs of 10 and 25 loose
    // are 45, so 4 and 5; 0 and -25 give -2 and -5, both parts with the sign of the total. With 0
    // loose units nothing is converted: the result is false and the pair stays, even with a factor
    // of 0.
    const Case cases[] = {
        {2, 25, 10, true, 4, 5}, {0, -25, 10, true, -2, -5}, {3, -5, 10, true, 2, 5}, {1, -10, 10, true, 0, 0},
        {5, 0, 10, false, 5, 0}, {5, 0, 0, false, 5, 0},     {1, -3, 10, true, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.packs) + "/" + std::to_string(c.loose));
        bool r = false;
        EXPECT_EQ(conv(Value(), c.packs, c.loose, Value(c.factor), &r), std::make_pair(c.to_packs, c.to_loose));
        EXPECT_EQ(r, c.result);
    }
    // Checked before any message is provoked: the case with no loose units and a factor of 0 must
    // pass silently.
    EXPECT_TRUE(ui.shown.empty());

    // Starts as true, so the false expected below can only come from the call.
    bool r = true;
    EXPECT_EQ(conv(Value(), 1, 3, Value(0), &r), std::make_pair(1.0, 3.0));
    EXPECT_FALSE(r);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Error");
    EXPECT_EQ(ui.shown[0].text, "Convfactor Factor    0is negative or zero.");

    // The factor of the product master.
    masters();
    // With no factor given, the product's PDLOWUNIT of 15 is used: 15 + 20 = 35 units, so 2 packs
    // and 5 loose.
    EXPECT_EQ(conv(Value("P1"), 1, 20, Value(), &r), std::make_pair(2.0, 5.0));
    EXPECT_TRUE(r);
    EXPECT_EQ(conv(Value("P9"), 1, 20, Value(), &r), std::make_pair(1.0, 20.0));  // not there
    EXPECT_FALSE(r);
    EXPECT_EQ(conv(Value(), 1, 20, Value(), &r), std::make_pair(1.0, 20.0));  // no product
    EXPECT_FALSE(r);
    // An unknown or absent product fails without a message, so the count still stands at the one
    // from the zero factor.
    EXPECT_EQ(ui.shown.size(), 1u);
    conv(Value("P0"), 1, 20, Value(), &r);
    EXPECT_FALSE(r);
    ASSERT_EQ(ui.shown.size(), 2u);
    // The product code appears at its full width of 12, blanks included.
    EXPECT_EQ(ui.shown[1].text, "Convfactor Factor    0of Product (P0          ) is negative or zero.");

    // The pair of a record, written back.
    challan_line("A", Value(1), "01", {{"PENDQTY1", Value(1)}, {"PENDQTY2", Value(-3)}});
    // Here the quantities are given as field names of the record: 1 pack of 10 less 3 units leaves
    // 7 loose.
    EXPECT_TRUE(FCONV_STRIP_TAB(Value(), Value("PENDQTY1"), Value("PENDQTY2"), Value(10), Value(lines)));
    EXPECT_EQ(number(*lines, "PENDQTY1"), 0);
    EXPECT_EQ(number(*lines, "PENDQTY2"), 7);
}

TEST_F(ChallanLinks, PendingQuantityChangesInNormalForm) {
    challan_line("A", Value(1), "01", {{"PENDQTY1", Value(2)}, {"PENDQTY2", Value(2)}, {"CONVFACTOR", Value(10)}});
    // The arguments are changes, not new quantities. 2 - 1 packs and 2 - 3 loose make 1 and -1,
    // which is 9 units at the line's factor of 10.
    EXPECT_TRUE(line().UPDATEPENDQTY(Value(-1), Value(-3)));
    EXPECT_EQ(number(*lines, "PENDQTY1"), 0);
    EXPECT_EQ(number(*lines, "PENDQTY2"), 9);
    EXPECT_TRUE(line().UPDATEPENDQTY(Value(3), Value(15)));  // 3 packs and 24 loose units
    EXPECT_EQ(number(*lines, "PENDQTY1"), 5);
    EXPECT_EQ(number(*lines, "PENDQTY2"), 4);
}

TEST_F(ChallanLinks, ChallanLineBecomesAStockLine) {
    masters();
    challan_line("A", Value(7), "03",
                 {{"LDDATE", date(2024, 6, 1)},
                  {"SUPCD", Value("S1")},
                  {"PDCD", Value("P1")},
                  {"BHNO", Value("B1")},
                  {"TOTQTY1", Value(10)},
                  {"PENDQTY1", Value(4)},
                  {"SCHBASEQTY", Value(10)},
                  {"SCHFREEQTY", Value(1)},
                  {"RATE", Value(12.5)},
                  {"NETRT", Value(11)},
                  {"DISCTYPE", Value("R")},
                  {"TXCD", Value("VAT5")}});
    auto stock = open("C_STOCK");
    // Without quantities or entry number: the pending share, the challan's own numbers.
    EXPECT_TRUE(line().CHLNTOSTOCK({Value(stock), Value(true), Value(), Value(), Value("K")}));
    // Only the series K was passed; the document series, number and line number fall back to the
    // challan's A, 7 and 03.
    EXPECT_EQ(text(*stock, "STSR"), "K");
    EXPECT_EQ(text(*stock, "STSEQSR"), "A");
    EXPECT_EQ(number(*stock, "STSEQNO"), 7);
    EXPECT_EQ(text(*stock, "STISEQNO"), "03");
    EXPECT_EQ(number(*stock, "TOTQTY1"), 4);
    EXPECT_EQ(number(*stock, "TOTQTY2"), 0);
    // The scheme quantity is copied as it stands, not scaled down, although only 4 of the 10 packs
    // are posted.
    EXPECT_EQ(number(*stock, "SCHFREEQTY"), 1);
    EXPECT_EQ(rt::rtrim(text(*stock, "STSTOCKIST")), "S1");
    EXPECT_EQ(text(*stock, "CDISCBASIS"), "%");
    EXPECT_EQ(text(*stock, "DISCTYPE"), " ");  // discount types are off
    EXPECT_EQ(number(*stock, "LOTNO"), 890123);
    EXPECT_EQ(shown(stock->get("STDATE"_sym)), "20240601");

    // Quantities 5 and 0: the second is empty, so the line's own share again; 5 and 3 are taken.
    set_sys("EDITDISCTYPE"_sym, Value(true));
    line().CHLNTOSTOCK({Value(stock), Value(true), Value(5), Value(0), Value("P"), Value("B"), Value(40)});
    EXPECT_EQ(number(*stock, "TOTQTY1"), 4);
    EXPECT_EQ(text(*stock, "STISEQNO"), "\x80\x80");  // the document's first line
    EXPECT_EQ(text(*stock, "DISCTYPE"), "R");
    line().CHLNTOSTOCK({Value(stock), Value(true), Value(5), Value(3), Value("P"), Value("B"), Value("40")});
    EXPECT_EQ(number(*stock, "TOTQTY1"), 5);
    EXPECT_EQ(number(*stock, "TOTQTY2"), 3);
    // The number 40 came first as a number and now as text; the line count goes on from 80 to 81,
    // so both forms reach the same document.
    EXPECT_EQ(text(*stock, "STISEQNO"), "\x80\x81");  // the next line of the same document
    EXPECT_EQ(number(*stock, "STSEQNO"), 40);

    // Not appending: the current line is overwritten.
    line().CHLNTOSTOCK(
        {Value(stock), Value(false), Value(6), Value(1), Value("P"), Value("B"), Value(40), Value("\x80\x81")});
    // The rows are the K line with 4, the first P line with 4, and the second P line, whose 5 has
    // become 6.
    EXPECT_EQ(ledger_column("TOTQTY1"), (std::vector<double>{4, 4, 6}));
}

TEST_F(ChallanLinks, StockLineThatCannotBeWrittenLeavesNothingHalfDone) {
    challan_line("A", Value(7), "03", {{"PDCD", Value("P1")}, {"TOTQTY1", Value(10)}, {"PENDQTY1", Value(10)}});
    auto stock = open("C_STOCK");
    add(*stock, {{"STSR", Value("K")}, {"TOTQTY1", Value(1)}});
    // Another user holds the ledger's line: the overwrite gives up, nothing changes.
    auto other = rt::ref_cast<DBFSERVER>(rt::Ref<rt::Object>(stock->OPENNEW({}).object_value()));
    other->go_to(1);
    ASSERT_TRUE(other->rlock_current());
    EXPECT_TRUE(line().CHLNTOSTOCK({Value(stock), Value(false), Value(), Value(), Value("K")}));
    EXPECT_TRUE(ui.showed("yesno", "Keep Trying to lock record ?"));
    other->unlock();
    stock->refresh();
    EXPECT_EQ(number(*stock, "TOTQTY1"), 1);
    // The challan line carries P1, so a blank product shows that no field at all was written, not
    // just that the quantity survived.
    EXPECT_EQ(text(*stock, "PDCD"), std::string(12, ' '));

    // Another station holds the append lock: no line is added.
    testkit::OtherStation station(dir.file("C_STOCK.DBF"), true);
    ASSERT_TRUE(station.ready());
    EXPECT_TRUE(line().CHLNTOSTOCK({Value(stock), Value(true), Value(), Value(), Value("K")}));
    EXPECT_TRUE(ui.showed("yesno", "Keep Trying to add record ?"));
    // The lock is given up before the next case, which must fail on its quantity and not on the
    // append.
    EXPECT_EQ(station.release(), 0);
    EXPECT_EQ(ledger_column("TOTQTY1"), std::vector<double>{1});

    // A quantity the ledger cannot hold: the message, and no line.
    ui.shown.clear();
    // The 5 packs would fit, but the 12000 loose units do not, and the whole row is dropped
    // instead of being stored in part.
    EXPECT_TRUE(line().CHLNTOSTOCK({Value(stock), Value(true), Value(5), Value(12000), Value("K")}));
    EXPECT_TRUE(ui.showed("error", "Invalid Value in Qty2 Field"));
    EXPECT_EQ(ledger_column("TOTQTY1"), std::vector<double>{1});

    // The line's own pending quantity is kept when its lock is held elsewhere,
    // and the invoice list likewise.
    auto other_line = rt::ref_cast<DBFSERVER>(rt::Ref<rt::Object>(lines->OPENNEW({}).object_value()));
    other_line->go_to(1);
    ASSERT_TRUE(other_line->rlock_current());
    // The new list is returned although the lock prevents the save; the stored field is checked
    // after the refresh.
    EXPECT_EQ(line().UPDATEINVSEQNO(Value("A000001"), Value(true), Value()), "A000001");
    line().UPDATEPENDQTY(Value(-4), Value(0));
    other_line->unlock();
    lines->refresh();
    EXPECT_EQ(rt::rtrim(text(*lines, "PHSEQNO")), "");
    EXPECT_EQ(number(*lines, "PENDQTY1"), 10);
}

TEST_F(ChallanLinks, ProductFiguresOfALine) {
    masters();
    auto products = open("PRODUCT");
    ASSERT_TRUE(products->SETORDER(Value("PD_CD"), Value()));
    challan_line("A", Value(1), "01", {{"PDCD", Value("P1")}, {"RATE", Value(30)}});
    challan_line("A", Value(1), "02", {{"PDCD", Value("P0")}, {"RATE", Value(30)}});
    line().PD1MSTTBL = Value(products);
    lines->go_to(1);
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(access(*lines, "PACKING"))), "10x10");
    // The rate of 30 for a pack, divided by the 15 units of P1, is 2 for a loose unit.
    EXPECT_DOUBLE_EQ(access(*lines, "RATELOOSE").number_value(), 2);
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(access(*lines, "PDNAME"))), "Paracip");  // where the master stands
    lines->go_to(2);
    EXPECT_DOUBLE_EQ(access(*lines, "RATELOOSE").number_value(), 30);  // a factor of 0 counts as 1
}

TEST_F(ChallanLinks, TwoStationsPostingToOneBatchLoseNoQuantity) {
    challan_line("A", Value(7), "01", {{"PDCD", Value("P1")}, {"BHNO", Value("B1")}, {"LDDATE", date(2024, 6, 1)}});
    // The parent closes its tables before the processes start, so each station works on handles it
    // opened itself.
    lines->CLOSE();
    open("C_STOCK")->CLOSE();
    constexpr int kLines = 25;
    auto station = [&](int document) {
        return testkit::spawn([&, document] {
            ui.on_sleep = [] { ::usleep(5000); };  // the lock waits really wait here
            auto challan = open("C_PKDTL", Value(true));
            auto stock = open("C_STOCK", Value(true));
            // A failed check inside the child would not reach the parent's test result, so failure
            // is passed on as exit status 1.
            if (!challan->used() || !stock->used()) return 1;
            auto& l = static_cast<CHALLANDTLSERVER&>(*challan);
            for (int i = 0; i < kLines; ++i)
                l.CHLNTOSTOCK({Value(stock), Value(true), Value(2), Value(1), Value("K"), Value("A"), Value(document),
                               Value(std::string{'\x80', static_cast<char>(128 + i)})});
            return 0;
        });
    };
    // Both stations are started before either is waited for; otherwise their postings would not
    // overlap.
    pid_t first = station(1), second = station(2);
    EXPECT_EQ(testkit::wait_for(first), 0);
    EXPECT_EQ(testkit::wait_for(second), 0);

    // The posted lines are dated 1 June 2024, inside this year, which is set before the quantities
    // are summed.
    set_global("STARTFY"_sym, date(2024, 4, 1));
    set_global("ENDFY"_sym, date(2025, 3, 31));
    auto stock = make_server("C_STOCK", Value(true), Value("St_dt"));
    Value q1(0), q2(0);
    static_cast<C_STOCK&>(*stock).CALCQTY(Value(rt::padr("P1", 12)), Value(rt::padr("B1", 10)), Value(), q1, q2);
    // Two stations with 25 lines each of 2 packs and 1 loose unit give 100 and 50; the loose units
    // are not turned into packs.
    EXPECT_EQ(q1.number_value(), 2 * kLines * 2);
    EXPECT_EQ(q2.number_value(), 2 * kLines);
    EXPECT_EQ(numbers(*stock, "TOTQTY1").size(), static_cast<size_t>(2 * kLines));
}
