/*
 * Runs the entry dialogs as a user would and checks what they hand back to their opener. A test
 * creates a dialog, loads it, registers a handler with the robot and then sends SHOW; the handler
 * runs while SHOW has the dialog open, so it must be registered first and must close the dialog
 * before SHOW can return. Results are read afterwards from the dialog, from the opener's edits or
 * from a recording owner object. The fixture's settings decide captions and visible controls, so a
 * test that needs other settings changes them before it creates the dialog.
 */
#include <string>
#include <vector>

#include "platform/gui/control.h"
#include "platform/gui/edit.h"
#include "platform/gui/winconst.h"
#include "tables/kit/values.h"
#include "trade/windows/entrydialogs/batchwins.h"
#include "trade/windows/entrydialogs/remarkwins.h"
#include "trade/windows/entrydialogs/schemewins.h"
#include "trade/windows/testkit.h"

using namespace tradewintest;

namespace entrydialogs_test {

// The owner of a new-batch dialog: it records the unit letters it is told
// of and the values it takes on OK.
class BATCHENTRYOWNER : public rt::Object {
    RT_CLASS(BATCHENTRYOWNER)
public:
    // One entry for each ASSIGNRATES call, in call order, so a missing or extra notice shows up as
    // a different vector.
    std::vector<std::string> units;
    // Grows by eight values with each OK and is not cleared here; a test that shows several
    // dialogs with one owner clears it in between.
    std::vector<double> taken;
    std::string batch;
    // The unit letter is the second argument; the flag before it and the dialog after it are
    // ignored.
    Value ASSIGNRATES(rt::Args a) {
        units.push_back(rt::string_or_empty(a[1]));
        return Value();
    }
    // The values are copied out of the controls during the call, because the dialog is no longer
    // alive once SHOW has returned. The batch number is trimmed: the tests load " B1" and expect
    // "B1".
    Value INITFROMBHWINDOW(rt::Args a) {
        rt::Object& w = *a[0].object_value();
        batch = rt::alltrim(rt::string_or_empty(rt::access(ui::control(w, "ODCMBHNO"_sym), "VALUE"_sym)));
        // This order is the order of the expected vectors in the tests: MRP, trade, sales,
        // institution, purchase, net, excise duty, TPR. Changing it here means changing each of
        // them.
        for (const char* n : {"ODCMBHMRP", "ODCMBHTPRICE", "ODCMBHSPRICE", "ODCMBHIPRICE", "ODCMBHPPRICE",
                              "ODCMBHNPRICE", "ODCMBHEXDUTY", "ODCMBHTPR"})
            taken.push_back(tables::num(rt::access(ui::control(w, rt::Symbol(n)), "VALUE"_sym)));
        return Value();
    }
};

// Gives -1 for a value that is not a number, so that an empty or text value fails a comparison
// with 0 instead of passing for a zero rate.
double peek_number(Dialog& d, const char* name) {
    const Value v = d.peek(name);
    return v.is_number() ? v.number_value() : -1;
}

// A host window with the six quantity edits of an entry form line.
struct SchemeEdits {
    rt::Ref<rt::Object> host;
    Value edits[6];
};

}  // namespace entrydialogs_test

// Builds the runtime class once, on the first call, through the local static. The method strings
// are the names the dialog sends to its owner, so they must stay as they are even if the C++
// functions are renamed. The definition stands outside the namespace and therefore needs the
// qualified name.
const rt::Class& entrydialogs_test::BATCHENTRYOWNER::static_class() {
    using O = entrydialogs_test::BATCHENTRYOWNER;
    static const rt::Class& c = rt::ClassDef<O>("BATCHENTRYOWNER")
                                    .creatable()
                                    .method("ASSIGNRATES", &O::ASSIGNRATES)
                                    .method("INITFROMBHWINDOW", &O::INITFROMBHWINDOW)
                                    .build();
    return c;
}

using namespace entrydialogs_test;

