// The online ordering windows on the Qt backend, at 1024 x 768 and at
// 1280 x 1024, offscreen and on a real X server: the purchase order window
// with an item, its UPC and its offer, and the supplier comparison window,
// each drawn whole on the screen under its caption.
#include <gtest/gtest.h>

#include "exchange/windows/updcompwin.h"
#include "exchange/windows/updorder.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/window.h"
#include "platform/runtime/strfuncs.h"
#include "ui/qtcompany_testkit.h"

namespace onlineorder_qt_test {

using rt::Value;
using namespace qtcompany;

namespace {
// Its presence, whatever its value, is what lets the test body run; see the skip at the top of the
// test.
const char* const kScreenEnv = "VRQ_ONLINEORDER_SCREEN";
}

// The last argument is the suite and name of the test below, so renaming that test means changing
// this text as well.
VRQ_AT_TWO_SCREEN_SIZES(OnlineOrderOnQt, kScreenEnv, "OnlineOrderOnQt.WindowsDrawnWhole")

TEST(OnlineOrderOnQt, WindowsDrawnWhole) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    {
        // The rows are tied together by shared keys: P000017 joins the product to the order line,
        // and UPC 8901234567890 joins the product to its service code and its offer. Changing one
        // of them in a single table breaks the chain.
        auto p = table("PRODUCT"_sym);
        row(*p, {{"PDCODE", Value("P000017")}, {"PDNAME", Value("PARACETAMOL 500")}, {"UPC", Value("8901234567890")}});
        p->CLOSE();
        auto b = table("C_FDDTL"_sym);
        row(*b, {{"FDSR", Value("F")}, {"FDSSR", Value("A")}, {"FDSEQNO", Value(1)}, {"PDCD", Value("P000017")},
                 {"QTY1", Value(5)}, {"RATE", Value(12.5)}});
        b->CLOSE();
        auto u = table("EUPC"_sym);
        row(*u, {{"ITEMCODE", Value("M-17")}, {"UPC", Value("8901234567890")}, {"SKU", Value("PARA 500 TAB")},
                 {"PDNAME", Value("PARACETAMOL 500")}});
        u->CLOSE();
        auto o = table("EORDER"_sym);
        row(*o, {{"ESUP", Value("OMB-MEHTA")}, {"UPC", Value("8901234567890")}, {"RATE", Value(9.5)},
                 {"STOCKQTY", Value(4)}, {"STOCKIN", Value("1")}});
        o->CLOSE();
    }
    struct Case {
        const char* cls;
        const char* title;
    };
    for (const Case& c : {Case{"UPDORDER", "Upload Order"}, Case{"UPDCOMPWIN", "Compare Supplier"}}) {
        SCOPED_TRACE(c.cls);
        rt::Ref<rt::Object> w = rt::create(rt::Symbol(c.cls), {Value(company.shell)});
        rt::send(*w, "SHOW"_sym);
        // Pending events are handled first, so the window is measured after it has been laid out
        // and painted.
        pump();
        auto* win = dynamic_cast<gui::WINDOW*>(w.get());
        ASSERT_TRUE(win);
        const qtgui::DrawnWindow d = qtgui::drawn_window(*win);
        screenkit::expect_drawn_whole(d);
        EXPECT_EQ(rt::alltrim(d.title), c.title);
        // The cast gives null for UPDCOMPWIN, so the offer count is checked only for the order
        // window. One EORDER row carries the product's UPC, hence one offer.
        if (auto* order = dynamic_cast<exchange_windows::UPDORDER*>(w.get())) {
            EXPECT_EQ(dynamic_cast<gui::BARRAYSERVER*>(order->OPRICEARRSERVER.object_value())->last_rec(), 1);
        }
        // Closing goes through the event loop too, so events are pumped before the check. The
        // reference w still holds the object, which keeps win valid for asking alive().
        rt::send(*w, "PBEXIT"_sym);
        pump();
        EXPECT_FALSE(win->alive());
    }
}

}  // namespace onlineorder_qt_test
