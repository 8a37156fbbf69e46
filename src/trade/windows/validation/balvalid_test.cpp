// The item balance validation command on a distributor's folder: its
// check boxes, the steps chosen run in their order, the silent run of the
// year closing, a second station entering documents meanwhile, and a run
// stopped half-way: killed there, or let go.
#include "trade/windows/validation/balvalid.h"

#include <filesystem>
#include <vector>

#include "core/testkit.h"
#include "core/undolog.h"
#include "platform/os/paths.h"
#include "trade/windows/testkit.h"

using namespace tradewintest;

namespace balvalid_test {

// The caller's progress line of a silent run: every text it was given.
class PROGRESSLINE : public rt::Object {
    RT_CLASS(PROGRESSLINE)
public:
    std::vector<std::string> texts;
};

class BalanceValidation : public TradeWindowFixture {
protected:
    rt::Ref<DBFSERVER> products, stock, expired;

    void SetUp() override {
        TradeWindowFixture::SetUp();
        PROGRESSLINE::static_class();
        GOMAINWINDOW = Value(rt::create("TESTMAINWINDOW"_sym));
        set_global("STARTFY"_sym, date(2026, 4, 1));
        set_global("ENDFY"_sym, date(2027, 3, 31));
        set_global("CURRENTDATE"_sym, date(2026, 9, 15));
        set_global("ISKNRUNNING"_sym, Value(true));
        set_sys("BTNAME"_sym, Value("Batch No. "));
        products = open("PRODUCT", Value(2));
        stock = open("STOCK", Value(2));
        expired = open("EXBATCH", Value(2));
        add(*products, {{"PDCODE", Value("P1")}, {"PDNAME", Value("Para 500")}, {"PDCURQTY", Value(0)}});
        auto batch = [&](const char* no, double opening, double current) {
            add(*batches, {{"BHPDCODE", Value("P1")},
                           {"BHNO", Value(no)},
                           {"BHOPQTY", Value(opening)},
                           {"BHOPFRQTY", Value(0)},
                           {"BHCURQTY", Value(current)},
                           {"BHCURFRQTY", Value(0)}});
        };
        batch("B 1", 10, 99);
        batch("B 1", 5, 0);  // a duplicate of the first
        add(*stock, {{"STSR", Value("S")}, {"STSERIES", Value("A")}, {"STSEQNO", Value(1)},
                     {"STDATE", date(2026, 5, 1)}, {"STPDCODE", Value("P1")}, {"STBHNO", Value("B 1")},
                     {"STQTYIN", Value(4)}});
        for (auto* t : {&products, &stock, &expired}) (*t)->commit();
        batches->commit();
    }
    std::vector<std::string> read(const char* file, const char* fields) {
        auto rows = testkit::rows_by_dbfread(os::find_case_insensitive(dir.str(), file), fields);
        if (!rows) ADD_FAILURE() << "dbfread is not installed";
        return rows ? *rows : std::vector<std::string>{};
    }
    std::vector<std::string> batch_rows() { return read("BATCH.DBF", "BHNO,BHOPQTY,BHCURQTY"); }
};

}  // namespace balvalid_test

using namespace balvalid_test;

const rt::Class& PROGRESSLINE::static_class() {
    static const rt::Class& c = rt::ClassDef<PROGRESSLINE>("PROGRESSLINE")
                                    .creatable()
                                    .assign("VALUE", std::function<Value(PROGRESSLINE&, const Value&)>(
                                                         [](PROGRESSLINE& p, const Value& v) {
                                                             p.texts.push_back(rt::string_or_empty(v));
                                                             return v;
                                                         }))
                                    .build();
    return c;
}

