// Each recount of stock killed at each of its writes, then a transfer and a
// sale made at another station, and the company opened again: every
// location, batch and product ends as in a run that never had the recount,
// and no change log is left.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "core/undolog.h"
#include "platform/os/writefault/writefault.h"
#include "tables/kn-stock/location.h"
#include "trade/productinfo/revalidate.h"
#include "trade/stocktransfer/stocktransfer.h"
#include "trade/stocktransfer/stocktransfer_testkit.h"
#include "trade/testkit.h"
#include "trade/validation/balances.h"

using namespace tradetest;
using namespace stocktransfertest;
namespace st = trade::stocktransfer;

namespace stockrecountkilled_test {

class StockRecountKilled : public TradeFixture {
protected:
    void SetUp() override {
        TradeFixture::SetUp();
        // The rows of the stock company are not those its openings and
        // lines make: the rebuild changes most of them and adds others.
        batches->CLOSE();
        taxes->CLOSE();
        stock_company();
        set_sys("DEFLOCATION"_sym, Value("01"));
        set_global("STARTFY"_sym, date(2014, 4, 1));
        auto b = make_server("BATCH", Value(2));
        for (b->go_top(); !b->eof(); b->skip(1)) {
            ASSERT_TRUE(b->RECLOCK(Value()));
            const std::string no = rt::alltrim(text(*b, "BHNO"));
            b->put("BHOPQTY"_sym, Value(no == "B1" ? 50 : no == "X1" ? 60 : 9));
            b->COMMITANDUNLOCK();
        }
        b->CLOSE();
        auto lines = make_server("STOCK", Value(2));
        auto line = [&](const char* sr, const char* loc, const char* code, const char* no, double qty) {
            add(*lines, {{"STSR", Value(sr)},
                         {"STSERIES", Value("A")},
                         {"STSEQNO", Value(1)},
                         {"STDATE", date(2014, 6, 2)},
                         {"STPDCODE", Value(code)},
                         {"STBHNO", Value(no)},
                         {"STLOCCODE", Value(loc)},
                         {"STQTYIN", Value(qty)}});
        };
        line("S", "01", "P1", "B1", 8);
        line("P", "02", "P1", "B1", 10);
        line("S", "01", "AB 2", "X1", 20);
        lines->CLOSE();
    }

    // The stock as dbfread reads it: each live row of STKLOC, BATCH and
    // PRODUCT with its quantities, sorted.
    std::vector<std::string> locations() {
        std::vector<std::string> out;
        const std::pair<const char*, const char*> tables[] = {
            {"STKLOC.DBF", "LCLOCCODE,LCPDCODE,LCBHNO,OPQTY,OPFRQTY,CURQTY,CURFRQTY,LCBHMRP"},
            {"BATCH.DBF", "BHPDCODE,BHNO,BHOPQTY,BHCURQTY,BHCURQTY2"},
            {"PRODUCT.DBF", "PDCODE,PDOPQTY,PDCURQTY,PDCURQTY2"}};
        for (const auto& [file, fields] : tables) {
            auto rows = testkit::rows_by_dbfread(dir.file(file), fields);
            if (!rows) return {};
            std::sort(rows->begin(), rows->end());
            for (const std::string& r : *rows) out.push_back(std::string(file) + " " + r);
        }
        return out;
    }
    std::vector<std::string> logs_left() {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir.str())) {
            const std::string n = e.path().filename().string();
            if (n.ends_with(".UJN") || n.ends_with(".tfr")) out.push_back(n);
        }
        return out;
    }
    // The other station: a transfer of 5 units of B1 from 01 to 02 and a
    // sale of 3 units of C9 at 02, each through the stock's writers.
    static int other_station() {
        const st::TransferResult r = st::write_transfer("02", {{"P1", true, "01", Value("B1"), 50, 1, 5}}, "");
        if (!r.written) return 1;
        return tables::UPDSTKLOCWISE({Value(), Value("02"), Value("P1"), Value("C9"), Value(-3)}) ? 0 : 2;
    }
};

}  // namespace stockrecountkilled_test

