// The packing-slip reposting and the slips' net amounts on a distributor's
// folder: converted and open slips side by side, links set on one side only,
// "K" lines left behind or missing, packing lines lost, two series with the
// same numbers; a second station entering documents meanwhile; a run
// killed half-way.
#include "trade/validation/packing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/testkit.h"
#include "core/undolog.h"
#include "trade/validation/testkit.h"

using namespace validationtest;

namespace {

// The invoice a packing line says it went into.
struct Link {
    const char* sr = "";
    const char* series = "";
    double no = 0;
};

class PackingSlips : public StockRepairs {
protected:
    rt::Ref<DBFSERVER> packing, slips;

    void SetUp() override {
        StockRepairs::SetUp();
        packing = open("PACKING", Value(2));
        slips = open("PKHDR", Value(2));
        ASSERT_TRUE(packing->used() && slips->used());
    }
    void header(const char* series, double no, const char* customer, Value day = date(2026, 5, 2), double net = 0) {
        add(*slips, {{"PHSERIES", Value(series)}, {"PHSEQNO", Value(no)}, {"PHDATE", day},
                     {"PHSTOCKIST", Value(customer)}, {"PHNETAMT", Value(net)}});
    }
    void slip_line(const char* series, double no, double detail, const char* code, const char* bhno, double qty,
                   double free, Link link = {}, Value day = date(2026, 5, 2), Row more = {}) {
        Row row{{"PKSERIES", Value(series)},  {"PKSEQNO", Value(no)},       {"PKISEQNO", Value(detail)},
                {"PKDATE", day},              {"PKSTOCKIST", Value("C 01")}, {"PKPDCODE", Value(code)},
                {"PKBHNO", Value(bhno)},      {"PKQTY", Value(qty)},        {"PKFREEQTY", Value(free)},
                {"PKMRP", Value(30)},         {"PKRATE", Value(20)},        {"PKBOXSIZE", Value(1)},
                {"PKSTSR", Value(link.sr)},   {"PKSTSERIES", Value(link.series)}, {"PKSTSEQNO", Value(link.no)}};
        row.insert(row.end(), more.begin(), more.end());
        add(*packing, row);
    }
    void stock_line(const char* sr, const char* series, double no, double detail, const char* code, const char* bhno,
                    double qty, double free, const char* slip_series = "", double slip_no = 0,
                    Value day = date(2026, 5, 2)) {
        add(*stock, {{"STSR", Value(sr)},          {"STSERIES", Value(series)},     {"STSEQNO", Value(no)},
                     {"STOSEQNO", Value(detail)},  {"STDATE", day},                 {"STPDCODE", Value(code)},
                     {"STBHNO", Value(bhno)},      {"STQTYIN", Value(qty)},         {"STFREEQTY", Value(free)},
                     {"STMRP", Value(30)},         {"STRATE", Value(20)},           {"STBOXSIZE", Value(1)},
                     {"STSTOCKIST", Value("C 01")}, {"STCHSERIES", Value(slip_series)}, {"STCHSEQNO", Value(slip_no)}});
    }
    // Slips of every kind the reposting repairs.
    void company() {
        header("A", 1, "C 01");
        header("A", 2, "C 01");
        header("A", 3, "C 03");
        header("A", 5, "C 05");
        header("A", 7, "C 01");
        header("A", 9, "C 01");
        header("B", 1, "C 01");
        // A/1 went into the invoice S-A 10: its first line's invoice line has
        // a wrong number and date, the second's lost its slip reference, the
        // third has no invoice line at all; two "K" lines were left behind.
        slip_line("A", 1, 1, "P1", "B 1", 10, 0, {"S", "A", 10});
        slip_line("A", 1, 2, "P2", "B2", 5, 1.5, {"S", "A", 10});
        slip_line("A", 1, 3, "P1", "B 1", 2, 0, {"S", "A", 10});
        stock_line("S", "A", 99, 1, "P1", "B 1", 10, 0, "A", 1, date(2026, 5, 9));
        stock_line("S", "A", 10, 2, "P2", "B2", 5, 1.5);
        stock_line("K", "A", 1, 1, "P1", "B 1", 10, 0);
        stock_line("K", "A", 1, 3, "P1", "B 1", 2, 0);
        // A/2 is open: its first line lacks its "K" line, the second claims
        // an invoice without a number.
        slip_line("A", 2, 1, "P1", "B 1", 4, 0);
        slip_line("A", 2, 2, "P2", "B2", 3, 0, {"S", "", 0});
        stock_line("K", "A", 2, 2, "P2", "B2", 3, 0);
        // A "K" line whose packing line is gone but its slip is there, and
        // one whose slip is gone altogether.
        stock_line("K", "A", 3, 1, "P2", "B2", 6, 0);
        stock_line("K", "A", 4, 1, "P1", "B 1", 1, 0);
        // An invoice line made from A/5, whose packing line is gone.
        stock_line("C", "A", 20, 1, "P2", "B2", 7, 0, "A", 5);
        // Two invoice lines from a slip that is gone: one entry.
        stock_line("S", "A", 30, 1, "P1", "B 1", 1, 0, "A", 6);
        stock_line("S", "A", 30, 2, "P2", "B2", 2, 0, "A", 6);
        // A/7 went into S-A 40 with 10, the invoice line holds 8.
        slip_line("A", 7, 1, "P1", "B 1", 10, 0, {"S", "A", 40});
        stock_line("S", "A", 40, 1, "P1", "B 1", 8, 0, "A", 7);
        // A/9 was made into O-A 50 but does not say so; its "K" line stayed.
        slip_line("A", 9, 1, "P2", "B2", 1, 0);
        stock_line("O", "A", 50, 1, "P2", "B2", 1, 0, "A", 9);
        stock_line("K", "A", 9, 1, "P2", "B2", 1, 0);
        // B/1 is open and in order; A/8 lies before the range.
        slip_line("B", 1, 1, "P1", "B 1", 2, 0);
        stock_line("K", "B", 1, 1, "P1", "B 1", 2, 0);
        slip_line("A", 8, 1, "P1", "B 1", 3, 0, {}, date(2026, 3, 20));
        commit_all();
        packing->commit();
        slips->commit();
    }
    std::vector<std::string> stock_lines() {
        return read("STOCK.DBF", "STSR,STSERIES,STSEQNO,STOSEQNO,STDATE,STPDCODE,STQTYIN,STCHSERIES,STCHSEQNO");
    }
    std::vector<std::string> slip_lines() {
        return read("PACKING.DBF", "PKSERIES,PKSEQNO,PKISEQNO,PKSTOCKIST,PKPDCODE,PKQTY,PKSTSR,PKSTSERIES,PKSTSEQNO");
    }
    trade::RepostResult repost() { return trade::repost_packing_slips(date(2026, 4, 1).date_value(), date(2027, 3, 31).date_value()); }
};

// What the run above leaves, worked out line by line.
const std::vector<std::string> kStockAfter{
    "S|A|10|1|2026-05-02|P1|10|A|1",   // number and date from its packing line
    "S|A|10|2|2026-05-02|P2|5|A|1",    // the slip reference found by its identity
    "K|A|2|2|2026-05-02|P2|3||0",      // kept
    "K|A|3|1|2026-05-02|P2|6||0",      // its packing line rebuilt
    "C|A|20|1|2026-05-02|P2|7|A|5",    // its packing line rebuilt
    "S|A|30|1|2026-05-02|P1|1|A|6",    // listed
    "S|A|30|2|2026-05-02|P2|2|A|6",    // listed
    "S|A|40|1|2026-05-02|P1|8|A|7",    // listed
    "O|A|50|1|2026-05-02|P2|1|A|9",    //
    "K|B|1|1|2026-05-02|P1|2||0",      // in order
    "K|A|2|1|2026-05-02|P1|4||None",   // appended for the open line: no slip number
};
const std::vector<std::string> kSlipsAfter{
    "A|1|1|C 01|P1|10|S|A|10", "A|1|2|C 01|P2|5|S|A|10", "A|1|3|C 01|P1|2|S|A|10",
    "A|2|1|C 01|P1|4|||0",     "A|2|2|C 01|P2|3|||0",    "A|7|1|C 01|P1|10|S|A|40",
    "A|9|1|C 01|P2|1|O|A|50",  "B|1|1|C 01|P1|2|||0",    "A|8|1|C 01|P1|3|||0",
    "A|3|1|C 03|P2|6|||None",  // from its "K" line, the customer of the slip
    "A|5|1|C 05|P2|7|C|A|20",  // from its invoice line
};

}  // namespace

