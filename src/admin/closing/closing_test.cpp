// The year closing over a small company with documents on both sides of
// the closing date: the new year read back by dbfread against the rows
// worked out by hand, the closing stopped by kill -9 at every step and run
// again (nothing lost, nothing doubled, no company row before the new year
// is whole), and the closing refused while another station works in the
// company.
#include "admin/closing/yearclosing.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <set>

#include "admin/closing/filelists.h"
#include "admin/register.h"
#include "core/globaltable.h"
#include "core/maintlock.h"
#include "core/testkit.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/dbf/table.h"
#include <filesystem>
#include <fstream>
#include "tables/testkit.h"
#include "util/ui.h"

using namespace tablestest;

namespace {

class YearClosing : public AccountsFixture {
protected:
    std::string prog;

    void SetUp() override {
        AccountsFixture::SetUp();
        admin::register_classes();
        prog = dir.file("PROG");
        os::make_dir(prog);
        app->SET_EXECUTABLEDIR(Value(prog));
        Value company(rt::create("CURCOMPANYCLASS"_sym));
        rt::assign(company, "NAME"_sym, Value("Sunrise Traders"));
        rt::assign(company, "ISNO"_sym, Value("S0109"));
        rt::assign(company, "STARTDT"_sym, date(2009, 4, 1));
        rt::assign(company, "ENDDT"_sym, date(2010, 3, 31));
        GOCURCOMPANY = company;
        const std::string keep = rt::settings().default_dir;
        auto companies = rt::ref_cast<DBFSERVER>(rt::create("COMPANY"_sym, {Value(), Value(), Value(), Value(),
                                                                             Value(), Value(), Value(), Value(2)}));
        ASSERT_TRUE(companies && companies->used());
        add(*companies, {{"COISNO", Value("S0109")},
                         {"CONAME", Value("Sunrise Traders")},
                         {"CODIR", Value("S0109")},
                         {"COSTATION", Value("Pune")},
                         {"COSTARTDT", date(2009, 4, 1)},
                         {"COENDDT", date(2010, 3, 31)}});
        companies->CLOSE();
        rt::settings().default_dir = keep;
        fill_company();
    }

    // Invoices on the closing date and after, notes with lines on both
    // sides, an orphan line, stock lines, masters.
    void fill_company() {
        auto inv = open("SIHDR");
        struct I {
            const char* sr;
            int no, m, d;
        } invoices[] = {{"A", 1, 3, 30}, {"A", 2, 3, 31}, {"A", 3, 4, 1}, {"B", 1, 4, 1}, {"A", 4, 4, 15}};
        for (const I& i : invoices)
            add(*inv, {{"SISERIES", Value(i.sr)}, {"SINO", Value(i.no)}, {"SIDATE", date(i.m < 4 ? 2010 : 2010, i.m, i.d)}});
        inv->CLOSE();
        auto notes = open("CRDRHDR");
        add(*notes, {{"CHSERIES", Value("C")}, {"CHSSR", Value("A")}, {"CHSEQNO", Value(1)}, {"CHDATE", date(2010, 3, 30)}});
        add(*notes, {{"CHSERIES", Value("C")}, {"CHSSR", Value("A")}, {"CHSEQNO", Value(2)}, {"CHDATE", date(2010, 4, 2)}});
        notes->CLOSE();
        auto lines = open("CRDRDTL");
        struct L {
            int no;
            const char* pd;
        } note_lines[] = {{1, "P1"}, {2, "P2"}, {1, "P3"}, {2, "P4"}, {9, "ORPHAN"}, {2, "P5"}};
        for (const L& l : note_lines)
            add(*lines, {{"CDSERIES", Value("C")}, {"CDSSR", Value("A")}, {"CDSEQNO", Value(l.no)}, {"CDPDCODE", Value(l.pd)}});
        lines->CLOSE();
        auto stock = open("STOCK");
        for (int d : {29, 30, 31})
            add(*stock, {{"STDATE", date(2010, 3, d)}, {"STPDCODE", Value("OLD" + std::to_string(d))}});
        for (int d : {1, 2})
            add(*stock, {{"STDATE", date(2010, 4, d)}, {"STPDCODE", Value("NEW" + std::to_string(d))}});
        stock->CLOSE();
        auto service = open("INV_DTL");
        add(*service, {{"TRANSR", Value("PORD")}, {"TRANNO", Value("1")}, {"VERIFY", Value(true)}});
        add(*service, {{"TRANSR", Value("PORD")}, {"TRANNO", Value("2")}, {"VERIFY", Value(false)}});
        service->CLOSE();
        auto bills = open("PAYINFO");
        add(*bills, {{"BILLNO", Value("B1")}, {"PAYMENTID", Value("P77")}});
        add(*bills, {{"BILLNO", Value("B2")}, {"PAYMENTID", Value("")}});
        bills->CLOSE();
        auto refs = open("OMREF");
        add(*refs, {{"REFID", Value("R1")}});
        refs->CLOSE();
        auto products = open("PRODUCT");
        add(*products, {{"PDCODE", Value("P1")}, {"PDNAME", Value("Crocin 500")}});
        products->CLOSE();
    }

