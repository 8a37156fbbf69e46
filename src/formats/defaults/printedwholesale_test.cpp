// The wholesale invoice of the first edition printed end to end: an
// invoice of the kit's company through the default format of its kind, to
// DOS text, the pages as they come out, a long one carried over pages.
#include <gtest/gtest.h>

#include "formats/defaults/printeddocs_testkit.h"

using rt::Value;

namespace printedwholesale_test_cpp {

using namespace docprint_kit;
using namespace printeddocs_kit;

// One item row of a wholesale invoice as its print publishes it.
struct WsLine {
    std::string product, pack, qty, taxrate, batch, mrp, rate;
    double disc = 0, value = 0;
    bool extdon = false;
    std::string schedule;
};

// The invoice run: the header, the items, and the footer on the last page;
// a page that fills up ends in the footer with the total carried forward,
// and the next begins with the header and the total brought forward.
DocumentRun wholesale_run(std::vector<WsLine> lines, std::map<std::string, Value> values) {
    return [lines, values](KNDOCPRINT& p, const Document& d, rt::dyn::PrivateFrame& frame) {
        InvoiceTables t;
        for (const char* name :
             {"CUSTTBL",  "PRODTBL",  "STOCKTBL", "NTTBL",    "HDRTBL",     "INVCUCODE",     "PRNINVNO", "INVDATE",
              "MQTY",     "MQTYFONT", "MPACK",    "CTAXRATE", "MRP",        "VRATE",         "MDISCTPR", "MVALUE",
              "MSHDCODE", "FINISHED", "NEWSTART", "TOTAMT",   "INVHEADING", "PRINTDUPLICATE"})
            frame.declare(rt::Symbol(name));
        publish(frame, values);
        set("CUSTTBL", Value(t.customer));
        set("PRODTBL", Value(t.product));
        set("STOCKTBL", Value(t.stock));
        set("NTTBL", Value(t.note));
        set("HDRTBL", Value(t.header));
        InvoiceTables::find(*t.customer, "CUCODE", d.customer);
        t.note->go_top();
        while (!t.note->eof() && !(d.note != 0 && t.note->get("NTNO"_sym).as_int() == d.note)) t.note->skip(1);
        tablestest::add(*t.stock, {{"STBHNO", Value("")}});
        set("INVCUCODE", Value(rt::padr(d.customer, 7)));
        set("PRNINVNO", Value(d.no));
        set("INVDATE", d.date);
        set("INVHEADING", Value(d.heading));
        set("PRINTDUPLICATE", Value(false));
        set("FINISHED", Value(false));
        set("NEWSTART", Value(true));
        set("TOTAMT", Value(0.0));

        p.block("FirstLine");
        const int bottom = static_cast<int>(num("BOTTOMLINE"));
        p.block("TopLine");
        for (const WsLine& l : lines) {
            if (!p.room_for(1 + bottom)) {
                p.block("BottomLine");
                p.eject();
                set("NEWSTART", Value(false));
                p.block("TopLine");
            }
            InvoiceTables::find(*t.product, "PDCODE", l.product);
            tablestest::edit(*t.stock, {{"STBHNO", Value(l.batch)}, {"STEXTDON", Value(l.extdon ? 1.5 : 0.0)}});
            set("MQTY", Value(l.qty));
            set("MQTYFONT", rt::dyn::get("_NORMAL"_sym));
            set("MPACK", Value(l.pack));
            set("CTAXRATE", Value(l.taxrate));
            set("MRP", Value(l.mrp));
            set("VRATE", Value(l.rate));
            set("MDISCTPR", Value(l.disc));
            set("MVALUE", Value(l.value));
            set("MSHDCODE", Value(l.schedule));
            p.block("ItemLine");
            set("TOTAMT", Value(round2(num("TOTAMT") + l.value)));
        }
        set("FINISHED", Value(true));
        p.block("BottomLine");
    };
}

class PrintedWholesale : public PrintedDocFixture {
protected:
    void SetUp() override {
        PrintedDocFixture::SetUp();
        auto taxes = open("TAXTYPE", Value(2));
        // A sale tax type with a surcharge: the footer gets its surcharge row.
        tablestest::add(*taxes, {{"TXSEQNO", Value("V1")},
                                 {"TXDESC", Value("VAT")},
                                 {"TXFLAG", Value("S")},
                                 {"TXRSTRATE", Value(12.5)},
                                 {"TXSCHRG", Value(10)}});
        taxes->CLOSE();
        open("CMHDR", Value(2))->CLOSE();
        set_sys("DISCTYPE"_sym, Value("P"));
        set_sys("EDTDISCTYPE"_sym, Value(false));
        set_sys("SCRATE"_sym, Value(10));
    }

