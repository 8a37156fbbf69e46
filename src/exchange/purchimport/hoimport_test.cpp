// The head office's purchase invoices booked in a branch: the four files
// written by Python into the head office's folder, copied into the work
// folder (the company's own tables of those names untouched), products
// related, made or given generated codes, invoices written once; and the
// product code rule of the company, compiled only through the restricted
// set of stored texts.
#include "exchange/purchimport/hoimport.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/globaltable.h"
#include "core/undolog.h"
#include "exchange/purchimport/purchimport_testkit.h"
#include "exchange/register.h"
#include "platform/os/writefault/writefault.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/stored.h"
#include "tables/second-edition-stock/stockcheck.h"
#include "tables/testkit.h"
#include "util/register.h"

namespace hoimport_test {

using namespace tablestest;
using purchimport_testkit::Col;
using purchimport_testkit::python_dbf;

// Drives the import and the code rule against real table files. Python writes the head office's
// files into the HO folder, the copy step brings them into the work folder, the mapping list is
// built from those copies, and the import books them; each step reads what the one before left on
// disk, so that order has to be kept. Results are read back with dbfread, apart from the program's
// own table code. The later tests stop, kill or starve the import in child processes that share
// only the folder with the test, then recover, judge and restore that folder before the next
// trial.
class HeadOfficeImport : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    std::string ho;
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_data::register_classes();
        util::register_functions();
        set_global("CURRENTDATE"_sym, date(2026, 12, 29));
        set_global("MACHINEID"_sym, Value("ST1"));
        // Seven blanks therefore stand for "no code", while a generated code is padded to 12, so
        // the tests can tell the two apart by length as well as by content.
        set_global("PDCDWIDTH"_sym, Value(7));
        set_sys("PDCDGENBLK"_sym, Value(purchimport::kDefaultCodeRule));
        ho = dir.file("HO");
        std::filesystem::create_directories(ho);
        for (const char* c : {"C_PIHDR", "C_STOCK", "C_PDMST", "BATCH", "PRODUCT", "PRODREL"}) check(c);
    }
    void products(std::initializer_list<Row> rows) {
        auto t = open("PRODUCT", Value(2), Value("PD_CD"));
        for (const Row& r : rows) add(*t, r);
        t->commit();
        t->CLOSE();
    }
    // A head-office code related here no longer appears in the mapping list, and its lines go to
    // the given branch code. Nothing here checks that the branch product exists, so a test adds it
    // with products() itself.
    void relation(const char* ho_code, const char* br) {
        auto t = open("PRODREL", Value(2), Value("PDREL_CD"));
        add(*t, {{"HOPDCD", Value(ho_code)}, {"BRPDCD", Value(br)}});
        t->commit();
        t->CLOSE();
    }
    // The table is opened afresh for each call, so it sees the rows committed before. Generating a
    // code reserves nothing: asked twice without adding a product, it gives the same code twice,
    // as TAC008 below shows.
    std::string code(const char* name, const char* cat, const char* group = "") {
        auto t = open("PRODUCT", Value(2), Value("PD_CD"));
        std::string c = purchimport::GENPDCODE(*t, name, cat, group);
        t->CLOSE();
        return c;
    }
    // Two invoices of the head office; the second has no lines.
    void head_office_files() {
        // PHSSR and PHSEQNO tie an invoice to its stock lines through STSEQSR and STSEQNO, here A
        // and 41. Bill HO/42 has no line at all and must still be booked, which is why the tests
        // expect two invoices but three lines.
        python_dbf(ho + "/EXPIHDR.DBF",
                   {{"PHSSR", 'C', 1, 0}, {"PHSEQNO", 'N', 6, 0}, {"BILLNO", 'C', 10, 0}, {"BILLDT", 'D', 8, 0},
                    {"NETAMT", 'N', 10, 2}, {"DISCAMT", 'N', 9, 2}},
                   {{"A", "41", "HO/41", "20261227", "640.00", "12.50"}, {"A", "42", "HO/42", "20261228", "0", "0"}});
        // The S row shares series, number and item number with the first P row and differs in its
        // quantity of 99. Were it taken for a purchase line, the line count would be 4 and the
        // stock of B1 would be wrong. The H2 row alone carries a second quantity, 3, to show that
        // it reaches PDCURQTY2 and not PDCURQTY.
        python_dbf(ho + "/EXSTOCK.DBF",
                   {{"STSR", 'C', 1, 0},     {"STSEQSR", 'C', 1, 0}, {"STSEQNO", 'N', 6, 0}, {"STISEQNO", 'C', 2, 0},
                    {"STDATE", 'D', 8, 0},   {"PDCD", 'C', 12, 0},   {"BHNO", 'C', 10, 0},   {"TOTQTY1", 'N', 7, 0},
                    {"TOTQTY2", 'N', 4, 0},  {"RATE", 'N', 9, 2},    {"CONVFACTOR", 'N', 4, 0}},
                   {{"P", "A", "41", "01", "20261227", "H1", "        B1", "10", "0", "20", "10"},
                    {"S", "A", "41", "01", "20261227", "H1", "        B1", "99", "0", "20", "10"},
                    {"P", "A", "41", "02", "20261227", "H2", "        B2", "5", "3", "30", "10"},
                    {"P", "A", "41", "03", "20261227", "H3", "        B3", "7", "0", "40", "10"}});
        python_dbf(ho + "/EXPDMST.DBF",
                   {{"PDCODE", 'C', 12, 0}, {"PDNAME", 'C', 40, 0}, {"PDPACKING", 'C', 10, 0}, {"PDCATCD", 'C', 2, 0},
                    {"PDGPCODE", 'C', 5, 0}, {"PDLOWUNIT", 'N', 8, 3}},
                   {{"H1", "CROCIN 500", "10'S", "T", "G1", "10"},
                    {"H2", "DOLO 650", "15'S", "T", "G2", "10"},
                    {"H3", "ACETAMOL", "10'S", "T", "G3", "10"}});
        // The batches stand in another order than the lines that use them, so each has to be found
        // by its number and product rather than by its position.
        python_dbf(ho + "/EXBATCH.DBF",
                   {{"BHNO", 'C', 10, 0}, {"BHPDCODE", 'C', 12, 0}, {"BHEXPIRY", 'D', 8, 0}, {"BHMRP", 'N', 10, 2}},
                   {{"        B3", "H3", "20280131", "45.00"},
                    {"        B1", "H1", "20271130", "25.00"},
                    {"        B2", "H2", "20271231", "35.00"}});
    }
    // The progress and numbered callbacks stay empty, so the import has to run without them. The
    // request's date becomes the PHDATE of the booked invoices, and series H starts at number 1
    // whatever numbers the head office used.
    purchimport::HeadOfficeOutcome import(const rt::Array& mapping) {
        purchimport::HeadOfficeRequest r;
        r.date = date(2026, 12, 29);
        r.supplier = "HOSUP";
        r.series = "H";
        return purchimport::write_head_office_invoices(r, mapping);
    }
    // Each row comes back as its fields joined by a bar, in the reader's own forms: dates as
    // 2026-12-27, an empty number as None. A failed read is recorded as a test failure and gives
    // an empty list, so a comparison with an empty table alone would not show it.
    std::vector<std::string> dbfread(const std::string& file, const char* fields) {
        auto rows = testkit::rows_by_dbfread(file, fields);
        EXPECT_TRUE(rows) << "python3-dbfread is needed";
        return rows ? *rows : std::vector<std::string>{};
    }
};

