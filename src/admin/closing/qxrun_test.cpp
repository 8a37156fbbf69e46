// The second edition's closing from end to end over a distributor's
// company: stock in strips and tabs with a negative batch and a receipt of
// a batch the new year lacks, pending purchase challans and returns,
// packing slips and notes of the first edition's wholesale tables, patients
// with balances, the VAT credit, bank lines and interest lines. The new
// year is read back by dbfread against the rows worked out by hand; the
// closing is stopped by kill -9 at every step and run again (nothing lost,
// nothing doubled, no company row before the new year is whole); an edit of
// the old year between a stopped commit and the rerun is kept; a second
// station, a date outside the year and a file that cannot be copied stop
// it before anything is made.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "admin/closing/closing_testkit.h"
#include "admin/closing/qxclosing.h"
#include "admin/register.h"
#include "admin/users.h"
#include "core/curcompany.h"
#include "core/globaltable.h"
#include "core/testkit.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "settings/knparam.names.h"
#include "settings/paramtable.h"
#include "tables/accountsfixture.h"
#include "tables/testkit.h"
#include "util/params.h"

using namespace tablestest;

namespace {

using V = std::vector<std::string>;

class SecondEditionYear : public AccountsFixture {
protected:
    std::string prog;

    void SetUp() override {
        AccountsFixture::SetUp();
        admin::register_classes();
        second_edition();
        prog = dir.file("PROG");
        os::make_dir(prog);
        set_program_folder(prog);
        Value company(rt::create("CURCOMPANYCLASS"_sym));
        rt::assign(company, "NAME"_sym, Value("Sunrise Pharma"));
        rt::assign(company, "ISNO"_sym, Value("S0113"));
        rt::assign(company, "STARTDT"_sym, date(2013, 4, 1));
        rt::assign(company, "ENDDT"_sym, date(2014, 3, 31));
        GOCURCOMPANY = company;
        set_global("STARTFY"_sym, date(2013, 4, 1));
        set_global("ENDFY"_sym, date(2014, 3, 31));
        set_global("COMDATAKNQX"_sym, Value(true));
        const std::string keep = rt::settings().default_dir;
        auto companies = rt::ref_cast<DBFSERVER>(
            rt::create("COMPANY"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        ASSERT_TRUE(companies && companies->used());
        add(*companies, {{"COISNO", Value("S0113")},
                         {"CONAME", Value("Sunrise Pharma")},
                         {"CODIR", Value("S0113")},
                         {"COSTATION", Value("Nagpur")},
                         {"COSTARTDT", date(2013, 4, 1)},
                         {"COENDDT", date(2014, 3, 31)}});
        companies->CLOSE();
        rt::settings().default_dir = keep;
        fill();
    }

    void fill() {
        auto products = open("PRODUCT");
        for (auto [code, strip] : {std::pair{"P1", 10}, {"P2", 1}})
            add(*products, {{"PDCODE", Value(code)},
                            {"PDNAME", Value(std::string("Tab ") + code)},
                            {"PDLOWUNIT", Value(strip)},
                            {"PDCURQTY", Value(9)}});
        products->CLOSE();
        // P1: 2 strips 5 tabs and 1 strip 3 tabs; P2: 10 and -4 (a total
        // of 6), its receipts naming B21 (4) and B29 (3), which the new
        // year has no batch row for.
        auto batches = open("BATCH");
        struct B {
            const char* product;
            const char* no;
            double q1, q2;
        };
        for (const B& b : {B{"P1", "B11", 2, 5}, B{"P1", "B12", 1, 3}, B{"P2", "B21", 10, 0}, B{"P2", "B22", -4, 0}})
            add(*batches, {{"BHPDCODE", Value(b.product)},
                           {"BHNO", Value(b.no)},
                           {"BHCURQTY", Value(b.q1)},
                           {"BHCURQTY2", Value(b.q2)},
                           {"BHEXPIRY", date(2016, 1, 31)}});
        batches->CLOSE();
        auto stock = open("C_STOCK");
        struct S {
            const char* kind;
            const char* series;
            int no;
            const char* line;
            const char* product;
            const char* batch;
            int d;
            double qty;
        };
        for (const S& s : {S{"P", "A", 7, "01", "P2", "B21", 10, 4}, S{"P", "A", 8, "01", "P2", "B29", 20, 3},
                           S{"K", "A", 1, "01", "P1", "B11", 15, 2}, S{"K", "A", 1, "02", "P1", "B12", 15, 1},
                           S{"N", "A", 3, "01", "P1", "B11", 18, 1}})
            add(*stock, {{"STSR", Value(s.kind)},
                         {"STSEQSR", Value(s.series)},
                         {"STSEQNO", Value(s.no)},
                         {"STISEQNO", Value(s.line)},
                         {"PDCD", Value(s.product)},
                         {"BHNO", Value(s.batch)},
                         {"STDATE", date(2014, 3, s.d)},
                         {"TOTQTY1", Value(s.qty)},
                         {"CONVFACTOR", Value(1)}});
        stock->CLOSE();
        auto challans = open("C_PKHDR");
        add(*challans, {{"LHSSR", Value("A")}, {"LHSEQNO", Value(1)}, {"LHDATE", date(2014, 3, 15)}});
        challans->CLOSE();
        auto challan_lines = open("C_PKDTL");
        for (auto [line, bills] : {std::pair{"01", ""}, {"02", "B000009"}})
            add(*challan_lines, {{"LDSSR", Value("A")},
                                 {"LDSEQNO", Value(1)},
                                 {"LDISEQNO", Value(line)},
                                 {"PDCD", Value("P1")},
                                 {"PHSEQNO", Value(bills)}});
        challan_lines->CLOSE();
        auto returns = open("C_CNHDR");
        add(*returns, {{"CNSERIES", Value("N")}, {"CNSSR", Value("A")}, {"CNSEQNO", Value(3)}, {"ADJ", Value(true)}});
        returns->CLOSE();
        auto return_lines = open("C_CNDTL");
        add(*return_lines,
            {{"CNSERIES", Value("N")}, {"CDSSR", Value("A")}, {"CDSEQNO", Value(3)}, {"CDISEQNO", Value("01")}});
        return_lines->CLOSE();
        open("C_SIHDR")->CLOSE();
        auto patients = open("C_PATMST");
        for (auto [code, status, balance] : {std::tuple{"PT01", "A", 1500}, {"PT02", "D", 200}})
            add(*patients, {{"PTCD", Value(code)}, {"PTSTATUS", Value(status)}, {"CURBAL", Value(balance)}});
        patients->CLOSE();
        auto accounts = open("ACCOUNT");
        add(*accounts, {{"ACISNO", Value("AC1")}, {"ACOPBAL", Value(100)}, {"ACCURBAL", Value(-40)}});
        accounts->CLOSE();
        // The first edition's wholesale tables: slip A57 with two lines not
        // billed of three; a note not posted, one line adjusted.
        auto slips = open("PKHDR");
        add(*slips, {{"PHSERIES", Value("A")},
                     {"PHSEQNO", Value(57)},
                     {"PHDATE", date(2014, 3, 20)},
                     {"PHSTOCKIST", Value("C01")},
                     {"PHLOCCODE", Value("01")}});
        slips->CLOSE();
        auto slip_lines = open("PACKING");
        for (auto [line, billed] : {std::pair{1, false}, {2, true}, {3, false}})
            add(*slip_lines, {{"PKSERIES", Value("A")},
                              {"PKSEQNO", Value(57)},
                              {"PKISEQNO", Value(line)},
                              {"PKSTSR", Value(billed ? "S" : "")},
                              {"PKSTSEQNO", Value(billed ? 44 : 0)},
                              {"PKSTSERIES", Value(billed ? "A" : "")}});
        slip_lines->CLOSE();
        auto notes = open("CRDRHDR");
        add(*notes, {{"CHSERIES", Value("o")},
                     {"CHSSR", Value("A")},
                     {"CHSEQNO", Value(5)},
                     {"CHDATE", date(2014, 2, 10)},
                     {"CHSTOCKIST", Value("C01")},
                     {"CHADJ", Value(true)}});
        notes->CLOSE();
        auto note_lines = open("CRDRDTL");
        for (auto [pd, inv] : {std::pair{"N1", 0}, {"N2", 7}})
            add(*note_lines, {{"CDSERIES", Value("o")},
                              {"CDSSR", Value("A")},
                              {"CDSEQNO", Value(5)},
                              {"CDPDCODE", Value(pd)},
                              {"CDSICMSR", Value(inv ? "S" : "")},
                              {"CDSICMNO", Value(inv)},
                              {"CDSICMSERI", Value(inv ? "B" : "")}});
        note_lines->CLOSE();
        open("SERIES")->CLOSE();
        open("STOCK")->CLOSE();
        auto vat = open("VATSUM");
        add(*vat, {{"VSDESC", Value("Input VAT 5%")}, {"VSDATE", date(2013, 9, 1)}, {"VSDATEUPTO", date(2014, 8, 31)}});
        vat->CLOSE();
        auto bank = open("BLEDGER");
        add(*bank, {{"GLVTSERIES", Value("BR ")},
                    {"GLVHNO", Value("000007")},
                    {"GLDATE", date(2014, 3, 29)},
                    {"GLAMOUNT", Value(-90)}});
        bank->CLOSE();
        auto interest = open("INTCRDR");
        add(*interest, {{"INVNO", Value("S00004")},
                        {"RCPTDT", date(2014, 3, 30)},
                        {"CRDRNO", Value("00000000")},
                        {"DUEAMT", Value(12.5)}});
        interest->CLOSE();
        // The invoice print format the company's settings name.
        rt::assign(GOQXCONST, "WINVFMT"_sym, Value("MYINV.FMT"));
        std::ofstream(dir.file("MYINV.FMT")) << "format";
        // The invoice's print parameters, their third value the format
        // chosen; a note's choice naming a file in a folder of its own.
        SAVEPARAMSREP(Value("WINVPRN.REP"), {Value("A"), Value(2), Value("CHOSEN.FMT")});
        std::ofstream(dir.file("CHOSEN.FMT")) << "format";
        SAVEPARAMSREP(Value("WNACPRN.REP"), {Value(), Value(), Value("SUB/INNER.FMT")});
        os::make_dir(dir.file("SUB"));
        std::ofstream(dir.file("SUB/INNER.FMT")) << "format";
        settings::create_knparam(names::KNPARAM::Tag::PP_FP());
        {
            auto params = settings::ParamTable::open();
            ASSERT_TRUE(params);
            ASSERT_TRUE(params->append("REZU.DBF", " ", "LASTYEARCOIS", "S0112"));
        }
        set_sys("LASTYEARCOIS"_sym, Value("S0112"));
        set_sys("LASTYEARFY"_sym, Value("2012-2013"));
        set_sys("SECONDLASTYEARCOIS"_sym, Value("S0111"));
        // The users the program gives the company when its user table is
        // first opened.
        const Value users = admin::open_user_table(Value());
        if (auto* t = users.is_object() ? dynamic_cast<DBFSERVER*>(users.object_value()) : nullptr) t->CLOSE();
    }

    static closing::CCLOSEDATA closing_at(int y, int m, int d) {
        closing::CCLOSEDATA c(date(y, m, d));
        c.LUPDATEBALANCEES = c.TRANSFERSTOCK = c.TRANSFERPTBAL = true;
        c.NEGATIVEBAL = false;
        c.TRANSFERPHCHLN = c.TRANSFERPHRTN = c.TRANSFERWHCHLN = c.TRANSFERWHRTN = true;
        c.TRANSFERDISCONTPROD = true;
        return c;
    }

    std::vector<std::string> rows(const std::string& folder, const char* table, const char* fields) {
        auto r = testkit::rows_by_dbfread(os::resolve(os::join_path(folder, table)), fields);
        if (!r) return {"no dbfread"};
        std::sort(r->begin(), r->end());
        return *r;
    }
    // The rows with the carried series (codes of 128 on) shown as "#" and
    // the code, read by dbfread with the one-byte code page.
    std::vector<std::string> coded(const std::string& folder, const char* table, const char* fields) {
        const std::string py = kept.file("coded.py");
        std::ofstream(py) << "import sys,dbfread\n"
                             "def show(v):\n"
                             "    if isinstance(v,str): return ''.join(c if ord(c)<128 else '#%d'%ord(c) for c in "
                             "v.rstrip())\n"
                             "    return str(v)\n"
                             "for r in dbfread.DBF(sys.argv[1],encoding='latin-1'):\n"
                             "    print('|'.join(show(r[f]) for f in sys.argv[2].split(',')))\n";
        const std::string cmd =
            "/usr/bin/python3 " + py + " '" + os::resolve(os::join_path(folder, table)) + "' " + fields;
        std::vector<std::string> out;
        if (FILE* f = ::popen(cmd.c_str(), "r")) {
            char line[4096];
            while (std::fgets(line, sizeof line, f)) {
                std::string l(line);
                while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
                out.push_back(l);
            }
            EXPECT_EQ(::pclose(f), 0) << cmd;
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    testkit::TempDir kept;
    void snapshot() {
        std::filesystem::copy(dir.str(), kept.file("company"), std::filesystem::copy_options::recursive);
    }
    void restore() {
        GLOBALCLOSE();
        for (const auto& e : std::filesystem::directory_iterator(dir.str())) std::filesystem::remove_all(e.path());
        std::filesystem::copy(kept.file("company"), dir.str(), std::filesystem::copy_options::recursive);
    }
    // A folder a closing stopped at a step left, whose journal says the new
    // year is built: the journal holds the old year's fingerprint then (its
    // files' sizes and times, which no copy keeps), so a rerun from a copy
    // would build again. Such a step is cut by a kill there instead.
    static bool fingerprinted(const testkit::TempDir& cut) {
        return cut.exists(closing::kQxJournal) &&
               os::read_file(cut.file(closing::kQxJournal)).value.find("PHASE=BUILT\n") != std::string::npos;
    }
    std::string newdir() const { return os::join_path(prog, "S0114"); }
    std::string books() { return closingtest::closing_books(dir.str(), prog); }
    // The company made current as the company list makes it, and its
    // opening check of a closing cut short.
    void open_company() {
        auto* company = dynamic_cast<CURCOMPANYCLASS*>(GOCURCOMPANY.is_object() ? GOCURCOMPANY.object_value() : nullptr);
        ASSERT_TRUE(company);
        company->DIR = Value(dir.win());
        EXPECT_TRUE(company->SETASCURRENT(Value(), Value(), Value(false)));
        // The opening's first check, as the program's makes it: a closing
        // cut short is settled before the year is read.
        settled = closing::settle_cut_short_closing();
        GLOBALCLOSE();
    }
    // What the last opening said of a closing it settled.
    std::string settled;
    // The closing of these tests as the fault trials run it, from the
    // company as snapshot() kept it.
    closingtest::ClosingUnderTrial under_trial() {
        closingtest::ClosingUnderTrial c;
        c.put_back = [this] { restore(); };
        c.close = [](const std::function<void(const std::string&)>& on_step) {
            closing::CCLOSEDATA d = closing_at(2014, 3, 31);
            d.on_step = on_step;
            return d.run();
        };
        c.books = [this] { return books(); };
        c.open_company = [this] { open_company(); };
        c.closed = [this] { return dir.exists(closing::kClosedMark) && !dir.exists(closing::kQxJournal); };
        c.folder = dir.str();
        c.journal = dir.file(closing::kQxJournal);
        c.program = prog;
        return c;
    }
    std::vector<std::string> company_rows() {
        return rows(prog, "COMPANY.DBF", "COISNO,CONAME,CODIR,COSTATION,COSTARTDT,COENDDT");
    }
    std::vector<std::string> new_settings() {
        const std::string keep = rt::settings().default_dir;
        rt::settings().default_dir = newdir();
        std::vector<std::string> out;
        if (auto t = settings::ParamTable::open())
            for (const char* n :
                 {"LASTYEARCOIS", "SLASTYEARCO", "LAST2YEARCOIS", "SSECLASTYEARCO", "LAST3YEARCOIS", "SDATE"})
                out.push_back(std::string(n) + "=" + (t->find(" ", n) ? t->value_text() : "(none)"));
        rt::settings().default_dir = keep;
        return out;
    }

    // The old year as it was: the closing only reads it (but for the
    // carried slip lines, marked once it has committed).
    void expect_old_year(bool marked) {
        EXPECT_EQ(rows(dir.str(), "BATCH.DBF", "BHNO,BHCURQTY,BHCURQTY2"),
                  (V{"B11|2|5", "B12|1|3", "B21|10|0", "B22|-4|0"}));
        EXPECT_EQ(rows(dir.str(), "C_PKDTL.DBF", "LDISEQNO,PHSEQNO"), (V{"01|", "02|B000009"}));
        EXPECT_EQ(rows(dir.str(), "C_STOCK.DBF", "STSR").size(), 5u);
        EXPECT_EQ(rows(dir.str(), "C_PATMST.DBF", "PTCD,CURBAL"), (V{"PT01|1500.0", "PT02|200.0"}));
        if (marked) {
            EXPECT_EQ(rows(dir.str(), "PACKING.DBF", "PKISEQNO,PKSTSEQNO"), (V{"1|-1", "2|44", "3|-1"}));
        }
    }

    // What a stopped closing may leave: the old year whole, and a company
    // row for the new year only with its folder complete.
    void expect_whole_or_committed() {
        const auto companies = company_rows();
        const bool row = std::any_of(companies.begin(), companies.end(),
                                     [](const std::string& r) { return r.rfind("S0114", 0) == 0; });
        const std::string journal = dir.file(closing::kQxJournal);
        const bool marked =
            os::exists(journal) && os::read_file(journal).value.find("PHASE=MARKED") != std::string::npos;
        expect_old_year(false);
        if (!row && !marked &&
            !(os::exists(journal) && os::read_file(journal).value.find("PHASE=RENAMED") != std::string::npos)) {
            // Before the marks are committed the slip lines are as they were
            // or (a commit cut short, undone by the next run) on their way.
            const auto lines = rows(dir.str(), "PACKING.DBF", "PKISEQNO,PKSTSEQNO");
            EXPECT_TRUE(lines == (V{"1|0", "2|44", "3|0"}) || lines == (V{"1|-1", "2|44", "3|0"}) ||
                        lines == (V{"1|-1", "2|44", "3|-1"}))
                << testing::PrintToString(lines);
        }
        if (row) {
            EXPECT_TRUE(os::is_dir(newdir()) && !os::exists(newdir() + closing::kBuildSuffix));
        }
        EXPECT_FALSE(os::exists(os::join_path(prog, "S0214"))) << "a rerun finishes the same year";
    }

    void expect_closed() {
        expect_old_year(true);
        EXPECT_EQ(company_rows(), (V{"S0113|Sunrise Pharma 13|S0113|Nagpur|2013-04-01|2014-03-31",
                                     "S0114|Sunrise Pharma|S0114|Nagpur|2014-04-01|2015-03-31"}));
        EXPECT_FALSE(os::exists(newdir() + closing::kBuildSuffix));
        EXPECT_FALSE(dir.exists(closing::kQxJournal));
        // The stock product by product: P2's total of 6 given to its
        // latest receipts, B29 (no batch row) made with its 3, B21 with 3,
        // the negative B22 left behind.
        EXPECT_EQ(rows(newdir(), "BATCH.DBF", "BHPDCODE,BHNO,BHOPQTY,BHOPQTY2,BHCURQTY,BHCURQTY2"),
                  (V{"P1|B11|2|5|2|5", "P1|B12|1|3|1|3", "P2|B21|3|0|3|0", "P2|B29|3|0|3|0"}));
        EXPECT_EQ(rows(newdir(), "PRODUCT.DBF", "PDCODE,PDOPQTY,PDOPQTY2,PDCURQTY,PDCURQTY2"),
                  (V{"P1|3|8|3|8", "P2|6|0|6|0"}));
        EXPECT_EQ(rows(newdir(), "C_PATMST.DBF", "PTCD,CURBAL,OPBAL,DUEOPBAL"), (V{"PT01|1500.0|1500.0|1500.0"}));
        EXPECT_EQ(rows(newdir(), "ACCOUNT.DBF", "ACISNO,ACOPBAL,ACCURBAL"), (V{"AC1|0.0|0.0"}));
        // The pending documents under last year's series ("A" + 128 + 3).
        EXPECT_EQ(coded(newdir(), "C_PKHDR.DBF", "LHSSR,LHSEQNO"), (V{"#196|1"}));
        EXPECT_EQ(coded(newdir(), "C_PKDTL.DBF", "LDSSR,LDSEQNO,LDISEQNO"), (V{"#196|1|01"}));
        EXPECT_EQ(coded(newdir(), "C_CNHDR.DBF", "CNSERIES,CNSSR,CNSEQNO"), (V{"N|#196|3"}));
        EXPECT_EQ(coded(newdir(), "C_STOCK.DBF", "STSR,STSEQSR,STSEQNO,STISEQNO"), (V{"K|#196|1|01", "N|#196|3|01"}));
        EXPECT_EQ(rows(newdir(), "C_SIHDR.DBF", "SISSR"), (V{}));
        EXPECT_EQ(rows(newdir(), "PKHDR.DBF", "PHSERIES,PHSEQNO"), (V{"3|57"}));
        EXPECT_EQ(rows(newdir(), "PACKING.DBF", "PKSERIES,PKISEQNO,PKSTSEQNO"), (V{"3|1|0", "3|3|0"}));
        EXPECT_EQ(rows(newdir(), "CRDRDTL.DBF", "CDPDCODE,CDSEQNO,CDSICMSERI,CDSICMNO"), (V{"N1|-5||0", "N2|-5|B|-7"}));
        EXPECT_EQ(rows(newdir(), "VATSUM.DBF", "VSDESC"), (V{"Input VAT 5%"}));
        EXPECT_EQ(rows(newdir(), "BLEDGER.DBF", "GLVHNO,GLAMOUNT"), (V{" 00007|-90.0"}));
        EXPECT_EQ(rows(newdir(), "INTCRDR.DBF", "INVNO,DUEAMT"), (V{"S00004|12.5"}));
        EXPECT_TRUE(os::is_file(os::join_path(newdir(), "MYINV.FMT"))) << "the format the settings name";
        EXPECT_TRUE(os::is_file(os::join_path(newdir(), "WINVPRN.REP")));
        EXPECT_TRUE(os::is_file(os::join_path(newdir(), "CHOSEN.FMT"))) << "the format its parameters chose";
        EXPECT_FALSE(os::exists(os::join_path(newdir(), "SUB"))) << "a saved name with a folder is not the company's";
        EXPECT_EQ(new_settings(), (V{"LASTYEARCOIS=S0113", "SLASTYEARCO=2013-2014", "LAST2YEARCOIS=S0112",
                                     "SSECLASTYEARCO=2012-2013", "LAST3YEARCOIS=S0111", "SDATE=01/04/2014"}));
        EXPECT_TRUE(os::is_file(os::join_path(newdir(), "BATCH.CDX"))) << "the new year's tables are indexed";
    }
};

}  // namespace

TEST_F(SecondEditionYear, ClosesIntoANewCompanyAndSaysWhatItDid) {
    closing::CCLOSEDATA c = closing_at(2014, 3, 31);
    closing::Summary s = c.run();
    ASSERT_TRUE(s.done) << s.message;
    EXPECT_EQ(s.code, "S0114");
    EXPECT_EQ(s.folder, newdir());
    // Challan 1 + line + stock entry, return 3 + line + stock entry, slip +
    // 2 lines, note + 2 lines, VAT credit, bank line, interest line.
    EXPECT_EQ(s.carried, 3 + 3 + 3 + 3 + 3);
    EXPECT_GT(s.files, 20);
    // The tables of the lists the old year lacks, in one notice, then the
    // batch the carry could not place.
    ASSERT_EQ(s.notices.size(), 2u);
    EXPECT_EQ(s.notices[0].rfind("Not in " + rt::settings().default_dir + ", so not made empty in the new year: ", 0), 0u)
        << s.notices[0];
    EXPECT_NE(s.notices[0].find(" GRLEDGER.DBF,"), std::string::npos) << s.notices[0];
    EXPECT_NE(s.notices[1].find("B29"), std::string::npos) << s.notices[1];
    EXPECT_NE(s.message.find("15 pending documents and lines carried"), std::string::npos) << s.message;
    expect_closed();
}

TEST_F(SecondEditionYear, AClosingKilledAtAnyStepLosesAndDoublesNothingAndTheNextRunFinishesIt) {
    GLOBALCLOSE();
    snapshot();
    int killed = 0, steps = 0;
    auto killed_at = [&](int point) {
        return testkit::spawn([&, point] {
            int n = 0;
            closing::CCLOSEDATA c = closing_at(2014, 3, 31);
            c.on_step = [&](const std::string&) {
                if (++n == point) ::raise(SIGKILL);
            };
            return c.run().done ? 0 : 1;
        });
    };
    // One closing stopped at each of its steps in turn leaves the folders
    // a kill at each step leaves; each trial starts from one of them.
    const testkit::WriterCuts cuts = testkit::cuts_at_each_step(
        dir.str(),
        [&] {
            closing::CCLOSEDATA c = closing_at(2014, 3, 31);
            c.on_step = [](const std::string&) { testkit::SteppedWriter::stop_here(); };
            return c.run().done ? 0 : 1;
        },
        true);
    ASSERT_EQ(cuts.result, 0) << "the closing stopped at each step ran to its end";
    for (size_t i = 0; i < cuts.folders.size(); ++i) {
        const int at = static_cast<int>(i) + 1;
        SCOPED_TRACE("killed at step " + std::to_string(at));
        if (fingerprinted(*cuts.folders[i])) {
            restore();
            ASSERT_EQ(testkit::wait_for(killed_at(at)), 128 + SIGKILL);
        } else {
            GLOBALCLOSE();
            testkit::put_back(*cuts.folders[i], dir.str());
        }
        ++killed;
        steps = at;
        expect_whole_or_committed();
        // The rerun stopped too, at a point of its own, before one finishes.
        const int again_at = 1 + (at * 7) % 23;
        const bool finished = testkit::wait_for(killed_at(again_at)) == 0;
        if (!finished) ++killed;
        expect_whole_or_committed();
        if (!finished) {
            closing::CCLOSEDATA last = closing_at(2014, 3, 31);
            closing::Summary s = last.run();
            ASSERT_TRUE(s.done) << s.message;
            EXPECT_EQ(s.code, "S0114");
        }
        expect_closed();
        if (HasFailure()) return;
    }
    EXPECT_GE(steps, 20);
    EXPECT_GE(killed, 40);
    testkit::report_random_trials(killed, HasFailure() ? 1 : 0);
}

// Killed at each step of its commit, the carried slip lines marked one by
// one included: the company opened as the program opens it stands as it
// was before the closing (the marks begun given back, the half-made year
// gone) or closed as one uninterrupted closing leaves it, never with some
// lines marked; the closing run again closes the year once.
TEST_F(SecondEditionYear, ACommitCutShortIsGivenBackOrFinishedAtTheNextOpening) {
    GLOBALCLOSE();
    snapshot();
    std::vector<std::string> steps;
    {
        closing::CCLOSEDATA c = closing_at(2014, 3, 31);
        c.on_step = [&](const std::string& text) { steps.push_back(text); };
        ASSERT_TRUE(c.run().done);
    }
    GLOBALCLOSE();
    const std::string whole = books();
    restore();
    const std::string before = books();
    const size_t from = static_cast<size_t>(
        std::find(steps.begin(), steps.end(), "Committing the closing") - steps.begin());
    ASSERT_LT(from, steps.size());
    int given_back = 0, finished = 0;
    for (size_t at = from + 1; at <= steps.size(); ++at) {
        SCOPED_TRACE("killed at step " + std::to_string(at) + ": " + steps[at - 1]);
        restore();
        const pid_t pid = testkit::spawn([&] {
            size_t n = 0;
            closing::CCLOSEDATA c = closing_at(2014, 3, 31);
            c.on_step = [&](const std::string&) {
                if (++n == at) ::raise(SIGKILL);
            };
            return c.run().done ? 0 : 1;
        });
        ASSERT_EQ(testkit::wait_for(pid), 128 + SIGKILL);
        ui.shown.clear();
        open_company();
        const std::string opened = books();
        if (opened == whole) {
            ++finished;
            EXPECT_NE(settled.find("it has now been finished, and the new year is the company S0114"),
                      std::string::npos)
                << settled;
        } else {
            EXPECT_EQ(closingtest::old_year_books(opened), closingtest::old_year_books(before))
                << closingtest::books_apart(closingtest::old_year_books(opened), closingtest::old_year_books(before));
            EXPECT_EQ(rows(dir.str(), "PACKING.DBF", "PKISEQNO,PKSTSEQNO"), (V{"1|0", "2|44", "3|0"}));
            if (!settled.empty()) {
                ++given_back;
                EXPECT_NE(settled.find("they have been given back, and this year is as it was before the closing"),
                          std::string::npos)
                    << settled;
                EXPECT_FALSE(os::exists(newdir() + closing::kBuildSuffix)) << "the half-made year is thrown away";
                EXPECT_FALSE(dir.exists(closing::kQxJournal));
            }
        }
        for (const testkit::Shown& b : ui.shown) ADD_FAILURE() << b.text;
        ui.shown.clear();
        closing::CCLOSEDATA again = closing_at(2014, 3, 31);
        const closing::Summary s = again.run();
        if (opened == whole)
            EXPECT_NE(s.message.find("its new year is the company S0114"), std::string::npos) << s.message;
        else
            EXPECT_TRUE(s.done) << s.message;
        GLOBALCLOSE();
        expect_closed();
        if (HasFailure()) return;
    }
    EXPECT_GE(given_back, 2) << "one slip line marked, then both";
    EXPECT_GE(finished, 3);
}

// A commit stopped half-way, then the old company used before the closing
// is run again (a carried slip line billed, a challan line billed): the
// rerun builds the new year again from the old one as it now stands and
// marks nothing over the user's work.
TEST_F(SecondEditionYear, WorkDoneInTheOldYearBetweenAStoppedCommitAndTheRerunIsKept) {
    GLOBALCLOSE();
    const pid_t pid = testkit::spawn([&] {
        closing::CCLOSEDATA c = closing_at(2014, 3, 31);
        c.on_step = [&](const std::string& text) {
            if (text.find("Marking") != std::string::npos) ::raise(SIGKILL);
        };
        return c.run().done ? 0 : 1;
    });
    ASSERT_EQ(testkit::wait_for(pid), 128 + SIGKILL);
    ASSERT_NE(os::read_file(dir.file(closing::kQxJournal)).value.find("PHASE=BUILT"), std::string::npos);
    {
        auto lines = open("PACKING");
        lines->go_to(3);
        ASSERT_TRUE(lines->RECLOCK(Value()));
        lines->put("PKSTSR"_sym, Value("S"));
        lines->put("PKSTSEQNO"_sym, Value(45));
        lines->put("PKSTSERIES"_sym, Value("A"));
        lines->COMMITANDUNLOCK();
        lines->CLOSE();
        auto challan = open("C_PKDTL");
        challan->go_to(1);
        ASSERT_TRUE(challan->RECLOCK(Value()));
        challan->put("PHSEQNO"_sym, Value("B000010"));
        challan->COMMITANDUNLOCK();
        challan->CLOSE();
    }
    GLOBALCLOSE();
    closing::CCLOSEDATA again = closing_at(2014, 3, 31);
    closing::Summary s = again.run();
    ASSERT_TRUE(s.done) << s.message;
    EXPECT_EQ(rows(dir.str(), "PACKING.DBF", "PKISEQNO,PKSTSEQNO"), (V{"1|-1", "2|44", "3|45"}));
    EXPECT_EQ(rows(newdir(), "PACKING.DBF", "PKISEQNO"), (V{"1"}));
    EXPECT_EQ(rows(newdir(), "C_PKDTL.DBF", "LDISEQNO"), (V{})) << "the challan billed since is not carried";
    EXPECT_EQ(company_rows().size(), 2u);
}

TEST_F(SecondEditionYear, IsRefusedWhileAnotherStationHasTheCompanyOpenAndBeforeAnythingIsMade) {
    {
        ASSERT_TRUE(GLOBALOPEN());
        GLOBALCLOSE();
        testkit::OtherStation other(dir.file("GLOBAL.DBF"), false);
        ASSERT_TRUE(other.ready());
        closing::CCLOSEDATA c = closing_at(2014, 3, 31);
        closing::Summary s = c.run();
        EXPECT_FALSE(s.done);
        EXPECT_NE(s.message.find("Sharing By Others"), std::string::npos) << s.message;
    }
    {
        closing::CCLOSEDATA c = closing_at(2014, 4, 30);
        closing::Summary s = c.run();
        EXPECT_FALSE(s.done);
        EXPECT_NE(s.message.find("outside the company's financial year"), std::string::npos) << s.message;
    }
    {
        // A table of the lists that cannot be read stops the closing with
        // its name, and the half-made year goes.
        std::ofstream(dir.file("C_NCHDR.DBF")) << "not a table";
        closing::CCLOSEDATA c = closing_at(2014, 3, 31);
        closing::Summary s = c.run();
        EXPECT_FALSE(s.done);
        EXPECT_NE(s.message.find("C_NCHDR"), std::string::npos) << s.message;
    }
    EXPECT_FALSE(dir.exists(closing::kQxJournal));
    EXPECT_FALSE(os::exists(newdir()) || os::exists(newdir() + closing::kBuildSuffix));
    EXPECT_EQ(company_rows().size(), 1u);
    expect_old_year(false);
    EXPECT_EQ(rows(dir.str(), "PACKING.DBF", "PKSTSEQNO"), (V{"0", "0", "44"}));
    ui.shown.clear();
}

// A station opening the company at each step of a closing under way is
// kept out in words.
TEST_F(SecondEditionYear, AStationOpeningTheCompanyDuringTheClosingIsKeptOut) {
    GLOBALCLOSE();
    snapshot();
    int steps = 0;
    EXPECT_EQ(closingtest::late_stations_kept_out(under_trial(), dir.win(),
                                                  "The year is being closed at another station", steps,
                                                  "the second edition's year closing"),
              "");
    EXPECT_GE(steps, 5);
}

TEST_F(SecondEditionYear, AQuitBeforeTheCommitLeavesTheOldYearAsItWas) {
    struct Quitting : util::Progress {
        int updates = 0;
        void update(long, long, const std::string&, bool) override { ++updates; }
        bool ok() override { return updates < 6; }
        Value window() override { return Value(); }
    } quit;
    closing::CCLOSEDATA c = closing_at(2014, 3, 31);
    closing::Summary s = c.run(&quit);
    EXPECT_FALSE(s.done);
    EXPECT_NE(s.message.find("cancelled"), std::string::npos) << s.message;
    EXPECT_FALSE(os::exists(newdir() + closing::kBuildSuffix));
    EXPECT_FALSE(dir.exists(closing::kQxJournal));
    EXPECT_EQ(company_rows().size(), 1u);
    expect_old_year(false);
}

// A year closed once is not closed again: run over it, the closing is
// refused naming the new year and changes nothing; the company whose last
// year this one is tells the same without the closing's mark.
TEST_F(SecondEditionYear, ARunOverAClosedYearIsRefusedNamingTheNewYearAndChangesNothing) {
    ASSERT_TRUE(closing_at(2014, 3, 31).run().done);
    GLOBALCLOSE();
    const std::string closed = books();
    for (bool mark : {true, false}) {
        SCOPED_TRACE(mark ? "the closing's mark" : "the mark lost");
        if (!mark) os::erase_file(dir.file(closing::kClosedMark));
        closing::Summary s = closing_at(2014, 3, 31).run();
        EXPECT_FALSE(s.done);
        EXPECT_NE(s.message.find("its new year is the company S0114 (2014-2015)"), std::string::npos) << s.message;
        GLOBALCLOSE();
        std::string now = books(), then = closed;
        if (!mark) {
            const std::string line = std::string(closing::kClosedMark) + "\n";
            then.erase(then.find(line), line.size());
        }
        EXPECT_EQ(now, then) << closingtest::books_apart(now, then);
    }
    EXPECT_FALSE(os::exists(os::join_path(prog, "S0214")));
    EXPECT_EQ(company_rows().size(), 2u);
    expect_old_year(true);
}

// Killed at its writes and given a full disk from its writes on: the
// company opened and the closing run again end in one closing's books.
TEST_F(SecondEditionYear, KilledAtAWriteOrTheDiskFullFromAWriteOnTheRerunEndsInTheBooksOfOneClosing) {
    GLOBALCLOSE();
    snapshot();
    const closingtest::WriteTrials t = closingtest::write_trials(under_trial(), 6, 3);
    EXPECT_GT(t.writes, t.committed);
    if (testkit::random_trials() == 0) {
        EXPECT_GE(t.kills, (t.writes - t.committed) / 6);
        EXPECT_GE(t.fulls, (t.writes - t.committed) / 6);
    }
    testkit::report_random_trials(t.kills + t.fulls, t.faulty);
}

// Its journal refused after the commit (a disk full at its last writes):
// the closing stops saying that the next opening finishes it, which it does.
TEST_F(SecondEditionYear, AJournalRefusedAfterTheCommitIsFinishedAtTheNextOpeningAsItsMessageSays) {
    GLOBALCLOSE();
    snapshot();
    EXPECT_EQ(closingtest::journal_refused_after_the_commit(under_trial()), "");
}

// Two stations started together: the year is closed once.
TEST_F(SecondEditionYear, TwoStationsStartedTogetherCloseTheYearOnce) {
    GLOBALCLOSE();
    snapshot();
    const closingtest::ClosingUnderTrial c = under_trial();
    c.put_back();
    ASSERT_TRUE(c.close({}).done);
    GLOBALCLOSE();
    const std::string whole = books();
    EXPECT_EQ(closingtest::two_stations(c, whole, 4), 0);
}
