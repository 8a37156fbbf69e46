// The extractions trust a source's index only when it is there and still
// belongs to its table: an index that lacks an order the run needs, or that
// another program left behind while it changed the table, stops the run
// with a message naming the table, and no month file is left to pass for a
// complete one.
#include <functional>

#include "core/tabletools.h"
#include "platform/dbf/workarea.h"
#include "transfer/indexkit.h"
#include "transfer/vrqtestkit.h"

using namespace vrqtest;

namespace {

class VrqIndexes : public VrqFixture {
protected:
    vrq::SalesRequest march() {
        return vrq::SalesRequest{"A12", rt::ymd_to_day(2024, 3, 17), true, true, true, "/G01/G02/"};
    }
    bool kn() {
        int32_t upto = 0;
        return vrq::export_sales_kn(march(), upto, {});
    }
    bool qx() {
        int32_t upto = 0;
        return vrq::export_sales_qx(march(), upto, {});
    }
    bool purchase() {
        return vrq::export_purchase({"A12", rt::ymd_to_day(2024, 2, 1), rt::ymd_to_day(2024, 3, 25)}, {});
    }

    static std::string path_of(const char* table) { return indexkit::path_of(table); }
    static void behind_the_index(const char* table, const Row& row, uint32_t recno = 0) {
        indexkit::behind_the_index(table, row, recno, table);
    }

    static void reindex(const char* table) {
        dbf::OpenOptions o;
        o.shared = false;
        auto a = dbf::WorkArea::open(path_of(table), o);
        a->reindex();
        a->close();
    }

    static void drop_tag(const char* table, const char* tag) {
        dbf::OpenOptions o;
        o.shared = false;
        auto a = dbf::WorkArea::open(path_of(table), o);
        ASSERT_TRUE(a->delete_order(tag));
        a->close();
    }

    // The run stopped, said why naming the table, and left the month's
    // files as they were (an earlier run's, or none) with no file of its own.
    void expect_refused(const std::function<bool()>& run, const char* table, const char* what) {
        const auto before = month_files();
        EXPECT_FALSE(run()) << what;
        ASSERT_FALSE(ui.shown.empty()) << what;
        const std::string text = ui.shown.back().text;
        EXPECT_NE(text.find(table), std::string::npos) << what << ": " << text;
        EXPECT_NE(text.find("Run Indexing"), std::string::npos) << what << ": " << text;
        EXPECT_TRUE(month_files() == before) << what;
        ui.shown.clear();
    }
};

// Documents that share a number are told apart through the headers' number
// order: without it the run stops rather than give each document the
// lines of both.
TEST_F(VrqIndexes, HeaderWithoutItsNumberOrderStopsTheRun) {
    struct Case {
        const char* what;
        std::function<void()> month;
        const char* table;
        const char* tag;
        std::function<bool()> run;
    };
    const Case cases[] = {
        // Each later case finds the orders the earlier ones dropped still
        // missing: the tables are read after them.
        {"first edition, distribution invoices", [this] { first_edition_month(); }, "SIHDR", "SI_NO",
         [this] { return kn(); }},
        {"first edition, wholesale invoices", [this] { first_edition_month(); }, "CMHDR", "CM_NO",
         [this] { return kn(); }},
        {"second edition", [this] { second_edition_month(); }, "C_INVHDR", "SI_NO", [this] { return qx(); }},
        {"returns to suppliers", [this] { purchase_period(); }, "CR2HDR", "CH2_NO", [this] { return purchase(); }},
        {"purchase invoices", [this] { purchase_period(); }, "PIHDR", "PI_NO", [this] { return purchase(); }},
    };
    for (const Case& c : cases) {
        if (!core::file_exists(path_of(c.table))) c.month();
        drop_tag(c.table, c.tag);
        expect_refused(c.run, c.table, c.what);
    }
}

// A source changed by another program without its index: a line or a
// document the index does not know, or a line whose key moved.
TEST_F(VrqIndexes, IndexLeftBehindByAnotherProgramStopsTheRun) {
    const Row stock_line = {{"STSR", Value("C")},          {"STSERIES", Value("A")},  {"STSEQNO", Value(3)},
                            {"STDATE", date(2024, 3, 31)}, {"STPDCODE", Value("P1")}, {"STBHNO", Value("B1")},
                            {"STQTYIN", Value(6)},         {"STTXSEQNO", Value("T1")}};
    first_edition_month();
    // Before: the month is taken whole, deleted lines and blank codes and all.
    ASSERT_TRUE(kn());
    EXPECT_EQ(ui.shown.size(), 1u);  // the rows written
    ui.shown.clear();

    behind_the_index("STOCK", stock_line);
    expect_refused([this] { return kn(); }, "STOCK", "a stock line added");

    // The stock index made again; now a wholesale invoice is added whose
    // header the date order does not know.
    reindex("STOCK");
    ASSERT_TRUE(kn());
    EXPECT_EQ(ui.shown.size(), 1u);  // the rows written
    ui.shown.clear();
    behind_the_index(
        "CMHDR",
        {{"SISERIES", Value("A")}, {"SINO", Value(6)}, {"SIDATE", date(2024, 3, 20)}, {"SISTOCKIST", Value("C001")}});
    expect_refused([this] { return kn(); }, "CMHDR", "a wholesale invoice added");

    second_edition_month();
    behind_the_index("C_STOCK", {{"STSEQNO", Value(999)}}, 7);
    expect_refused([this] { return qx(); }, "C_STOCK", "a line moved to another invoice");

    purchase_period();
    behind_the_index("PIHDR", {{"PISEQNO", Value(77)}}, 2);
    expect_refused([this] { return purchase(); }, "PIHDR", "a purchase invoice renumbered");
}

}  // namespace
