// The report designer's list and form on the Qt backend over a
// distributor's products: a stored stock report (a loop file, a field
// column and a code-block column) listed, opened for change with its
// files and columns in the two grids and saved with a new name, and a new
// definition's blank form; every window drawn whole at 1024 x 768 and at
// 1280 x 1024, and on a real X server.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/dbfserver.h"
#include "designer/report/tables.h"
#include "designer/windows/designer_qt_testkit.h"
#include "designer/windows/report/fieldsdetail.h"
#include "designer/windows/report/filesdetail.h"
#include "designer/windows/report/paramdetail.h"
#include "designer/windows/report/reportwin.h"
#include "designer/windows/report/repprintface.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/gui/window.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/kit.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace reportdesigner_qt_test {

using rt::Value;

// One variable splits the work between two processes: the parent runs without it and skips the
// window tests, and the child it starts has it set and runs them. A new window test here needs the
// same check at its top, or it would also run in the parent, outside the screen prepared for it.
const char* const kScreenEnv = "VRQ_REPORTDESIGNER_SCREEN";

using designerqt::put;
using designerqt::texts_of;
using screenkit::ChildRun;
using screenkit::expect_drawn_whole;

// The note editor answered on the toolkit's loop: the text written and OK.
void write_note(rt::Object& opener, const char* command, const std::string& text) {
    // The callback holds this flag by reference and it is read right after the send returns, so
    // the note window has to be answered while the command is still being handled. The callback is
    // therefore queued before the command is sent; queued afterwards, it would come too late for
    // the check.
    bool seen = false;
    qtgui::after(0, [&seen, text] {
        // The first live INFOWINDOW is filled and confirmed, then the callback returns, because
        // PBOK may change the list of windows being walked. If none is open the flag stays false,
        // and the check below fails with the command's name.
        for (gui::WINDOW* w : gui::model().top_windows())
            if (w->alive() && rt::is_instance_of(*w, "INFOWINDOW"_sym)) {
                seen = true;
                rt::assign(*w, "MLEINFORMATION"_sym, Value(text));
                rt::send(*w, "PBOK"_sym);
                return;
            }
    });
    rt::send(opener, rt::Symbol(command));
    EXPECT_TRUE(seen) << command;
}

using namespace qtcompany;

// The quoted name is what the child process is asked to run, so it must match the suite and name
// of the test below letter for letter; renaming the test means changing it here too.
VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(ReportDesignerOnQt, kScreenEnv, "ReportDesignerOnQt.ListAndFormDrawnWhole")

TEST(ReportDesignerOnQt, ListAndFormDrawnWhole) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    auto& quiet = company.quiet;
    auto& shell = company.shell;
    for (const char* t : {"REPMAST", "REPFILES", "REPDTL", "REPPARAM", "REPNOTE"}) table(rt::Symbol(t))->CLOSE();
    {
        // The rows in the three tables belong together through REPCLCODE "K1" and REPCODE "STK"; a
        // row with another pair would not be part of this definition. Each table is closed again
        // before the list window is created.
        auto m = table("REPMAST"_sym);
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
        // The two kinds of column: type F names a field of the loop file, type C has no FIELDNAME.
        // Their widths, 30 and 8, are what the form's total is checked against further down.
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
    pump();
    expect_drawn_whole(qtgui::drawn_window(*list));
    // Puts the list's server on a definite row before the change command; REPMAST was given just
    // one, so the form opens on STK.
    rt::send(list->server(), "GOTOP"_sym);
    rt::send(*list, "TBMODIFY"_sym);
    // A cast from a null object or from a window of another class gives null, so the assertion
    // below stops the test before the pointer is used.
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
    // The total comes from the stored columns: 30 for the product name plus 8 for the code gives
    // 38. Changing a WIDTH above changes this number.
    EXPECT_EQ(form->MTOTWIDTH, 38);
    // The parameter list and its form, in the Extra, the text-box and the
    // multi-selection layouts.
    rt::send(*form, "PBPARAMETERS"_sym);
    pump();
    // The parameter list is looked for among the top windows first and, if it is not there, among
    // the shell's children, so the test holds whichever of the two the window is. Where several
    // match, the last one found is taken.
    PARAMBROWSER* params = nullptr;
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
    // Each type selects one layout of the same window. The type is set, HIDESHOWCONTROL rearranges
    // the controls for it, and the pump lets the toolkit catch up before the drawing is measured;
    // the trace names the type in a failure, with the blank one coming first.
    for (const char* type : {"", "TBSingleLineEdit", "TBPushButton"}) {
        SCOPED_TRACE(type);
        rt::assign(ui::control(*p, "ODCVARTYPE"_sym), "VALUE"_sym, Value(type));
        p->HIDESHOWCONTROL();
        pump();
        const qtgui::DrawnWindow d = qtgui::drawn_window(*p);
        expect_drawn_whole(d, {"TBCANCEL"});
        EXPECT_EQ(d.title, "Parameter Information");
    }
    // The windows are closed from the inside out, the parameter form before its list, and only
    // then is the report form expected to take input again.
    rt::send(*p, "TBCANCEL"_sym);
    rt::send(*params, "TBEXIT"_sym);
    pump();
    EXPECT_TRUE(form->enabled());
    rt::assign(ui::control(*form, "ODCREPNAME"_sym), "VALUE"_sym, Value("STOCK STATEMENT 2026"));
    rt::send(*form, "TBOK"_sym);
    pump();
    // The whole column is compared, not just one value: a save that appended a second row instead
    // of changing the stored one would give two names and fail.
    EXPECT_EQ(texts_of("REPMAST", "REPNAME"), (std::vector<std::string>{"STOCK STATEMENT 2026"}));
    // Whether OK leaves the form open is not taken for granted; it is closed here if needed so
    // that the add below starts from the list.
    if (form->visible()) rt::send(*form, "TBCANCEL"_sym);

    // The pointer taken at the change command is used again for the new definition, so this part
    // relies on the list keeping one form window for both commands.
    rt::send(*list, "TBADD"_sym);
    pump();
    expect_drawn_whole(qtgui::drawn_window(*form), {"TBREMOVE"});
    rt::send(*form, "TBCANCEL"_sym);
    pump();
    rt::send(*list, "TBEXIT"_sym);
    // The message is streamed only when the check fails, so front() is never called on an empty
    // list; on failure it shows the first box that came up.
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
}

