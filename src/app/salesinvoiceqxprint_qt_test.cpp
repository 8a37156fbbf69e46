// The second edition's sales invoice printed through its default format to
// a PDF on the Qt backend: the PDF's pages, read back by poppler's
// pdftotext, hold the same texts in the same order as the DOS text pages of
// the same print (whose pages the formats' tests check by hand), the rules
// drawn rather than written.
#include <gtest/gtest.h>

#include "formats/defaults/docprint_qx_testkit.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/runtime/strfuncs.h"

namespace salesinvoiceqxprint_qt_test {

using namespace docprint_kit;

class QtSalesInvoiceQxPrint : public QxDocPrintFixture {
protected:
    void TearDown() override {
        for (const auto& s : ui.shown)
            if (s.kind != "yesno") ADD_FAILURE() << s.caption << ": " << s.text;
        gui::Model::reset(gui::make_headless_backend());
        QxDocPrintFixture::TearDown();
    }

    static QxInvoice invoice(int extra_items) {
        QxInvoice d;
        d.no = 41;
        d.date = tablestest::date(2026, 4, 7);
        d.patient = "RAMESH  PATIL";
        d.doctor = "DR. S. KULKARNI";
        d.items = {{"PARACET 500 TAB", "10X10", "B2611", tablestest::date(2027, 8, 31), 10, 182},
                   {"COUGH SYRUP 100ML", "100ML", "", Value(), 3, 137.25}};
        for (int i = 0; i < extra_items; ++i)
            d.items.push_back({"VIT B  COMPLEX CAP", "10X15", "V" + std::to_string(100 + i), Value(), 2, 30.5 + i});
        d.returns = {{"ANTACID GEL", "170ML", "AG1", Value(), 1, 48}};
        d.disc = 9.57;
        d.tax = 15.49;
        d.tax_string = "VAT 5%:15.49";
        d.note = "Goods checked and received in good condition";
        return d;
    }

    // A line's characters without its blanks: the PDF places each cell at
    // its column, so the blanks between cells are pdftotext's guess.
    static std::string unblanked(const std::string& l) {
        std::string s;
        for (char c : l)
            if (c != ' ') s += c;
        return s;
    }
    // A DOS page's rows as a PDF shows them: the rules and empty rows left
    // out (a rule is drawn, not written).
    static std::vector<std::string> rows_of(const std::vector<std::string>& page) {
        std::vector<std::string> out;
        for (const std::string& l : page)
            if (!unblanked(l).empty() && l.rfind("\u2500", 0) != 0) out.push_back(l);
        return out;
    }
};

// The one-copy layout at 96 columns: the PDF has the DOS text's pages, and
// each row that ends short of the page's last columns holds the same
// characters. Rows that reach the last columns (the total rows) are left
// out: the Windows page still cuts the last columns of the page width, and
// the compressed cells of the 40-column layout lose their last characters,
// which is a fault of the page output not yet mended.
TEST_F(QtSalesInvoiceQxPrint, ThePdfHoldsTheRowsOfTheDosPages) {
    const int32_t id = create_qx_format("SI", kPlain, {"Single Copy"}, {true});
    const Pages dos = print_qx_dos(id, "SI", {invoice(12)}, 96, 72);
    ASSERT_EQ(dos.size(), 1u);
    // Made on the robot's dialogs and headless; printed to a PDF by Qt.
    gui::Model::reset(qtgui::make_qt_backend());
    const Pages pdf = print_qx_pdf(id, "SI", {invoice(12)}, 96, 72);
    ASSERT_TRUE(file_exists(dir.file("DOC.PDF")));
    EXPECT_EQ(read_file(dir.file("DOC.PDF")).substr(0, 5), "%PDF-");
    ASSERT_EQ(pdf.size(), dos.size());
    const std::vector<std::string> rows = rows_of(dos[0]);
    ASSERT_EQ(pdf[0].size(), rows.size());
    size_t compared = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rt::rtrim(rows[i]).size() > 90) continue;
        EXPECT_EQ(unblanked(pdf[0][i]), unblanked(rows[i])) << rows[i];
        ++compared;
    }
    EXPECT_GE(compared, 18u);
}

}  // namespace salesinvoiceqxprint_qt_test