TEST_F(PackingSlips, LinksAreRepairedBothWaysAndWhatStillDisagreesIsListed) {
    company();
    const trade::RepostResult r = repost();
    ASSERT_TRUE(r.done);
    EXPECT_EQ(stock_lines(), kStockAfter);
    EXPECT_EQ(slip_lines(), kSlipsAfter);
    EXPECT_EQ(r.errors, (std::vector<std::string>{"SA000006", "SA000007"}));
    EXPECT_TRUE(ui.shown.empty());
    // The invoice numbers, then the dates, then the slip references, each
    // step showing its own line.
    auto at = [&](const std::string& text) {
        return std::find(ui.progress_texts.begin(), ui.progress_texts.end(), text) - ui.progress_texts.begin();
    };
    const auto seqno = at("Update Seqno of 1-P2-B2"), date_of = at("Update Date of 1-P2-B2"),
               reference = at("Update stchseqno,stchseries of Packing 1-P2-B2");
    EXPECT_LT(seqno, date_of);
    EXPECT_LT(date_of, reference);
    EXPECT_LT(reference, std::ssize(ui.progress_texts));

    // A second run finds the links as the first left them.
    const trade::RepostResult again = repost();
    ASSERT_TRUE(again.done);
    EXPECT_EQ(stock_lines(), kStockAfter);
    EXPECT_EQ(slip_lines(), kSlipsAfter);
    EXPECT_EQ(again.errors, r.errors);

    // The list file: heading and one line an entry.
    ASSERT_TRUE(trade::show_repost_errors(r.errors));
    std::ifstream f(path("ChkPkST.PRN"), std::ios::binary);
    std::stringstream body;
    body << f.rdbuf();
    EXPECT_EQ(body.str(),
              "Please Check Following Entries\r\n------------------------------\r\nSA000006\r\nSA000007\r\n");
}

