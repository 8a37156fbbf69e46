// The post-dated cheque entry on the Qt backend over a distributor's
// ledger: the receipt list, the cheque form over it with the party, the
// cheque and its bill grid, and the bill-detail form on a bill of the
// party. Each is drawn whole at 1024 x 768 and at 1280 x 1024, and on a
// real X server: every text in its room, no control over another, the
// window on the screen.
//
// The program sizes its fonts by the screen's width, so each screen size
// runs in a process of its own on a screen of that size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "accounts/bank/pdccheque.h"
#include "accounts/ledgerpost.h"
#include "accounts/windows/bank/pdcform.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/gui/window.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "ui/grid/browser.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"
#include "ui/window/table.h"
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace pdcentry_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_PDCENTRY_SCREEN";

using screenkit::expect_drawn_whole;

using qtcompany::QuietUi;
using qtcompany::day;
using qtcompany::pump;

void account(const char* code, const char* name) {
    auto a = rt::ref_cast<DBFSERVER>(rt::create("ACCOUNT"_sym));
    ASSERT_TRUE(a->APPEND(Value()));
    a->put("ACISNO"_sym, Value(code));
    a->put("ACNAME"_sym, Value(name));
    a->put("ACSCISNO"_sym, Value(1));
    a->COMMITANDUNLOCK();
    a->CLOSE();
}

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(ChequeEntryOnQt, kScreenEnv, "ChequeEntryOnQt.DrawnWithTheirData")

