// The company-open conversions under the faults a distributor's office
// meets: the program killed at each step of a conversion (and between the
// moment its tables are written and the mark that says so), the disk full
// at each write, two stations opening the company at once, a station that
// finds another one converting. After each, the conversions run as the
// company open runs them, and the tables (read back by python3-dbfread)
// are those of one uninterrupted run: nothing lost, nothing doubled, no
// old table put aside before its rows were converted.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <strings.h>

#include "admin/company_setup/convertkit.h"
#include "admin/company_setup/converters.h"
#include "admin/company_setup/register.h"
#include "core/testkit.h"
#include "platform/os/writefault/writefault.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

class ConversionTrials : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }

    void SetUp() override {
        TablesFixture::SetUp();
        company_setup::register_setup();
        for (const char* t : {"GROUP", "PRODUCT", "C_ORDHDR", "C_ORDDTL", "POHDR", "PORDER", "C_INVHDR", "C_STOCK",
                              "CMHDR", "STOCK", "BATCH", "CUSTOMER", "MSGROUP"})
            check(t);
    }
    void TearDown() override {
        writefault::disarm();
        TablesFixture::TearDown();
    }

    std::string on_disk(const std::string& name) const {
        for (const auto& e : std::filesystem::directory_iterator(dir.str()))
            if (strcasecmp(e.path().filename().c_str(), name.c_str()) == 0) return e.path().string();
        return "";
    }
    bool exists(const std::string& name) const { return !on_disk(name).empty(); }
    std::string report() const {
        std::ifstream in(on_disk("Convert.txt"));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The conversions as the company open runs them: under the lock, the
    // journals a dead run left dealt with, then each converter whose old
    // table is there, in the check's order.
    int open_company() {
        company_setup::ConversionLock lock;
        if (!lock.held()) return 2;
        company_setup::recover_conversions();
        if (exists("C_GROUP.DBF")) company_setup::UPDATEDATAINNEWGROUP();
        if (exists("C_ORDHDR.DBF") || exists("C_ORDDTL.DBF")) company_setup::UPDATEDATAINKNSALEORDER();
        if (exists("C_INVHDR.DBF")) {
            company_setup::UPDATEDATAINKNINVOICE();
            for (bool (*f)() :
                 {company_setup::UPDATEBATCHTABLE, company_setup::UPDATECUSTOMER, company_setup::UPDATEGROUP})
                f();
        }
        return 0;
    }

    // A company of the older release: four old groups (a code shorter than
    // its field, one left blank, a name with inner blanks, a code given
    // twice) beside a group of the company's own, an old order of two
    // lines, and two old invoices of one day, one of two lines and one
    // billed from a packing slip, beside a purchase line of the same number
    // that stays; two customers for the updates after the invoices.
    void old_company() {
        old_table("C_GROUP.DBF", {"GPCD C 7 0", "GPNAME C 30 0", "SHORTNAME C 10 0", "MARGIN N 8 2"},
                  {{{"GPCD", Value("G000001")}, {"GPNAME", Value("CARDIAC")}, {"MARGIN", Value(12.5)}},
                   {{"GPCD", Value("G2")}, {"GPNAME", Value("EYE  AND EAR")}, {"SHORTNAME", Value("EYE")}},
                   {{"GPCD", Value("")}, {"GPNAME", Value("NO CODE")}},
                   {{"GPCD", Value("G000001")}, {"GPNAME", Value("CARDIAC AGAIN")}}});
        auto g = open("GROUP");
        add(*g, {{"GPCODE", Value("Z9")}, {"GPNAME", Value("OWN GROUP")}});
        g->CLOSE();
        auto h = open("C_ORDHDR");
        add(*h, {{"ORDSSR", Value("A")}, {"ORDSEQNO", Value(4)}, {"ORDDATE", date(2014, 7, 5)},
                 {"REFNO", Value("PO-77")}, {"CUCD", Value("C1")}});
        h->CLOSE();
        auto l = open("C_ORDDTL");
        for (auto [item, product, qty] : {std::tuple{1, "P1", 6}, std::tuple{2, "P22", 4}})
            add(*l, {{"ORDSSR", Value("A")}, {"ORDSEQNO", Value(4)}, {"ORDISEQNO", Value(item)},
                     {"ORDDATE", date(2014, 7, 5)}, {"CUCD", Value("C1")}, {"PDCD", Value(product)},
                     {"QTY1", Value(qty)}, {"SUPPLIED", Value(item == 2)}});
        l->CLOSE();
        auto i = open("C_INVHDR");
        add(*i, {{"SISSR", Value("A")}, {"SISEQNO", Value(12)}, {"SIDATE", date(2014, 7, 2)}, {"CUCD", Value("C1")},
                 {"PYMTMODE", Value("C")}, {"NETAMT", Value(210.5)}});
        add(*i, {{"SISSR", Value("A")}, {"SISEQNO", Value(13)}, {"SIDATE", date(2014, 7, 2)}, {"CUCD", Value("C2")},
                 {"PYMTMODE", Value("R")}, {"NETAMT", Value(99)}});
        i->CLOSE();
        auto s = open("C_STOCK");
        auto line = [&](const char* sr, int no, const char* item, const char* product, int qty, const char* slip) {
            add(*s, {{"STSR", Value(sr)}, {"STSEQSR", Value("A")}, {"STSEQNO", Value(no)}, {"STISEQNO", Value(item)},
                     {"STDATE", date(2014, 7, 2)}, {"PDCD", Value(product)}, {"BHNO", Value("B1")},
                     {"TOTQTY1", Value(qty)}, {"RATE", Value(10.5)}, {"STOSEQNO", Value(slip)}});
        };
        line("I", 12, "1", "P1", 10, "");
        line("I", 12, "2", "P22", 5, "");
        line("I", 13, "1", "P1", 3, "A00000005");
        line("P", 12, "1", "P3", 50, "");
        s->CLOSE();
        auto c = open("CUSTOMER");
        add(*c, {{"CUCODE", Value("C1")}, {"CUNAME", Value("CITY  MEDICALS")}, {"CUSTATUS", Value("A")}});
        add(*c, {{"CUCODE", Value("C2")}, {"CUNAME", Value("RURAL STORES")}, {"CUSTATUS", Value("B")}});
        c->CLOSE();
    }

    std::vector<std::string> dbfread(const std::string& name, const std::string& fields) const {
        const std::string path = on_disk(name);
        if (path.empty()) return {"(no " + name + ")"};
        auto rows = testkit::rows_by_dbfread(path, fields);
        return rows ? *rows : std::vector<std::string>{"(dbfread is not installed)"};
    }
    // What a run leaves: the rows of the targets and the old tables as
    // python3-dbfread reads them, and the files of the folder (the report,
    // the lock file and the undo logs aside).
    std::string state() const {
        std::string out;
        auto rows = [&](const std::string& name, const std::string& fields) {
            out += name + ":\n";
            for (const std::string& r : dbfread(name, fields)) out += "  " + r + "\n";
        };
        rows("GROUP.DBF", "GPCODE,GPNAME,SHORTNAME,MARGIN");
        rows("POHDR.DBF", "ORDSR,ORDSSR,ORDSEQNO,ORDCUCODE,REFNO");
        rows("PORDER.DBF", "POPDCODE,POORDQTY,PODUEQTY,POORDNO");
        rows("CMHDR.DBF", "CMSERIES,CMNO,CMDATE,CMSTOCKIST,CMCASHAMT,CMNETAMT");
        rows("STOCK.DBF", "STSR,STSEQNO,STPDCODE,STQTYIN,STSTOCKIST");
        rows("C_STOCK.DBF", "STSR,STSEQNO,PDCD");
        rows("CUSTOMER.DBF", "CUCODE,CUSRT,CUPNAME,CUSTATUS,CUCATEGORY");
        rows("MSGROUP.DBF", "MGCODE,MGNAME");
        std::vector<std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(dir.str())) {
            std::string n = e.path().filename().string();
            std::transform(n.begin(), n.end(), n.begin(), ::toupper);
            if (n == "CONVERT.TXT" || n == "MAINTAIN.LCK" || n.rfind("UNDO", 0) == 0) continue;
            files.push_back(n + (e.is_directory() ? "/" : ""));
        }
        std::sort(files.begin(), files.end());
        out += "files:";
        for (const std::string& f : files) out += " " + f;
        return out + "\n";
    }

    // The company folder kept aside, and put back.
    void keep(testkit::TempDir& copy) const {
        std::filesystem::copy(dir.str(), copy.str(), std::filesystem::copy_options::recursive);
    }
    void put_back(const testkit::TempDir& copy) const { testkit::put_back(copy, dir.str()); }

    // The result of one uninterrupted run over the company kept in `start`,
    // which is put back afterwards.
    std::string uninterrupted(const testkit::TempDir& start) {
        put_back(start);
        EXPECT_EQ(open_company(), 0);
        const std::string whole = state();
        put_back(start);
        return whole;
    }
};