// ---- The code rule

TEST_F(HeadOfficeImport, CodesFollowTheRuleAfterTheHighestOfTheirSeries) {
    EXPECT_EQ(rt::rtrim(code("ACETAMOL", "T")), "TAC001") << "an empty product table";
    // The highest serial counts, not the first gap: with TAC001 and TAC007 present the next is
    // TAC008, although 002 to 006 are free. TAD001 and 000041 belong to other series and must not
    // move it. The next call also shows that small letters in the name and blanks around the
    // category make no difference.
    products({{{"PDCODE", Value("TAC001")}}, {{"PDCODE", Value("TAC007")}}, {{"PDCODE", Value("TAD001")}},
              {{"PDCODE", Value("000041")}}});
    EXPECT_EQ(rt::rtrim(code("acetamol", " T ")), "TAC008");
    EXPECT_EQ(rt::rtrim(code("ACECLO", "T", "ZZ")), "TAC008") << "the stored rule leaves the group out";
    EXPECT_EQ(code("ACETAMOL", "T").size(), 12u);

    // The table stands where it stood, also when no code can be had.
    auto t = open("PRODUCT", Value(2), Value("PD_CD"));
    t->SETORDER(Value(0), Value());
    t->go_to(3);
    purchimport::GENPDCODE(*t, "ACETAMOL", "T", "");
    EXPECT_EQ(t->recno(), 3);
    t->CLOSE();

    // With an empty prefix all six characters are the serial, so 000041 is followed by 000042 and
    // the codes that begin with TAC are left out of the count.
    set_sys("PDCDGENBLK"_sym, Value("{|n,c,g| PDCODELEN:=6, PREFIX:=''}"));
    EXPECT_EQ(rt::rtrim(code("ANY", "T")), "000042") << "plain serials after the highest code with a digit";
    // A length of 4 leaves one digit after TAC. Once TAC9 exists the next serial, 10, would need
    // five characters, so blanks come back and the user is told.
    set_sys("PDCDGENBLK"_sym, Value("{|n,c,g| PDCODELEN:=4, PREFIX:='TAC'}"));
    products({{{"PDCODE", Value("TAC9")}}});
    EXPECT_EQ(code("ACETAMOL", "T"), std::string(7, ' ')) << "the series is full";
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().caption + "|" + ui.shown.back().text, "Generate Product Code|Unable To Generate Code");
}

