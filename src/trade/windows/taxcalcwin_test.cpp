#include "trade/windows/taxcalcwin.h"

#include <string>
#include <vector>

#include "platform/gui/winconst.h"
#include "trade/purchase.h"
#include "trade/sales.h"
#include "trade/windows/testkit.h"
#include "ui/windecl.h"

using namespace tradewintest;

namespace {

// A value of an entry form's control.
class FORMFIELD : public rt::Object {
    RT_CLASS(FORMFIELD)
public:
    // Registered under the name VALUE because the window reads a purchase control in two steps,
    // first the control and then its VALUE.
    Value VALUE;
};

const rt::Class& FORMFIELD::static_class() {
    static const rt::Class& c =
        rt::ClassDef<FORMFIELD>("FORMFIELD").creatable().ivar("VALUE", &FORMFIELD::VALUE).build();
    return c;
}

// The entry form of a document as the break-up reads it: its tax system,
// the sales totals and the purchase controls.
class DOCFORM : public rt::Object {
    RT_CLASS(DOCFORM)
public:
    Value TAXSYSTEM;
    // Plain numbers, since the window reads the sales totals straight from the header.
    double MINVSALEAMT = 0, MINVCDAMT = 0, MINVTOTAMT = 0, MINVGROSSAMT = 0, MINVLOTDISC = 0, MINVTAXAMT = 0,
           MINVSCAMT = 0, MINVADSCAMT = 0;
    // These hold FORMFIELD objects, not numbers, and are nil until SetUp fills them.
    Value ODCMPIDISCOUNT, ODCMPIFREIGHT, ODCMPIOTHADJ, ODCMPINETAMT;
};

// The window finds these members by name at run time, so each string has to match the symbol it
// asks for; a misspelling would compile and fail when the test runs.
const rt::Class& DOCFORM::static_class() {
    using D = DOCFORM;
    static const rt::Class& c = rt::ClassDef<D>("DOCFORM")
                                    .creatable()
                                    .ivar("TAXSYSTEM", &D::TAXSYSTEM)
                                    .ivar("MINVSALEAMT", &D::MINVSALEAMT)
                                    .ivar("MINVCDAMT", &D::MINVCDAMT)
                                    .ivar("MINVTOTAMT", &D::MINVTOTAMT)
                                    .ivar("MINVGROSSAMT", &D::MINVGROSSAMT)
                                    .ivar("MINVLOTDISC", &D::MINVLOTDISC)
                                    .ivar("MINVTAXAMT", &D::MINVTAXAMT)
                                    .ivar("MINVSCAMT", &D::MINVSCAMT)
                                    .ivar("MINVADSCAMT", &D::MINVADSCAMT)
                                    .ivar("ODCMPIDISCOUNT", &D::ODCMPIDISCOUNT)
                                    .ivar("ODCMPIFREIGHT", &D::ODCMPIFREIGHT)
                                    .ivar("ODCMPIOTHADJ", &D::ODCMPIOTHADJ)
                                    .ivar("ODCMPINETAMT", &D::ODCMPINETAMT)
                                    .build();
    return c;
}

// Every test starts with a new form whose sales totals are 0 and whose purchase controls exist but
// hold no number yet.
class TaxBreakUp : public TradeWindowFixture {
protected:
    rt::Ref<DOCFORM> form;

    void SetUp() override {
        TradeWindowFixture::SetUp();
        // Both classes are built here first, because rt::create below looks them up by symbol.
        FORMFIELD::static_class();
        DOCFORM::static_class();
        form = rt::ref_cast<DOCFORM>(rt::create("DOCFORM"_sym));
        for (Value* f : {&form->ODCMPIDISCOUNT, &form->ODCMPIFREIGHT, &form->ODCMPIOTHADJ, &form->ODCMPINETAMT})
            *f = Value(rt::create("FORMFIELD"_sym));
    }
    void form_value(Value& field, double v) { rt::assign(field, "VALUE"_sym, Value(v)); }

