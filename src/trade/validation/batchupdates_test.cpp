// The batch rate updates over a distributor's folder: the institution and
// net prices of the picked groups' batches from their latest purchase
// lines, the fall-backs of batches without one, the "BNR" mark, a second
// station entering documents, and a run killed half-way. Read back by
// dbfread against rates worked out by hand.
#include "trade/validation/batchupdates.h"

#include <gtest/gtest.h>

#include "core/testkit.h"
#include "core/undolog.h"
#include "trade/validation/testkit.h"

using namespace validationtest;

namespace {

class BatchRates : public StockRepairs {
protected:
    rt::Ref<DBFSERVER> invoices, purmas, groups, attributes, marks;

    void SetUp() override {
        StockRepairs::SetUp();
        invoices = open("PIHDR", Value(2));
        purmas = open("PURMAS", Value(2));
        groups = open("GROUP", Value(2));
        attributes = open("ATTRIBS", Value(2));
        marks = open("ATLIST", Value(2));
        for (auto* t : {&invoices, &purmas, &groups, &attributes, &marks}) ASSERT_TRUE((*t)->used());
        set_sys("OTHPRICE"_sym, Value("Inst."));
        // No tax: a line's rate is its rate less its trade discount.
        tax("T0", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(0)}, {"TXPOSTAC", Value("PURCH")}});
        add(*purmas, {{"PMNAME", Value("IP")}, {"PMIPFLAG", Value(true)}, {"PMTDFLAG", Value("R")}});
        add(*purmas, {{"PMNAME", Value("CASH")}, {"PMIPFLAG", Value(false)}, {"PMTDFLAG", Value("R")}});
        add(*groups, {{"GPCODE", Value("G1")}, {"GPNAME", Value("Alpha")}, {"GPPMNAME", Value("IP")}});
        add(*groups, {{"GPCODE", Value("G10")}, {"GPNAME", Value("Beta")}, {"GPPMNAME", Value("IP")}});
        invoice(1, "IP", date(2026, 5, 1));
        invoice(2, "IP", date(2026, 6, 1));
        invoice(3, "IP", date(2026, 5, 15));
        invoice(4, "CASH", date(2026, 5, 20));
    }
    void invoice(int no, const char* method, Value day) {
        add(*invoices, {{"PISERIES", Value("A")},
                        {"PISEQNO", Value(no)},
                        {"PIPMNAME", Value(method)},
                        {"PIDATE", day},
                        {"PIDISCOUNT", Value(0)}});
    }
    void in_group(const char* code, const char* group) {
        add(*products, {{"PDCODE", Value(code)}, {"PDNAME", Value(code)}, {"PDGPCODE", Value(group)},
                        {"PDPRINTORD", Value(0)}, {"PDPDISC", Value(0)}});
    }
    void bought(const char* code, const char* no, int invoice_no, Value day, double qty, double rate, double td,
                Row more = {}) {
        Row row{{"STSR", Value("P")},      {"STSERIES", Value("A")},   {"STSEQNO", Value(invoice_no)},
                {"STDATE", day},           {"STPDCODE", Value(code)},  {"STBHNO", Value(no)},
                {"STQTYIN", Value(qty)},   {"STFREEQTY", Value(0)},    {"STREPLQTY", Value(0)},
                {"STRATE", Value(rate)},   {"STBOXSIZE", Value(1)},    {"STDISCOUNT", Value(td)},
                {"STEXTDON", Value(0)},    {"STDISCTPR", Value(0)},    {"STTXSEQNO", Value("T0")}};
        row.insert(row.end(), more.begin(), more.end());
        add(*stock, row);
    }
    void sold(const char* code, const char* no, Value day, double rate) {
        add(*stock, {{"STSR", Value("S")},    {"STSERIES", Value("A")},  {"STSEQNO", Value(9)},
                     {"STDATE", day},         {"STPDCODE", Value(code)}, {"STBHNO", Value(no)},
                     {"STQTYIN", Value(1)},   {"STRATE", Value(rate)},   {"STBOXSIZE", Value(1)},
                     {"STTXSEQNO", Value("T0")}});
    }
    void commit() {
        commit_all();
        for (auto* t : {&invoices, &purmas, &groups, &attributes, &marks}) (*t)->commit();
        taxes->commit();
    }
    std::vector<std::string> rates(const char* field) {
        return read("BATCH.DBF", (std::string("BHPDCODE,BHNO,") + field).c_str());
    }
};

}  // namespace