TEST_F(PackingSlips, AListThatCannotBeWrittenSaysSo) {
    // A folder stands where the list would go.
    ASSERT_EQ(::mkdir(dir.file("ChkPkST.PRN").c_str(), 0755), 0);
    EXPECT_FALSE(trade::show_repost_errors({"SA000006"}));
    ASSERT_EQ(ui.count("error"), 1u);
    EXPECT_EQ(ui.shown[0].text.rfind("The list of the entries to check could not be written to ", 0), 0u);
}

TEST_F(PackingSlips, ARangeWithoutSlipsChangesNothingAndAReversedRangeSelectsNothing) {
    company();
    const auto stock_before = stock_lines();
    const auto slips_before = slip_lines();
    trade::RepostResult r = trade::repost_packing_slips(date(2026, 1, 1).date_value(), date(2026, 2, 1).date_value());
    EXPECT_TRUE(r.done && r.errors.empty());
    r = trade::repost_packing_slips(date(2027, 3, 31).date_value(), date(2026, 4, 1).date_value());
    EXPECT_TRUE(r.done && r.errors.empty());
    EXPECT_EQ(stock_lines(), stock_before);
    EXPECT_EQ(slip_lines(), slips_before);
}

TEST_F(PackingSlips, QuitInTheProgressWindowPutsEverythingBack) {
    company();
    const auto stock_before = stock_lines();
    const auto slips_before = slip_lines();
    ui.progress_ok_rows = 12;
    const trade::RepostResult r = repost();
    EXPECT_FALSE(r.done);
    EXPECT_TRUE(ui.showed("info", "The packing slips were not reposted: stopped by the user. "
                                  "The stock lines and the packing slips are as they were."));
    EXPECT_EQ(stock_lines(), stock_before);
    EXPECT_EQ(slip_lines(), slips_before);
}

TEST_F(PackingSlips, ARepostingKilledHalfWayIsUndoneAndOneLetGoFinishes) {
    company();
    const auto stock_before = stock_lines();
    const auto slips_before = slip_lines();
    for (const char* at : {"packing repost#1", "packing repost#6", "packing repost#11"}) {
        testkit::StoppedWriter w(at, [this] { return repost().done ? 0 : 1; });
        ASSERT_TRUE(w.stopped()) << at;
        w.kill();
        EXPECT_TRUE(stock_lines() != stock_before || slip_lines() != slips_before) << at;
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1) << at;
        EXPECT_EQ(stock_lines(), stock_before) << at;
        EXPECT_EQ(slip_lines(), slips_before) << at;
    }
    // Stopped half-way, a second station cannot enter documents; let go, the
    // run ends as a whole one.
    testkit::StoppedWriter w("packing repost#4", [this] { return repost().done ? 0 : 1; });
    ASSERT_TRUE(w.stopped());
    EXPECT_TRUE(testkit::entry_refused_for("Repost Packing Slip"));
    EXPECT_EQ(w.go_on(), 0);
    EXPECT_EQ(stock_lines(), kStockAfter);
    EXPECT_EQ(slip_lines(), kSlipsAfter);
}

TEST_F(PackingSlips, AStationEnteringDocumentsKeepsTheRepostingOut) {
    company();
    const auto stock_before = stock_lines();
    testkit::StationEnteringDocuments other;
    ASSERT_TRUE(other.took());
    const trade::RepostResult r = repost();
    EXPECT_FALSE(r.done);
    ASSERT_EQ(ui.count("warning"), 1u);
    EXPECT_EQ(stock_lines(), stock_before);
    EXPECT_EQ(other.end(), 0);
    EXPECT_TRUE(repost().done);
}

