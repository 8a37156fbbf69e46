// The sales history built through the "Company List" dialog on the robot:
// the company list holds this year and last year (short numbers, "2"
// beside "10"), last year's folder holds invoices and notes; the history of
// the current company takes last year's sales and returns up to that year's
// end, as worked out by hand, and the dialog opens again for the next year.
#include "accounts/histupdate.h"

#include <filesystem>

#include "accounts/testkit.h"
#include "admin/windows/register.h"
#include "core/testkit.h"
#include "platform/gui/control.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "ui/register.h"

using namespace accountstest;
using gui::test::Dialog;
using gui::test::Match;

namespace histupdate_test {

class CompanyListHistory : public PostingFixture {
protected:
    gui::test::Robot robot;
    std::string here;

    void SetUp() override {
        PostingFixture::SetUp();
        ui::register_classes();
        admin_windows::register_classes();
        set_program_folder(dir.win());
        here = rt::settings().default_dir;
        for (const char* t : {"STOCK", "CRDRDTL", "SIHDR", "CMHDR", "HISTORY"}) check(t);
        // This year's own sale: never read by an update of last year.
        sale("S", 1, date(2026, 4, 10), "P1", 77);
        auto si = open("SIHDR");
        add(*si, {{"SISERIES", Value("A")}, {"SINO", Value(1)}, {"SISTOCKIST", Value("C1")}});
        si->CLOSE();
        SAVEKNCONST();

        std::filesystem::create_directories(dir.file("Y2025"));
        rt::settings().default_dir = dir.win() + "Y2025\\";
        for (const char* t : {"STOCK", "CRDRDTL", "SIHDR", "CMHDR"}) check(t);
        SAVEKNCONST();
        auto h = open("SIHDR");
        add(*h, {{"SISERIES", Value("A")}, {"SINO", Value(1)}, {"SISTOCKIST", Value("C1")}});
        add(*h, {{"SISERIES", Value("A")}, {"SINO", Value(3)}, {"SISTOCKIST", Value("C10")}});
        h->CLOSE();
        auto cm = open("CMHDR");
        add(*cm, {{"CMSERIES", Value("A")}, {"CMNO", Value(2)}, {"CMSTOCKIST", Value("C2")}});
        cm->CLOSE();
        sale("S", 1, date(2025, 6, 1), "P1", 10, 1.05);  // 10 charged and a whole free box: 11
        sale("S", 1, date(2025, 6, 1), "P1", 5);         // the same key that day: one row
        sale("C", 2, date(2025, 6, 1), "P10", 3);
        sale("S", 3, date(2025, 6, 3), "P1", 4);
        sale("P", 9, date(2025, 6, 3), "P1", 50);   // a purchase
        sale("S", 1, date(2026, 4, 2), "P1", 100);  // after the year's end
        auto notes = open("CRDRDTL");
        add(*notes, {{"CDTYPE", Value("R")},
                     {"CDSERIES", Value("s")},
                     {"CDSEQNO", Value(1)},
                     {"CDDATE", date(2025, 6, 3)},
                     {"CDSTOCKIST", Value("C1")},
                     {"CDPDCODE", Value("P1")},
                     {"CDBHNO", Value("B 1")},
                     {"CDQTY", Value(2)}});
        notes->CLOSE();
        rt::settings().default_dir = here;

        auto list = open("COMPANY", Value(2));
        add(*list, {{"COISNO", Value("10")},
                    {"CONAME", Value("OM PHARMA 2026-27")},
                    {"CODIR", Value("")},
                    {"COSTARTDT", date(2026, 4, 1)},
                    {"COENDDT", date(2027, 3, 31)}});
        add(*list, {{"COISNO", Value("2")},
                    {"CONAME", Value("OM PHARMA 2025-26")},
                    {"CODIR", Value("Y2025")},
                    {"COSTARTDT", date(2025, 4, 1)},
                    {"COENDDT", date(2026, 3, 31)}});
        list->CLOSE();
    }

    static void sale(const char* sr, int no, const Value& day, const char* product, double qty, double free = 0) {
        auto st = open("STOCK");
        add(*st, {{"STSR", Value(sr)},
                  {"STSERIES", Value("A")},
                  {"STSEQNO", Value(no)},
                  {"STDATE", day},
                  {"STPDCODE", Value(product)},
                  {"STBHNO", Value("B 1")},
                  {"STQTYIN", Value(qty)},
                  {"STFREEQTY", Value(free)},
                  {"STBOXSIZE", Value(10)}});
        st->CLOSE();
    }

    static std::string history() {
        auto h = open("HISTORY");
        h->lib_setorder(Value("HT_CUPD"));
        std::string out;
        for (h->go_top(); !h->eof(); h->skip(1)) {
            auto t = [&](const char* f) { return rt::alltrim(rt::string_or_text(h->get(rt::Symbol(f)))); };
            out += t("HTCUCODE") + "|" + t("HTPDCODE") + "|" + t("HTBHNO") + "|" + t("HTSALEQTY") + "|" +
                   t("HTRTNQTY") + "|" + t("HTBKGQTY") + "|" + t("HTEXPQTY") + "\n";
        }
        h->CLOSE();
        return out;
    }

