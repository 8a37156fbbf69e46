// The query designer on the Qt backend over a distributor's products and
// companies: a query defined through its forms (the query form with its
// file and column detail forms, the parameter list and its entry form),
// run from the list to its parameter window and the rows checked; every
// window drawn whole at 1024 x 768 and at 1280 x 1024, and on a real X
// server.
#include <gtest/gtest.h>

#include <map>

#include "core/context.h"
#include "core/dbfserver.h"
#include "designer/windows/designer_qt_testkit.h"
#include "designer/windows/query/queryparam.h"
#include "designer/windows/query/queryprint.h"
#include "designer/windows/query/querywin.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace querydesigner_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_QUERYDESIGNER_SCREEN";

using designerqt::put;
using designerqt::texts_of;
using screenkit::expect_drawn_whole;

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(QueryDesignerOnQt, kScreenEnv, "QueryDesignerOnQt.DefinedThroughItsFormsAndRun")

TEST(QueryDesignerOnQt, DefinedThroughItsFormsAndRun) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    auto& quiet = company.quiet;
    auto& shell = company.shell;
    designer_windows::add_query_commands(shell->rt_class());
    for (const char* t : {"QRYMAST", "QRYFILES", "QRYDTL", "QRYPARAM", "QRYNOTE"}) table(rt::Symbol(t))->CLOSE();
    {
        auto g = table("GROUP"_sym);
        row(*g, {{"GPCODE", Value("G1")}, {"GPNAME", Value("CIPLA LTD")}});
        row(*g, {{"GPCODE", Value("G10")}, {"GPNAME", Value("ALKEM LABS")}});
        g->CLOSE();
        auto p = table("PRODUCT"_sym);
        row(*p, {{"PDCODE", Value("P05")}, {"PDNAME", Value("AZEE 500 TAB")}, {"PDGPCODE", Value("G1")}});
        row(*p, {{"PDCODE", Value("P03")}, {"PDNAME", Value("DOLO 650")}, {"PDGPCODE", Value("G10")}});
        row(*p, {{"PDCODE", Value("P02")}, {"PDNAME", Value("BANDAGE ROLL")}, {"PDGPCODE", Value("")}});
        row(*p, {{"PDCODE", Value("P04")}, {"PDNAME", Value("ECOSPRIN 75")}, {"PDGPCODE", Value("G1")}});
        p->CLOSE();
    }

    auto list = rt::ref_cast<QUERYMASTBROWSER>(rt::create("QUERYMASTBROWSER"_sym, {Value(shell)}));
    rt::send(*list, "SHOW"_sym);
    pump();
    expect_drawn_whole(qtgui::drawn_window(*list));
    rt::send(*list, "TBADD"_sym);
    auto* form = dynamic_cast<QUERYWIN*>(list->TBWINDOW.object_value());
    ASSERT_NE(form, nullptr);
    put(*form, "ODCQRYCODE", Value("PQ    "));
    put(*form, "ODCQRYNAME", Value("PRODUCTS BY COMPANY"));
    pump();
    // The form's toolbar is the entry form's own: its "Remove" button keeps
    // the framework's width, a little short of the scaled font.
    expect_drawn_whole(qtgui::drawn_window(*form), {"TBREMOVE"});

    // Files: the products, and their companies through the group code.
    form->CHANGEBROWSER(Value("I"));
    rt::send(*form, "TBADD"_sym);
    auto* files = dynamic_cast<QRYFILESDETAILWINDOW*>(form->TBDETAILWINDOW.object_value());
    ASSERT_NE(files, nullptr);
    pump();
    // The detail form's close box is the toolkit's small title-bar glyph.
    expect_drawn_whole(qtgui::drawn_window(*files), {"TBCANCEL"});
    put(*files, "ODCFILENAME", Value("PRODUCT "));
    files->TBSLEVALID_FILENAME();
    put(*files, "ODCINDEXORDER", Value("PD_CD"));
    put(*files, "ODCFILELEVEL", Value(1));
    rt::send(*files, "TBOK"_sym);
    put(*files, "ODCFILENAME", Value("GROUP   "));
    files->TBSLEVALID_FILENAME();
    put(*files, "ODCINDEXORDER", Value("GP_CD"));
    put(*files, "ODCFILELEVEL", Value(2));
    files->ENDISCONTROL();
    put(*files, "ODCRELATEDFILE", Value("PRODUCT "));
    put(*files, "ODCRELATIONSTRING", Value("{||PDGPCODE}"));
    rt::send(*files, "TBOK"_sym);
    rt::send(*files, "TBCANCEL"_sym);
    EXPECT_EQ(texts_of("QRYFILES", "FILENAME"), (std::vector<std::string>{"PRODUCT", "GROUP"}));

    // Columns: the code, the name and the company's name.
    form->CHANGEBROWSER(Value("E"));
    rt::send(*form, "TBADD"_sym);
    auto* fields = dynamic_cast<QRYFIELDSDETAILWINDOW*>(form->TBDETAILWINDOW.object_value());
    ASSERT_NE(fields, nullptr);
    pump();
    // The detail form's close box is the toolkit's small title-bar glyph.
    expect_drawn_whole(qtgui::drawn_window(*fields), {"TBCANCEL"});
    for (const char* f : {"PRODUCT->PDCODE", "PRODUCT->PDNAME", "GROUP->GPNAME"}) {
        put(*fields, "ODCFIELDNAME", Value(f));
        for (const Value& d : form->FIELDSDETAIL) {
            const rt::Array r = d.array_value();
            if (rt::string_or_empty(r.get(1)) != f) continue;
            put(*fields, "ODCCAPTION", r.get(2));
            put(*fields, "ODCFIELDTYPE", r.get(3));
            put(*fields, "ODCWIDTH", r.get(4));
        }
        rt::send(*fields, "TBOK"_sym);
    }
    rt::send(*fields, "TBCANCEL"_sym);
    EXPECT_EQ(texts_of("QRYDTL", "FIELDNAME"),
              (std::vector<std::string>{"PRODUCT->PDCODE", "PRODUCT->PDNAME", "GROUP->GPNAME"}));

    // The prompt: a range of product codes.
    form->PBPARAMETERS();
    QRYPARAMBROWSER* params = nullptr;
    for (gui::WINDOW* w : gui::model().top_windows())
        if (auto* p = dynamic_cast<QRYPARAMBROWSER*>(w)) params = p;
    if (params == nullptr)
        for (gui::Element* e : shell->children())
            if (auto* p = dynamic_cast<QRYPARAMBROWSER*>(e)) params = p;
    ASSERT_NE(params, nullptr);
    pump();
    expect_drawn_whole(qtgui::drawn_window(*params));
    rt::send(*params, "TBADD"_sym);
    auto* p = dynamic_cast<PARAMDETAILWIN*>(params->TBWINDOW.object_value());
    ASSERT_NE(p, nullptr);
    put(*p, "ODCROW", Value(1));
    put(*p, "ODCCOLUMN", Value(2));
    put(*p, "ODCCAPTION", Value("Product Code"));
    put(*p, "ODCCAPTIONWIDTH", Value(12));
    put(*p, "ODCVARTYPE", Value("TBSingleLineEdit"));
    p->HIDESHOWCONTROL();
    put(*p, "ODCVARNAME", Value("PRODUCT->PDCODE"));
    put(*p, "ODCPARAMTYPE", Value("R"));
    put(*p, "ODCWIDTH", Value(12));
    pump();
    expect_drawn_whole(qtgui::drawn_window(*p), {"TBCANCEL"});
    rt::send(*p, "TBOK"_sym);
    // A push-button prompt's five settings in the places of the fields it
    // does not need.
    put(*p, "ODCVARTYPE", Value("TBPushButton"));
    p->HIDESHOWCONTROL();
    pump();
    expect_drawn_whole(qtgui::drawn_window(*p), {"TBCANCEL"});
    rt::send(*p, "TBCANCEL"_sym);
    rt::send(*params, "TBEXIT"_sym);
    rt::send(*form, "TBOK"_sym);
    rt::send(*form, "TBCANCEL"_sym);
    EXPECT_EQ(texts_of("QRYMAST", "QRYNAME"), (std::vector<std::string>{"PRODUCTS BY COMPANY"}));

    // Print in the list runs it.
    rt::send(list->server(), "GOTOP"_sym);
    rt::send(*list, "TBPRINT"_sym);
    auto* runner = dynamic_cast<QRY_PRINT*>(designer_windows::query_runner().object_value());
    ASSERT_NE(runner, nullptr);
    ASSERT_TRUE(runner->OPARAMWINDOW.is_object()) << (quiet.boxes.empty() ? "" : quiet.boxes.back());
    auto* run = dynamic_cast<gui::WINDOW*>(runner->OPARAMWINDOW.object_value());
    rt::assign(rt::send(Value(run), "GETCONTROL"_sym, {Value("lPDCODE"_sym)}), "VALUE"_sym, Value("P03"));
    runner->PBSHOWDETAILS();
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*run);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "PRODUCTS BY COMPANY");
    }
    std::vector<std::string> rows;
    for (const Value& r : runner->ADATA) {
        std::string line;
        for (const Value& v : r.array_value()) line += (line.empty() ? "" : "|") + rt::rtrim(rt::string_or_empty(v));
        rows.push_back(line);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"P03|DOLO 650|ALKEM LABS", "P04|ECOSPRIN 75|CIPLA LTD",
                                              "P05|AZEE 500 TAB|CIPLA LTD"}));
    runner->PBEXIT();
    pump();
    rt::send(*list, "TBEXIT"_sym);
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
}

}  // namespace querydesigner_qt_test
