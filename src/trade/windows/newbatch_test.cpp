/*
 * Exercises the new-batch dialog and its one-line VAT variant, without a screen, through a robot
 * that works the modal window. The fixture sets the prompts, rate bases, tax types and product
 * record that the windows read, and supplies a recording owner object. A test fills a window
 * through INITRATES, registers what the robot does inside the dialog and only then sends SHOW,
 * whose result tells whether the batch was handed over. Box answers are likewise registered before
 * SHOW, as the boxes come up while it runs.
 */
#include "trade/windows/newbatch.h"

#include <string>
#include <vector>

#include "platform/gui/control.h"
#include "platform/gui/winconst.h"
#include "trade/windows/testkit.h"

using namespace tradewintest;

namespace {

// An owner window of the new-batch windows: it takes the batch's rates
// when the window hands the batch over.
class BATCHOWNER : public rt::Object {
    RT_CLASS(BATCHOWNER)
public:
    // What the last handover delivered, in the order of the names in INITFROMBHWINDOW: batch
    // number, MRP, purchase rate, sale rate, tax code. Tests index into it, so index 2 is the
    // purchase rate.
    std::vector<std::string> received;
    int focused = 0;
    Value INITFROMBHWINDOW(rt::Args a) {
        rt::Object& w = *a[0].object_value();
        for (const char* n : {"MBHNO", "MMRP", "MPURRT", "MSALRT", "MTXCD"}) {
            const Value v = rt::access(ui::control(w, rt::Symbol(std::string("ODC") + n)), "VALUE"_sym);
            // Numbers are recorded as their printed text with the padding taken off, so 100 is
            // compared as "100.00"; a text loses its trailing blanks, so "PV2    " becomes "PV2".
            received.push_back(v.is_number() ? rt::alltrim(rt::str(v)) : rt::rtrim(rt::string_or_empty(v)));
        }
        return Value();
    }
    // Counts the calls instead of moving any focus, so a test can check that the closing window
    // gives the focus back to its owner exactly once.
    Value SETFOCUS(rt::Args) {
        ++focused;
        return Value();
    }
};

const rt::Class& BATCHOWNER::static_class() {
    static const rt::Class& c = rt::ClassDef<BATCHOWNER>("BATCHOWNER")
                                    .creatable()
                                    .method("INITFROMBHWINDOW", &BATCHOWNER::INITFROMBHWINDOW)
                                    .method("SETFOCUS", &BATCHOWNER::SETFOCUS)
                                    .build();
    return c;
}

class NewBatchWindow : public TradeWindowFixture {
protected:
    rt::Ref<BATCHOWNER> owner;