TEST_F(BalanceValidation, TheChosenStepsRunInTheirOrderFromTheWindow) {
    set_sys("STOCKBYBATCH"_sym, Value(false));
    auto command = rt::ref_cast<trade_windows::BALVALID>(rt::create("BALVALID"_sym));
    robot->on_modal(Match::cls("PARAMETERWINDOW").caption("Balance Validation"), [&](Dialog& d) {
        // No batch-wise stock and one godown: neither of their rows.
        EXPECT_FALSE(d.has("LCHECKBHNO"));
        EXPECT_FALSE(d.has("LLOCATIONWISE"));
        EXPECT_TRUE(d.has("SSYN"));
        EXPECT_TRUE(d.has("CMSG"));
        EXPECT_TRUE(d.has("LREPOSTCRNOTE"));
        d.click("LCHECKDUPLICATEBH");
        d.click("LVALIDATEBAL");
        d.click("PUSHOKBUTTON");
    });
    EXPECT_TRUE(rt::is_true(command->SHOW({GOMAINWINDOW})));
    // Merged first (10 + 5), then recomputed: 15 - 4.
    EXPECT_EQ(batch_rows(), (std::vector<std::string>{"B 1|15|11"}));
    EXPECT_EQ(read("PRODUCT.DBF", "PDCODE,PDOPQTY,PDCURQTY"), (std::vector<std::string>{"P1|15|11"}));
    EXPECT_TRUE(command->all_done);
}

TEST_F(BalanceValidation, ExitRunsNothing) {
    auto command = rt::ref_cast<trade_windows::BALVALID>(rt::create("BALVALID"_sym));
    const auto before = batch_rows();
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        d.click("LVALIDATEBAL");
        d.click("PUSHEXITBUTTON");
    });
    EXPECT_FALSE(rt::is_true(command->SHOW({GOMAINWINDOW})));
    EXPECT_EQ(batch_rows(), before);
}

TEST_F(BalanceValidation, TheSilentRunOfTheYearClosingReportsOnItsCallersLine) {
    auto command = rt::ref_cast<trade_windows::BALVALID>(rt::create("BALVALID"_sym));
    auto line = rt::ref_cast<PROGRESSLINE>(rt::create("PROGRESSLINE"_sym));
    // Batch numbers, item balances, duplicates and expired balances; no
    // window is opened (the robot fails a test on an unexpected one).
    EXPECT_TRUE(rt::is_true(command->SHOW({Value(), Value(false), Value(true), Value(true), Value(true), Value(false),
                                           Value(false), Value(true), Value(line)})));
    EXPECT_EQ(batch_rows(), (std::vector<std::string>{"B 1|15|11"}));
    const std::vector<std::string> expected_start{"Checking Batch No.",
                                                  "Checking Batch No. in CrDrnotes",
                                                  "Please Wait ... Checking Duplicate Batch No.",
                                                  "Please Wait... Validating Balances",
                                                  "Please Wait... Validating Balances for P1          ",
                                                  "Validate Exp./Brk. Balances",
                                                  "Validate Exp./Brk. Balances for P1          "};
    ASSERT_GE(line->texts.size(), expected_start.size());
    EXPECT_EQ(std::vector<std::string>(line->texts.begin(), line->texts.begin() + 7), expected_start);
    EXPECT_TRUE(command->all_done);
}