// P1 of group G1: B1 bought at 20 less 10% (18), B2 bought twice, latest
// at 30 for 10 with 2 free (25 a unit over 12), B3 never bought (MRP 50
// at the ratio of B2, the latest purchase: 25 / 40), "B 4" bought on
// replacement only at 12. P2 has no purchase at all and keeps the mark;
// P1 and P3 (no batch) lose theirs. G10 is not picked.
TEST_F(BatchRates, NetRatesFromTheLatestPurchaseAndTheRatioOfTheLatestInvoice) {
    in_group("P1", "G1");
    in_group("P2", "G1");
    in_group("P3", "G1");
    in_group("Q1", "G10");
    auto bh = [&](const char* code, const char* no, double mrp) {
        batch_row(code, no, {{"BHMRP", Value(mrp)}, {"BHBOXSIZE", Value(1)}, {"BHNPRICE", Value(0)}});
    };
    bh("P1", "B1", 30);
    bh("P1", "B2", 40);
    bh("P1", "B3", 50);
    bh("P1", "B 4", 15);
    bh("P2", "X1", 10);
    bh("Q1", "Y1", 10);
    bought("P1", "B1", 1, date(2026, 5, 1), 10, 20, 10);
    sold("P1", "B1", date(2026, 8, 1), 99);
    bought("P1", "B2", 1, date(2026, 4, 10), 10, 10, 10);
    bought("P1", "B2", 2, date(2026, 6, 1), 10, 30, 0, {{"STFREEQTY", Value(2)}});
    sold("P1", "B3", date(2026, 7, 1), 50);
    bought("P1", "B 4", 3, date(2026, 5, 15), 0, 12, 0, {{"STREPLQTY", Value(5)}});
    bought("Q1", "Y1", 1, date(2026, 5, 1), 10, 20, 0);
    for (const char* p : {"P1", "P3"}) add(*marks, {{"ALATCODE", Value("BNR")}, {"ALPDCODE", Value(p)}});
    commit();

    std::vector<std::string> progress;
    const trade::BatchUpdate r =
        trade::update_batch_net_rates({"G1"}, [&](const std::string& t) { progress.push_back(t); });
    ASSERT_TRUE(r.done);
    EXPECT_EQ(r.written, 4);
    EXPECT_EQ(rates("BHNPRICE"), (std::vector<std::string>{"P1|B1|18.0", "P1|B2|25.0", "P1|B3|31.25",
                                                           "P1|B 4|12.0", "P2|X1|0.0", "Q1|Y1|0.0"}));
    EXPECT_EQ(read("ATLIST.DBF", "ALATCODE,ALPDCODE"), (std::vector<std::string>{"BNR|P2"}));
    EXPECT_EQ(read("ATTRIBS.DBF", "ATCODE,ATNAME,ATDESC"),
              (std::vector<std::string>{"BNR|Net Rate Not Updated|Net Rate Not Updated"}));
    EXPECT_EQ(progress, (std::vector<std::string>{"Updating Net Rate for G1"}));

    // A second run marks nothing twice.
    ASSERT_TRUE(trade::update_batch_net_rates({"G1"}, {}).done);
    EXPECT_EQ(read("ATLIST.DBF", "ALATCODE,ALPDCODE"), (std::vector<std::string>{"BNR|P2"}));
    EXPECT_EQ(read("ATTRIBS.DBF", "ATCODE").size(), 1u);
}

// With the latest purchased batch at MRP 0 no batch is filled from the
// ratio.
TEST_F(BatchRates, NoRatioFromALatestPurchaseWithoutMrp) {
    in_group("P1", "G1");
    batch_row("P1", "B1", {{"BHMRP", Value(30)}, {"BHBOXSIZE", Value(1)}, {"BHNPRICE", Value(0)}});
    batch_row("P1", "B2", {{"BHMRP", Value(0)}, {"BHBOXSIZE", Value(1)}, {"BHNPRICE", Value(0)}});
    batch_row("P1", "B3", {{"BHMRP", Value(50)}, {"BHBOXSIZE", Value(1)}, {"BHNPRICE", Value(4)}});
    bought("P1", "B1", 1, date(2026, 5, 1), 10, 20, 10);
    bought("P1", "B2", 2, date(2026, 6, 1), 10, 30, 0);
    commit();
    ASSERT_TRUE(trade::update_batch_net_rates({"G1"}, {}).done);
    EXPECT_EQ(rates("BHNPRICE"), (std::vector<std::string>{"P1|B1|18.0", "P1|B2|30.0", "P1|B3|4.0"}));
}