    std::vector<std::string> rows(const std::string& folder, const char* table, const char* fields) {
        auto r = testkit::rows_by_dbfread(os::resolve(os::join_path(folder, table)), fields);
        if (!r) return {"no dbfread"};
        std::sort(r->begin(), r->end());
        return *r;
    }
    // The company folder (with the program folder inside it) as it was,
    // kept aside and put back between trials.
    testkit::TempDir kept;
    void snapshot() {
        std::filesystem::copy(dir.str(), kept.str(), std::filesystem::copy_options::recursive |
                                                         std::filesystem::copy_options::overwrite_existing);
    }
    void restore() {
        GLOBALCLOSE();
        for (const auto& e : std::filesystem::directory_iterator(dir.str())) std::filesystem::remove_all(e.path());
        std::filesystem::copy(kept.str(), dir.str(), std::filesystem::copy_options::recursive);
    }
    std::string newdir() const { return os::join_path(prog, "S0110"); }
    std::vector<std::string> company_rows() {
        return rows(prog, "COMPANY.DBF", "COISNO,CONAME,CODIR,COSTATION,COSTARTDT,COENDDT");
    }

    // The state every completed closing must leave, however often it was stopped.
    void expect_closed() {
        EXPECT_EQ(rows(dir.str(), "SIHDR.DBF", "SISERIES,SINO,SIDATE"),
                  (std::vector<std::string>{"A|1|2010-03-30", "A|2|2010-03-31"}));
        EXPECT_EQ(rows(newdir(), "SIHDR.DBF", "SISERIES,SINO,SIDATE"),
                  (std::vector<std::string>{"A|3|2010-04-01", "A|4|2010-04-15", "B|1|2010-04-01"}));
        EXPECT_EQ(rows(dir.str(), "CRDRHDR.DBF", "CHSEQNO"), (std::vector<std::string>{"1"}));
        EXPECT_EQ(rows(newdir(), "CRDRHDR.DBF", "CHSEQNO"), (std::vector<std::string>{"2"}));
        EXPECT_EQ(rows(dir.str(), "CRDRDTL.DBF", "CDPDCODE"), (std::vector<std::string>{"P1", "P3"}));
        EXPECT_EQ(rows(newdir(), "CRDRDTL.DBF", "CDPDCODE"), (std::vector<std::string>{"ORPHAN", "P2", "P4", "P5"}));
        EXPECT_EQ(rows(dir.str(), "STOCK.DBF", "STPDCODE"), (std::vector<std::string>{"OLD29", "OLD30", "OLD31"}));
        EXPECT_EQ(rows(newdir(), "STOCK.DBF", "STPDCODE"), (std::vector<std::string>{"NEW1", "NEW2"}));
        EXPECT_EQ(rows(newdir(), "PRODUCT.DBF", "PDCODE,PDNAME"), (std::vector<std::string>{"P1|Crocin 500"}));
        EXPECT_EQ(rows(newdir(), "INV_DTL.DBF", "TRANNO,VERIFY"), (std::vector<std::string>{"2|False"}));
        EXPECT_EQ(rows(newdir(), "PAYINFO.DBF", "BILLNO"), (std::vector<std::string>{"B2"}));
        EXPECT_EQ(rows(newdir(), "OMREF.DBF", "REFID"), (std::vector<std::string>{}));
        EXPECT_EQ(rows(dir.str(), "INV_DTL.DBF", "TRANNO").size(), 2u) << "the old year keeps its service rows";
        EXPECT_EQ(company_rows(), (std::vector<std::string>{"S0109|Sunrise Traders 09|S0109|Pune|2009-04-01|2010-03-31",
                                                            "S0110|Sunrise Traders|S0110|Pune|2010-04-01|2011-03-31"}));
        EXPECT_FALSE(os::exists(newdir() + closing::kBuildSuffix));
        EXPECT_FALSE(dir.exists(closing::kJournal));
        EXPECT_FALSE(dir.exists(closing::kMovedList));
        // The old year's packed tables are whole again for the data server.
        auto inv = open("SIHDR", Value(true));
        EXPECT_EQ(texts(*inv, "SISERIES").size(), 2u);
    }

