// The one-off conversion of old invoice discounts and batch prices, on a
// company with the marker file: invoices of two series, one already
// converted, one without a discount; batches with and without excise
// duty; a run killed half-way; a second station entering documents; the
// tables read back by dbfread.
#include "admin/corruption/zudconvert.h"

#include <gtest/gtest.h>

#include <fstream>

#include "admin/corruption/testkit.h"
#include "core/testkit.h"
#include "core/undolog.h"
#include "platform/os/paths.h"
#include "tables/testkit.h"
#include "trade/register.h"

namespace {

using namespace tablestest;

class ZudConversion : public TablesFixture {
protected:
    rt::Ref<DBFSERVER> invoices, stock, taxes, batches;

    void SetUp() override {
        TablesFixture::SetUp();
        trade::register_classes();
        for (const char* cls : {"SIHDR", "STOCK", "TAXTYPE", "BATCH"}) check(cls);
        set_kn("PACKINGOCTROI"_sym, Value(false));
        set_kn("APPLYCASHDISCON"_sym, Value("N"));
        invoices = open("SIHDR");
        stock = open("STOCK");
        taxes = open("TAXTYPE");
        batches = open("BATCH");
        add(*taxes, {{"TXSEQNO", Value("T5")}, {"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5)}});
        batch("P1", "B1", 100, 90, 12);
        batch("P2", "L 1", 40, 38, 0);
        // Invoice A 1: 10 of P1 at 50 less 10 %, 4 of P2 at 25; 550 after
        // the line discounts, tax 27.50, freight 10, octroi 5.
        invoice("A", 1, 2.5, 0, 10, 5);
        line("A", 1, "P1", "B1", 10, 50, 10);
        line("A", 1, "P2", "L 1", 4, 25, 0);
        invoice("B", 1, 0, 0, 0, 0);  // no discount
        line("B", 1, "P1", "B1", 1, 50, 0);
        invoice("A", 2, 4, 3, 0, 0);  // converted already
        line("A", 2, "P1", "B1", 2, 50, 0);
        for (auto* t : {&invoices, &stock, &taxes, &batches}) (*t)->CLOSE();
        marker();
    }
    void batch(const char* code, const char* no, double sale, double inst, double duty) {
        add(*batches, {{"BHPDCODE", Value(code)},
                       {"BHNO", Value(no)},
                       {"BHSPRICE", Value(sale)},
                       {"BHIPRICE", Value(inst)},
                       {"BHEXDUTY", Value(duty)},
                       {"BHBOXSIZE", Value(1)}});
    }
    void invoice(const char* series, int no, double discount, double cash_rate, double freight, double octroi) {
        add(*invoices, {{"SISERIES", Value(series)},
                        {"SINO", Value(no)},
                        {"SIDISCOUNT", Value(discount)},
                        {"SICDISCRT", Value(cash_rate)},
                        {"SICDISCON", Value(0)},
                        {"SIFREIGHT", Value(freight)},
                        {"SIOCTROI", Value(octroi)}});
    }
    void line(const char* series, int no, const char* code, const char* batch_no, double qty, double rate,
              double discount) {
        add(*stock, {{"STSR", Value("S")},
                     {"STSERIES", Value(series)},
                     {"STSEQNO", Value(no)},
                     {"STPDCODE", Value(code)},
                     {"STBHNO", Value(batch_no)},
                     {"STQTYIN", Value(qty)},
                     {"STFREEQTY", Value(0)},
                     {"STRATE", Value(rate)},
                     {"STBOXSIZE", Value(1)},
                     {"STDISCOUNT", Value(discount)},
                     {"STTXSEQNO", Value("T5")},
                     {"STDATE", date(2026, 5, 4)}});
    }
    std::string marker_path() { return dir.file("ZUDOS2WN.DBF"); }
    void marker() { std::ofstream(marker_path()) << "x"; }
    bool marker_there() { return std::ifstream(marker_path()).good(); }
    std::vector<std::string> read(const char* file, const char* fields) {
        return repairtest::read(os::find_case_insensitive(dir.str(), file), fields);
    }
    std::vector<std::string> invoice_rows() {
        return read("SIHDR.DBF", "SISERIES,SINO,SIDISCOUNT,SICDISCRT,SICDISCON");
    }
    std::vector<std::string> batch_rows() { return read("BATCH.DBF", "BHPDCODE,BHNO,BHSPRICE,BHIPRICE"); }
};

}  // namespace

TEST_F(ZudConversion, DiscountsMoveToTheCashDiscountAndDutyIntoThePricesOnce) {
    ASSERT_TRUE(corruption::CONVZUDFROMDOSTOWIN());
    // 550 + 27.50 - 10 - 5 on the net amount.
    EXPECT_EQ(invoice_rows(), (std::vector<std::string>{"A|1|0.0|2.5|562.5", "B|1|0.0|0.0|0.0", "A|2|4.0|3.0|0.0"}));
    EXPECT_EQ(batch_rows(), (std::vector<std::string>{"P1|B1|112.0|102.0", "P2|L 1|40.0|38.0"}));
    EXPECT_FALSE(marker_there());
    // Without the marker nothing more happens.
    EXPECT_FALSE(corruption::CONVZUDFROMDOSTOWIN());
    EXPECT_EQ(batch_rows(), (std::vector<std::string>{"P1|B1|112.0|102.0", "P2|L 1|40.0|38.0"}));
}

TEST_F(ZudConversion, TheBaseFollowsTheSettings) {
    const std::pair<std::pair<bool, const char*>, const char*> cases[] = {
        {{true, "N"}, "567.5"},   // the octroi not deducted
        {{false, "G"}, "550.0"},  // the items after their discounts
        {{false, "T"}, "550.0"},
    };
    for (const auto& [given, want] : cases) {
        SCOPED_TRACE(given.second);
        auto t = open("SIHDR");
        t->lib_setorder(Value(0));
        t->go_top();
        edit(*t, {{"SIDISCOUNT", Value(2.5)}, {"SICDISCRT", Value(0)}});
        t->CLOSE();
        marker();
        set_kn("PACKINGOCTROI"_sym, Value(given.first));
        set_kn("APPLYCASHDISCON"_sym, Value(given.second));
        ASSERT_TRUE(corruption::CONVZUDFROMDOSTOWIN());
        EXPECT_EQ(invoice_rows()[0], std::string("A|1|0.0|2.5|") + want);
    }
}

TEST_F(ZudConversion, ARunKilledHalfWayIsUndoneAndRunsAgainWhole) {
    repairtest::expect_undone_after_kills<std::vector<std::string>>(
        {"discount conversion#1", "discount conversion#2"}, [] { return corruption::CONVZUDFROMDOSTOWIN() ? 0 : 1; },
        [this] {
            auto rows = invoice_rows();
            for (const std::string& b : batch_rows()) rows.push_back(b);
            rows.push_back(marker_there() ? "marker" : "no marker");
            return rows;
        });
    ASSERT_TRUE(corruption::CONVZUDFROMDOSTOWIN());
    EXPECT_EQ(batch_rows(), (std::vector<std::string>{"P1|B1|112.0|102.0", "P2|L 1|40.0|38.0"}));
}

// Documents open on another station keep the conversion from starting; a
// conversion under way keeps another station from entering documents.
TEST_F(ZudConversion, ItAndDocumentEntryOnAnotherStationKeepEachOtherOut) {
    const auto invoices_before = invoice_rows();
    const auto batches_before = batch_rows();
    {
        testkit::StationEnteringDocuments other;
        ASSERT_TRUE(other.took());
        EXPECT_FALSE(corruption::CONVZUDFROMDOSTOWIN());
        ASSERT_TRUE(ui.showed_only("warning", testkit::documents_open_warning("Invoice Discount Conversion")));
        EXPECT_EQ(invoice_rows(), invoices_before);
        EXPECT_EQ(batch_rows(), batches_before);
        EXPECT_TRUE(marker_there());
        EXPECT_EQ(other.end(), 0);
    }
    // Stopped after its first invoice: the entry is refused and named.
    testkit::StoppedWriter w("discount conversion#1", [] { return corruption::CONVZUDFROMDOSTOWIN() ? 0 : 1; });
    ASSERT_TRUE(w.stopped());
    EXPECT_TRUE(testkit::entry_refused_for("Invoice Discount Conversion"));
    EXPECT_EQ(w.go_on(), 0);
    EXPECT_EQ(invoice_rows(), (std::vector<std::string>{"A|1|0.0|2.5|562.5", "B|1|0.0|0.0|0.0", "A|2|4.0|3.0|0.0"}));
    EXPECT_EQ(batch_rows(), (std::vector<std::string>{"P1|B1|112.0|102.0", "P2|L 1|40.0|38.0"}));
    EXPECT_FALSE(marker_there());
}

// The conversion ends with a box counting the invoices and batches it
// changed, beside an invoice converted already, one without a discount and
// a batch without duty; a folder whose data needs nothing says so.
TEST_F(ZudConversion, TheClosingBoxCountsTheInvoicesAndBatchesChanged) {
    ASSERT_TRUE(corruption::CONVZUDFROMDOSTOWIN());
    ASSERT_TRUE(ui.showed_only("info", "Invoice Discount Conversion",
                               "The data taken over from the DOS version was converted.\r\n"
                               "1 invoice(s) given their discount as a cash discount.\r\n"
                               "1 batch(es) given their excise duty in the sale and institutional prices."));
    EXPECT_EQ(invoice_rows(), (std::vector<std::string>{"A|1|0.0|2.5|562.5", "B|1|0.0|0.0|0.0", "A|2|4.0|3.0|0.0"}));
    EXPECT_EQ(batch_rows(), (std::vector<std::string>{"P1|B1|112.0|102.0", "P2|L 1|40.0|38.0"}));

    // No discount left to move and no duty: the marker put back, nothing
    // changes and the box says so.
    auto b = open("BATCH");
    b->lib_setorder(Value(0));
    b->go_top();
    edit(*b, {{"BHEXDUTY", Value(0)}});
    b->CLOSE();
    marker();
    ui.shown.clear();
    const auto invoices_before = invoice_rows();
    ASSERT_TRUE(corruption::CONVZUDFROMDOSTOWIN());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "The data taken over from the DOS version was converted.\r\nNothing needed changing.");
    EXPECT_EQ(invoice_rows(), invoices_before);
    EXPECT_EQ(batch_rows(), (std::vector<std::string>{"P1|B1|112.0|102.0", "P2|L 1|40.0|38.0"}));
    EXPECT_FALSE(marker_there());
}


namespace {

// Killed at each of its steps and at its writes, and given a full disk
// from its writes on: the invoices and batches are as before with the
// marker there, or converted once with the marker gone, once the company
// is opened; the conversion done again ends as one whole conversion (the
// prices raised once).
TEST_F(ZudConversion, KilledAtEachStepOrOnAFullDiskTheConversionIsWholeOrAbsent) {
    const tooltrials::Counts c = repairtest::trials_of<std::vector<std::string>>(
        dir.str(), [] { return corruption::CONVZUDFROMDOSTOWIN(); },
        [this] {
            auto rows = invoice_rows();
            for (const std::string& b : batch_rows()) rows.push_back(b);
            rows.push_back(marker_there() ? "marker" : "no marker");
            return rows;
        });
    EXPECT_GT(c.kills + c.fulls, 3);
    ui.shown.clear();
    errors.clear();
}

}  // namespace