TEST_F(HeadOfficeImport, TheRuleRunsOnlyWhatStoredTextsMay) {
    const std::string marker = dir.file("KEEP.TXT");
    { std::ofstream(marker) << "x"; }
    // The erasing call comes first in the block, so even a rule that ran only in part would remove
    // the marker file. Checking the file as well as the error shows that refusal came before any
    // effect.
    set_sys("PDCDGENBLK"_sym, Value("{|n,c,g| FErase('" + marker + "'), PREFIX:='X'}"));
    try {
        code("ACETAMOL", "T");
        ADD_FAILURE() << "the rule ran";
    } catch (const rt::Error& e) {
        // Any error would end the call, so its kind matters: only a refusal by the restricted set
        // passes, not a rule that failed for some other reason. ADD_FAILURE raises no rt::Error
        // and is not caught here.
        EXPECT_TRUE(rt::is_stored_refusal(e)) << e.text();
    }
    EXPECT_TRUE(std::filesystem::exists(marker));
    // By name from a stored text.
    set_sys("PDCDGENBLK"_sym, Value(purchimport::kDefaultCodeRule));
    auto t = open("PRODUCT", Value(2), Value("PD_CD"));
    rt::CompileOptions o;
    // Marking the origin is what puts the text under the restricted set; GENPDCODE has to be
    // callable there by name. The open table is passed in as a pointer, so it may be closed only
    // after the evaluation.
    o.stored = rt::stored_origin("a test's stored text");
    Value got = rt::eval(rt::macro("{|t| GENPDCODE(t, 'BETA', 'C', '')}", o), {Value(t.get())});
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(got)), "CBE001");
    t->CLOSE();
}

// ---- The import

TEST_F(HeadOfficeImport, FilesMissingInTheFolderAreSaid) {
    EXPECT_FALSE(purchimport::head_office_files_present(ho));
    head_office_files();
    EXPECT_TRUE(purchimport::head_office_files_present(ho));
    // The folder may be given in either form: with forward slashes and no separator at the end, as
    // above, or in the Windows form ending in a backslash.
    EXPECT_TRUE(purchimport::head_office_files_present(dir.win() + "HO\\"));
    std::filesystem::remove(ho + "/EXBATCH.DBF");
    EXPECT_FALSE(purchimport::head_office_files_present(ho));
}

