// The second edition's sales invoice as its tests print it, to DOS text
// and to PDF: a small invoice and the page of each layout worked out by
// hand from the format's cells.
#pragma once

#include <string>

#include "formats/defaults/docprint_qx_testkit.h"

namespace salesinvoiceqx_samples {

using namespace docprint_kit;

// A rule of the box character, as iconv reads code page 437.
inline std::string rule(int n) {
    std::string s;
    // Each step adds one character, which is three bytes in UTF-8. So n counts printed columns,
    // and the string's size() is three times that.
    for (int i = 0; i < n; ++i) s += "\u2500";
    return s;
}

// ---- The pages worked out by hand (trailing blank lines of a page left
// out). The firm's name is 25 expanded characters; in 40 columns it is cut
// to its cell of 23, as the licence number to its 10; the blank expiry is
// the blank date's last seven (five) places.

inline const Pages kOneCopyVat = {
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
        "Items:  2 VAT 5%:15.49                                               -----------",
        "Total   319.25 Disc.   9.57VAT    15.49                     Net Amount    325.00",
        rule(80),
        "E. & O. E.Goods once sold will not be taken back.Subject to Nashik Jurisdiction.",
        "Goods checked and received in good condition                                    ",
    },
};
// Without VAT the number, date, doctor and patient share one row of 51 + 48 = 99 characters. It is
// longer than 80 because its last four cells are compressed; the doctor's name is cut to 13
// characters. The tax caption has five characters against four for VAT, so one blank fewer stands
// before the net amount.
inline const Pages kOneCopy = {
    {
        "SHREE GANESH DISTRIBUTORS       LST No.  27/1234/V  ",
        "12, Main Road, Canada Corner, Ph.(O)2571234(R)25798      DL No.    20B-NSK-101    ",
        "CASH   Bill No: A000041  Date:07/04/2026 Time 10:30Doctor:   DR. S. KULKAR Patient:  RAMESH  PATIL ",
        rule(80),
        "S.No. Qty.   Product Name          Packing    Batch No.     Expiry       AMOUNT",
        rule(80),
        "  1     10   PARACET 500 TAB       10X10      B2611       08/2027        182.00",
        "  2     3    COUGH SYRUP 100ML     100ML                    /            137.25",
        "Items:  2 VAT 5%:15.49                                               -----------",
        "Total   319.25 Disc.   9.57 Tax    15.49                    Net Amount    325.00",
        rule(80),
        "E. & O. E.Goods once sold will not be taken back.Subject to Nashik Jurisdiction.",
        "Goods checked and received in good condition                                    ",
    },
};
// The two blank lines at the top, the three after the number row and the two before the note are
// rows the format really prints. The first item follows straight on the third blank, because the
// brought-forward row prints nothing on a first page. The total still says VAT, as that caption
// follows the answer and not the paper.
inline const Pages kOneCopyPrePrinted = {
    {
        "",
        "",
        "CASH              A000041      07/04/2026      10:30          DR. S. KULKAR           RAMESH  PATIL ",
        "",
        "",
        "",
        "  1     10   PARACET 500 TAB       10X10      B2611       08/2027        182.00",
        "  2     3    COUGH SYRUP 100ML     100ML                    /            137.25",
        "Items:  2 VAT 5%:15.49                                               -----------",
        "Total   319.25 Disc.   9.57VAT    15.49                     Net Amount    325.00",
        "",
        "",
        "Goods checked and received in good condition                                    ",
    },
};
// The total row shows the shorter amounts: 15 characters for the total, 12 for the discount and 11
// for the tax, filled to 46, then 18 for the net amount. The tax text of the single copy has no
// place in this layout, and the address row leaves out the second telephone number.
inline const Pages kFortyColumnsVat = {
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
        "Items:  2                                            -----------",
        "Total   319.25 Disc.  9.57 VAT  15.49          NetAmt.    325.00",
        rule(64),
        " E.& O. E.                         Subject to Nashik Jurisdiction.",
        "Goods checked and received in good condition                    ",
    },
};
// Each row is the 40-column row, a gap and the row again; long ones are split into adjacent
// literals that the compiler joins, so a comma marks the end of a printed line. The second copy
// starts after 71 characters, but after 70 in the terms row (66 + 4) and after 47 in the firm row,
// where an expanded character counts as one here.
inline const Pages kDoubleCopyVat = {
    {
        "SHREE GANESH DISTRIBUTOTIN : 27/1234/V         SHREE GANESH DISTRIBUTOTIN : 27/1234/V  ",
        "12, Main Road, Canada Corner,Ph.2571234           Reg:20B-NSK-10       12, Main Road, Canada "
        "Corner,Ph.2571234           Reg:20B-NSK-10",
        "CASH   VAT INVOICE No : A000041   Date : 07/04/2026 Time : 10:30       CASH   VAT INVOICE No : A000041   Date "
        ": 07/04/2026 Time : 10:30",
        "Patient   :RAMESH  PATIL                                               Patient   :RAMESH  PATIL               "
        "                         ",
        "Doctor    :DR. S. KULKARNI                                             Doctor    :DR. S. KULKARNI             "
        "                         ",
        rule(64) + std::string("       ") + rule(65),
        " Qty.  Product Name        Packing Batch No.   Expiry     Amount        Qty.  Product Name        Packing "
        "Batch No.   Expiry     Amount",
        rule(64) + std::string("       ") + rule(65),
        "    10 PARACET 500 TAB     10X10   B2611       08/27      182.00           10 PARACET 500 TAB     10X10   "
        "B2611       08/27      182.00",
        "     3 COUGH SYRUP 100ML   100ML                 /        137.25            3 COUGH SYRUP 100ML   100ML       "
        "          /        137.25",
        "Items:  2                                            -----------       Items:  2                              "
        "              -----------",
        "Total   319.25 Disc.  9.57 VAT  15.49          NetAmt.    325.00       Total   319.25 Disc.  9.57 VAT  15.49  "
        "        NetAmt.    325.00",
        rule(64) + std::string("       ") + rule(65),
        " E.& O. E.                         Subject to Nashik Jurisdiction.     E.& O. E.                         "
        "Subject to Nashik Jurisdiction.",
        "Goods checked and received in good condition                           Goods checked and received in good "
        "condition                    ",
    },
};
// Two items, one without batch or expiry; discount, tax and a note.
// Net 319.25 - 9.57 + 15.49 = 325.17, rounded to 325.
inline QxInvoice small_qx_invoice() {
    // The format fills this to six places, 000041, and puts the series before it.
    QxInvoice d;
    d.no = 41;
    d.date = tablestest::date(2026, 4, 7);
    // Two blanks inside the name on purpose or not, they must come out unchanged: AllTrim takes
    // off only the outer ones, and the pages above show both.
    d.patient = "RAMESH  PATIL";
    d.doctor = "DR. S. KULKARNI";
    // Name, packing, batch, expiry, quantity and amount. The amounts are line totals, 182 + 137.25
    // = 319.25, and are not multiplied by the quantity.
    d.items = {{"PARACET 500 TAB", "10X10", "B2611", tablestest::date(2027, 8, 31), 10, 182},
               {"COUGH SYRUP 100ML", "100ML", "", Value(), 3, 137.25}};
    d.disc = 9.57;
    d.tax = 15.49;
    // Twelve characters, well under the 59 of its cell, so the single copy prints it in normal
    // type and the branch for compressed print is not taken.
    d.tax_string = "VAT 5%:15.49";
    d.note = "Goods checked and received in good condition";
    return d;
}

// Each layout of the small invoice, 80 columns by 30 lines: its name, its
// stationery, whether of the VAT kind, its page.
struct QxInvoiceLayout {
    // The text shown in the layout box, not its code, so it has to match the choice letter for
    // letter.
    const char* layout;
    int stationery;
    bool vat;
    // Points at one of the pages above, which last as long as the program; the table owns nothing.
    const Pages* expected;
};
// The pre-printed layout is printed only as a single copy, and the form without VAT only on plain
// paper. The narrow layouts appear with VAT alone.
inline const QxInvoiceLayout kQxInvoiceLayouts[] = {
    {"Single Copy", kPlain, true, &kOneCopyVat},
    {"Single Copy", kPlain, false, &kOneCopy},
    {"Single Copy", kPrePrinted, true, &kOneCopyPrePrinted},
    {"Single 40 Col.", kPlain, true, &kFortyColumnsVat},
    {"Double Copy", kPlain, true, &kDoubleCopyVat},
};

}  // namespace salesinvoiceqx_samples