    // What a stopped closing must leave: the old year whole, and a company
    // row for the new year only with the new year's folder complete.
    void expect_old_year_whole_or_committed() {
        const auto companies = company_rows();
        const bool row = std::any_of(companies.begin(), companies.end(),
                                     [](const std::string& r) { return r.rfind("S0110", 0) == 0; });
        const bool committed = row || (dir.exists(closing::kJournal) &&
                                       os::read_file(dir.file(closing::kJournal)).value.find("PHASE=BUILDING") ==
                                           std::string::npos);
        if (!committed) {
            EXPECT_EQ(rows(dir.str(), "SIHDR.DBF", "SINO").size(), 5u);
            EXPECT_EQ(rows(dir.str(), "CRDRDTL.DBF", "CDPDCODE").size(), 6u);
            EXPECT_EQ(rows(dir.str(), "STOCK.DBF", "STPDCODE").size(), 5u);
        }
        if (row) {
            EXPECT_TRUE(os::is_dir(newdir()) && !os::exists(newdir() + closing::kBuildSuffix));
        }
    }
};

}  // namespace

TEST_F(YearClosing, MovesTheDocumentsAfterTheClosingDateIntoANewCompany) {
    closing::CLOSEDATA c(date(2010, 3, 31));
    closing::Summary s = c.run();
    ASSERT_TRUE(s.done) << s.message;
    EXPECT_EQ(s.code, "S0110");
    EXPECT_EQ(s.documents, 3 + 1 + 4 + 2);
    expect_closed();
    EXPECT_TRUE(os::is_file(os::join_path(newdir(), "SIHDR.CDX"))) << "the new year's tables are indexed";
}

TEST_F(YearClosing, AClosingKilledAtAnyStepLosesAndDoublesNothingAndTheNextRunFinishesIt) {
    GLOBALCLOSE();
    snapshot();
    int killed = 0;
    for (int at = 1;; ++at) {
        SCOPED_TRACE("killed at step " + std::to_string(at));
        pid_t pid = testkit::spawn([&] {
            int n = 0;
            closing::CLOSEDATA c(date(2010, 3, 31));
            c.on_step = [&](const std::string&) {
                if (++n == at) ::raise(SIGKILL);
            };
            return c.run().done ? 0 : 1;
        });
        const int rc = testkit::wait_for(pid);
        if (rc == 0) break;  // ran to its end before the step
        ASSERT_EQ(rc, 128 + SIGKILL);
        ++killed;
        expect_old_year_whole_or_committed();
        // Run again, and on every third trial stop that run too before
        // letting one finish.
        if (at % 3 == 0) {
            pid = testkit::spawn([&] {
                int n = 0;
                closing::CLOSEDATA c(date(2010, 3, 31));
                c.on_step = [&](const std::string&) {
                    if (++n == 2) ::raise(SIGKILL);
                };
                return c.run().done ? 0 : 1;
            });
            const bool finished = testkit::wait_for(pid) == 0;
            if (!finished) ++killed;
            expect_old_year_whole_or_committed();
            if (finished) {
                expect_closed();
                restore();
                continue;
            }
        }
        closing::CLOSEDATA again(date(2010, 3, 31));
        closing::Summary s = again.run();
        ASSERT_TRUE(s.done) << s.message;
        EXPECT_EQ(s.code, "S0110") << "the rerun finishes the same year, it does not take the next name";
        expect_closed();
        if (HasFailure()) return;
        // The next trial starts from the same company again.
        restore();
    }
    EXPECT_GE(killed, 45);
    testkit::report_random_trials(killed, HasFailure() ? 1 : 0);
}

