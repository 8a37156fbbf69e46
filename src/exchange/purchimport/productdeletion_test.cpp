// The deletion of a product beside a purchase import at another station:
// the bill's product P7 has no link and is taken as OWN10, which nothing
// names yet. The deletion of OWN10 stopped at its list while the bill is
// imported, then OK: the product the import gave a stock line and a batch
// stays, the clerk told why. The deletion's removal and the product's code
// change, each beside an import half way through its bill, take the
// stock's turn in turn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "accounts/register.h"
#include "admin/masters/deletion.h"
#include "admin/register.h"
#include "core/testkit.h"
#include "exchange/purchimport/importcompany_testkit.h"
#include "exchange/purchimport/productcode.h"

namespace productdeletion_test {

using namespace purchimport_testkit;
using masters::Edition;
using masters::Kind;

class ProductDeletionBesideImport : public ImportCompany {
protected:
    void SetUp() override {
        ImportCompany::SetUp();
        admin::register_classes();
        accounts::register_classes();
        check("BATCH");
        // One bill of one line of P7, batch B7: 2 strips.
        python_dbf(dir.file("DOCEXPO.DBF"), kDocExpo,
                   {{"A", "1", "0", "", "Invoice No.", "INV-77", "", "A"},
                    {"A", "1", "1", "", "Product Code", "P7", "", "A"},
                    {"A", "1", "1", "", "Batch No.", "B7", "", "A"},
                    {"A", "1", "1", "", "Charged Qty. ", "2", "", "A"},
                    {"A", "1", "1", "", "Conversion Factor", "10", "", "A"}});
        GLOBALCLOSE();
    }
    // The deletion of OWN10 as the deletion window runs it, the clerk's OK
    // given after `at_list`.
    void delete_own10(const std::function<void()>& at_list = {}) {
        ui.on_select = [at_list](const rt::Array&, const rt::Array&) {
            if (at_list) at_list();
            return true;
        };
        masters::delete_masters(Edition::Second, Kind::Product,
                                rt::Array{Value(rt::Array{Value("OWN10"), Value(true), Value("DOLO 650")})},
                                {Value(), Value()});
    }
    bool own10_stands() {
        for (const std::string& p : dbfread("PRODUCT.DBF", "PDCODE"))
            if (rt::alltrim(p) == "OWN10") return true;
        return false;
    }
    int own10_lines() {
        int n = 0;
        for (const std::string& p : dbfread("C_STOCK.DBF", "PDCD"))
            if (rt::alltrim(p) == "OWN10") ++n;
        return n;
    }
    int import_bill() { return import_all().written.size() == 1 ? 0 : 1; }
    std::string last_box() const {
        return ui.shown.empty() ? "none" : ui.shown.back().kind + ": " + ui.shown.back().text;
    }
};

// The bill imported while the clerk reads the list: at the OK the product
// is found used, kept and said; no "Completed".
TEST_F(ProductDeletionBesideImport, AProductImportedWhileTheListIsShownStays) {
    delete_own10([this] { EXPECT_EQ(testkit::wait_for(testkit::spawn([this] { return import_bill(); })), 0); });
    EXPECT_EQ(last_box(),
              "warning: Product OWN10 was used at another station while the list was shown, and was not deleted. "
              "Nothing was deleted.");
    EXPECT_TRUE(own10_stands());
    EXPECT_EQ(own10_lines(), 1);
}

// The removal reached while an import stands half way through its bill,
// inside the stock's turn: it waits for the import and then finds the
// product used.
TEST_F(ProductDeletionBesideImport, TheRemovalWaitsForAnImportHalfWayThroughItsBill) {
    testkit::SteppedWriter removal(
        [this] {
            delete_own10([] { testkit::SteppedWriter::stop_here(); });
            return own10_stands() ? 1 : 0;
        },
        false, "stock awaited#*");
    ASSERT_TRUE(removal.stopped()) << "the deletion showed no list";
    testkit::StoppedWriter import("imported purchase line", [this] { return import_bill(); });
    ASSERT_TRUE(import.stopped()) << import.result();
    removal.next();
    EXPECT_TRUE(removal.stopped()) << "the removal ran beside the import";
    EXPECT_EQ(import.go_on(), 0);
    while (removal.stopped()) removal.next();
    EXPECT_EQ(removal.result(), 1) << "OWN10 was deleted under the import's stock line";
    EXPECT_TRUE(own10_stands());
    EXPECT_EQ(own10_lines(), 1);
}

// The change of OWN10's code reached while an import stands half way
// through its bill of OWN10 (its line not written yet, the stock's turn
// held): it waits for the import, and the import's line follows the code
// with every other; no line is left naming a product that is no more.
TEST_F(ProductDeletionBesideImport, ACodeChangeWaitsForAnImportHalfWayThroughItsBill) {
    testkit::StoppedWriter import("imported purchase line", [this] { return import_bill(); });
    ASSERT_TRUE(import.stopped());
    testkit::StoppedWriter change("stock awaited", [] {
        std::string problem;
        return purchimport::change_product_code("OWN10", "X10", nullptr, problem) ? 0 : 1;
    });
    EXPECT_TRUE(change.stopped()) << "the code was changed beside the import";
    EXPECT_EQ(import.go_on(), 0);
    EXPECT_EQ(change.go_on(), 0);
    EXPECT_FALSE(own10_stands());
    EXPECT_EQ(own10_lines(), 0) << "the import's line names the old code";
    EXPECT_EQ(dbfread("C_STOCK.DBF", "PDCD"), (std::vector<std::string>{"X10"}));
}

// A bill mapped to OWN10 from a list read before OWN10 was deleted, or
// given another code, at another station: the import writes no line, batch
// or link of it and says why; nothing names a product the master lacks.
TEST_F(ProductDeletionBesideImport, ABillMappedToAProductGoneMeanwhileWritesNothingOfIt) {
    for (const bool deleted : {true, false}) {
        SCOPED_TRACE(deleted ? "deleted" : "given another code");
        GLOBALCLOSE();
        testkit::TempDir kept;
        std::filesystem::copy(dir.str(), kept.str(), std::filesystem::copy_options::recursive |
                                                          std::filesystem::copy_options::overwrite_existing);
        if (deleted) {
            delete_own10();
            ASSERT_FALSE(own10_stands());
        } else {
            std::string problem;
            ASSERT_TRUE(purchimport::change_product_code("OWN10", "X10", nullptr, problem)) << problem;
        }
        ui.shown.clear();
        const purchimport::WriteOutcome o = import_all();
        EXPECT_TRUE(o.written.empty());
        ASSERT_FALSE(o.problems.empty());
        EXPECT_EQ(o.problems.front(),
                  "Product \"P7\" is taken as OWN10, which is no longer in the product master (deleted or given "
                  "another code at another station): its lines were not written");
        EXPECT_EQ(own10_lines(), 0);
        for (const std::string& b : dbfread("BATCH.DBF", "BHPDCODE")) EXPECT_NE(rt::alltrim(b), "OWN10");
        for (const std::string& l : dbfread("PDLINK.DBF", "PDLMPDCODE")) EXPECT_NE(rt::alltrim(l), "OWN10");
        ui.shown.clear();
        GLOBALCLOSE();
        for (const auto& e : std::filesystem::directory_iterator(dir.str())) std::filesystem::remove_all(e.path());
        std::filesystem::copy(kept.str(), dir.str(), std::filesystem::copy_options::recursive);
    }
}

}  // namespace productdeletion_test