class EntryDialogs : public TradeWindowFixture {
protected:
    // Made anew for each test, since GoogleTest builds a fresh fixture object each time; recorded
    // values do not carry over from one test to the next.
    rt::Ref<BATCHENTRYOWNER> owner;

    // The base fixture goes first, as the settings and objects below rely on what it prepares.
    // static_class() is called for its effect alone: it defines the class that the next line
    // creates by name.
    void SetUp() override {
        TradeWindowFixture::SetUp();
        BATCHENTRYOWNER::static_class();
        owner = rt::ref_cast<BATCHENTRYOWNER>(rt::create("BATCHENTRYOWNER"_sym));
        // The trailing blanks are deliberate. The new-batch caption must come out as "New Lot
        // Entry", with the name trimmed, while the batch list's column caption keeps "Lot  " as it
        // is.
        set_sys("BTNAME"_sym, Value("Lot  "));
        set_sys("OTHPRICE"_sym, Value("INST."));
        set_sys("USEEXPIRY"_sym, Value(true));
        // With purchases already set to loose, a test turns the box/loose choice off by changing
        // SALESINBOX alone.
        set_sys("SALESINBOX"_sym, Value(true));
        set_sys("PURCHINBOX"_sym, Value(false));
    }

    // A new-batch dialog loaded with the rates of the worked example.
    rt::Ref<NEWBATCHWINDOW> new_batch(double mrp = 100) {
        // The fourth argument is the owner object that is told of unit choices and of OK; the
        // dialog gets no owner window, control id or batch table.
        auto w = make<NEWBATCHWINDOW>("NEWBATCHWINDOW", {Value(), Value(), Value(), Value(owner)});
        // After batch number, stock date and unit come MRP, trade 80, sales 88, institution 85,
        // purchase 70 and net 75, then two dates, excise duty 2 and TPR 1.5. These rates are the
        // base that a changed MRP is scaled from.
        rt::send(*w, "INITRATES"_sym,
                 {Value(" B1"), date(2014, 7, 1), Value("L"), Value(mrp), Value(80.0), Value(88.0), Value(85.0),
                  Value(70.0), Value(75.0), date(2016, 3, 1), date(2014, 1, 1), Value(2.0), Value(1.5), Value("")});
        return w;
    }
    // SHOW's arguments: rescaling, the box/loose pair shown, every value
    // editable, the net rate rescaled as asked.
    static std::vector<Value> editable(bool rescale = true, bool net = true) {
        // Makes fourteen arguments: index 0 is the rescaling flag, 1 the box/loose pair, 2 to 12
        // the eleven edit flags and 13 the net rate's flag. Tests that switch off one value do so
        // by index.
        std::vector<Value> a{Value(rescale), Value(true)};
        for (int i = 0; i < 11; ++i) a.push_back(Value(true));
        a.push_back(Value(net));
        return a;
    }
};