TEST_F(YearClosing, IsRefusedWhileAnotherStationWorksInTheCompany) {
    {
        ASSERT_TRUE(GLOBALOPEN());
        GLOBALCLOSE();
        testkit::OtherStation other(dir.file("GLOBAL.DBF"), false);
        ASSERT_TRUE(other.ready());
        closing::CLOSEDATA c(date(2010, 3, 31));
        closing::Summary s = c.run();
        EXPECT_FALSE(s.done);
        EXPECT_NE(s.message.find("Sharing By Others"), std::string::npos) << s.message;
        ui.shown.clear();
    }
    {
        const std::string folder = dir.win();
        GLOBALCLOSE();  // the station's process must not inherit this one's number table
        testkit::StationHolding entry([&] {
            core::DocumentHold* h = new core::DocumentHold;
            return h->take(folder);
        });
        ASSERT_TRUE(entry.took());
        closing::CLOSEDATA c(date(2010, 3, 31));
        closing::Summary s = c.run();
        EXPECT_FALSE(s.done);
        EXPECT_EQ(s.message.find("Sharing By Others"), std::string::npos) << "refused by the document hold";
        EXPECT_FALSE(s.message.empty());
        for (const testkit::Shown& b : ui.shown) ADD_FAILURE() << b.text;
        ui.shown.clear();
    }
    EXPECT_FALSE(dir.exists(closing::kJournal));
    EXPECT_FALSE(os::exists(newdir()) || os::exists(newdir() + closing::kBuildSuffix));
    EXPECT_EQ(company_rows().size(), 1u);
    EXPECT_EQ(rows(dir.str(), "SIHDR.DBF", "SINO").size(), 5u);
    closing::CLOSEDATA late(date(2010, 4, 30));
    EXPECT_FALSE(late.run().done) << "a closing date outside the company's year";
}

TEST(ClosingLists, PrincipalPrefixesKindsAndTheLastRowDecides) {
    auto names = [](const rt::Array& l) {
        std::vector<std::string> out;
        for (const Value& r : l) out.push_back(rt::string_or_empty(r.array_value().get(1)) + ":" +
                                               std::to_string(r.array_value().get(5).as_int()));
        return out;
    };
    auto has = [](const std::vector<std::string>& l, const std::string& n) {
        return std::find(l.begin(), l.end(), n) != l.end();
    };
    GOSYSCONST = Value();
    GOKNCONST = Value();
    const auto two = names(GETDATAFILESKN(Value("2")));
    EXPECT_TRUE(has(two, "2PRODUCT:1"));
    EXPECT_TRUE(has(two, "FORMAT:1"));
    EXPECT_TRUE(has(two, "2SIHDR:0")) << "the first edition's transactions are only checked";
    EXPECT_FALSE(has(two, "2PRODMAS:1"));
    EXPECT_TRUE(has(names(GETDATAFILESKN(Value(""))), "PRODUCT:1"));

    testkit::TempDir from, to;
    auto put = [&](const char* name, const std::string& bytes) {
        std::ofstream(from.file(name)) << bytes;
    };
    dbf::Table::create(from.file("INV_DTL.DBF"), {{"TRANSR", 'C', 4, 0}});
    {
        auto t = dbf::Table::open(from.file("INV_DTL.DBF"), false, false);
        std::string rec(t->record_length(), ' ');
        t->append_record(rec.data());
        t->close();
    }
    put("CATMST.DBF", "catmst");
    put("QUERYDTL.FPT", "memo");
    rt::Array l;
    for (auto [n, k] : {std::pair{"CATMST  ", 1}, {"QUERYDTL.FPT", 3}, {"ABSENT", 1}, {"GONE.REP", 3},
                        {"INV_DTL", 1}, {"INV_DTL", 2}, {"SIHDR", 0}})
        l.add(Value(rt::Array{Value(n), Value(false), Value(false), Value(false), Value(k)}));
    EXPECT_EQ(closing::transfer_files(l, from.str(), to.str()), "");
    EXPECT_TRUE(to.exists("CATMST.DBF"));
    EXPECT_TRUE(to.exists("QUERYDTL.FPT"));
    EXPECT_FALSE(to.exists("ABSENT.DBF"));
    EXPECT_FALSE(to.exists("GONE.REP"));
    auto inv = dbf::Table::open(to.file("INV_DTL.DBF"), true, true);
    EXPECT_EQ(inv->count(), 0u) << "a whole copy followed by a structure copy leaves an empty table";
}