TEST_F(HeadOfficeImport, InvoicesAreBookedOnceUnderBranchCodes) {
    // The three head-office products take three ways to a branch code. H1 is related to B1CODE
    // beforehand, H2 has no relation but the branch owns a product of the same code, and H3 is
    // unknown to the branch and needs a generated code.
    products({{{"PDCODE", Value("B1CODE")}, {"PDNAME", Value("CROCIN")}, {"PDLOWUNIT", Value(10)}},
              {{"PDCODE", Value("H2")}, {"PDNAME", Value("DOLO")}, {"PDLOWUNIT", Value(10)}}});
    relation("H1", "B1CODE");
    // The company's own expired-batch table of the same name as a head-office file.
    { std::ofstream(dir.file("EXBATCH.DBF")) << "the company's own"; }
    head_office_files();
    ASSERT_EQ(purchimport::copy_head_office_files(ho), "");
    EXPECT_EQ(testkit::read_file(dir.file("EXBATCH.DBF")), "the company's own");

    rt::Array mapping = purchimport::head_office_products_to_map();
    ASSERT_EQ(mapping.size(), 2u) << "H1 is related already";
    EXPECT_EQ(shown(mapping.get(1).array_value().get(1)) + "|" + shown(mapping.get(1).array_value().get(4)), "H2|H2")
        << "the branch's product of the same code proposed";
    // The blank branch code is left as it is, which asks the import to generate one: category T
    // and the name ACETAMOL give TAC001.
    EXPECT_EQ(shown(mapping.get(2).array_value().get(1)) + "|" + shown(mapping.get(2).array_value().get(4)), "H3|");

    purchimport::HeadOfficeOutcome o = import(mapping);
    ASSERT_EQ(o.refused, "");
    EXPECT_EQ(o.invoices, 2);
    EXPECT_EQ(o.lines, 3);
    EXPECT_EQ(o.products, 1) << "H3 only: H2 is the branch's own";
    EXPECT_EQ(o.batches, 3);
    EXPECT_EQ(dbfread(dir.file("PRODREL.DBF"), "HOPDCD,BRPDCD"), (Texts{"H1|B1CODE", "H2|H2", "H3|TAC001"}));
    // The branch's own names stay: H2 remains DOLO although the head office calls it DOLO 650. The
    // balances come from the purchase lines alone, 10 for B1CODE, so the 99 of the S row is not in
    // them.
    EXPECT_EQ(dbfread(dir.file("PRODUCT.DBF"), "PDCODE,PDNAME,PDLOWUNIT,PDCURQTY,PDCURQTY2"),
              (Texts{"B1CODE|CROCIN|10.0|10|0", "H2|DOLO|10.0|5|3", "TAC001|ACETAMOL|10.0|7|0"}));
    EXPECT_EQ(dbfread(dir.file("C_PDMST.DBF"), "PDCD,PDNAME"),
              (Texts{"H2|DOLO 650", "TAC001|ACETAMOL"}));
    EXPECT_EQ(dbfread(dir.file("BATCH.DBF"), "BHNO,BHPDCODE,BHMRP,BHCURQTY"),
              (Texts{"        B1|B1CODE|25.0|10", "        B2|H2|35.0|5", "        B3|TAC001|45.0|7"}));
    // Series A number 41 has become series H number 1, while the item numbers are kept. The lines
    // carry the bill's date, 27 December, whereas the invoice header below carries the request's
    // date, 29 December.
    EXPECT_EQ(dbfread(dir.file("C_STOCK.DBF"), "STSR,STSEQSR,STSEQNO,STISEQNO,STDATE,PDCD,BHNO,TOTQTY1,RATE"),
              (Texts{"P|H|1|01|2026-12-27|B1CODE|        B1|10|20.0", "P|H|1|02|2026-12-27|H2|        B2|5|30.0",
                     "P|H|1|03|2026-12-27|TAC001|        B3|7|40.0"}));
    EXPECT_EQ(dbfread(dir.file("C_PIHDR.DBF"), "PHSSR,PHSEQNO,PHDATE,SUPCD,BILLNO,BILLDT,NETAMT,DISCAMT"),
              (Texts{"H|1|2026-12-29|HOSUP|HO/41|2026-12-27|640.0|12.5",
                     "H|2|2026-12-29|HOSUP|HO/42|2026-12-28|0.0|0.0"}));

    // Again: nothing to map, nothing made twice, every invoice there already.
    ASSERT_EQ(purchimport::copy_head_office_files(ho), "");
    EXPECT_EQ(purchimport::head_office_products_to_map().size(), 0u);
    // An empty mapping is enough now, because the first run stored a relation for H2 and H3. The
    // bill number with its supplier is what shows an invoice to be there already; the branch's own
    // numbers 1 and 2 play no part in that.
    purchimport::HeadOfficeOutcome again = import(rt::Array());
    EXPECT_EQ(again.invoices, 0);
    EXPECT_EQ(again.batches, 0);
    EXPECT_EQ(again.already, (Texts{"Bill No. HO/41 already transferred for HOSUP",
                                    "Bill No. HO/42 already transferred for HOSUP"}));
    EXPECT_EQ(dbfread(dir.file("PRODREL.DBF"), "HOPDCD").size(), 3u);
}

TEST_F(HeadOfficeImport, AProductWithoutACodeLeavesOutItsLinesAndSaysSo) {
    // A length of 3 after the prefix TA leaves a single digit, and TA9 uses up the last one, so no
    // code can be made for H3. H1 and H2 are both related to TA9, which leaves H3 as the only
    // product to map.
    set_sys("PDCDGENBLK"_sym, Value("{|n,c,g| PDCODELEN:=3, PREFIX:='TA'}"));
    products({{{"PDCODE", Value("TA9")}}});
    relation("H1", "TA9");
    relation("H2", "TA9");
    head_office_files();
    ASSERT_EQ(purchimport::copy_head_office_files(ho), "");
    rt::Array mapping = purchimport::head_office_products_to_map();
    ASSERT_EQ(mapping.size(), 1u);
    purchimport::HeadOfficeOutcome o = import(mapping);
    EXPECT_EQ(o.invoices, 2);
    EXPECT_EQ(o.lines, 2);
    // One message names the product and one names each line lost through it. The invoice itself is
    // still booked with its other two lines, so these messages are the only sign that something is
    // absent from it.
    ASSERT_EQ(o.problems.size(), 2u);
    EXPECT_EQ(o.problems[0], "Product H3 got no branch code: its batches and lines were not imported");
    EXPECT_EQ(o.problems[1], "Bill No. HO/41: product H3 has no branch code; the line was not imported");
}

