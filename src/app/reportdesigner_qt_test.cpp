// The report designer's list and form on the Qt backend over a
// distributor's products: a stored stock report (a loop file, a field
// column and a code-block column) listed, opened for change with its
// files and columns in the two grids and saved with a new name, and a new
// definition's blank form; every window drawn whole at 1024 x 768 and at
// 1280 x 1024, and on a real X server.
#include <gtest/gtest.h>

#include "app/qtcompany_testkit.h"
#include "app/screens_testkit.h"
#include "app/x11_testkit.h"
#include "core/dbfserver.h"
#include "designer/report/tables.h"
#include "designer/windows/report/paramdetail.h"
#include "designer/windows/report/reportwin.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/shell.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/windecl.h"
#include "util/context.h"

using rt::Value;

namespace reportdesigner_qt_test {

// Set only in a child process: the two parent tests skip themselves when they see it, and the
// window test skips itself when they do not set it.
const char* const kScreenEnv = "VRQ_REPORTDESIGNER_SCREEN";

using screenkit::ChildRun;
using screenkit::expect_drawn_whole;

// Runs the window test alone in a child process, since the screen size has to be settled for a
// whole run. Only OnAnXServer passes a display.
ChildRun run_child(int width, int height, const std::string& x_display = {}) {
    return screenkit::run_at_screen(kScreenEnv, "ReportDesignerOnQt.ListAndFormDrawnWhole", width, height, x_display);
}

// Reads one field of each row through a table opened for this call, so the result is what was
// saved and not what a window still holds.
std::vector<std::string> texts_of(const char* table, const char* field) {
    auto t = qtcompany::table(rt::Symbol(table));
    std::vector<std::string> out;
    for (t->go_top(); !t->eof(); t->skip(1)) out.push_back(rt::rtrim(rt::string_or_empty(t->get(rt::Symbol(field)))));
    t->CLOSE();
    return out;
}

}  // namespace reportdesigner_qt_test

using namespace reportdesigner_qt_test;
using namespace qtcompany;

TEST(ReportDesignerOnQt, AtTwoScreenSizes) {
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    for (auto [width, height] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const ChildRun r = run_child(width, height);
        // The child's failures happen in another process; its output is added here so that they
        // can be read.
        EXPECT_TRUE(r.passed) << r.output;
    }
}

TEST(ReportDesignerOnQt, OnAnXServer) {
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    // Lives to the end of the test, so the server is up for as long as the child draws on it.
    x11kit::Xvfb x;
    ASSERT_TRUE(x.up()) << "Xvfb could not be started (scripts/setup installs it)";
    const ChildRun r = run_child(1024, 768, x.display());
    EXPECT_TRUE(r.passed) << r.output;
}

