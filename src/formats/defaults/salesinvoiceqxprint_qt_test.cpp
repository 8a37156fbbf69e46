// The second edition's sales invoice printed through its default format to
// a PDF on the Qt backend: the PDF's pages, read back by poppler's
// pdftotext, hold the same texts in the same order as the DOS text pages of
// the same print (whose pages the formats' tests check by hand), and,
// rendered by poppler's pdftoppm, draw the DOS pages' rules.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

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
    // The PDF's row shows the DOS row: the same characters (a cell of
    // expanded print keeps the characters its DOS width prints).
    static bool shows(const std::string& pdf_row, const std::string& dos_row) {
        return unblanked(pdf_row) == unblanked(dos_row);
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

// Each layout at its page sizes: the PDF has the DOS text's pages, and each
// row holds the same characters, the rows that reach the page's last
// columns (the total rows), the compressed cells of the 40-column layout
// and the footer rows at the end of a full page among them.
TEST_F(QtSalesInvoiceQxPrint, ThePdfHoldsTheRowsOfTheDosPages) {
    struct Case {
        const char* layout;
        int width;
        int length;
        int extra_items;
        int row_width;  // the widest rows of the layout reach this column
    };
    const Case cases[] = {{"Single Copy", 96, 72, 12, 96},
                          {"Single Copy", 80, 72, 12, 80},
                          {"Single Copy", 80, 24, 20, 80},
                          {"Single 40 Col.", 80, 24, 20, 40},
                          {"Single 40 Col.", 40, 72, 12, 40}};
    // The formats made on the robot's dialogs and the DOS text printed
    // headless; then the PDFs printed by Qt.
    const int32_t single = create_qx_format("SI", kPlain, {"Single Copy"}, {true});
    const int32_t narrow = create_qx_format("SI", kPlain, {"Single 40 Col."}, {true});
    auto format_of = [&](const Case& c) { return std::string(c.layout) == "Single Copy" ? single : narrow; };
    std::vector<Pages> dos;
    for (const Case& c : cases)
        dos.push_back(print_qx_dos(format_of(c), "SI", {invoice(c.extra_items)}, c.width, c.length));
    gui::Model::reset(qtgui::make_qt_backend());
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(std::string(c.layout) + " " + std::to_string(c.width) + "x" + std::to_string(c.length));
        ASSERT_FALSE(dos[k].empty());
        const std::string file = "DOC" + std::to_string(k) + ".PDF";
        const Pages pdf =
            print_qx_pdf(format_of(c), "SI", {invoice(c.extra_items)}, c.width, c.length, run_qx_invoice, file);
        ASSERT_TRUE(file_exists(dir.file(file)));
        EXPECT_EQ(read_file(dir.file(file)).substr(0, 5), "%PDF-");
        ASSERT_EQ(pdf.size(), dos[k].size());
        expect_drawn(pdf, dos[k]);
        size_t compared = 0, full_width = 0;
        for (size_t p = 0; p < pdf.size(); ++p) {
            const std::vector<std::string> rows = rows_of(dos[k][p]);
            ASSERT_EQ(pdf[p].size(), rows.size()) << "page " << p + 1;
            for (size_t i = 0; i < rows.size(); ++i) {
                EXPECT_TRUE(shows(pdf[p][i], rows[i])) << "page " << p + 1 << ":\n" << rows[i] << "\n" << pdf[p][i];
                if (rt::rtrim(rows[i]).size() + 3 > static_cast<size_t>(c.row_width)) ++full_width;
                ++compared;
            }
        }
        EXPECT_GE(compared, 18u);
        EXPECT_GE(full_width, 1u) << "a row reaches the page's last columns";
    }
}

}  // namespace salesinvoiceqxprint_qt_test