// G1's purchase type has the IP flag. B1 (stock 5) from its purchase line,
// on the charged quantity only (180 / 10); B2 (no stock) from its opening
// figures, 10 at 8; B3 (MRP 60, nothing of its own) from B1, the first
// priced batch, by the MRPs (18 x 60 / 30); "B 4" bought under a type
// without the flag takes the price of B1, a batch of the same MRP. Y1 of
// the unpicked G10 keeps its price.
TEST_F(BatchRates, InstitutionPricesFromPurchasesOpeningsOrAnotherBatch) {
    in_group("P1", "G1");
    in_group("Q1", "G10");
    auto bh = [&](const char* code, const char* no, double mrp, Row more) {
        Row row{{"BHMRP", Value(mrp)}, {"BHBOXSIZE", Value(1)}, {"BHIPRICE", Value(0)}, {"BHPTXSEQNO", Value("T0")}};
        row.insert(row.end(), more.begin(), more.end());
        batch_row(code, no, row);
    };
    bh("P1", "B1", 30, {{"BHCURQTY", Value(5)}});
    bh("P1", "B2", 40, {{"BHOPQTY", Value(10)}, {"BHPPRICE", Value(8)}});
    bh("P1", "B3", 60, {});
    bh("P1", "B 4", 30, {{"BHCURQTY", Value(4)}});
    bh("Q1", "Y1", 10, {{"BHIPRICE", Value(7)}, {"BHOPQTY", Value(10)}, {"BHPPRICE", Value(5)}});
    bought("P1", "B1", 1, date(2026, 5, 1), 10, 20, 10, {{"STFREEQTY", Value(2)}});
    bought("P1", "B2", 2, date(2026, 6, 1), 10, 99, 0);  // no stock left: never read
    bought("P1", "B 4", 4, date(2026, 5, 20), 10, 50, 0);
    commit();
    std::vector<std::string> progress;
    const trade::BatchUpdate r =
        trade::update_institution_rates({"G1"}, [&](const std::string& t) { progress.push_back(t); });
    ASSERT_TRUE(r.done);
    EXPECT_EQ(r.written, 4);
    EXPECT_EQ(rates("BHIPRICE"), (std::vector<std::string>{"P1|B1|18.0", "P1|B2|8.0", "P1|B3|36.0",
                                                           "P1|B 4|18.0", "Q1|Y1|7.0"}));
    EXPECT_EQ(progress, (std::vector<std::string>{"Updating Inst. Rate FOR G1"}));
}

// Documents open on another station keep both updates from starting; each
// run killed after its second batch is undone whole by the next bulk run,
// and one let go writes every batch (bought at 20 less 10%: 18).
TEST_F(BatchRates, RefusedWhileDocumentsAreOpenAndUndoneAfterAKill) {
    in_group("P1", "G1");
    for (const char* no : {"B1", "B2", "B3"}) {
        batch_row("P1", no,
                  {{"BHMRP", Value(30)},
                   {"BHBOXSIZE", Value(1)},
                   {"BHCURQTY", Value(5)},
                   {"BHNPRICE", Value(1)},
                   {"BHIPRICE", Value(1)}});
        bought("P1", no, 1, date(2026, 5, 1), 10, 20, 10);
    }
    commit();
    const auto before_net = rates("BHNPRICE");
    const auto before_inst = rates("BHIPRICE");
    {
        testkit::StationEnteringDocuments other;
        ASSERT_TRUE(other.took());
        EXPECT_FALSE(trade::update_batch_net_rates({"G1"}, {}).done);
        EXPECT_FALSE(trade::update_institution_rates({"G1"}, {}).done);
        ASSERT_EQ(ui.shown.size(), 2u);
        EXPECT_EQ(ui.shown[0].kind, "warning");
        EXPECT_EQ(rates("BHNPRICE"), before_net);
        EXPECT_EQ(rates("BHIPRICE"), before_inst);
    }
    const struct {
        const char* step;
        const char* field;
        int (*run)();
    } runs[] = {
        {"batch net rate#2", "BHNPRICE", [] { return trade::update_batch_net_rates({"G1"}, {}).done ? 0 : 1; }},
        {"institution rate#2", "BHIPRICE", [] { return trade::update_institution_rates({"G1"}, {}).done ? 0 : 1; }},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.step);
        const auto before = rates(r.field);
        {
            testkit::StoppedWriter w(r.step, r.run);
            ASSERT_TRUE(w.stopped());
            w.kill();
        }
        EXPECT_NE(rates(r.field), before);
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
        EXPECT_EQ(rates(r.field), before);
        testkit::StoppedWriter w(r.step, r.run);
        ASSERT_TRUE(w.stopped());
        EXPECT_EQ(w.go_on(), 0);
        EXPECT_EQ(rates(r.field), (std::vector<std::string>{"P1|B1|18.0", "P1|B2|18.0", "P1|B3|18.0"}));
    }
    EXPECT_EQ(rates("BHNPRICE"), (std::vector<std::string>{"P1|B1|18.0", "P1|B2|18.0", "P1|B3|18.0"}))
        << "the institution run leaves the net rates";
}
