// A report definition run by the grid runner on the Qt backend: its
// parameter window with "Show Details", the grid, "Print" and "Exit" drawn
// whole at 1024 x 768 and at 1280 x 1024 and on a real X server; the rows
// shown after "Show Details", cleared by "Done" and made again, equal to
// the rows worked out by hand.
#include <gtest/gtest.h>

#include <map>

#include "designer/report/tables.h"
#include "designer/windows/report/gridrep.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/window.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "ui/qtcompany_testkit.h"

namespace gridrep_qt_test {

using rt::Value;

// Only the presence of this environment variable is tested: without it the test skips itself, and
// the runs made by the macro below do the work.
const char* const kScreenEnv = "VRQ_GRIDREP_SCREEN";

using screenkit::expect_drawn_whole;

// KN / BAL2: parties of a minimum opening balance, their names and balances.
void definition() {
    using qtcompany::row;
    using qtcompany::table;
    // The balances are chosen around the 100.00 the test enters later: 1250.50 and 310.75 reach
    // it, 40.00 does not, so a filtered run gives two rows and an unfiltered one three.
    auto a = table("ACCOUNT"_sym);
    row(*a, {{"ACISNO", Value("C1")}, {"ACNAME", Value("SHREE BALAJI MEDICOS")}, {"ACOPBAL", Value(1250.5)}});
    row(*a, {{"ACISNO", Value("C2")}, {"ACNAME", Value("OM  DISTRIBUTORS")}, {"ACOPBAL", Value(40.0)}});
    row(*a, {{"ACISNO", Value("C10")}, {"ACNAME", Value("A B AGENCIES")}, {"ACOPBAL", Value(310.75)}});
    a->CLOSE();
    // REPCODE "BAL2" with REPCLCODE "KN" ties the rows of all the REP tables together, so the pair
    // must be the same in each. REPNAME is the text check_drawn expects as the window's title.
    auto m = table("REPMAST"_sym);
    row(*m, {{"REPCODE", Value("BAL2")}, {"REPCLCODE", Value("KN")}, {"REPNAME", Value("Party Balances")}});
    m->CLOSE();
    auto f = table("REPFILES"_sym);
    row(*f, {{"REPCODE", Value("BAL2")},
             {"REPCLCODE", Value("KN")},
             {"FILENAME", Value("ACCOUNT")},
             {"INDEXORDER", Value("AC_SR")},
             {"ISLOOP", Value(true)},
             {"LOOPLEVEL", Value(1)}});
    f->CLOSE();
    // The two columns take their values by different routes: column 1 has its code block in
    // CDBLOCK, while column 2 has none and its expression is the "C" note stored under number 2
    // below.
    auto c = table("REPDTL"_sym);
    row(*c, {{"REPCODE", Value("BAL2")},
             {"REPCLCODE", Value("KN")},
             {"COLUMNNO", Value(1)},
             {"TYPE", Value("F")},
             {"FIELDNAME", Value("ACCOUNT->ACNAME")},
             {"CAPTION", Value("Party")},
             {"FIELDTYPE", Value("C")},
             {"WIDTH", Value(30)},
             {"CDBLOCK", Value("{||oTBR:ACCOUNT:Fieldget('ACNAME')}")},
             {"PRINT", Value("{||.t.}")}});
    row(*c, {{"REPCODE", Value("BAL2")},
             {"REPCLCODE", Value("KN")},
             {"COLUMNNO", Value(2)},
             {"TYPE", Value("C")},
             {"CAPTION", Value("Opening Balance")},
             {"FIELDTYPE", Value("N")},
             {"WIDTH", Value(12)},
             {"DECIMALS", Value(2)},
             {"PRINT", Value("{||.t.}")}});
    c->CLOSE();
    // One name serves twice: VARNAME nMinAmt is the control the test finds as NMINAMT, and the row
    // condition below reads it as oTBR:nMinAmt.
    auto p = table("REPPARAM"_sym);
    row(*p, {{"REPCODE", Value("BAL2")},
             {"REPCLCODE", Value("KN")},
             {"ROW", Value(1.0)},
             {"COLUMN", Value(2.0)},
             {"CAPTION", Value("Minimum Balance")},
             {"CAPWIDTH", Value(18)},
             {"VARNAME", Value("nMinAmt")},
             {"VARTYPE", Value("TBSingleLineEdit")},
             {"WIDTH", Value(12)},
             {"FIELDSPC", Value("NUMERIC12_2")}});
    p->CLOSE();
    // The cast gives access to REPNOTE's own store. Read together, the expressions go to the top
    // of ACCOUNT, run until Eof, keep a row when ACOPBAL >= nMinAmt and skip one row on. With a
    // minimum of 100.00, C2 fails because 40.00 is less.
    auto n = rt::ref_cast<REPNOTE>(table("REPNOTE"_sym));
    n->lib_setorder(Value("Rep_No"));
    n->store("BAL2", "KN", "V", 0, "ACCOUNT, nMinAmt");
    n->store("BAL2", "KN", "P", 0, "oTBR:ACCOUNT:GoTop()");
    n->store("BAL2", "KN", "L", 1, "!oTBR:ACCOUNT:Eof");
    n->store("BAL2", "KN", "R", 1, "oTBR:ACCOUNT:Fieldget('ACOPBAL') >= oTBR:nMinAmt");
    n->store("BAL2", "KN", "S", 1, "oTBR:ACCOUNT:Skip(1)");
    n->store("BAL2", "KN", "C", 2, "oTBR:ACCOUNT:Fieldget('ACOPBAL')");
    n->CLOSE();
}

// Turns each collected row into one comparable text: the name without its right blanks, a bar, and
// the balance in 12 places with 2 decimals. 1250.5 becomes "     1250.50", so the expected texts
// must carry the leading blanks. Array elements count from 1.
std::vector<std::string> rows(const GRIDREP_PRINT& r) {
    std::vector<std::string> out;
    for (const Value& v : r.COLARRAY) {
        const rt::Array a = v.array_value();
        out.push_back(rt::rtrim(rt::string_or_empty(a.get(1))) + "|" + rt::str(a.get(2), 12, 2));
    }
    return out;
}

using qtcompany::pump;

// The last argument repeats the suite and name of the test below as text, so renaming the test
// means changing it here too.
VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(GridRepOnQt, kScreenEnv, "GridRepOnQt.ShownRunClearedAndRunAgain")

TEST(GridRepOnQt, ShownRunClearedAndRunAgain) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    definition();
    auto r = rt::ref_cast<GRIDREP_PRINT>(
        rt::create("GRIDREP_PRINT"_sym, {Value(company.shell), Value(false), Value(false)}));
    rt::send(*r, "SHOW"_sym, {Value(), Value(company.shell), Value("BAL2")});
    pump();
    // The later steps all go through this pointer, hence the ASSERT, which ends the test where an
    // EXPECT would run on into a null.
    auto* w = r->OPARAMWINDOW.is_object() ? dynamic_cast<gui::WINDOW*>(r->OPARAMWINDOW.object_value()) : nullptr;
    ASSERT_NE(w, nullptr);
    // Called after each change of state. It takes the drawn window afresh every time, and the
    // trace tells which state a failure belongs to.
    auto check_drawn = [&](const char* when) {
        SCOPED_TRACE(when);
        const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Party Balances");
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        // The count is asked first because operator[] would add an empty entry for a control that
        // was not drawn.
        for (const char* key : {"NMINAMT", "PBSHOWDETAILS", "MBROWSER", "PBPRINT", "PBEXIT"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        // The parameter row above the button, the grid between it and Print and Exit.
        EXPECT_LT(by_key["NMINAMT"].rect.y, by_key["PBSHOWDETAILS"].rect.y);
        EXPECT_LT(by_key["PBSHOWDETAILS"].rect.y, by_key["MBROWSER"].rect.y);
        EXPECT_LT(by_key["MBROWSER"].rect.y, by_key["PBPRINT"].rect.y);
        EXPECT_EQ(by_key["PBPRINT"].rect.y, by_key["PBEXIT"].rect.y);
    };
    check_drawn("shown");

    gui::CONTROL* button = w->control("PBSHOWDETAILS"_sym);
    ASSERT_NE(button, nullptr);
    gui::CONTROL* minimum = w->control("NMINAMT"_sym);
    ASSERT_NE(minimum, nullptr);
    // The value goes to the control and not to a variable of the report, so the run also has to
    // carry it from the window into nMinAmt.
    rt::assign(Value(minimum), "VALUE"_sym, Value(100.0));
    rt::send(*r, "PBSHOWDETAILS"_sym);
    pump();
    // C1 and C10 have 100.00 and more, in code order; C2 has not.
    EXPECT_EQ(rows(*r), (std::vector<std::string>{"SHREE BALAJI MEDICOS|     1250.50", "A B AGENCIES|      310.75"}));
    EXPECT_EQ(button->caption(), "Done");
    check_drawn("filled");

    // The same message now does the opposite: with rows shown, the button empties them and takes
    // back its first caption.
    rt::send(*r, "PBSHOWDETAILS"_sym);
    pump();
    EXPECT_TRUE(r->COLARRAY.empty());
    EXPECT_EQ(button->caption(), "Show Details");
    // The cleared minimum takes every party.
    rt::send(*r, "PBSHOWDETAILS"_sym);
    pump();
    // A third row proves that the 100.00 is gone, since C2 with 40.00 would otherwise still be
    // left out.
    EXPECT_EQ(rows(*r).size(), 3u);
    check_drawn("run again");

    // The report is expected to let go of its window here, so w, button and minimum are not to be
    // used after this.
    rt::send(*r, "PBEXIT"_sym);
    pump();
    EXPECT_FALSE(r->OPARAMWINDOW.is_object());
    // front() is evaluated only when the check fails, which means there is at least one box to
    // name.
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

}  // namespace gridrep_qt_test
