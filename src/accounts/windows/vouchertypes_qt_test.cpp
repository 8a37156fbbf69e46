// The voucher type list and its entry form on the Qt backend over a
// distributor's voucher types: the list with its rows, the form for a type
// whose series has vouchers (its debit side fixed) and the form of a new
// type. Each is drawn whole at 1024 x 768 and at 1280 x 1024, and on a real
// X server: every text in its room, no control over another, the window on
// the screen.
//
// The program sizes its fonts by the screen's width, so each screen size
// runs in a process of its own on a screen of that size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "accounts/windows/masters/vouchertypes.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globaltable.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/grid/browser.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace vouchertypes_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_VOUCHERTYPES_SCREEN";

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

rt::Ref<DBFSERVER> table(const char* cls) {
    return rt::ref_cast<DBFSERVER>(
        rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
}

void add(const char* cls, std::initializer_list<std::pair<const char*, Value>> fields) {
    auto t = table(cls);
    ASSERT_TRUE(t->APPEND(Value()));
    for (const auto& [f, v] : fields) t->put(rt::Symbol(f), v);
    t->COMMITANDUNLOCK();
    t->CLOSE();
}

std::map<std::string, qtgui::DrawnControl> by_key(const qtgui::DrawnWindow& d) {
    std::map<std::string, qtgui::DrawnControl> out;
    for (const qtgui::DrawnControl& c : d.controls) out[c.key] = c;
    return out;
}

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(VoucherTypesOnQt, kScreenEnv, "VoucherTypesOnQt.DrawnWithTheirData")

TEST(VoucherTypesOnQt, DrawnWithTheirData) {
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
    rt::assign(GOGLOBALCONST, "MACHINEID"_sym, Value(rt::padr("PC1", 15)));
    rt::assign(GOGLOBALCONST, "LOCKDATE"_sym, Value::empty_date());
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "NAME"_sym, Value("Om Pharma"));
    auto shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("SHELLWINDOW"_sym));
    rt::assign(Value(shell), "SIZE"_sym, gui::make_dimension({screen.width, screen.height - 40}));
    rt::send(*shell, "SHOW"_sym);
    GOMAINWINDOW = Value(shell);
    ASSERT_TRUE(GLOBALOPEN());

    // A distributor's voucher types, its cash account, and a payment made.
    add("ACCOUNT", {{"ACISNO", Value("CASH")}, {"ACNAME", Value("CASH IN HAND")}});
    add("VNTYPE", {{"VTSERIES", Value("PY ")},
                   {"VTNAME", Value("CASH PAYMENT")},
                   {"VTSTDPART", Value("Being cash paid")},
                   {"VTACISNO", Value("CASH")},
                   {"VTACDRCRFL", Value(false)},
                   {"VTRVPROMPT", Value("Bill No.")},
                   {"VTRVTYPE", Value("N")},
                   {"VTCREDITDY", Value(0)}});
    add("VNTYPE", {{"VTSERIES", Value("JV ")}, {"VTNAME", Value("JOURNAL")}, {"VTRVTYPE", Value("C")}});
    add("VNTYPE", {{"VTSERIES", Value("Rc ")}, {"VTNAME", Value("CASH RECEIPT")}, {"VTACISNO", Value("CASH")}});
    add("VHEADER", {{"VHVTSERIES", Value("PY ")}, {"VHNO", Value("000001")}, {"VHACISNO", Value("CASH")}});
    // The pick lists of the accounts and narrations read these.
    for (const char* t : {"GRLEDGER", "STDPART", "ACADDRES"}) table(t)->CLOSE();

    auto list = rt::ref_cast<VNTYPEBROWSER>(rt::create("VNTYPEBROWSER"_sym, {Value(shell), Value(), Value(), Value()}));
    rt::send(*list, "SHOW"_sym);
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*list);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Voucher Types Browser");
        ASSERT_NE(list->grid(), nullptr);
        EXPECT_EQ(list->grid()->shown_texts().size(), 3u);
    }

    // The payment type: vouchers exist, so its debit side is fixed.
    auto* s = dynamic_cast<DBFSERVER*>(list->server().object_value());
    ASSERT_NE(s, nullptr);
    s->lib_setorder(Value("VT_SR"));
    ASSERT_TRUE(s->seek(Value("PY "), false));
    rt::send(*list, "TBMODIFY"_sym);
    auto* form = dynamic_cast<VNTYPEWINDOW*>(list->TBWINDOW.object_value());
    ASSERT_NE(form, nullptr);
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*form);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Edit Voucher Type Information");
        auto k = by_key(d);
        for (const char* key : {"MVTNAME", "MVTSERIES", "MVTACISNO", "MVTACNAME", "MVTSTDPART", "MVTACDRCRFL",
                                "MVTACEDITFL", "MVTCREDITDY", "MVTPRNPART", "MVTPRNEPART", "MVTWBLOCK", "MVTRVPROMPT",
                                "MVTRVTYPEC", "MVTRVTYPEN", "MVTRVDEC"})
            EXPECT_TRUE(k.count(key) && k[key].visible) << key;
        for (const char* hidden : {"MVTSTDEPART", "MVTPARTCONT"}) EXPECT_FALSE(k.count(hidden) && k[hidden].visible);
        EXPECT_EQ(k["MVTACDRCRFL"].text, "Debit Master A/c");
        EXPECT_EQ(k["#121"].text, "Code               :");  // the labels have no names: their ids
        // Each label sits left of its edit on the same line.
        for (auto [label, edit] : {std::pair{"#120", "MVTNAME"}, std::pair{"#124", "MVTACISNO"},
                                   std::pair{"#126", "MVTWBLOCK"}, std::pair{"#127", "MVTRVPROMPT"}}) {
            EXPECT_LE(k[label].rect.x + k[label].rect.width, k[edit].rect.x) << label;
            EXPECT_LT(std::abs(k[label].rect.y - k[edit].rect.y), k[edit].rect.height) << label;
        }
    }
    auto enabled = [&](const char* member) {
        return dynamic_cast<gui::Element*>(ui::control(*form, rt::Symbol(member)).object_value())->enabled();
    };
    EXPECT_FALSE(enabled("ODCMVTACDRCRFL"));
    EXPECT_TRUE(enabled("ODCMVTACEDITFL"));
    EXPECT_TRUE(enabled("ODCMVTRVDEC"));
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(ui::control(*form, "ODCMVTACNAME"_sym), "VALUE"_sym))),
              "CASH IN HAND");
    rt::send(*form, "TBCANCEL"_sym);
    pump();

    // A new type: drawn whole with its defaults.
    rt::send(*list, "TBADD"_sym);
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*form);
        expect_drawn_whole(d);
        EXPECT_EQ(rt::string_or_empty(rt::access(ui::control(*form, "ODCMVTRVPROMPT"_sym), "VALUE"_sym)), "Ref.V.No  ");
    }
    EXPECT_TRUE(enabled("ODCMVTACDRCRFL"));
    EXPECT_FALSE(enabled("ODCMVTACEDITFL"));
    EXPECT_FALSE(enabled("ODCMVTRVDEC"));
    rt::send(*form, "TBCANCEL"_sym);
    pump();
    rt::send(*list, "TBEXIT"_sym);
    pump();

    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
    GLOBALCLOSE();
    rt::send(*shell, "DESTROY"_sym);
    for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY, &GOMAINWINDOW}) *g = Value();
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace vouchertypes_qt_test
