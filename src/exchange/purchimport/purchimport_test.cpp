// The purchase import of a supplier's document export: invoice numbers and
// line sequences, stock and free quantities, the last batch of a product,
// and whole imports of an export table written by Python (not the engine),
// their rows read back by dbfread; values a clerk's supplier file gets
// wrong; an import killed half-way, on a full disk and beside another
// station that sells from the same batch or imports the same bills; the
// online service's documents.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/globaltable.h"
#include "core/tooltrials.h"
#include "core/undolog.h"
#include "exchange/purchimport/docpurchase.h"
#include "exchange/purchimport/productcode.h"
#include "exchange/purchimport/importcompany_testkit.h"
#include "exchange/purchimport/purchimport_testkit.h"
#include "exchange/purchimport/servicedocs.h"
#include "exchange/purchimport/stocklines.h"
#include "exchange/register.h"
#include "platform/os/writefault/writefault.h"
#include "platform/runtime/checked.h"
#include "tables/common/batch.h"
#include "tables/second-edition-stock/stockcheck.h"
#include "tables/testkit.h"
#include "trade/productinfo/revalidate.h"
#include "util/ui.h"

namespace purchimport_test {

using namespace tablestest;

using purchimport_testkit::Col;
using purchimport_testkit::kDocExpo;
using purchimport_testkit::python_dbf;

std::string seq(int a, int b) { return std::string{static_cast<char>(a), static_cast<char>(b)}; }

class PurchaseImport : public purchimport_testkit::ImportCompany {
protected:
    // Two bills of two series on one day; the first returns one item.
    void export_table(const std::string& bill_a = "INV-7", const std::string& bill_b = "INV-8") {
        python_dbf(dir.file("DOCEXPO.DBF"), kDocExpo,
                   {{"A", "1", "0", "", "Invoice No.", bill_a, "", "A"},
                    {"A", "1", "0", "", " invoice date ", "28/12/2026", "", "A"},
                    {"A", "1", "0", "", "Net Amount", "450.00", "", "A"},
                    {"A", "1", "0", "", "Bogus", "x", "", "A"},
                    {"A", "1", "1", "", "Product Code", "P1", "", "A"},
                    {"A", "1", "1", "", "Product Name", "CROCIN", "", "A"},
                    {"A", "1", "1", "", "Batch No.", "B1", "", "A"},
                    {"A", "1", "1", "", "Charged Qty. ", "10", "", "A"},
                    {"A", "1", "1", "", "Total Qty2", "5", "", "A"},
                    {"A", "1", "1", "", "Conversion Factor", "10", "", "A"},
                    {"A", "1", "1", "", "Rate", "20.00", "", "A"},
                    {"A", "1", "2", "return", "Product Code", "P10", "", "A"},
                    {"A", "1", "2", "return", "Product Name", "DOLO", "", "A"},
                    {"A", "1", "2", "return", "Batch No.", "X9", "", "A"},
                    {"A", "1", "2", "return", "Charged Qty. ", "2", "", "A"},
                    {"A", "1", "2", "return", "Conversion Factor", "10", "", "A"},
                    {"A", "1", "2", "return", "Rate", "15", "", "A"},
                    {"B", "1", "1", "", "Product Code", "P1", "", "B"},
                    {"B", "1", "1", "", "Batch No.", "B0", "", "B"},
                    {"B", "1", "1", "", "Charged Qty. ", "12", "", "B"},
                    {"B", "1", "1", "", "Scheme Base Qty", "10", "", "B"},
                    {"B", "1", "1", "", "Scheme Free Qty", "2", "", "B"},
                    {"B", "1", "1", "", "Conversion Factor", "10", "", "B"},
                    {"B", "1", "1", "", "Rate", "10", "", "B"},
                    {"B", "1", "0", "", "Invoice No.", bill_b, "", "B"}});
    }

    // Runs the work in a child stopped at the step and kills it there;
    // FALSE when the child ended before it.
    static bool killed_at(const char* step, const std::function<void()>& work) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::setenv("VRQ_STOP_AT", step, 1);
            work();
            ::_exit(0);
        }
        int st = 0;
        if (::waitpid(child, &st, WUNTRACED) != child || !WIFSTOPPED(st)) return false;
        ::kill(child, SIGKILL);
        ::waitpid(child, &st, 0);
        return true;
    }
};

// ---- Numbering, stock, last batch

TEST_F(PurchaseImport, InvoiceNumbersAndLineSequences) {
    auto h = open("C_PIHDR", Value(2), Value("PH_NO"));
    for (int n = 1; n <= 17; ++n) add(*h, {{"PHSSR", Value("A")}, {"PHSEQNO", Value(n)}});
    add(*h, {{"PHSSR", Value("B")}, {"PHSEQNO", Value(1)}});
    add(*h, {{"PHSSR", Value("Z")}, {"PHSEQNO", Value(999999)}});
    h->commit();
    h->CLOSE();
    EXPECT_EQ(purchimport::GEN_INVOICESRSEQNO("A", true), 18);
    EXPECT_EQ(purchimport::GEN_INVOICESRSEQNO("B", true), 2);
    EXPECT_EQ(purchimport::GEN_INVOICESRSEQNO("C", true), 1);
    EXPECT_EQ(purchimport::GEN_INVOICESRSEQNO("Z", true), 0);
    EXPECT_EQ(purchimport::GEN_INVOICESRSEQNO("A", false), 1) << "no sale invoices";

    auto s = open("C_STOCK", Value(2), Value("ST_NO"));
    for (const auto& [no, q] : std::vector<std::pair<int, std::string>>{{5, seq(128, 128)}, {5, seq(128, 129)},
                                                                       {6, seq(128, 128)}, {7, seq(128, 254)}})
        add(*s, {{"STSR", Value("P")}, {"STSEQSR", Value("A")}, {"STSEQNO", Value(no)}, {"STISEQNO", Value(q)}});
    s->commit();
    s->CLOSE();
    EXPECT_EQ(purchimport::NEXTISEQNO("P", "A", 5), seq(128, 130));
    EXPECT_EQ(purchimport::NEXTISEQNO("P", "A", 4), seq(128, 128)) << "P/A/5 has lines, P/A/4 none";
    EXPECT_EQ(purchimport::NEXTISEQNO("P", "A", 7), seq(129, 128)) << "the carry";
    EXPECT_EQ(purchimport::NEXTISEQNO("P", "B", 5), seq(128, 128));
    EXPECT_EQ(purchimport::NEXTISEQNO("t", "A", 5), seq(128, 128));
}

TEST_F(PurchaseImport, StockAndFreeQuantitiesKeepTheTablesWhereTheyStood) {
    auto p = open("PRODUCT", Value(2), Value("PD_CD"));
    auto b = open("BATCH", Value(2), Value("BH_BP"));
    ASSERT_TRUE(b->seek(Value("        B0OWN1"), true));
    ASSERT_TRUE(b->RECLOCK(Value()));
    b->put("BHCURQTY"_sym, Value(3));
    b->put("BHCURQTY2"_sym, Value(8));
    b->commit();
    add(*b, {{"BHNO", Value("        B7")}, {"BHPDCODE", Value("OWN10")}});
    b->SETORDER(Value("BH_LN"), Value());
    b->go_to(2);
    p->go_to(2);
    const std::string order = shown(rt::send(Value(b.get()), "INDEXORD"_sym));
    EXPECT_TRUE(purchimport::UPDSTOCK(*p, *b, "OWN1", Value("B0"), 1, 5, Value()));
    EXPECT_EQ(b->recno(), 2);
    EXPECT_EQ(shown(rt::send(Value(b.get()), "INDEXORD"_sym)), order);
    EXPECT_EQ(p->recno(), 2);
    b->go_to(1);
    EXPECT_EQ(shown(b->get("BHCURQTY"_sym)) + "+" + shown(b->get("BHCURQTY2"_sym)), "5+3");
    p->go_to(1);
    EXPECT_EQ(shown(p->get("PDCURQTY"_sym)) + "+" + shown(p->get("PDCURQTY2"_sym)), "1+5");
    EXPECT_EQ(shown(p->get("PDMODIFYDT"_sym)), "20261229");

    EXPECT_TRUE(purchimport::UPDFREE(*p, *b, "OWN1", Value("B0"), 12, 0, 10, 2, Value(10)));
    EXPECT_TRUE(purchimport::UPDFREE(*p, *b, "OWN1", Value("B0"), 12, 0, 0, 0, Value(10)));
    b->go_to(1);
    EXPECT_EQ(shown(b->get("BHCURFRQTY"_sym)), "2.0000");
    p->CLOSE();
    b->CLOSE();
}

TEST_F(PurchaseImport, LastBatchOfAShortCodeIsItsOwn) {
    auto b = open("BATCH", Value(2), Value("BH_PB"));
    add(*b, {{"BHNO", Value("        B5")}, {"BHPDCODE", Value("OWN1")}, {"BHMRP", Value(33)}});
    add(*b, {{"BHNO", Value("        Z1")}, {"BHPDCODE", Value("OWN10")}, {"BHMRP", Value(99)}});
    b->commit();
    b->go_to(2);
    purchimport::LastBatch last;
    EXPECT_TRUE(purchimport::LASTBATCHINFO(*b, "OWN1", last));
    EXPECT_EQ(rt::alltrim(last.batch_no), "B5");
    EXPECT_EQ(last.mrp, 33);
    EXPECT_EQ(b->recno(), 2) << "the table stands where it stood";
    EXPECT_FALSE(purchimport::LASTBATCHINFO(*b, "OWN2", last));
    EXPECT_EQ(last.mrp, 0);
    EXPECT_TRUE(last.batch_no.empty());
    b->CLOSE();
}

// ---- Reading the export