// What one uninterrupted run of the small company gives: every old group
// once (the first of a code), the company's own group kept, the order and
// its lines, both old tables put aside and no journal left.
TEST_F(ConversionTrials, TheUninterruptedRunConvertsTheSmallCompanyOnce) {
    old_company();
    ASSERT_EQ(open_company(), 0);
    EXPECT_EQ(dbfread("GROUP.DBF", "GPCODE,GPNAME,SHORTNAME,MARGIN"),
              (Texts{"Z9|OWN GROUP||None", "G000001|CARDIAC||12.5", "G2|EYE  AND EAR|EYE|0.0", "|NO CODE||0.0"}));
    EXPECT_EQ(dbfread("PORDER.DBF", "POPDCODE,POORDQTY,PODUEQTY,POORDNO"),
              (Texts{"P1|6|6|PO-77", "P22|4|0|PO-77"}));
    EXPECT_EQ(dbfread("STOCK.DBF", "STSR,STSEQNO,STPDCODE,STQTYIN,STSTOCKIST"),
              (Texts{"C|12|P1|10|C1", "C|12|P22|5|C1"}));
    EXPECT_EQ(dbfread("C_STOCK.DBF", "STSR,STSEQNO,PDCD"), (Texts{"I|13|P1", "P|12|P3"}));
    // The updates after the invoices, made once.
    EXPECT_EQ(dbfread("CUSTOMER.DBF", "CUCODE,CUSRT,CUSTATUS,CUCATEGORY"), (Texts{"C1|I|C|C", "C2|I|D|C"}));
    EXPECT_EQ(dbfread("MSGROUP.DBF", "MGCODE"), (Texts{"***", "", "G000001", "G2", "Z9"}));
    for (const char* f : {"C_GROUP.OLD", "C_ORDHDR.OLD", "C_ORDDTL.OLD", "C_INVHDR.OLD"}) EXPECT_TRUE(exists(f)) << f;
    for (const char* f : {"C_GROUP.DBF", "C_ORDHDR.DBF", "C_ORDDTL.DBF", "C_INVHDR.DBF", "CONVJRNL"})
        EXPECT_FALSE(exists(f)) << f;
    // A second open finds nothing to do.
    const std::string once = state();
    ASSERT_EQ(open_company(), 0);
    EXPECT_EQ(state(), once);
}