TEST_F(PackingSlips, NetAmountsThroughTheSalesTaxSystemWithTheRoundOff) {
    tax("T0", {{"TXDESC", Value("NIL")}, {"TXFLAG", Value("S")}});
    tax("T5", {{"TXDESC", Value("VAT 5%")}, {"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5)}});
    header("A", 1, "C 01", date(2026, 5, 2), 99);
    header("B", 1, "C 01", date(2026, 5, 2), 99);
    header("A", 2, "C 01", date(2026, 3, 1), 99);
    header("B", 9, "C 01", date(2026, 5, 2), 99);  // no lines
    auto line = [&](const char* series, double no, double item, double qty, double rate, const char* tax) {
        slip_line(series, no, item, "P1", "B 1", qty, 0, {}, date(2026, 5, 2),
                  {{"PKRATE", Value(rate)}, {"PKTXSEQNO", Value(tax)}, {"PKMRP", Value(0)}});
    };
    // Series A and B share the entry number 1: each slip counts its own.
    line("A", 1, 1, 10, 10.5, "T0");
    line("A", 1, 2, 4, 10.5, "T5");
    line("B", 1, 1, 1, 20.25, "T0");
    line("A", 2, 1, 1, 20.49, "T0");
    commit_all();
    taxes->commit();
    packing->commit();
    slips->commit();
    // A1: 105 + 42 + 5% of 42; without the round-off every slip keeps its paise.
    set_sys("ROUNDIT"_sym, Value(false));
    EXPECT_TRUE(trade::update_packing_net_amounts({}));
    EXPECT_EQ(read("PKHDR.DBF", "PHSERIES,PHSEQNO,PHNETAMT"),
              (std::vector<std::string>{"A|1|149.1", "B|1|20.25", "A|2|20.49", "B|9|0.0"}));
    // Whole rupees from ROUNDDT on; A2 is older and keeps its paise.
    set_sys("ROUNDIT"_sym, Value(true));
    set_sys("ROUNDDT"_sym, date(2026, 4, 1));
    EXPECT_TRUE(trade::update_packing_net_amounts({}));
    EXPECT_EQ(read("PKHDR.DBF", "PHSERIES,PHSEQNO,PHNETAMT"),
              (std::vector<std::string>{"A|1|149.0", "B|1|20.0", "A|2|20.49", "B|9|0.0"}));

    // Killed half-way: the amounts as before.
    set_sys("ROUNDIT"_sym, Value(false));
    const auto before = read("PKHDR.DBF", "PHSERIES,PHSEQNO,PHNETAMT");
    testkit::StoppedWriter w("packing amount#2", [] { return trade::update_packing_net_amounts({}) ? 0 : 1; });
    ASSERT_TRUE(w.stopped());
    w.kill();
    EXPECT_NE(read("PKHDR.DBF", "PHSERIES,PHSEQNO,PHNETAMT"), before);
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(read("PKHDR.DBF", "PHSERIES,PHSEQNO,PHNETAMT"), before);
}

// The amounts are not recalculated while another station enters documents:
// refused and said, every slip's amount as it was; once it lets go they are.
TEST_F(PackingSlips, AStationEnteringDocumentsKeepsTheAmountsAsTheyWere) {
    tax("T0", {{"TXDESC", Value("NIL")}, {"TXFLAG", Value("S")}});
    header("A", 1, "C 01", date(2026, 5, 2), 99);
    slip_line("A", 1, 1, "P1", "B 1", 10, 0, {}, date(2026, 5, 2),
              {{"PKRATE", Value(10.5)}, {"PKTXSEQNO", Value("T0")}, {"PKMRP", Value(0)}});
    commit_all();
    taxes->commit();
    packing->commit();
    slips->commit();
    set_sys("ROUNDIT"_sym, Value(false));
    {
        testkit::StationEnteringDocuments other;
        ASSERT_TRUE(other.took());
        EXPECT_FALSE(trade::update_packing_net_amounts({}));
        ASSERT_EQ(ui.count("warning"), 1u);
        EXPECT_EQ(read("PKHDR.DBF", "PHSERIES,PHSEQNO,PHNETAMT"), (std::vector<std::string>{"A|1|99.0"}));
        EXPECT_EQ(other.end(), 0);
    }
    EXPECT_TRUE(trade::update_packing_net_amounts({}));
    EXPECT_EQ(read("PKHDR.DBF", "PHSERIES,PHSEQNO,PHNETAMT"), (std::vector<std::string>{"A|1|105.0"}));
}