TEST_F(PurchaseImport, TheExportIsReadIntoBillsAndProductsToMap) {
    export_table();
    rt::Array mapping;
    purchimport::Bills b = read(mapping);
    ASSERT_EQ(b.heads.size(), 2u);
    ASSERT_EQ(b.lines.size(), 3u);
    EXPECT_EQ(b.rows, 25);
    const size_t bill = purchimport::column(b.head_fields, "BILLNO"), dt = purchimport::column(b.head_fields, "BILLDT");
    ASSERT_TRUE(bill && dt);
    EXPECT_EQ(shown(b.heads.get(1).array_value().get(bill)), "INV-7");
    EXPECT_EQ(shown(b.heads.get(1).array_value().get(dt)), "28/12/2026") << "values stay text";
    EXPECT_EQ(shown(b.heads.get(2).array_value().get(bill)), "INV-8") << "a header after its lines";
    EXPECT_EQ(shown(b.heads.get(2).array_value().get(dt)), "") << "a field the bill lacks";
    EXPECT_FALSE(rt::is_true(b.heads.get(1).array_value().get(1))) << "nothing ticked";
    // One row per sender's code: P1 linked, P10 to be mapped.
    ASSERT_EQ(mapping.size(), 2u);
    EXPECT_EQ(shown(mapping.get(1).array_value().get(1)) + "|" + shown(mapping.get(1).array_value().get(4)) + "|" +
                  shown(mapping.get(1).array_value().get(5)),
              "P1|OWN1|PARACIP 500");
    EXPECT_EQ(shown(mapping.get(2).array_value().get(1)) + "|" + shown(mapping.get(2).array_value().get(4)), "P10|");
    EXPECT_EQ(dbfread("DOCEXPO.DBF", "COLUMNID,FIELDID")[1], " invoice date|BILLDT");
    EXPECT_EQ(dbfread("DOCEXPO.DBF", "COLUMNID,FIELDID")[3], "Bogus|USELESS");

    // A second read adds no mapping row for codes already there.
    read(mapping);
    EXPECT_EQ(mapping.size(), 2u);
}

TEST_F(PurchaseImport, ADamagedOrMissingExportIsRefused) {
    std::string problem;
    EXPECT_FALSE(purchimport::open_document_export(problem));
    EXPECT_EQ(problem, "DOCEXPO.DBF is not in the company folder");
    export_table();
    std::filesystem::resize_file(dir.file("DOCEXPO.DBF"), std::filesystem::file_size(dir.file("DOCEXPO.DBF")) - 200);
    EXPECT_FALSE(purchimport::open_document_export(problem));
    EXPECT_FALSE(problem.empty());
}

// ---- Writing

TEST_F(PurchaseImport, BillsOfTwoSeriesOnOneDayBecomeInvoices) {
    export_table();
    purchimport::WriteOutcome o = import_all();
    ASSERT_EQ(o.refused, "");
    ASSERT_EQ(o.written.size(), 2u);
    EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
    EXPECT_TRUE(o.problems.empty());
    EXPECT_EQ(o.written[0].number, 1);
    EXPECT_EQ(o.written[1].number, 2);
    EXPECT_EQ(o.links, 2);
    EXPECT_EQ(o.batches, 2) << "B1 of OWN1 and X9 of OWN10 are new";

    EXPECT_EQ(dbfread("C_PIHDR.DBF", "PHSSR,PHSEQNO,PHDATE,SUPCD,BILLNO,BILLDT,NETAMT,CNSR,CNSSR,CNSEQNO,URCD"),
              (Texts{"C|1|2026-12-29|S1|INV-7|2026-12-28|450.0|t|C|1|ADM",
                     "C|2|2026-12-29|S1|INV-8|None|0.0|||None|ADM"}));
    EXPECT_EQ(dbfread("C_STOCK.DBF", "STSR,STSEQSR,STSEQNO,STDATE,PDCD,BHNO,TOTQTY1,TOTQTY2,RATE,TXCD,LOTNO"),
              (Texts{"P|C|1|2026-12-29|OWN1|        B1|10|5|20.0|P5|999000000001.0",
                     "t|C|1|2026-12-29|OWN10|        X9|2|0|15.0|P5|555.0",
                     "P|C|2|2026-12-29|OWN1|        B0|12|0|10.0|P5|0.0"}));
    EXPECT_EQ(dbfread("C_CNDTL.DBF", "CNSERIES,CDSSR,CDSEQNO,CDDATE"), (Texts{"t|C|1|2026-12-29"}));
    EXPECT_EQ(dbfread("C_CNHDR.DBF", "CNSERIES,CNSSR,CNSEQNO,STOCKIST,POSTAC,ADJ,PHSSR,PHSEQNO"),
              (Texts{"t|C|1|S1|False|True|C|1"}));
    EXPECT_EQ(dbfread("PDLINK.DBF", "PDLSUPCODE,PDLSPDCODE,PDLMPDCODE,SUPPDNAME"),
              (Texts{"S1|P1|OWN1|", "S1|P10|OWN10|DOLO"}));
    // New batches priced as the product's last; the stock of each line added.
    EXPECT_EQ(dbfread("BATCH.DBF", "BHNO,BHPDCODE,BHMRP,BHPPRICE,BHEXPIRY,LOTNO,BHCURQTY,BHCURQTY2,BHCURFRQTY"),
              (Texts{"        B0|OWN1|30.0|18.0|2028-05-31|0.0|12|0|2.0",
                     "        B1|OWN1|30.0|18.0|2028-05-31|999000000001.0|10|5|0.0",
                     "        X9|OWN10|0.0|0.0|None|555.0|-2|0|0.0"}));
    EXPECT_EQ(dbfread("PRODUCT.DBF", "PDCODE,PDCURQTY,PDCURQTY2"), (Texts{"OWN1|22|5", "OWN10|-2|0"}))
        << "the returned item went back to the supplier";
    EXPECT_EQ(dbfread("C_FDDTL.DBF", "PDCD,SUPPLIED"), (Texts{"OWN1|True"}));

    // Each stock series of a bill numbers its lines from the first sequence.
    auto s = open("C_STOCK", Value(2));
    for (long r = 1; r <= 3; ++r) {
        s->go_to(r);
        EXPECT_EQ(rt::string_or_empty(s->get("STISEQNO"_sym)), seq(128, 128)) << r;
    }
    s->CLOSE();
    auto n = open("C_CNDTL", Value(2));
    n->go_to(1);
    EXPECT_EQ(rt::string_or_empty(n->get("CDISEQNO"_sym)), seq(128, 128));
    n->CLOSE();

    // The tax engine's totals at 5%: 10 packs and 5 loose at 20 and the 2 returned at 15; 10 of 12 packs
    // charged at 10.
    EXPECT_EQ(dbfread("C_PIHDR.DBF", "TAXAMT,DISCAMT,CRDRAMT"), (Texts{"12.0|0.0|0.0", "5.0|0.0|0.0"}));

    // The same export again: every bill is there already.
    purchimport::WriteOutcome again = import_all();
    EXPECT_TRUE(again.written.empty());
    EXPECT_EQ(again.already, (Texts{"Bill No. INV-7 already transferred for S1", "Bill No. INV-8 already transferred for S1"}));
    EXPECT_EQ(dbfread("C_STOCK.DBF", "STSR").size(), 3u);
    EXPECT_EQ(dbfread("BATCH.DBF", "BHNO").size(), 3u) << "no batch made twice";
}

// Two lines of one batch in a bill: the quantities of both reach the batch
// and the product, loose units carried into packs as each line is added.
TEST_F(PurchaseImport, TwoLinesOfOneBatchInABillAddUp) {
    python_dbf(dir.file("DOCEXPO.DBF"), kDocExpo,
               {{"A", "1", "0", "", "Invoice No.", "INV-9", "", "A"},
                {"A", "1", "1", "", "Product Code", "P1", "", "A"},
                {"A", "1", "1", "", "Batch No.", "B0", "", "A"},
                {"A", "1", "1", "", "Charged Qty. ", "1", "", "A"},
                {"A", "1", "1", "", "Total Qty2", "7", "", "A"},
                {"A", "1", "1", "", "Conversion Factor", "10", "", "A"},
                {"A", "1", "2", "", "Product Code", "P1", "", "A"},
                {"A", "1", "2", "", "Batch No.", "B0", "", "A"},
                {"A", "1", "2", "", "Charged Qty. ", "2", "", "A"},
                {"A", "1", "2", "", "Total Qty2", "5", "", "A"},
                {"A", "1", "2", "", "Conversion Factor", "10", "", "A"}});
    purchimport::WriteOutcome o = import_all();
    ASSERT_EQ(o.refused, "");
    ASSERT_EQ(o.written.size(), 1u);
    EXPECT_EQ(o.written[0].lines, 2);
    EXPECT_EQ(dbfread("C_STOCK.DBF", "STSR,PDCD,BHNO,TOTQTY1,TOTQTY2"),
              (Texts{"P|OWN1|        B0|1|7", "P|OWN1|        B0|2|5"}));
    EXPECT_EQ(dbfread("BATCH.DBF", "BHNO,BHCURQTY,BHCURQTY2"), (Texts{"        B0|4|2"}));
    EXPECT_EQ(dbfread("PRODUCT.DBF", "PDCODE,PDCURQTY,PDCURQTY2"), (Texts{"OWN1|4|2", "OWN10|None|None"}));
    EXPECT_EQ(dbfread("C_FDDTL.DBF", "PDCD,SUPPLIED"), (Texts{"OWN1|True"}));
    auto s = open("C_STOCK", Value(2));
    s->go_to(2);
    EXPECT_EQ(rt::string_or_empty(s->get("STISEQNO"_sym)), seq(128, 129));
    s->CLOSE();
}

