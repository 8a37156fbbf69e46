// The recounts of the stock (the balance validation of the batches and
// products, the rebuild of the stock by location, one product's balances
// after its packing changed) beside each writer of what they recount (the
// pairs the lock table gives, core/locktable.h), each at another station: a recount that meets a writer half way through waits
// for it, a writer that meets a recount under way waits for it, and the
// books end with every batch its opening plus its lines, every product the
// sum of its batches and every location's stock its transfers'. A writer
// that gives up waiting is refused with the reason, and so is a recount
// whose writer never finishes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/testkit.h"
#include "core/tooltrials.h"
#include "core/turn.h"
#include "core/turntrials.h"
#include "core/undolog.h"
#include "exchange/docimport/docwrite.h"
#include "exchange/purchimport/importcompany_testkit.h"
#include "platform/dbf/claim.h"
#include "tables/kit/batchkey.h"
#include "tables/kn-stock/location.h"
#include "tables/second-edition-stock/stockcheck.h"
#include "trade/productinfo/revalidate.h"
#include "trade/stocktransfer/stocktransfer.h"
#include "trade/validation/balances.h"
#include "util/testkit.h"

namespace stockrecount_test {

using namespace purchimport_testkit;

using turntrials::Tool;
using turntrials::Writer;

namespace st = trade::stocktransfer;

class StockRecounts : public ImportCompany {
protected:
    testkit::TempDir start;