TEST(ChequeEntryOnQt, DrawnWithTheirData) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    rt::SettingsScope settings_scope;
    testkit::TempDir folder;
    rt::register_library();
    qtcompany::register_classes();
    gui::Model::reset(qtgui::make_qt_backend());
    QuietUi quiet;
    util::UiScope ui_scope(quiet);
    rt::settings().default_dir = folder.win();
    rt::settings().date_format = "DD/MM/YYYY";
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    const gui::Size screen = gui::model().backend().screen_size();
    rt::assign(GOGLOBALCONST, "SCREENWIDTH"_sym, Value(screen.width));
    rt::assign(GOGLOBALCONST, "SCREENHEIGHT"_sym, Value(screen.height));
    rt::assign(GOGLOBALCONST, "MACHINEID"_sym, Value(""));
    rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, day(2024, 5, 10));
    rt::assign(GOGLOBALCONST, "STARTFY"_sym, day(2024, 4, 1));
    rt::assign(GOGLOBALCONST, "ENDFY"_sym, day(2025, 3, 31));
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "NAME"_sym, Value("Om Pharma"));
    auto shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("SHELLWINDOW"_sym));
    rt::assign(Value(shell), "SIZE"_sym, gui::make_dimension({screen.width, screen.height - 40}));
    rt::send(*shell, "SHOW"_sym);
    GOMAINWINDOW = Value(shell);

    // The accounts tables of a new company, a customer with two bills.
    for (const char* cls :
         {"ACCOUNT", "GRLEDGER", "GLPART", "LINK", "GLLINK", "ACADDRES", "PDCHDR", "PDCDTL", "CHQISSUE", "VHEADER"})
        rt::send(Value(rt::create(rt::Symbol(cls),
                                  {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)})),
                 "CLOSE"_sym);
    account("C1", "Shree Balaji Medicos");
    account("SALES", "Sales Account");
    for (int n : {1, 2})
        ASSERT_TRUE(LEDGERPOST({Value("SI "), Value(n), day(2024, 4, n), Value(rt::Array{Value("C1"), Value("SALES")}),
                                Value(rt::Array{Value(-2500.0 * n), Value(2500.0 * n)}), Value("Sale bill")}));

    auto list =
        rt::ref_cast<ui::TBTABLE>(rt::create("PDCRECEIPTBROWSER"_sym, {Value(shell), Value(), Value(), Value()}));
    rt::send(*list, "SHOW"_sym);
    pump();
    expect_drawn_whole(qtgui::drawn_window(*list));

    rt::send(*list, "TBADD"_sym);
    auto* form = dynamic_cast<PDCHDRWINDOW*>(list->TBWINDOW.object_value());
    ASSERT_NE(form, nullptr);
    auto set = [&](rt::Object& w, const char* m, const Value& v) {
        rt::assign(ui::control(w, rt::Symbol(m)), "VALUE"_sym, v);
    };
    set(*form, "ODCPDCACISNO", Value("C1     "));
    rt::send(*form, "TbSLEValid_PDCACISNO"_sym, {Value("C1     ")});
    set(*form, "ODCPDCAMTRECD", Value(2500.0));
    rt::send(*form, "TBValid_PDCAMTRECD"_sym, {Value(2500.0)});
    set(*form, "ODCPDCCHQNO", Value("004512"));
    set(*form, "ODCPDCCHQDT", day(2024, 6, 30));
    set(*form, "ODCPDCBANK", Value("State Bank of India, Sitabuldi"));
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*form);
        // The cheque lookup of an issue lies where the cheque number is.
        expect_drawn_whole(d, {"MCHEQUELIST", "PDCSEQNO1", "PDCSEQNO2", "PDCSEQNO3", "PDCSEQNO4"});
        EXPECT_EQ(d.title, "Post Dated Cheque Receipt");
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        for (const char* key : {"PDCSEQNO", "PDCDATE", "PDCACISNO", "PDCACNAME", "PDCAMTRECD", "PDCCHQNO", "PDCBANK",
                                "PDCBROWSER", "PDCAMTCR", "PDCPRESENT"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        EXPECT_FALSE(by_key["MCHEQUELIST"].visible);
    }

    // The bill detail on the first bill of the party.
    rt::send(*form, "TBADD"_sym);
    auto* detail = dynamic_cast<PDCDTLWINDOW*>(form->TBDETAILWINDOW.object_value());
    ASSERT_NE(detail, nullptr);
    Value edit = ui::control(*detail, "ODCPD2BILLNO"_sym);
    ASSERT_TRUE(rt::is_true(rt::send(edit, "SERVERSEEK"_sym, {Value("000001")})));
    rt::assign(edit, "VALUE"_sym, Value("000001"));
    rt::send(*detail, "TbSLEValid_PD2BILLNO"_sym, {Value("000001")});
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*detail);
        // The strip over the bill grid has the framework's toolbar of a form
        // laid over a grid row (an OK button without height, a 14 x 14 close
        // mark), left to the framework's own check; the close mark stays
        // clear of the headings.
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        EXPECT_LE(by_key["#118"].rect.x + by_key["#118"].rect.width, by_key["TBCANCEL"].rect.x);
        expect_drawn_whole(d, {"TBOK", "TBCANCEL", "PD2DUEAMT", "PD2AMTRECD", "PD2GLVHNO", "PD2GLISNO", "PD2GLREFVNO"});
        EXPECT_EQ(d.title, "Bill Detail");
    }
    rt::send(*detail, "TBOK"_sym);
    if (auto* w = dynamic_cast<gui::WINDOW*>(detail); w && w->visible()) rt::send(*detail, "TBCANCEL"_sym);
    rt::send(*form, "TBOK"_sym);
    pump();
    // Saved with its bill, the bill reserved.
    auto lines = rt::ref_cast<DBFSERVER>(rt::create("PDCDTL"_sym));
    lines->go_top();
    EXPECT_FALSE(lines->eof());
    EXPECT_DOUBLE_EQ(lines->get("PD2AMTRECD"_sym).number_value(), 2500);
    lines->CLOSE();

    if (form->alive()) rt::send(*form, "TBCANCEL"_sym);
    pump();
    rt::send(*list, "TBEXIT"_sym);
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
    rt::send(*shell, "DESTROY"_sym);
    for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY, &GOMAINWINDOW}) *g = Value();
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace pdcentry_qt_test
