// The product information sheets on the Qt backend over a distributor's
// product: the six rows of fields, the batch and supplier grids and the
// supplier scheme frame drawn whole at 1024 x 768 and at 1280 x 1024, and
// on a real X server; the twin dialog the same way.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/values.h"
#include "trade/windows/productinfo/productinfo.h"
#include "ui/classdef.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace productinfo_qt_test {

using rt::Value;

// DrawnWithItsGrids skips itself unless this variable is set, so a plain run of the test binary
// does not draw on whatever screen happens to be there.
const char* const kScreenEnv = "VRQ_PRODUCTINFO_SCREEN";

using screenkit::expect_drawn_whole;

// Indexes the drawn controls by key for the checks below. If two controls shared a key, the later
// one in d.controls would win.
std::map<std::string, qtgui::DrawnControl> by_key(const qtgui::DrawnWindow& d) {
    std::map<std::string, qtgui::DrawnControl> out;
    for (const qtgui::DrawnControl& c : d.controls) out[c.key] = c;
    return out;
}

// Shows the modal dialog; `look` runs once it is up and closes it.
void run_dialog(gui::WINDOW& w, std::vector<Value> args, const std::function<void()>& look) {
    // Holds the window for the whole call, so that it can still be asked whether it is alive after
    // DESTROY has been sent.
    rt::Ref<gui::WINDOW> keep(&w);
    // Shared rather than a plain local like looked, because the ten-second callback can fire after
    // this function has returned.
    auto late = std::make_shared<bool>(false);
    bool looked = false;
    // Queued before SHOW, since SHOW does not return until the dialog is closed. This callback
    // runs inside that wait, which is why it may capture the locals by reference.
    qtgui::after(0, [&] {
        qtcompany::pump();
        look();
        looked = true;
        rt::send(*keep, "DESTROY"_sym);
    });
    // Watchdog: a dialog that is still alive after 10000 ms is destroyed, so SHOW returns and the
    // test fails through late instead of hanging. It captures keep and late by value, and so owns
    // what it touches whenever it fires.
    qtgui::after(10000, [keep, late] {
        if (keep->alive()) {
            *late = true;
            rt::send(*keep, "DESTROY"_sym);
        }
    });
    rt::send(w, "SHOW"_sym, rt::Args(args.data(), args.size()));
    EXPECT_TRUE(looked);
    EXPECT_FALSE(*late) << "the dialog did not close";
}

using namespace qtcompany;

// The quoted name has to match the suite and test name of the TEST below; rename them together.
VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(ProductInfoOnQt, kScreenEnv, "ProductInfoOnQt.DrawnWithItsGrids")