    void SetUp() override {
        ImportCompany::SetUp();
        set_global("STARTFY"_sym, date(2026, 4, 1));
        set_global("ENDFY"_sym, date(2027, 3, 31));
        set_global("ISQXRUNNING"_sym, Value(true));
        set_sys("MULTIGODOWN"_sym, Value(true));
        set_sys("DEFLOCATION"_sym, Value("01"));
        set_sys("DEFAULTSSR"_sym, Value("T"));
        for (const char* c : {"STOCK", "ADJHDR", "EXBATCH", "STTFHDR", "STTFDTL"}) check(c);
        // Batch B0 opens with 40, 30 of it at the main godown and 10 at the
        // counter.
        {
            auto b = open("BATCH", Value(2), Value("BH_PB"));
            ASSERT_TRUE(b->seek(Value(rt::padr("OWN1", 12) + "        B0"), false));
            edit(*b, {{"BHOPQTY", Value(40)}, {"BHCURQTY", Value(40)}});
            b->CLOSE();
            auto p = open("PRODUCT", Value(2), Value("PD_CD"));
            ASSERT_TRUE(p->seek(Value("OWN1"), false));
            edit(*p, {{"PDOPQTY", Value(40)}, {"PDCURQTY", Value(40)}});
            p->CLOSE();
            auto l = open("LOCATION", Value(2));
            add(*l, {{"LOCCODE", Value("01")}, {"LOCNAME", Value("Main Godown")}});
            add(*l, {{"LOCCODE", Value("02")}, {"LOCNAME", Value("Counter")}});
            l->CLOSE();
            auto s = open("STKLOC", Value(2));
            for (const auto& [at, qty] : {std::pair{"01", 30.0}, std::pair{"02", 10.0}})
                add(*s, {{"LCLOCCODE", Value(at)},
                         {"LCPDCODE", Value("OWN1")},
                         {"LCBHNO", Value(tables::batch_key("", Value("B0")))},
                         {"OPQTY", Value(qty)},
                         {"CURQTY", Value(qty)}});
            s->CLOSE();
        }
        // One bill of two lines of batch B0: 1 strip 7 tabs and 6 tabs.
        python_dbf(dir.file("DOCEXPO.DBF"), kDocExpo,
                   {{"A", "1", "0", "", "Invoice No.", "INV-41", "", "A"},
                    {"A", "1", "1", "", "Product Code", "P1", "", "A"},
                    {"A", "1", "1", "", "Batch No.", "B0", "", "A"},
                    {"A", "1", "1", "", "Charged Qty. ", "1", "", "A"},
                    {"A", "1", "1", "", "Total Qty2", "7", "", "A"},
                    {"A", "1", "1", "", "Conversion Factor", "10", "", "A"},
                    {"A", "1", "2", "", "Product Code", "P1", "", "A"},
                    {"A", "1", "2", "", "Batch No.", "B0", "", "A"},
                    {"A", "1", "2", "", "Total Qty2", "6", "", "A"},
                    {"A", "1", "2", "", "Conversion Factor", "10", "", "A"}});
        GLOBALCLOSE();
        tooltrials::detail::copy_folder(dir.str(), start.str());
    }
    // The books as SetUp left them, with what the writer's case needs.
    bool by_name = false;  // the case's writer moves stock by name
    void set_out(const Writer& w) {
        by_name = std::string(w.name) == "a move of stock by location";
        GLOBALCLOSE();
        tooltrials::detail::copy_folder(start.str(), dir.str());
        if (w.before) w.before();
    }
    // How far batch B0 and its product stand from their lines, or "" when
    // they are in step.
    std::string drift() {
        auto stock = open("C_STOCK", Value(2), Value("St_dt"));
        auto batches = open("BATCH", Value(2), Value("BH_PB"));
        auto products = open("PRODUCT", Value(2), Value("PD_CD"));
        const kn_stock::StockDrift d = second_edition::pair_drift(*stock, *batches, *products, {{"OWN1", "B0"}});
        for (auto* t : {&stock, &batches, &products}) (*t)->CLOSE();
        std::string out;
        for (const auto& [key, apart] : d.batches)
            if (apart) out += "batch " + key + " " + std::to_string(apart) + "; ";
        for (const auto& [key, apart] : d.products)
            if (apart) out += "product " + key + " " + std::to_string(apart) + "; ";
        return out;
    }
    // Each location's stock of B0 against its opening and the transfers,
    // as dbfread reads them; "" when in step.
    std::string location_faults() {
        std::map<std::string, double> moved;
        for (const std::string& r : dbfread("STTFDTL.DBF", "STKLOCCODE,STKFRLOCCD,STKTRNQTY")) {
            const size_t a = r.find('|'), b = r.find('|', a + 1);
            const double qty = std::stod(r.substr(b + 1));
            moved[rt::alltrim(r.substr(0, a))] += qty;
            moved[rt::alltrim(r.substr(a + 1, b - a - 1))] -= qty;
        }
        std::string out;
        std::map<std::string, double> off;
        for (const std::string& r : dbfread("STKLOC.DBF", "LCLOCCODE,OPQTY,CURQTY")) {
            const size_t a = r.find('|'), b = r.find('|', a + 1);
            const std::string at = rt::alltrim(r.substr(0, a));
            off[at] = std::stod(r.substr(b + 1)) - std::stod(r.substr(a + 1, b - a - 1)) - moved[at];
            if (off[at] != 0) out += "location " + r + " moved " + std::to_string(moved[at]) + "; ";
        }
        // A move by name stands whole or not at all: no transfer row names it.
        if (by_name && off.size() == 2 && off["01"] == -5 && off["02"] == 5) return "";
        return out;
    }
    std::string faults() { return drift() + location_faults(); }

    // Five units of B0 from the main godown to the counter.
    static int transfer() {
        return st::write_transfer("02", {{"OWN1", true, "01", Value("B0"), 30, 1, 5}}, "").written ? 0 : 1;
    }
    int import_bills() { return import_all().written.size() == 1 ? 0 : 1; }
    // The same five units moved by name (UPDSTKLOCWISE), as a document's
    // writer moves them with its lines.
    static int move_by_name() {
        return tables::UPDSTKLOCWISE({Value("01"), Value("02"), Value("OWN1"), Value("B0"), Value(5.0)}) ? 0 : 1;
    }
    // A writer killed at the step: what it left is for the next to give
    // back.
    static void killed(const char* step, const std::function<int()>& body) {
        testkit::StoppedWriter w(step, body);
        ASSERT_TRUE(w.stopped()) << step;
        w.kill();
    }