// A bill of four lines on two batches of one product, in packs and loose
// units (a return among them): each batch and the product move as the
// ledger counts the lines, loose units carried into packs line by line,
// and the books stay in step (in the checked build the import's own watch
// over the bill's posting passes).
TEST_F(PurchaseImport, ABillOnTwoBatchesOfOneProductKeepsItsBooksInStep) {
    python_dbf(dir.file("DOCEXPO.DBF"), kDocExpo,
               {{"A", "1", "0", "", "Invoice No.", "INV-31", "", "A"},
                {"A", "1", "1", "", "Product Code", "P1", "", "A"},
                {"A", "1", "1", "", "Batch No.", "B0", "", "A"},
                {"A", "1", "1", "", "Charged Qty. ", "1", "", "A"},
                {"A", "1", "1", "", "Total Qty2", "7", "", "A"},
                {"A", "1", "1", "", "Conversion Factor", "10", "", "A"},
                {"A", "1", "2", "", "Product Code", "P1", "", "A"},
                {"A", "1", "2", "", "Batch No.", "B1", "", "A"},
                {"A", "1", "2", "", "Charged Qty. ", "2", "", "A"},
                {"A", "1", "2", "", "Total Qty2", "5", "", "A"},
                {"A", "1", "2", "", "Conversion Factor", "10", "", "A"},
                {"A", "1", "3", "", "Product Code", "P1", "", "A"},
                {"A", "1", "3", "", "Batch No.", "B0", "", "A"},
                {"A", "1", "3", "", "Total Qty2", "6", "", "A"},
                {"A", "1", "3", "", "Conversion Factor", "10", "", "A"},
                {"A", "1", "4", "return", "Product Code", "P1", "", "A"},
                {"A", "1", "4", "return", "Batch No.", "B1", "", "A"},
                {"A", "1", "4", "return", "Total Qty2", "4", "", "A"},
                {"A", "1", "4", "return", "Conversion Factor", "10", "", "A"}});
    const purchimport::WriteOutcome o = import_all();
    ASSERT_EQ(o.refused, "");
    ASSERT_EQ(o.written.size(), 1u);
    EXPECT_EQ(o.written[0].lines, 4);
    EXPECT_EQ(dbfread("C_STOCK.DBF", "STSR,BHNO,TOTQTY1,TOTQTY2"),
              (Texts{"P|        B0|1|7", "P|        B1|2|5", "P|        B0|0|6", "t|        B1|0|4"}));
    // B0: 1|7 + 0|6 = 1|13, carried: 2|3; B1: 2|5 - 0|4 = 2|1; the product
    // 4|4, its two batches' sum.
    EXPECT_EQ(dbfread("BATCH.DBF", "BHNO,BHCURQTY,BHCURQTY2"), (Texts{"        B0|2|3", "        B1|2|1"}));
    EXPECT_EQ(dbfread("PRODUCT.DBF", "PDCODE,PDCURQTY,PDCURQTY2"), (Texts{"OWN1|4|4", "OWN10|None|None"}));
    auto stock = open("C_STOCK", Value(2), Value("St_dt"));
    auto batches = open("BATCH", Value(2), Value("BH_PB"));
    auto products = open("PRODUCT", Value(2), Value("PD_CD"));
    const kn_stock::StockDrift d =
        second_edition::pair_drift(*stock, *batches, *products, {{"OWN1", "B0"}, {"OWN1", "B1"}});
    EXPECT_EQ(d.batches, (std::map<std::string, long long>{{"OWN1/B0", 0}, {"OWN1/B1", 0}}));
    EXPECT_EQ(d.products, (std::map<std::string, long long>{{"OWN1", 0}}));
    for (auto* t : {&stock, &batches, &products}) (*t)->CLOSE();
    // The balances' rebuild from the opening and the year's lines (the
    // return an issue) comes to the same pairs.
    set_global("STARTFY"_sym, date(2026, 4, 1));
    set_global("ENDFY"_sym, date(2027, 3, 31));
    const trade::productinfo::RevalidationResult rebuilt = trade::productinfo::revalidate_product(rt::padr("OWN1", 12));
    EXPECT_TRUE(rebuilt.written) << rebuilt.error;
    EXPECT_EQ(dbfread("BATCH.DBF", "BHNO,BHCURQTY,BHCURQTY2"), (Texts{"        B0|2|3", "        B1|2|1"}));
    EXPECT_EQ(dbfread("PRODUCT.DBF", "PDCODE,PDCURQTY,PDCURQTY2"), (Texts{"OWN1|4|4", "OWN10|None|None"}));
}

// A fault planted in a bill's posting: while the import stands after the
// bill's first line (its batch B0 read by the watch), another writer adds
// 3 loose units to B0 that no line carries. The bill is written whole over
// it; the checked build's watch stops the import when the bill's posting
// ends, naming the batch and its product.
TEST_F(PurchaseImport, ABatchMovedBesideABillsLinesIsCaughtWhenItsPostingEnds) {
    python_dbf(dir.file("DOCEXPO.DBF"), kDocExpo,
               {{"A", "1", "0", "", "Invoice No.", "INV-32", "", "A"},
                {"A", "1", "1", "", "Product Code", "P1", "", "A"},
                {"A", "1", "1", "", "Batch No.", "B0", "", "A"},
                {"A", "1", "1", "", "Charged Qty. ", "1", "", "A"},
                {"A", "1", "1", "", "Total Qty2", "2", "", "A"},
                {"A", "1", "1", "", "Conversion Factor", "10", "", "A"}});
    const std::string said = dir.file("child.err");
    testkit::StoppedWriter w("imported purchase line#1", [&] {
        if (!std::freopen(said.c_str(), "w", stderr)) return 98;
        return import_all().written.size() == 1 ? 0 : 97;
    });
    ASSERT_TRUE(w.stopped());
    {
        auto b = open("BATCH", Value(2), Value("BH_PB"));
        ASSERT_TRUE(b->seek(Value(rt::padr("OWN1", 12) + "        B0"), false));
        ASSERT_TRUE(b->RECLOCK(Value()));
        b->put("BHCURQTY2"_sym, Value(3));
        b->COMMITANDUNLOCK();
        b->CLOSE();
    }
    const int rc = w.go_on();
    EXPECT_EQ(dbfread("BATCH.DBF", "BHNO,BHCURQTY,BHCURQTY2"), (Texts{"        B0|1|5"}))
        << "the bill's 1|2 written over the planted 0|3";
    std::ifstream in(said);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
#ifdef VRQ_CHECKED
    EXPECT_EQ(rc, 128 + SIGABRT);
    EXPECT_NE(text.find("invariant 'stock' broken"), std::string::npos) << text;
    EXPECT_NE(text.find("batch OWN1/B0 balance moved 3 apart from its lines\nproduct OWN1 balance moved -3 apart from "
                        "its batches"),
              std::string::npos)
        << text;
#else
    EXPECT_EQ(rc, 0) << text << " (only the checked build watches)";
#endif
}

TEST_F(PurchaseImport, AnImportKilledInsideABillLeavesNothingOfIt) {
    export_table();
    // The first bill's quantities have reached the batches and its first
    // line the stock ledger; its second line, note and header not.
    ASSERT_TRUE(killed_at("staged append#1", [&] { import_all(); }));
    EXPECT_EQ(dbfread("C_STOCK.DBF", "STSR"), (Texts{"P"})) << "the kill came after the bill's first line";
    EXPECT_EQ(dbfread("BATCH.DBF", "BHNO,BHCURQTY,BHCURQTY2"),
              (Texts{"        B0|12|0", "        B1|10|5", "        X9|-2|0"}))
        << "the quantities of both bills, written together, were written before their lines";
    EXPECT_TRUE(dbfread("C_PIHDR.DBF", "PHSSR").empty());
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_TRUE(dbfread("C_STOCK.DBF", "STSR").empty());
    EXPECT_TRUE(dbfread("C_CNDTL.DBF", "CNSERIES").empty());
    EXPECT_TRUE(dbfread("C_PIHDR.DBF", "PHSSR").empty());
    EXPECT_EQ(dbfread("BATCH.DBF", "BHNO,BHCURQTY,BHCURQTY2"), (Texts{"        B0|0|0", "        B1|0|0", "        X9|0|0"}))
        << "the links and batches were whole before the bill began; its stock went back";
    // Imported again, the bills are written whole.
    EXPECT_EQ(import_all().written.size(), 2u);
    EXPECT_EQ(dbfread("C_STOCK.DBF", "STSR").size(), 3u);
}