    // The form is the second argument, the place from which POSTINIT takes the header window; the
    // owner is left nil.
    rt::Ref<TAXCALCWINDOW> window() { return make<TAXCALCWINDOW>("TAXCALCWINDOW", {Value(), Value(form)}); }
    static Value grid(TAXCALCWINDOW& w) { return ui::control(w, "ODCTAXBREAKUPBROWSER"_sym); }
    // The grid's rows: each row's values joined by "|", numbers with two
    // decimals.
    static std::vector<std::string> rows(TAXCALCWINDOW& w, std::initializer_list<const char*> fields) {
        std::vector<std::string> out;
        // Walks the grid's own server from the top to the end, so calling this moves the window's
        // current row.
        const Value s = rt::access(grid(w), "SERVER"_sym);
        rt::send(s, "GOTOP"_sym);
        while (!rt::is_true(rt::access(s, "EOF"_sym))) {
            std::string line;
            for (const char* f : fields) {
                const Value v = rt::send(s, "FIELDGET"_sym, {Value(rt::Symbol(f))});
                // Numbers are trimmed but strings are not, so a code keeps its blanks: "SV1" comes
                // out with four trailing ones, and "  Rtn" keeps its two leading ones.
                line += (line.empty() ? "" : "|") +
                        (v.is_number() ? rt::alltrim(rt::str(v, 12, 2)) : rt::string_or_empty(v));
            }
            out.push_back(line);
            rt::send(s, "SKIP"_sym, {Value(1)});
        }
        return out;
    }
    // Columns are asked for from 1 but stored from 0, so element 3 is the footer of column 4.
    // Trimming removes the blanks the picture puts in front.
    static std::vector<std::string> footers(TAXCALCWINDOW& w, int count) {
        std::vector<std::string> out;
        for (int n = 1; n <= count; ++n)
            out.push_back(rt::alltrim(
                rt::string_or_text(rt::access(rt::send(grid(w), "GETCOLUMN"_sym, {Value(n)}), "FOOTER"_sym))));
        return out;
    }
    static std::string text(TAXCALCWINDOW& w, rt::Symbol member) {
        return rt::string_or_empty(rt::access(ui::control(w, member), "CAPTION"_sym));
    }
};

}  // namespace

