// The format and query definitions' windows on the Qt backend, at 1024 x
// 768 and at 1280 x 1024, offscreen and on a real X server: each list, its
// entry form over it and the line form over that, drawn whole on the
// screen; a line read shows its choices and a change made in it is written.
#include <gtest/gtest.h>

#include "exchange/windows/csvdefs.h"
#include "exchange/windows/querydefs.h"
#include "platform/gui/control.h"
#include "platform/gui/listbox.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/window.h"
#include "platform/runtime/strfuncs.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"

namespace csvdefs_qt_test {

using rt::Value;
using namespace qtcompany;

// The test's body runs only where this variable is set, whatever its value; otherwise the test
// counts as skipped.
const char* const kScreenEnv = "VRQ_CSVDEFS_SCREEN";

std::string chosen(rt::Object& w, const char* member) {
    auto* b = dynamic_cast<gui::LISTBOX*>(ui::control(w, rt::Symbol(member)).object_value());
    return b && b->current() > 0 ? b->items()[b->current() - 1].text : std::string("<none>");
}

// The trace puts the window's title on each failure reported from here, since one test draws six
// windows. Controls named in apart are handed on as exceptions to the whole-drawing check.
void drawn(gui::Element& w, const char* title, const std::vector<std::string>& apart = {}) {
    SCOPED_TRACE(title);
    const qtgui::DrawnWindow d = qtgui::drawn_window(w);
    screenkit::expect_drawn_whole(d, apart);
    EXPECT_EQ(d.title, title);
}

// The test is named here as plain text, so renaming it means changing this string too; the
// compiler does not tie the two together.
VRQ_AT_TWO_SCREEN_SIZES(CsvDefinitionsOnQt, kScreenEnv, "CsvDefinitionsOnQt.WindowsDrawnWholeAndALineIsChanged")

TEST(CsvDefinitionsOnQt, WindowsDrawnWholeAndALineIsChanged) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    // Declared first so that it is destroyed last, after the references to the lists that were
    // given its shell.
    qtcompany::Company company;
    {
        auto h = table("IMCSVHDR"_sym);
        row(*h, {{"FNAME", Value("Supplier A")}, {"SEPARATOR", Value(",")}});
        h->CLOSE();
        auto d = table("IMCSVDTL"_sym);
        // The line belongs to the header above only by the same FNAME. MAPVAL is the column's
        // number: J is the tenth letter, so 10 goes with "Column (J )", whose letter is padded to
        // two places. No COLWIDTH is given, so the 7 read back later can only come from the form.
        row(*d, {{"FNAME", Value("Supplier A")},
                 {"SEPARATOR", Value(",")},
                 {"LINEID", Value("T")},
                 {"MRWLFLD", Value("Expiry date")},
                 {"MAPFLD", Value("Column (J )")},
                 {"MAPVAL", Value(10)},
                 {"FORMATID", Value("I")}});
        d->CLOSE();
        auto q = table("QUERYHDR"_sym);
        row(*q, {{"QRYCODE", Value(1)},
                 {"QRYTYPE", Value("R")},
                 {"QRYNAME", Value("Sales Register")},
                 {"QRYFORMAT", Value("Sales")},
                 {"QRYMENUID", Value(8001)}});
        q->CLOSE();
        auto t = table("QUERYDTL"_sym);
        row(*t, {{"QRYCODE", Value(1)}, {"QRYSUB", Value("Main")}, {"QRY", Value("SELECT * FROM C_SIHDR")}});
        t->CLOSE();
    }
    auto l = rt::ref_cast<IMPORTCSVBROWSER>(rt::create("IMPORTCSVBROWSER"_sym, {Value(company.shell)}));
    ASSERT_TRUE(l);
    rt::send(*l, "SHOW"_sym);
    pump();
    drawn(*l, "Import Csv");
    // The list's server is put on a row first, because TBMODIFY works on the current record.
    rt::send(l->server(), "GOTOP"_sym);
    rt::send(*l, "TBMODIFY"_sym);
    pump();
    auto* f = dynamic_cast<IMPORTCSVWIN*>(l->TBWINDOW.object_value());
    ASSERT_TRUE(f);
    drawn(*f, "Import Csv File");
    rt::send(rt::access(f->TBDETAILBROWSER, "SERVER"_sym), "GOTOP"_sym);
    rt::send(*f, "TBMODIFY"_sym);
    pump();
    auto* d = dynamic_cast<IMPORTCSVDTL*>(f->TBDETAILWINDOW.object_value());
    ASSERT_TRUE(d);
    drawn(*d, "DataWindow Caption");
    EXPECT_EQ(chosen(*d, "ODCMLINK"), "Transaction");
    EXPECT_EQ(chosen(*d, "ODCMMRWLFIELD"), "Expiry date");
    EXPECT_EQ(chosen(*d, "ODCMMAPFIELD"), "Column (J )");
    EXPECT_EQ(chosen(*d, "ODCMFORMAT"), "mm/yyyy");
    rt::assign(ui::control(*d, "ODCMCOLWIDTH"_sym), gui::msg::VALUE(), Value(7));
    // The line form is confirmed before the definition form beneath it, innermost first.
    rt::send(*d, "TBOK"_sym);
    pump();
    rt::send(*f, "TBOK"_sym);
    pump();
    EXPECT_TRUE(company.quiet.boxes.empty());
    {
        // The table is opened afresh, so the width is read from what was stored and not from the
        // form's controls.
        auto t = table("IMCSVDTL"_sym);
        t->go_top();
        EXPECT_EQ(t->get("COLWIDTH"_sym).number_value(), 7);
        t->CLOSE();
    }
    EXPECT_TRUE(rt::is_true(rt::send(*l, "TBEXIT"_sym)));
    pump();

    auto ql = rt::ref_cast<RQUERYBROWSER>(rt::create("RQUERYBROWSER"_sym, {Value(company.shell)}));
    ASSERT_TRUE(ql);
    rt::send(*ql, "SHOW"_sym);
    pump();
    drawn(*ql, "Query List");
    rt::send(ql->server(), "GOTOP"_sym);
    rt::send(*ql, "TBMODIFY"_sym);
    pump();
    auto* qf = dynamic_cast<RQUERYWINDOW*>(ql->TBWINDOW.object_value());
    ASSERT_TRUE(qf);
    drawn(*qf, "Query Entry");
    EXPECT_EQ(rt::string_or_text(rt::access(qf->TOTITEMCOL, "FOOTER"_sym)), "Total ->     1");
    rt::send(rt::access(qf->TBDETAILBROWSER, "SERVER"_sym), "GOTOP"_sym);
    rt::send(*qf, "TBMODIFY"_sym);
    pump();
    auto* qd = dynamic_cast<RQUERYDTLWIN*>(qf->TBDETAILWINDOW.object_value());
    ASSERT_TRUE(qd);
    // Laid at the top of the query form, the text form has the strip
    // toolbar of the framework: its buttons are left to the framework's
    // own check.
    drawn(*qd, "Query Detail", {"TBOK", "TBCANCEL"});
    // The query forms are only looked at, so both are left by Cancel, again innermost first.
    rt::send(*qd, "TBCANCEL"_sym);
    pump();
    rt::send(*qf, "TBCANCEL"_sym);
    pump();
    // The boxes are not cleared after the earlier check, so a message from any step up to here
    // fails the test.
    EXPECT_TRUE(company.quiet.boxes.empty());
    EXPECT_TRUE(rt::is_true(rt::send(*ql, "TBEXIT"_sym)));
    pump();
}

}  // namespace csvdefs_qt_test