// Bills of other products are written together with a third that shares
// their batches: its quantities add to theirs in the group's one write.
// Killed in that write (after the first batch was moved, or after the first
// line reached the ledger), the log is undone on all three bills (blank
// quantities are blank again); imported again, they take the same numbers.
TEST_F(PurchaseImport, BillsWrittenTogetherAreUndoneTogether) {
    auto p = open("PRODUCT", Value(2), Value("PD_CD"));
    add(*p, {{"PDCODE", Value("OWN2")}, {"PDLOWUNIT", Value(10)}, {"PDPTXSEQNO", Value("P5")}});
    add(*p, {{"PDCODE", Value("OWN3")}, {"PDLOWUNIT", Value(10)}, {"PDPTXSEQNO", Value("P5")}});
    p->commit();
    p->CLOSE();
    auto l = open("PDLINK", Value(2), Value("PDL_SP"));
    add(*l, {{"PDLSUPCODE", Value("S1")}, {"PDLSPDCODE", Value("P2")}, {"PDLMPDCODE", Value("OWN2")}});
    add(*l, {{"PDLSUPCODE", Value("S1")}, {"PDLSPDCODE", Value("P3")}, {"PDLMPDCODE", Value("OWN3")}});
    l->commit();
    l->CLOSE();
    python_dbf(dir.file("DOCEXPO.DBF"), kDocExpo,
               {{"A", "1", "0", "", "Invoice No.", "INV-21", "", "A"},
                {"A", "1", "1", "", "Product Code", "P2", "", "A"},
                {"A", "1", "1", "", "Batch No.", "B5", "", "A"},
                {"A", "1", "1", "", "Charged Qty. ", "3", "", "A"},
                {"A", "1", "1", "", "Conversion Factor", "10", "", "A"},
                {"A", "2", "0", "", "Invoice No.", "INV-22", "", "A"},
                {"A", "2", "1", "", "Product Code", "P3", "", "A"},
                {"A", "2", "1", "", "Batch No.", "B6", "", "A"},
                {"A", "2", "1", "", "Charged Qty. ", "4", "", "A"},
                {"A", "2", "1", "", "Conversion Factor", "10", "", "A"},
                {"A", "3", "0", "", "Invoice No.", "INV-23", "", "A"},
                {"A", "3", "1", "", "Product Code", "P2", "", "A"},
                {"A", "3", "1", "", "Batch No.", "B5", "", "A"},
                {"A", "3", "1", "", "Charged Qty. ", "5", "", "A"},
                {"A", "3", "1", "", "Conversion Factor", "10", "", "A"},
                {"A", "3", "2", "", "Product Code", "P3", "", "A"},
                {"A", "3", "2", "", "Batch No.", "B6", "", "A"},
                {"A", "3", "2", "", "Charged Qty. ", "6", "", "A"},
                {"A", "3", "2", "", "Conversion Factor", "10", "", "A"}});
    struct Kill {
        const char* step;
        Texts stock, batches;
        size_t headers;
    };
    const Kill kills[] = {
        // Batch B5 has the first and third bills' quantities, B6 none yet.
        {"changed row#1", {}, {"        B0|0", "        B5|8", "        B6|0"}, 0},
        // Both batches and their products, then the lines: the kill comes
        // after the first line.
        {"staged append#1", {"1|OWN2"}, {"        B0|0", "        B5|8", "        B6|10"}, 0},
    };
    for (const Kill& k : kills) {
        SCOPED_TRACE(k.step);
        ASSERT_TRUE(killed_at(k.step, [&] { import_all(); }));
        EXPECT_EQ(dbfread("C_STOCK.DBF", "STSEQNO,PDCD"), k.stock);
        EXPECT_EQ(dbfread("BATCH.DBF", "BHNO,BHCURQTY"), k.batches);
        EXPECT_EQ(dbfread("C_PIHDR.DBF", "PHSSR").size(), k.headers);
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
        EXPECT_TRUE(dbfread("C_STOCK.DBF", "STSR").empty());
        EXPECT_TRUE(dbfread("C_PIHDR.DBF", "PHSSR").empty());
        EXPECT_EQ(dbfread("BATCH.DBF", "BHNO,BHCURQTY"), (Texts{"        B0|0", "        B5|0", "        B6|0"}));
        EXPECT_EQ(dbfread("PRODUCT.DBF", "PDCODE,PDCURQTY"),
                  (Texts{"OWN1|None", "OWN10|None", "OWN2|None", "OWN3|None"}));
    }
    const purchimport::WriteOutcome o = import_all();
    ASSERT_EQ(o.written.size(), 3u) << o.refused;
    EXPECT_EQ(dbfread("C_PIHDR.DBF", "PHSEQNO,BILLNO"), (Texts{"1|INV-21", "2|INV-22", "3|INV-23"}));
    EXPECT_EQ(dbfread("C_STOCK.DBF", "STSEQNO,PDCD,TOTQTY1"), (Texts{"1|OWN2|3", "2|OWN3|4", "3|OWN2|5", "3|OWN3|6"}));
    EXPECT_EQ(dbfread("BATCH.DBF", "BHNO,BHCURQTY"), (Texts{"        B0|0", "        B5|8", "        B6|10"}));
    EXPECT_EQ(dbfread("PRODUCT.DBF", "PDCODE,PDCURQTY"), (Texts{"OWN1|None", "OWN10|None", "OWN2|8", "OWN3|10"}));
}

// A stop asked before the second bill: the first, prepared with it in one
// group, is written whole and kept; nothing of the second.
TEST_F(PurchaseImport, AStopBetweenBillsKeepsTheBillsBefore) {
    export_table();
    const purchimport::WriteOutcome o = import_all("C", [](long done, long total) { return done < 1 && total == 2; });
    EXPECT_TRUE(o.stopped);
    ASSERT_EQ(o.written.size(), 1u) << o.refused;
    EXPECT_EQ(o.written[0].bill_no, "INV-7");
    EXPECT_EQ(dbfread("C_PIHDR.DBF", "PHSEQNO,BILLNO"), (Texts{"1|INV-7"}));
    EXPECT_EQ(dbfread("C_STOCK.DBF", "STSR,STSEQNO"), (Texts{"P|1", "t|1"}));
    EXPECT_EQ(dbfread("BATCH.DBF", "BHNO,BHCURQTY,BHCURQTY2"),
              (Texts{"        B0|0|0", "        B1|10|5", "        X9|-2|0"}));
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 0) << "no log is left behind";
}

// ---- Product code change

// Imported bills give OWN1 and OWN10 stock lines, batches, a link and an
// order; OWN1 then takes the supplier's code wherever it is carried.
TEST_F(PurchaseImport, AProductCodeChangesInEveryTableThatCarriesIt) {
    export_table();
    ASSERT_EQ(import_all().written.size(), 2u);
    std::string problem;
    ASSERT_TRUE(purchimport::change_product_code("OWN1", "P1", nullptr, problem)) << problem;
    EXPECT_EQ(dbfread("PRODUCT.DBF", "PDCODE,PDNAME"), (Texts{"P1|PARACIP 500", "OWN10|DOLO 650"}));
    EXPECT_EQ(dbfread("BATCH.DBF", "BHNO,BHPDCODE"), (Texts{"        B0|P1", "        B1|P1", "        X9|OWN10"}));
    EXPECT_EQ(dbfread("C_STOCK.DBF", "STSR,PDCD"), (Texts{"P|P1", "t|OWN10", "P|P1"}));
    EXPECT_EQ(dbfread("PDLINK.DBF", "PDLSPDCODE,PDLMPDCODE"), (Texts{"P1|P1", "P10|OWN10"}));
    EXPECT_EQ(dbfread("C_FDDTL.DBF", "PDCD"), (Texts{"P1"}));
    // The indexes follow: the product is found by its new code only.
    auto p = open("PRODUCT", Value(2), Value("PD_CD"));
    EXPECT_TRUE(p->seek(Value("P1"), false));
    EXPECT_TRUE(p->seek(Value("OWN1"), false));
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(p->get("PDCODE"_sym))), "OWN10") << "only OWN10 starts so";
    p->CLOSE();
    EXPECT_FALSE(std::filesystem::exists(dir.file("C_ORDDTL.DBF"))) << "a table the company lacks is not made";
}

TEST_F(PurchaseImport, AProductCodeChangeIsRefusedWithItsReason) {
    const struct {
        const char *from, *to, *why;
    } cases[] = {
        {"OWN1", "OWN10", "The product code OWN10 is in use by another product"},
        {"OWN1", "ABCDEFGHIJKLM", "The new product code ABCDEFGHIJKLM is longer than a product code (12 characters)"},
        {"OWN2", "P2", "There is no product OWN2"},
        {"OWN1", "  ", "The new product code is empty"},
        {"OWN1", "OWN1 ", "The new product code is the product's code already"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        std::string problem;
        EXPECT_FALSE(purchimport::change_product_code(c.from, c.to, nullptr, problem));
        EXPECT_EQ(problem, c.why);
    }
    EXPECT_EQ(dbfread("PRODUCT.DBF", "PDCODE"), (Texts{"OWN1", "OWN10"}));
}

TEST_F(PurchaseImport, AProductCodeChangeKilledHalfWayIsUndone) {
    export_table();
    ASSERT_EQ(import_all().written.size(), 2u);
    const Texts stock = dbfread("C_STOCK.DBF", "PDCD"), batches = dbfread("BATCH.DBF", "BHPDCODE");
    ASSERT_TRUE(killed_at("staged row#2", [] {
        std::string problem;
        purchimport::change_product_code("OWN1", "P1", nullptr, problem);
    }));
    EXPECT_NE(dbfread("BATCH.DBF", "BHPDCODE"), batches) << "the kill came after rows were changed";
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(dbfread("PRODUCT.DBF", "PDCODE"), (Texts{"OWN1", "OWN10"}));
    EXPECT_EQ(dbfread("BATCH.DBF", "BHPDCODE"), batches);
    EXPECT_EQ(dbfread("C_STOCK.DBF", "PDCD"), stock);
}

// Killed at each step and at each write, given a full disk from each write
// on, and run on two stations started together: once the company is
// opened the code is changed in every table that carries it or in none,
// and the change made again leaves it changed once.
TEST_F(PurchaseImport, AProductCodeChangeKilledOrOnAFullDiskIsWholeOrAbsent) {
    export_table();
    ASSERT_EQ(import_all().written.size(), 2u);
    tooltrials::Tool tool;
    tool.folder = dir.str();
    tool.run = [] {
        std::string problem;
        if (purchimport::change_product_code("OWN1", "P1", nullptr, problem)) return true;
        // As the change's window says it.
        util::ui().error_box(Value(), problem);
        return false;
    };
    tool.books = [&] {
        std::string out;
        for (const auto& [file, fields] : {std::pair{"PRODUCT.DBF", "PDCODE,PDNAME"},
                                           {"BATCH.DBF", "BHNO,BHPDCODE"},
                                           {"C_STOCK.DBF", "STSR,PDCD"},
                                           {"PDLINK.DBF", "PDLSPDCODE,PDLMPDCODE"},
                                           {"C_FDDTL.DBF", "PDCD"}})
            for (const std::string& r : dbfread(file, fields)) out += std::string(file) + " " + r + "\n";
        return out;
    };
    const tooltrials::Counts c = tooltrials::run_trials(tool);
    EXPECT_GT(c.kills + c.fulls, 5);
    testkit::report_random_trials(c.steps + c.kills + c.fulls, c.faulty);
    ui.shown.clear();
    errors.clear();
}

// A product code change is one station's at a time and no document is
// entered meanwhile: it holds the company's maintenance lock from its check
// of the new code to its last row. A second station changing another
// product into the same new code while the first one reads its tables is
// refused naming the tool (both checks found the code free, and two
// products ended with one code), and so is a change while another station
// has documents open; the refused change writes nothing.
TEST_F(PurchaseImport, AProductCodeChangeHoldsTheCompanyWhileItRuns) {
    export_table();
    ASSERT_EQ(import_all().written.size(), 2u);
    const std::string said = dir.file("said.txt");
    // The change on another station: its answer and what it said.
    auto on_another_station = [&](const char* from, const char* to) {
        const int rc = testkit::wait_for(testkit::spawn([&] {
            std::string problem;
            const bool changed = purchimport::change_product_code(from, to, nullptr, problem);
            std::ofstream(said) << problem;
            return changed ? 1 : 0;
        }));
        std::ifstream f(said);
        return std::pair{rc, std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>())};
    };
    {
        // The first station stands at its first table, its check made.
        testkit::StoppedWriter first("", [] {
            struct StopAtFirstTable : util::Progress {
                bool stopped = false;
                void update(long, long, const std::string&, bool) override {
                    if (!std::exchange(stopped, true)) ::raise(SIGSTOP);
                }
                bool ok() override { return true; }
                Value window() override { return Value(); }
            } progress;
            std::string problem;
            return purchimport::change_product_code("OWN1", "P1", &progress, problem) ? 0 : 1;
        });
        ASSERT_TRUE(first.stopped());
        const auto [rc, problem] = on_another_station("OWN10", "P1");
        EXPECT_EQ(rc, 0) << "the second station changed OWN10 into P1 beside the first";
        EXPECT_EQ(problem, "Data maintenance (Product Code Change) is already running on " +
                               rt::alltrim(core::network_name()) +
                               ".\r\nProduct Code Change can run when it has finished.");
        EXPECT_EQ(first.go_on(), 0);
    }
    EXPECT_EQ(dbfread("PRODUCT.DBF", "PDCODE"), (Texts{"P1", "OWN10"}));
    EXPECT_EQ(dbfread("BATCH.DBF", "BHNO,BHPDCODE"), (Texts{"        B0|P1", "        B1|P1", "        X9|OWN10"}));
    {
        testkit::StationEnteringDocuments entry;
        ASSERT_TRUE(entry.took());
        const auto [rc, problem] = on_another_station("OWN10", "P10");
        EXPECT_EQ(rc, 0) << "changed while documents were open";
        EXPECT_EQ(problem, testkit::documents_open_warning("Product Code Change"));
    }
    EXPECT_EQ(dbfread("PRODUCT.DBF", "PDCODE"), (Texts{"P1", "OWN10"}));
    EXPECT_EQ(dbfread("BATCH.DBF", "BHNO,BHPDCODE"), (Texts{"        B0|P1", "        B1|P1", "        X9|OWN10"}));
}

