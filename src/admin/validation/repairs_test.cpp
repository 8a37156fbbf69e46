// The second edition's smaller repairs over a distributor's masters and
// ledger: duplicate product rows removed and named, purchase postings
// without their invoice removed whole, local tax from the latest received
// batch, the head office's account and schedule names; under the
// maintenance lock, whole or absent after kill -9. Read back by dbfread.
#include "admin/validation/repairs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "accounts/journal.h"
#include "accounts/register.h"
#include "admin/validation/testkit.h"
#include "core/testkit.h"
#include "core/tooltrials.h"
#include "core/undolog.h"
#include "tables/accounts/ledgercheck.h"

namespace {

using namespace validationtest;

class Repairs : public SecondEdition {
protected:
    void SetUp() override {
        SecondEdition::SetUp();
        accounts::register_classes();
        auto p = open("PRODUCT", Value(2));
        auto product = [&](const char* code, const char* name, const char* lt, double ltrt) {
            add(*p, {{"PDCODE", Value(code)}, {"PDNAME", Value(name)}, {"LT", Value(lt)}, {"LTRT", Value(ltrt)}});
        };
        product("P1", "PARACIP", "N", 0);
        product("AB 2", "COUGH SYR", "N", 1);
        product("P1", "PARACIP copy", "N", 0);
        product("NEW", "NEVER RECEIVED", "N", 0);
        product("P1", "PARACIP again", "N", 0);
        product("NB", "NO BATCH", "Y", 9);
        product("MISS", "BATCH GONE", "N", 2);
        p->CLOSE();
    }
    std::vector<std::string> products() { return read("PRODUCT.DBF", "PDCODE,PDNAME,LT,LTRT"); }
    // Batches and receipt lines for the local tax.
    void receipts() {
        auto b = open("BATCH", Value(2));
        auto batch = [&](const char* code, const char* no, const char* lt, double ltrt) {
            add(*b, {{"BHPDCODE", Value(code)}, {"BHNO", Value(no)}, {"LT", Value(lt)}, {"LTRT", Value(ltrt)}});
        };
        batch("P1", "B1", "Y", 4);     // its latest purchase
        batch("P1", "B2", "S", 12.5);  // sold later: never counts
        batch("NEW", "N1", "Y", 5);
        batch("NEW", "N2", "Y", 6);   // the last added
        batch("MISS", "M1", "Y", 7);  // not the batch its receipt names
        batch("AB 2", "X 9", "Y", 13.5);
        b->CLOSE();
        auto s = open("C_STOCK", Value(2));
        auto line = [&](const char* pd, const char* bh, const char* sr, int day) {
            add(*s, {{"PDCD", Value(pd)}, {"BHNO", Value(bh)}, {"STSR", Value(sr)}, {"STDATE", date(2026, 4, day)}});
        };
        line("P1", "B2", "K", 1);
        line("P1", "B1", "P", 5);
        line("P1", "B2", "S", 9);
        line("MISS", "GONE", "Q", 3);
        line("AB 2", "X 9", "Q", 2);
        s->CLOSE();
    }
    // Purchase postings, two of them without their invoice.
    void postings() {
        auto h = open("C_PIHDR", Value(2));
        add(*h, {{"PHSSR", Value("A")}, {"PHSEQNO", Value(12)}});
        h->CLOSE();
        // The ledger's tables as a company in use holds them: each account
        // of the lines in the chart, its balance the sum of its lines.
        for (const char* t : {"LINK", "GLPART", "GLLINK"}) open(t, Value(2))->CLOSE();
        auto a = open("ACCOUNT", Value(2));
        auto account = [&](const char* code, const char* name, double balance) {
            add(*a, {{"ACISNO", Value(code)}, {"ACNAME", Value(name)}, {"ACCURBAL", Value(balance)}});
        };
        account("PUR", "PURCHASE", 200);
        account("S0001", "RAJ AGENCIES", -170);
        account("S0002", "MEHTA PHARMA", -30);
        account("C0001", "SHARMA MEDICALS", 50);
        account("SAL", "SALES", -50);
        a->CLOSE();
        auto g = open("GRLEDGER", Value(2));
        auto line = [&](const char* sr, const char* no, const char* is, const char* ac, double amount) {
            add(*g, {{"GLVTSERIES", Value(sr)},
                     {"GLVHNO", Value(no)},
                     {"GLISNO", Value(is)},
                     {"GLACISNO", Value(ac)},
                     {"GLDATE", date(2026, 6, 1)},
                     {"GLAMOUNT", Value(amount)}});
        };
        line("rPA", "000012", "01", "PUR", 100);  // its invoice exists
        line("rPA", "000012", "02", "S0001", -100);
        line("rPA", "000013", "01", "PUR", 70);  // invoice A/13 is gone: both lines go
        line("rPA", "000013", "02", "S0001", -70);
        line("rPB", "000012", "01", "PUR", 30);  // series B, number 12: no such invoice
        line("rPB", "000012", "02", "S0002", -30);
        line("SB ", "000013", "01", "C0001", 50);  // not a purchase posting
        line("SB ", "000013", "02", "SAL", -50);
        g->CLOSE();
    }
    // The head office's mappings and consolidated balances.
    void head_office() {
        auto m = open("ACCMAST", Value(2));
        add(*m, {{"BRCODE", Value("01")},
                 {"ACISNO", Value("C0001")},
                 {"ACNEWNAME", Value("SHARMA MEDICALS")},
                 {"SCNEWISNO", Value(21)}});
        add(*m, {{"BRCODE", Value("02")},
                 {"ACISNO", Value("C0001")},
                 {"ACNEWNAME", Value("GUPTA STORES")},
                 {"SCNEWISNO", Value(22)}});
        m->CLOSE();
        auto sc = open("SCHMAST", Value(2));
        add(*sc, {{"SCNAME", Value("SUNDRY DEBTORS")}, {"SCNEWISNO", Value(21)}});
        add(*sc, {{"SCNAME", Value("DEBTORS OLD")}, {"SCNEWISNO", Value(22)}});
        add(*sc, {{"SCNAME", Value("DEBTORS BR 2")}, {"SCNEWISNO", Value(22)}});  // the last of 22 names it
        sc->CLOSE();
        auto s = open("ACSUM", Value(2));
        auto sum = [&](const char* br, const char* ac, int sch) {
            add(*s, {{"BRCODE", Value(br)},
                     {"OLDACISNO", Value(ac)},
                     {"SCISNO", Value(sch)},
                     {"ACNAME", Value("OLD")},
                     {"SCNAME", Value("OLD")}});
        };
        sum("01", "C0001", 5);
        sum("02", "C0001", 5);
        sum("03", "C0001", 7);  // a branch without mapping
        s->CLOSE();
    }
};

TEST_F(Repairs, DuplicateProductRowsGoAndTheirCodesAreNamed) {
    const validation::Repair r = validation::DELETEDUPLICATEPRODUCT();
    ASSERT_TRUE(r.done) << r.error;
    EXPECT_EQ(read("PRODUCT.DBF", "PDCODE,PDNAME"),
              (std::vector<std::string>{"P1|PARACIP", "AB 2|COUGH SYR", "NEW|NEVER RECEIVED", "NB|NO BATCH",
                                        "MISS|BATCH GONE"}));
    EXPECT_EQ(r.changed, 2);
    EXPECT_TRUE(ui.showed("info", "P1          \r\n"));
    EXPECT_EQ(ui.shown.back().caption, "Dupliacte Found");
    EXPECT_TRUE(validation::DELETEDUPLICATEPRODUCT().done);
    EXPECT_TRUE(ui.showed("info", "Duplicate Product Not Found"));
}

// A table a repair walks cut short by 60 bytes (a copy broken off): its
// index still names the last row, which the file no longer holds. The
// repair ends at the move it cannot make and is refused naming the table
// and Indexing, with nothing changed; it never stays on one row.
TEST_F(Repairs, ATableCutShortRefusesTheRepairNamingIt) {
    struct Case {
        const char* cut;
        std::function<void()> fixture;
        validation::Repair (*repair)();
        const char* told;
    };
    const Case cases[] = {
        {"PRODUCT.DBF", nullptr, validation::DELETEDUPLICATEPRODUCT, "The duplicate products were not deleted"},
        {"C_STOCK.DBF", [this] { receipts(); }, validation::UPDPDLTFROMLASTBH,
         "The local tax of the products was not updated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        if (c.fixture) c.fixture();
        const std::string file = dir.file(c.cut);
        const std::string whole = testkit::read_file(file);
        std::filesystem::resize_file(file, whole.size() - 60);
        const auto before = products();
        errors.clear();
        ui.shown.clear();
        ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
        const validation::Repair r = c.repair();
        ::alarm(0);
        EXPECT_FALSE(r.done);
        const std::string told = std::string(c.told) + ": " + c.cut +
                                 ": the index does not fit the table; run Indexing. Nothing was changed.";
        EXPECT_EQ(r.error, told);
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.back().text, told);
        EXPECT_EQ(products(), before);
        EXPECT_LE(errors.size(), 3u) << "the table's count at the open and the one failed move";
        errors.clear();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << whole;
    }
}

TEST_F(Repairs, LocalTaxComesFromTheLatestReceivedBatch) {
    ASSERT_TRUE(validation::DELETEDUPLICATEPRODUCT().done);
    receipts();
    const validation::Repair r = validation::UPDPDLTFROMLASTBH();
    ASSERT_TRUE(r.done) << r.error;
    EXPECT_EQ(products(), (std::vector<std::string>{"P1|PARACIP|Y|4.0", "AB 2|COUGH SYR|Y|13.5",
                                                    "NEW|NEVER RECEIVED|Y|6.0", "NB|NO BATCH|Y|9.0",
                                                    "MISS|BATCH GONE|N|2.0"}));
    EXPECT_EQ(r.changed, 3);

    // Killed after its first product, the update is undone whole.
    auto p = open("PRODUCT", Value(true));
    for (p->go_top(); !p->eof(); p->skip(1)) {
        ASSERT_TRUE(p->RECLOCK(Value()));
        p->put("LT"_sym, Value("N"));
        p->COMMITANDUNLOCK();
    }
    p->CLOSE();
    const auto before = products();
    ASSERT_TRUE(killed_at_step("product local tax#2", [] { validation::UPDPDLTFROMLASTBH(); }));
    EXPECT_NE(products(), before);
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(products(), before);
}

TEST_F(Repairs, PurchasePostingsWithoutTheirInvoiceAreRemovedWhole) {
    postings();
    ui.yes_no_answers = {false, true};
    EXPECT_FALSE(validation::PHPOSTCHECK().done) << "declined";
    EXPECT_EQ(read("GRLEDGER.DBF", "GLVTSERIES").size(), 8u);
    const validation::Repair r = validation::PHPOSTCHECK();
    ASSERT_TRUE(r.done) << r.error;
    EXPECT_EQ(read("GRLEDGER.DBF", "GLVTSERIES,GLVHNO,GLISNO"),
              (std::vector<std::string>{"rPA|000012|01", "rPA|000012|02", "SB|000013|01", "SB|000013|02"}));
    EXPECT_EQ(r.names, (std::vector<std::string>{"rPA-000013", "rPB-000012"}));
    // The removed lines' amounts came off their accounts' balances, once.
    EXPECT_EQ(read("ACCOUNT.DBF", "ACISNO,ACCURBAL"),
              (std::vector<std::string>{"PUR|100.0", "S0001|-100.0", "S0002|0.0", "C0001|50.0", "SAL|-50.0"}));
    EXPECT_EQ(tables::accounts::ledger_faults(), "");
}

TEST_F(Repairs, HeadOfficeAccountsTakeTheMappedSchedulesAndNames) {
    head_office();
    const validation::Repair r = validation::UPDATEACSUMHO();
    ASSERT_TRUE(r.done) << r.error;
    EXPECT_EQ(read("ACSUM.DBF", "BRCODE,SCISNO,ACNAME,SCNAME"),
              (std::vector<std::string>{"01|21|SHARMA MEDICALS|SUNDRY DEBTORS", "02|22|GUPTA STORES|DEBTORS BR 2",
                                        "03|7|OLD|OLD"}));
    EXPECT_TRUE(ui.showed("info", "Completed"));
}

TEST_F(Repairs, NothingIsRepairedWhileAnotherStationEntersDocuments) {
    const auto before = products();
    testkit::StationEnteringDocuments entering;
    ASSERT_TRUE(entering.took());
    EXPECT_FALSE(validation::DELETEDUPLICATEPRODUCT().done);
    EXPECT_FALSE(validation::UPDPDLTFROMLASTBH().done);
    EXPECT_EQ(products(), before);
}

// Each repair stopped half-way through its writes and killed (the local tax
// first, over the duplicated products): what the next
// opening does (the undo logs rolled back, the ledger's cut voucher
// finished) leaves the table as before the run. The purchase postings go
// voucher by voucher through the ledger's own journal: the voucher cut half
// way is taken out whole and those not reached stay for the next run. Let
// go from the same step, each ends as a whole run.
TEST_F(Repairs, EachRepairKilledHalfWayIsRecoveredAndOneLetGoEndsWhole) {
    struct Case {
        const char* name;
        std::function<void()> fixture;
        validation::Repair (*repair)();
        const char* step;
        const char* file;
        const char* fields;
        std::vector<std::string> recovered;  // empty: as before
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"local tax",
         [this] { receipts(); },
         validation::UPDPDLTFROMLASTBH,
         "product local tax#2",
         "PRODUCT.DBF",
         "PDCODE,LT,LTRT",
         {},
         {"P1|Y|4.0", "AB 2|Y|13.5", "P1|Y|4.0", "NEW|Y|6.0", "P1|Y|4.0", "NB|Y|9.0", "MISS|N|2.0"}},
        {"duplicates",
         nullptr,
         validation::DELETEDUPLICATEPRODUCT,
         "duplicate product#1",
         "PRODUCT.DBF",
         "PDCODE,PDNAME",
         {},
         {"P1|PARACIP", "AB 2|COUGH SYR", "NEW|NEVER RECEIVED", "NB|NO BATCH", "MISS|BATCH GONE"}},
        {"head office",
         [this] { head_office(); },
         validation::UPDATEACSUMHO,
         "head office account#1",
         "ACSUM.DBF",
         "BRCODE,SCISNO,ACNAME,SCNAME",
         {},
         {"01|21|SHARMA MEDICALS|SUNDRY DEBTORS", "02|22|GUPTA STORES|DEBTORS BR 2", "03|7|OLD|OLD"}},
        {"purchase postings",
         [this] { postings(); },
         validation::PHPOSTCHECK,
         "line out#1",
         "GRLEDGER.DBF",
         "GLVTSERIES,GLVHNO,GLISNO",
         {"rPA|000012|01", "rPA|000012|02", "rPB|000012|01", "rPB|000012|02", "SB|000013|01", "SB|000013|02"},
         {"rPA|000012|01", "rPA|000012|02", "SB|000013|01", "SB|000013|02"}},
    };
    for (const Case& c : cases) {
        if (c.fixture) c.fixture();
        const auto before = read(c.file, c.fields);
        ui.yes_no_answers = {true};  // the purchase postings' question, in the child
        ASSERT_TRUE(validationtest::killed_at_step(c.step, [&] { c.repair(); })) << c.name;
        EXPECT_NE(read(c.file, c.fields), before) << c.name << ": the kill came after a write";
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1) << c.name;
        accounts::finish_cut_short_on_opening();
        EXPECT_EQ(read(c.file, c.fields), c.recovered.empty() ? before : c.recovered) << c.name;
        if (c.repair == validation::PHPOSTCHECK) {
            EXPECT_EQ(tables::accounts::ledger_faults(), "") << c.name;
        }

