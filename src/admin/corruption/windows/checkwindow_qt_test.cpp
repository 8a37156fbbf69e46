// The corruption check of one table and its removal window on the Qt
// backend, opened over the main window as its command opens it: each drawn
// whole at 1024 x 768 and at 1280 x 1024, offscreen and on a real X server
// (every text in its room, no control over another, the window on the
// screen), and used through the toolkit's own clicks and keys: the table
// typed in and left with Tab, the ticks set with the buttons, the check
// run, the damaged records ticked and removed (read back with
// python3-dbfread: marked deleted, not packed), and a clean table's check
// saying so.
//
// The program sizes its fonts by the screen's width, so each screen size
// runs in a process of its own on a screen of that size.
#include <gtest/gtest.h>
#include <stdio.h>

#include <map>

#include "admin/corruption/testkit.h"
#include "admin/corruption/windows/checkwindow.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globaltable.h"
#include "platform/gui/grid.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/shell.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/strfuncs.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"
#include "util/ui.h"

namespace checkwindow_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_CORRUPTIONCHECK_SCREEN";

using screenkit::expect_drawn_whole;

// The company's boxes, a retry question among them, kept (answered No).
class RecordingBoxes : public qtcompany::QuietUi {
public:
    bool retry_cancel_box(const Value&, const std::string&, const std::string& text) override {
        boxes.push_back(text);
        return false;
    }
};

gui::Element& element(gui::WINDOW& w, const char* member) {
    auto* e = dynamic_cast<gui::Element*>(ui::control(w, rt::Symbol(member)).object_value());
    if (!e) throw std::runtime_error(std::string("no control ") + member);
    return *e;
}

void type_text(const std::string& s) {
    for (char c : s) {
        const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        qtgui::key((up >= 'A' && up <= 'Z') || (c >= '0' && c <= '9') ? up : 0, std::string(1, c));
    }
}

gui::WINDOW* child_of(gui::SHELLWINDOW& main, const char* cls) {
    return screenkit::window_of_class(rt::Symbol(cls), &main);
}

using repairtest::product_names;

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES(CorruptionCheckOnQt, kScreenEnv, "CorruptionCheckOnQt.DrawnAndUsed")