    void SetUp() override {
        TradeWindowFixture::SetUp();
        // The class has to be built before the next line can create an object of it by name.
        BATCHOWNER::static_class();
        owner = rt::ref_cast<BATCHOWNER>(rt::create("BATCHOWNER"_sym));
        // The trailing blanks here and in the trade rate's prompt are deliberate: the opening test
        // expects captions with the blanks removed, "New Lot Entry" and "Trade Rt".
        set_sys("BHPRMPT"_sym, Value("Lot  "));
        set_sys("LTPRMPT"_sym, Value("L.T."));
        set_sys("TRADERTPRMPT"_sym, Value("Trade Rt "));
        set_sys("USEEXPIRY"_sym, Value(true));
        set_sys("INCLUDETPR"_sym, Value(true));
        // These bases are the defaults of the tests: sale rate from the purchase rate (PRT),
        // purchase rate moving with the MRP (MRT). Tests that need others set them before they
        // make a window.
        set_sys("SALRTBASIS"_sym, Value("PRT"));
        set_sys("PURRTBASIS"_sym, Value("MRT"));
        // Two purchase types and one sales type: PV1 gives the round 5% used in the VAT checks,
        // PV2 is the product's own code, and SV1 is there to be refused as no purchase type.
        tax("PV1", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(5)}, {"TXVATFLAG", Value(true)}});
        tax("PV2", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(12.5)}, {"TXVATFLAG", Value(true)}});
        tax("SV1", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5)}});
        auto products = make_server("PRODUCT", Value(2), Value("PD_CD"));
        add(*products, {{"PDCODE", Value("P001")}, {"PDPTXSEQNO", Value("PV2")}});
        // Closed again so that the windows under test open the product table themselves.
        products->CLOSE();
    }

    // A window filled with MRP 100, purchase 70, sale 80, wholesale 90,
    // trade 65 and the tax code given.
    rt::Ref<CNEWBATCHWINDOW> window(const Value& code = Value("PV1")) {
        auto w = make<CNEWBATCHWINDOW>("CNEWBATCHWINDOW", {Value(), Value(), Value(), Value(owner)});
        // INITRATES takes its values by position. The "I" makes the local tax inclusive, which is
        // why its rate edit starts out disabled, and the expiry of March 2016 lies far enough
        // ahead to raise no expiry warning.
        rt::send(*w, "INITRATES"_sym,
                 {Value("P001"), Value("B1"), Value(100.0), Value(0.0), Value(80.0), Value(70.0), Value(75.0),
                  Value(90.0), Value("I"), Value(0.0), date(2016, 3, 1), code, Value(65.0)});
        return w;
    }
    // SHOW's flags: every control editable, the rates not taken again.
    static std::vector<Value> all_editable() {
        std::vector<Value> a;
        // Thirteen flags, of which only the eleventh (index 10) is false.
        for (int i = 0; i < 13; ++i) a.push_back(Value(i != 10));
        return a;
    }
    static double value(Dialog& d, const char* name) { return num(d.peek(name)); }
};

}  // namespace