// Killed at each numbered step: each old row, the journal saved, the
// tables written but not yet marked whole, the mark, each old table put
// aside. The next open ends as the uninterrupted run, and so does the one
// after it. With VRQ_RANDOM_TRIALS=n (scripts/kill-trials) the run is
// killed n times at random moments instead.
TEST_F(ConversionTrials, AStopAtEachStepThenTheNextOpenEndsAsTheUninterruptedRun) {
    old_company();
    testkit::TempDir start;
    keep(start);
    const auto began = std::chrono::steady_clock::now();
    const std::string whole = uninterrupted(start);
    const long took_us = static_cast<long>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began).count());
    auto faults_after_stop = [&] {
        if (open_company() != 0) return std::string("the next open did not run");
        std::string now = state();
        if (now != whole) return "the next open left:\n" + now + "--- an uninterrupted run leaves:\n" + whole;
        if (open_company() != 0 || state() != whole) return std::string("the open after it changed the tables");
        return std::string();
    };
    if (const int n = testkit::random_trials(); n > 0) {
        int trials = 0, faulty = 0;
        for (int attempt = 0; trials < n && attempt < 4 * n; ++attempt) {
            put_back(start);
            const long delay = testkit::draw(took_us + took_us / 5);
            if (!testkit::killed_after(delay, [this] { return open_company(); })) continue;
            ++trials;
            const std::string faults = faults_after_stop();
            if (!faults.empty() && ++faulty <= 3) ADD_FAILURE() << "killed after " << delay << " us:\n" << faults;
        }
        testkit::report_random_trials(trials, faulty);
        return;
    }
    testkit::WriterCuts cuts = testkit::cuts_at_each_step(dir.str(), [this] { return open_company(); });
    EXPECT_EQ(cuts.result, 0);
    // Three conversions of 4, 3 and 2 rows: each row, the journal, the
    // commit, the mark and each old table put aside.
    EXPECT_GE(cuts.folders.size(), 20u);
    for (size_t i = 0; i < cuts.folders.size(); ++i) {
        testkit::put_back(*cuts.folders[i], dir.str());
        EXPECT_EQ(faults_after_stop(), "") << "stopped at step " << i + 1;
        if (HasFailure()) break;
    }
}