// The command's own twins of the batch repairs, sent by name as a caller
// outside the step sequence sends them.
TEST_F(BalanceValidation, TheBatchMethodsByNameMergeOverBothMastersAndAddTheNotesBatches) {
    auto command = rt::ref_cast<trade_windows::BALVALID>(rt::create("BALVALID"_sym));
    auto line = rt::ref_cast<PROGRESSLINE>(rt::create("PROGRESSLINE"_sym));
    command->MSGCONTROL = Value(line);
    // Two expired batches of one number on other expiry dates: one batch
    // for the command (its order is by product and batch only).
    for (int month : {3, 9})
        add(*expired, {{"BHPDCODE", Value("P1")},
                       {"BHNO", Value("E 7")},
                       {"BHEXPIRY", date(2027, month, 1)},
                       {"BHOPQTY", Value(month)},
                       {"BHOPFRQTY", Value(0.5)}});
    expired->commit();
    command->LVALIDATEEXBAL = true;  // no reminder for the expired batches
    robot->answer_box(
        Match::cls("TBINFOBOX").text("Please Run validation again with 'Item Balance validation' option Checked."),
        "&Ok");
    EXPECT_TRUE(rt::is_true(rt::send(Value(command), "CHECKDUPLICATEBH"_sym)));
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(batch_rows(), (std::vector<std::string>{"B 1|15|99"}));
    EXPECT_EQ(read("EXBATCH.DBF", "BHNO,BHOPQTY,BHOPFRQTY"), (std::vector<std::string>{"E 7|12|1.0"}));
    EXPECT_FALSE(command->LCHECKDUPLICATEBH) << "the expired batches had a duplicate";
    EXPECT_EQ(line->texts, (std::vector<std::string>{"Please Wait ... Checking Duplicate Batch No."}));

    // A note's expiry line of a batch the expired batches lack: added there,
    // priced from the batch master, and said; a batch found keeps its number
    // without the leading blanks it was stored with.
    add(*batches, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("  X9")}, {"BHOPQTY", Value(1)}});
    batches->commit();
    line->texts.clear();
    auto check = [&](DBFSERVER& in, DBFSERVER& others, const char* no, const char* document) {
        return rt::is_true(rt::send(Value(command), "CHECKBHNOOFCURREC"_sym,
                                    {Value(products), Value(&in), Value(&others), Value("P1"), Value(no), Value(10),
                                     date(2027, 6, 1), Value(document), Value(30)}));
    };
    EXPECT_TRUE(check(*expired, *batches, "B 1", "E000012"));
    EXPECT_TRUE(check(*batches, *expired, "X9", "B000013"));
    EXPECT_EQ(line->texts, (std::vector<std::string>{"Added in Batch No. table: B 1 of P1 found in E000012"}));
    EXPECT_EQ(read("EXBATCH.DBF", "BHNO,BHEXPIRY"), (std::vector<std::string>{"E 7|2027-03-01", "B 1|2027-06-01"}));
    EXPECT_EQ(read("BATCH.DBF", "BHNO"), (std::vector<std::string>{"B 1", "X9"}));
}

// The command's own balance recomputation by name: the first edition's
// ledger, the second quantities left alone, an empty print order from the
// name as stored (a lower-case "z" is 122 - 64, where the function's
// upper-casing gives 26).
TEST_F(BalanceValidation, TheBalanceMethodByNameLeavesTheSecondQuantitiesAndReadsTheNameAsStored) {
    products->go_top();
    edit(*products, {{"PDOPQTY2", Value(7)}, {"PDCURQTY2", Value(3)}});
    add(*products, {{"PDCODE", Value("P2")},
                    {"PDNAME", Value("zinc syrup")},
                    {"PDOPQTY", Value(4)},
                    {"PDCURQTY", Value(5)},
                    {"PDOPQTY2", Value(2)}});
    products->commit();
    auto command = rt::ref_cast<trade_windows::BALVALID>(rt::create("BALVALID"_sym));
    auto line = rt::ref_cast<PROGRESSLINE>(rt::create("PROGRESSLINE"_sym));
    command->MSGCONTROL = Value(line);
    command->LVALIDATEBAL = command->LVALIDATEEXBAL = true;  // no reminders
    ASSERT_TRUE(rt::is_true(rt::send(Value(command), "CHECKDUPLICATEBH"_sym)));
    line->texts.clear();
    EXPECT_TRUE(rt::is_true(rt::send(Value(command), "VALIDATEBALANCES"_sym)));
    EXPECT_EQ(batch_rows(), (std::vector<std::string>{"B 1|15|11"}));
    EXPECT_EQ(read("PRODUCT.DBF", "PDCODE,PDOPQTY,PDCURQTY,PDOPQTY2,PDCURQTY2,PDPRINTORD"),
              (std::vector<std::string>{"P1|15|11|7|3|16", "P2|0|0|2|None|58"}));
    EXPECT_EQ(line->texts, (std::vector<std::string>{"Please Wait... Validating Balances",
                                                     "Please Wait... Validating Balances for P1          ",
                                                     "Please Wait... Validating Balances for P2          "}));
}

TEST_F(BalanceValidation, AStationEnteringDocumentsKeepsTheValidationOut) {
    testkit::StationEnteringDocuments other;
    ASSERT_TRUE(other.took());
    const auto before = batch_rows();
    auto command = rt::ref_cast<trade_windows::BALVALID>(rt::create("BALVALID"_sym));
    robot->answer_box(Match::cls("TBWARNINGBOX").text("Documents are open for entry on another station"), Box::Ok);
    EXPECT_FALSE(rt::is_true(command->SHOW({Value(), Value(false), Value(false), Value(true), Value(true)})));
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(batch_rows(), before);

    // Let go, the validation runs.
    EXPECT_EQ(other.end(), 0);
    EXPECT_TRUE(rt::is_true(command->SHOW({Value(), Value(false), Value(false), Value(true), Value(true)})));
    EXPECT_EQ(batch_rows(), (std::vector<std::string>{"B 1|15|11"}));
}