        testkit::StoppedWriter writer(c.step, [&] { return c.repair().done ? 0 : 1; });
        ASSERT_TRUE(writer.stopped()) << c.name;
        EXPECT_EQ(writer.go_on(), 0) << c.name;
        EXPECT_EQ(read(c.file, c.fields), c.after) << c.name;
        if (c.repair == validation::PHPOSTCHECK) {
            EXPECT_EQ(tables::accounts::ledger_faults(), "") << c.name;
        }
    }
}

}  // namespace

// Each repair killed at each of its steps and at its writes, and given a
// full disk from its writes on: once the company is opened its table is as
// before the repair or as one whole repair leaves it, and the repair done
// again ends whole.
TEST_F(Repairs, EachRepairKilledAtEachStepOrOnAFullDiskIsWholeOrAbsent) {
    struct Case {
        const char* name;
        std::function<void()> fixture;
        validation::Repair (*repair)();
        const char* file;
        const char* fields;
    };
    const Case cases[] = {
        {"local tax", [this] { receipts(); }, validation::UPDPDLTFROMLASTBH, "PRODUCT.DBF", "PDCODE,LT,LTRT"},
        {"duplicates", nullptr, validation::DELETEDUPLICATEPRODUCT, "PRODUCT.DBF", "PDCODE,PDNAME"},
        {"head office", [this] { head_office(); }, validation::UPDATEACSUMHO, "ACSUM.DBF",
         "BRCODE,SCISNO,ACNAME,SCNAME"},
        {"purchase postings", [this] { postings(); }, validation::PHPOSTCHECK, "GRLEDGER.DBF",
         "GLVTSERIES,GLVHNO,GLISNO,GLACISNO,GLAMOUNT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fixture) c.fixture();
        tooltrials::Tool tool;
        tool.folder = dir.str();
        tool.run = [&] {
            ui.yes_no_answers = {true};  // the purchase postings' question
            return c.repair().done;
        };
        tool.books = [&] {
            std::string out;
            for (const std::string& r : read(c.file, c.fields)) out += r + "\n";
            return out;
        };
        tool.open = [] {
            core::UndoLog::recover_cut_short();
            accounts::finish_cut_short_on_opening();
        };
        tool.cuts = 20;
        // The purchase postings go voucher by voucher, each whole (the
        // ledger writer's journal): each voucher of the lines before stands
        // with all its lines or with none.
        if (c.repair == validation::PHPOSTCHECK)
            tool.between = [](const std::string& now, const std::string& before) {
                auto vouchers = [](const std::string& rows) {
                    std::map<std::string, std::string> out;
                    for (size_t i = 0, j; i < rows.size(); i = j + 1) {
                        j = rows.find('\n', i);
                        const std::string r = rows.substr(i, j - i);
                        const size_t second = r.find('|', r.find('|') + 1);
                        out[r.substr(0, second)] += r + "\n";
                    }
                    return out;
                };
                const auto had = vouchers(before), has = vouchers(now);
                for (const auto& [key, lines] : has)
                    if (!had.count(key) || had.at(key) != lines) return std::string("a voucher half-removed");
                return std::string();
            };
        const tooltrials::Counts n = tooltrials::run_trials(tool);
        EXPECT_GT(n.kills + n.fulls, 5);
        testkit::report_random_trials(n.steps + n.kills + n.fulls, n.faulty);
        ui.shown.clear();
        errors.clear();
    }
}
