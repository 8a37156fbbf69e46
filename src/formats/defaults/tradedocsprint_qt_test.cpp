// Trade documents printed through their default formats to a PDF on the
// Qt backend: the second edition's sales return carried over two pages,
// its counter sale and counter purchase and its boxed wholesale invoice,
// and the first edition's sample distribution. The
// PDF's pages, read back by poppler's pdftotext, hold the rows of the DOS
// text pages of the same print (whose pages the formats' tests check by
// hand), the rules drawn rather than written.
#include <gtest/gtest.h>

#include <cctype>

#include "formats/defaults/printedtrade_samples.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/runtime/strfuncs.h"

namespace tradedocsprint_qt_test {

using namespace docprint_kit;
using namespace printedtrade_kit;

// A line's characters without its blanks: the PDF places each cell at
// its column, so the blanks between cells are pdftotext's guess.
std::string unblanked(const std::string& l) {
    std::string s;
    for (char c : l)
        if (c != ' ') s += c;
    return s;
}
// A DOS line without its box-drawing characters (U+2500 to U+257F): the
// PDF draws the boxes and rules, it does not write them.
std::string unboxed(const std::string& l) {
    std::string s;
    for (size_t i = 0; i < l.size(); ++i) {
        if (static_cast<unsigned char>(l[i]) == 0xe2 && i + 2 < l.size() &&
            (static_cast<unsigned char>(l[i + 1]) == 0x94 || static_cast<unsigned char>(l[i + 1]) == 0x95)) {
            i += 2;
            continue;
        }
        s += l[i];
    }
    return s;
}
// A DOS page's rows as a PDF shows them: printer codes and box characters
// left out, rules and empty rows with them.
std::vector<std::string> rows_of(const std::vector<std::string>& page) {
    std::vector<std::string> out;
    for (const std::string& l : page)
        if (std::string row = unboxed(printeddocs_kit::without_codes(l)); !unblanked(row).empty()) out.push_back(row);
    return out;
}

// The PDF's pages against the DOS pages of the same print: as many
// pages, as many rows on each, and every row that ends before `width`
// with the same characters, and each DOS page's rules drawn on its PDF
// page; the number of rows compared.
size_t compare(const Pages& pdf, const Pages& dos, size_t width) {
    EXPECT_EQ(pdf.size(), dos.size());
    // The boxes and rules that the text leaves out, drawn as the DOS pages
    // print them.
    docprint_kit::expect_drawn(pdf, dos);
    size_t compared = 0;
    for (size_t p = 0; p < std::min(pdf.size(), dos.size()); ++p) {
        const std::vector<std::string> want = rows_of(dos[p]);
        EXPECT_EQ(pdf[p].size(), want.size()) << "page " << p + 1;

        for (size_t i = 0; i < std::min(want.size(), pdf[p].size()); ++i) {
            if (rt::rtrim(want[i]).size() >= width) continue;
            EXPECT_EQ(unblanked(pdf[p][i]), unblanked(want[i])) << "page " << p + 1 << ": " << want[i];
            ++compared;
        }
    }
    return compared;
}

class QtTradeDocsPrint : public PrintedTradeFixture {
protected:
    void SetUp() override {
        PrintedTradeFixture::SetUp();
        for (const char* t : {
                 "C_PD1MST",
                 "C_SRHDR",
             })
            open(t, Value(2))->CLOSE();
    }
    void TearDown() override {
        gui::Model::reset(gui::make_headless_backend());
        PrintedTradeFixture::TearDown();
    }