TEST_F(HeadOfficeImport, AnImportKilledInsideAnInvoiceLeavesNothingOfIt) {
    products({{{"PDCODE", Value("B1CODE")}, {"PDLOWUNIT", Value(10)}}, {{"PDCODE", Value("H2")}, {"PDLOWUNIT", Value(10)}}});
    relation("H1", "B1CODE");
    head_office_files();
    ASSERT_EQ(purchimport::copy_head_office_files(ho), "");
    const rt::Array mapping = purchimport::head_office_products_to_map();
    // The mapping is built before the fork so that the child only imports. The stop setting is
    // made in the child alone; in the parent it would also stop the import repeated at the end of
    // the test.
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("VRQ_STOP_AT", "imported head-office line#2", 1);
        import(mapping);
        ::_exit(0);
    }
    int st = 0;
    // WUNTRACED makes the wait return when the child stops, not only when it ends. Without it the
    // parent would wait for ever on a stopped child.
    ASSERT_EQ(::waitpid(child, &st, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(st)) << "the child ended before the step";
    ::kill(child, SIGKILL);
    ::waitpid(child, &st, 0);
    // This proves that the kill fell inside the invoice: two of its three lines had reached the
    // disk. Otherwise the empty tables expected after recovery would prove nothing.
    EXPECT_EQ(dbfread(dir.file("C_STOCK.DBF"), "STSR").size(), 2u) << "the kill came after two lines";
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_TRUE(dbfread(dir.file("C_STOCK.DBF"), "STSR").empty());
    EXPECT_TRUE(dbfread(dir.file("C_PIHDR.DBF"), "PHSSR").empty());
    EXPECT_EQ(dbfread(dir.file("BATCH.DBF"), "BHNO,BHCURQTY"),
              (Texts{"        B1|None", "        B2|None", "        B3|None"}))
        << "the batches were whole before the invoice began; its stock went back";
    // Imported again, the invoices are written whole.
    EXPECT_EQ(import(rt::Array()).invoices, 2);
    // All three lines are there although the mapping was empty, so H3 found the branch code that
    // the killed run had stored. Products, relations and batches are kept through the recovery;
    // only the invoice is undone.
    EXPECT_EQ(dbfread(dir.file("C_STOCK.DBF"), "STSR").size(), 3u);
}