using namespace stockrecountkilled_test;

TEST_F(StockRecountKilled, EachRecountKilledAtEachWriteIsGivenBackBeforeTheNextStationMovesStock) {
    if (!testkit::rows_by_dbfread(dir.file("LOCATION.DBF"), "LOCCODE")) GTEST_SKIP() << "python3-dbfread is needed";
    const struct {
        const char* what;
        int (*body)();
    } recounts[] = {
        {"the rebuild of stock by location", [] { return tables::STKLOCBALVALID() ? 0 : 1; }},
        {"the balance validation", [] { return trade::VALIDATEBALANCES(Value(false), Value(false), Value()) ? 0 : 1; }},
        {"one product's recount", [] { return trade::productinfo::revalidate_product("P1").written ? 0 : 1; }},
    };
    testkit::TempDir start;
    std::filesystem::copy(dir.str(), start.str(), std::filesystem::copy_options::recursive);
    const std::vector<std::string> before_all = locations();

    // The control: the other station's moves on a company that never had
    // a recount.
    ASSERT_EQ(testkit::wait_for(testkit::spawn(other_station)), 0);
    const std::vector<std::string> control = locations();
    ASSERT_FALSE(control.empty());
    testkit::put_back(start, dir.str());

    for (const auto& recount : recounts) {
        SCOPED_TRACE(recount.what);
        testkit::put_back(start, dir.str());
        // The second control: the recount whole (it changes the stock: the
        // kills below land on a real rewrite), then the other station.
        ASSERT_EQ(testkit::wait_for(testkit::spawn(recount.body)), 0);
        ASSERT_NE(locations(), before_all);
        ASSERT_EQ(testkit::wait_for(testkit::spawn(other_station)), 0);
        const std::vector<std::string> rebuilt_control = locations();
        ASSERT_NE(rebuilt_control, control);

        int cuts = 0, half_written = 0;
        bool ended = false;
        for (int cut = 1; !ended && cut < 400; ++cut) {
            SCOPED_TRACE("killed before its write " + std::to_string(cut));
            testkit::put_back(start, dir.str());
            {
                testkit::SteppedWriter killed(
                    [&] {
                        writefault::arm(dir.str(), 1, writefault::Mode::Stop);
                        const int done = recount.body();
                        writefault::disarm();
                        return done;
                    },
                    true);
                ASSERT_TRUE(killed.stopped()) << "the recount wrote nothing";
                for (int w = 1; w < cut && killed.stopped(); ++w) killed.next();
                ended = !killed.stopped();
                if (ended) {
                    ASSERT_EQ(killed.result(), 0) << "the recount left alone did not finish";
                }
            }  // killed where it stands
            ++cuts;
            if (!ended && locations() != before_all) ++half_written;
            // The other station moves stock as soon as the recount is dead;
            // then what the company's next opening gives back.
            ASSERT_EQ(testkit::wait_for(testkit::spawn(other_station)), 0) << "the other station's moves were refused";
            ASSERT_EQ(testkit::wait_for(testkit::spawn([] {
                          core::UndoLog::recover_cut_short();
                          return st::recover_transfers_on_opening() ? 0 : 1;
                      })),
                      0);
            // Given back whole before the other station moved anything; or,
            // left alone to its end, the recount whole and the moves on top.
            EXPECT_EQ(locations(), ended ? rebuilt_control : control);
            EXPECT_EQ(logs_left(), std::vector<std::string>{});
            if (HasFailure()) return;
        }
        std::printf("%s killed at %d writes, %d of them half way through its rows\n", recount.what, cuts - 1,
                    half_written);
        EXPECT_TRUE(ended);
        // The balance validation logs its rows and writes them in one pass:
        // a few writes; the others write row by row.
        EXPECT_GT(cuts, 3) << "the recount's writes";
        EXPECT_GT(half_written, 0) << "the kills left the stock as it was";
    }
}