TEST(ProductInfoOnQt, DrawnWithItsGrids) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    auto& quiet = company.quiet;
    auto& shell = company.shell;
    // Set before either dialog is created, so both are built and filled under the same settings.
    rt::assign(GOSYSCONST, "USEEXPIRY"_sym, Value(true));
    rt::assign(GOSYSCONST, "BHPRMPT"_sym, Value("Batch No. "));
    rt::assign(GOSYSCONST, "LTABRV"_sym, Value("L.T."));
    {
        // The rows are tied together by code: product AM1 points to group G1 and to tax rows VAT5
        // and PV5, C_DISMST joins G1 to supplier S1, and the scheme and batch rows carry AM1.
        // Change a code in one place and the rows that refer to it have to follow.
        auto t = table("TAXTYPE"_sym);
        row(*t, {{"TXSEQNO", Value("VAT5")}, {"TXFLAG", Value("S")}});
        row(*t, {{"TXSEQNO", Value("PV5")}, {"TXFLAG", Value("P")}});
        t->CLOSE();
        auto g = table("GROUP"_sym);
        row(*g, {{"GPCODE", Value("G1")}, {"GPNAME", Value("CIPRA GROUP")}});
        g->CLOSE();
        auto s = table("SUPPLIER"_sym);
        row(*s, {{"SUCODE", Value("S1")}, {"SUNAME", Value("SHREE MEDICALS")}, {"SUSTATION", Value("NAGPUR")}});
        s->CLOSE();
        auto d = table("C_DISMST"_sym);
        row(*d, {{"GPCD", Value("G1")}, {"SUPCD", Value("S1")}});
        d->CLOSE();
        auto sc = table("C_SCHMST"_sym);
        row(*sc, {{"PDCD", Value("AM1")},
                  {"IDATE", day(2014, 6, 1)},
                  {"FDATE", day(2014, 6, 30)},
                  {"BASEQTY", Value(10)},
                  {"FREEQTY", Value(1)}});
        sc->CLOSE();
        // PDLOWUNIT 10 is the number the ODCMCONTAINS check reads back. The quantities 12 and 6
        // equal those of the single batch below, so product and batch stock agree.
        auto p = table("PRODUCT"_sym);
        row(*p, {{"PDCODE", Value("AM1")},
                 {"PDNAME", Value("AMLOSAFE 5 TAB")},
                 {"PDPACKING", Value("10 TAB")},
                 {"PDGPCODE", Value("G1")},
                 {"PDSTXSEQNO", Value("VAT5")},
                 {"PDPTXSEQNO", Value("PV5")},
                 {"PDLOWUNIT", Value(10)},
                 {"PDCURQTY", Value(12)},
                 {"PDCURQTY2", Value(6)}});
        p->CLOSE();
        auto b = table("BATCH"_sym);
        row(*b, {{"BHPDCODE", Value("AM1")},
                 {"BHNO", Value("B 01")},
                 {"BHCURQTY", Value(12)},
                 {"BHCURQTY2", Value(6)},
                 {"BHMRP", Value(32.5)},
                 {"BHEXPIRY", day(2016, 3, 31)}});
        b->CLOSE();
        // No row is added to these four here, and the visibility checks below still expect the
        // full set of fields.
        for (const char* t2 : {"CATMST", "GENMAST", "C_UNIT", "C_PDDTL"}) table(rt::Symbol(t2))->CLOSE();
    }

    auto w = rt::ref_cast<QZPRODUCTINFO>(rt::create("QZPRODUCTINFO"_sym, {Value(shell)}));
    // Both dialogs get the same SHOW arguments except the second, which is true here and false for
    // the twin.
    run_dialog(*w, {Value("AM1"), Value(true), Value(), Value(false)}, [&] {
        // The drawing is captured inside the callback because run_dialog destroys the window as
        // soon as the callback returns.
        const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Product Information");
        auto k = by_key(d);
        for (const char* key : {"MGPNAME",
                                "MPDCATNAME",
                                "MPDNAME",
                                "MPDCD",
                                "MUNIT1",
                                "MCONTAINS",
                                "MUNIT2",
                                "MSELL_LOOSE",
                                "MSHELFID",
                                "MTXSCD",
                                "MTXPCD",
                                "MLT",
                                "RDINC",
                                "RDEXC",
                                "MLTRT",
                                "MCURQTY1",
                                "MCURQTY2",
                                "MDISDATE",
                                "MGENNAME",
                                "PBOK",
                                "DESTROY",
                                "BATCHDISPBROWSER",
                                "PDSUPDISPBROWSER",
                                "SUPSCHEMEBROWSER",
                                "GROUPSUPSCHEME"})
            EXPECT_TRUE(k.count(key) && k[key].visible) << key;
        // A control passes by being absent or by being present but hidden. MPACKING and
        // MCONVFACTOR are in this list, yet the twin dialog must show them.
        for (const char* key : {"CUSTSCHEMEBROWSER", "GROUPCUSTSCHEME", "MPACKING", "MCONVFACTOR", "MUNITCD"})
            EXPECT_FALSE(k.count(key) && k[key].visible) << key;
        // The fields above the batch grid, the supplier grid below it and the
        // scheme frame below that.
        EXPECT_LE(k["MGENNAME"].rect.y + k["MGENNAME"].rect.height, k["BATCHDISPBROWSER"].rect.y);
        // Edges may touch: a grid at y 200 with height 80 passes against a neighbour starting at
        // 280 and fails against one at 279. A missing key would read as a default entry, so these
        // comparisons count only together with the presence checks above.
        EXPECT_LE(k["BATCHDISPBROWSER"].rect.y + k["BATCHDISPBROWSER"].rect.height, k["PDSUPDISPBROWSER"].rect.y);
        EXPECT_LE(k["PDSUPDISPBROWSER"].rect.y + k["PDSUPDISPBROWSER"].rect.height, k["GROUPSUPSCHEME"].rect.y);
        // Reads the control's value rather than its drawing. Controls are looked up with the ODC
        // prefix, while the drawn keys go without it.
        EXPECT_EQ(tables::num(rt::access(ui::control(*w, "ODCMCONTAINS"_sym), "VALUE"_sym)), 10);
    });

    auto z = rt::ref_cast<ZPRODUCTINFO>(rt::create("ZPRODUCTINFO"_sym, {Value(shell)}));
    run_dialog(*z, {Value("AM1"), Value(false), Value(), Value(false)}, [&] {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*z);
        expect_drawn_whole(d);
        auto k = by_key(d);
        for (const char* key :
             {"MPDCATNAME", "MPDNAME", "MPDCD",   "MPACKING",         "MGPNAME",          "MSHELFID",        "MLT",
              "MLTRT",      "MTXSCD",  "MTXPCD",  "MCONVFACTOR",      "MCURQTY1",         "MCURQTY2",        "MDISDATE",
              "MGENNAME",   "PBOK",    "DESTROY", "BATCHDISPBROWSER", "PDSUPDISPBROWSER", "SUPSCHEMEBROWSER"})
            EXPECT_TRUE(k.count(key) && k[key].visible) << key;
        EXPECT_LE(k["MGENNAME"].rect.y + k["MGENNAME"].rect.height, k["BATCHDISPBROWSER"].rect.y);
    });

    // F11 in the product list opens the sheet of its current row in edit mode.
    Value rows(rt::create("PD_GPGENBARRAY"_sym));
    // The 26 values carry no field names, so position alone gives each its meaning. The third,
    // AM1, is the code of the PRODUCT row above, which the opened sheet has to show.
    std::vector<Value> a{Value(true),  Value("AMLOSAFE 5 TAB"),
                         Value("AM1"), Value("10 TAB"),
                         Value(""),    Value("5"),
                         Value("G1"),  Value("CIPRA GROUP"),
                         Value("R1"),  Value(""),
                         Value(""),    Value("STRIP"),
                         Value(false), Value(1),
                         Value(""),    Value(""),
                         Value(""),    Value(""),
                         Value(""),    Value(0),
                         Value(false), Value(""),
                         Value(0),     Value(0),
                         Value(0),     Value("")};
    rt::send(rows, "UPDATEDATA"_sym, rt::Args(a));
    rt::send(rows, "CREATEORDER"_sym, {Value("PDCODE")});
    rt::send(rows, "CREATEORDER"_sym, {Value("PDNAME")});
    // Makes the only row current, which is the row F11 acts on.
    rt::send(rows, "GOTOP"_sym);
    Value list(rt::create("PRODUCTBARRAYBROWSER"_sym, {Value(shell), Value(), rows}));
    rt::send(list, "SHOW"_sym);
    pump();
    bool opened = false;
    // Queued before KEYF11 is sent, because that call stays inside the sheet's modal loop until
    // the sheet is closed.
    qtgui::after(0, [&] {
        pump();
        gui::WINDOW* top = gui::model().modal_top();
        // ASSERT leaves only this lambda. With no dialog up, opened stays false and the check
        // after KEYF11 fails too.
        ASSERT_NE(top, nullptr);
        opened = ui::is_a(Value(top), "QZPRODUCTINFO"_sym);
        EXPECT_TRUE(opened) << top->caption();
        EXPECT_TRUE(rt::is_true(rt::access(Value(top), "EDITFLAG"_sym)));
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(ui::control(*top, "ODCMPDCD"_sym), "VALUE"_sym))), "AM1");
        expect_drawn_whole(qtgui::drawn_window(*top));
        // Ends the modal loop, which lets the KEYF11 call below return.
        rt::send(Value(top), "DESTROY"_sym);
    });
    rt::send(list, "KEYF11"_sym);
    EXPECT_TRUE(opened);
    rt::send(list, "DESTROY"_sym);
    // Any message box recorded during the test fails it. The streamed text is evaluated only on
    // failure, so front() is not reached when the list is empty.
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
}

}  // namespace productinfo_qt_test