// A run of the balances with the duplicates, stopped in the middle of one of
// its steps in a process of its own: another station's entry is refused
// meanwhile; killed there, the next start puts back what the stopped step
// had written (the steps before it stay done, each whole); let go, it ends
// as a whole run does.
TEST_F(BalanceValidation, ARunStoppedHalfWayKeepsEntryOutAndIsUndoneWhenKilled) {
    // A second product of a short code with an inner blank, its batch twice.
    add(*products, {{"PDCODE", Value("P 2")}, {"PDNAME", Value("Zinc")}, {"PDCURQTY", Value(4)}});
    add(*batches, {{"BHPDCODE", Value("P 2")}, {"BHNO", Value("L1")}, {"BHOPQTY", Value(6)}, {"BHCURQTY", Value(0)}});
    add(*batches, {{"BHPDCODE", Value("P 2")}, {"BHNO", Value("L1")}, {"BHOPQTY", Value(1)}, {"BHCURQTY", Value(3)}});
    add(*stock, {{"STSR", Value("S")},
                 {"STSERIES", Value("A")},
                 {"STSEQNO", Value(2)},
                 {"STDATE", date(2026, 6, 1)},
                 {"STPDCODE", Value("P 2")},
                 {"STBHNO", Value("L1")},
                 {"STQTYIN", Value(2)}});
    for (auto* t : {&products, &stock, &expired, &batches}) (*t)->CLOSE();
    auto books = [&] {
        auto rows = read("BATCH.DBF", "BHPDCODE,BHNO,BHOPQTY,BHCURQTY");
        for (const std::string& p : read("PRODUCT.DBF", "PDCODE,PDOPQTY,PDCURQTY")) rows.push_back(p);
        return rows;
    };
    const std::vector<std::string> before{"P1|B 1|10|99", "P1|B 1|5|0", "P 2|L1|6|0",
                                          "P 2|L1|1|3",   "P1|None|0",  "P 2|None|4"};
    ASSERT_EQ(books(), before);
    // The duplicates merged into the first of each (10 + 5, 6 + 1), the
    // balances not yet rebuilt.
    const std::vector<std::string> merged{"P1|B 1|15|99", "P 2|L1|7|0", "P1|None|0", "P 2|None|4"};
    // Both steps: the openings less the sales (15 - 4, 7 - 2).
    const std::vector<std::string> whole{"P1|B 1|15|11", "P 2|L1|7|5", "P1|15|11", "P 2|7|5"};
    testkit::TempDir start;
    std::filesystem::copy(dir.str(), start.str(), std::filesystem::copy_options::recursive);
    auto run = [] {
        auto command = rt::ref_cast<trade_windows::BALVALID>(rt::create("BALVALID"_sym));
        // Silent: no batch numbers, the balances, the duplicates.
        return rt::is_true(command->SHOW({Value(), Value(false), Value(false), Value(true), Value(true)})) &&
                       command->all_done
                   ? 0
                   : 1;
    };
    struct Stop {
        const char* at;
        std::vector<std::string> put_back;  // the tables after the kill and the next start
    };
    const Stop stops[] = {
        {"duplicate batch#1", before},  // one duplicate of the merge deleted
        {"staged row#2", merged},       // the rebuilt batches written, one product of two
    };
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.at);
        testkit::put_back(start, dir.str());
        {
            testkit::StoppedWriter w(s.at, run);
            ASSERT_TRUE(w.stopped());
            EXPECT_TRUE(testkit::entry_refused_for("Item Balance Validation"));
            w.kill();
        }
        EXPECT_NE(books(), s.put_back);
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
        EXPECT_EQ(books(), s.put_back);
        // Stopped at the same place and let go, the run ends whole.
        testkit::StoppedWriter w(s.at, run);
        ASSERT_TRUE(w.stopped());
        EXPECT_EQ(w.go_on(), 0);
        EXPECT_EQ(books(), whole);
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 0);
    }
}