    static TradeRow returned(const char* name, const char* pack, const char* batch, Value expiry, int qty,
                             double amount) {
        return {.values = {{"mTabQty", Value(qty)}, {"mPdName", Value(name)}, {"mPacking", Value(pack)}},
                .tables = {{"PD1MSTTBL", {{"PDNAME", Value(name)}, {"PACKING", Value(pack)}}},
                           {"STOCKTBL", {{"BHNO", Value(batch)}, {"EXPIRY", expiry}}}},
                .amount = amount};
    }
    static std::vector<TradeRow> rows(int n) {
        const TradeRow kinds[] = {
            returned("PARACET 500 TAB", "10x10", "B2301", tablestest::date(2025, 6, 30), 10, 142.0),
            returned("COUGH SYRUP 100ML", "100ML", "CS 9", tablestest::date(2026, 1, 31), 2, 103.0),
            returned("VIT B  COMPLEX CAP", "1x10", "VB 12", tablestest::date(2024, 3, 31), 3, 100.8)};
        std::vector<TradeRow> out;
        for (int i = 0; i < n; ++i) out.push_back(kinds[i % 3]);
        return out;
    }
    static TradeDoc sales_return(int n) {
        TradeDoc d;
        d.tables = {{"PD1MSTTBL", "C_PD1MST"}, {"STOCKTBL", "C_STOCK"}, {"SRTBL", "C_SRHDR"}};
        d.table_rows["SRTBL"] = {
            {"SRSSR", Value("R")}, {"REFNO", Value("A/1187")}, {"REFDATE", tablestest::date(2024, 5, 2)}};
        d.rows = rows(n);
        d.start = "SRStart";
        d.page = "SrPg";
        d.items = "mItems";
        double total = 0;
        for (const TradeRow& r : d.rows) total += r.amount;
        d.values = {{"mSrNo", Value("42")},
                    {"mSRDate", tablestest::date(2024, 5, 14)},
                    {"mPatient", Value("R. K.  JOSHI")},
                    {"mSrType", Value("Credit")},
                    {"mDiscAmt", Value(0)},
                    {"mTaxAmt", Value(0)},
                    {"mScAmt", Value(0)},
                    {"mOthAdj", Value(0)},
                    {"mNetAmt", Value(std::round(total))}};
        return d;
    }
};

// The item rows of pages in order, without blanks: the rows that begin
// with the row's serial number and hold a batch's expiry.
std::vector<std::string> item_rows(const Pages& pages, bool dos) {
    std::vector<std::string> out;
    for (const auto& page : pages)
        for (const std::string& l : dos ? rows_of(page) : page)
            if (std::string u = unblanked(l);
                !u.empty() && std::isdigit(static_cast<unsigned char>(u[0])) && u.find("/20") != std::string::npos)
                out.push_back(u);
    return out;
}

// The single copy on a page of 96 columns, whose rows end at column 79
// but for the footer's: two pages in the PDF as in the DOS text, the
// heading with its expanded name, the rows, the continuation and the total
// brought forward.
TEST_F(QtTradeDocsPrint, ASalesReturnOverTwoPagesHoldsTheRowsOfTheDosPages) {
    const int32_t id = create_qx_format("SR", kPlain, {"Single Copy"}, {});
    const Pages dos = print_doc(id, "SR", sales_return(64), 96, 72);
    ASSERT_EQ(dos.size(), 2u);
    gui::Model::reset(qtgui::make_qt_backend());
    const Pages pdf = print_doc_pdf(id, "SR", sales_return(64), 96, 72);
    ASSERT_TRUE(file_exists(dir.file("DOC.PDF")));
    EXPECT_EQ(read_file(dir.file("DOC.PDF")).substr(0, 5), "%PDF-");
    // The Windows page is measured by its height, not by the DOS page's 72
    // lines: it breaks where its own page-end test says, so that every row
    // of the return is on the PDF once, in order.
    ASSERT_EQ(pdf.size(), 2u);
    const std::vector<std::string> items = item_rows(pdf, false);
    EXPECT_EQ(items, item_rows(dos, true));
    ASSERT_EQ(items.size(), 64u);
    // Each page begins with the heading; the first ends with its count of
    // items and where the return continues, the second goes on from it
    // and ends with the net amount.
    const std::vector<std::string> heading = rows_of(dos[0]);
    for (const auto& page : pdf) {
        ASSERT_GE(page.size(), 8u);
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(unblanked(page[i]), unblanked(heading[i]));
    }
    const size_t first_page_items = item_rows({pdf[0]}, false).size();
    ASSERT_LT(first_page_items, 64u);
    const size_t n = pdf[0].size();
    EXPECT_EQ(unblanked(pdf[0][n - 3]).substr(0, 14), "Items:" + std::to_string(first_page_items) + "Credit");
    EXPECT_EQ(unblanked(pdf[0][n - 2]).substr(0, 15), "ContinuedOn...2");
    EXPECT_EQ(unblanked(pdf[1][5]).substr(0, 25), "ContinuedFrom...1Totalb/f");
    EXPECT_EQ(unblanked(pdf[1][pdf[1].size() - 2]).substr(0, 21), "Total7403.80NetAmount");
}

// The counter sale, the counter purchase, the wholesale invoice with its
// sales return and the purchase order, each on one page: the PDF holds the
// DOS page's rows in order, each with the same characters, the rows framed
// over the full width of the wholesale invoice's box and the purchase
// order's compressed item rows among them.
class QtWholesaleGroupPrint : public QtTradeDocsPrint {
protected:
    void SetUp() override {
        QtTradeDocsPrint::SetUp();
        printedtrade_samples::counter_tables();
        printedtrade_samples::ws_tables();
        printedtrade_samples::order_tables();
    }
    // The DOS print and then the PDF of the same document: the rows of
    // the two compared, how many of them.
    size_t dos_and_pdf(int32_t id, const char* code, const TradeDoc& doc, int width, int length) {
        const Pages dos = print_doc(id, code, doc, width, length);
        EXPECT_EQ(dos.size(), 1u) << code;
        gui::Model::reset(qtgui::make_qt_backend());
        const Pages pdf = print_doc_pdf(id, code, doc, width, length);
        gui::Model::reset(gui::make_headless_backend());
        EXPECT_EQ(read_file(dir.file("DOC.PDF")).substr(0, 5), "%PDF-") << code;
        // Every row, those that fill the page among them.
        return compare(pdf, dos, std::string::npos);
    }
};

TEST_F(QtWholesaleGroupPrint, CounterDocumentsAWholesaleInvoiceAndAPurchaseOrderHoldTheRowsOfTheirDosPages) {
    const int32_t sale = create_qx_format("CS", kPlain, {}, {});
    const int32_t purchase = create_qx_format("CP", kPlain, {}, {});
    const int32_t invoice = write_layout("WS", kPlain, "CREATEWSFMT");
    // Every row compared whole: the counter sale's eight, the counter
    // purchase's seven, the invoice's twenty-two.
    EXPECT_EQ(dos_and_pdf(sale, "CS", printedtrade_samples::counter_sale(3), 80, 24), 8u);
    EXPECT_EQ(dos_and_pdf(purchase, "CP", printedtrade_samples::counter_purchase(), 96, 24), 7u);
    EXPECT_EQ(dos_and_pdf(invoice, "WS", printedtrade_samples::ws_invoice(3), 96, 40), 22u);
    // The purchase order's fifteen, its three items with the group
    // compressed and the signature on the page's full width among them.
    const int32_t order = create_qx_format("PO", kPlain, {}, {});
    EXPECT_EQ(dos_and_pdf(order, "PO", printedtrade_samples::purchase_order(), 80, 30), 15u);
}

// The first edition's sample distribution: its format sets a page of 79
// columns, and the PDF, on the printer's widest paper, holds every row of
// the DOS page, the boxed heading with its expanded name, the party and
// the reference, the rows with their expiry and the totals.
class QtStockEntryPrint : public printeddocs_kit::PrintedDocFixture {
protected:
    void SetUp() override {
        PrintedDocFixture::SetUp();
        rt::assign(GOCURCOMPANY, "FAX"_sym, Value("2571299"));
    }
    void TearDown() override {
        gui::Model::reset(gui::make_headless_backend());
        PrintedDocFixture::TearDown();
    }
};

TEST_F(QtStockEntryPrint, ASampleDistributionHoldsTheRowsOfTheDosPage) {
    const int32_t id = create_format("SL", kPlain, {});
    const Pages dos =
        print_dos(id, "SL", {Document{}}, 79, 36,
                  entry_run(printedtrade_samples::entry_lines(), printedtrade_samples::sample_distribution_values()));
    ASSERT_EQ(dos.size(), 1u);
    gui::Model::reset(qtgui::make_qt_backend());
    const Pages pdf =
        print_pdf(id, "SL", {Document{}}, 79, 36,
                  entry_run(printedtrade_samples::entry_lines(), printedtrade_samples::sample_distribution_values()));
    ASSERT_TRUE(file_exists(dir.file("DOC.PDF")));
    EXPECT_EQ(compare(pdf, dos, 200), 15u);
}

}  // namespace tradedocsprint_qt_test
