// The VAT credit list with its entry row, the depreciation chart list with
// its chart form and line form, and the VAT summary drill-down on the Qt
// backend over a company's entries: drawn whole at 1024 x 768 and at
// 1280 x 1024, and on a real X server; the chart printed to PDF and read
// back by pdftotext.
#include <gtest/gtest.h>

#include <map>

#include "accounts/tax/depprint.h"
#include "accounts/windows/tax/depreciation.h"
#include "accounts/windows/tax/vatcredit.h"
#include "accounts/windows/tax/vatsumlink.h"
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
#include "reports/kit.h"
#include "ui/grid/browser.h"
#include "ui/qtcompany_testkit.h"
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace vatreturns_qt_test {

using rt::Value;

// The test body runs only when this variable is set. The macro below receives it together with the
// test's full name.
const char* const kScreenEnv = "VRQ_VATRETURNS_SCREEN";

using screenkit::expect_drawn_whole;

using namespace qtcompany;

// The quoted name repeats the suite and test name of the TEST below, so a rename has to change
// both.
VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(VatReturnsOnQt, kScreenEnv, "VatReturnsOnQt.DrawnWithTheirEntries")

TEST(VatReturnsOnQt, DrawnWithTheirEntries) {
    // Only the presence of the variable counts, not its value. A plain run of the test program
    // reports this test as skipped, not as failed.
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    auto& quiet = company.quiet;
    auto& shell = company.shell;
    auto& folder = company.folder;
    // The working date lies inside the financial year set on the next two lines. The sales
    // vouchers fall in that same month, and the chart covers exactly that year.
    rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, day(2008, 5, 31));
    rt::assign(GOGLOBALCONST, "STARTFY"_sym, day(2008, 4, 1));
    rt::assign(GOGLOBALCONST, "ENDFY"_sym, day(2009, 3, 31));

    // Two credit entries, a chart of the books with two lines, and the
    // vouchers of a month's sales.
    {
        for (const char* t : {"GRLEDGER", "GLPART", "ACADDRES", "STDPART"}) table(rt::Symbol(t))->CLOSE();
        auto a = table("ACCOUNT"_sym);
        // The asset's opening balance is negative here and the depreciation account's positive,
        // while the chart line further down holds both figures, 100000 and 40000, as positive
        // amounts.
        row(*a, {{"ACISNO", Value("FURN")},
                 {"ACNAME", Value("FURNITURE AND FIXTURES")},
                 {"ACPNAME", Value("Furniture and Fixtures")},
                 {"ACOPBAL", Value(-100000.0)}});
        row(*a, {{"ACISNO", Value("DEP FUR")},
                 {"ACNAME", Value("DEPRECIATION ON FURNITURE")},
                 {"ACOPBAL", Value(40000.0)}});
        // The printed chart is searched for the ACPNAME texts, so this row needs one that differs
        // from ACNAME: "Delivery Van" can't be found by way of "VEHICLES".
        row(*a, {{"ACISNO", Value("VEH")}, {"ACNAME", Value("VEHICLES")}, {"ACPNAME", Value("Delivery Van")}});
        row(*a, {{"ACISNO", Value("VAT4")}, {"ACNAME", Value("OUTPUT VAT 4%")}});
        a->CLOSE();
        auto v = table("VATSUM"_sym);
        // The figures agree with each other: April 2008 to March 2011 is 36 months, and 36000 / 36
        // gives 1000 a month.
        row(*v, {{"VSTYPE", Value("CG")},
                 {"VSDATE", day(2008, 4, 10)},
                 {"VSDESC", Value("Cold room compressor for the godown")},
                 {"VSTOTALAMT", Value(36000.0)},
                 {"VSMONTHS", Value(36)},
                 {"VSMONTHAMT", Value(1000.0)},
                 {"VSDATEFROM", day(2008, 4, 1)},
                 {"VSDATEUPTO", day(2011, 3, 31)}});
        // An amount that doesn't divide evenly: 12345.67 / 6 is 2057.6117, stored as 2057.61, so
        // six months add up to 12345.66.
        row(*v, {{"VSTYPE", Value("OS")},
                 {"VSDATE", day(2008, 4, 1)},
                 {"VSDESC", Value("Input credit on opening stock")},
                 {"VSTOTALAMT", Value(12345.67)},
                 {"VSMONTHS", Value(6)},
                 {"VSMONTHAMT", Value(2057.61)},
                 {"VSDATEFROM", day(2008, 4, 1)},
                 {"VSDATEUPTO", day(2008, 9, 30)}});
        v->CLOSE();
        auto h = table("DEPHDR"_sym);
        // The series "BK" and the number 1 tie this header to its two lines below, and the report
        // is asked for the same pair.
        row(*h, {{"DPHSR", Value("BK")},
                 {"DPHNO", Value(1)},
                 {"DPHDATE", day(2009, 3, 31)},
                 {"DPHFRDATE", day(2008, 4, 1)},
                 {"DPHTODATE", day(2009, 3, 31)}});
        h->CLOSE();
        auto d = table("DEPDTL"_sym);
        // The stored figures add up: 100000 + 33000 - 10000 = 123000, 40000 + 11475 = 51475, and
        // 123000 - 51475 = 71525. A changed figure needs its dependants and the expected PDF texts
        // changed too.
        row(*d, {{"DPDSR", Value("BK")},
                 {"DPDNO", Value(1)},
                 {"DPDACISNO", Value("FURN")},
                 {"DEPACISNO", Value("DEP FUR")},
                 {"DPDOPBAL", Value(100000.0)},
                 {"DPDDR", Value(33000.0)},
                 {"DPDCR", Value(10000.0)},
                 {"DPDBALAMT", Value(123000.0)},
                 {"DPDDPOPBAL", Value(40000.0)},
                 {"DPDDPPROV", Value(11475.0)},
                 {"DPDTDPAMT", Value(51475.0)},
                 {"DPDCURBAL", Value(71525.0)},
                 {"DPDLCURBAL", Value(71525.0)},
                 {"DPDDPRATE", Value(15.0)}});
        // This line is written down past its value: 4000 + 1500 = 5500 against 5000 leaves -500,
        // which the PDF must show as "500.00 Dr". With the first line it gives the totals looked
        // for there: 105000, 56975 and 71025.
        row(*d, {{"DPDSR", Value("BK")},
                 {"DPDNO", Value(1)},
                 {"DPDACISNO", Value("VEH")},
                 {"DEPACISNO", Value("DEP FUR")},
                 {"DPDOPBAL", Value(5000.0)},
                 {"DPDBALAMT", Value(5000.0)},
                 {"DPDDPOPBAL", Value(4000.0)},
                 {"DPDDPPROV", Value(1500.0)},
                 {"DPDTDPAMT", Value(5500.0)},
                 {"DPDCURBAL", Value(-500.0)},
                 {"DPDLCURBAL", Value(-500.0)}});
        d->CLOSE();
        auto gh = table("GLHDR"_sym);
        auto gd = table("GLDTL"_sym);
        // Both vouchers are dated in May 2008, which is why the drill-down's first list is
        // expected to have a single row. The header carries the party and the detail row the VAT
        // account.
        for (auto [no, date, vat] : {std::tuple{"000010", 3, 40.0}, std::tuple{"000011", 20, 60.0}}) {
            row(*gh, {{"GLVTSERIES", Value("1S1")},
                      {"GLVHNO", Value(no)},
                      {"GLACISNO", Value("C 01")},
                      {"GLDATE", day(2008, 5, date)}});
            row(*gd, {{"GLVTSERIES", Value("1S1")},
                      {"GLVHNO", Value(no)},
                      {"GLACISNO", Value("VAT4")},
                      {"GLAMOUNT", Value(vat)}});
        }
        gh->CLOSE();
        gd->CLOSE();
    }

    auto credits = rt::ref_cast<VATCREDITBROWSER>(rt::create("VATCREDITBROWSER"_sym, {Value(shell)}));
    rt::send(*credits, "SHOW"_sym);
    pump();
    {
        SCOPED_TRACE("the VAT credit list");
        const qtgui::DrawnWindow d = qtgui::drawn_window(*credits);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "VAT Credit Data List");
        // ASSERT, not EXPECT: the next line dereferences the grid, so a missing one has to end the
        // test here.
        ASSERT_NE(credits->grid(), nullptr);
        // One row for each of the two VATSUM entries written above.
        EXPECT_EQ(credits->grid()->shown_texts().size(), 2u);
    }
    // The cursor is put on the first entry so that the edit starts from a known row.
    rt::send(credits->server(), "GOTOP"_sym);
    rt::send(*credits, "TBMODIFY"_sym);
    // The list keeps the form it opened in TBWINDOW. The cast gives null when nothing or another
    // kind of window is there, and the assertion then stops the test.
    auto* credit = dynamic_cast<VATCREDITWINDOW*>(credits->TBWINDOW.object_value());
    ASSERT_NE(credit, nullptr);
    pump();
    {
        SCOPED_TRACE("the credit entry row");
        const qtgui::DrawnWindow d = qtgui::drawn_window(*credit);
        // The row's own OK and Cancel keys are left out, as on every strip
        // laid over a list.
        expect_drawn_whole(d, {"TBOK", "TBCANCEL"});
        std::map<std::string, qtgui::DrawnControl> by_key;
        // Indexed by key for the lookups below. The count() test comes first there, so a missing
        // control fails under its own name and isn't added to the map by operator[].
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        for (const char* key :
             {"MVSDATE", "MVSTYPE", "MVSDESC", "MVSTOTALAMT", "MVSMONTHS", "MVSMONTHAMT", "MVSDATEFROM", "MVSDATEUPTO"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
    }
    // The entry row is closed before its list. The plain pointer to it isn't used after this.
    rt::send(*credit, "TBCANCEL"_sym);
    pump();
    rt::send(*credits, "TBEXIT"_sym);

    auto charts = rt::ref_cast<DEPBOOKSBROWSER>(rt::create("DEPBOOKSBROWSER"_sym, {Value(shell)}));
    rt::send(*charts, "SHOW"_sym);
    pump();
    {
        SCOPED_TRACE("the books' chart list");
        const qtgui::DrawnWindow d = qtgui::drawn_window(*charts);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Depreciation Window");
    }
    // The same message goes down one level at a time: sent to the list it opens the chart form,
    // and sent to that form it opens the line form.
    rt::send(*charts, "TBMODIFY"_sym);
    auto* chart = dynamic_cast<DEPWINDOW*>(charts->TBWINDOW.object_value());
    ASSERT_NE(chart, nullptr);
    pump();
    {
        SCOPED_TRACE("the chart form");
        const qtgui::DrawnWindow d = qtgui::drawn_window(*chart);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Depreciation Chart");
    }
    rt::send(*chart, "TBMODIFY"_sym);
    // The chart form keeps its line form in TBDETAILWINDOW, not in TBWINDOW as the lists do.
    auto* line = dynamic_cast<DEPDETAILWINDOW*>(chart->TBDETAILWINDOW.object_value());
    ASSERT_NE(line, nullptr);
    pump();
    {
        SCOPED_TRACE("the line form");
        const qtgui::DrawnWindow d = qtgui::drawn_window(*line);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "EDIT DETAIL INFORMATION");
    }
    // Closed from the inside out, line form before chart form. The list itself stays open because
    // the report is created with it as its first argument.
    rt::send(*line, "TBCANCEL"_sym);
    pump();
    rt::send(*chart, "TBCANCEL"_sym);
    pump();

    // The chart under the list's cursor printed to PDF.
    auto report = rt::ref_cast<DEPPRINT>(rt::create("DEPPRINT"_sym, {Value(charts), Value(false), Value(false)}));
    // Picks the chart by the series and number of the DEPHDR row written above.
    report->MSR = "BK";
    report->MDEPNO = 1;
    // Without a finished PDF the text checks below would mean nothing, so a failed run ends the
    // test.
    ASSERT_TRUE(reports::run_to(*report, 6, "DEP.PDF"));
    report->DESTROY({});
    // The -layout switch keeps the columns in place and the final "-" sends the text to standard
    // output. Among the texts sought, "Furniture and Fixtur" is the account's print name cut to 20
    // characters.
    const std::string text = cupstest::output_of("pdftotext -layout '" + folder.file("DEP.PDF") + "' -");
    // The page's fonts are fitted to the widest paper of the PDF device:
    // all thirteen columns, up to the rate, as on the DOS text.
    for (const char* figure : {"Depreciation Chart", "DEPRECIATION", "31/03/2009", "31/03/2008", "Furniture and Fixtur",
                               "Rate", "15.00", "Delivery Van", "100000.00 Cr", "11475.00 Cr", "51475.00 Cr",
                               "71525.00 Cr", "500.00 Dr", "105000.00 Cr", "56975.00 Cr", "71025.00 Cr"})
        EXPECT_NE(text.find(figure), std::string::npos) << figure << "\n" << text;
    rt::send(*charts, "TBEXIT"_sym);

    // The drill-down of the output VAT of principal 1's sales.
    const Value source(rt::create(
        "BARRAYSERVER"_sym, {Value(rt::Array{Value(rt::Array{Value("TAXVARCOL"), Value("C"), Value(20), Value(0)}),
                                             Value(rt::Array{Value("ACISNOCOL"), Value("C"), Value(10), Value(0)})}),
                             Value(rt::Array{Value(rt::Array{Value("SI 4%"), Value("VAT4")})})}));
    // The source holds one row, which pairs the column "SI 4%" with the account VAT4. The window
    // gets it with principal "1" and the first and last day of the financial year.
    auto link = rt::ref_cast<VATSUMLINKWIN>(rt::create(
        "VATSUMLINKWIN"_sym,
        {Value(shell), Value(), Value(), Value(rt::Array{source, Value("1"), day(2008, 4, 1), day(2009, 3, 31)})}));
    rt::send(*link, "SHOW"_sym);
    pump();
    {
        SCOPED_TRACE("the drill-down");
        const qtgui::DrawnWindow d = qtgui::drawn_window(*link);
        expect_drawn_whole(d);
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        for (const char* key : {"VATSUMBROWSER1", "VATSUMBROWSER2", "VATSUMBROWSER3"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        // The lookup by name yields a general object, so the cast also checks that the control
        // really is a browser.
        auto* months = dynamic_cast<ui::TBBROWSER*>(ui::control(*link, "ODCVATSUMBROWSER1"_sym).object_value());
        ASSERT_NE(months, nullptr);
        // The two vouchers, of 40 and 60, share one month and so one row.
        EXPECT_EQ(months->shown_texts().size(), 1u);
    }
    rt::send(*link, "DESTROY"_sym);
    pump();

    // The message after << is evaluated only when the expectation fails, so front() isn't called
    // on an empty list. A box raised at any step above fails the test with its text.
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
}

}  // namespace vatreturns_qt_test