TEST_F(TaxBreakUp, SalesRowsPerTaxTypeWithReturnsAndTheDocumentTotals) {
    // SV0 gets no amounts, so its absence from the expected rows shows that empty types are left
    // out.
    tax("SV0", {{"TXFLAG", Value("S")}});
    tax("SV1", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5)}});
    tax("SV2", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(12.5)}});
    auto ts = rt::ref_cast<SITAXSYSTEM>(rt::create("SITAXSYSTEM"_sym, {Value(taxes)}));
    ASSERT_EQ(ts->TAXITEMCOUNT, 3u);
    auto item = [&](const char* code) { return dynamic_cast<SITAXSYSITEM*>(ts->item(ts->SCANCURITEM(Value(code)))); };
    SITAXSYSITEM& sv1 = *item("SV1");
    // These give a product discount of 1000 - 900 = 100, a balance of 900 - 100 = 800, a lot
    // discount of 20 - 5 = 15, an invoice discount of (900 - 100 - 760) - 15 = 25 and a total of
    // 760 + 38 + 2 + 1 = 801.
    sv1.WODISCVAL = 1000, sv1.DISCTVAL = 900, sv1.CDVAL = 100, sv1.DISTDISC = 760, sv1.LOTDISC = 20, sv1.CDLOTDISC = 5;
    sv1.TAXVAL = 38, sv1.SCVAL = 2, sv1.ADSCVAL = 1, sv1.CDACAMT = 30;
    SITAXSYSITEM& sv2 = *item("SV2");
    sv2.CDRAMT = 50, sv2.CDRVAL = 45;  // nothing but returns
    form->TAXSYSTEM = Value(ts);
    // The header's figures differ from the sums of the rows, which shows where a footer comes
    // from: the rows' invoice discounts add up to 25 - 5 = 20, but the footer is 950 - 150 - 780 -
    // 15 = 5.
    form->MINVSALEAMT = 900, form->MINVCDAMT = 150, form->MINVTOTAMT = 950, form->MINVGROSSAMT = 780;
    form->MINVLOTDISC = 15, form->MINVTAXAMT = 38, form->MINVSCAMT = 2, form->MINVADSCAMT = 1;

    auto w = window();
    EXPECT_EQ(w->caption(), "Tax Calculation BreakUp");
    EXPECT_TRUE(rt::is_true(rt::send(*w, "INITSITAXLIST"_sym)));
    const auto fields = {"TAXTYPE", "SALEAMT", "PRODDISC", "CRNOTEAMT", "BALAMT",  "INVDISCAMT",
                         "TAXABLE", "TAXAMT",  "SCAMT",    "LOTDISC",   "TOTALAMT"};
    EXPECT_EQ(rows(*w, fields), (std::vector<std::string>{
                                    "SV1    |1000.00|100.00|100.00|800.00|25.00|760.00|38.00|3.00|15.00|801.00",
                                    "SV2    |0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00",
                                    "  Rtn|0.00|0.00|50.00|-50.00|-5.00|0.00|0.00|0.00|0.00|-45.00",
                                }));
    // The 30 on account lowers the notes footer to 150 - 30 = 120 and raises the last one to 780 +
    // 38 + 2 + 1 + 30 = 851.
    EXPECT_EQ(footers(*w, 11), (std::vector<std::string>{"Total ->", "1050.00", "100.00", "120.00", "800.00", "5.00",
                                                         "760.00", "38.00", "3.00", "15.00", "851.00"}));
    EXPECT_EQ(text(*w, "ODCTXTCDACAMT"_sym), "On Ac==      30.00");
    EXPECT_EQ(text(*w, "ODCTXTFOOTER"_sym), "");

    // Closing on the third row answers 3.
    robot->on_modal(Match::cls("TAXCALCWINDOW"), [](Dialog& d) {
        EXPECT_EQ(d.focus_name(), "DESTROY");
        d.focus("TAXBREAKUPBROWSER");
        d.key(gui::VK_DOWN);
        d.key(gui::VK_DOWN);
        d.click("DESTROY");
    });
    // SHOW does not return until the dialog closes, so the robot's script has to be registered
    // before this call. The reference in w outlives the window, which is why alive can still be
    // asked afterwards.
    EXPECT_EQ(rt::send(*w, "SHOW"_sym).as_int(), 3);
    EXPECT_FALSE(w->alive());
}

TEST_F(TaxBreakUp, PurchaseNetIsCheckedAgainstTheForm) {
    tax("PV1", {{"TXFLAG", Value("P")}});
    tax("PV2", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(5)}});
    auto ts = rt::ref_cast<PITAXSYSTEM>(rt::create("PITAXSYSTEM"_sym, {Value(taxes)}));
    ASSERT_EQ(ts->TAXITEMCOUNT, 2u);
    // The row shows a gross of 1000 + 40 = 1040 and a product discount of 40 - 10 = 30, while the
    // net stays 1000 because neither amount enters it.
    PITAXSYSITEM& pv1 = *ts->purchase_item(ts->SCANCURITEM(Value("PV1")));
    pv1.PIGAMT = 1000, pv1.PITAXABLE = 1000, pv1.PIDDAMT = 40, pv1.PILOTDIS = 10;
    PITAXSYSITEM& pv2 = *ts->purchase_item(ts->SCANCURITEM(Value("PV2")));
    pv2.CDACAMT = 30;  // taken on account only: no row
    form->TAXSYSTEM = Value(ts);
    form_value(form->ODCMPIDISCOUNT, 0);
    form_value(form->ODCMPIFREIGHT, 20);
    form_value(form->ODCMPIOTHADJ, 5);
    struct Case {
        double form_net;
        std::string footer;
    };
    // 955.009 is off by 0.009, below the 0.01 tolerance, and counts as equal. 960 is off by 5 and
    // gives the message with both amounts, the form's first.
    const Case cases[] = {
        // The system's net: 1000 less the 30 on account, less freight 20,
        // plus the other adjustment 5.
        {955, std::string(15, ' ') + "No Difference in Calculation" + std::string(15, ' ')},
        {955.009, std::string(15, ' ') + "No Difference in Calculation" + std::string(15, ' ')},
        {960, "Difference in Calculation ==      960.00 -      955.00 =        5.00"},
    };
    // One tax system serves all the rounds and finish runs on it in each, so the identical rows
    // and footers also show that repeating the calculation leaves the amounts unchanged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form_net);
        form_value(form->ODCMPINETAMT, c.form_net);
        auto w = window();
        rt::send(*w, "INITPITAXLIST"_sym);
        EXPECT_EQ(text(*w, "ODCTXTFOOTER"_sym), c.footer);
        EXPECT_EQ(rows(*w, {"TAXTYPE", "GAMT", "DDAMT", "CDAMT", "DISCAMT", "TAXABLEAMT", "NETAMT"}),
                  (std::vector<std::string>{"PV1    |1040.00|30.00|0.00|0.00|1000.00|1000.00"}));
        EXPECT_EQ(text(*w, "ODCTXTCDACAMT"_sym), "On Ac==      30.00");
        // Footer 4 leaves the amount on account out; footer 10 adds it to the net.
        const auto f = footers(*w, 10);
        EXPECT_EQ(f[3], "0.00");
        EXPECT_EQ(f[9], "1000.00");
        rt::send(*w, "DESTROY"_sym);
    }
}