TEST_F(NewBatchWindow, OpensWithItsPromptsAndTheRatesItWasGiven) {
    auto w = window();
    EXPECT_EQ(w->caption(), "New Lot Entry");
    EXPECT_EQ(rt::string_or_empty(rt::access(ui::control(*w, "ODCSC_BHNO"_sym), "CAPTION"_sym)), "Lot");
    // The local tax caption is put together from the prompt and "Rt.", so "L.T." gives "L.T.Rt.".
    EXPECT_EQ(rt::string_or_empty(rt::access(ui::control(*w, "ODCSC_LTRT"_sym), "CAPTION"_sym)), "L.T.Rt.");
    EXPECT_EQ(rt::string_or_empty(rt::access(ui::control(*w, "ODCSC_TRADERT"_sym), "CAPTION"_sym)), "Trade Rt");
    const Value label = rt::access(ui::control(*w, "ODCMWSALRT"_sym), "HYPERLABEL"_sym);
    EXPECT_EQ(rt::string_or_empty(rt::access(label, "HELPCONTEXT"_sym)), "C_Batch_WSALRT");
    // The batch table's field specs; the wholesale rate, which has no
    // field there, a rate's.
    auto shape = [&](const char* member) {
        const Value s = rt::access(ui::control(*w, rt::Symbol(member)), "FIELDSPEC"_sym);
        return rt::string_or_empty(rt::access(s, "VALTYPE"_sym)) +
               std::to_string(rt::access(s, "LENGTH"_sym).as_long()) + "." +
               std::to_string(rt::access(s, "DECIMALS"_sym).as_long());
    };
    EXPECT_EQ(shape("ODCMLT"), "C1.0");
    EXPECT_EQ(shape("ODCMLTRT"), "F5.2");
    EXPECT_EQ(shape("ODCMTPR"), "F7.2");
    EXPECT_EQ(shape("ODCMPURRT"), "F8.2");
    EXPECT_EQ(shape("ODCMWSALRT"), "F8.2");
    EXPECT_DOUBLE_EQ(num(w->PWSALRT), 90);
    // The code is held padded to seven characters, here three letters and four blanks.
    EXPECT_EQ(rt::string_or_empty(w->PTXCD), "PV1    ");
    // A code that is no purchase tax type gives way to the product's.
    auto other = window(Value("SV1"));
    EXPECT_EQ(rt::string_or_empty(other->PTXCD), "PV2    ");
    rt::send(*other, "DESTROY"_sym);
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(NewBatchWindow, LeavingAnEditDerivesTheDependentRates) {
    struct Case {
        const char* what;
        const char* sale_basis;
        const char* purchase_basis;
        const char* edit;
        const char* typed;
        double sale, purchase, trade, wholesale;
    };
    const Case cases[] = {
        // Wholesale follows the MRP whatever the basis; MRT moves trade
        // and purchase rates, the sale rate comes from the purchase rate
        // before that.
        {"MRP on MRT", "PRT", "MRT", "MMRP", "120", 70, 84, 78, 108},
        {"MRP on TAT", "UDF", "TAT", "MMRP", "110", 88, 70, 65, 99},
        {"purchase on PRT", "PRT", "TAT", "MPURRT", "75", 75, 75, 65, 90},
        {"purchase on UDF", "UDF", "TAT", "MPURRT", "75", 80, 75, 65, 90},
        {"unchanged trade on TAT", "UDF", "TAT", "MTRADERT", "65", 80, 70, 65, 90},
    };
    // Each case gets a window of its own, made after the bases are set, so no rate carries over
    // from the case before. With the MRP going from 100 to 120 on MRT, purchase goes from 70 to
    // 84, trade from 65 to 78 and wholesale from 90 to 108, all by the factor 1.2. On UDF a rise
    // to 110 takes the sale rate from 80 to 88.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_sys("SALRTBASIS"_sym, Value(c.sale_basis));
        set_sys("PURRTBASIS"_sym, Value(c.purchase_basis));
        auto w = window();
        robot->on_modal(Match::cls("CNEWBATCHWINDOW"), [&](Dialog& d) {
            d.set(c.edit, c.typed);
            // The rates are derived when the edit loses the focus, so the Tab is what triggers
            // them.
            d.type("\t");
            EXPECT_DOUBLE_EQ(value(d, "MSALRT"), c.sale);
            EXPECT_DOUBLE_EQ(value(d, "MPURRT"), c.purchase);
            EXPECT_DOUBLE_EQ(value(d, "MTRADERT"), c.trade);
            EXPECT_DOUBLE_EQ(value(d, "MWSALRT"), c.wholesale);
            d.click("RETURNTOOWNER");
        });
        EXPECT_TRUE(rt::is_true(rt::send(*w, "SHOW"_sym, all_editable())));
    }
}

TEST_F(NewBatchWindow, ASaleRateOfZeroIsAlwaysDerivedAndThePurchaseRateGivesTheVat) {
    set_sys("SALRTBASIS"_sym, Value("UDF"));
    auto w = window();
    robot->on_modal(Match::cls("CNEWBATCHWINDOW"), [&](Dialog& d) {
        // The basis is UDF, under which a purchase rate alone leaves the sale rate as it is; only
        // the zero makes the window derive one here.
        d.set("MSALRT", "0");
        d.set("MPURRT", "80");
        d.type("\t");
        EXPECT_GT(value(d, "MSALRT"), 0);
        EXPECT_DOUBLE_EQ(num(w->MVATPERUNIT), 4);  // 5% on 80
        d.click("RETURNTOOWNER");
    });
    rt::send(*w, "SHOW"_sym, all_editable());
}

TEST_F(NewBatchWindow, AManufacturingMonthAfterTheWorkingMonthIsRefusedAndKeepsTheFocus) {
    auto w = window();
    robot->on_modal(Match::cls("CNEWBATCHWINDOW"), [&](Dialog& d) {
        // The month after the working month: the box answered below comes up and the focus stays
        // on the edit. The two dates that follow are accepted and let the Tab move on to the
        // expiry.
        d.set("MMFGDATE", "08/14");
        d.type("\t");
        EXPECT_EQ(d.focus_name(), "MMFGDATE");
        d.set("MMFGDATE", "07/14");  // this month
        d.type("\t");
        EXPECT_EQ(d.focus_name(), "MEXPIRY");
        d.set("MMFGDATE", "12/13");  // an earlier year
        d.type("\t");
        EXPECT_EQ(d.focus_name(), "MEXPIRY");
        d.click("RETURNTOOWNER");
    });
    robot->answer_box(Match::cls("TBINFOBOX").text("Mfg Date Should Less Than Current Date"), "&Ok");
    EXPECT_TRUE(rt::is_true(rt::send(*w, "SHOW"_sym, all_editable())));
}