TEST_F(YearClosing, AQuitBeforeTheCommitLeavesTheOldYearAsItWasAndAfterItIsNotTaken) {
    struct Quit : util::Progress {
        int updates = 0, quit_at;
        std::vector<std::string> texts;
        explicit Quit(int at) : quit_at(at) {}
        void update(long, long, const std::string& text, bool) override {
            ++updates;
            texts.push_back(text);
        }
        bool ok() override { return updates < quit_at; }
        Value window() override { return Value(); }
    };
    Quit early(4);
    closing::CLOSEDATA c(date(2010, 3, 31));
    closing::Summary s = c.run(&early);
    EXPECT_FALSE(s.done);
    EXPECT_NE(s.message.find("cancelled"), std::string::npos) << s.message;
    EXPECT_FALSE(os::exists(newdir() + closing::kBuildSuffix));
    EXPECT_FALSE(dir.exists(closing::kJournal));
    EXPECT_EQ(rows(dir.str(), "SIHDR.DBF", "SINO").size(), 5u);
    EXPECT_EQ(company_rows().size(), 1u);

    Quit late(1000);
    // Quit pressed once the closing has committed: it runs to its end.
    closing::CLOSEDATA d(date(2010, 3, 31));
    d.on_step = [&](const std::string& step) {
        if (step == "Committing the closing") late.quit_at = 0;
    };
    s = d.run(&late);
    EXPECT_TRUE(s.done) << s.message;
    expect_closed();
    EXPECT_NE(std::find(late.texts.begin(), late.texts.end(), "Deleting Record From File SIHDR"), late.texts.end());
    EXPECT_NE(std::find(late.texts.begin(), late.texts.end(), "Packing File SIHDR"), late.texts.end());
}

TEST_F(YearClosing, ASeriesIsRegisteredOnce) {
    auto series = open("SERIES", Value(2), Value("SR_SR"));
    ASSERT_TRUE(series->used());
    EXPECT_TRUE(CHECKSERIES(*series, Value("9"), Value("01")));
    EXPECT_TRUE(CHECKSERIES(*series, Value("9"), Value("01")));
    EXPECT_TRUE(CHECKSERIES(*series, Value("9"), Value("02")));
    EXPECT_EQ(texts(*series, "SRLOCCODE"), (std::vector<std::string>{"01", "02"}));
    series->go_top();
    EXPECT_EQ(rt::rtrim(text(*series, "SRDESC")), "Transfered Series from Last Year");
}

TEST(ClosingSeries, CarriedDocumentsTakeTheirYearsDigit) {
    EXPECT_EQ(GETNEWSSR(Value("A"), date(2009, 5, 15)), "9");
    EXPECT_EQ(GETNEWSSR(Value("A"), date(2010, 2, 10)), "9");
    EXPECT_EQ(GETNEWSSR(Value("4"), date(2010, 2, 10)), "4");
    EXPECT_EQ(GETNEWSSR(Value(""), date(2010, 4, 1)), "0");
}
