// The documents printed beside the sales invoice (a credit note, a receipt,
// cheque leaves, a packing slip, a purchase invoice, an order form) through
// their default formats to a PDF on the Qt backend: read back with
// poppler's pdftotext, each page holds the characters of the page worked
// out by hand for the DOS text print of the same document (the formats'
// tests hold those pages), row by row.
#include <gtest/gtest.h>

#include "formats/defaults/printeddocs_samples.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"

namespace printeddocspdf_qt_test {

using namespace docprint_kit;
using namespace printeddocs_kit;
using namespace printeddocs_samples;

class PrintedDocPdf : public PrintedDocFixture {
protected:
    void SetUp() override {
        PrintedDocFixture::SetUp();
        note_tables();
        receipt_tables();
        slip_tables();
        purchase_tables();
        order_tables();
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
        const Pages pages = print_pdf(id, code, docs, width, length, std::move(run), std::string(code) + ".PDF");
        EXPECT_EQ(read_file(dir.file(std::string(code) + ".PDF")).substr(0, 5), "%PDF-") << code;
        return pages;
    }
};

// Every row holds the same characters as on the DOS page, the boxes and
// rules drawn, rows framed over the full page width among them. On a
// Windows page the face is proportional, fitted to the page by its average
// character: a cell of capitals that fills its columns (the order form's
// "TOTAL" and "NET AMOUNT") is measured wider than its room and is drawn
// condensed to it, every letter kept.
TEST_F(PrintedDocPdf, EachDocumentsPdfHoldsTheWordsOfItsPage) {
    set_sys("USEEXPIRY"_sym, Value(true));
    set_sys("BTNAME"_sym, Value("Batch"));
    const int32_t note = create_format("SR", kPlain, {"Cr/Dr Note"});
    const int32_t receipt = create_format("RC", kPlain, {});
    const int32_t cheque = create_format("CH", kPlain, {});
    const int32_t slip = create_format("PK", kPlain, {});
    const int32_t purchase = create_format("PI", kPlain, {"Purchase"});
    const int32_t order = create_format("OF", kPlain, {});
    on_qt();

    // The note's page is worked out with the batch caption "Batch No.", the
    // others with "Batch".
    set_sys("BTNAME"_sym, Value("Batch No."));
    expect_pdf(pdf(note, "SR", {Document{}}, 96, 48, note_run(note_lines(), note_values())), {page(kPlainCreditNote)});
    set_sys("BTNAME"_sym, Value("Batch"));
    expect_pdf(pdf(receipt, "RC", {Document{}}, 80, 36, receipt_run(receipt_by_cheque())), {page(kReceiptByCheque)});
    expect_pdf(pdf(cheque, "CH", cheque_leaves(), 80, 14, cheque_run),
               {page(kFirstChequeLeaf), page(kSecondChequeLeaf)});
    expect_pdf(pdf(slip, "PK", {packing_slip()}, 96, 40, slip_run(slip_lines(), slip_returns())), {page(kPackingSlip)});
    expect_pdf(
        pdf(purchase, "PI", {Document{}}, 96, 30, purchase_run(purchase_lines(), purchase_header(), purchase_values())),
        {page(kPurchaseInvoice)});
    expect_pdf(pdf(order, "OF", {order_form()}, 96, 40, order_run(order_lines(), kOrderInstructions, order_values())),
               {page(kOrderForm)});
}

}  // namespace printeddocspdf_qt_test