TEST_F(NewBatchWindow, CloseHandsTheBatchToTheOwnerAfterTheExpiryWarning) {
    auto w = window();
    robot->on_modal(Match::cls("CNEWBATCHWINDOW"), [&](Dialog& d) {
        // A month before the working month, so that closing raises the expiry warning, which
        // carries the "Lot" prompt.
        d.set("MEXPIRY", "06/14");
        d.select("MTXCD", "PV2    ");  // another tax code: the sale rate follows the purchase rate (PRT)
        d.click("RETURNTOOWNER");
    });
    robot->answer_box(Match::cls("TBINFOBOX").text("Lot Already Expired !"), "&Ok");
    EXPECT_TRUE(rt::is_true(rt::send(*w, "SHOW"_sym, all_editable())));
    // The sale rate arrives as 70.00 and not as the 80 it was filled with, since choosing PV2
    // derived it again from the purchase rate.
    EXPECT_EQ(owner->received, (std::vector<std::string>{"B1", "100.00", "70.00", "70.00", "PV2"}));
    EXPECT_EQ(owner->focused, 1);
    EXPECT_FALSE(w->alive());
}

TEST_F(NewBatchWindow, PageDownAloneClosesAndEscapeHandsNothingOver) {
    auto w = window();
    robot->on_modal(Match::cls("CNEWBATCHWINDOW"), [&](Dialog& d) {
        d.focus("MMRP");
        // With Ctrl held the key must not close the dialog; the bare key after it does.
        d.key(gui::VK_NEXT, gui::test::kCtrl);
        EXPECT_TRUE(d.is_open());
        d.key(gui::VK_NEXT);
    });
    EXPECT_TRUE(rt::is_true(rt::send(*w, "SHOW"_sym, all_editable())));
    EXPECT_EQ(owner->received.size(), 5u);

    // Both windows share the one owner, so the first handover is cleared before the second window
    // is checked for none.
    owner->received.clear();
    auto esc = window();
    robot->on_modal(Match::cls("CNEWBATCHWINDOW"), [&](Dialog& d) { d.type("\x1b"); });
    EXPECT_FALSE(rt::is_true(rt::send(*esc, "SHOW"_sym, all_editable())));
    EXPECT_TRUE(owner->received.empty());
}

TEST_F(NewBatchWindow, InclusiveLocalTaxClearsAndLocksItsRate) {
    auto w = window();
    robot->on_modal(Match::cls("CNEWBATCHWINDOW"), [&](Dialog& d) {
        EXPECT_FALSE(d.control("MLTRT").enabled());
        d.click("MRBEXEC");
        // Choosing the extra tax opens the rate edit; going back to inclusive must both drop the 4
        // typed there and lock the edit again.
        EXPECT_TRUE(d.control("MLTRT").enabled());
        d.set("MLTRT", "4");
        d.click("MRBINC");
        EXPECT_DOUBLE_EQ(value(d, "MLTRT"), 0);
        EXPECT_FALSE(d.control("MLTRT").enabled());
        d.click("RETURNTOOWNER");
    });
    rt::send(*w, "SHOW"_sym, all_editable());
}