// The supplier's links in order of its product codes: a code too long for
// a product code is refused and named, the others changed; the links of
// another supplier are not walked, and a second walk changes nothing.
TEST_F(PurchaseImport, ASuppliersLinksGiveTheirCodesToTheOwnProducts) {
    export_table();
    ASSERT_EQ(import_all().written.size(), 2u);
    {
        auto l = open("PDLINK", Value(2), Value("PDL_SP"));
        add(*l,
            {{"PDLSUPCODE", Value("S1")}, {"PDLSPDCODE", Value("LONGSUPPLIERCODE")}, {"PDLMPDCODE", Value("OWN10")}});
        add(*l, {{"PDLSUPCODE", Value("S2")}, {"PDLSPDCODE", Value("Z1")}, {"PDLMPDCODE", Value("OWN1")}});
        l->commit();
        l->CLOSE();
    }
    purchimport::LinkChanges c = purchimport::change_codes_by_link("S1", nullptr);
    EXPECT_EQ(c.links, 3);
    EXPECT_EQ(c.changed, (std::vector<std::pair<std::string, std::string>>{{"OWN1", "P1"}, {"OWN10", "P10"}}));
    EXPECT_EQ(c.refused, (Texts{"OWN10 into LONGSUPPLIERCODE: The new product code LONGSUPPLIERCODE is longer than a "
                                "product code (12 characters)"}));
    EXPECT_EQ(dbfread("PRODUCT.DBF", "PDCODE"), (Texts{"P1", "P10"}));
    EXPECT_EQ(dbfread("C_STOCK.DBF", "PDCD"), (Texts{"P1", "P10", "P1"}));
    EXPECT_EQ(dbfread("PDLINK.DBF", "PDLSUPCODE,PDLSPDCODE,PDLMPDCODE"),
              (Texts{"S1|P1|P1", "S1|P10|P10", "S1|LONGSUPPLIERCODE|P10", "S2|Z1|P1"}))
        << "every link names the product by its new code";
    purchimport::LinkChanges again = purchimport::change_codes_by_link("S1", nullptr);
    EXPECT_TRUE(again.changed.empty());
    EXPECT_EQ(again.refused.size(), 1u) << "only the code too long is named again";
    EXPECT_EQ(purchimport::change_codes_by_link("S9", nullptr).links, 0);
}

TEST_F(PurchaseImport, TwoStationsImportingOneSeriesTakeTheirOwnNumbers) {
    ASSERT_TRUE(GLOBALOPEN());
    // Each station its own bills, read before they write together.
    std::vector<purchimport::Bills> bills;
    for (int k = 0; k < 2; ++k) {
        export_table("K" + std::to_string(k) + "-1", "K" + std::to_string(k) + "-2");
        rt::Array mapping;
        bills.push_back(read(mapping));
    }
    std::vector<pid_t> kids;
    for (int k = 0; k < 2; ++k) {
        const pid_t child = ::fork();
        if (child == 0) {
            // The other station writes the same batches meanwhile: the
            // books are not judged from one station alone.
            VRQ_CHECKED_ONLY(rt::checked::other_writers() = true;)
            set_global("MACHINEID"_sym, Value(k ? "ST2" : "ST1"));
            GLOBALOPEN();
            rt::Array mapping{Value(rt::Array{Value("P1"), Value(""), Value(""), Value("OWN1"), Value("")}),
                              Value(rt::Array{Value("P10"), Value(""), Value(""), Value("OWN10"), Value("")})};
            purchimport::Bills b = bills[static_cast<size_t>(k)];
            purchimport::tick_all(b);
            purchimport::WriteRequest r;
            r.date = date(2026, 12, 29);
            r.supplier = "S1";
            r.series = "C";
            const auto o = purchimport::write_bills(r, b, mapping);
            ::_exit(o.written.size() == 2 ? 0 : 1);
        }
        kids.push_back(child);
    }
    for (pid_t c : kids) {
        int st = 0;
        ::waitpid(c, &st, 0);
        EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
    }
    Texts numbers = dbfread("C_PIHDR.DBF", "PHSEQNO");
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (Texts{"1", "2", "3", "4"}));
    EXPECT_EQ(dbfread("C_STOCK.DBF", "STSR").size(), 6u);
    GLOBALCLOSE();
}


// The online service's documents: none when the company has no INV_DTL; a
// supplier found by its whole service code only; one document a series,
// number and supplier; verified lines left out.
TEST_F(PurchaseImport, TheOnlineServicesDocumentsAndTheirSuppliers) {
    std::string problem;
    EXPECT_TRUE(purchimport::pending_service_documents(problem).empty());
    EXPECT_EQ(problem, "");
    {
        auto s = open("SUPPLIER", Value(2), Value("SU_CD"));
        ASSERT_TRUE(s->seek(Value("S1"), false));
        s->RECLOCK(Value());
        s->put("ESUP"_sym, Value("OMB-10"));
        s->COMMITANDUNLOCK();
        s->CLOSE();
        auto l = open("INV_DTL", Value(2), Value(1));
        for (const char* code : {"P1", "P10"})
            add(*l, {{"TRANSR", Value("SI")}, {"TRANNO", Value("9")}, {"SUPCODE", Value("OMB-10")},
                     {"SUPPDCODE", Value(code)}, {"QTY", Value(1)}});
        l->commit();
        l->CLOSE();
    }
    for (const auto& [service, own] : {std::pair{"OMB-10", "S1"}, {"OMB-1", ""}, {"OMB", ""}, {"", ""}})
        EXPECT_EQ(purchimport::supplier_of_service_code(service), own) << service;
    const auto docs = purchimport::pending_service_documents(problem);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].lines, 2);
    // Lines of another series or verified belong to no document.
    {
        auto l = open("INV_DTL", Value(2), Value(1));
        add(*l, {{"TRANSR", Value("PORD")}, {"TRANNO", Value("3")}, {"SUPCODE", Value("S1")}, {"QTY", Value(1)}});
        add(*l, {{"TRANSR", Value("SI")}, {"TRANNO", Value("9")}, {"SUPCODE", Value("OMB-1")}, {"QTY", Value(1)}});
        add(*l, {{"TRANSR", Value("SI")}, {"TRANNO", Value("8")}, {"SUPCODE", Value("OMB-10")}, {"VERIFY", Value(true)}});
        l->commit();
        l->CLOSE();
    }
    const auto now = purchimport::pending_service_documents(problem);
    ASSERT_EQ(now.size(), 2u) << "the same number from another supplier is another document";
    EXPECT_EQ(now[1].supplier, "OMB-1");
    EXPECT_TRUE(purchimport::mark_verified({&now[0]}).empty());
    EXPECT_EQ(dbfread("INV_DTL.DBF", "SUPPDCODE,VERIFY"),
              (Texts{"P1|True", "P10|True", "|None", "|None", "|True"}));
}

// ---- A supplier's file with what goes wrong in one

