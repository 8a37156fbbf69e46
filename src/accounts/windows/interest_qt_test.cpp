// The interest statements on the Qt backend: the list of statements, the
// statement form and its line form drawn whole at 1024 x 768, at
// 1280 x 1024 and on a real X server, and a
// statement printed from it to PDF on 80 columns with its figures read back
// by pdftotext.
#include <gtest/gtest.h>

#include <map>

#include "accounts/interest/intrprint.h"
#include "accounts/windows/interest/interestform.h"
#include "accounts/windows/interest/interestlist.h"
#include "accounts/windows/interest_testkit.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/cups_test_server.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "reports/kit.h"
#include "ui/grid/browser.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace interest_qt_test {

using rt::Value;

// Set in the environment of the runs that do the drawing; without it the drawing test skips
// itself.
const char* const kScreenEnv = "VRQ_INTEREST_SCREEN";

using screenkit::expect_drawn_whole;

// A calendar date as a runtime Value, for table fields and global settings alike.
Value iday(int y, int m, int d) { return Value::date(rt::ymd_to_day(y, m, d)); }

using namespace qtcompany;

// The text names the suite and test to be run on each screen, so it has to change together with
// the TEST below.
VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(InterestOnQt, kScreenEnv, "InterestOnQt.DrawnAndPrinted")