    std::vector<Writer> writers() {
        return {
            {"an import of bills", "staged append", [this] { return import_bills(); }},
            {"a stock transfer", "transfer stock moved", [] { return transfer(); }},
            {"a move of stock by location", "location stock left", [] { return move_by_name(); }},
            {"a killed import given back", "staged row taken out", [] { return core::UndoLog::recover_cut_short(); }, 1,
             [this] { killed("staged append", [this] { return import_bills(); }); }},
            {"a killed transfer put back", "transfer stock put back",
             [] { return st::recover_transfers() ? 0 : 1; }, 0,
             [] { killed("transfer stock moved", [] { return transfer(); }); }},
        };
    }
    static std::vector<Tool> tools() {
        return {
            {"the balance validation",
             [] { return trade::VALIDATEBALANCES(Value(false), Value(false), Value()) ? 0 : 1; }},
            {"the expired batches' validation",
             [] {
                 auto products = open("PRODUCT", Value(2), Value("PD_CD"));
                 auto expired = open("EXBATCH", Value(2), Value("BH_PB"));
                 auto stock = open("STOCK", Value(2), Value("St_pb"));
                 return trade::validate_expired_balances(*products, *expired, *stock, {}) ? 0 : 1;
             }},
            {"the rebuild of stock by location", [] { return tables::STKLOCBALVALID() ? 0 : 1; }},
            {"one product's recount",
             [] { return trade::productinfo::revalidate_product(rt::padr("OWN1", 12)).written ? 0 : 1; }},
        };
    }
};

}  // namespace stockrecount_test

using namespace stockrecount_test;

// The balance validation started while an import stands between its
// group's batch moves and its lines: it waits for the import, and the
// batch ends its opening plus both lines.
TEST_F(StockRecounts, TheBalanceValidationWaitsForAnImportHalfWayThroughItsBills) {
    testkit::StoppedWriter import("staged append", [&] { return import_all().written.size() == 1 ? 0 : 1; });
    ASSERT_TRUE(import.stopped());
    testkit::StoppedWriter recount("stock awaited",
                                   [] { return trade::VALIDATEBALANCES(Value(false), Value(false), Value()) ? 0 : 1; });
    EXPECT_TRUE(recount.stopped()) << "the validation ran beside the import";
    EXPECT_EQ(import.go_on(), 0);
    EXPECT_EQ(recount.go_on(), 0);
    EXPECT_EQ(faults(), "");
    EXPECT_EQ(dbfread("BATCH.DBF", "BHNO,BHCURQTY,BHCURQTY2"), (std::vector<std::string>{"        B0|42|3"}));
}

// Each recount beside each writer, both ways round: a writer stopped half
// way through its write and the recount started beside it, which waits,
// the writer let go ending first; then the recount stopped with its turn
// held and the writer started beside it, which waits, the recount ending
// first (what a killed writer left the recount gives back itself before
// its walk: a give-back after it finds nothing). The books are sound after
// each.
TEST_F(StockRecounts, ARecountAndEachWriterOfWhatItSumsTakeTurns) {
    turntrials::take_turns(
        core::locks::Id::StockTurn, core::locks::kStockTrial, tools(), writers(),
        {"stock awaited", "stock recount under way", "stock recounted"},
        [this](const Writer& w) { set_out(w); }, [this] { return faults(); });
}

// A clerk whose transfer waits for a recount under way is asked, after
// each round of waiting, whether to wait on: answered no, the transfer is
// refused with the reason and nothing of it is written.
TEST_F(StockRecounts, AWriterThatGivesUpWaitingIsRefusedWithTheReason) {
    testkit::StoppedWriter recount("stock recount under way", tools()[0].body);
    ASSERT_TRUE(recount.stopped());
    const pid_t clerk = testkit::spawn([] {
        dbf::set_lock_wait_ms(200);
        testkit::RecordingUi asked;
        core::UiScope scope{asked};
        const st::TransferResult r = st::write_transfer("02", {{"OWN1", true, "01", Value("B0"), 30, 1, 5}}, "");
        if (r.written) return 1;
        if (asked.count("yesno") != 1) return 2;
        return r.error == "The stock is being recounted at another station: nothing was moved." ? 0 : 3;
    });
    EXPECT_EQ(testkit::wait_for(clerk), 0);
    EXPECT_EQ(recount.go_on(), 0);
    EXPECT_EQ(dbfread("STKLOC.DBF", "LCLOCCODE,CURQTY"), (std::vector<std::string>{"01|30", "02|10"}));
    EXPECT_EQ(dbfread("STTFDTL.DBF", "STKLOCCODE"), (std::vector<std::string>{}));
    EXPECT_EQ(faults(), "");
}