TEST_F(NewBatchWindow, ALotNumberIsCheckedAgainstEveryBatch) {
    // The lot belongs to another product, P009, while the window is filled for P001; number 100 is
    // still refused and the unused 200 accepted.
    batch("P009", "X1", {{"LOTNO", Value(100)}});
    auto w = window();
    const Value edit = ui::control(*w, "ODCMBHNO"_sym);
    EXPECT_FALSE(rt::is_true(rt::send(*w, "GLOBALUNIQUECHECK"_sym, {Value(100), edit, Value(false)})));
    EXPECT_TRUE(rt::is_true(rt::send(*w, "GLOBALUNIQUECHECK"_sym, {Value(200), edit, Value(false)})));
    EXPECT_TRUE(rt::is_true(rt::access(Value(w), "ISAPPENDMODE"_sym)));
    rt::send(*w, "DESTROY"_sym);
}

// ---- the one-line variant

TEST_F(NewBatchWindow, TheVatVariantPadsTheCodeAndWritesTheVatIntoItsDisabledEdit) {
    set_sys("COMPOSITION"_sym, Value(false));
    // This variant takes the owner as its only creation argument, where the full dialog has it as
    // the fourth.
    auto w = make<QZNEWBATCHWINDOW>("QZNEWBATCHWINDOW", {Value(owner)});
    EXPECT_EQ(w->layout()->du.width, 320);
    EXPECT_EQ(w->layout()->du.height, 22);
    auto fill = [&](const char* code) {
        rt::send(*w, "INITRATES"_sym,
                 {Value("P001"), Value("B2"), Value(100.0), Value(0.0), Value(80.0), Value(70.0), Value(75.0),
                  Value(90.0), Value("I"), Value(0.0), date(2016, 3, 1), Value(code), Value(65.0)});
    };
    fill("SV1");
    EXPECT_EQ(rt::string_or_empty(w->PTXCD), "SV1    ");  // no fall-back to the product's code
    fill("PV1");
    EXPECT_EQ(rt::string_or_empty(w->PTXCD), "PV1    ");
    EXPECT_TRUE(w->OWNERWINDOW.is_object());
    robot->on_modal(Match::cls("QZNEWBATCHWINDOW"), [&](Dialog& d) {
        EXPECT_FALSE(d.control("MVATPERUNIT").enabled());
        // Only the MRP changes, and the rates that the full dialog would scale by 1.1 on MRT have
        // to stay at 90 and 70.
        d.set("MMRP", "110");
        d.type("\t");
        EXPECT_DOUBLE_EQ(value(d, "MWSALRT"), 90);  // no wholesale, trade or purchase rate derived
        EXPECT_DOUBLE_EQ(value(d, "MPURRT"), 70);
        d.set("MPURRT", "72");
        d.type("\t");
        EXPECT_DOUBLE_EQ(value(d, "MSALRT"), 72);
        EXPECT_DOUBLE_EQ(value(d, "MVATPERUNIT"), 3.6);  // 5% of 72, into the disabled edit
        d.focus("MSALRT");
        d.type("\t");  // reaches "Ok", which hands the batch over
    });
    EXPECT_TRUE(rt::is_true(rt::send(*w, "SHOW"_sym, all_editable())));
    // ASSERT rather than EXPECT, because the next line indexes the vector and would read past its
    // end if nothing had been handed over.
    ASSERT_EQ(owner->received.size(), 5u);
    EXPECT_EQ(owner->received[2], "72.00");
}

TEST_F(NewBatchWindow, TheVatVariantClosesEvenWhenItsOwnerTakesNothing) {
    // With NIL as owner there is nobody to hand the batch to, yet SHOW must still report success
    // and the window must be gone afterwards.
    auto w = make<QZNEWBATCHWINDOW>("QZNEWBATCHWINDOW", {Value()});
    EXPECT_TRUE(w->OWNERWINDOW.is_nil());
    rt::send(*w, "INITRATES"_sym, {Value("P001"), Value("B3")});
    robot->on_modal(Match::cls("QZNEWBATCHWINDOW"), [&](Dialog& d) {
        d.focus("MSALRT");
        d.type("\t");
    });
    EXPECT_TRUE(rt::is_true(rt::send(*w, "SHOW"_sym, all_editable())));
    EXPECT_FALSE(w->alive());
}
