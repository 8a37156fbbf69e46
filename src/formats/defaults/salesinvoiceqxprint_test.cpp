// The second edition's sales invoice printed end to end through its
// default format: each layout (one copy, one 40-column copy, two copies
// side by side) on DOS text against the pages worked out from the format's
// cells, plain and pre-printed paper, VAT or not, and a long invoice
// carried over pages with its sale-return and NAC sections.
#include "formats/defaults/salesinvoiceqx_samples.h"

namespace salesinvoiceqxprint_test {

using namespace docprint_kit;
using namespace salesinvoiceqx_samples;

// The sample from long_invoice() in the 80-column layout on pages of 24 lines. The header takes 7
// rows and the first page's items end at row 18, so 11 items fit: 319.25 for the two of the small
// invoice plus 30.50 to 38.50 gives 629.75 carried forward. "Items:" counts lines so far, not
// quantities, and includes returns and NAC lines, hence 11 and then 16. The note is expected on
// the last page only. Blanks at the end of a row are padding of its cells and are part of the
// comparison.
const Pages kOneCopyLong = {
    {
        "SHREE GANESH DISTRIBUTORS        TIN  :  27/1234/V  ",
        "12, Main Road, Canada Corner, Ph.(O)2571234(R)25798      DL No.    20B-NSK-101    ",
        "VAT INVOICE No. A000041        CASH  Patient : RAMESH  PATIL            ",
        " Date: 07/04/2026   Time:10:30              Doctor : DR. S. KULKARNI           ",
        rule(80),
        "S.No. Qty.   Product Name          Packing    Batch No.     Expiry       AMOUNT",
        rule(80),
        "  1     10   PARACET 500 TAB       10X10      B2611       08/2027        182.00",
        "  2     3    COUGH SYRUP 100ML     100ML                    /            137.25",
        "  3     2    VIT B  COMPLEX CAP    10X15      V100          /             30.50",
        "  4     2    VIT B  COMPLEX CAP    10X15      V101          /             31.50",
        "  5     2    VIT B  COMPLEX CAP    10X15      V102          /             32.50",
        "  6     2    VIT B  COMPLEX CAP    10X15      V103          /             33.50",
        "  7     2    VIT B  COMPLEX CAP    10X15      V104          /             34.50",
        "  8     2    VIT B  COMPLEX CAP    10X15      V105          /             35.50",
        "  9     2    VIT B  COMPLEX CAP    10X15      V106          /             36.50",
        "  10    2    VIT B  COMPLEX CAP    10X15      V107          /             37.50",
        "  11    2    VIT B  COMPLEX CAP    10X15      V108          /             38.50",
        "Items: 11 VAT 5%:15.49                                               -----------",
        "Continued On...2                                           Total c/f      629.75",
        rule(80),
        "E. & O. E.Goods once sold will not be taken back.Subject to Nashik Jurisdiction.",
    },
    {
        "SHREE GANESH DISTRIBUTORS        TIN  :  27/1234/V  ",
        "12, Main Road, Canada Corner, Ph.(O)2571234(R)25798      DL No.    20B-NSK-101    ",
        "VAT INVOICE No. A000041        CASH  Patient : RAMESH  PATIL            ",
        " Date: 07/04/2026   Time:10:30              Doctor : DR. S. KULKARNI           ",
        rule(80),
        "S.No. Qty.   Product Name          Packing    Batch No.     Expiry       AMOUNT",
        rule(80),
        "Continued From... 1                                      Total b/f       629.75",
        "  12    2    VIT B  COMPLEX CAP    10X15      V109          /             39.50",
        "  13    2    VIT B  COMPLEX CAP    10X15      V110          /             40.50",
        "  14    2    VIT B  COMPLEX CAP    10X15      V111          /             41.50",
        "",
        "Sale Return",
        "  15    1    ANTACID GEL           170ML      AG1           /             48.00",
        "",
        "NAC",
        "  16    2    ANTACID GEL           170ML      AG2           /             96.00",
        "Items: 16 VAT 5%:15.49                                               -----------",
        "Total   799.25 Disc.   9.57VAT    15.49                     Net Amount    805.00",
        rule(80),
        "E. & O. E.Goods once sold will not be taken back.Subject to Nashik Jurisdiction.",
        "Goods checked and received in good condition                                    ",
    },
};
// The same invoice in the narrow layout, whose compressed rows are 64 characters wide while the
// first row, in wider print, has 40; long texts are cut to their cells, as the firm's name is. The
// header is one row longer, so only 10 items fit before row 18 and the invoice needs a third page.
// Page 2 ends its body at row 16: a blank row, the NAC caption and its line would need three more,
// so the whole section opens page 3. Unlike the 80-column layout, the note is expected on every
// page.
const Pages kFortyColumnsLong = {
    {
        "SHREE GANESH DISTRIBUTOTIN : 27/1234/V  ",
        "12, Main Road, Canada Corner,Ph.2571234           Reg:20B-NSK-10",
        "CASH   VAT INVOICE No : A000041   Date : 07/04/2026 Time : 10:30",
        "Patient   :RAMESH  PATIL                                        ",
        "Doctor    :DR. S. KULKARNI                                      ",
        rule(64),
        " Qty.  Product Name        Packing Batch No.   Expiry     Amount",
        rule(64),
        "    10 PARACET 500 TAB     10X10   B2611       08/27      182.00",
        "     3 COUGH SYRUP 100ML   100ML                 /        137.25",
        "     2 VIT B  COMPLEX CAP  10X15   V100          /         30.50",
        "     2 VIT B  COMPLEX CAP  10X15   V101          /         31.50",
        "     2 VIT B  COMPLEX CAP  10X15   V102          /         32.50",
        "     2 VIT B  COMPLEX CAP  10X15   V103          /         33.50",
        "     2 VIT B  COMPLEX CAP  10X15   V104          /         34.50",
        "     2 VIT B  COMPLEX CAP  10X15   V105          /         35.50",
        "     2 VIT B  COMPLEX CAP  10X15   V106          /         36.50",
        "     2 VIT B  COMPLEX CAP  10X15   V107          /         37.50",
        "Items: 10                                            -----------",
        "Continued On...2                               Total c/f  591.25",
        rule(64),
        " E.& O. E.                         Subject to Nashik Jurisdiction.",
        "Goods checked and received in good condition                    ",
    },
    {
        "SHREE GANESH DISTRIBUTOTIN : 27/1234/V  ",
        "12, Main Road, Canada Corner,Ph.2571234           Reg:20B-NSK-10",
        "CASH   VAT INVOICE No : A000041   Date : 07/04/2026 Time : 10:30",
        "Patient   :RAMESH  PATIL                                        ",
        "Doctor    :DR. S. KULKARNI                                      ",
        rule(64),
        " Qty.  Product Name        Packing Batch No.   Expiry     Amount",
        rule(64),
        "Continued From... 1                       Total b/f       591.25",
        "     2 VIT B  COMPLEX CAP  10X15   V108          /         38.50",
        "     2 VIT B  COMPLEX CAP  10X15   V109          /         39.50",
        "     2 VIT B  COMPLEX CAP  10X15   V110          /         40.50",
        "     2 VIT B  COMPLEX CAP  10X15   V111          /         41.50",
        "",
        "Sale Return                                                     ",
        "     1 ANTACID GEL         170ML   AG1           /         48.00",
        "Items: 15                                            -----------",
        "Continued On...3                               Total c/f  703.25",
        rule(64),
        " E.& O. E.                         Subject to Nashik Jurisdiction.",
        "Goods checked and received in good condition                    ",
    },
    {
        "SHREE GANESH DISTRIBUTOTIN : 27/1234/V  ",
        "12, Main Road, Canada Corner,Ph.2571234           Reg:20B-NSK-10",
        "CASH   VAT INVOICE No : A000041   Date : 07/04/2026 Time : 10:30",
        "Patient   :RAMESH  PATIL                                        ",
        "Doctor    :DR. S. KULKARNI                                      ",
        rule(64),
        " Qty.  Product Name        Packing Batch No.   Expiry     Amount",
        rule(64),
        "Continued From... 2                       Total b/f       703.25",
        "",
        "NAC                                                             ",
        "     2 ANTACID GEL         170ML   AG2           /         96.00",
        "Items: 16                                            -----------",
        "Total   799.25 Disc.  9.57 VAT  15.49          NetAmt.    805.00",
        rule(64),
        " E.& O. E.                         Subject to Nashik Jurisdiction.",
        "Goods checked and received in good condition                    ",
    },
};

// Each test makes a format, prints sample invoices through it and compares whole pages with
// expected text, so a shift of a single blank in a cell fails the test.
class SalesInvoiceQxPrint : public QxDocPrintFixture {
protected:
    // Fourteen items, a sale return and a NAC line: 799.25 in all.
    static QxInvoice long_invoice() {
        // The small invoice brings two items worth 182.00 and 137.25, together 319.25, which the
        // expected pages rely on.
        QxInvoice d = small_qx_invoice();
        // Batches V100 to V111 at 30.50 to 41.50 add 432.00 and bring the items to 751.25. The
        // amounts all differ, so a line lost or repeated at a page break shows in the carried
        // totals. The empty expiry date prints as a bare slash.
        for (int i = 0; i < 12; ++i)
            d.items.push_back({"VIT B  COMPLEX CAP", "10X15", "V" + std::to_string(100 + i), Value(), 2, 30.5 + i});
        // The amount is given as positive but lowers the total: 751.25 less 48.00 is the 703.25
        // that the narrow layout carries to its third page.
        d.returns = {{"ANTACID GEL", "170ML", "AG1", Value(), 1, 48}};
        // A NAC amount is added: 703.25 plus 96.00 gives the 799.25 of the total row. Less the
        // discount of 9.57 and plus the tax of 15.49 that makes 805.17, and the expected net
        // amount is the whole 805.00.
        d.nac = {{"ANTACID GEL", "170ML", "AG2", Value(), 2, 96}};
        return d;
    }
    // The pages without their trailing blank lines; each page first checked
    // to be of the page length.
    static Pages trimmed(Pages pages, size_t length) {
        // The length is checked before rows are removed, since afterwards a short page could no
        // longer be told from a full one. Only rows with no characters go: a row of printed
        // blanks, such as an empty note's cell, stays and must be in the expected page. The check
        // is an EXPECT because a fatal gtest assertion cannot be used in a function that returns a
        // value.
        for (auto& p : pages) {
            EXPECT_EQ(p.size(), length);
            while (!p.empty() && p.back().empty()) p.pop_back();
        }
        return pages;
    }
    // A message box shown during a test fails it even when the pages match; only yes/no questions
    // are accepted.
    void TearDown() override {
        // ADD_FAILURE does not end the function, so each unexpected box is reported and the base
        // class still gets its TearDown.
        for (const auto& s : ui.shown)
            if (s.kind != "yesno") ADD_FAILURE() << s.caption << ": " << s.text;
        QxDocPrintFixture::TearDown();
    }
};

// The expected pages come with the cases in the table, so a layout added there is tested here
// without further code.
TEST_F(SalesInvoiceQxPrint, EachLayoutPrintsItsPageOnDosText) {
    for (const QxInvoiceLayout& c : kQxInvoiceLayouts) {
        // The trace names the layout, tax and paper of a failing case, which the loop would
        // otherwise hide.
        SCOPED_TRACE(std::string(c.layout) + (c.vat ? " VAT" : "") +
                     (c.stationery == kPlain ? " plain" : " pre-printed"));
        // A new format is made for each case, with one layout and its tax setting in the two
        // lists.
        const int32_t id = create_qx_format("SI", c.stationery, {c.layout}, {c.vat});
        // The format's id in the name gives the output of each case its own file.
        const std::string file = "SI" + std::to_string(id) + ".TXT";
        // The mismatch of one layout does not stop the loop, so one run reports all the layouts
        // that differ.
        EXPECT_EQ(trimmed(print_qx_dos(id, "SI", {small_qx_invoice()}, 80, 30, run_qx_invoice, file), 30), *c.expected);
    }
}

// A page that is full prints the footer with the next page's number and the
// total carried forward; the next page's header brings it forward. The
// sale-return and NAC sections open with their captions, and only the last
// page has the totals and the net amount.
TEST_F(SalesInvoiceQxPrint, ALongInvoiceCarriesItsTotalOverPages) {
    // A page of 24 lines is short enough to break this invoice; the other tests use 30 lines, on
    // which the small one fits a single page.
    const int32_t single = create_qx_format("SI", kPlain, {"Single Copy"}, {true});
    EXPECT_EQ(trimmed(print_qx_dos(single, "SI", {long_invoice()}, 80, 24), 24), kOneCopyLong);
    const int32_t narrow = create_qx_format("SI", kPlain, {"Single 40 Col."}, {true});
    // The paper is still 80 columns wide here, and the layout keeps to its own 64. The file name
    // is given so that this print does not share the default one with the print above.
    EXPECT_EQ(trimmed(print_qx_dos(narrow, "SI", {long_invoice()}, 80, 24, run_qx_invoice, "NARROW.TXT"), 24),
              kFortyColumnsLong);
}

// Two invoices of one run: each on pages of its own, its own number, items
// and totals; the proforma invoice has the same format.
TEST_F(SalesInvoiceQxPrint, TwoInvoicesOfARunEachStartAPage) {
    // Starts as a copy of the first invoice, so the patient, doctor and date stay equal and only
    // the fields changed below can make the second page differ.
    QxInvoice second = small_qx_invoice();
    second.no = 42;
    second.series = "B";
    // Leaves only the first item, 182.00, which is then also the net amount.
    second.items.pop_back();
    second.disc = 0;
    second.tax = 0;
    second.tax_string = "";
    second.note = "";
    const int32_t id = create_qx_format("PF", kPlain, {"Single Copy"}, {true});
    const Pages pages = trimmed(print_qx_dos(id, "PF", {small_qx_invoice(), second}, 80, 30), 30);
    // Fatal, because the checks below index the second page.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], kOneCopyVat[0]);
    // The series letter comes before the number, which is filled with zeros to six digits: B and
    // 42 give B000042.
    EXPECT_EQ(pages[1][2], "VAT INVOICE No. B000042        CASH  Patient : RAMESH  PATIL            ");
    // The first item's row equals that of the first invoice, serial number included, so numbering
    // starts again at 1 for each invoice.
    EXPECT_EQ(pages[1][7], kOneCopyVat[0][7]);
    // No tax text: its cell of 59 blank; no discount or tax: the net amount
    // alone; a blank note prints its blank cell.
    EXPECT_EQ(pages[1][8], "Items:  1 " + std::string(59, ' ') + "-----------");
    // The 59 blanks stand where the total, discount and tax would be; with the 21 characters of
    // the net amount they fill the 80 columns.
    EXPECT_EQ(pages[1][9], std::string(59, ' ') + " Net Amount    182.00");
    // Seven header rows, one item and five footer rows; fatal, as the next line reads the last of
    // them.
    ASSERT_EQ(pages[1].size(), 13u);
    EXPECT_EQ(pages[1][12], std::string(80, ' '));
}

}  // namespace salesinvoiceqxprint_test