TEST(CorruptionCheckOnQt, DrawnAndUsed) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    Company company;
    RecordingBoxes boxes;
    util::UiScope ui_scope(boxes);
    GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
    gui::SHELLWINDOW* main = company.shell.get();
    const testkit::TempDir& folder = company.folder;

    // A distributor's products: codes shorter than the field, inner blanks,
    // one without a code, one with a double quote in its name, one with a
    // control character in its code; and a clean supplier master.
    {
        auto p = table("PRODUCT"_sym);
        row(*p, {{"PDCODE", Value("P1")}, {"PDNAME", Value("ANACIN 10'S")}});
        row(*p, {{"PDCODE", Value("")}, {"PDNAME", Value("NO CODE")}});
        row(*p, {{"PDCODE", Value("P3")}, {"PDNAME", Value("SYRUP \"100ML\"")}});
        row(*p, {{"PDCODE", Value("P\x02")}, {"PDNAME", Value("CROCIN 500")}});
        row(*p, {{"PDCODE", Value("P5")}, {"PDNAME", Value("DISPRIN")}});
        p->CLOSE();
        auto s = table("SUPPLIER"_sym);
        row(*s, {{"SUCODE", Value("S1")}, {"SUNAME", Value("ZEN PHARMA")}});
        s->CLOSE();
    }
    ASSERT_TRUE(GLOBALOPEN());

    // The check window, owned by the main window as its command opens it.
    auto open_check = [&](const char* name) -> gui::WINDOW* {
        rt::Ref<rt::Object> opened = rt::create("CHECKCORRUPTIONWINDOW"_sym, {Value(main)});
        rt::send(*opened, "SHOW"_sym);
        pump();
        gui::WINDOW* w = child_of(*main, "CHECKCORRUPTIONWINDOW");
        if (!w) return nullptr;
        const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
        expect_drawn_whole(d);
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        EXPECT_EQ(by_key["SC_FILENAME"].text, "File Name");
        EXPECT_LE(by_key["SC_FILENAME"].rect.x + by_key["SC_FILENAME"].rect.width, by_key["MFILENAME"].rect.x);
        // The table typed in and left with Tab.
        qtgui::click(element(*w, "ODCMFILENAME"));
        pump();
        type_text(name);
        pump();
        qtgui::key(gui::VK_TAB);
        pump();
        return w;
    };
    gui::WINDOW* w = open_check("PRODUCT");
    ASSERT_TRUE(w);
    auto* check = dynamic_cast<CHECKCORRUPTIONWINDOW*>(w);
    ASSERT_TRUE(check);
    ASSERT_GE(check->FIELDLISTARR.array_value().size(), 2u);
    auto& fields = dynamic_cast<gui::BBROWSER&>(element(*w, "ODCFIELDSBROWSER"));
    EXPECT_EQ(fields.open_columns()[0]->caption, "Check Empty");
    // "Check Empty" and "Check Corruption" ticked for every field through
    // the buttons, in the grid's current column.
    fields.set_column(1);
    qtgui::click(element(*w, "OCCPBSELECTALL"));
    pump();
    fields.set_column(2);
    qtgui::click(element(*w, "OCCPBSELECTALL"));
    pump();
    for (const Value& r : check->FIELDLISTARR.array_value()) {
        EXPECT_TRUE(rt::is_true(r.array_value().get(1)));
        EXPECT_TRUE(rt::is_true(r.array_value().get(2)));
        EXPECT_FALSE(rt::is_true(r.array_value().get(3)));
    }
    // Only the code and the name matter here: the other key fields (group,
    // shelf ...) are left blank by a distributor.
    for (const Value& r : check->FIELDLISTARR.array_value()) {
        rt::Array row = r.array_value();
        const std::string name = rt::alltrim(rt::string_or_empty(row.get(5)));
        if (name != "PDCODE" && name != "PDNAME") row.at(1) = row.at(2) = Value(false);
    }

    // The check: the removal window lists records 2, 3 and 4; all ticked
    // with Select All, then record 3 (the second row) unticked with Select,
    // and removed.
    bool listed = false;
    qtgui::after(300, [&] {
        gui::WINDOW* r = child_of(*main, "REMOVECORRUPTIONWINDOW");
        if (!r) {
            ADD_FAILURE() << "no removal window";
            return;
        }
        listed = true;
        pump();
        const qtgui::DrawnWindow d = qtgui::drawn_window(*r);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Remove Corruption");
        auto& grid = dynamic_cast<gui::BBROWSER&>(element(*r, "ODCCORRUPTEDDATABROWSER"));
        const auto texts = grid.shown_texts();
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(rt::alltrim(texts[0][1]), "2");
        EXPECT_EQ(rt::alltrim(texts[1][1]), "3");
        EXPECT_EQ(rt::alltrim(texts[2][1]), "4");
        EXPECT_EQ(grid.open_columns()[0]->caption, "Select to Remove");
        qtgui::click(element(*r, "OCCPBSELECTALL"));
        pump();
        grid.move(1);
        qtgui::click(element(*r, "OCCPBSELECT"));
        pump();
        qtgui::click(element(*r, "OCCREMOVECORRUPTION"));
        pump();
    });
    qtgui::click(element(*w, "OCCCHECKCORRUPTION"));
    pump();
    EXPECT_TRUE(listed);
    ASSERT_FALSE(boxes.boxes.empty());
    EXPECT_EQ(boxes.boxes.back(), "2 record(s) marked deleted.");
    const std::string product = folder.str() + "/PRODUCT.DBF";
    EXPECT_EQ(product_names(product, false), (std::vector<std::string>{"ANACIN 10'S", "SYRUP \"100ML\"", "DISPRIN"}));
    EXPECT_EQ(product_names(product, true), (std::vector<std::string>{"NO CODE", "CROCIN 500"}));
    EXPECT_EQ(product_names(folder.str() + "/PRODUCT.001", false).size(), 5u);
    // Esc closes the check window.
    qtgui::click(element(*w, "ODCMFILENAME"));
    pump();
    qtgui::key(gui::VK_ESCAPE);
    pump();
    EXPECT_FALSE(child_of(*main, "CHECKCORRUPTIONWINDOW"));

    // A clean table: the removal window says nothing was found, and its
    // removal that nothing is to remove.
    boxes.boxes.clear();
    w = open_check("SUPPLIER");
    ASSERT_TRUE(w);
    check = dynamic_cast<CHECKCORRUPTIONWINDOW*>(w);
    for (const Value& r : check->FIELDLISTARR.array_value()) {
        rt::Array row = r.array_value();
        row.at(1) = Value(rt::alltrim(rt::string_or_empty(row.get(5))) == "SUCODE");
        row.at(2) = Value(true);
    }
    bool clean = false;
    qtgui::after(300, [&] {
        gui::WINDOW* r = child_of(*main, "REMOVECORRUPTIONWINDOW");
        if (!r) {
            ADD_FAILURE() << "no removal window";
            return;
        }
        clean = true;
        pump();
        expect_drawn_whole(qtgui::drawn_window(*r));
        auto& grid = dynamic_cast<gui::BBROWSER&>(element(*r, "ODCCORRUPTEDDATABROWSER"));
        EXPECT_TRUE(grid.empty());
        qtgui::click(element(*r, "OCCREMOVECORRUPTION"));
        pump();
    });
    qtgui::click(element(*w, "OCCCHECKCORRUPTION"));
    pump();
    EXPECT_TRUE(clean);
    EXPECT_EQ(boxes.boxes, std::vector<std::string>{"No Corruption to Remove"});
    rt::send(*w, "DESTROY"_sym);

    GLOBALCLOSE();
    GOQXCONST = Value();
}

}  // namespace checkwindow_qt_test
