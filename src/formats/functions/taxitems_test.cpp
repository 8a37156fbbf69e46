// The per-tax-type amounts of a first-edition sales invoice: an invoice of
// three sales tax types (one with surcharge, one taxing free goods), a
// credit note and a return adjusted, a 2% invoice discount, priced by the
// trade library's tax system and read by the formats' functions, named in
// any case from compiled text and printed on a format report's DOS page.
#include <gtest/gtest.h>

#include "formats/print/fmtreportkn.h"

#include <fstream>
#include <iterator>
#include <string>

#include "core/printcodes.h"
#include "formats/functions/valuefunctions.h"
#include "formats/register.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "reports/fmtreport.h"
#include "trade/sales.h"
#include "trade/testkit.h"

namespace taxitems_test {

using namespace tradetest;

// A line array of the sales engine: quantity, free, rate, discount, type.
Value line(double q, double f, double r, double d = 0) {
    rt::Array a;
    for (Value v : {Value(q), Value(f), Value(r), Value(d), Value("%"), Value(0), Value("%"), Value("P01"), Value("B1"),
                    Value(), Value(0), Value(1), Value(0), Value(1)})
        a.add(v);
    return Value(a);
}

class InvoiceTaxItems : public TradeFixture {
protected:
    rt::dyn::PrivateFrame frame;
    rt::Ref<SITAXSYSTEM> system;

    void SetUp() override {
        TradeFixture::SetUp();
        formats::register_classes();
        // Items in code order: V12.5PC, V4, VF5; P4 is a purchase type.
        tax("V4", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}});
        tax("P4", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(4)}});
        tax("V12.5PC", {{"TXFLAG", Value("S")},
                        {"TXRSTRATE", Value(12.5)},
                        {"TXSCHRG", Value(10)},
                        {"TXSCON", Value("T")},
                        {"TXSCHAC", Value("SURCH")}});
        tax("VF5", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5)}, {"TXFQTYFLAG", Value(true)}});
        system = rt::ref_cast<SITAXSYSTEM>(rt::create("SITAXSYSTEM"_sym, {Value(taxes)}));
        ASSERT_EQ(system->TAXITEMCOUNT, 3u);
        // V4: 10 x 10 less 10%, and 5 (+1 free, untaxed) x 20.
        ASSERT_EQ(system->add_line(Value(taxes), Value(batches), Value("V4"), line(10, 0, 10, 10)), 2u);
        ASSERT_EQ(system->add_line(Value(taxes), Value(batches), Value("V4"), line(5, 1, 20)), 2u);
        // V12.5PC: 8 x 25. VF5: 10 (+2 free, taxed) x 10.
        ASSERT_EQ(system->add_line(Value(taxes), Value(batches), Value("V12.5PC"), line(8, 0, 25)), 1u);
        ASSERT_EQ(system->add_line(Value(taxes), Value(batches), Value("VF5"), line(10, 2, 10)), 3u);
        // On V4: a credit note of 20 adjusted, and goods of 10 returned.
        ASSERT_EQ(system->add_note(Value("V4"), Value(20)), 2u);
        auto returned = rt::ref_cast<CDAMTINFO>(rt::create("CDAMTINFO"_sym));
        returned->MAMT = 10;
        returned->CDTYPE = "R";
        ASSERT_EQ(system->add_note(Value("V4"), Value(returned)), 2u);
        system->finish(2);
        frame.declare("TAXSYS"_sym, Value(system));
        frame.declare("AMRPVALUES"_sym, Value(rt::Array{Value(260), Value(330), Value(125)}));
        frame.declare("AFMRPVALUES"_sym, Value(rt::Array{Value(0), Value(0), Value(25)}));
    }
    static double call(const char* name, const char* code) {
        return rt::call_function(rt::Symbol(name), {Value(code)}).as_number();
    }
};

// Worked by hand: V4 200 gross, 190 after its 10% product discount; less
// the credit note 20 gives 170, less 2% 166.60, taxed 6.66; the return
// (9.80 after 2%) is a note value beside it. V12.5PC: 200, 196 after 2%,
// tax 24.50, surcharge 10% of the tax 2.45. VF5: 100 and 20 free, 98 and
// 19.60 after 2%, both taxed at 5%: 5.88, of which 0.98 on the free goods.
TEST_F(InvoiceTaxItems, EachAmountOfEachTaxType) {
    struct Case {
        const char* fn;
        double v4, v125, vf5;
    };
    const Case cases[] = {
        {"SI_SALEAMT", 200, 200, 100},
        {"SI_PRODDISCAMT", 10, 0, 0},
        {"SI_CRNOTEAMT", 29.8, 0, 0},
        // 190 - 29.80 - 166.60: the return counts with the credit notes,
        // so the columns still add up to the value after discounts.
        {"SI_INVDISCAMT", -6.4, 4, 2},
        {"SI_TAXAMT", 6.66, 24.5, 5.88},
        {"SI_SCAMT", 0, 2.45, 0},
        {"SI_ADSCAMT", 0, 0, 0},
        {"SI_NETAMT", 173.26, 222.95, 103.88},
        {"SI_TAXABLEAMT", 166.6, 196, 117.6},
        {"SI_FTAXABLEAMT", 0, 0, 19.6},
        {"SI_FTAXAMT", 0, 0, 0.98},
        {"SI_MRPVALUE", 330, 260, 125},
        {"SI_FMRPVALUE", 0, 0, 25},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(call(c.fn, "V4"), c.v4, 1e-9) << c.fn;
        EXPECT_NEAR(call(c.fn, "V12.5PC"), c.v125, 1e-9) << c.fn;
        EXPECT_NEAR(call(c.fn, "VF5"), c.vf5, 1e-9) << c.fn;
        // A purchase type, a code the invoice does not use, a code that
        // only begins like one: no item, 0.
        for (const char* other : {"P4", "X9", "V", ""}) EXPECT_EQ(call(c.fn, other), 0) << c.fn << " " << other;
    }
}