    // Last year chosen in the lookup, as its company list hands the
    // company's number over.
    void choose_last_year(Dialog& d) {
        EXPECT_EQ(rt::alltrim(d.text("MNODAYS")), "3");
        d.set("MNODAYS", "5");
        rt::assign(Value(&d.control("MCOMPANY")), "RETURNVALUE"_sym, Value("2"));
        EXPECT_EQ(rt::alltrim(d.text("MCOMPANY")), "OM PHARMA 2025-26");
        EXPECT_EQ(rt::alltrim(rt::string_or_text(rt::access(Value(&d.control("MCOMPANY")), "RETURNVALUE"_sym))), "2");
    }
};

TEST_F(CompanyListHistory, LastYearsSalesAndReturnsComeIntoThisYearsHistory) {
    ui.yes_no_answers.push_back(true);
    robot.on_modal(Match::cls("PARAMETERWINDOW").caption("Company List"), [&](Dialog& d) {
        choose_last_year(d);
        // The next year's dialog, left.
        robot.on_modal(Match::cls("PARAMETERWINDOW").caption("Company List"), [&](Dialog& next) {
            EXPECT_EQ(rt::alltrim(next.text("MNODAYS")), "5");
            next.click("PUSHEXITBUTTON");
        });
        d.click("PUSHOKBUTTON");
    });
    HISTORYWINDOW({Value(false)});
    EXPECT_TRUE(robot.all_expectations_met());
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, "This Process Will Take Approx.0  Minutes ,Are You Sure To Continue");
    EXPECT_EQ(ui.shown[1].text, "Updation Completed");
    ui.shown.clear();
    EXPECT_EQ(history(),
              "C1|P1|B 1|16.00|2.00|0.00|0.00\n"
              "C10|P1|B 1|4.00|0.00|0.00|0.00\n"
              "C2|P10|B 1|3.00|0.00|0.00|0.00\n");
    // The number of days is kept; the current company's folder is the
    // default folder again.
    EXPECT_EQ(rt::settings().default_dir, here);
    RESKNCONST();
    EXPECT_EQ(rt::access(GOSYSCONST, "HISTNODAYS"_sym).number_value(), 5);
}

TEST_F(CompanyListHistory, NoCompanyOrNoToTheQuestionReadsNothing) {
    robot.on_modal(Match::cls("PARAMETERWINDOW").caption("Company List"), [&](Dialog& d) {
        // OK without a company keeps the dialog open.
        d.click("PUSHOKBUTTON");
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, "Select Company");
        EXPECT_TRUE(d.window().visible());
        // "No" to the time question.
        choose_last_year(d);
        d.click("PUSHOKBUTTON");
        ASSERT_EQ(ui.shown.size(), 2u);
        EXPECT_EQ(ui.shown[1].text.substr(0, 30), "This Process Will Take Approx.");
        EXPECT_TRUE(d.window().visible());
        ui.shown.clear();
        d.click("PUSHEXITBUTTON");
    });
    HISTORYWINDOW({Value(false)});
    EXPECT_TRUE(robot.all_expectations_met());
    ui.shown.clear();
    EXPECT_EQ(history(), "");
    EXPECT_EQ(rt::settings().default_dir, here);
}

TEST_F(CompanyListHistory, AnUpdateRunningOnAnotherStationKeepsTheDialogOpen) {
    // Another station's posting is updating this company's history (its
    // first day's journal written) when OK is pressed here.
    testkit::StoppedWriter posting("history day#1", [] {
        return accounts::update_sales_history(date(2026, 4, 1).date_value(), date(2026, 4, 30).date_value()) == 30 ? 0
                                                                                                                   : 1;
    });
    ASSERT_TRUE(posting.stopped());
    robot.on_modal(Match::cls("PARAMETERWINDOW").caption("Company List"), [&](Dialog& d) {
        choose_last_year(d);
        d.click("PUSHOKBUTTON");
        // Refused before anything is read or asked: no question, no
        // "Updation Completed".
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].caption, "Warning");
        EXPECT_EQ(ui.shown[0].text.substr(0, 38), "The sales history is being updated on ");
        EXPECT_TRUE(d.window().visible());
        ui.shown.clear();
        d.click("PUSHEXITBUTTON");
    });
    HISTORYWINDOW({Value(false)});
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(rt::settings().default_dir, here);
    EXPECT_EQ(posting.go_on(), 0);
    // Only the other station's days are in the history.
    EXPECT_EQ(history(), "C1|P1|B 1|77.00|0.00|0.00|0.00\n");
}

}  // namespace histupdate_test