// The disk full from each write of the run on: the run ends (its error
// said, never a loop that meets the same row again), and what it leaves is
// the uninterrupted run's result or the old tables in their place, said in
// a box; the next open, on a disk with room, ends as the uninterrupted run.
TEST_F(ConversionTrials, TheDiskFullAtEachWriteNeverPutsAsideWhatWasNotConverted) {
    old_company();
    testkit::TempDir start;
    keep(start);
    put_back(start);
    writefault::arm(dir.str(), 1, writefault::Mode::Count);
    ASSERT_EQ(open_company(), 0);
    const long writes = writefault::writes();
    writefault::disarm();
    const std::string whole = state();
    ASSERT_GT(writes, 10);
    int refused = 0;
    // The errors answered with the default, or the first one breaking the
    // open off as the program's handler does (which shows it first).
    for (bool breaking : {false, true}) {
        for (long k = 1; k <= writes; ++k) {
            SCOPED_TRACE(breaking ? "broken off" : "answered");
            put_back(start);
            const pid_t child = ::fork();
            if (child == 0) {
                ::alarm(20);
                bool broken = false;
                rt::ErrorHandlerScope handler([breaking, &broken](rt::Error& e) -> Value {
                    if (!breaking) return Value(false);
                    broken = true;
                    throw e;
                });
                writefault::arm(dir.str(), k, writefault::Mode::Full);
                try {
                    open_company();
                } catch (const rt::Error&) {
                }
                writefault::disarm();
                // What was not converted is said (or the error that broke
                // the open off was).
                bool said = broken;
                for (const auto& s : ui.shown) said = said || s.text.find("not converted") != std::string::npos;
                const bool due =
                    exists("C_GROUP.DBF") || exists("C_ORDHDR.DBF") || exists("C_ORDDTL.DBF") || exists("C_INVHDR.DBF");
                ::_exit(due && !said ? 3 : due ? 1 : 0);
            }
            const int rc = testkit::wait_for(child);
            ASSERT_TRUE(rc == 0 || rc == 1) << "disk full from write " << k << ": the run ended with " << rc
                                            << (rc == 128 + SIGALRM ? " (it never ended)" : "");
            refused += rc == 1;
            // A table put aside holds every row: the groups are whole or absent.
            if (!exists("C_GROUP.DBF")) {
                EXPECT_TRUE(exists("C_GROUP.OLD"));
            }
            ASSERT_EQ(open_company(), 0);
            EXPECT_EQ(state(), whole) << "disk full from write " << k << " of " << writes;
            if (HasFailure()) break;
        }
    }
    EXPECT_GT(refused, 0);
}