// The head office's invoices imported on a second station while the first
// writes them: the second is refused with the station named, then, once the
// first has ended, finds every invoice there; none is booked twice.
TEST_F(HeadOfficeImport, ASecondStationWaitsForTheFirstsInvoices) {
    products({{{"PDCODE", Value("B1CODE")}, {"PDLOWUNIT", Value(10)}}, {{"PDCODE", Value("H2")}, {"PDLOWUNIT", Value(10)}}});
    relation("H1", "B1CODE");
    head_office_files();
    ASSERT_EQ(purchimport::copy_head_office_files(ho), "");
    const rt::Array mapping = purchimport::head_office_products_to_map();
    // The second station is a separate process and shares no memory with the test, so it reports
    // through a file, kept in a folder of its own away from the company's tables.
    testkit::TempDir elsewhere;
    const std::string said = elsewhere.file("said.txt");
    auto second = [&] {
        return testkit::wait_for(testkit::spawn([&] {
            // Both settings are made inside the child, so the first station keeps its own. A
            // single lock try makes the refusal come at once instead of after repeated waiting.
            set_global("MACHINEID"_sym, Value("ST2"));
            rt::settings().lock_tries = 1;
            const purchimport::HeadOfficeOutcome o = import(mapping);
            std::ofstream(said) << o.invoices << "|" << o.already.size() << "|" << o.refused;
            return 0;
        }));
    };
    auto told = [&] {
        std::ifstream in(said);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    {
        // The first station is held at the step of its first invoice, with its import still open.
        // The second must then report 0 invoices and 0 already there: it is refused before it
        // compares any bill. Both processes run on one computer, so the station named in the
        // message is this one's network name.
        testkit::StoppedWriter first("imported head-office invoice#1", [&] { return import(mapping).invoices == 2 ? 0 : 1; });
        ASSERT_TRUE(first.stopped());
        ASSERT_EQ(second(), 0);
        EXPECT_EQ(told(), "0|0|Purchase bills are being imported on " + rt::alltrim(core::network_name()) +
                              ".\r\nImport these again when that import has finished.");
        EXPECT_EQ(first.go_on(), 0);
    }
    // The second station uses the mapping built before either import, in which H3 still has no
    // code. It must find both bills present and book nothing.
    ASSERT_EQ(second(), 0);
    EXPECT_EQ(told(), "0|2|");
    EXPECT_EQ(dbfread(dir.file("C_PIHDR.DBF"), "BILLNO"), (Texts{"HO/41", "HO/42"}));
}

// The head office's import cut short at each step and each write, and on a
// full disk at each write: after each cut, opened as the program opens it,
// every invoice there has all its lines, every batch and product balance
// is the sum of its lines (the stock books' own check), and importing again
// ends in the books of an uninterrupted run.
TEST_F(HeadOfficeImport, CutShortAnywhereItEndsAsAnUninterruptedRun) {
    products({{{"PDCODE", Value("B1CODE")}, {"PDNAME", Value("CROCIN")}, {"PDLOWUNIT", Value(10)}},
              {{"PDCODE", Value("H2")}, {"PDNAME", Value("DOLO")}, {"PDLOWUNIT", Value(10)}}});
    relation("H1", "B1CODE");
    head_office_files();
    ASSERT_EQ(purchimport::copy_head_office_files(ho), "");
    testkit::TempDir before_dir;
    std::filesystem::copy(dir.str(), before_dir.str(), std::filesystem::copy_options::recursive);
    // The mapping is built anew for every run, because a run cut short may already have stored
    // some relations. The result serves as the exit code of a child: 0 only when both invoices
    // were booked in this very run.
    auto run = [&] { return import(purchimport::head_office_products_to_map()).invoices == 2 ? 0 : 1; };
    auto books = [&] {
        std::string out;
        for (const auto& [file, fields] : std::vector<std::pair<const char*, const char*>>{
                 {"C_PIHDR.DBF", "PHSEQNO,BILLNO"}, {"C_STOCK.DBF", "STSEQNO,PDCD,BHNO,TOTQTY1,TOTQTY2"},
                 {"BATCH.DBF", "BHNO,BHPDCODE,BHCURQTY,BHCURQTY2,LOTNO"}, {"PRODUCT.DBF", "PDCODE,PDCURQTY,PDCURQTY2"},
                 {"PRODREL.DBF", "HOPDCD,BRPDCD"}, {"C_PDMST.DBF", "PDCD"}})
            for (const std::string& r : dbfread(dir.file(file), fields)) out += std::string(file) + " " + r + "\n";
        return out;
    };
    const std::string before = books();
    ASSERT_EQ(run(), 0);
    const std::string after = books();
    const Texts after_lines = dbfread(dir.file("C_STOCK.DBF"), "STSEQNO,PDCD,BHNO,TOTQTY1");
    // Judges whatever state the folder is in and returns the faults as text, empty when there are
    // none. Recovery has to come first, since a cut invoice is half-written until it is undone.
    // The folder is put back at the end, so a state can be judged only once.
    auto judged = [&] {
        std::string fault;
        core::UndoLog::recover_cut_short();
        // Each invoice there with all its lines, and no line without its invoice.
        Texts lines;
        for (const std::string& h : dbfread(dir.file("C_PIHDR.DBF"), "PHSEQNO"))
            for (const std::string& l : after_lines)
                if (l.substr(0, l.find('|')) == h) lines.push_back(l);
        // The expected lines are built from the invoices present: number 1 brings its three lines,
        // number 2 brings none. A missing line and a line without its invoice both make the lists
        // differ. Matching by number alone is enough because every invoice here is of series H.
        if (dbfread(dir.file("C_STOCK.DBF"), "STSEQNO,PDCD,BHNO,TOTQTY1") != lines) fault += "an invoice half-written\n";
        {
            auto stock = open("C_STOCK", Value(2), Value("St_dt"));
            auto batches = open("BATCH", Value(2), Value("BH_PB"));
            auto pds = open("PRODUCT", Value(2), Value("PD_CD"));
            const kn_stock::StockDrift d = second_edition::pair_drift(
                *stock, *batches, *pds, {{"B1CODE", "B1"}, {"H2", "B2"}, {"TAC001", "B3"}});
            for (const auto& [what, drift] : d.batches)
                if (drift) fault += "batch " + what + " " + std::to_string(drift) + " apart from its lines\n";
            for (const auto& [what, drift] : d.products)
                if (drift) fault += "product " + what + " " + std::to_string(drift) + " apart from its batches\n";
            // The tables are closed before the import may run again and before the folder's files
            // are put back beneath them.
            for (auto* t : {&stock, &batches, &pds}) (*t)->CLOSE();
        }
        // From the books before the run the import is the uninterrupted
        // one; from any other it is to end in the same books.
        const std::string now = books();
        if (now != before && now != after) {
            // The result is ignored on purpose: when the cut run had already booked one invoice,
            // this run books only the other and returns 1. The books decide, not the count.
            run();
            if (books() != after) fault += "imported again:\n" + books();
        }
        testkit::put_back(before_dir, dir.str());
        return fault;
    };
    testkit::put_back(before_dir, dir.str());
    if (testkit::random_trials() > 0) {
        // Killed at random moments of a run, as scripts/kill-trials asks.
        const auto began = std::chrono::steady_clock::now();
        // This run only measures how long a whole import takes, so that the kills can be spread
        // over that time.
        run();
        const long whole = static_cast<long>(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began).count());
        testkit::put_back(before_dir, dir.str());
        int killed = 0, faulty = 0;
        for (int i = 0; i < testkit::random_trials(); ++i) {
            // The moment is drawn from one and a half times the measured run, so that late steps
            // are reached even when a run is slower than the measured one. With a run of 200000 us
            // the range is 300000 us. A trial whose import ended before the kill is not counted,
            // but its folder still has to be put back.
            const long at = testkit::draw(whole + whole / 2);
            if (!testkit::killed_after(at, run)) {
                testkit::put_back(before_dir, dir.str());
                continue;
            }
            ++killed;
            const std::string fault = judged();
            if (!fault.empty()) {
                ++faulty;
                ADD_FAILURE() << "killed after " << at << " us: " << fault;
            }
        }
        testkit::report_random_trials(killed, faulty);
        return;
    }
    const testkit::WriterCuts cuts = testkit::cuts_at_each_step(dir.str(), run);
    testkit::put_back(before_dir, dir.str());
    // Guards against an empty proof: if no steps were recorded, the loop below would judge nothing
    // and pass.
    ASSERT_GE(cuts.folders.size(), 4u);
    int faults = 0;
    for (size_t i = 0; i < cuts.folders.size(); ++i) {
        testkit::put_back(*cuts.folders[i], dir.str());
        const std::string fault = judged();
        if (!fault.empty()) ++faults;
        EXPECT_EQ(fault, "") << "killed at step " << i + 1;
    }
    std::printf("head office's invoices: %zu steps killed, %d faulty\n", cuts.folders.size(), faults);
    // Each invoice is a unit of its own, its steps killed above; the kills
    // at random moments are scripts/kill-trials' (VRQ_RANDOM_TRIALS).
    // The disk full from each write on, its errors answered with the
    // default or the first one breaking the run off as the program's
    // handler does.
    for (bool breaking : {false, true}) {
        long n = 1;
        faults = 0;
        // Each turn refuses writes from a later one on, advancing by the stride, until a run
        // finishes without reaching write n. That run's child returns 10 and ends the loop. The
        // number of writes therefore need not be known beforehand.
        for (;; n += purchimport_testkit::kWriteStride) {
            const int rc = testkit::wait_for(testkit::spawn([&] {
                ::alarm(20);
                // With breaking set, the first error leaves the import as an exception. Otherwise
                // each error is answered with false and the import goes on over the failed write,
                // which is the harder case for the undo log.
                rt::ErrorHandlerScope handler([breaking](rt::Error& e) -> Value {
                    if (breaking) throw e;
                    return Value(false);
                });
                writefault::arm(dir.str(), n, writefault::Mode::Full);
                try {
                    run();
                } catch (const rt::Error&) {
                }
                // Read before disarming, while the fault is still armed. The child returns 0
                // whenever a write was refused, whether or not the import failed, because the
                // parent judges the files and not the run. A child that hangs is ended by the
                // alarm and fails the check of its exit code.
                const bool reached = writefault::refused();
                writefault::disarm();
                return reached ? 0 : 10;
            }));
            if (rc == 10) break;
            ASSERT_EQ(rc, 0) << "write " << n << (breaking ? ", broken off" : "");
            const std::string fault = judged();
            if (!fault.empty()) ++faults;
            EXPECT_EQ(fault, "") << "the disk full" << (breaking ? ", broken off," : "") << " at write " << n;
        }
        testkit::put_back(before_dir, dir.str());
        // If the fault were never armed the loop would end at once with n still 1 and no state
        // judged; this makes sure that a fair number of writes was tried.
        EXPECT_GT(n, 10);
        std::printf("head office's invoices, the disk full%s at each write: %ld writes, %d faulty\n",
                    breaking ? ", broken off," : "", n - purchimport_testkit::kWriteStride, faults);
    }
}