// The parent half: it starts the form test in a child at a single screen size, since the printed
// text is what matters here. The child's output is shown if it fails.
TEST(ReportDesignerOnQt, DesignedAndPrintedToPdf) {
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
    const ChildRun r = screenkit::run_at_screen(kScreenEnv, "ReportDesignerOnQt.DesignedInItsFormsToPdf", 1024, 768);
    EXPECT_TRUE(r.passed) << r.output;
}

// A report designed through its forms on the toolkit (the head, the note
// editor, the file and column forms, a parameter in the parameter list) and
// printed to PDF with its parameter, read back with pdftotext.
TEST(ReportDesignerOnQt, DesignedInItsFormsToPdf) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by DesignedAndPrintedToPdf";
    qtcompany::Company company;
    auto& shell = company.shell;
    for (const char* t : {"REPMAST", "REPFILES", "REPDTL", "REPPARAM", "REPNOTE"}) table(rt::Symbol(t))->CLOSE();
    {
        auto g = table("GROUP"_sym);
        // The codes are stored out of order on purpose: sorted as text they run blank, G10, G2.
        // That lets the printout prove both the index order and the lower limit on the code.
        row(*g, {{"GPCODE", Value("G2")}, {"GPNAME", Value("SUN PHARMA")}});
        row(*g, {{"GPCODE", Value("")}, {"GPNAME", Value("OTHERS")}});
        row(*g, {{"GPCODE", Value("G10")}, {"GPNAME", Value("ALKEM  LABS")}});
        g->CLOSE();
    }
    auto list = rt::ref_cast<REPMASTBROWSER>(rt::create("REPMASTBROWSER"_sym, {Value(shell)}));
    rt::send(*list, "SHOW"_sym);
    rt::send(*list, "TBADD"_sym);
    auto* form = dynamic_cast<REPORTWINDOW*>(list->TBWINDOW.object_value());
    ASSERT_NE(form, nullptr);
    pump();
    put(*form, "ODCREPCLCODE", Value("K3"));
    put(*form, "ODCREPCODE", Value("GRP"));
    put(*form, "ODCREPNAME", Value("COMPANIES FROM A CODE"));
    // The variable has to be named here because the block below sets it as oTBR:nCount. That block
    // also moves GROUP to its first row, which is where the loop over the file begins.
    write_note(*form, "PBVARIABLES", "nCount");
    write_note(*form, "PREREPORTBLOCK", "oTBR:nCount := 0\r\noTBR:GROUP:GoTop()");

    rt::send(*form, "PBPARAMETERS"_sym);
    PARAMBROWSER* params = nullptr;
    for (gui::WINDOW* w : gui::model().top_windows())
        if (auto* p = dynamic_cast<PARAMBROWSER*>(w)) params = p;
    if (params == nullptr)
        for (gui::Element* e : shell->children())
            if (auto* p = dynamic_cast<PARAMBROWSER*>(e)) params = p;
    ASSERT_NE(params, nullptr);
    rt::send(*params, "TBADD"_sym);
    auto* p = dynamic_cast<PARAMDETAILWINDOW*>(params->TBWINDOW.object_value());
    ASSERT_NE(p, nullptr);
    put(*p, "ODCROW", Value(1));
    put(*p, "ODCCOLUMN", Value(2));
    put(*p, "ODCCAPTION", Value("From Code"));
    put(*p, "ODCCAPTIONWIDTH", Value(12));
    put(*p, "ODCVARTYPE", Value("TBSingleLineEdit"));
    // The type is put first and the layout switched for it, before the variable name, width and
    // field spec of the text box are filled in.
    p->HIDESHOWCONTROL();
    // This name ties three places together: the record block reads it as oTBR:cFrom, the test sets
    // it on the report as CFROM, and REPPARAM is checked for it. Rename it in all of them.
    put(*p, "ODCVARNAME", Value("cFrom"));
    put(*p, "ODCWIDTH", Value(6));
    put(*p, "ODCFIELDSPC", Value(rt::padr("CHARACTER6", 40)));
    rt::send(*p, "TBOK"_sym);
    rt::send(*p, "TBCANCEL"_sym);
    rt::send(*params, "TBEXIT"_sym);
    pump();

    // "I" brings up the files and "E" further down the columns. The add command then opens a
    // different detail window for each, which is why TBDETAILWINDOW is read again and cast anew
    // after each change.
    form->CHANGEBROWSER(Value("I"));
    rt::send(*form, "TBADD"_sym);
    auto* files = dynamic_cast<FILESDETAILWINDOW*>(form->TBDETAILWINDOW.object_value());
    ASSERT_NE(files, nullptr);
    put(*files, "ODCFILENAME", Value(rt::padr("GROUP", 8)));
    files->TBSLEVALID_FILENAME();
    put(*files, "ODCINDEXORDER", Value("GP_CD"));
    put(*files, "ODCISLOOP", Value(true));
    put(*files, "ODCLOOPLEVEL", Value(1));
    // The three blocks drive the loop: go on until Eof, step one row at a time, and print a row
    // only if its code is not below cFrom. With G1 typed, the blank code is passed over and G10
    // and G2 are printed.
    write_note(*files, "PBLOOPBLOCK", "!oTBR:GROUP:Eof");
    write_note(*files, "PBLOOPSKIPBLOCK", "oTBR:GROUP:Skip(1)");
    write_note(*files, "PBRECORDBLOCK", "oTBR:GROUP:Fieldget('GPCODE') >= oTBR:cFrom");
    rt::send(*files, "TBOK"_sym);
    rt::send(*files, "TBCANCEL"_sym);

    form->CHANGEBROWSER(Value("E"));
    rt::send(*form, "TBADD"_sym);
    auto* cols = dynamic_cast<FIELDSDETAILWINDOW*>(form->TBDETAILWINDOW.object_value());
    ASSERT_NE(cols, nullptr);
    // The first entry spells out std::tuple so that the second one's bare braces can take the same
    // type. OK is sent once per column on the same window, so it must stay open for the next entry
    // until the cancel after the loop.
    for (auto [field, caption, width] : {std::tuple{"GROUP->GPCODE", "Code", 6}, {"GROUP->GPNAME", "Company", 20}}) {
        put(*cols, "ODCFIELDNAME", Value(field));
        put(*cols, "ODCCAPTION", Value(caption));
        put(*cols, "ODCWIDTH", Value(width));
        rt::send(*cols, "TBOK"_sym);
    }
    rt::send(*cols, "TBCANCEL"_sym);
    rt::send(*form, "TBOK"_sym);
    if (form->visible()) rt::send(*form, "TBCANCEL"_sym);
    rt::send(*list, "TBEXIT"_sym);
    pump();
    EXPECT_EQ(texts_of("REPDTL", "CAPTION"), (std::vector<std::string>{"Code", "Company"}));
    EXPECT_EQ(texts_of("REPPARAM", "VARNAME"), (std::vector<std::string>{"cFrom"}));

    auto r = rt::ref_cast<REP_PRINT>(rt::create("REP_PRINT"_sym, {Value(shell), Value(false), Value(false)}));
    // The report's code comes first and its REPCLCODE second, the reverse of the order in which
    // the form was filled.
    rt::send(*r, "EXPOSE"_sym, {Value("GRP"), Value("K3")});
    pump();
    // Set straight on the report, not typed in the window, so it is padded by hand to the
    // parameter's width of 6. G10 still passes, as its third character, 0, sorts above the blank
    // in "G1    ".
    rt::assign(*r, "CFROM"_sym, Value("G1    "));
    const std::string pdf = company.folder.file("GRP.PDF");
    // The report is given the folder in its win() form while pdftotext reads the same file through
    // folder.file(), so the name GRP.PDF must agree in both.
    ASSERT_TRUE(reports::run_to(*r, 6, company.folder.win() + "GRP.PDF"));
    const std::string txt = company.folder.file("GRP.TXT");
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + txt + "'").c_str()), 0);
    std::ostringstream s;
    s << std::ifstream(txt).rdbuf();
    const std::string text = s.str();
    // From code G1: G10 and G2 in code order; the blank code's company not.
    const size_t alkem = text.find("ALKEM");
    const size_t sun = text.find("SUN PHARMA");
    EXPECT_NE(alkem, std::string::npos) << text;
    EXPECT_NE(sun, std::string::npos) << text;
    EXPECT_LT(alkem, sun) << text;
    EXPECT_EQ(text.find("OTHERS"), std::string::npos) << text;
    EXPECT_NE(text.find("COMPANIES FROM A CODE"), std::string::npos) << text;
    rt::send(*r, "DESTROY"_sym, {r->PARAMWINDOW()});
    pump();
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

}  // namespace reportdesigner_qt_test
