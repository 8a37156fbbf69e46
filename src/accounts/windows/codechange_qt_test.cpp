// The code-change dialog of voucher numbers and the missing-numbers
// dialog on the Qt backend over a distributor's voucher types: each drawn
// whole at 1024 x 768 and at 1280 x 1024, and on a real X server (every
// text in its room, no control over another, the window on the screen);
// the change made through the toolkit's own clicks and keys, and the
// missing numbers shown in the grown dialog.
//
// The program sizes its fonts by the screen's width, so each screen size
// runs in a process of its own on a screen of that size.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globaltable.h"
#include "platform/gui/listbox.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/gui/window.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace codechange_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_CODECHANGE_SCREEN";

using screenkit::expect_drawn_whole;

// Records the boxes; Yes to the question of the change.
class AnsweringUi : public util::Ui {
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

void add(DBFSERVER& t, std::initializer_list<std::pair<const char*, Value>> cells) {
    ASSERT_TRUE(t.APPEND(Value()));
    for (const auto& [f, v] : cells) t.put(rt::Symbol(f), v);
    t.COMMITANDUNLOCK();
}

gui::Element& element(gui::WINDOW& w, const char* member) {
    auto* e = dynamic_cast<gui::Element*>(ui::control(w, rt::Symbol(member)).object_value());
    if (!e) throw std::runtime_error(std::string("no control ") + member);
    return *e;
}

void type_text(const std::string& s) {
    for (char c : s) qtgui::key(c >= '0' && c <= '9' ? c : 0, std::string(1, c));
}

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(CodeChangeOnQt, kScreenEnv, "CodeChangeOnQt.DrawnAndUsed")

TEST(CodeChangeOnQt, DrawnAndUsed) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    rt::SettingsScope settings_scope;
    testkit::TempDir folder;
    rt::register_library();
    qtcompany::register_classes();
    gui::Model::reset(qtgui::make_qt_backend());
    AnsweringUi answers;
    util::UiScope ui_scope(answers);
    rt::settings().default_dir = folder.win();
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    const gui::Size screen = gui::model().backend().screen_size();
    rt::assign(GOGLOBALCONST, "SCREENWIDTH"_sym, Value(screen.width));
    rt::assign(GOGLOBALCONST, "SCREENHEIGHT"_sym, Value(screen.height));
    rt::assign(GOGLOBALCONST, "MACHINEID"_sym, Value(""));
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    auto shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("SHELLWINDOW"_sym));
    rt::assign(Value(shell), "SIZE"_sym, gui::make_dimension({screen.width, screen.height - 40}));
    rt::send(*shell, "SHOW"_sym);
    GOMAINWINDOW = Value(shell);

    // Voucher types and headers of a distributor (codes shorter than the
    // field, a name with inner blanks).
    {
        auto types = table("VNTYPE");
        add(*types, {{"VTSERIES", Value("JV ")}, {"VTNAME", Value("Journal")}});
        add(*types, {{"VTSERIES", Value("BR ")}, {"VTNAME", Value("Bank Receipt SBI Main Branch")}});
        types->CLOSE();
        auto headers = table("VHEADER");
        for (const char* no : {"000001", "000002", "000005"})
            add(*headers, {{"VHVTSERIES", Value("BR ")}, {"VHNO", Value(no)}, {"VHACISNO", Value("BANK")}});
        headers->CLOSE();
        for (const char* cls : {"GRLEDGER", "GLPART", "LINK", "GLLINK", "ACCOUNT"}) table(cls)->CLOSE();
    }
    ASSERT_TRUE(GLOBALOPEN());

    // The change: drawn whole, then the number changed with the toolkit's
    // keys and clicks; the dialog waits emptied for the next voucher.
    rt::Ref<gui::WINDOW> change = rt::ref_cast<gui::WINDOW>(rt::create("CHANGEVOUCHERNO"_sym, {Value(shell)}));
    bool seen = false;
    qtgui::after(300, [&] {
        seen = true;
        pump();
        const qtgui::DrawnWindow d = qtgui::drawn_window(*change);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Change Voucher No.");
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        for (const char* key : {"MCOMBONAME", "MOLDCODE", "MNEWCODE", "PBCHANGE", "DESTROY", "TXTNAME"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        // The colons and the frame are the dialog's own members, drawn with it.
        for (const char* member : {"ODCTXTCOL1", "ODCTXTCOL2", "ODCTXTCOL3", "ODCGROUPCODE"}) {
            const auto at = std::find_if(d.controls.begin(), d.controls.end(), [&](const qtgui::DrawnControl& c) {
                return c.element == ui::control(*change, rt::Symbol(member)).object_value();
            });
            EXPECT_TRUE(at != d.controls.end() && at->visible) << member;
        }
        EXPECT_EQ(by_key["TXTOLDCODE"].text, "Old Voucher No.");
        // The labels stand before their fields.
        EXPECT_LE(by_key["TXTOLDCODE"].rect.x + by_key["TXTOLDCODE"].rect.width, by_key["MOLDCODE"].rect.x);
        rt::assign(ui::control(*change, "ODCMCOMBONAME"_sym), gui::msg::VALUE(), Value("BR "));
        qtgui::click(element(*change, "ODCMOLDCODE"));
        pump();
        type_text("5");
        pump();
        EXPECT_EQ(rt::alltrim(
                      rt::string_or_empty(rt::access(ui::control(*change, "ODCMOLDCODE"_sym), gui::msg::TEXTVALUE()))),
                  "5");
        qtgui::click(element(*change, "ODCMNEWCODE"));
        pump();
        type_text("7");
        pump();
        qtgui::click(element(*change, "OCCPBCHANGE"));
        pump();
        EXPECT_EQ(answers.boxes, std::vector<std::string>{"Do you Really want to Change Voucher No. ?"});
        EXPECT_EQ(rt::alltrim(
                      rt::string_or_empty(rt::access(ui::control(*change, "ODCMOLDCODE"_sym), gui::msg::TEXTVALUE()))),
                  "");
        qtgui::click(element(*change, "OCCDESTROY"));
    });
    rt::send(*change, gui::msg::SHOW(),
             {Value(), Value("Voucher No."), Value("Voucher Type"), Value(rt::create("CHARACTER6"_sym)),
              Value(rt::create("CHARACTER2"_sym))});
    EXPECT_TRUE(seen);
    {
        auto headers = table("VHEADER");
        headers->lib_setorder(Value("VH_SR"));
        EXPECT_TRUE(headers->seek(Value("BR 000007"), false));
        EXPECT_FALSE(headers->seek(Value("BR 000005"), false));
        headers->CLOSE();
    }

    // The missing numbers: small, then grown with the list after a search.
    answers.boxes.clear();
    rt::Ref<gui::WINDOW> missing = rt::ref_cast<gui::WINDOW>(rt::create("MISSINGVOUCHERNO"_sym, {Value(shell)}));
    seen = false;
    qtgui::after(300, [&] {
        seen = true;
        pump();
        expect_drawn_whole(qtgui::drawn_window(*missing));
        rt::assign(ui::control(*missing, "ODCMVHVTSERIES"_sym), gui::msg::VALUE(), Value("BR "));
        qtgui::click(element(*missing, "OCCPBSHOW"));
        pump();
        const qtgui::DrawnWindow d = qtgui::drawn_window(*missing);
        expect_drawn_whole(d);
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        EXPECT_TRUE(by_key["LSTMISSINGNOS"].visible);
        EXPECT_EQ(by_key["TXTTOTMISSINGNO"].text, "Missing Nos. (4)");
        auto& list = dynamic_cast<gui::LISTBOX&>(element(*missing, "ODCLSTMISSINGNOS"));
        std::string shown;
        for (const auto& item : list.items()) shown += rt::alltrim(item.text) + " ";
        EXPECT_EQ(shown, "3 4 5 6 ");  // 5 became 7
        qtgui::click(element(*missing, "OCCPBCANCEL"));
    });
    rt::send(*missing, gui::msg::SHOW());
    EXPECT_TRUE(seen);

    EXPECT_TRUE(answers.boxes.empty()) << answers.boxes.front();
    GLOBALCLOSE();
    rt::send(*shell, "DESTROY"_sym);
    for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY, &GOMAINWINDOW}) *g = Value();
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace codechange_qt_test