TEST_F(TaxBreakUp, WithoutItemsTheGridIsEmpty) {
    // A tax system over no tax types says so as it is made.
    robot->answer_box(Match::cls("TBERRORBOX").text("No Tax Type Found"), "&Ok");
    // Two answers are queued because this test makes two tax systems without tax types, first the
    // purchase one and then the sales one, and each raises the box.
    robot->answer_box(Match::cls("TBERRORBOX").text("No Tax Type Found"), "&Ok");
    auto pts = rt::ref_cast<PITAXSYSTEM>(rt::create("PITAXSYSTEM"_sym, {Value(taxes)}));
    form->TAXSYSTEM = Value(pts);
    auto pw = window();
    rt::send(*pw, "INITPITAXLIST"_sym);
    EXPECT_TRUE(rows(*pw, {"TAXTYPE"}).empty());
    EXPECT_EQ(footers(*pw, 10), (std::vector<std::string>{"Total ->", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                                                          "0.00", "0.00", "0.00"}));
    rt::send(*pw, "DESTROY"_sym);

    auto sts = rt::ref_cast<SITAXSYSTEM>(rt::create("SITAXSYSTEM"_sym, {Value(taxes)}));
    form->TAXSYSTEM = Value(sts);
    // Without items the purchase footers are zero because they come from the tax system, whereas
    // the sales footers still show these header amounts: 100 + 0 for sales and 5 for tax.
    form->MINVSALEAMT = 100, form->MINVTAXAMT = 5;
    auto sw = window();
    rt::send(*sw, "INITSITAXLIST"_sym);
    EXPECT_TRUE(rows(*sw, {"TAXTYPE"}).empty());
    const auto f = footers(*sw, 11);
    EXPECT_EQ(f[1], "100.00");
    EXPECT_EQ(f[7], "5.00");
    rt::send(*sw, "DESTROY"_sym);
}

// Sends RESIZEBROWSER directly rather than through SHOW, so no dialog has to be answered. The list
// message comes first because the width is taken from the bound columns.
TEST_F(TaxBreakUp, TheWindowFitsItsGridsColumns) {
    tax("PV1", {{"TXFLAG", Value("P")}});
    form->TAXSYSTEM = Value(rt::create("PITAXSYSTEM"_sym, {Value(taxes)}));
    auto w = window();
    rt::send(*w, "INITPITAXLIST"_sym);
    rt::send(*w, "RESIZEBROWSER"_sym);
    auto* g = dynamic_cast<gui::Element*>(grid(*w).object_value());
    ASSERT_NE(g, nullptr);
    // Taken from the grid itself, so the check holds whatever widths the fonts give. The window
    // ends up 22 + 26 = 48 wider than the columns.
    const int total = static_cast<int>(rt::send(grid(*w), "TOTALCOLUMNWIDTH"_sym).as_int());
    EXPECT_EQ(g->size().width, total + 22);
    EXPECT_EQ(w->size().width, total + 22 + 26);
    rt::send(*w, "DESTROY"_sym);
}
