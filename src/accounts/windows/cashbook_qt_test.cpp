// The cash book on the Qt backend over a distributor's day: opened from its
// list on a day's receipts, its two grids with the day's entries and its
// balances, an entry added through the strip over the form and written
// into the day's voucher. Drawn whole at 1024 x 768 and at 1280 x 1024, and
// on a real X server: every text in its room, no control over another.
//
// The program sizes its fonts by the screen's width, so each screen size
// runs in a process of its own on a screen of that size.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "accounts/cashbook/cashbook.h"
#include "accounts/windows/cashbook/cashbookwindows.h"
#include "core/context.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/ledgercheck.h"
#include "tables/kit/values.h"
#include "ui/grid/browser.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace cashbook_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_CASHBOOK_SCREEN";

using screenkit::expect_drawn_whole;

class QuietUi : public util::Ui {
public:
    std::vector<std::string> boxes;
    void error_box(const Value&, const std::string& text) override { boxes.push_back(text); }
    void info_box(const Value&, const std::string&, const std::string& text) override { boxes.push_back(text); }
    bool yes_no_box(const Value&, const std::string&, const std::string& text, bool) override {
        boxes.push_back(text);
        return true;
    }
    void sleep_ms(unsigned) override {}
};

void pump() {
    for (int i = 0; i < 5; ++i) gui::model().backend().process_pending_input();
}

Value day(int d) { return Value::date(rt::ymd_to_day(2025, 6, d)); }

void add_account(DBFSERVER& a, const char* code, const char* name, const char* station, double opening) {
    a.APPEND(Value());
    a.put("ACISNO"_sym, Value(code));
    a.put("ACNAME"_sym, Value(name));
    a.put("ACPNAME"_sym, Value(name));
    a.put("ACSTATION"_sym, Value(station));
    a.put("ACOPBAL"_sym, Value(opening));
    a.put("ACCURBAL"_sym, Value(opening));
    a.put("ACSCISNO"_sym, Value(1));
    a.COMMITANDUNLOCK();
}

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(CashBookOnQt, kScreenEnv, "CashBookOnQt.DrawnWithTheDay")

