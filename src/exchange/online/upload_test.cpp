// The order upload over a company's order book and product master: the
// order file byte for byte, the numbering of the series, the order book's
// supplier ids, the UPCs filled into the product master, the separator
// inside a value, and a file that cannot be written.
#include "exchange/online/upload.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "platform/runtime/date.h"
#include "exchange/csv/csv_testkit.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;
using namespace exchange_online;

std::vector<std::string>& handed() {
    static std::vector<std::string> log;
    return log;
}

// Seeds two products, one without a UPC and one with, and four order-book lines in three series.
// The helpers reopen the tables for each check, so the tests see what the upload stored and not
// what a server still held.
class OrderUpload : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        // The method is added to the class itself, which lasts for the whole run, while SetUp runs
        // for each test; the flag keeps it from being added again.
        static bool added = false;
        if (!added) {
            const_cast<rt::Class&>(TESTMAINWINDOW::static_class())
                .add_method("OMBRELMAIN"_sym, [](rt::Object&, rt::Args a) {
                    std::string s;
                    // Joins the arguments with commas, so one call becomes one string that a test
                    // can compare whole.
                    for (size_t i = 0; i < a.size(); ++i) s += (i ? "," : "") + rt::string_or_empty(a[i]);
                    handed().push_back(s);
                    return Value(true);
                });
            added = true;
        }
        // The log is shared by all tests in the process and would otherwise still hold the calls
        // of the one before.
        handed().clear();
        set_sys("PACKAGE"_sym, Value("QX"));
        set_kn("PCOMP"_sym, Value("1"));
        auto pd = open("PRODUCT", Value(2), Value("PD_CD"));
        add(*pd, {{"PDCODE", Value("P000017")}, {"PDNAME", Value("PARACETAMOL 500")}, {"PDPACKING", Value("STRIP 10")}});
        // This product's own UPC must win over a typed one, and the bar in its name must come out
        // as a blank.
        add(*pd, {{"PDCODE", Value("P000020")}, {"PDNAME", Value("COUGH SYRUP | SF")}, {"PDPACKING", Value("100ML")},
                  {"UPC", Value("U-MASTER")}});
        pd->CLOSE();
        book = open("C_FDDTL", Value(2), Value("FD_NO"));
        // The highest numbers are 122 for F/A, 130 for F/B and 500 for G/A. They differ so that a
        // number taken from a neighbouring series would show.
        line("F", "A", 122, 1, "P000017");
        line("F", "A", 122, 2, "P000020");
        line("F", "B", 130, 1, "P000017");
        line("G", "A", 500, 1, "P000017");
        book->CLOSE();
    }
    rt::Ref<DBFSERVER> book;
    // Writes through the `book` member, so that must be open when this is called.
    void line(const char* sr, const char* ssr, int no, int ino, const char* pd) {
        add(*book, {{"FDSR", Value(sr)}, {"FDSSR", Value(ssr)}, {"FDSEQNO", Value(no)}, {"FDISEQNO", Value(ino)},
                    {"PDCD", Value(pd)}, {"FDDATE", date(2014, 4, 5)}});
    }
    // Series "F" and the date are fixed to match the seeded lines; a row finds its order-book line
    // only if entry series, number and line number match as well.
    static OrderRow row(const char* ssr, int no, int ino, const char* pd, const char* upc, const char* sup,
                        double q = 5, double f = 0) {
        OrderRow r;
        r.series = "F";
        r.entry_series = ssr;
        r.entry_no = no;
        r.line_no = ino;
        r.product_code = pd;
        r.date = date(2014, 4, 5);
        r.quantity = q;
        r.free_quantity = f;
        r.upc = upc;
        r.supplier_id = sup;
        return r;
    }
    std::string file() {
        std::ifstream in(dir.file("Orders.CSV"), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string book_supplier(int no, int ino, const char* ssr = "A") {
        auto b = open("C_FDDTL", Value(true), Value("FD_NO"));
        // "?" stays when the line is not found, which sets it apart from a line that is there with
        // an empty supplier.
        std::string out = "?";
        // The same key the upload builds: two letters, then two numbers padded with zeros to six
        // digits.
        if (b->seek(Value(std::string("F") + ssr + rt::padl(std::to_string(no), 6, '0') +
                          rt::padl(std::to_string(ino), 6, '0')),
                    false))
            out = rt::alltrim(text(*b, "SUPID"));
        b->CLOSE();
        return out;
    }
    std::string product_upc(const char* code) {
        auto p = open("PRODUCT", Value(true), Value("PD_CD"));
        p->seek(Value(code), false);
        const std::string u = rt::alltrim(text(*p, "UPC"));
        p->CLOSE();
        return u;
    }
};

TEST_F(OrderUpload, NumberingOfASeries) {
    EXPECT_EQ(GEN_PORDWINVSRSEQNO("F", "A"), 123);
    EXPECT_EQ(GEN_PORDWINVSRSEQNO("F", "B"), 131);
    // F/C has no lines, so the nearest row before it belongs to F/B; its 130 must not be carried
    // over.
    EXPECT_EQ(GEN_PORDWINVSRSEQNO("F", "C"), 1);
    EXPECT_EQ(GEN_PORDWINVSRSEQNO("G", "A"), 501);
    // A/A sorts before all the seeded rows, so there is no row to step back to.
    EXPECT_EQ(GEN_PORDWINVSRSEQNO("A", "A"), 1);
    book = open("C_FDDTL", Value(true), Value("FD_NO"));
    line("F", "C", 99999, 1, "P000017");
    book->CLOSE();
    // One more than 99999 no longer fits, which the function reports as 0.
    EXPECT_EQ(GEN_PORDWINVSRSEQNO("F", "C"), 0);
    EXPECT_EQ(DTOC4(date(2014, 3, 5)), "05/03/2014");
    EXPECT_EQ(DTOC4(Value::empty_date()), "  /  /    ");
}

// Six rows go in and three come out. The refused rows sit between the accepted ones, which also
// shows that line numbers count only what is written.
TEST_F(OrderUpload, SelectedRowsWithUpcAndSupplierBecomeLines) {
    OrderRow off = row("A", 122, 2, "P000020", "U-TYPED", "S0042");
    off.selected = false;
    OrderRow undated = row("A", 122, 2, "P000020", "U-TYPED", "S0042", 12, 0.5);
    undated.date = Value::empty_date();
    const UploadOutcome u = upload_orders({
        row("A", 122, 1, "P000017", "U12345", "S0042"),  // fills the product's UPC
        off,                                             // not selected
        row("A", 122, 2, "P000020", "", "S0042"),        // no UPC
        row("A", 122, 2, "P000020", "U-X", " "),         // no supplier
        undated,                                         // the master's UPC wins
        row("B", 130, 1, "P000017", "U999", "S0077"),
    });
    EXPECT_TRUE(u.error.empty()) << u.error;
    EXPECT_EQ(u.lines, 3);
    EXPECT_EQ(u.number, 123);
    // The third line is of entry series B yet carries 123, the number drawn from F/A. Its U999
    // gives way to U12345, which the first line has just given the same product. The undated row
    // shows "/  /", the blank date after trimming.
    EXPECT_EQ(file(),
              "WFAXXXXXXX123|05/04/2014|S0042||U12345|P000017|PARACETAMOL 500|STRIP 10|5.00|0.00|\r\n"
              "WFAXXXXXXX123|/  /|S0042||U-MASTER|P000020|COUGH SYRUP   SF|100ML|12.00|0.50|\r\n"
              "WFBXXXXXXX123|05/04/2014|S0077||U12345|P000017|PARACETAMOL 500|STRIP 10|5.00|0.00|\r\n");
    ASSERT_EQ(u.changed.size(), 1u);
    EXPECT_NE(u.changed[0].find("Line 2, product name"), std::string::npos) << u.changed[0];
    EXPECT_TRUE(u.not_recorded.empty());
    EXPECT_EQ(product_upc("P000017"), "U12345");
    // Typing U-TYPED against a product that has a UPC must not overwrite the master.
    EXPECT_EQ(product_upc("P000020"), "U-MASTER");
    EXPECT_EQ(book_supplier(122, 1), "S0042");
    EXPECT_EQ(book_supplier(122, 2), "S0042");
    EXPECT_EQ(book_supplier(130, 1, "B"), "S0077");
    ASSERT_EQ(handed().size(), 1u);
    // Package, company, the several-companies flag as text, and the task name, in the order the
    // upload passes them.
    EXPECT_EQ(handed()[0], "QX,1,FALSE,ORDERS_UPLOADORDERBULK");
}

TEST_F(OrderUpload, NothingToUploadLeavesAnEmptyFileAndStartsNothing) {
    OrderRow off = row("A", 122, 1, "P000017", "U1", "S1");
    off.selected = false;
    const UploadOutcome u = upload_orders({off, row("A", 122, 2, "P000020", "", "S1")});
    EXPECT_TRUE(u.error.empty());
    EXPECT_EQ(u.lines, 0);
    // file() would also return an empty text for a missing file; the empty error above is what
    // shows that the write itself went through.
    EXPECT_EQ(file(), "");
    EXPECT_TRUE(handed().empty());
    // Empty and not "?": the order-book line is there, but no supplier was recorded.
    EXPECT_EQ(book_supplier(122, 1), "");
}

TEST_F(OrderUpload, AFileThatCannotBeWrittenChangesNothing) {
    // A folder in the file's place: it cannot be replaced.
    ASSERT_EQ(::mkdir(dir.file("Orders.CSV").c_str(), 0700), 0);
    // This row would fill a UPC, set a supplier and start the service if the write succeeded, so
    // each check below covers one step that must not have run.
    const UploadOutcome u = upload_orders({row("A", 122, 1, "P000017", "U12345", "S0042")});
    EXPECT_FALSE(u.error.empty());
    EXPECT_NE(u.error.find("Orders.CSV"), std::string::npos) << u.error;
    EXPECT_TRUE(handed().empty());
    EXPECT_EQ(product_upc("P000017"), "");
    EXPECT_EQ(book_supplier(122, 1), "");
}

// A line break in a product's name or packing, or one typed with a
// supplier id, never splits an order line: Python's csv module reads one
// record of ten fields (and the empty one after the last "|") a line.
TEST_F(OrderUpload, ALineBreakInANameNeverSplitsAnOrderLine) {
    // A third product with breaks in both name and packing, so that two fields taken from the
    // master are tested besides the typed supplier id.
    auto pd = open("PRODUCT", Value(2), Value("PD_CD"));
    add(*pd, {{"PDCODE", Value("P000031")}, {"PDNAME", Value("DOLO\r\n650")}, {"PDPACKING", Value("15\nTAB")}});
    pd->CLOSE();
    book = open("C_FDDTL", Value(true), Value("FD_NO"));
    line("F", "A", 122, 3, "P000031");
    book->CLOSE();
    const UploadOutcome u = upload_orders({row("A", 122, 3, "P000031", "U31", "S00\r\n42"),
                                           row("A", 122, 1, "P000017", "U12345", "S0042")});
    ASSERT_TRUE(u.error.empty()) << u.error;
    EXPECT_EQ(u.lines, 2);
    const csvtest::Records r = csvtest::read_by_python(dir.file("Orders.CSV"), "|");
    ASSERT_EQ(r.size(), 2u);
    // Ten fields and the empty one after the closing bar make eleven.
    for (const auto& rec : r) EXPECT_EQ(rec.size(), 11u);
    EXPECT_EQ(r[0], (std::vector<std::string>{"WFAXXXXXXX123", "05/04/2014", "S00  42", "", "U31", "P000031", "DOLO  650",
                                              "15 TAB", "5.00", "0.00", ""}));
    // The line after the cleaned one still has its fields in place.
    EXPECT_EQ(r[1][6], "PARACETAMOL 500");
    EXPECT_EQ(u.changed, (std::vector<std::string>{
                             "Line 1, supplier id: \"S00  42\" written with blanks for \"|\" and line breaks",
                             "Line 1, product name: \"DOLO  650\" written with blanks for \"|\" and line breaks",
                             "Line 1, packing: \"15 TAB\" written with blanks for \"|\" and line breaks"}));
}

}  // namespace
