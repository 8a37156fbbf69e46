// The recounts of the stock (the balance validation of the batches and
// products, the rebuild of the stock by location, one product's balances
// after its packing changed) beside each writer of what they recount, each
// at another station: a recount that meets a writer half way through waits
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
#include "core/turn.h"
#include "exchange/purchimport/importcompany_testkit.h"
#include "tables/second-edition-stock/stockcheck.h"
#include "trade/validation/balances.h"

namespace stockrecount_test {

using namespace purchimport_testkit;

class StockRecounts : public ImportCompany {
protected:
    void SetUp() override {
        ImportCompany::SetUp();
        set_global("STARTFY"_sym, date(2026, 4, 1));
        set_global("ENDFY"_sym, date(2027, 3, 31));
        set_global("ISQXRUNNING"_sym, Value(true));
        for (const char* c : {"STOCK", "ADJHDR"}) check(c);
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
    EXPECT_EQ(drift(), "");
    EXPECT_EQ(dbfread("BATCH.DBF", "BHNO,BHCURQTY,BHCURQTY2"), (std::vector<std::string>{"        B0|2|3"}));
}