// Another station is converting (stopped after its second group, its
// journal in place, the lock held): this station's conversion waits in a
// window that names it, the clerk quits, and nothing of the other's work
// is put back or doubled; the other station finishes, and the next open
// here finds the tables converted.
TEST_F(ConversionTrials, AStationThatFindsAConversionRunningWaitsAndLeavesItsWorkAlone) {
    old_company();
    testkit::TempDir start;
    keep(start);
    const std::string whole = uninterrupted(start);
    ui.shown.clear();
    testkit::StoppedWriter other("convert#2", [this] { return open_company(); });
    ASSERT_TRUE(other.stopped()) << other.result();
    const std::string during = state();
    ASSERT_TRUE(exists("CONVJRNL"));
    ui.progress_ok_rows = 3;
    EXPECT_TRUE(company_setup::UPDATEDATAINNEWGROUP());
    ASSERT_FALSE(ui.progress_texts.empty());
    EXPECT_EQ(ui.progress_caption, "Data Conversion");
    EXPECT_EQ(ui.progress_texts.front().rfind("Data maintenance is running on ", 0), 0u) << ui.progress_texts.front();
    ASSERT_FALSE(ui.progress_subtitles.empty());
    EXPECT_NE(ui.progress_subtitles.front().find("| The conversion waits until it has finished"), std::string::npos)
        << ui.progress_subtitles.front();
    ASSERT_EQ(ui.count("info"), 1u);
    EXPECT_NE(ui.shown.back().text.find("The old tables stay and are converted at the next open."), std::string::npos)
        << ui.shown.back().text;
    // The box after Quit names the tool that runs.
    EXPECT_NE(ui.shown.back().text.find("Data maintenance (Data Conversion) is already running"), std::string::npos)
        << ui.shown.back().text;
    EXPECT_EQ(state(), during);
    EXPECT_EQ(other.go_on(), 0);
    EXPECT_EQ(state(), whole);
    ui.progress_ok_rows = -1;
    ASSERT_EQ(open_company(), 0);
    EXPECT_EQ(state(), whole);
}

// Two stations open a company of the older release at the same moment
// (two processes, 2,000 old groups with every tenth code given twice):
// one converts, the other waits for it and finds nothing left; the groups
// are there once, the first record is a record (no end-of-file byte in its
// place), the old table is put aside once.
// The same at each step of the other station's conversion (each row, the
// journal, the commit, the mark, each old table put aside, the journal
// gone): this station's conversion waits, names the tool, leaves the
// other's work as it stands, and the other finishes as an uninterrupted run.
TEST_F(ConversionTrials, AStationOpeningTheCompanyAtEachStepOfAConversionLeavesItsWorkAlone) {
    old_company();
    testkit::TempDir start;
    keep(start);
    const std::string whole = uninterrupted(start);
    int stops = 0;
    for (const char* step : {"convert#*", "convert-journal#*", "convert-commit#*", "convert-done#*",
                             "convert-aside#*", "convert-journal-gone#*"}) {
        SCOPED_TRACE(step);
        put_back(start);
        testkit::SteppedWriter other([this] { return open_company(); }, false, step);
        while (other.stopped()) {
            ++stops;
            const std::string during = state();
            ui.shown.clear();
            ui.progress_ok_rows = 3;
            EXPECT_TRUE(company_setup::UPDATEDATAINNEWGROUP());
            ui.progress_ok_rows = -1;
            ASSERT_FALSE(ui.shown.empty()) << "stop " << other.steps();
            EXPECT_NE(ui.shown.back().text.find("Data maintenance (Data Conversion) is already running"),
                      std::string::npos)
                << "stop " << other.steps() << ": " << ui.shown.back().text;
            EXPECT_EQ(state(), during) << "stop " << other.steps();
            if (HasFailure()) return;
            other.next();
        }
        EXPECT_EQ(other.result(), 0);
        EXPECT_EQ(state(), whole);
    }
    EXPECT_GE(stops, 10);
    ui.shown.clear();
}