TEST(InterestOnQt, DrawnAndPrinted) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    auto& quiet = company.quiet;
    auto& shell = company.shell;
    [[maybe_unused]] const gui::Size screen = company.screen;
    [[maybe_unused]] auto& folder = company.folder;
    // The year's bounds surround the statements' period, 1 April to 30 June 2012.
    rt::assign(GOGLOBALCONST, "SDATE"_sym, iday(2012, 4, 1));
    rt::assign(GOGLOBALCONST, "STARTFY"_sym, iday(2012, 4, 1));
    rt::assign(GOGLOBALCONST, "ENDFY"_sym, iday(2013, 3, 31));
    rt::assign(GOGLOBALCONST, "PRINTVNO"_sym, Value(true));

    // Two statements of a distributor's customers; the second has lines.
    {
        auto a = table("ACCOUNT"_sym);
        row(*a, {{"ACISNO", Value("RAM K")}, {"ACNAME", Value("RAM KUMAR TRADERS")}, {"ACSTATION", Value("PUNE")}});
        row(*a, {{"ACISNO", Value("SHAH")}, {"ACNAME", Value("SHAH MEDICALS")}});
        a->CLOSE();
        table("ACADDRES"_sym)->CLOSE();
        // The statement form's own tables: the schedules and the bank ledger.
        table("SCHEDULE"_sym)->CLOSE();
        table("BLEDGER"_sym)->CLOSE();
        auto h = table("IHEADER"_sym);
        // The figures agree with each other. For statement 1, on basis M, 2 per cent of 7667 is
        // 153.34. For statement 2, on basis A, 549000 x 18 / 36500 is 270.74, negative as a debit.
        for (auto [no, code, rate, product, interest] :
             {std::tuple{1, "SHAH", 2.0, 7667.0, 153.34}, std::tuple{2, "RAM K", 18.0, -549000.0, -270.74}})
            row(*h, {{"IHNO", Value(no)},
                     {"IHDATE", iday(2012, 7, 1)},
                     {"IHBASIS", Value(no == 1 ? "M" : "A")},
                     {"IHACISNO", Value(code)},
                     {"IHDATEFROM", iday(2012, 4, 1)},
                     {"IHDATEUPTO", iday(2012, 6, 30)},
                     {"IHRATE", Value(rate)},
                     {"IHPRODUCT", Value(product)},
                     {"IHINTEREST", Value(interest)},
                     {"IHETYPE", Value("B")}});
        h->CLOSE();
        auto d = table("IDETAIL"_sym);
        // The lines add up to the header's product: 6000 x 10 + 8000 x 10 + 5000 x 35 + 6500 x 36
        // = 549000. The days run from one effective date to the next, and the last to 30 June, 91
        // in all. Sale bill 2 is posted on 5 May but counts from 25 May, which gives the receipt
        // before it 35 days.
        interesttest::add_lines(
            *d, 2,
            {
                {"", Value::empty_date(), iday(2012, 3, 31), "Opening Balance", -6000, -6000, 10},
                {"SA ", iday(2012, 4, 10), iday(2012, 4, 10), "Sale bill 1", -2000, -8000, 10},
                {"RC ", iday(2012, 4, 20), iday(2012, 4, 20), "Received by cheque", 3000, -5000, 35},
                {"SA ", iday(2012, 5, 5), iday(2012, 5, 25), "Sale bill 2", -1500, -6500, 36},
            });
        d->CLOSE();
    }

    // The third argument stays empty, since the list opens its table itself; the fourth is the
    // bank flag, checked on the next line.
    auto list = rt::ref_cast<INTERESTCALCBROWSER>(
        rt::create("INTERESTCALCBROWSER"_sym, {Value(shell), Value(), Value(), Value(true)}));
    EXPECT_TRUE(list->LBANKRECON);
    rt::send(*list, "SHOW"_sym);
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*list);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Interest Calculation");
        ASSERT_NE(list->grid(), nullptr);
        const auto shown = list->grid()->shown_texts();
        // One text entry for each header row written above.
        EXPECT_EQ(shown.size(), 2u);
    }
    // The list stands on the last statement: the one printed.
    EXPECT_EQ(rt::send(list->server(), "FIELDGET"_sym, {Value("IHNO")}).as_long(), 2);

    // The statement form on it, with its four lines, and the line form over it.
    rt::send(*list, "TBMODIFY"_sym);
    pump();
    // The list keeps the form it opened in TBWINDOW. If the cast fails, the message shows the
    // first box the program raised, or else what TBWINDOW holds.
    auto* form = dynamic_cast<INTERESTCALCWINDOW*>(list->TBWINDOW.object_value());
    ASSERT_NE(form, nullptr) << (quiet.boxes.empty() ? std::string("no box") : quiet.boxes.front())
                             << rt::string_or_text(list->TBWINDOW);
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*form);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Interest Calculation Statement");
        auto* lines =
            dynamic_cast<ui::TBBROWSER*>(ui::control(*form, "ODCINTERESTCALCDETAILBROWSER"_sym).object_value());
        ASSERT_NE(lines, nullptr);
        // Only statement 2 has detail rows, so four lines also show that the form opened on the
        // list's current record.
        EXPECT_EQ(lines->shown_texts().size(), 4u);
        // The stored -270.74 is shown without its sign, as a debit.
        EXPECT_EQ(rt::alltrim(rt::string_or_text(rt::access(ui::control(*form, "ODCTIHINTEREST"_sym), "VALUE"_sym))),
                  "270.74 Dr");
    }
    rt::send(*form, "TBADD"_sym);
    pump();
    // The form keeps its line window in TBDETAILWINDOW, as the list keeps the form in TBWINDOW.
    auto* line = dynamic_cast<INTERESTCALCDETAILWINDOW*>(form->TBDETAILWINDOW.object_value());
    ASSERT_NE(line, nullptr) << (quiet.boxes.empty() ? std::string("no box") : quiet.boxes.front());
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*line);
        // Its close box is the toolkit's small title-bar glyph.
        expect_drawn_whole(d, {"TBCANCEL"});
        EXPECT_EQ(d.title, "EDIT DETAIL INFORMATION");
    }
    // The windows are cancelled from the innermost outwards, the line form before the statement
    // form that opened it.
    rt::send(*line, "TBCANCEL"_sym);
    pump();
    rt::send(*form, "TBCANCEL"_sym);
    pump();

    // The report is created directly, without INTRPRINT's parameter window, so the statement and
    // width are handed to take() here instead of coming from a dialogue.
    auto report = rt::ref_cast<INTRREPORT>(rt::create("INTRREPORT"_sym, {Value(list), Value(false), Value(false)}));
    // 80 columns: the page holds every column printed, and the summary row.
    report->take({.statement = 2, .width = 1});
    ASSERT_TRUE(reports::run_to(*report, 6, "INTR.PDF"));
    report->DESTROY({});
    // The -layout option keeps the figures in their places on the line, so a label and its amount
    // stay readable as printed.
    const std::string text = cupstest::output_of("pdftotext -layout '" + folder.file("INTR.PDF") + "' -");
    // 9500.00 is the sum of the debits, 6000 + 2000 + 1500; less the 3000 received it leaves the
    // closing 6500.00 Dr.
    for (const char* figure : {"Interest Statement from 01/04/2012 to 30/06/2012", "RAM KUMAR TRADERS,PUNE",
                               "6500.00 Dr", "-549000", "9500.00", "18.0000%", "Total Interest :", "270.74 Dr"})
        EXPECT_NE(text.find(figure), std::string::npos) << figure << "\n" << text;

    rt::send(*list, "TBEXIT"_sym);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
}

}  // namespace interest_qt_test