// Each value that is no number, no quantity or no date refuses its line (a
// header's value its bill), named with the bill, the line and the field; a
// bill without a number, with a number too long for its field, or without a
// line that could be written is not booked; lines without a header are
// named; no batch is made for what was refused. "0" and "000" are one bill
// number, leading zeros aside, and "" none.
TEST_F(PurchaseImport, ValuesAFileGetsWrongAreRefusedAndNamed) {
    python_dbf(dir.file("DOCEXPO.DBF"), kDocExpo,
               {{"A", "1", "0", "", "Invoice No.", "INV-1", "", "A"},
                {"A", "1", "0", "", "Invoice DATE", "28/12/2026", "", "A"},
                {"A", "1", "1", "", "Product Code", "P1", "", "A"},
                {"A", "1", "1", "", "Batch No.", "B0", "", "A"},
                {"A", "1", "1", "", "Charged Qty. ", "abc", "", "A"},
                {"A", "1", "2", "", "Product Code", "P1", "", "A"},
                {"A", "1", "2", "", "Batch No.", "B1", "", "A"},
                {"A", "1", "2", "", "Charged Qty. ", "1,000", "", "A"},
                {"A", "1", "3", "", "Product Code", "P1", "", "A"},
                {"A", "1", "3", "", "Batch No.", "B0", "", "A"},
                {"A", "1", "3", "", "Charged Qty. ", "-50", "", "A"},
                {"A", "1", "4", "", "Product Code", "P1", "", "A"},
                {"A", "1", "4", "", "Batch No.", "B0", "", "A"},
                {"A", "1", "4", "", "Charged Qty. ", "4", "", "A"},
                {"A", "1", "4", "", "Total Qty2", "2", "", "A"},
                {"A", "1", "4", "", "Rate", "12.50", "", "A"},
                {"A", "2", "0", "", "Invoice No.", "INV-2", "", "A"},
                {"A", "2", "0", "", "Invoice DATE", "31/02/2026", "", "A"},
                {"A", "2", "1", "", "Product Code", "P1", "", "A"},
                {"A", "2", "1", "", "Batch No.", "B9", "", "A"},
                {"A", "2", "1", "", "Charged Qty. ", "1", "", "A"},
                {"A", "3", "0", "", "Invoice No.", "", "", "A"},
                {"A", "3", "1", "", "Product Code", "P1", "", "A"},
                {"A", "3", "1", "", "Batch No.", "B0", "", "A"},
                {"A", "3", "1", "", "Charged Qty. ", "1", "", "A"},
                {"A", "4", "0", "", "Invoice No.", "0", "", "A"},
                {"A", "4", "1", "", "Product Code", "P1", "", "A"},
                {"A", "4", "1", "", "Batch No.", "B0", "", "A"},
                {"A", "4", "1", "", "Charged Qty. ", "1", "", "A"},
                {"A", "5", "0", "", "Invoice No.", "000", "", "A"},
                {"A", "5", "1", "", "Product Code", "P1", "", "A"},
                {"A", "5", "1", "", "Batch No.", "B0", "", "A"},
                {"A", "5", "1", "", "Charged Qty. ", "1", "", "A"},
                {"A", "6", "0", "", "Invoice No.", "INV-6", "", "A"},
                {"A", "6", "0", "", "Net Amount", "500", "", "A"},
                {"A", "6", "1", "", "Product Code", "P1", "", "A"},
                {"A", "6", "1", "", "Batch No.", "B6", "", "A"},
                {"A", "6", "1", "", "Charged Qty. ", "x", "", "A"},
                {"A", "7", "1", "", "Product Code", "P1", "", "A"},
                {"A", "7", "1", "", "Batch No.", "B7", "", "A"},
                {"A", "7", "1", "", "Charged Qty. ", "3", "", "A"},
                {"A", "7", "2", "", "Product Code", "P1", "", "A"},
                {"A", "7", "2", "", "Batch No.", "B7", "", "A"},
                {"A", "7", "2", "", "Charged Qty. ", "2", "", "A"},
                {"A", "8", "0", "", "Invoice No.", "INV/0123456789", "", "A"},
                {"A", "8", "1", "", "Product Code", "P1", "", "A"},
                {"A", "8", "1", "", "Batch No.", "B0", "", "A"},
                {"A", "8", "1", "", "Charged Qty. ", "1", "", "A"},
                {"A", "9", "0", "", "Invoice No.", "INV-9", "", "A"}});
    const purchimport::WriteOutcome o = import_all();
    ASSERT_EQ(o.refused, "");
    EXPECT_EQ(o.problems,
              (Texts{"Bill No. INV-2 (document A/2): Invoice DATE \"31/02/2026\" is not a date; the bill was not imported",
                     "Document A/3 has no bill number; it was not imported",
                     "Bill No. INV/0123456789 (document A/8): Invoice No. \"INV/0123456789\" is longer than the field "
                     "(10 characters); the bill was not imported",
                     "Bill No. INV-1 (document A/1), line 1: Charged Qty. \"abc\" is not a number; the line was not "
                     "imported",
                     "Bill No. INV-1 (document A/1), line 2: Charged Qty. \"1,000\" is not a number; the line was not "
                     "imported",
                     "Bill No. INV-1 (document A/1), line 3: Charged Qty. \"-50\" is below 0; the line was not imported",
                     "Bill No. INV-6 (document A/6), line 1: Charged Qty. \"x\" is not a number; the line was not "
                     "imported",
                     "Document A/7 has 2 line(s) and no bill header; they were not imported",
                     "Bill No. INV-6 (document A/6): none of its lines could be written; it was not imported",
                     "Bill No. INV-9 (document A/9): none of its lines could be written; it was not imported"}));
    EXPECT_EQ(o.already, (Texts{"Bill No. 000 already transferred for S1"})) << "0 and 000 are one number";
    ASSERT_EQ(o.written.size(), 2u);
    EXPECT_EQ(dbfread("C_PIHDR.DBF", "PHSEQNO,BILLNO,BILLDT,NETAMT"),
              (Texts{"1|INV-1|2026-12-28|0.0", "2|0|None|0.0"}));
    EXPECT_EQ(dbfread("C_STOCK.DBF", "STSEQNO,BHNO,TOTQTY1,TOTQTY2,RATE"),
              (Texts{"1|        B0|4|2|12.5", "2|        B0|1|0|0.0"}));
    EXPECT_EQ(dbfread("BATCH.DBF", "BHNO,BHCURQTY,BHCURQTY2"), (Texts{"        B0|5|2"}))
        << "no batch for a refused line, a refused bill or lines without a header";
}

// ---- Beside another station

// The import stands after its bill's line, its quantities worked out but
// not written, while another station sells 30 of the batch's 100: the
// import's 5 are added to what the sale left (75), not to what the import
// read (105).
TEST_F(PurchaseImport, AnImportBesideASaleAddsToWhatItLeft) {
    {
        auto b = open("BATCH", Value(2), Value("BH_PB"));
        ASSERT_TRUE(b->seek(Value(rt::padr("OWN1", 12) + "        B0"), false));
        ASSERT_TRUE(b->RECLOCK(Value()));
        b->put("BHCURQTY"_sym, Value(100));
        b->COMMITANDUNLOCK();
        b->CLOSE();
        auto p = open("PRODUCT", Value(2), Value("PD_CD"));
        ASSERT_TRUE(p->seek(Value("OWN1"), false));
        ASSERT_TRUE(p->RECLOCK(Value()));
        p->put("PDCURQTY"_sym, Value(100));
        p->COMMITANDUNLOCK();
        p->CLOSE();
    }
    python_dbf(dir.file("DOCEXPO.DBF"), kDocExpo,
               {{"A", "1", "0", "", "Invoice No.", "INV-40", "", "A"},
                {"A", "1", "1", "", "Product Code", "P1", "", "A"},
                {"A", "1", "1", "", "Batch No.", "B0", "", "A"},
                {"A", "1", "1", "", "Charged Qty. ", "5", "", "A"},
                {"A", "1", "1", "", "Conversion Factor", "10", "", "A"}});
    testkit::StoppedWriter import("imported purchase line#1", [&] {
        // Another station moves the same batch meanwhile: the books are not
        // judged from this one alone.
        VRQ_CHECKED_ONLY(rt::checked::other_writers() = true;)
        return import_all().written.size() == 1 ? 0 : 1;
    });
    ASSERT_TRUE(import.stopped());
    const int sold = testkit::wait_for(testkit::spawn([&] {
        auto b = open("BATCH", Value(2), Value("BH_PB"));
        auto p = open("PRODUCT", Value(2), Value("PD_CD"));
        if (!b->seek(Value(rt::padr("OWN1", 12) + "        B0"), false) || !p->seek(Value("OWN1"), false)) return 1;
        auto* batch = dynamic_cast<BATCH*>(b.get());
        if (!batch) return 2;
        batch->UPDATEBHPDBAL(Value(p.get()), Value(-30), Value(0));
        b->CLOSE();
        p->CLOSE();
        return 0;
    }));
    ASSERT_EQ(sold, 0);
    EXPECT_EQ(dbfread("BATCH.DBF", "BHNO,BHCURQTY"), (Texts{"        B0|70"})) << "the sale went through";
    EXPECT_EQ(import.go_on(), 0);
    EXPECT_EQ(dbfread("BATCH.DBF", "BHNO,BHCURQTY,BHCURQTY2"), (Texts{"        B0|75|0"}));
    EXPECT_EQ(dbfread("PRODUCT.DBF", "PDCODE,PDCURQTY"), (Texts{"OWN1|75", "OWN10|None"}));
}

// What a station's import told its user, written where the parent reads it.
struct Told {
    long written = 0, already = 0;
    std::string refused;
};
void tell(const std::string& file, const purchimport::WriteOutcome& o) {
    std::ofstream f(file);
    f << o.written.size() << "\n" << o.already.size() << "\n" << o.refused << "\n";
}
Told told(const std::string& file) {
    Told t;
    std::ifstream f(file);
    std::string line;
    if (std::getline(f, line)) t.written = std::atol(line.c_str());
    if (std::getline(f, line)) t.already = std::atol(line.c_str());
    t.refused.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    if (!t.refused.empty() && t.refused.back() == '\n') t.refused.pop_back();
    return t;
}

// One supplier's bills imported on two stations at once are booked once.
// While the first writes them (it stands after its first bill) the second
// waits for the import's lock and, the first still writing, is refused
// with the station named; once the first has ended, the second finds every
// bill there. Started together, one books the bills and the other is told
// they are there or that the first is importing them.
TEST_F(PurchaseImport, OneSuppliersBillsImportedOnTwoStationsAtOnceAreBookedOnce) {
    export_table();
    const std::string first_said = dir.file("first.txt"), second_said = dir.file("second.txt");
    auto station = [&](const char* machine, const std::string& said, int tries) {
        return [=, this] {
            set_global("MACHINEID"_sym, Value(machine));
            rt::settings().lock_tries = tries;
            tell(said, import_all());
            return 0;
        };
    };
    {
        testkit::StoppedWriter first("imported purchase bill#1", station("ST1", first_said, 5));
        ASSERT_TRUE(first.stopped());
        ASSERT_EQ(testkit::wait_for(testkit::spawn(station("ST2", second_said, 1))), 0);
        const Told second = told(second_said);
        EXPECT_EQ(second.written, 0);
        EXPECT_EQ(second.refused, "Purchase bills are being imported on " + rt::alltrim(core::network_name()) +
                                      ".\r\nImport these again when that import has finished.");
        EXPECT_TRUE(dbfread("C_PIHDR.DBF", "BILLNO").empty());
        EXPECT_EQ(first.go_on(), 0);
        EXPECT_EQ(told(first_said).written, 2);
    }
    ASSERT_EQ(testkit::wait_for(testkit::spawn(station("ST2", second_said, 1))), 0);
    EXPECT_EQ(told(second_said).written, 0);
    EXPECT_EQ(told(second_said).already, 2);
    EXPECT_EQ(dbfread("C_PIHDR.DBF", "BILLNO"), (Texts{"INV-7", "INV-8"}));

    // Started together on a company without these bills yet.
    export_table("INV-17", "INV-18");
    const pid_t a = testkit::spawn(station("ST1", first_said, 5)), b = testkit::spawn(station("ST2", second_said, 5));
    EXPECT_EQ(testkit::wait_for(a), 0);
    EXPECT_EQ(testkit::wait_for(b), 0);
    const Told one = told(first_said), two = told(second_said);
    EXPECT_EQ(one.written + two.written, 2);
    EXPECT_EQ(one.already + two.already + (one.refused.empty() ? 0 : 2) + (two.refused.empty() ? 0 : 2), 2);
    EXPECT_EQ(dbfread("C_PIHDR.DBF", "BILLNO"), (Texts{"INV-7", "INV-8", "INV-17", "INV-18"}));
    EXPECT_EQ(dbfread("C_STOCK.DBF", "STSR").size(), 6u);
}