TEST_F(ConversionTrials, TwoStationsOpeningTogetherMakeExactlyOneConversion) {
    std::vector<Row> rows;
    for (int i = 1; i <= 2000; ++i) {
        const int code = i % 10 == 0 ? i - 5 : i;
        rows.push_back({{"GPCD", Value("G" + std::to_string(code))}, {"GPNAME", Value("GROUP " + std::to_string(i))}});
    }
    old_file("C_GROUP.DBF", {C("GPCD", 7), C("GPNAME", 30)}, rows);

    testkit::TempDir start;
    keep(start);
    const std::string whole = uninterrupted(start);
    // Every code once: 1,800 groups, the first of each code.
    size_t groups = 0;
    for (size_t at = 0; (at = whole.find("||None\n", at)) != std::string::npos; ++at) ++groups;
    EXPECT_EQ(groups, 1800u) << whole.substr(0, 400);
    EXPECT_NE(whole.find("\n  G1995|GROUP 1995||None\n  G1996|"), std::string::npos);
    for (int trial = 0; trial < 2; ++trial) {
        put_back(start);
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        auto station = [&] {
            char c;
            if (::read(go[0], &c, 1) != 1) return 4;
            ui.on_sleep = [] { ::usleep(20000); };
            return open_company();
        };
        const pid_t a = testkit::spawn(station), b = testkit::spawn(station);
        ASSERT_EQ(::write(go[1], "ab", 2), 2);
        EXPECT_EQ(testkit::wait_for(a), 0);
        EXPECT_EQ(testkit::wait_for(b), 0);
        ::close(go[0]);
        ::close(go[1]);
        EXPECT_EQ(state(), whole) << "trial " << trial;
        const std::string text = report();
        size_t converted = 0;
        for (size_t at = 0; (at = text.find("C_GROUP.DBF into GROUP: 2000 rows read", at)) != std::string::npos; ++at)
            ++converted;
        EXPECT_EQ(converted, 1u) << text;
        std::ifstream table(on_disk("GROUP.DBF"), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(table)), std::istreambuf_iterator<char>());
        ASSERT_GT(bytes.size(), 12u);
        const size_t header = static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8;
        ASSERT_GT(bytes.size(), header);
        EXPECT_EQ(bytes[header], ' ') << "the first record starts with byte " << int(bytes[header]);
    }
}

// The updates of the masters that follow the converted invoices, packing
// slips and returns write every row they walk: on a full disk each write
// is refused, the handler answers "default", and each update ends (its
// errors said), never a walk that meets the same row again.
TEST_F(ConversionTrials, TheMasterUpdatesEndOnAFullDisk) {
    for (const char* t : {"CUSTOMER", "SUPPLIER", "BATCH", "MSGROUP", "PKHDR", "PACKING", "TAXTYPE"}) check(t);
    auto c = open("CUSTOMER");
    for (const char* code : {"C1", "C2", "C3"}) add(*c, {{"CUCODE", Value(code)}, {"CUSTATUS", Value("A")}});
    c->CLOSE();
    auto s = open("SUPPLIER");
    for (const char* code : {"S1", "S2"}) add(*s, {{"SUCODE", Value(code)}});
    s->CLOSE();
    auto g = open("GROUP");
    for (const char* code : {"G1", "G2", "G3"}) add(*g, {{"GPCODE", Value(code)}, {"GPNAME", Value("GROUP")}});
    g->CLOSE();
    auto p = open("PRODUCT");
    add(*p, {{"PDCODE", Value("P1")}, {"PDSTXSEQNO", Value("T5")}, {"PDPTXSEQNO", Value("T5")}});
    p->CLOSE();
    auto b = open("BATCH");
    for (const char* no : {"B1", "B2", "B3"}) add(*b, {{"BHPDCODE", Value("P1")}, {"BHNO", Value(no)}});
    b->CLOSE();
    auto h = open("PKHDR");
    for (int no : {1, 2, 3}) add(*h, {{"PHSERIES", Value("A")}, {"PHSEQNO", Value(no)}, {"PHDATE", date(2014, 7, 6)}});
    h->CLOSE();
    struct Case {
        const char* name;
        bool (*update)();
    };
    for (const Case u : {Case{"UPDATECUSTOMER", company_setup::UPDATECUSTOMER},
                         Case{"UPDATEGROUP", company_setup::UPDATEGROUP},
                         Case{"UPDATEBATCHTABLE", company_setup::UPDATEBATCHTABLE},
                         Case{"UPDATEPARTYDATA", company_setup::UPDATEPARTYDATA},
                         Case{"UPDATEPACKINGNETAMT", company_setup::UPDATEPACKINGNETAMT}}) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(20);
            writefault::arm(dir.str(), 1, writefault::Mode::Full);
            u.update();
            ::_exit(writefault::refused() ? 0 : 5);
        }
        const int rc = testkit::wait_for(child);
        EXPECT_EQ(rc, 0) << u.name << (rc == 128 + SIGALRM ? ": it never ended" : ": no write was refused");
    }
}

}  // namespace
