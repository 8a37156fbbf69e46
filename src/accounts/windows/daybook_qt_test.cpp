// The day books on the Qt backend: the list "Day Books", the form of a
// multi-column book with its print layout and column grid, and its column
// form, drawn whole at 1024 x 768 and at 1280 x 1024 and on a real X
// server; an account book printed to a PDF holds its balances and totals
// (read back with poppler's pdftotext).
#include <gtest/gtest.h>

#include <map>

#include "accounts/ledgerpost.h"
#include "accounts/windows/daybooks/acjbookprint.h"
#include "accounts/windows/daybooks/daybooks.h"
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
#include "ui/qtcompany_testkit.h"
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace daybook_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_DAYBOOK_SCREEN";

using screenkit::expect_drawn_whole;

using qtcompany::QuietUi;
using qtcompany::day;
using qtcompany::table;
using qtcompany::row;
using qtcompany::pump;

// The program's globals over a company folder with a distributor's day
// books, accounts and two vouchers.
class Company {
public:
    rt::SettingsScope settings_scope;
    testkit::TempDir folder;
    QuietUi quiet;
    std::unique_ptr<util::UiScope> ui_scope;
    rt::Ref<gui::SHELLWINDOW> shell;

    Company() {
        rt::register_library();
        qtcompany::register_classes();
        gui::Model::reset(qtgui::make_qt_backend());
        ui_scope = std::make_unique<util::UiScope>(quiet);
        rt::settings().default_dir = folder.win();
        rt::settings().date_format = "DD/MM/YYYY";
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        const gui::Size screen = gui::model().backend().screen_size();
        for (const auto& [k, v] :
             std::initializer_list<std::pair<const char*, Value>>{{"SCREENWIDTH", Value(screen.width)},
                                                                  {"SCREENHEIGHT", Value(screen.height)},
                                                                  {"MACHINEID", Value("")},
                                                                  {"PRINTERPORT", Value("")},
                                                                  {"F2PRINTERPORT", Value("")},
                                                                  {"PRINTMODE", Value("D")},
                                                                  {"PRINTVNO", Value(true)},
                                                                  {"PGMARGIN", Value(2)},
                                                                  {"LUSEDOTMATRIX", Value(false)},
                                                                  {"STARTFY", day(2012, 4, 1)},
                                                                  {"SDATE", day(2012, 4, 1)},
                                                                  {"CURRENTDATE", day(2012, 4, 30)}})
            rt::assign(GOGLOBALCONST, rt::Symbol(k), v);
        GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
        rt::assign(GOCURCOMPANY, "NAME"_sym, Value("Om Pharma Distributors"));
        shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("SHELLWINDOW"_sym));
        rt::assign(Value(shell), "SIZE"_sym, gui::make_dimension({screen.width, screen.height - 40}));
        rt::send(*shell, "SHOW"_sym);
        GOMAINWINDOW = Value(shell);
        seed();
    }
    ~Company() {
        rt::send(*shell, "DESTROY"_sym);
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY, &GOMAINWINDOW}) *g = Value();
        gui::Model::reset(gui::make_headless_backend());
    }

private:
    void seed() {
        auto a = table("ACCOUNT"_sym);
        row(*a, {{"ACISNO", Value("C1")},
                 {"ACNAME", Value("SHREE BALAJI MEDICOS")},
                 {"ACPNAME", Value("Shree Balaji Medicos")},
                 {"ACOPBAL", Value(-2500.0)}});
        row(*a, {{"ACISNO", Value("CASH")}, {"ACNAME", Value("CASH")}, {"ACPNAME", Value("Cash in Hand")}});
        a->CLOSE();
        for (const char* t : {"GRLEDGER", "GLPART", "VHEADER", "LINK", "GLLINK", "ACADDRES", "SCHEDULE", "VNTYPE"})
            table(rt::Symbol(t))->CLOSE();
        auto b = table("BKTYPE"_sym);
        row(*b, {{"BKISNO", Value("P1")},
                 {"BKNAME", Value("Party Ledger")},
                 {"BKTYPE", Value("A")},
                 {"BKACISNO", Value("C1")},
                 {"BKDRAMT", Value("Dr. Amount")},
                 {"BKCRAMT", Value("Cr. Amount")}});
        row(*b, {{"BKISNO", Value("S1")},
                 {"BKNAME", Value("Sales Register")},
                 {"BKTYPE", Value("M")},
                 {"BKVTSERIES", Value("SA ,")},
                 {"BKPRNDATE", Value(true)},
                 {"BKDTCD", Value("Date")}});
        b->CLOSE();
        auto d = table("BKDETAIL"_sym);
        row(*d, {{"BDBKISNO", Value("S1")},
                 {"BDISNO", Value("01")},
                 {"BDTYPE", Value("A")},
                 {"BDACISNO", Value("CASH")},
                 {"BDCOLDESC", Value("Cash Sales")},
                 {"BDCOLWIDTH", Value(11)}});
        d->CLOSE();
        const rt::Array codes{Value("C1"), Value("CASH")};
        LEDGERPOST({Value("RC "), Value("1"), day(2012, 4, 10), Value(codes),
                    Value(rt::Array{Value(1000.0), Value(-1000.0)}), Value("Cash received"), Value(""), Value(),
                    Value(), Value(), Value(), Value()});
    }
};

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(DayBooksOnQt, kScreenEnv, "DayBooksOnQt.DrawnWhole")

