// The batch column updates over a distributor's folder: the products' tax
// types into their batches and expired batches (all, or only blank ones),
// and the scheme texts of the batches from the purchase lines with free
// goods of this year or of the earlier years' folders too; each whole or
// undone after kill -9. Read back by dbfread against rows worked out by hand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "core/testkit.h"
#include "core/undolog.h"
#include "tables/kit/byname.h"
#include "trade/validation/batchupdates.h"
#include "trade/validation/testkit.h"

using namespace validationtest;

namespace {

class BatchColumns : public StockRepairs {
protected:
    rt::Ref<DBFSERVER> expired;

    void SetUp() override {
        StockRepairs::SetUp();
        expired = open("EXBATCH", Value(2));
        ASSERT_TRUE(expired->used());
    }
    void taxed_product(const char* code, const char* purchase, const char* sale) {
        add(*products, {{"PDCODE", Value(code)}, {"PDNAME", Value(code)}, {"PDPTXSEQNO", Value(purchase)},
                        {"PDSTXSEQNO", Value(sale)}});
    }
    void taxed(DBFSERVER& t, const char* code, const char* no, const char* purchase, const char* sale) {
        add(t, {{"BHPDCODE", Value(code)}, {"BHNO", Value(no)}, {"BHPTXSEQNO", Value(purchase)},
                {"BHSTXSEQNO", Value(sale)}});
    }
    void commit() {
        commit_all();
        expired->commit();
    }
    std::vector<std::string> tax_rows() {
        std::vector<std::string> rows = read("BATCH.DBF", "BHPDCODE,BHNO,BHPTXSEQNO,BHSTXSEQNO");
        for (const std::string& r : read("EXBATCH.DBF", "BHPDCODE,BHNO,BHPTXSEQNO,BHSTXSEQNO")) rows.push_back("X " + r);
        return rows;
    }
    // Another year's company folder with a stock table of its own.
    std::string earlier_year(const char* name, const std::vector<Row>& lines) {
        namespace fs = std::filesystem;
        const fs::path folder = fs::path(dir.str()) / name;
        fs::create_directories(folder);
        for (const char* f : {"STOCK.DBF", "STOCK.CDX"}) {
            const std::string from = path(f);
            fs::copy_file(from, folder / fs::path(from).filename(), fs::copy_options::overwrite_existing);
        }
        rt::Ref<DBFSERVER> t = tables::open_table("STOCK"_sym, {Value(), Value(true), Value(false), Value(), Value(),
                                                                Value(), Value(), Value(true), Value(folder.string())});
        EXPECT_TRUE(t && t->used());
        if (!t || !t->used()) return {};
        for (const Row& r : lines) add(*t, r);
        t->commit();
        tables::close_table(t);
        return folder.string();
    }
    static Row free_line(const char* sr, const char* code, const char* no, Value day, double qty, double free) {
        return {{"STSR", Value(sr)},        {"STSERIES", Value("A")},  {"STSEQNO", Value(1)},
                {"STDATE", day},            {"STPDCODE", Value(code)}, {"STBHNO", Value(no)},
                {"STQTYIN", Value(qty)},    {"STFREEQTY", Value(free)}};
    }
    std::vector<std::string> schemes() { return read("BATCH.DBF", "BHPDCODE,BHNO,BHPART"); }
};

}  // namespace

TEST_F(BatchColumns, TaxTypesOfTheProductsReachTheirBatchesAllOrOnlyBlankOnes) {
    taxed_product("P1", "PV", "SV");
    taxed_product("P 2", "P5", "S5");
    taxed(*batches, "P1", "B1", "X", "");
    taxed(*batches, "P1", "B2", "", "");
    taxed(*batches, "P 2", "B1", "P5", "S9");
    taxed(*batches, "P", "B1", "", "");  // a code that P 2 begins with: no product
    taxed(*expired, "P1", "E1", "", "Y");
    commit();
    const auto before = tax_rows();
    ASSERT_TRUE(trade::update_batch_tax_types(false, false).done);
    EXPECT_EQ(tax_rows(), before) << "neither box: nothing changes";

    const trade::BatchUpdate blank = trade::update_batch_tax_types(false, true);
    ASSERT_TRUE(blank.done);
    EXPECT_EQ(blank.written, 3);
    EXPECT_EQ(tax_rows(), (std::vector<std::string>{"P1|B1|X|SV", "P1|B2|PV|SV", "P 2|B1|P5|S9", "P|B1||",
                                                    "X P1|E1|PV|Y"}));
    EXPECT_EQ(status_log().back(), "4:");

    ASSERT_TRUE(trade::update_batch_tax_types(true, false).done);
    EXPECT_EQ(tax_rows(), (std::vector<std::string>{"P1|B1|PV|SV", "P1|B2|PV|SV", "P 2|B1|P5|S5", "P|B1||",
                                                    "X P1|E1|PV|SV"}));
}

