// Packing slips printed end to end: a slip of the kit's company with a
// sales-return slip beside it, through the default format to DOS text, the
// pages as they come out.
#include <gtest/gtest.h>

#include "formats/defaults/printeddocs_testkit.h"

using rt::Value;

namespace printedchallans_test_cpp {

using namespace docprint_kit;
using namespace printeddocs_kit;

class PrintedChallan : public PrintedDocFixture {
protected:
    void SetUp() override {
        PrintedDocFixture::SetUp();
        for (const char* t : {"PKHDR", "PACKING", "CRDRDTL", "ACCOUNT", "ACADDRES"}) open(t, Value(2))->CLOSE();
        auto accounts = open("ACCOUNT", Value(2));
        tablestest::add(*accounts, {{"ACISNO", Value("DS01")}, {"ACNAME", Value("Discount Allowed")}});
        accounts->CLOSE();
    }
};

struct SlipLine {
    std::string product, batch, qty, pack, mrp;
};
struct ReturnLine {
    std::string type, product, pack, batch, remark, account, remarks;
    double qty = 0, rate = 0, amount = 0;
};

// The packing slip's run: the header, an item line for each product, the
// sales-return slip, the footer of the last page.
DocumentRun slip_run(std::vector<SlipLine> lines, std::vector<ReturnLine> returns) {
    return [lines, returns](KNDOCPRINT& p, const Document& d, rt::dyn::PrivateFrame& frame) {
        auto header = tablestest::make_server("PKHDR", Value(true));
        auto packing = tablestest::make_server("PACKING", Value(true));
        auto customer = tablestest::make_server("CUSTOMER", Value(true));
        auto product = tablestest::make_server("PRODUCT", Value(true));
        auto notes = tablestest::make_server("CRDRDTL", Value(true));
        tablestest::add(*header, {{"PHSEQNO", Value(d.no)}});
        for (const SlipLine& l : lines)
            tablestest::add(*packing, {{"PKDATE", d.date}, {"PKPDCODE", Value(l.product)}, {"PKBHNO", Value(l.batch)}});
        packing->go_top();
        InvoiceTables::find(*customer, "CUCODE", d.customer);
        publish(frame, {{"PHTBL", Value(header)},
                        {"PACKTBL", Value(packing)},
                        {"CUSTTBL", Value(customer)},
                        {"PRODTBL", Value(product)},
                        {"CDTBL", Value(notes)},
                        {"PRINTDUPLICATE", Value(false)},
                        {"FINISHED", Value(false)},
                        {"NEWSTART", Value(true)},
                        {"MQTY", Value()},
                        {"MQTYFONT", Value()},
                        {"MPACK", Value()},
                        {"MRP", Value()},
                        {"MRATE", Value()},
                        {"MREMARK", Value()}});
        for (const char* layout : {"LINES", "PKFOOTER", "PKDETAIL", "PKRTN", "PRINTED"})
            frame.declare(rt::Symbol(layout));
        p.block("FirstLine");
        p.block("lines");
        for (const SlipLine& l : lines) {
            InvoiceTables::find(*product, "PDCODE", l.product);
            set("MQTY", Value(l.qty));
            set("MQTYFONT", rt::dyn::get("_NORMAL"_sym));
            set("MPACK", Value(l.pack));
            set("MRP", Value(l.mrp));
            p.block("PKDetail");
            packing->skip(1);
        }
        if (!returns.empty()) p.block("PKRtnHeader");
        for (const ReturnLine& r : returns) {
            tablestest::add(*notes, {{"CDTYPE", Value(r.type)},
                                     {"CDPDCODE", Value(r.product)},
                                     {"CDBHNO", Value(r.batch)},
                                     {"CDQTY", Value(r.qty)},
                                     {"CDAMOUNT", Value(r.amount)},
                                     {"CDPOSTAC", Value(r.account)},
                                     {"CDREMARKS", Value(r.remarks)}});
            if (!r.product.empty()) InvoiceTables::find(*product, "PDCODE", r.product);
            set("MPACK", Value(r.pack));
            set("MRATE", Value(r.rate));
            set("MREMARK", Value(r.remark));
            p.block("PKRtnDetail");
        }
        set("FINISHED", Value(true));
        p.block("PKFooter");
        for (auto* t : {&header, &packing, &customer, &product, &notes}) (*t)->CLOSE();
    };
}

// A slip of three products for a customer with a blank sales-tax number,
// and a sales return of a product and a money credit.
TEST_F(PrintedChallan, APlainPackingSlipPrintsItsBoxItemsReturnsAndFooter) {
    set_sys("BTNAME"_sym, Value("Batch"));
    const int32_t id = create_format("PK", kPlain, {});
    const Document slip{.no = 315, .date = tablestest::date(2024, 5, 14), .customer = "SHAH"};
    const std::vector<SlipLine> lines = {{"P1", "B2301", "10+1", "10x10", "18.50"},
                                         {"CGH 12", "CS901", "24", "100ML", "65.00"},
                                         {"A", "", "6", "170ML", "92.00"}};
    const std::vector<ReturnLine> returns = {
        {.type = "R",
         .product = "VITB",
         .pack = "1x10",
         .batch = "VB 12",
         .remark = "Damaged",
         .qty = 5,
         .rate = 33.6,
         .amount = 168},
        {.type = "C", .account = "DS01", .remarks = "Rate difference", .amount = 42.5}};
    const Pages pages = print_dos(id, "PK", {slip}, 96, 40, slip_run(lines, returns));
    expect_dos(pages, {page(R"~(
LST No: 27/1234/V    SHREE GANESH DISTRIBUTORS   Ph.:(O)  2571234,(R) 257987
CST No: 27/1234/C  12, Main Road, Canada Corner, Nashik                         D.L.No.20B-NSK-10
                                          PACKING SLIP
┌────────────────────────────────────────────────────────────────────────────┬─────────────────┐
│M/s SHAH  MEDICAL STORES                            D.L.No. NSK/20B/77      │ No.:315   │
│    Shop 4, Station Road                            LST:                    │ Date : 14/05/24 │
│    Nashik Road Nashik                                                      │                 │
└────────────────────────────────────────────────────────────────────────────┴─────────────────┘
QTY.+F/R  PACKING    CODE    PARTICULARS                                    BATCH           MRP
────────────────────────────────────────────────────────────────────────────────────────────────
10+1     10x10      P1      PARACET 500 TAB                                B2301         18.50
24       100ML      CGH 12  COUGH SYRUP 100ML                              CS901         65.00
6        170ML      A       ANTACID GEL                                                  92.00
Sales Return Slip Detail
Name                      Pack.      Qty. Batch         Rate Remark           Amount
VIT B  COMPLEX CAP        1x10       5.00 VB 12        33.60 Damaged          168.00
C:Discount Allowed:Rate difference                                             42.50
────────────────────────────────────────────────────────────────────────────────────────────────
                                                                  For SHREE GANESH DISTRIBUTORS


                                                                                         Partner)~")});
}

}  // namespace printedchallans_test_cpp