// The head office's files as someone hostile might send them: a field of a
// received file named by code. The import books nothing and says which file
// and which field it refused; the company's tables stay as they were and
// nothing of the name runs. The files hold one invoice of one line; the
// field of the file named (its fields otherwise those the import reads) is
// given the name as it stands.
void received_files(const std::string& ho, const std::string& file, const std::string& field, const std::string& name,
                    const std::string& a) {
    struct F {
        const char* file;
        std::vector<purchimport_testkit::Col> cols;
        std::vector<std::string> row;
    };
    std::vector<F> fs = {
        {"EXPIHDR.DBF",
         {{"PHSSR", 'C', 1, 0}, {"PHSEQNO", 'N', 6, 0}, {"BILLNO", 'C', 10, 0}, {"BILLDT", 'D', 8, 0}},
         {"A", "41", "HO/41", "20261227"}},
        {"EXSTOCK.DBF",
         {{"STSR", 'C', 1, 0},
          {"STSEQSR", 'C', 1, 0},
          {"STSEQNO", 'N', 6, 0},
          {"STISEQNO", 'C', 2, 0},
          {"PDCD", 'C', 12, 0},
          {"BHNO", 'C', 10, 0},
          {"TOTQTY1", 'N', 7, 0}},
         {"P", "A", "41", "01", "H1", "        B1", "10"}},
        {"EXPDMST.DBF", {{"PDCODE", 'C', 12, 0}, {"PDNAME", 'C', 40, 0}}, {"H1", "CROCIN 500"}},
        {"EXBATCH.DBF", {{"BHNO", 'C', 10, 0}, {"BHPDCODE", 'C', 12, 0}}, {"        B1", "H1"}},
    };
    // All four files are written for every case, so the field renamed in the case before has its
    // proper name again and just one file is at fault. The renamed field keeps its type, width and
    // value.
    for (F& f : fs) {
        if (file == f.file) {
            for (auto& c : f.cols)
                if (c.name == field) c.name = name;
            // A field the code reads, holding what it would run.
            f.cols.push_back({"A", 'C', 60, 0});
            f.row.push_back(a);
        }
        python_dbf(ho + "/" + f.file, f.cols, {f.row});
    }
}
// Every file under the folder with its bytes.
std::vector<std::string> folder_contents(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        out.push_back(e.path().string() + "\n" + (e.is_regular_file() ? testkit::read_file(e.path().string()) : ""));
    // The order in which a folder is walked is not fixed, so the list is sorted before two are
    // compared. A directory adds its path alone, which lets a new empty folder show up as well.
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(HeadOfficeImport, AFieldNamedByCodeBooksNothingAndNamesTheFileAndTheField) {
    const std::string marker = dir.file("MARKER.TXT");
    // The text ends in a plus sign so that it becomes a whole expression once something follows:
    // the first case appends 0. If it were ever evaluated, the marker file would appear.
    const std::string a = "IIF(MEMOWRIT('" + marker + "','x'),0,0)+";
    struct Case {
        const char* file;
        const char* field;
        const char* name;
    };
    // Each case spoils a different file in a different way: a macro, a piece of an expression, a
    // name with a blank and a name that begins with a digit. The last two would run nothing, yet
    // they are refused too, as they are not plain field names.
    const Case cases[] = {
        {"EXSTOCK.DBF", "PDCD", "&(A+\"0\")"},
        {"EXPDMST.DBF", "PDNAME", "PDNAME)+A"},
        {"EXPIHDR.DBF", "BILLNO", "BILL NO"},
        {"EXBATCH.DBF", "BHPDCODE", "1BHPDCODE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.name);
        received_files(ho, c.file, c.field, c.name, a);
        ASSERT_EQ(purchimport::copy_head_office_files(ho), "");
        // Taken after the copy, which itself writes into the work folder; from here on not one
        // byte under the company's folder may change. The cases share one folder, and each can
        // start clean only because the one before wrote nothing.
        const auto before = folder_contents(dir.str());
        errors.clear();
        (void)purchimport::head_office_products_to_map();
        purchimport::HeadOfficeRequest r;
        r.date = date(2026, 12, 29);
        r.supplier = "HOSUP";
        r.series = "H";
        const purchimport::HeadOfficeOutcome o = purchimport::write_head_office_invoices(r, rt::Array());
        EXPECT_NE(o.refused, "");
        EXPECT_EQ(o.invoices, 0);
        std::string said;
        // The errors of both calls, the mapping list and the import, are joined, so the message
        // may come from either. The list was cleared at the start of the case, so an earlier
        // case's message cannot satisfy the check.
        for (const rt::Error& e : errors) said += e.text() + "\n";
        EXPECT_NE(said.find(c.file), std::string::npos) << said;
        EXPECT_NE(said.find(std::string("is named \"") + c.name + "\""), std::string::npos) << said;
        // Nothing written: the company's tables and indexes, the work
        // folder's copies, no file more.
        EXPECT_EQ(folder_contents(dir.str()), before);
        // And read by an xBase reader of its own, no row in them.
        for (const char* t : {"C_PIHDR.DBF", "C_STOCK.DBF", "PRODUCT.DBF", "BATCH.DBF", "PRODREL.DBF"}) {
            auto cols = testkit::columns_by_dbfread(dir.file(t));
            // A table that cannot be read or shows no columns is passed over here; the byte
            // comparison above still covers it. Otherwise the text before the first blank of the
            // first column's description is its name, and that one field is enough to count the
            // rows.
            if (!cols || cols->empty()) continue;
            auto rows = testkit::rows_by_dbfread(dir.file(t), cols->front().substr(0, cols->front().find(' ')));
            EXPECT_TRUE(rows && rows->empty()) << t;
        }
        EXPECT_FALSE(std::filesystem::exists(marker));
    }
}

}  // namespace hoimport_test