TEST(DayBooksOnQt, DrawnWhole) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    Company company;
    auto list = rt::ref_cast<DAYBOOKBROWSER>(
        rt::create("DAYBOOKBROWSER"_sym, {Value(company.shell), Value(), Value(),
                                          Value(rt::Array{Value(true), Value(false), Value(), Value("BK_NM")})}));
    rt::send(*list, "SHOW"_sym);
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*list);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Day Books");
    }
    auto* s = dynamic_cast<DBFSERVER*>(list->server().object_value());
    ASSERT_NE(s, nullptr);
    s->lib_setorder(Value("BK_SR"));
    ASSERT_TRUE(s->seek(Value("S1"), false));
    rt::send(*list, "TBMODIFY"_sym);
    auto* form = dynamic_cast<DAYBOOKWINDOW*>(list->TBWINDOW.object_value());
    ASSERT_NE(form, nullptr);
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*form);
        expect_drawn_whole(d, {"TBCANCEL"});
        EXPECT_EQ(d.title, "Edit Book Type Master Data");
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        for (const char* key : {"MBKNAME", "MBKISNO", "MBKTYPE", "MBKVTSERIES", "MBKPRNDATE", "MBKDTCD", "MBKPRNNET",
                                "EDITCODEBLOCK", "DAYBOOKDETAILBROWSER"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        // The report code blocks wait out of sight.
        EXPECT_FALSE(by_key.count("MBKWPREBLOC") && by_key["MBKWPREBLOC"].visible);
        // The column grid lies under the definition.
        EXPECT_GE(by_key["DAYBOOKDETAILBROWSER"].rect.y, by_key["MBKWBLOCK"].rect.y + by_key["MBKWBLOCK"].rect.height);
    }
    rt::send(*form, "TBMODIFY"_sym);
    pump();
    if (auto* column = dynamic_cast<DAYBOOKDETAILWINDOW*>(form->TBDETAILWINDOW.object_value())) {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*column);
        expect_drawn_whole(d, {"TBCANCEL"});
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        for (const char* key :
             {"MBDISNO", "MBDTYPE", "MBDACNAME", "MBDCOLDESC", "MBDCOLWIDTH", "MBDDRFLAG", "MBDCRFLAG"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        rt::send(Value(column), "TBCANCEL"_sym);
        pump();
    } else {
        ADD_FAILURE() << "no column form";
    }
    rt::send(*form, "TBCANCEL"_sym);
    pump();
    rt::send(*list, "TBEXIT"_sym);

    // The parameter page of an account book that names no account.
    auto report =
        rt::ref_cast<BK_PRINTACJ>(rt::create("BK_PRINTACJ"_sym, {Value(company.shell), Value(false), Value(false)}));
    const Value args[] = {Value("P2"),         Value("Party Ledger"), Value("A"),   Value(""),
                          Value("Dr. Amount"), Value("Cr. Amount"),   Value(false), Value(true)};
    rt::send(*report, "EXPOSE"_sym, rt::Args(args, 8));
    pump();
    auto* page = dynamic_cast<gui::WINDOW*>(rt::access(Value(report), "PARAMWINDOW"_sym).object_value());
    ASSERT_NE(page, nullptr);
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*page);
        expect_drawn_whole(d, {"TBCANCEL"});
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        for (const char* key : {"MACNAME", "PRINTSEPARATE", "PRINTCODESTATION", "LPRINTBLANKLINE"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
    }
    rt::send(*report, "STOPREPORT"_sym, {Value(false)});
    pump();
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

TEST(DayBooksOnQt, AnAccountBookOnAPdf) {
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    Company company;
    auto r = rt::ref_cast<ACJBOOKREPORT>(rt::create("ACJBOOKREPORT"_sym, {GOMAINWINDOW}));
    r->take({.from = day(2012, 4, 1),
             .upto = day(2012, 4, 30),
             .name = rt::padc("Party Ledger", 30),
             .type = "A",
             .link = "C1",
             .debit_heading = "Dr. Amount",
             .credit_heading = "Cr. Amount",
             .account_name = "Shree Balaji Medicos"});
    ASSERT_TRUE(reports::run_to(*r, 6, "PARTY.PDF"));
    const std::string text = cupstest::output_of("pdftotext -layout '" + company.folder.file("PARTY.PDF") + "' -");
    // Opening 2500 Dr, 1000 received: 1500 Dr carried, the day's total
    // (2500 + 1000 + 1500) / 2.
    for (const char* part : {"Party Ledger (From 01/04/2012 Upto 30/04/2012)", "Shree Balaji Medicos", "To Balance b/f",
                             "2500.00", "By Cash in Hand", "1000.00", "By Balance c/f", "1500.00",
                             "Total for date 10/04/2012", "Total for Month April"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

}  // namespace daybook_qt_test
