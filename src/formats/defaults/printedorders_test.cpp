// Order forms printed end to end: an order of the kit's company to its
// supplier through the default format to DOS text, the page as it comes
// out.
#include <gtest/gtest.h>

#include "formats/defaults/printeddocs_testkit.h"

using rt::Value;

namespace printedorders_test_cpp {

using namespace docprint_kit;
using namespace printeddocs_kit;

class PrintedOrder : public PrintedDocFixture {
protected:
    void SetUp() override {
        PrintedDocFixture::SetUp();
        for (const char* t : {"FRFMHDR", "FRFMDTL", "ACADDRES"}) open(t, Value(2))->CLOSE();
        auto accounts = open("ACCOUNT", Value(2));
        tablestest::add(*accounts, {{"ACISNO", Value("CHEM01")}, {"ACNAME", Value("CHEMIST SUPPLY CO.")}});
        accounts->CLOSE();
    }
};

struct OrderLine {
    std::string product, pack;
    int cases = 0;
    double rate = 0, amount = 0;
};

// The order run: the header, the column captions, a line for each product,
// the footer and the footer instructions, four lines of them.
DocumentRun order_run(std::vector<OrderLine> lines, std::string instructions, std::map<std::string, Value> values) {
    return [lines, instructions, values](KNDOCPRINT& p, const Document& d, rt::dyn::PrivateFrame& frame) {
        auto hdr = tablestest::make_server("FRFMHDR", Value(true));
        auto dtl = tablestest::make_server("FRFMDTL", Value(true));
        auto account = tablestest::make_server("ACCOUNT", Value(true));
        auto product = tablestest::make_server("PRODUCT", Value(true));
        tablestest::add(*hdr, {{"FHDOCNAME", Value("PURCHASE ORDER")},
                               {"FHSEQNO", Value(d.no)},
                               {"FHDATE", d.date},
                               {"FHADDR1", Value("Plot 7, Bhosari MIDC")},
                               {"FHADDR2", Value("Pune")},
                               {"FHREFNO", Value(d.order_no)},
                               {"FHREFDATE", d.order_date}});
        InvoiceTables::find(*account, "ACISNO", d.customer);
        publish(frame, values);
        publish(frame, {{"FHTBL", Value(hdr)},
                        {"FDTBL", Value(dtl)},
                        {"ACCOUNTTBL", Value(account)},
                        {"PRODTBL", Value(product)},
                        {"HINSTR", Value("")},
                        {"HLINES", Value(0)},
                        {"FINSTR", Value(instructions)},
                        {"CURLINE", Value(0)},
                        {"SNO", Value(0)},
                        {"MPACK", Value()},
                        {"MAMT", Value()}});
        for (const char* layout : {"FFHEADER", "HEADERLINE", "SUBHEADER", "PAGEFOOTER", "PAGEHEADER", "FFFOOTER",
                                   "FOOTERLINE", "DETAILLINE", "SORTEDITEMS"})
            frame.declare(rt::Symbol(layout));
        p.block("FirstLine");
        p.block("ffHeader");
        p.block("SubHeader");
        double total = 0;
        int sno = 0;
        for (const OrderLine& l : lines) {
            tablestest::add(*dtl,
                            {{"FDPDCODE", Value(l.product)}, {"FDCASES", Value(l.cases)}, {"FDRATE", Value(l.rate)}});
            InvoiceTables::find(*product, "PDCODE", l.product);
            set("SNO", Value(++sno));
            set("MPACK", Value(l.pack));
            set("MAMT", Value(l.amount));
            p.block("DetailLine");
            total += l.amount;
        }
        set("MAMT", Value(total));
        p.block("ffFooter");
        for (int line = 1; line <= 4; ++line) {
            set("CURLINE", Value(line));
            p.block("FooterLine");
        }
        for (auto* t : {&hdr, &dtl, &account, &product}) (*t)->CLOSE();
    };
}

// An order of three products, one with cases, with an add/less line of
// freight: the boxed header, the captions without optional columns, the
// total in words, the net amount and the signature beside the fourth
// instruction line.
TEST_F(PrintedOrder, AnOrderFormPrintsItsBoxesItemsTotalsAndInstructions) {
    const int32_t id = create_format("OF", kPlain, {});
    const Document order{.no = 41,
                         .date = tablestest::date(2024, 5, 2),
                         .customer = "CHEM01",
                         .order_no = "Q-118",
                         .order_date = tablestest::date(2024, 4, 29)};
    const std::vector<OrderLine> lines = {
        {"P1", "10x10", 2, 12.4, 2480}, {"CGH 12", "100ML", 0, 50.5, 2424}, {"VITB", "1x10", 0, 33.6, 1008}};
    const std::map<std::string, Value> values = {{"PrintCompCode", Value(false)},
                                                 {"mTotQty", Value(false)},
                                                 {"mOrdQty1", Value(false)},
                                                 {"mOrdQty2", Value(false)},
                                                 {"mOrdQty3", Value(false)},
                                                 {"tamt", Value(6062.0)},
                                                 {"mwamt", Value("Rupees Six Thousand Sixty Two Only")},
                                                 {"mline1", Value("Add : Freight")},
                                                 {"mamt1", Value(150.0)},
                                                 {"mline2", Value("")},
                                                 {"mamt2", Value(0)}};
    const Pages pages = print_dos(
        id, "OF", {order}, 96, 40,
        order_run(
            lines,
            "Please supply at the earliest. Goods of short expiry will not be accepted. Bill in triplicate with GR.",
            values));
    expect_dos(pages, {page(R"~(
                                         PURCHASE ORDER
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│SHREE GANESH DISTRIBUTORS                      │
│12, Main Road, Canada Corner, Nashik                                       LST      :27/1234/V              │
│PHONE : (O) 2571234 (R) 2579876                                            C.S.T.   :27/1234/C              │
│                                                                           D.L.No.  :20B-NSK-101            │
├───────────────────────────────────────────────────┬──────────────────────────────────────────┤
│M/s CHEMIST SUPPLY CO.                             │NO. : 41              DATE:02/05/2024│
│    Plot 7, Bhosari MIDC                           │                                          │
│    Pune                                           │REF.  NO. : Q-118          DATE:29/04/2024│
├───────────────────────────────────────────────────┴──────────────────────────────────────────┤
│SNO.  PARTICULARS                                                                                                     PACKING      CASES       RATE       AMOUNT│
└──────────────────────────────────────────────────────────────────────────────────────────────┘
   1.  PARACET 500 TAB                                                                                                  10x10           2      12.40      2480.00
   2.  COUGH SYRUP 100ML                                                                                                100ML                  50.50      2424.00
   3.  VIT B  COMPLEX CAP                                                                                               1x10                   33.60      1008.00
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│Rupees Six Thousand Sixty Two Only                                            TOTAL    5912.00│
│                                                        Add : Freight                   150.00│
│                                                                         NET AMOUNT    6062.00│
└──────────────────────────────────────────────────────────────────────────────────────────────┘
                                                                   For SHREE GANESH DISTRIBUTORS
Please supply at the earliest. Goods of short expiry will not be
accepted. Bill in triplicate with GR.

                                                                                         Partner)~")});
}

}  // namespace printedorders_test_cpp