TEST(ReportDesignerOnQt, ListAndFormDrawnWhole) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    auto& quiet = company.quiet;
    auto& shell = company.shell;
    // The five tables are opened and closed once before the windows use them. Rows are added below
    // to the first three only.
    for (const char* t : {"REPMAST", "REPFILES", "REPDTL", "REPPARAM", "REPNOTE"}) table(rt::Symbol(t))->CLOSE();
    {
        auto m = table("REPMAST"_sym);
        // REPCLCODE and REPCODE tie the rows of the three tables together: the same "K1" and "STK"
        // must stand in each, or the form would open without its file and columns.
        row(*m, {{"REPCLCODE", Value("K1")},
                 {"REPCODE", Value("STK")},
                 {"REPNAME", Value("STOCK STATEMENT")},
                 {"MODIFYDATE", Value::date(util::current_date())},
                 {"FONTNAME", Value("N")}});
        m->CLOSE();
        auto f = table("REPFILES"_sym);
        row(*f, {{"REPCLCODE", Value("K1")},
                 {"REPCODE", Value("STK")},
                 {"FILENAME", Value("PRODUCT")},
                 {"ISLOOP", Value(true)},
                 {"LOOPLEVEL", Value(1)}});
        f->CLOSE();
        auto d = table("REPDTL"_sym);
        row(*d, {{"REPCLCODE", Value("K1")},
                 {"REPCODE", Value("STK")},
                 {"COLUMNNO", Value(1)},
                 {"TYPE", Value("F")},
                 {"FIELDNAME", Value("PRODUCT->PDNAME")},
                 {"CAPTION", Value("Product Name")},
                 {"WIDTH", Value(30)}});
        row(*d, {{"REPCLCODE", Value("K1")},
                 {"REPCODE", Value("STK")},
                 {"COLUMNNO", Value(2)},
                 {"TYPE", Value("C")},
                 {"CAPTION", Value("Code")},
                 {"WIDTH", Value(8)}});
        d->CLOSE();
    }

    auto list = rt::ref_cast<REPMASTBROWSER>(rt::create("REPMASTBROWSER"_sym, {Value(shell)}));
    rt::send(*list, "SHOW"_sym);
    // Events are let through before each look at a window, so that it is measured after it has
    // been laid out and drawn.
    pump();
    expect_drawn_whole(qtgui::drawn_window(*list));
    rt::send(list->server(), "GOTOP"_sym);
    rt::send(*list, "TBMODIFY"_sym);
    auto* form = dynamic_cast<REPORTWINDOW*>(list->TBWINDOW.object_value());
    ASSERT_NE(form, nullptr);
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*form);
        // The form's toolbar is the entry form's own: its "Remove" button
        // keeps the framework's width, a little short of the scaled font.
        expect_drawn_whole(d, {"TBREMOVE"});
        EXPECT_EQ(d.title, "Report Information");
    }
    // The widths of the two stored columns, 30 and 8, added up; a column missing from the grid
    // would show here.
    EXPECT_EQ(form->MTOTWIDTH, 38);
    // The parameter list and its form, in the Extra, the text-box and the
    // multi-selection layouts.
    rt::send(*form, "PBPARAMETERS"_sym);
    pump();
    PARAMBROWSER* params = nullptr;
    // The parameter list may be a window of its own or a child of the shell, so both places are
    // searched.
    for (gui::WINDOW* w : gui::model().top_windows())
        if (auto* p = dynamic_cast<PARAMBROWSER*>(w)) params = p;
    if (params == nullptr)
        for (gui::Element* e : shell->children())
            if (auto* p = dynamic_cast<PARAMBROWSER*>(e)) params = p;
    ASSERT_NE(params, nullptr);
    expect_drawn_whole(qtgui::drawn_window(*params));
    rt::send(*params, "TBADD"_sym);
    auto* p = dynamic_cast<PARAMDETAILWINDOW*>(params->TBWINDOW.object_value());
    ASSERT_NE(p, nullptr);
    // One detail window is taken through all three types, so each layout is also checked after a
    // change from the one before. HIDESHOWCONTROL is called here directly to apply the type just
    // assigned.
    for (const char* type : {"", "TBSingleLineEdit", "TBPushButton"}) {
        SCOPED_TRACE(type);
        rt::assign(ui::control(*p, "ODCVARTYPE"_sym), "VALUE"_sym, Value(type));
        p->HIDESHOWCONTROL();
        pump();
        const qtgui::DrawnWindow d = qtgui::drawn_window(*p);
        expect_drawn_whole(d, {"TBCANCEL"});
        EXPECT_EQ(d.title, "Parameter Information");
    }
    // Closed from the inside out: the detail window, then the list, after which the report form
    // must take input again.
    rt::send(*p, "TBCANCEL"_sym);
    rt::send(*params, "TBEXIT"_sym);
    pump();
    EXPECT_TRUE(form->enabled());
    rt::assign(ui::control(*form, "ODCREPNAME"_sym), "VALUE"_sym, Value("STOCK STATEMENT 2026"));
    rt::send(*form, "TBOK"_sym);
    pump();
    // Exactly one name is expected, which shows that the stored row was changed and no second one
    // added.
    EXPECT_EQ(texts_of("REPMAST", "REPNAME"), (std::vector<std::string>{"STOCK STATEMENT 2026"}));
    if (form->visible()) rt::send(*form, "TBCANCEL"_sym);

    rt::send(*list, "TBADD"_sym);
    pump();
    // The form pointer taken at TBMODIFY is used again, so this relies on the list keeping one
    // form window for both changing and adding.
    expect_drawn_whole(qtgui::drawn_window(*form), {"TBREMOVE"});
    rt::send(*form, "TBCANCEL"_sym);
    pump();
    rt::send(*list, "TBEXIT"_sym);
    // The text after the check is only evaluated when it fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
}