// From MRP 100 to 120 the factor is 1.2: 80 becomes 96, 88 becomes 105.6, 85 becomes 102, 70
// becomes 84 and 75 becomes 90, or stays 75 when the net flag is off. Excise duty and TPR are not
// scaled. The vectors are compared exactly, so a change in how the dialog rounds fails here.
TEST_F(EntryDialogs, NewBatchRatesFollowTheMrpAndGoToTheOwner) {
    struct Case {
        const char* what;
        bool rescale, net;
        const char* typed;
        std::vector<double> taken;  // MRP, trade, sales, inst, purchase, net, excise, TPR
    };
    const Case cases[] = {
        {"120 rescales", true, true, "120", {120, 96, 105.6, 102, 84, 90, 2, 1.5}},
        {"net rate kept", true, false, "120", {120, 96, 105.6, 102, 84, 75, 2, 1.5}},
        {"no rescaling keeps what was typed", false, true, "120", {120, 81, 88, 85, 70, 75, 2, 1.5}},
        {"0 restores the initial MRP", true, true, "0", {100, 80, 88, 85, 70, 75, 2, 1.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The owner outlives the four cases, and INITFROMBHWINDOW appends.
        owner->taken.clear();
        auto w = new_batch();
        robot->on_modal(Match::cls("NEWBATCHWINDOW"), [&](Dialog& d) {
            EXPECT_EQ(d.window().caption(), "New Lot Entry");
            // Typed before the MRP to show which base is used: rescaling gives 96, from the loaded
            // 80, and not 97.2, from the typed 81. Without rescaling the 81 survives, and an MRP
            // of 0 brings back 100 and 80.
            d.set("MBHTPRICE", "81");
            // The MRP takes effect when its edit loses the focus, so the edit is entered, filled
            // and then left with Tab.
            d.focus("MBHMRP");
            d.set("MBHMRP", c.typed);
            d.type("\t");
            d.click("RETURNTOOWNER");
        });
        EXPECT_TRUE(rt::is_true(rt::send(*w, "SHOW"_sym, editable(c.rescale, c.net))));
        EXPECT_EQ(owner->batch, "B1");
        EXPECT_EQ(owner->taken, c.taken);
        // The reference still holds the object, but the window behind it is gone; OK must end the
        // dialog.
        EXPECT_FALSE(w->alive());
    }
}

// Leaves out all that may be left out. INITRATES with just a batch number must load zero rates and
// the unit "L", and SHOW without arguments must lock the edits, hide the box/loose pair and still
// turn both rescaling flags on: a missing edit flag counts as FALSE, a missing rescaling flag as
// TRUE.
TEST_F(EntryDialogs, NewBatchWithoutFlagsLocksEveryValueAndEscapeHandsNothingOver) {
    auto w = make<NEWBATCHWINDOW>("NEWBATCHWINDOW", {Value(), Value(), Value(), Value(owner)});
    rt::send(*w, "INITRATES"_sym, {Value("B7")});
    robot->on_modal(Match::cls("NEWBATCHWINDOW"), [&](Dialog& d) {
        for (const char* n : {"MBHMRP", "MBHTPRICE", "MBHSPRICE", "MBHIPRICE", "MBHPPRICE", "MBHNPRICE", "MBHEXDUTY",
                              "MBHTPR", "MBHNO", "MBHSTOCKDT"}) {
            EXPECT_FALSE(d.control(n).enabled()) << n;
            // The batch number and the stock date are not numbers, so peek_number would give -1
            // for them.
            if (std::string(n) != "MBHNO" && std::string(n) != "MBHSTOCKDT") {
                EXPECT_EQ(peek_number(d, n), 0) << n;
            }
        }
        EXPECT_FALSE(d.control("MBHBOX").visible());
        EXPECT_EQ(rt::string_or_empty(d.peek("MBHBOXLOOSE")), "L");
        EXPECT_EQ(rt::string_or_empty(d.peek("MBHLTI")), "I");
        EXPECT_EQ(d.text("SC_BHIPRICE"), "INST. Rate");
        d.type("\x1b");
    });
    // SHOW returns TRUE after Escape as it does after OK. An opener learns that the batch was
    // confirmed from the INITFROMBHWINDOW call, which does not come here.
    EXPECT_TRUE(rt::is_true(rt::send(*w, "SHOW"_sym)));
    EXPECT_TRUE(w->LUPDATEMRPRATIO);
    EXPECT_TRUE(w->LCHANGENPRICE);
    EXPECT_TRUE(owner->taken.empty());
}

// The dialog opens on "L", yet the owner hears nothing until a button is clicked, and OK adds no
// further notice. Hence exactly "B" and "L".
TEST_F(EntryDialogs, NewBatchTellsTheOwnerOfEveryUnitChoice) {
    auto w = new_batch();
    robot->on_modal(Match::cls("NEWBATCHWINDOW"), [&](Dialog& d) {
        d.click("MBHBOX");
        d.click("MBHLOOSE");
        d.click("RETURNTOOWNER");
    });
    rt::send(*w, "SHOW"_sym, editable());
    EXPECT_EQ(owner->units, (std::vector<std::string>{"B", "L"}));
}

// The lot rate spreads the price of the charged quantity over charged and free units together: 100
// * 10 / (10 + 1) = 90.909, shown as 90.91. With no free units it is the rate itself, 100.
TEST_F(EntryDialogs, LotRateFollowsTheSchemeAndOkWorksItOutAgain) {
    auto w = make<LOTRATEWINDOW>("LOTRATEWINDOW", {Value(), Value()});
    rt::assign(ui::control(*w, "ODCMRATE"_sym), "VALUE"_sym, Value(100.0));
    rt::assign(ui::control(*w, "ODCMLOTQTY"_sym), "VALUE"_sym, Value(10));
    rt::assign(ui::control(*w, "ODCMLOTFRQTY"_sym), "VALUE"_sym, Value(1));
    robot->on_modal(Match::cls("LOTRATEWINDOW"), [&](Dialog& d) {
        EXPECT_EQ(d.window().caption(), "Lot Rate");
        EXPECT_EQ(d.focus_name(), "MLOTQTY");
        EXPECT_DOUBLE_EQ(peek_number(d, "MLOTRATE"), 90.91);
        EXPECT_FALSE(d.control("MLOTRATE").enabled());
        // Leaving the edit with Tab is what works the rate out again.
        d.set("MLOTFRQTY", "0");
        d.type("\t");
        EXPECT_DOUBLE_EQ(peek_number(d, "MLOTRATE"), 100);
        d.set("MLOTFRQTY", "1");
        d.focus("MRATE");
        // No Tab follows, so OK itself has to bring the lot rate up to date: 50 * 10 / 11 = 45.45.
        // A result of 100 would mean that the earlier figure was handed back.
        d.set("MRATE", "50");  // Ok straight from the rate edit
        d.click("PBOK");
    });
    EXPECT_TRUE(rt::is_true(rt::send(*w, "SHOW"_sym)));
    // This dialog reports to no owner; the opener reads the result from its control once SHOW has
    // returned TRUE.
    EXPECT_DOUBLE_EQ(tables::num(rt::access(ui::control(*w, "ODCMLOTRATE"_sym), "VALUE"_sym)), 45.45);

    auto cancelled = make<LOTRATEWINDOW>("LOTRATEWINDOW", {Value(), Value()});
    robot->on_modal(Match::cls("LOTRATEWINDOW"), [&](Dialog& d) { d.click("DESTROY"); });
    EXPECT_FALSE(rt::is_true(rt::send(*cancelled, "SHOW"_sym)));
}

// Escape is no cancel here: like OK, it closes the dialog and leaves the text in REMARK. With Ctrl
// or Shift held it must do nothing.
TEST_F(EntryDialogs, RemarkClosesOnOkAndPlainEscapeOnly) {
    auto w = make<REMARKWINDOW>("REMARKWINDOW", {Value(), Value()});
    robot->on_modal(Match::cls("REMARKWINDOW"), [&](Dialog& d) {
        EXPECT_EQ(d.window().caption(), "Enter Remark ");
        d.key(gui::VK_ESCAPE, gui::test::kCtrl);
        EXPECT_TRUE(d.is_open());
        d.key(gui::VK_ESCAPE, gui::test::kShift);
        EXPECT_TRUE(d.is_open());
        d.set("MREMARKS", "DELIVER BEFORE 10 AM");
        d.click("PBOK");
        EXPECT_FALSE(d.is_open());
    });
    rt::send(*w, "SHOW"_sym);
    EXPECT_EQ(w->REMARK, "DELIVER BEFORE 10 AM");

    auto esc = make<REMARKWINDOW>("REMARKWINDOW", {Value(), Value()});
    // The text is put into the control and not into REMARK, so finding it in REMARK afterwards
    // shows that closing by Escape copies it over.
    rt::assign(ui::control(*esc, "ODCMREMARKS"_sym), "VALUE"_sym, Value("URGENT"));
    robot->on_modal(Match::cls("REMARKWINDOW"), [&](Dialog& d) { d.key(gui::VK_ESCAPE); });
    rt::send(*esc, "SHOW"_sym);
    EXPECT_FALSE(esc->alive());
    EXPECT_EQ(esc->REMARK, "URGENT");
}

namespace entrydialogs_test {

// Six quantity edits of an entry line, on a host dialog that is never shown.
struct LineEdits {
    // Any dialog would do as the parent of the edits; this one merely needs few arguments.
    rt::Ref<REMARKWINDOW> host;
    Value edits[6];
    // Give exactly six values, in the order charged boxes, charged loose, free boxes, free loose,
    // scheme base, scheme free. The edits get the ids 300 to 305 and stand 30 units apart with a
    // width of 28, so they do not overlap.
    explicit LineEdits(std::initializer_list<double> values) {
        host = rt::ref_cast<REMARKWINDOW>(rt::create("REMARKWINDOW"_sym, {Value(), Value()}));
        int i = 0;
        for (double v : values) {
            edits[i] = Value(rt::create(
                "TBSINGLELINEEDIT"_sym,
                {Value(host.get()), Value(300 + i), gui::make_point({4 + 30 * i, 30}), gui::make_dimension({28, 12})}));
            rt::assign(edits[i], "VALUE"_sym, Value(v));
            ++i;
        }
    }
    // The box size comes first, so the edit at index i becomes argument i + 1.
    std::vector<Value> assign_args(double box) const {
        std::vector<Value> a{Value(box)};
        for (const Value& e : edits) a.push_back(e);
        return a;
    }
    std::vector<double> values() const {
        std::vector<double> v;
        for (const Value& e : edits) v.push_back(tables::num(rt::access(e, "VALUE"_sym)));
        return v;
    }
    // The host is never shown, so no button or key will close it; it is destroyed here unless
    // something already did so.
    ~LineEdits() {
        if (host && host->alive()) rt::send(*host, "DESTROY"_sym);
    }
};

}  // namespace entrydialogs_test

// The dialog adds up charged and free units and divides the total anew. With box size 10, 2 boxes
// and 5 loose make 25; the scheme 10 + 1 gives 25 / 11 = 2.27 free, and the charged 22.73 is
// written as 23, that is 2 boxes and 3 loose. Read back, 23 + 2.27 = 25.27 must show as 25 again
// and split the same way, so that opening the dialog twice does not make the quantity grow.
TEST_F(EntryDialogs, FreeSchemeSplitsTheTotalIntoTheOpenersEdits) {
    struct Case {
        const char* what;
        bool in_box;
        double box;
        std::vector<double> before;  // charged boxes, loose, free boxes, loose, scheme base, free
        // What the dialog shows on opening: the total of charged and free units, not the charged
        // part alone.
        double shown_boxes, shown_loose;
        std::vector<double> after;
        const char* heading;
    };
    // The edge cases: a box size of 0 leaves the whole quantity loose and must not be divided by;
    // a free quantity of 0 returns the 18 units as they were; a scheme base of 0 makes all 18
    // free, 1 box and 6 loose. When sales are not in boxes, the 2 boxes of 10 are turned into
    // loose units, 25 in all.
    const Case cases[] = {
        {"boxes", true, 10, {2, 5, 0, 0, 10, 1}, 2, 5, {2, 3, 0, 2.27, 10, 1}, "BoxQty  LooseQty"},
        {"loose only", false, 10, {2, 5, 0, 0, 10, 1}, 0, 25, {0, 23, 0, 2.27, 10, 1}, "Total Qty"},
        {"a split read back", true, 10, {2, 3, 0, 2.27, 10, 1}, 2, 5, {2, 3, 0, 2.27, 10, 1}, "BoxQty  LooseQty"},
        {"box size 0", true, 0, {0, 12, 0, 0, 5, 1}, 0, 12, {0, 10, 0, 2, 5, 1}, "BoxQty  LooseQty"},
        {"no free units", true, 12, {1, 6, 0, 0, 10, 0}, 1, 6, {1, 6, 0, 0, 10, 0}, "BoxQty  LooseQty"},
        {"all free", true, 12, {1, 6, 0, 0, 0, 5}, 1, 6, {0, 0, 1, 6, 0, 5}, "BoxQty  LooseQty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_sys("SALESINBOX"_sym, Value(c.in_box));
        // Spelled out one by one because the constructor takes an initializer_list, and a vector
        // does not convert to one.
        LineEdits line{c.before.begin()[0], c.before.begin()[1], c.before.begin()[2],
                       c.before.begin()[3], c.before.begin()[4], c.before.begin()[5]};
        auto w = make<FREESCHEMEWINDOW>("FREESCHEMEWINDOW", {Value(), Value()});
        // Must come before SHOW: it gives the dialog the edits that it reads from and, on OK,
        // writes to.
        rt::send(*w, "ASSIGNCONTROL"_sym, line.assign_args(c.box));
        robot->on_modal(Match::cls("FREESCHEMEWINDOW"), [&](Dialog& d) {
            EXPECT_EQ(d.window().caption(), "Scheme Window");
            EXPECT_EQ(d.control("MBOXQTY").visible(), c.in_box);
            EXPECT_EQ(d.text("TXTQTY"), c.heading);
            // In the case without boxes the edit is hidden, and shown_boxes is not checked.
            if (c.in_box) {
                EXPECT_DOUBLE_EQ(peek_number(d, "MBOXQTY"), c.shown_boxes);
            }
            EXPECT_DOUBLE_EQ(peek_number(d, "MLOOSEQTY"), c.shown_loose);
            d.click("PBOK");
        });
        EXPECT_TRUE(rt::is_true(rt::send(*w, "SHOW"_sym)));
        EXPECT_EQ(line.values(), c.after);
    }
}

// The opener's edits change on OK alone: the 5 typed before Cancel must not reach them. A dialog
// that was given no edits refuses to open, reports it in an error box and returns FALSE, so an
// opener that ignores the message sees the same result as a cancel.
TEST_F(EntryDialogs, FreeSchemeCancelLeavesTheEditsAndShowNeedsTheEdits) {
    LineEdits line{2, 5, 0, 0, 10, 1};
    auto w = make<FREESCHEMEWINDOW>("FREESCHEMEWINDOW", {Value(), Value()});
    rt::send(*w, "ASSIGNCONTROL"_sym, line.assign_args(10));
    robot->on_modal(Match::cls("FREESCHEMEWINDOW"), [&](Dialog& d) {
        d.set("MSCHFREEQTY", "5");
        d.click("PBCANCEL");
    });
    EXPECT_FALSE(rt::is_true(rt::send(*w, "SHOW"_sym)));
    EXPECT_EQ(line.values(), (std::vector<double>{2, 5, 0, 0, 10, 1}));

    auto unprepared = make<FREESCHEMEWINDOW>("FREESCHEMEWINDOW", {Value(), Value()});
    robot->answer_box(Match::cls("TBERRORBOX").text("Use AssignControl() or AssignField() Before Show()"), "&Ok");
    EXPECT_FALSE(rt::is_true(rt::send(*unprepared, "SHOW"_sym)));
    std::vector<Value> wrong = line.assign_args(10);
    // Index 3 is the third edit, the free boxes, because the box size takes index 0. A plain
    // number in its place must be refused with an error.
    wrong[3] = Value(5);
    EXPECT_THROW(unprepared->ASSIGNCONTROL(rt::Args(wrong.data(), wrong.size())), rt::Error);
    // A refused call must leave the dialog as unprepared as it was.
    EXPECT_DOUBLE_EQ(unprepared->NFLAG, 0);
    // It never opened, so it was not closed by a button either and has to be destroyed by hand.
    rt::send(*unprepared, "DESTROY"_sym);
}

// The opener sets captions, figures and help text before SHOW; a label it leaves alone keeps
// "Fixed Text". The seventh figure starts locked, and F2 unlocks it for a super user and for no
// one else.
TEST_F(EntryDialogs, MarginDisplayCarriesTheOpenersFiguresAndF2IsForSuperUsers) {
    auto w = make<DISPBHMARGINWINDOW>("DISPBHMARGINWINDOW", {Value(), Value(), Value(), Value()});
    rt::assign(ui::control(*w, "ODCTEXT7"_sym), "CAPTION"_sym, Value("Margin %"));
    rt::assign(ui::control(*w, "ODCMARGIN7"_sym), "VALUE"_sym, Value(12.5));
    w->HELPTEXT = "Margin = (Sale - Cost) / Sale";
    set_global("USERSUPER"_sym, Value(false));
    robot->on_modal(Match::cls("DISPBHMARGINWINDOW"), [&](Dialog& d) {
        EXPECT_EQ(d.text("TEXT1"), "Fixed Text");
        EXPECT_FALSE(d.control("MARGIN7").enabled());
        d.click("PBHELP");
        d.key(gui::VK_F2);  // not a super user
        EXPECT_FALSE(d.control("MARGIN7").enabled());
        d.key(gui::VK_ESCAPE, gui::test::kShift);
        EXPECT_TRUE(d.is_open());
        d.click("PBOK");
    });
    // Answers the box that PBHELP opens from inside the handler above. It is registered before
    // SHOW, as the box appears while SHOW is still running.
    robot->answer_box(Match::cls("TBINFOBOX").text("Margin = (Sale - Cost) / Sale"), "&Ok");
    rt::send(*w, "SHOW"_sym);
    EXPECT_FALSE(w->LEDIT);

    // Both globals are set for the second half, and the dialog is created after them.
    set_global("SUPERPWD"_sym, Value(true));
    set_global("USERSUPER"_sym, Value(true));
    auto super = make<DISPBHMARGINWINDOW>("DISPBHMARGINWINDOW", {Value(), Value(), Value(), Value()});
    robot->on_modal(Match::cls("DISPBHMARGINWINDOW"), [&](Dialog& d) {
        // No answer is registered for a box this time, since an empty HELPTEXT must not open one.
        d.click("PBHELP");  // no help text: nothing shown
        // F2 counts only without Ctrl, even for a super user.
        d.key(gui::VK_F2, gui::test::kCtrl);
        EXPECT_FALSE(d.control("MARGIN7").enabled());
        d.key(gui::VK_F2);
        EXPECT_TRUE(d.control("MARGIN7").enabled());
        EXPECT_EQ(d.focus_name(), "MARGIN7");
        d.key(gui::VK_ESCAPE);
    });
    rt::send(*super, "SHOW"_sym);
    // LEDIT outlives the dialog, so the opener can tell afterwards that the figure was opened for
    // editing.
    EXPECT_TRUE(super->LEDIT);
}

// Each inner array becomes one record of the grid's server. The rows have ten elements while the
// grid shows eight columns, so the two counts need not agree.
TEST_F(EntryDialogs, AutoSelectedBatchesAreListedWithTheirQuantities) {
    set_global("BHNOWIDTH"_sym, Value(8));
    auto w = make<AUTOBATCHSELECTIONWINDOW>("AUTOBATCHSELECTIONWINDOW", {Value(), Value(), Value(), Value()});
    const rt::Array rows{
        Value(rt::Array{Value("P001"), Value("  B 1"), Value(40.0), Value(4.0), Value(12.0), Value(1.0), Value(0.0),
                        Value(1), Value(80.5), Value(10)}),
        Value(rt::Array{Value("P001"), Value("B2"), Value(15.5), Value(0.0), Value(3.0), Value(0.0), Value(1.0),
                        Value(2), Value(82.0), Value(10)}),
    };
    robot->on_modal(Match::cls("AUTOBATCHSELECTIONWINDOW"), [&](Dialog& d) {
        EXPECT_EQ(d.window().caption(), "Auto Selected Batch List");
        const Value grid = ui::control(d.window(), "ODCAUTOBATCHSELECTIONBROWSER"_sym);
        EXPECT_EQ(tables::num(rt::access(grid, "COLUMNCOUNT"_sym)), 8);
        const Value first = rt::send(grid, "GETCOLUMN"_sym, {Value(1)});
        EXPECT_EQ(rt::string_or_empty(rt::access(first, "CAPTION"_sym)), "Lot  ");
        const Value server = rt::access(grid, "SERVER"_sym);
        EXPECT_EQ(tables::num(rt::access(server, "RECCOUNT"_sym)), 2);
        // The server stands on the first record when the dialog opens, and BHQTY is the fifth
        // element of its row: 12.
        EXPECT_EQ(tables::num(rt::send(server, "FIELDGET"_sym, {Value("BHQTY"_sym)})), 12);
        d.click("PBOK");
    });
    rt::send(*w, "SHOW"_sym, {Value(3), Value(rows)});

    // An empty list must still give a grid with its eight columns and a server with no records;
    // the columns may not be derived from a first row.
    auto none = make<AUTOBATCHSELECTIONWINDOW>("AUTOBATCHSELECTIONWINDOW", {Value(), Value(), Value(), Value()});
    robot->on_modal(Match::cls("AUTOBATCHSELECTIONWINDOW"), [&](Dialog& d) {
        const Value grid = ui::control(d.window(), "ODCAUTOBATCHSELECTIONBROWSER"_sym);
        EXPECT_EQ(tables::num(rt::access(grid, "COLUMNCOUNT"_sym)), 8);
        EXPECT_EQ(tables::num(rt::access(rt::access(grid, "SERVER"_sym), "RECCOUNT"_sym)), 0);
        d.click("PBOK");
    });
    rt::send(*none, "SHOW"_sym, {Value(3), Value(rt::Array())});
}

// Settings win over arguments here. With boxes and expiry switched off, their controls stay hidden
// although SHOW is asked to show the pair and to allow every edit, and the hidden choice still
// reads "L", so the owner gets a valid unit.
TEST_F(EntryDialogs, NewBatchHidesWhatTheSettingsLeaveOut) {
    set_sys("SALESINBOX"_sym, Value(false));
    set_sys("USEEXPIRY"_sym, Value(false));
    set_sys("EDTEXDUTY"_sym, Value(true));
    // The MRP starts at 0, so there is no ratio by which 150 could scale the rates. They are
    // cleared instead, and so are excise duty and TPR, which a normal rescaling leaves alone.
    auto w = new_batch(0);
    robot->on_modal(Match::cls("NEWBATCHWINDOW"), [&](Dialog& d) {
        for (const char* n :
             {"MBHBOX", "MBHLOOSE", "MBHBOXLOOSE", "MBHEXPIRY", "SC_BHEXPIRY", "MBHBOXSIZE", "MBHMFGCD"})
            EXPECT_FALSE(d.control(n).visible()) << n;
        EXPECT_EQ(rt::string_or_empty(d.peek("MBHBOXLOOSE")), "L");
        EXPECT_TRUE(d.control("MBHEXDUTY").enabled());  // the setting overrides its flag
        // A first MRP for a batch without one clears the rates.
        d.focus("MBHMRP");
        d.set("MBHMRP", "150");
        d.type("\t");
        for (const char* n : {"MBHTPRICE", "MBHSPRICE", "MBHIPRICE", "MBHPPRICE", "MBHNPRICE", "MBHEXDUTY", "MBHTPR"})
            EXPECT_EQ(peek_number(d, n), 0) << n;
        d.click("RETURNTOOWNER");
    });
    std::vector<Value> flags = editable();
    // The eleventh argument of SHOW. Since EDTEXDUTY is on, the edit must be enabled all the same,
    // as the handler checks.
    flags[10] = Value(false);  // excise duty
    rt::send(*w, "SHOW"_sym, flags);
    EXPECT_EQ(owner->taken, (std::vector<double>{150, 0, 0, 0, 0, 0, 0, 0}));
}