TEST_F(InvoiceTaxItems, CodesMatchTrimmedAndCutToSevenAndMoveTheCurrentItem) {
    EXPECT_EQ(call("SI_TAXAMT", " V4 "), 6.66);
    EXPECT_EQ(system->CURITEMNO(), 2u);
    EXPECT_EQ(call("SI_TAXAMT", "V12.5PC-OLD"), 24.5);
    EXPECT_EQ(system->CURITEMNO(), 1u);
    // No match leaves the current item where it was.
    EXPECT_EQ(call("SI_SALEAMT", "V4X"), 0);
    EXPECT_EQ(system->CURITEMNO(), 1u);
}

TEST_F(InvoiceTaxItems, NamedInAnyCaseFromFormatText) {
    EXPECT_NEAR(rt::compile("SI_TaxAmt('V4') + si_scamt('V12.5PC') + SI_NetAmt(\"VF5\")")->eval({}).as_number(),
                6.66 + 2.45 + 103.88, 1e-9);
    EXPECT_EQ(rt::compile("Si_MrpValue('V4')")->eval({}).as_number(), 330);
}

TEST_F(InvoiceTaxItems, WithoutAnInvoicesTaxSystemTheLineRaises) {
    rt::dyn::PrivateFrame inner;
    inner.declare("TAXSYS"_sym, Value("not a tax system"));
    EXPECT_THROW(call("SI_TAXAMT", "V4"), rt::Error);
    inner.declare("TAXSYS"_sym, Value(system));
    inner.declare("AMRPVALUES"_sym, Value(rt::Array{Value(1)}));
    EXPECT_THROW(call("SI_MRPVALUE", "V4"), rt::Error) << "fewer values than items";
    EXPECT_EQ(call("SI_MRPVALUE", "V12.5PC"), 1);
}

TEST(InvoiceTaxItemsUnpublished, AFormatOutsideAnInvoiceRaises) {
    formats::register_classes();
    ASSERT_FALSE(rt::dyn::exists("TAXSYS"_sym));
    EXPECT_THROW(rt::compile("SI_TaxAmt('V4')")->eval({}), rt::Error);
}

// The tax rows of an invoice format on a dot-matrix page.
TEST_F(InvoiceTaxItems, TaxRowsPrintThroughAFormatReport) {
    formats::declare_format_environment(frame);
    auto report = rt::ref_cast<TBWINFMTREPORT>(rt::create("TBWINFMTREPORT"_sym));
    report->VALROUNDEDBY = 2;
    report->PAGEWIDTH = 40;
    report->COLUMNLIST = Value(rt::Array());
    auto codes = rt::ref_cast<core::FONTCONSTCLASS>(rt::create("FONTCONSTCLASS"_sym));
    report->FONT = Value(codes);
    const std::string spool = dir.file("PRNTMP.PRN");
    const int handle = rt::file_create(spool);
    ASSERT_GE(handle, 0);
    report->PTRHANDLE = Value(handle);
    report->PRINTOPT = 3;
    report->DOSBASED = true;
    report->LSETPRINTON = true;
    report->NCHECKPAGESKIP = 1;
    report->UPDATEFORFORMAT(Value(true));
    report->UPDATEFORDOSFORMAT();
    for (const char* code : {"V4", "VF5", "X9"}) {
        frame.declare("MTAX"_sym, Value(code));
        rt::compile(
            "ROut(mTax, 8), RROut(Tran(SI_TaxableAmt(mTax), '99999.99'), 10, _RIGHT), "
            "RROut(Tran(SI_TaxAmt(mTax), '9999.99'), 9, _RIGHT)")
            ->eval({});
    }
    rt::file_close(handle);
    std::ifstream in(spool, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto row = [](const char* code, const char* taxable, const char* tax) {
        return "\r\n" + rt::padr(code, 8) + rt::padl(taxable, 10) + rt::padl(tax, 9);
    };
    EXPECT_EQ(written, row("V4", "166.60", "6.66") + row("VF5", "117.60", "5.88") + row("X9", "0.00", "0.00"));
}

}  // namespace taxitems_test