// ---- The online service's documents

class ServiceDocuments : public PurchaseImport {
protected:
    void SetUp() override {
        PurchaseImport::SetUp();
        auto s = open("SUPPLIER", Value(2), Value("SU_CD"));
        ASSERT_TRUE(s->seek(Value("S1"), false));
        s->RECLOCK(Value());
        s->put("ESUP"_sym, Value("OMB-10"));
        s->COMMITANDUNLOCK();
        s->CLOSE();
        // Two documents numbered 9 of one supplier, in two series.
        auto l = open("INV_DTL", Value(2), Value(1));
        for (const auto& [sr, qty] : {std::pair{"SI", 2}, {"SR", 3}})
            add(*l, {{"TRANSR", Value(sr)}, {"TRANNO", Value("9")}, {"TRANDT", date(2026, 12, 20)},
                     {"SUPCODE", Value("OMB-10")}, {"SUPPDCODE", Value("P1")}, {"BATCH", Value("B0")},
                     {"QTY", Value(qty)}, {"PACKCONV", Value(10)}, {"RATE", Value(18)}});
        l->commit();
        l->CLOSE();
    }
    std::vector<purchimport::ServiceDocument> pending() {
        std::string problem;
        auto docs = purchimport::pending_service_documents(problem);
        EXPECT_EQ(problem, "");
        return docs;
    }
    purchimport::WriteOutcome write(const purchimport::ServiceDocument& d) {
        purchimport::WriteRequest r;
        r.date = d.date;
        r.supplier = "S1";
        r.series = "O";
        rt::Array mapping;
        purchimport::collect_service_products(purchimport::service_bills({&d}), d.supplier, "S1", mapping);
        return purchimport::write_service_document(r, d, mapping);
    }
};

// Documents 9 of series SI and SR are two bills, SI/9 and SR/9, their lines
// verified with them.
TEST_F(ServiceDocuments, OneNumberInTwoSeriesIsTwoBills) {
    const auto docs = pending();
    ASSERT_EQ(docs.size(), 2u);
    for (const auto& d : docs) {
        const purchimport::WriteOutcome o = write(d);
        EXPECT_EQ(o.refused, "");
        EXPECT_EQ(o.written.size(), 1u) << d.series;
        EXPECT_TRUE(o.already.empty()) << d.series;
    }
    EXPECT_EQ(dbfread("C_PIHDR.DBF", "PHSEQNO,SUPCD,BILLNO"), (Texts{"1|S1|SI/9", "2|S1|SR/9"}));
    EXPECT_EQ(dbfread("C_STOCK.DBF", "STSEQNO,TOTQTY1"), (Texts{"1|2", "2|3"}));
    EXPECT_EQ(dbfread("INV_DTL.DBF", "TRANSR,VERIFY"), (Texts{"SI|True", "SR|True"}));
    EXPECT_TRUE(pending().empty());
}

// A document stopped before its group was committed leaves neither its bill
// nor its lines' marks; one whose bill a run stopped before marking its
// lines (an earlier program) is named there already and its lines marked
// now; one another station imported after this one read the list is passed
// over.
TEST_F(ServiceDocuments, ADocumentIsVerifiedWithItsBillWhateverStopsIt) {
    const auto docs = pending();
    ASSERT_EQ(docs.size(), 2u);
    {
        testkit::StoppedWriter w("imported purchase group#1", [&] { return write(docs[0]).written.size() == 1 ? 0 : 1; });
        ASSERT_TRUE(w.stopped());
        w.kill();
    }
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1) << "the group's log, nothing in it yet";
    EXPECT_TRUE(dbfread("C_PIHDR.DBF", "BILLNO").empty());
    EXPECT_EQ(dbfread("INV_DTL.DBF", "TRANSR,VERIFY"), (Texts{"SI|None", "SR|None"}));

    // SI/9 was booked by a run that did not mark its lines.
    {
        auto h = open("C_PIHDR", Value(2), Value("PH_NO"));
        add(*h, {{"PHSSR", Value("O")}, {"PHSEQNO", Value(1)}, {"SUPCD", Value("S1")}, {"BILLNO", Value("SI/9")}});
        h->commit();
        h->CLOSE();
    }
    const purchimport::WriteOutcome o = write(docs[0]);
    EXPECT_TRUE(o.written.empty());
    EXPECT_EQ(o.already, (Texts{"Bill No. SI/9 already transferred for S1"}));
    EXPECT_EQ(dbfread("INV_DTL.DBF", "TRANSR,VERIFY"), (Texts{"SI|True", "SR|None"}));

    // SR/9 verified on another station since the list was read.
    ASSERT_EQ(testkit::wait_for(testkit::spawn([&] { return purchimport::mark_verified({&docs[1]}).empty() ? 0 : 1; })),
              0);
    const purchimport::WriteOutcome again = write(docs[1]);
    EXPECT_TRUE(again.written.empty());
    EXPECT_EQ(again.already, (Texts{"Bill No. SR/9 already transferred for S1"}));
    EXPECT_EQ(dbfread("C_PIHDR.DBF", "BILLNO"), (Texts{"SI/9"}));
}

