// The rest of the documents with a default format printed to a PDF on the
// Qt backend, beside their DOS text prints: of the first edition the
// sales invoice in each layout, the wholesale invoice, the return to
// supplier, the transfer in, the sales order and the stock adjustments (a
// shortage over two pages, surplus, breakage and hold); of the second the
// sales invoice in each layout and the proforma, the NAC issue, the
// compressed and the double sales return, the sales challan, the wholesale
// credit note and sales order, the purchase invoice paid by cheque, the
// purchase challan, the purchase return and the replacement note.
// Read back with poppler's pdftotext, each page holds the characters of the
// page worked out by hand for the DOS print of the same document (the
// formats' tests hold those pages), row by row.
#include <gtest/gtest.h>

#include <algorithm>

#include "formats/defaults/printeddocs_samples.h"
#include "formats/defaults/printedqxpurchases_samples.h"
#include "formats/defaults/printedtrade_samples.h"
#include "formats/defaults/salesinvoice_samples.h"
#include "formats/defaults/salesinvoiceqx_samples.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"

namespace otherdocspdf_qt_test {

using namespace docprint_kit;
using namespace printeddocs_kit;
using namespace printeddocs_samples;
using printedtrade_kit::entry_run;

// The ink rows of a page (printeddocs_kit::ink), empty ones left out.
std::vector<std::string> ink_rows(const std::vector<std::string>& page) {
    std::vector<std::string> out;
    for (const std::string& l : page)
        if (std::string s = ink(l); !s.empty()) out.push_back(s);
    return out;
}
// An item row of the kit's products.
bool is_item(const std::string& ink_row) {
    for (const char* name : {"PARACET500TAB", "COUGHSYRUP100ML", "VITBCOMPLEX"})
        if (ink_row.find(name) != std::string::npos) return true;
    return false;
}

// A document over more than one DOS page against its PDF. A Windows page
// ends where its paper is full, not after the DOS page's count of lines
// (the font is fitted so that the page holds at least that many), so its
// pages may hold more rows than the DOS pages. Every PDF page opens with
// the heading rows that all pages worked out by hand open with (up to the
// first item row or the first row a continued page has of its own), the item rows of
// all pages are the same rows in the same order, and the last page closes
// with the rows that close the last page by hand; the heading's boxes are
// drawn on every page and the closing boxes on the last.
void expect_pdf_rows(const Pages& pdf, const std::vector<std::vector<std::string>>& hand) {
    ASSERT_FALSE(pdf.empty());
    ASSERT_LE(pdf.size(), hand.size());
    expect_drawn_around(pdf, hand, [](const std::string& l) { return is_item(ink(l)); });
    const std::vector<std::string> first = ink_rows(hand.front()), last = ink_rows(hand.back());
    size_t heading = std::find_if(first.begin(), first.end(), is_item) - first.begin();
    for (const auto& p : hand) {
        const std::vector<std::string> rows = ink_rows(p);
        size_t same = 0;
        while (same < std::min(heading, rows.size()) && rows[same] == first[same]) ++same;
        heading = same;
    }
    const size_t closing = std::find_if(last.rbegin(), last.rend(), is_item) - last.rbegin();
    EXPECT_GE(heading, 3u);
    std::vector<std::string> want_items, got_items;
    for (const auto& p : hand)
        for (const std::string& r : ink_rows(p))
            if (is_item(r)) want_items.push_back(r);
    for (size_t i = 0; i < pdf.size(); ++i) {
        const std::vector<std::string> rows = ink_rows(pdf[i]);
        ASSERT_GE(rows.size(), heading) << "page " << i + 1;
        for (size_t r = 0; r < heading; ++r) EXPECT_EQ(rows[r], first[r]) << "page " << i + 1 << ", row " << r + 1;
        for (const std::string& r : rows)
            if (is_item(r)) got_items.push_back(r);
    }
    EXPECT_EQ(got_items, want_items);
    const std::vector<std::string> end = ink_rows(pdf.back());
    ASSERT_GE(end.size(), closing);
    EXPECT_EQ(std::vector<std::string>(end.end() - closing, end.end()),
              std::vector<std::string>(last.end() - closing, last.end()));
}

class FirstEditionPdf : public PrintedDocFixture {
protected:
    void SetUp() override {
        PrintedDocFixture::SetUp();
        note_tables();
        purchase_tables();
        order_tables();
        sales_order_tables();
    }
    void TearDown() override {
        gui::Model::reset(gui::make_headless_backend());
        PrintedDocFixture::TearDown();
    }
    // The formats are written with their boxes answered on the robot; the
    // prints then run on Qt.
    void on_qt() {
        robot.reset();
        gui::Model::reset(qtgui::make_qt_backend());
    }
    Pages pdf(int32_t id, const char* code, const std::vector<Document>& docs, int width, int length, DocumentRun run) {
        const std::string file = std::string(code) + ".PDF";
        const Pages pages = print_pdf(id, code, docs, width, length, std::move(run), file);
        EXPECT_EQ(read_file(dir.file(file)).substr(0, 5), "%PDF-") << code;
        return pages;
    }
};

// The debit note to the supplier on pre-printed stationery, the transfer in
// with its blank freight, the sales order from the sales-order tables, its
// total and net amount rows whole (captions that the proportional face
// measures past their cells are drawn condensed to them).
TEST_F(FirstEditionPdf, TheDebitNoteTransferInAndSalesOrderHoldTheWordsOfTheirPages) {
    set_sys("USEEXPIRY"_sym, Value(true));
    set_sys("BTNAME"_sym, Value("Batch"));
    const int32_t debit = create_format("PR", kPrePrinted, {});
    const int32_t transfer = create_format("PI", kPlain, {"Transfer In"});
    const int32_t order = create_format("OG", kPlain, {});
    on_qt();

    expect_pdf(
        pdf(debit, "PR", {Document{}}, 96, 48, note_run(return_to_supplier_lines(), return_to_supplier_values())),
        {page(kPrePrintedReturnToSupplier)});
    expect_pdf(pdf(transfer, "PI", {Document{}}, 96, 30,
                   purchase_run(purchase_lines(), purchase_header(), transfer_in_values())),
               {page(kTransferIn)});
    expect_pdf(pdf(order, "OG", {sales_order()}, 96, 40,
                   order_run(sales_order_lines(), kSalesOrderInstructions, sales_order_values(), kSalesOrderSource)),
               {page(kSalesOrder)});
}

// The shortage of twenty rows with its header and footer on each page (of
// 36 lines on DOS, two pages); each other adjustment prints its own title
// through the shortage's format.
TEST_F(FirstEditionPdf, TheStockAdjustmentsHoldTheWordsOfTheirPages) {
    rt::assign(GOCURCOMPANY, "FAX"_sym, Value("2571299"));
    const int32_t shortage = create_format("HR", kPlain, {});
    std::vector<std::pair<printedtrade_samples::Adjustment, int32_t>> others;
    for (const auto& c : printedtrade_samples::kAdjustments) others.emplace_back(c, create_format(c.type, kPlain, {}));
    on_qt();

    const auto lines = printedtrade_samples::shortage_lines();
    expect_pdf_rows(
        pdf(shortage, "HR", {Document{}}, 79, 36, entry_run(lines, printedtrade_samples::shortage_values(lines))),
        {page(printedtrade_samples::kShortageFirstPage), page(printedtrade_samples::kShortageSecondPage)});
    for (const auto& [c, id] : others) {
        SCOPED_TRACE(c.type);
        expect_pdf(pdf(id, c.type, {Document{}}, 79, 36,
                       entry_run({printedtrade_samples::entry_lines()[0]}, printedtrade_samples::adjustment_values(c))),
                   {page(printedtrade_samples::adjustment_page(c))});
    }
}

// The wholesale invoice on plain and on pre-printed stationery.
TEST_F(FirstEditionPdf, TheWholesaleInvoicesHoldTheWordsOfTheirPages) {
    wholesale_tables();
    const int32_t plain = create_format("SI", kPlain, {"Wholesale", "INVOICE"});
    const int32_t preprinted = create_format("SI", kPrePrinted, {"Wholesale", "INVOICE"});
    on_qt();

    expect_pdf(
        pdf(plain, "SI", {wholesale_invoice()}, 96, 48, wholesale_run(wholesale_lines(), wholesale_totals(1103.6))),
        {page(kPlainWholesaleInvoice)});
    expect_pdf(pdf(preprinted, "SI", {wholesale_invoice()}, 96, 40,
                   wholesale_run(wholesale_lines(), wholesale_totals(1103.6))),
               {page(kPrePrintedWholesaleInvoice)});
}

class SecondEditionPdf : public printedtrade_kit::PrintedTradeFixture {
protected:
    void TearDown() override {
        gui::Model::reset(gui::make_headless_backend());
        PrintedTradeFixture::TearDown();
    }
    static void expect_pdf_file(const std::string& path) { EXPECT_EQ(read_file(path).substr(0, 5), "%PDF-") << path; }
};

// The NAC issue in two compressed copies side by side on pre-printed
// stationery, and in one copy of seven rows (on DOS carried over a page of
// 22 lines).
TEST_F(SecondEditionPdf, TheNacIssuesHoldTheWordsOfTheirPages) {
    open("C_PD1MST", Value(2))->CLOSE();
    printedtrade_samples::nac_tables();
    const int32_t two = create_qx_format("NA", kPrePrinted, {"Double Copy"}, {});
    const int32_t one = create_qx_format("NA", kPlain, {"Single Copy"}, {});
    gui::Model::reset(qtgui::make_qt_backend());

    expect_pdf(print_doc_pdf(two, "NA", printedtrade_samples::nac_issue_two_copies(), 80, 24),
               {page(printedtrade_samples::kNacIssueTwoCopies)});
    expect_pdf_file(dir.file("DOC.PDF"));
    expect_pdf_rows(print_doc_pdf(one, "NA", printedtrade_samples::nac_issue(), 80, 22),
                    {page(printedtrade_samples::kNacIssueFirstPage), page(printedtrade_samples::kNacIssueSecondPage)});
}

// The purchase challan, the purchase return as a debit note and the
// replacement note with the goods issued and received.
TEST_F(SecondEditionPdf, ThePurchaseChallanReturnAndReplacementHoldTheWordsOfTheirPages) {
    using namespace printedqxpurchases_samples;
    qx_purchase_tables();
    const int32_t challan = create_qx_format("PK", kPlain, {}, {});
    const int32_t debit = create_qx_format("PR", kPlain, {}, {});
    const int32_t replacement = create_qx_format("PL", kPlain, {}, {});
    gui::Model::reset(qtgui::make_qt_backend());

    expect_pdf(print_qx_pdf(challan, "PK", {QxInvoice{}}, 96, 30, challan_run(challan_items(), challan_values())),
               {page(kPurchaseChallan)});
    expect_pdf_file(dir.file("DOC.PDF"));
    expect_pdf(print_qx_pdf(debit, "PR", {QxInvoice{}}, 96, 40, return_run(returned_goods(), {}, return_values())),
               {page(kPurchaseReturn)});
    expect_pdf(print_qx_pdf(replacement, "PL", {QxInvoice{}}, 96, 40, replacement_run()), {page(kReplacementNote)});
}

// The sales return compressed and in two copies side by side, the firm's
// name cut at the next cell as on DOS.
TEST_F(SecondEditionPdf, TheCompressedAndDoubleSalesReturnsHoldTheWordsOfTheirPages) {
    for (const char* t : {"C_PD1MST", "C_SRHDR"}) open(t, Value(2))->CLOSE();
    const int32_t compressed = create_qx_format("SR", kPlain, {"Single 40 Col."}, {});
    const int32_t two = create_qx_format("SR", kPlain, {"Double Copy"}, {});
    gui::Model::reset(qtgui::make_qt_backend());

    expect_pdf(print_doc_pdf(compressed, "SR", printedtrade_samples::sales_return(3), 80, 24),
               {page(printedtrade_samples::kCompressedSalesReturn)});
    expect_pdf(print_doc_pdf(two, "SR", printedtrade_samples::sales_return(3), 80, 24),
               {page(printedtrade_samples::kSalesReturnTwoCopies)});
}

// The sales challan and the wholesale credit note over two pages, breaking
// where their DOS prints break, and the sales order in its totals box.
TEST_F(SecondEditionPdf, TheWholesaleChallanCreditNoteAndSalesOrderHoldTheWordsOfTheirPages) {
    printedtrade_samples::ws_tables();
    for (const char* t : {"C_SPKHDR", "C_SPKDTL", "C_RETHDR", "C_ORDHDR", "C_ORDDTL", "ACCOUNT", "C_GROUP"})
        open(t, Value(2))->CLOSE();
    set_sys("STRATEWIDTH"_sym, Value(8));
    const int32_t challan = write_layout("WK", kPlain, "CREATEWKFMT");
    const int32_t note = write_layout("WR", kPlain, "CREATEWRFMT", Value("o"));
    const int32_t order = write_layout("SO", kPlain, "CREATESOFMT");
    gui::Model::reset(qtgui::make_qt_backend());

    expect_pdf(
        print_doc_pdf(challan, "WK", printedtrade_samples::sales_challan(), 96, 24),
        {page(printedtrade_samples::kSalesChallanFirstPage), page(printedtrade_samples::kSalesChallanSecondPage)});
    expect_pdf(
        print_doc_pdf(note, "WR", printedtrade_samples::ws_credit_note(), 96, 30),
        {page(printedtrade_samples::kWsCreditNoteFirstPage), page(printedtrade_samples::kWsCreditNoteSecondPage)});
    expect_pdf(print_doc_pdf(order, "SO", printedtrade_samples::ws_sales_order(), 96, 40),
               {page(printedtrade_samples::kWsSalesOrder)});
}

// The purchase invoice paid by cheque, carried over a page with its goods
// returned on the last.
TEST_F(SecondEditionPdf, APurchaseInvoicePaidByChequeHoldsTheWordsOfItsPages) {
    for (const char* t : {"C_PD1MST", "C_PIHDR"}) open(t, Value(2))->CLOSE();
    printedtrade_samples::order_tables();
    set_sys("STRATEWIDTH"_sym, Value(8));
    const int32_t id = create_qx_format("PI", kPlain, {}, {});
    gui::Model::reset(qtgui::make_qt_backend());

    expect_pdf_rows(print_doc_pdf(id, "PI", printedtrade_samples::purchase_invoice(10), 96, 28),
                    {page(printedtrade_samples::kQxPurchaseInvoiceFirstPage),
                     page(printedtrade_samples::kQxPurchaseInvoiceSecondPage)});
}

// The first edition's small sales invoice in each layout of its format:
// plain and pre-printed, the transfer-out series, the VAT and MRP kinds, the
// remarks row of a multi-principal company, the medical rows.
class FirstEditionInvoiceLayoutsPdf : public DocPrintFixture {
protected:
    void TearDown() override {
        for (const auto& s : ui.shown) ADD_FAILURE() << s.caption << ": " << s.text;
        gui::Model::reset(gui::make_headless_backend());
        DocPrintFixture::TearDown();
    }
    void settings(const salesinvoice_samples::InvoiceLayout& c) {
        set_sys("MULTIPCOMP"_sym, Value(c.v.remarks));
        set_sys("MEDICAL"_sym, Value(c.v.medical));
    }
};

TEST_F(FirstEditionInvoiceLayoutsPdf, EachLayoutsPdfHoldsTheWordsOfItsPage) {
    using namespace salesinvoice_samples;
    std::vector<int32_t> ids;
    for (const InvoiceLayout& c : kInvoiceLayouts) {
        settings(c);
        ids.push_back(create_format("SI", c.v.stationery, c.answers));
    }
    robot.reset();
    gui::Model::reset(qtgui::make_qt_backend());
    for (size_t k = 0; k < ids.size(); ++k) {
        const InvoiceLayout& c = kInvoiceLayouts[k];
        SCOPED_TRACE(c.name);
        settings(c);
        const std::string file = "SI" + std::to_string(k) + ".PDF";
        expect_pdf(print_pdf(ids[k], "SI", {layout_invoice(c)}, kWidth, kLength, run_sales_invoice, file),
                   {layout_page(c)});
        EXPECT_EQ(read_file(dir.file(file)).substr(0, 5), "%PDF-");
    }
}

// The second edition's small sales invoice in each layout of its format,
// one copy plain (of the VAT kind and not) and pre-printed, 40 columns and
// two copies side by side, the firm's name in expanded print cut to its
// cell as on DOS.
class SalesInvoiceLayoutsPdf : public QxDocPrintFixture {
protected:
    void TearDown() override {
        for (const auto& s : ui.shown)
            if (s.kind != "yesno") ADD_FAILURE() << s.caption << ": " << s.text;
        gui::Model::reset(gui::make_headless_backend());
        QxDocPrintFixture::TearDown();
    }
};

TEST_F(SalesInvoiceLayoutsPdf, EachLayoutsPdfHoldsTheWordsOfItsPage) {
    using namespace salesinvoiceqx_samples;
    std::vector<int32_t> ids;
    for (const QxInvoiceLayout& c : kQxInvoiceLayouts)
        ids.push_back(create_qx_format("SI", c.stationery, {c.layout}, {c.vat}));
    const int32_t proforma = create_qx_format("PF", kPlain, {"Single Copy"}, {true});
    gui::Model::reset(qtgui::make_qt_backend());
    for (size_t k = 0; k < ids.size(); ++k) {
        const QxInvoiceLayout& c = kQxInvoiceLayouts[k];
        SCOPED_TRACE(std::string(c.layout) + (c.vat ? " VAT" : "") +
                     (c.stationery == kPlain ? " plain" : " pre-printed"));
        const std::string file = "SI" + std::to_string(k) + ".PDF";
        expect_pdf(print_qx_pdf(ids[k], "SI", {small_qx_invoice()}, 80, 30, run_qx_invoice, file), *c.expected);
        EXPECT_EQ(read_file(dir.file(file)).substr(0, 5), "%PDF-");
    }
    // The proforma invoice through the same format, two invoices in a run:
    // the first one's page as the single copy's, the second on a page of
    // its own with its own number.
    QxInvoice second = small_qx_invoice();
    second.no = 42;
    second.series = "B";
    const Pages pdf = print_qx_pdf(proforma, "PF", {small_qx_invoice(), second}, 80, 30, run_qx_invoice, "PF.PDF");
    ASSERT_EQ(pdf.size(), 2u);
    Pages first{pdf[0]};
    first.rules = {pdf.rules[0]};
    expect_pdf(first, {kOneCopyVat[0]});
    ASSERT_GE(pdf[1].size(), 3u);
    EXPECT_EQ(ink(pdf[1][2]).substr(0, 20), "VATINVOICENo.B000042");
}

}  // namespace otherdocspdf_qt_test