    static Document invoice() {
        Document d;
        d.no = 214;
        d.date = tablestest::date(2024, 5, 14);
        d.customer = "SHAH";
        d.note = 1;
        return d;
    }

    // The footer's values of an invoice of that total: 2% discount, VAT
    // 12.5% on what is left with its 10% surcharge (none on a VAT invoice),
    // freight.
    static std::map<std::string, Value> totals(double total, bool surcharge = true) {
        const double disc = round2(total * 0.02);
        const double tax = round2((total - disc) * 0.125);
        const double sc = surcharge ? round2(tax * 0.10) : 0;
        const double net = std::round(total - disc + tax + sc - 25);
        return {{"mpaymode", Value("CREDIT")},  {"mamtwords", rt::call_function("AMTW"_sym, {Value(net), Value(true)})},
                {"abtamt", Value(0)},           {"ACString", Value("")},
                {"CDString", Value("Disc 2%")}, {"mDiscount", Value(disc)},
                {"mCDiscAmt", Value(0)},        {"vtaxstring", Value("VAT 12.5% on " + fixed(total - disc, 2))},
                {"INVTAXPRMPT", Value("VAT")},  {"tax", Value(tax)},
                {"mscamt", Value(sc)},          {"madscamt", Value(0)},
                {"rtaxstring", Value("")},      {"totcdamt", Value(0)},
                {"INVFreight", Value(25)},      {"INVOctroi", Value(0)},
                {"PRNNETAMT", Value(net)},      {"INVOTHADJ", Value(0)}};
    }
};

std::vector<WsLine> three_lines() {
    return {{.product = "P1",
             .pack = "10x10",
             .qty = "20+2",
             .taxrate = "12.5",
             .batch = "B2301",
             .mrp = "18.50",
             .rate = "14.20",
             .disc = 0,
             .value = 284.0},
            {.product = "CGH 12",
             .pack = "100ML",
             .qty = "12",
             .taxrate = "12.5",
             .batch = "CS901",
             .mrp = "65.00",
             .rate = "51.50",
             .disc = 5,
             .value = 618.0,
             .schedule = "H"},
            {.product = "A",
             .pack = "170ML",
             .qty = "6",
             .taxrate = "4",
             .batch = "",
             .mrp = "42.00",
             .rate = "33.60",
             .disc = 0,
             .value = 201.6}};
}

// A plain invoice on one page: the firm's heading, the boxed party with its
// licence, payment mode, number, code and date; the items with their tax
// rates and a schedule; the note, the amount in words, the discount, the
// tax with its surcharge, the other adjustment and the net amount.
TEST_F(PrintedWholesale, APlainInvoiceFitsOnePage) {
    const int32_t id = create_format("SI", kPlain, {"Wholesale", "INVOICE"});
    const Pages pages = print_dos(id, "SI", {invoice()}, 96, 48, wholesale_run(three_lines(), totals(1103.6)));
    expect_dos(pages, {page(R"~(
LST No:  27/1234/V   SHREE GANESH DISTRIBUTORS    Ph.:O:  2571234,R:  2579876
CST No.: 27/1234/C             12, Main Road, Canada Corner, Nashik             D.L.No.20B-NSK-10
                                                                    12, Main Road,Canada Corner
|
┌───────────────────────────────────────────────────────────────┬────────────┬──────────────────┐
│M/s SHAH  MEDICAL STORES                      D.L.No.NSK/20B/77│CREDIT│Inv.No.:   214    │
│    Shop 4, Station Road Nashik Road Nashik                    │   (SHAH)   │Date :  14/05/2024│
└───────────────────────────────────────────────────────────────┴────────────┴──────────────────┘
QTY.+F/R PACKING  TaxRt            PARTICULARS          BATCH NO.     MRP    RATE DISC%   AMOUNT
────────────────────────────────────────────────────────────────────────────────────────────────
  20+2   10x10     12.5             PARACET 500 TAB      B2301       18.50   14.20  0.00   284.00
   12    100ML     12.5             COUGH SYRUP 100ML    CS901       65.00   51.50  5.00   618.00(H)
    6    170ML     4                ANTACID GEL                      42.00   33.60  0.00   201.60
Goods checked and received in good condition
────────────────────────────────────────────────────────────────────────────────────────────────
 One Thousand Two Hundred Five Rupees                                                    1103.60
 Disc 2%                                                              LESS DISCOUNT        22.07
VAT 12.5% on 1081.53                                                  ADD VAT             135.19
                                                                      ADD  SURCHARGE @1    13.52
                                                                      LESS OTHER ADJ.      25.00
For SHREE GANESH DISTRIBUTORS                                         NET AMT.  1205.00
────────────────────────────────────────────────────────────────────────────────────────────────
All Subject to Nashik Jurisdiction Only.                                              E. & O. E.)~")});
}

// A VAT invoice too long for its page: the footer of the full page carries
// the total forward and names the next page, the next page's box says where
// it continues from and brings the total forward.
TEST_F(PrintedWholesale, ALongVatInvoiceCarriesItsTotalOverAPage) {
    const int32_t id = create_format("SI", kPlain, {"Wholesale", "VAT INVOICE"});
    std::vector<WsLine> lines;
    double total = 0;
    for (int i = 0; i < 12; ++i) {
        lines.push_back(three_lines()[i % 3]);
        total += lines.back().value;
    }
    const Pages pages = print_dos(id, "SI", {invoice()}, 96, 32, wholesale_run(lines, totals(total, false)));
    expect_dos(pages, {page(R"~(
TAX INVOICE            SHREE GANESH DISTRIBUTORS    Ph.:O:  2571234,R:  2579876
TIN No.:27/1234/V             12, Main Road, Canada Corner, Nashik             D.L.No.20B-NSK-10
                                                                    12, Main Road,Canada Corner
|
┌───────────────────────────────────────────────────────────────┬────────────┬──────────────────┐
│M/s SHAH  MEDICAL STORES                      D.L.No.NSK/20B/77│CREDIT│No.:     214│
│    Shop 4, Station Road Nashik Road Nashik                    │        TIN:        │Date :  14/05/2024│
└───────────────────────────────────────────────────────────────┴────────────┴──────────────────┘
QTY.+F/R PACKING  TaxRt            PARTICULARS          BATCH NO.     MRP    RATE DISC%   AMOUNT
────────────────────────────────────────────────────────────────────────────────────────────────
  20+2   10x10     12.5             PARACET 500 TAB      B2301       18.50   14.20  0.00   284.00
   12    100ML     12.5             COUGH SYRUP 100ML    CS901       65.00   51.50  5.00   618.00(H)
    6    170ML     4                ANTACID GEL                      42.00   33.60  0.00   201.60
  20+2   10x10     12.5             PARACET 500 TAB      B2301       18.50   14.20  0.00   284.00
   12    100ML     12.5             COUGH SYRUP 100ML    CS901       65.00   51.50  5.00   618.00(H)
    6    170ML     4                ANTACID GEL                      42.00   33.60  0.00   201.60
  20+2   10x10     12.5             PARACET 500 TAB      B2301       18.50   14.20  0.00   284.00
   12    100ML     12.5             COUGH SYRUP 100ML    CS901       65.00   51.50  5.00   618.00(H)
    6    170ML     4                ANTACID GEL                      42.00   33.60  0.00   201.60
|
────────────────────────────────────────────────────────────────────────────────────────────────
                                                                      Total c/f          3310.80
|
|
                                 Continued on  2
|
────────────────────────────────────────────────────────────────────────────────────────────────
All Subject to Nashik Jurisdiction Only.                                              E. & O. E.)~"),
                       page(R"~(
TAX INVOICE            SHREE GANESH DISTRIBUTORS    Ph.:O:  2571234,R:  2579876
TIN No.:27/1234/V             12, Main Road, Canada Corner, Nashik             D.L.No.20B-NSK-10
                                                                    12, Main Road,Canada Corner
|
┌───────────────────────────────────────────────────────────────┬────────────┬Continued From  1 ┐
│M/s SHAH  MEDICAL STORES                      D.L.No.NSK/20B/77│CREDIT│No.:     214│
│    Shop 4, Station Road Nashik Road Nashik                    │        TIN:        │Date :  14/05/2024│
└───────────────────────────────────────────────────────────────┴────────────┴──────────────────┘
QTY.+F/R PACKING  TaxRt            PARTICULARS          BATCH NO.     MRP    RATE DISC%   AMOUNT
────────────────────────────────────────────────────────────────────────────────────────────────
                                                                      Total b/f          3310.80
  20+2   10x10     12.5             PARACET 500 TAB      B2301       18.50   14.20  0.00   284.00
   12    100ML     12.5             COUGH SYRUP 100ML    CS901       65.00   51.50  5.00   618.00(H)
    6    170ML     4                ANTACID GEL                      42.00   33.60  0.00   201.60
Goods checked and received in good condition
────────────────────────────────────────────────────────────────────────────────────────────────
 Four Thousand Eight Hundred Forty Two Rupees                                            4414.40
 Disc 2%                                                              LESS DISCOUNT        88.29
VAT 12.5% on 4326.11                                                  ADD VAT             540.76
                                                                      LESS OTHER ADJ.      25.00
For SHREE GANESH DISTRIBUTORS                                         NET AMT.  4842.00
────────────────────────────────────────────────────────────────────────────────────────────────
All Subject to Nashik Jurisdiction Only.                                              E. & O. E.)~")});
}

// The same invoice on pre-printed stationery: blank rows where the paper
// has the heading and the box, the party, number, code and date in their
// places, the footer's amounts without captions.
TEST_F(PrintedWholesale, APrePrintedInvoicePrintsOnlyItsValues) {
    const int32_t id = create_format("SI", kPrePrinted, {"Wholesale", "INVOICE"});
    const Pages pages = print_dos(id, "SI", {invoice()}, 96, 40, wholesale_run(three_lines(), totals(1103.6)));
    expect_dos(pages, {page(R"~(
|
|
|
|
|
M/s  SHAH  MEDICAL STORES                             NSK/20B/77    CREDIT               214
     Shop 4, Station Road Nashik Road Nashik                        (SHAH)    Date : 14/05/2024
|
|
|
  20+2   10x10     12.5             PARACET 500 TAB      B2301       18.50   14.20  0.00   284.00
   12    100ML     12.5             COUGH SYRUP 100ML    CS901       65.00   51.50  5.00   618.00(H)
    6    170ML     4                ANTACID GEL                      42.00   33.60  0.00   201.60
Goods checked and received in good condition
|
 One Thousand Two Hundred Five Rupees                                                    1103.60
 Disc 2%                                                              LESS DISCOUNT        22.07
VAT 12.5% on 1081.53                                                                      135.19
                                                                                           13.52
                                                                                           25.00
                                                                                1205.00)~")});
}

}  // namespace printedwholesale_test_cpp