TEST_F(BatchColumns, ATaxTypeUpdateKilledHalfWayIsUndoneWhole) {
    taxed_product("P1", "PV", "SV");
    for (const char* no : {"B1", "B2", "B3"}) taxed(*batches, "P1", no, "", "");
    commit();
    const auto before = tax_rows();
    testkit::StoppedWriter w("batch tax type#2", [] { return trade::update_batch_tax_types(true, false).done ? 0 : 1; });
    ASSERT_TRUE(w.stopped());
    w.kill();
    EXPECT_NE(tax_rows(), before);
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(tax_rows(), before);
}

// While another station enters documents neither update starts: each
// refusal said, no batch written; once it lets go both run.
TEST_F(BatchColumns, AStationEnteringDocumentsKeepsBothUpdatesOut) {
    taxed_product("P1", "PV", "SV");
    taxed(*batches, "P1", "B1", "", "");
    add(*batches, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B 2")}, {"BHPART", Value("0+0")}});
    add(*stock, free_line("P", "P1", "B 2", date(2026, 5, 1), 10, 2));
    commit();
    const auto rows = [&] { return read("BATCH.DBF", "BHPDCODE,BHNO,BHPTXSEQNO,BHSTXSEQNO,BHPART"); };
    const auto before = rows();
    const struct {
        const char* what;
        trade::BatchUpdate (*run)();
    } updates[] = {
        {"tax types", [] { return trade::update_batch_tax_types(true, false); }},
        {"schemes", [] { return trade::update_batch_schemes(false); }},
    };
    {
        testkit::StationEnteringDocuments other;
        ASSERT_TRUE(other.took());
        for (const auto& u : updates) {
            SCOPED_TRACE(u.what);
            const size_t said = ui.count("warning");
            EXPECT_FALSE(u.run().done);
            EXPECT_EQ(ui.count("warning"), said + 1);
            EXPECT_EQ(rows(), before);
        }
        EXPECT_EQ(other.end(), 0);
    }
    for (const auto& u : updates) EXPECT_TRUE(u.run().done) << u.what;
    EXPECT_EQ(rows(), (std::vector<std::string>{"P1|B1|PV|SV|", "P1|B 2|PV|SV|     5+1"}));
}

// This year: B2 bought 10 + 2 (5+1), B4 on a "p" line 9 + 1, "B 3" only
// without free goods or on a sale. Last year: "B 3" 12 + 2 (6+1); P2's B1
// 20 + 5 then, later, 10 + 5 (2+1). Two years back is an empty setting.
// The batch table or the stock ledger cut short by 60 bytes (a copy broken
// off): its index still names the last row, which the file no longer
// holds. Each update ends at the move it cannot make and is refused naming
// the table and Indexing, with nothing changed; it never stays on one row.
TEST_F(BatchColumns, ATableCutShortRefusesTheUpdateNamingIt) {
    struct Case {
        const char* cut;
        const char* told;
        std::function<trade::BatchUpdate()> update;
    };
    const Case cases[] = {
        {"BATCH.DBF", "The batch tax type update was not done: BATCH.DBF",
         [] { return trade::update_batch_tax_types(true, false); }},
        {"STOCK.DBF", "The scheme update was not done: STOCK.DBF", [] { return trade::update_batch_schemes(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        taxed_product("P1", "T5", "S5");
        taxed(*batches, "P1", "B1", "", "");
        taxed(*batches, "P1", "B2", "", "");
        add(*stock, free_line("P", "P1", "B1", date(2026, 5, 1), 10, 2));
        add(*stock, free_line("P", "P1", "B2", date(2026, 5, 2), 10, 1));
        commit();
        for (auto* t : {&products, &batches, &stock, &headers, &expired}) (*t)->CLOSE();
        const std::string file = path(c.cut);
        std::filesystem::resize_file(file, std::filesystem::file_size(file) - 60);
        const auto before = read("BATCH.DBF", "BHPDCODE,BHNO,BHPTXSEQNO,BHSTXSEQNO,BHPART");
        ASSERT_FALSE(before.empty());
        errors.clear();
        ui.shown.clear();
        ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
        EXPECT_FALSE(c.update().done);
        ::alarm(0);
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.back().text,
                  std::string(c.told) + ": the index does not fit the table; run Indexing. Nothing was changed.");
        EXPECT_EQ(read("BATCH.DBF", "BHPDCODE,BHNO,BHPTXSEQNO,BHSTXSEQNO,BHPART"), before);
        // The damage told at the opens, the first batch's writes the table
        // refuses and the one failed move; never once a turn of a walk.
        for (const rt::Error& e : errors) EXPECT_NE(e.text().find("Corrupt"), std::string::npos) << e.text();
        EXPECT_LE(errors.size(), 6u);
        errors.clear();
        for (const char* f : {"PRODUCT", "BATCH", "STOCK", "ADJHDR", "EXBATCH"})
            for (const char* ext : {".DBF", ".CDX"}) std::filesystem::remove(path((std::string(f) + ext).c_str()));
        products = open("PRODUCT", Value(2));
        batches = open("BATCH", Value(2));
        stock = open("STOCK", Value(2));
        headers = open("ADJHDR", Value(2));
        expired = open("EXBATCH", Value(2));
    }
}

TEST_F(BatchColumns, SchemesFromTheLatestPurchaseWithFreeGoodsOfTheYearsAsked) {
    auto part = [&](const char* code, const char* no, const char* scheme) {
        add(*batches, {{"BHPDCODE", Value(code)}, {"BHNO", Value(no)}, {"BHPART", Value(scheme)}});
    };
    part("P1", "B1", "0+0");
    part("P1", "B2", "00");
    part("P1", "B 3", "3+1");
    part("P1", "B4", "");
    part("P2", "B1", "00+00");
    add(*stock, free_line("P", "P1", "B2", date(2026, 5, 1), 10, 2));
    add(*stock, free_line("p", "P1", "B4", date(2026, 5, 2), 9, 1));
    add(*stock, free_line("P", "P1", "B 3", date(2026, 5, 3), 10, 0));
    add(*stock, free_line("S", "P1", "B 3", date(2026, 5, 4), 10, 5));
    add(*stock, free_line("P", "P9", "Z1", date(2026, 5, 5), 10, 5));  // no such batch
    commit();
    const std::string last = earlier_year("LY", {free_line("P", "P2", "B1", date(2025, 9, 1), 10, 5),
                                                 free_line("P", "P1", "B 3", date(2025, 6, 1), 12, 2),
                                                 free_line("P", "P2", "B1", date(2025, 4, 1), 20, 5)});
    ASSERT_FALSE(last.empty());
    set_global("LASTYEARCOIS"_sym, Value(last));
    set_global("SECLASTYEARCOIS"_sym, Value("  "));

    ASSERT_TRUE(trade::update_batch_schemes(false).done);
    EXPECT_EQ(schemes(), (std::vector<std::string>{"P1|B1|", "P1|B2|     5+1", "P1|B 3|3+1", "P1|B4|     9+1",
                                                   "P2|B1|"}));
    ASSERT_TRUE(trade::update_batch_schemes(true).done);
    EXPECT_EQ(schemes(), (std::vector<std::string>{"P1|B1|", "P1|B2|     5+1", "P1|B 3|     6+1",
                                                   "P1|B4|     9+1", "P2|B1|     2+1"}));

    // Killed after its first write: every text as it was.
    part("P3", "C1", "0+0");
    part("P3", "C2", "00");
    commit();
    const auto before = schemes();
    testkit::StoppedWriter w("batch scheme#1", [] { return trade::update_batch_schemes(true).done ? 0 : 1; });
    ASSERT_TRUE(w.stopped());
    w.kill();
    EXPECT_NE(schemes(), before);
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(schemes(), before);
}