// The online service's two documents written one after the other, cut
// short at each step and each write, and on a full disk at each write:
// after each cut, opened as the program opens it, a document's lines are
// verified exactly when its bill is there, and importing what is still
// pending ends in the books of an uninterrupted run.
TEST_F(ServiceDocuments, CutShortAnywhereADocumentIsVerifiedExactlyWhenBooked) {
    testkit::TempDir before_dir, elsewhere;
    std::filesystem::copy(dir.str(), before_dir.str(), std::filesystem::copy_options::recursive);
    auto run = [&] {
        for (const auto& d : pending()) write(d);
        return 0;
    };
    auto books = [&] {
        std::string out;
        for (const auto& [file, fields] : std::vector<std::pair<const char*, const char*>>{
                 {"C_PIHDR.DBF", "PHSEQNO,BILLNO"}, {"C_STOCK.DBF", "STSEQNO,BHNO,TOTQTY1"},
                 {"BATCH.DBF", "BHNO,BHCURQTY"}, {"PRODUCT.DBF", "PDCODE,PDCURQTY"}, {"INV_DTL.DBF", "TRANSR,VERIFY"}})
            for (const std::string& r : dbfread(file, fields)) out += std::string(file) + " " + r + "\n";
        return out;
    };
    const std::string before = books();
    run();
    const std::string after = books();
    ASSERT_EQ(dbfread("C_PIHDR.DBF", "BILLNO"), (Texts{"SI/9", "SR/9"}));
    auto judged = [&] {
        std::string fault;
        core::UndoLog::recover_cut_short();
        const Texts bills = dbfread("C_PIHDR.DBF", "BILLNO"), marks = dbfread("INV_DTL.DBF", "TRANSR,VERIFY");
        for (const std::string sr : {"SI", "SR"}) {
            const bool billed = std::find(bills.begin(), bills.end(), sr + "/9") != bills.end();
            const bool verified = std::find(marks.begin(), marks.end(), sr + "|True") != marks.end();
            if (billed != verified)
                fault += sr + "/9 " + (billed ? "booked, its lines not verified" : "verified, not booked") + "\n";
        }
        if (dbfread("C_STOCK.DBF", "STSEQNO").size() != bills.size()) fault += "a bill without its line\n";
        // From the books before the run the import is the uninterrupted
        // one; from any other it is to end in the same books.
        const std::string now = books();
        if (now != before && now != after) {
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
        run();
        const long whole = static_cast<long>(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began).count());
        testkit::put_back(before_dir, dir.str());
        int killed = 0, faulty = 0;
        for (int i = 0; i < testkit::random_trials(); ++i) {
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
    ASSERT_GE(cuts.folders.size(), 6u);
    int faults = 0;
    for (size_t i = 0; i < cuts.folders.size(); ++i) {
        testkit::put_back(*cuts.folders[i], dir.str());
        const std::string fault = judged();
        if (!fault.empty()) ++faults;
        EXPECT_EQ(fault, "") << "killed at step " << i + 1;
    }
    std::printf("online service's documents: %zu steps killed, %d faulty\n", cuts.folders.size(), faults);
    // Killed at each write, or the disk full from it on with the errors
    // answered with the default or the first one breaking the run off as
    // the program's handler does.
    for (const auto& [mode, breaking] :
         {std::pair{writefault::Mode::Kill, false}, {writefault::Mode::Full, false}, {writefault::Mode::Full, true}}) {
        const std::string how = mode == writefault::Mode::Kill ? "killed"
                                : breaking                     ? "the disk full, broken off,"
                                                               : "the disk full";
        long n = 1;
        faults = 0;
        for (;; n += purchimport_testkit::kWriteStride) {
            const int rc = testkit::wait_for(testkit::spawn([&] {
                ::alarm(20);
                rt::ErrorHandlerScope handler([breaking = breaking](rt::Error& e) -> Value {
                    if (breaking) throw e;
                    return Value(false);
                });
                writefault::arm(dir.str(), n, mode);
                try {
                    run();
                } catch (const rt::Error&) {
                }
                const bool reached = writefault::refused();
                writefault::disarm();
                return reached ? 0 : 10;
            }));
            if (rc == 10) break;
            ASSERT_TRUE(rc == 0 || rc == 128 + SIGKILL) << how << " at write " << n << ": " << rc;
            const std::string fault = judged();
            if (!fault.empty()) ++faults;
            EXPECT_EQ(fault, "") << how << " at write " << n;
        }
        testkit::put_back(before_dir, dir.str());
        EXPECT_GT(n, 10);
        std::printf("online service's documents, %s at each write: %ld writes, %d faulty\n", how.c_str(),
                    n - purchimport_testkit::kWriteStride, faults);
    }
}


// ---- A full disk and a stop at any moment

// The reading of the export writes each row's field name: on a full disk,
// with the error handler answering the default, the walk ends at the first
// row it cannot write and says so, rather than standing on it for ever.
TEST_F(PurchaseImport, ReadingTheExportOnAFullDiskEndsAndSaysWhy) {
    export_table();
    testkit::TempDir elsewhere;
    const std::string out = elsewhere.file("said.txt");
    const int rc = testkit::wait_for(testkit::spawn([&] {
        ::alarm(20);  // a walk that spins is ended here
        std::string problem;
        rt::Ref<DBFSERVER> t = purchimport::open_document_export(problem);
        if (!t) return 2;
        writefault::arm(dir.str(), 1, writefault::Mode::Full);
        const purchimport::Bills b = purchimport::read_bills(*t, purchimport::caption_map());
        writefault::disarm();
        std::ofstream(out) << b.problem << "|" << b.heads.size();
        return 0;
    }));
    ASSERT_EQ(rc, 0);
    std::ifstream in(out);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "DOCEXPO.DBF could not be written at record 1: nothing was imported|0");
}


// ---- Fault trials: the import cut short at each step and each write, and
// on a full disk at each write

// Two bills of two series, one returning an item, two new batches and a
// link: read once, then written in a child cut short in every way. After
// each cut the company is opened as the program opens it (a log left by a
// run cut short rolled back) and its books are those before the run, those
// with the links and new batches alone (the unit written before the
// bills), or those of an uninterrupted run; imported again they are always
// those of the uninterrupted run, and no bill is there twice. What the cut
// run told its user never counts a bill the books lack.
class PurchaseImportTrials : public PurchaseImport {
protected:
    testkit::TempDir before_dir, elsewhere;
    purchimport::Bills bills;
    rt::Array mapping;
    std::string before, mid, after;

    std::string books() {
        static const std::pair<const char*, const char*> kBooks[] = {
            {"C_PIHDR.DBF", "PHSSR,PHSEQNO,SUPCD,BILLNO,TAXAMT,CNSR,CNSEQNO"},
            {"C_STOCK.DBF", "STSR,STSEQSR,STSEQNO,PDCD,BHNO,TOTQTY1,TOTQTY2,LOTNO"},
            {"C_CNDTL.DBF", "CNSERIES,CDSSR,CDSEQNO,BASEQTY"},
            {"C_CNHDR.DBF", "CNSERIES,CNSSR,CNSEQNO,NETAMT"},
            {"BATCH.DBF", "BHNO,BHPDCODE,BHCURQTY,BHCURQTY2,BHCURFRQTY,LOTNO,BHMRP"},
            {"PRODUCT.DBF", "PDCODE,PDCURQTY,PDCURQTY2"},
            {"PDLINK.DBF", "PDLSUPCODE,PDLSPDCODE,PDLMPDCODE"},
            {"C_FDDTL.DBF", "PDCD,SUPPLIED"}};
        std::string out;
        for (const auto& [file, fields] : kBooks)
            for (const std::string& r : dbfread(file, fields)) out += std::string(file) + " " + r + "\n";
        return out;
    }
    purchimport::WriteOutcome write() {
        purchimport::WriteRequest r;
        r.date = date(2026, 12, 29);
        r.supplier = "S1";
        r.series = "C";
        return purchimport::write_bills(r, bills, mapping);
    }
    void SetUp() override {
        PurchaseImport::SetUp();
        export_table();
        bills = read(mapping);
        for (Value& m : mapping.items())
            if (rt::alltrim(rt::string_or_empty(m.array_value().get(4))).empty()) m.array_value().at(4) = Value("OWN10");
        purchimport::tick_all(bills);
        std::filesystem::copy(dir.str(), before_dir.str(), std::filesystem::copy_options::recursive);
        before = books();
        {
            testkit::StoppedWriter w("imported purchase line#1", [&] { return write().written.empty() ? 1 : 0; });
            ASSERT_TRUE(w.stopped());
        }
        ASSERT_EQ(core::UndoLog::recover_cut_short(), 1);
        mid = books();
        testkit::put_back(before_dir, dir.str());
        const purchimport::WriteOutcome o = write();
        ASSERT_EQ(o.written.size(), 2u) << o.refused;
        after = books();
        ASSERT_NE(before, mid);
        ASSERT_NE(mid, after);
        testkit::put_back(before_dir, dir.str());
    }
    // The company after a cut: opened, its books checked against what the
    // run told (when it lived to tell), then imported again. An empty text
    // when all is well, else what was wrong.
    std::string judged(const std::optional<Told>& said = std::nullopt) {
        std::string fault;
        core::UndoLog::recover_cut_short();
        const std::string now = books();
        if (now != before && now != mid && now != after) fault += "the books are half-written:\n" + now;
        if (said && now == after && said->written != 2)
            fault += "the bills are there, the run said it wrote " + std::to_string(said->written) + "\n";
        if (said && now != after && (said->written != 0 || said->refused.empty()))
            fault += "the bills are not there, the run said it wrote " + std::to_string(said->written) +
                     (said->refused.empty() ? " and nothing of a failure" : "") + "\n";
        // From the books before the run the import is the uninterrupted
        // one; from any other it is to end in the same books.
        if (now != before && now != after) {
            const purchimport::WriteOutcome again = write();
            if (!again.refused.empty()) fault += "the import again was refused: " + again.refused + "\n";
            if (books() != after) fault += "imported again, the books differ from an uninterrupted run:\n" + books();
        }
        testkit::put_back(before_dir, dir.str());
        return fault;
    }
    // The write in a child with the disk made full (its errors answered
    // with the default, or the first one breaking the run off as the
    // program's handler does), or the child killed, at its n-th write;
    // FALSE when it ended before that write.
    enum class Cut { Kill, Full, FullBreaking };
    bool cut_at_write(long n, Cut cut, std::optional<Told>& said_then) {
        const std::string said = elsewhere.file("said.txt");
        std::filesystem::remove(said);
        const int rc = testkit::wait_for(testkit::spawn([&] {
            ::alarm(20);  // a run that spins on the full disk is ended here
            rt::ErrorHandlerScope breaking([cut](rt::Error& e) -> Value {
                if (cut == Cut::FullBreaking) throw e;
                return Value(false);
            });
            writefault::arm(dir.str(), n, cut == Cut::Kill ? writefault::Mode::Kill : writefault::Mode::Full);
            try {
                tell(said, write());
            } catch (const rt::Error&) {
                // Broken off: the run tells nothing.
            }
            const bool reached = writefault::refused();
            writefault::disarm();
            return reached ? 0 : 10;
        }));
        said_then.reset();
        if (std::filesystem::exists(said)) said_then = told(said);
        if (cut == Cut::Kill) return rc == 128 + SIGKILL;
        EXPECT_NE(rc, 128 + SIGALRM) << "the run on the full disk at write " << n << " did not end";
        EXPECT_TRUE(rc == 0 || rc == 10) << "the run on the full disk at write " << n << " ended with " << rc;
        return rc == 0;
    }
};

TEST_F(PurchaseImportTrials, CutShortAtEachStepItEndsAsAnUninterruptedRun) {
    const testkit::WriterCuts cuts = testkit::cuts_at_each_step(dir.str(), [&] { return write().written.size() == 2 ? 0 : 1; });
    ASSERT_EQ(cuts.result, 0);
    ASSERT_GE(cuts.folders.size(), 8u);
    testkit::put_back(before_dir, dir.str());
    int faults = 0;
    for (size_t i = 0; i < cuts.folders.size(); ++i) {
        testkit::put_back(*cuts.folders[i], dir.str());
        const std::string fault = judged();
        if (!fault.empty()) ++faults;
        EXPECT_EQ(fault, "") << "killed at step " << i + 1;
    }
    std::printf("purchase import: %zu steps killed, %d faulty\n", cuts.folders.size(), faults);
}

TEST_F(PurchaseImportTrials, KilledOrOnAFullDiskAtEachWriteItEndsAsAnUninterruptedRun) {
    if (testkit::random_trials() > 0) {
        // Killed at random moments of a run, as scripts/kill-trials asks.
        const auto began = std::chrono::steady_clock::now();
        write();
        const long whole = static_cast<long>(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began).count());
        testkit::put_back(before_dir, dir.str());
        int killed = 0, faulty = 0;
        for (int i = 0; i < testkit::random_trials(); ++i) {
            const long at = testkit::draw(whole + whole / 2);
            if (!testkit::killed_after(at, [&] { return write().written.size() == 2 ? 0 : 1; })) {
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
    for (Cut cut : {Cut::Kill, Cut::Full, Cut::FullBreaking}) {
        const char* how = cut == Cut::Kill   ? "killed"
                          : cut == Cut::Full ? "the disk full"
                                             : "the disk full, broken off,";
        long n = 1;
        std::optional<Told> said;
        int faults = 0;
        for (; cut_at_write(n, cut, said); n += purchimport_testkit::kWriteStride) {
            const std::string fault = judged(said);
            if (!fault.empty()) ++faults;
            EXPECT_EQ(fault, "") << how << " at write " << n;
        }
        testkit::put_back(before_dir, dir.str());
        EXPECT_GT(n, 20) << how << ": the run makes more writes than that";
        std::printf("purchase import, %s at each write: %ld writes, %d faulty\n", how,
                    n - purchimport_testkit::kWriteStride, faults);
    }
}


}  // namespace purchimport_test