// A recount whose writer stays half way through its bills is refused after
// a few seconds, saying why, and changes nothing.
TEST_F(StockRecounts, ARecountWhoseWriterNeverFinishesIsRefusedWithTheReason) {
    testkit::StoppedWriter import("staged append", [this] { return import_bills(); });
    ASSERT_TRUE(import.stopped());
    const std::vector<std::string> before = dbfread("PRODUCT.DBF", "PDCODE,PDCURQTY,PDCURQTY2,PDMODIFYDT");
    const pid_t tool = testkit::spawn([] {
        testkit::RecordingUi told;
        core::UiScope scope{told};
        if (trade::VALIDATEBALANCES(Value(false), Value(false), Value())) return 1;
        return told.showed_only("error", core::stock_recount_refused("Item Balance Validation")) ? 0 : 2;
    });
    EXPECT_EQ(testkit::wait_for(tool), 0);
    EXPECT_EQ(dbfread("PRODUCT.DBF", "PDCODE,PDCURQTY,PDCURQTY2,PDMODIFYDT"), before)
        << "the refused validation changed a product";
    EXPECT_EQ(import.go_on(), 0);
    EXPECT_EQ(faults(), "");
}

// An import of sales returns adds stock lines a recount sums: started while
// a recount is under way it waits, and a clerk who gives the wait up is
// refused with the reason, nothing of the returns written; once the
// recount has ended the same import goes through.
TEST_F(StockRecounts, AnImportOfSalesReturnsWaitsForARecountUnderWay) {
    check("C_SRHDR");
    GLOBALCLOSE();
    auto column = [](const char* name) { return Value(rt::Array{Value(name), Value("C"), Value(10), Value(0)}); };
    auto import = [&] {
        const rt::Array heads{Value(rt::Array{Value(true), Value("R"), Value("1"), Value("PARTY1"), Value("A"),
                                              date(2026, 12, 29), Value(12.5)})};
        const rt::Array head_columns{column("SELECTED"), column("RECSR"), column("RECSEQNO"), column("PARTYCD"),
                                     column("RECSSR"), column("RECDATE"), column("NETAMT")};
        const rt::Array lines{Value(rt::Array{Value("R"), Value("1"), Value("1"), Value("P1"),
                                              Value("        B0"), Value(2), Value(10)})};
        const rt::Array line_columns{column("RECSR"), column("RECSEQNO"), column("RECID"), column("PDCD"),
                                     column("BHNO"), column("TOTQTY1"), column("CONVFACTOR")};
        const rt::Array map{Value(rt::Array{Value("P1"), Value("CROCIN"), Value("10"), Value("OWN1"), Value(),
                                            Value(), Value("PARTY1")})};
        return docimport::write_documents('R', heads, head_columns, lines, line_columns, map);
    };
    testkit::StoppedWriter recount("stock recount under way", tools()[0].body);
    ASSERT_TRUE(recount.stopped());
    const pid_t clerk = testkit::spawn([&] {
        dbf::set_lock_wait_ms(200);
        testkit::RecordingUi asked;
        core::UiScope scope{asked};
        const docimport::WrittenDocuments r = import();
        if (r.documents != 0) return 1;
        if (asked.count("yesno") != 1) return 2;
        return r.refused == "the stock is being recounted at another station" ? 0 : 3;
    });
    EXPECT_EQ(testkit::wait_for(clerk), 0);
    EXPECT_EQ(dbfread("C_SRHDR.DBF", "SRSERIES"), (std::vector<std::string>{}));
    EXPECT_EQ(dbfread("C_STOCK.DBF", "STSR"), (std::vector<std::string>{}));
    testkit::StoppedWriter waiting("stock recounted", [&] { return import().documents == 1 ? 0 : 1; });
    EXPECT_TRUE(waiting.stopped()) << "the returns were written beside the recount";
    EXPECT_EQ(recount.go_on(), 0);
    EXPECT_EQ(waiting.go_on(), 0);
    EXPECT_EQ(dbfread("C_STOCK.DBF", "STSR,PDCD,TOTQTY1"), (std::vector<std::string>{"R|OWN1|2"}));
}