TEST(CashBookOnQt, DrawnWithTheDay) {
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
    rt::assign(GOGLOBALCONST, "CASH"_sym, Value("CASH"));
    rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, day(14));
    rt::assign(GOGLOBALCONST, "STARTFY"_sym, Value::date(rt::ymd_to_day(2025, 4, 1)));
    rt::assign(GOGLOBALCONST, "ENDFY"_sym, Value::date(rt::ymd_to_day(2026, 3, 31)));
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "NAME"_sym, Value("Om Pharma"));
    auto shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("SHELLWINDOW"_sym));
    rt::assign(Value(shell), "SIZE"_sym, gui::make_dimension({screen.width, screen.height - 40}));
    rt::send(*shell, "SHOW"_sym);
    GOMAINWINDOW = Value(shell);

    // The accounts tables of the company, a chart and the day's entries.
    for (const char* cls : {"ACCOUNT", "GRLEDGER", "GLPART", "LINK", "GLLINK", "ACADDRES", "STDPART", "VNTYPE"})
        rt::send(Value(rt::create(rt::Symbol(cls),
                                  {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)})),
                 "CLOSE"_sym);
    {
        auto a = rt::ref_cast<DBFSERVER>(rt::create("ACCOUNT"_sym));
        add_account(*a, "CASH", "CASH IN HAND", "", -8000);
        add_account(*a, "S01", "SHAH MEDICALS", "PUNE", 0);
        add_account(*a, "S 2", "NEW LIFE CHEMIST", "WAKAD", 0);
        add_account(*a, "EXP", "OFFICE EXPENSES", "", 0);
        a->CLOSE();
    }
    namespace cb = accounts::cashbook;
    ASSERT_TRUE(cb::save_entry(day(14), {}, {true, "S01", 1500, "R-12", "Received against bill 118"}));
    ASSERT_TRUE(cb::save_entry(day(14), {}, {true, "S 2", 725.5, "", "Cash"}));
    ASSERT_TRUE(cb::save_entry(day(14), {}, {false, "EXP", 180, "", "Tea and courier"}));

    // Opened from the list on the day, receipt side (the cash line of a receipt).
    auto list =
        rt::ref_cast<CASHBOOKBROWSER>(rt::create("CASHBOOKBROWSER"_sym, {Value(shell), Value(), Value(), Value()}));
    rt::send(*list, "SEEK"_sym, {Value(rt::Array{day(14), Value("CASH"), Value(-1500.0)})});
    rt::send(*list, "SHOW"_sym);
    pump();
    auto* form = dynamic_cast<CASHBOOKWINDOW*>(list->TBWINDOW.object_value());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->ISRECEIPTBROWSER);
    auto grid = [&](const char* m) {
        return dynamic_cast<ui::TBBROWSER*>(ui::control(*form, rt::Symbol(m)).object_value());
    };
    auto shown = [&](const char* m) {
        return rt::string_or_text(rt::access(ui::control(*form, rt::Symbol(m)), "VALUE"_sym));
    };
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*form);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Cash Book Entry");
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        for (const char* key : {"MCBDATE", "RECEIPTBROWSER", "PAYMENTBROWSER", "MCBOPENINGBAL", "MCBCLOSINGBAL",
                                "MCBFINALBAL", "MCBNARRATION", "MCBREFVNO"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        // The two sides side by side, receipts on the left.
        EXPECT_LE(by_key["RECEIPTBROWSER"].rect.x + by_key["RECEIPTBROWSER"].rect.width,
                  by_key["PAYMENTBROWSER"].rect.x + 2);
        ASSERT_NE(grid("ODCRECEIPTBROWSER"), nullptr);
        ASSERT_NE(grid("ODCPAYMENTBROWSER"), nullptr);
        EXPECT_FALSE(grid("ODCRECEIPTBROWSER")->shown_texts().empty());
        EXPECT_FALSE(grid("ODCPAYMENTBROWSER")->shown_texts().empty());
        EXPECT_EQ(form->DETAILCOUNT(), 2);
        EXPECT_EQ(tables::num(rt::access(ui::control(*form, "ODCMCBOPENINGBAL"_sym), "VALUE"_sym)), 8000);
        EXPECT_EQ(tables::num(rt::access(ui::control(*form, "ODCMCBCLOSINGBAL"_sym), "VALUE"_sym)), 10045.5);
        EXPECT_EQ(rt::alltrim(shown("ODCMCBFINALBAL")), "10045.50 Dr");
    }

    // A payment added through the strip over the form.
    form->CHANGEBROWSER({Value("P")});
    rt::send(*form, "TBADD"_sym);
    pump();
    auto* strip = dynamic_cast<CASHBOOKDETAILWINDOW*>(form->TBDETAILWINDOW.object_value());
    ASSERT_NE(strip, nullptr);
    {
        // The strip over the form has no toolbar of its own (height 0).
        const qtgui::DrawnWindow d = qtgui::drawn_window(*strip);
        expect_drawn_whole(d, {"TBOK", "TBCANCEL", "TBDEL"});
        EXPECT_EQ(shown("ODCTXTCASHBOOK"), "Cash Book Detail => Payment / Nama Paksha");
    }
    auto put = [&](const char* m, Value v) {
        rt::assign(ui::control(*strip, rt::Symbol(m)), "VALUE"_sym, std::move(v));
    };
    put("ODCMGLACISNO", Value("S 2    "));
    put("ODCMGLAMOUNT", Value(45.0));
    put("ODCMGLREFVNO", Value("V-9"));
    put("ODCMVDTLPART", Value("Refund of excess"));
    // The values were put in, not typed, and the focus waits in the amount
    // (the account pick lists are the account masters' own windows).
    rt::send(ui::control(*strip, "ODCMGLAMOUNT"_sym), gui::msg::SETFOCUS());
    pump();
    rt::assign(Value(strip), "LASTCONTROLOK"_sym, Value(true));
    rt::send(*strip, "TBOK"_sym);
    pump();
    rt::send(*strip, "TBCANCEL"_sym);
    pump();
    EXPECT_EQ(tables::num(rt::access(ui::control(*form, "ODCMCBCLOSINGBAL"_sym), "VALUE"_sym)), 10000.5);
    EXPECT_EQ(form->DETAILCOUNT(), 2);
    const auto entries = cb::day_entries(day(14));
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[3].amount, -45.0);
    EXPECT_EQ(rt::rtrim(entries[3].narration), "Refund of excess");
    EXPECT_EQ(tables::accounts::ledger_faults(), "");

    rt::send(*form, "TBCANCEL"_sym);
    pump();
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
    rt::send(*shell, "DESTROY"_sym);
    for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY, &GOMAINWINDOW}) *g = Value();
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace cashbook_qt_test
