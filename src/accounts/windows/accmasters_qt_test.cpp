// The account masters' windows of opening bills and addresses on the Qt
// backend over a distributor's accounts: the opening-bill list of an
// account with its header row, its bills and their totals, the bill strip
// laid over it for a new bill, and the address form of an account. Each
// is drawn whole at 1024 x 768 and at 1280 x 1024, and on a real X server:
// every text in its room, no control over another, the window on the
// screen.
//
// The program sizes its fonts by the screen's width, so each screen size
// runs in a process of its own on a screen of that size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "accounts/windows/masters/addresses.h"
#include "accounts/windows/masters/openingbillform.h"
#include "accounts/windows/masters/openingbills.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/grid/browser.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace accmasters_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_ACCMASTERS_SCREEN";

using screenkit::expect_drawn_whole;

using qtcompany::QuietUi;
using qtcompany::day;
using qtcompany::pump;

// A new table of the class in the company folder, open.
rt::Ref<DBFSERVER> made(const char* cls) {
    return rt::ref_cast<DBFSERVER>(
        rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
}

void add(DBFSERVER& t, std::initializer_list<std::pair<const char*, Value>> fields) {
    ASSERT_TRUE(t.APPEND(Value()));
    for (const auto& [f, v] : fields) t.put(rt::Symbol(f), v);
    t.COMMITANDUNLOCK();
}

std::map<std::string, qtgui::DrawnControl> by_key(const qtgui::DrawnWindow& d) {
    std::map<std::string, qtgui::DrawnControl> out;
    for (const qtgui::DrawnControl& c : d.controls) out[c.key] = c;
    return out;
}

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(AccountMastersOnQt, kScreenEnv, "AccountMastersOnQt.DrawnWithTheirData")

TEST(AccountMastersOnQt, DrawnWithTheirData) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    rt::SettingsScope settings_scope;
    testkit::TempDir folder;
    rt::register_library();
    qtcompany::register_classes();
    gui::Model::reset(qtgui::make_qt_backend());
    QuietUi quiet;
    util::UiScope ui_scope(quiet);
    rt::settings().default_dir = folder.win();
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    const gui::Size screen = gui::model().backend().screen_size();
    rt::assign(GOGLOBALCONST, "SCREENWIDTH"_sym, Value(screen.width));
    rt::assign(GOGLOBALCONST, "SCREENHEIGHT"_sym, Value(screen.height));
    rt::assign(GOGLOBALCONST, "MACHINEID"_sym, Value(""));
    for (const char* s : {"STARTFY", "SDATE"}) rt::assign(GOGLOBALCONST, rt::Symbol(s), day(2024, 4, 1));
    rt::assign(GOGLOBALCONST, "ENDFY"_sym, day(2025, 3, 31));
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "NAME"_sym, Value("Om Pharma"));
    auto shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("SHELLWINDOW"_sym));
    rt::assign(Value(shell), "SIZE"_sym, gui::make_dimension({screen.width, screen.height - 40}));
    rt::send(*shell, "SHOW"_sym);
    GOMAINWINDOW = Value(shell);

    // A distributor's chart with an account's bills brought forward.
    {
        auto accounts = made("ACCOUNT");
        add(*accounts, {{"ACISNO", Value("C001")},
                        {"ACNAME", Value("SHREE BALAJI MEDICAL STORES")},
                        {"ACSTATION", Value("KOTTAYAM")},
                        {"ACCREDITDY", Value(30)},
                        {"ACOPBAL", Value(-4520.5)},
                        {"ACCURBAL", Value(-4520.5)}});
        accounts->CLOSE();
        auto types = made("VNTYPE");
        add(*types, {{"VTSERIES", Value("SL ")}, {"VTNAME", Value("SALES")}});
        types->CLOSE();
        auto ledger = made("GRLEDGER");
        const char* numbers[] = {" 00012", " 00013", " 00147"};
        const double amounts[] = {-3200.0, -1520.5, 200.0};
        for (int i = 0; i < 3; ++i)
            add(*ledger, {{"GLVTSERIES", Value("SL ")},
                          {"GLVHNO", Value(numbers[i])},
                          {"GLISNO", Value(std::string(2, '\x7f'))},
                          {"GLACISNO", Value("C001")},
                          {"GLAMOUNT", Value(amounts[i])},
                          {"GLDATE", day(2024, 3, 10 + i)},
                          {"GLDUEDATE", day(2024, 4, 10 + i)},
                          {"GLREFVNO", Value(std::string("SL0") + (numbers[i] + 1))}});
        ledger->CLOSE();
        for (const char* t : {"GLPART", "LINK", "GLLINK", "ACADDRES", "STDPART", "STATION", "LOCALITY"})
            made(t)->CLOSE();
    }

    auto list = rt::ref_cast<BILLBYBILLOPBALBROWSER>(
        rt::create("BILLBYBILLOPBALBROWSER"_sym, {Value(shell), Value(), Value(), Value("C001")}));
    rt::send(*list, "SHOW"_sym);
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*list);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Opening Balance as on 31/03/2024");
        auto keys = by_key(d);
        for (const char* k : {"MACISNO", "MACNAME", "MACCREDITDY", "MACOPBAL"})
            EXPECT_TRUE(keys.count(k) && keys[k].visible) << k;
        // The header row lies above the grid.
        ASSERT_NE(list->grid(), nullptr);
        EXPECT_FALSE(list->grid()->shown_texts().empty());
        ASSERT_TRUE(keys.count("BROWSER"));
        EXPECT_LE(keys["MACISNO"].rect.y + keys["MACISNO"].rect.height, keys["BROWSER"].rect.y);
        EXPECT_EQ(list->grid()->footer_text(*list->grid()->open_columns().back()), "Total Amt.->     4520.50 Dr");
    }
    // The strip for a new bill over the list.
    rt::send(*list, "TBADD"_sym);
    pump();
    auto* strip = dynamic_cast<BILLBYBILLOPBALWINDOW*>(list->TBWINDOW.object_value());
    ASSERT_NE(strip, nullptr);
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*strip);
        expect_drawn_whole(d, {"TBOK", "TBCANCEL"});
        auto keys = by_key(d);
        for (const char* k : {"MGLVTSERIES", "MGLVHNO", "MGLDATE", "MGLAMOUNT", "MCRDRFLAGCR", "MCRDRFLAGDR",
                              "MGLDUEDATE", "MGLREFVNO", "MVDTLPART"})
            EXPECT_TRUE(keys.count(k) && keys[k].visible) << k;
    }
    rt::send(*strip, "TBCANCEL"_sym);
    pump();

    // The address form of the account, a new row.
    auto addresses = rt::ref_cast<ACADDRESSBROWSER>(rt::create("ACADDRESSBROWSER"_sym, {Value(shell)}));
    rt::send(*addresses, "POSTPOSTINIT"_sym, {Value(), Value("C001"), Value(false)});
    pump();
    auto* form = dynamic_cast<ACADDRESSWINDOW*>(addresses->TBWINDOW.object_value());
    ASSERT_NE(form, nullptr);
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*form);
        expect_drawn_whole(d, {"ALLCONTROLGROUP"});
        EXPECT_EQ(d.title, "Address Information");
        auto keys = by_key(d);
        EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(ui::control(*form, "ODCMACNAME"_sym), "VALUE"_sym))),
                  "SHREE BALAJI MEDICAL STORES");
        for (const char* k : {"MACPERSON", "MACSTATION", "MACPINCODE", "MACTIN", "MACTINDT", "MACCSTNO"})
            EXPECT_TRUE(keys.count(k) && keys[k].visible) << k;
    }
    rt::send(*form, "TBCANCEL"_sym);
    pump();
    rt::send(*addresses, "DESTROY"_sym);
    rt::send(*list, "DESTROY"_sym);

    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
    rt::send(*shell, "DESTROY"_sym);
    for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY, &GOMAINWINDOW}) *g = Value();
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace accmasters_qt_test
