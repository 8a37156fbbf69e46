// The day books' print on a real X server, driven as a clerk drives it: the
// test starts Xvfb at 1024 x 768 and at 1280 x 1024 and runs the program's
// main window in a process of its own on each. The day-book list is opened
// on the main window, an account book that names no account is clicked and
// printed; its window is drawn whole, tabbed through, refused without a
// master account, the account typed into its lookup, and run to a file whose
// text is checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "accounts/ledgerpost.h"
#include "app/mainwindow.h"
#include "core/context.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "ui/qtcompany_testkit.h"
#include "ui/reportwindow_x11_testkit.h"

namespace daybookprint_x11 {

using rt::Value;
using namespace qtcompany;
using namespace reportroad;

const char* const kChildFlag = "VRQ_X11_DAYBOOKPRINT_CHILD";
const char* const kSizeEnv = "VRQ_X11_DAYBOOKPRINT_SIZE";

std::vector<Case> cases() {
    return {{.name = "daybook",
             .cls = "BK_PRINTACJ"_sym,
             // The book's name centred in 30 characters.
             .title = "         Party Ledger         ",
             // The day books' list as the print command opens it, the book's
             // row clicked, and Print.
             .list =
                 [](gui::SHELLWINDOW& main) {
                     return rt::create("DAYBOOKBROWSER"_sym,
                                       {Value(&main), Value(), Value(),
                                        Value(rt::Array{Value(true), Value(false), Value(), Value("BK_NM")})});
                 },
             .list_row = "Party Ledger",
             .rows = {"ZZDATEFROM", "ZZDATEUPTO", "MACNAME", "PRINTSEPARATE", "PRINTCODESTATION", "LPRINTBLANKLINE",
                      "ZZONFILE", "PUSHREPOKBUTTON"},
             .steps = {type("ZZDATEFROM", "01/04/2024", "01/04/2024"), type("ZZDATEUPTO", "30/04/2024", "30/04/2024"),
                       refused("Empty Account"), listed("MACNAME", "SHREE", "Return", "SHREE BALAJI MEDICOS")},
             .file = "PARTY.TXT",
             // The account as its lookup names it; opening 2500 Dr, 1000
             // received: 1500 Dr carried.
             .printed = {"Party Ledger (From 01/04/2024 Upto 30/04/2024)", "SHREE BALAJI MEDICOS", "To Balance b/f",
                         "2500.00", "By Cash in Hand", "1000.00", "By Balance c/f", "1500.00"},
             .not_printed = {"OM DISTRIBUTORS"},
             .stays = true},
            {.name = "salesbook",
             .cls = "BK_PRINTCOL"_sym,
             .title = "          Sales Book          ",
             .list =
                 [](gui::SHELLWINDOW& main) {
                     return rt::create("DAYBOOKBROWSER"_sym,
                                       {Value(&main), Value(), Value(),
                                        Value(rt::Array{Value(true), Value(false), Value(), Value("BK_NM")})});
                 },
             .list_row = "Sales Book",
             .rows = {"ZZDATEFROM", "ZZDATEUPTO", "MDETAIL", "MDSUMMARY", "MMSUMMARY", "MPAGEBREAK", "ZZONFILE",
                      "PUSHREPOKBUTTON"},
             // A summary of each day (one row a date, no voucher rows) of the
             // period typed: the 5th's sale, not the 9th's.
             .steps = {type("ZZDATEFROM", "01/04/2024", "01/04/2024"), type("ZZDATEUPTO", "06/04/2024", "06/04/2024"),
                       click("MDSUMMARY")},
             .file = "SALES.TXT",
             .printed = {"Sales Book (From 01/04/2024 Upto 06/04/2024)", "Apr  5"},
             .not_printed = {"Apr  9", "OM DISTRIBUTORS"},
             .stays = true}};
}

void fill_company() {
    auto a = table("ACCOUNT"_sym);
    row(*a, {{"ACISNO", Value("C1")},
             {"ACNAME", Value("SHREE BALAJI MEDICOS")},
             {"ACPNAME", Value("Shree Balaji Medicos")},
             {"ACOPBAL", Value(-2500.0)}});
    row(*a, {{"ACISNO", Value("P1")}, {"ACNAME", Value("OM DISTRIBUTORS")}, {"ACPNAME", Value("OM DISTRIBUTORS")}});
    row(*a, {{"ACISNO", Value("CASH")}, {"ACNAME", Value("CASH")}, {"ACPNAME", Value("Cash in Hand")}});
    row(*a, {{"ACISNO", Value("SALES")}, {"ACNAME", Value("SALES")}, {"ACPNAME", Value("Sales")}});
    a->CLOSE();
    for (const char* t : {"GRLEDGER", "GLPART", "VHEADER", "LINK", "GLLINK", "ACADDRES", "SCHEDULE", "VNTYPE"})
        table(rt::Symbol(t))->CLOSE();
    auto b = table("BKTYPE"_sym);
    row(*b, {{"BKISNO", Value("P2")},
             {"BKNAME", Value("Party Ledger")},
             {"BKTYPE", Value("A")},
             {"BKDRAMT", Value("Dr. Amount")},
             {"BKCRAMT", Value("Cr. Amount")}});
    // A sales register of one column.
    row(*b, {{"BKISNO", Value("07")},
             {"BKNAME", Value("Sales Book")},
             {"BKTYPE", Value("M")},
             {"BKVTSERIES", Value("SA /")},
             {"BKPRNDATE", Value(true)},
             {"BKPRNVNO", Value(true)},
             {"BKPRNACNM", Value(true)},
             {"BKDTCD", Value("Date")},
             {"BKVNOCD", Value("V.No.")},
             {"BKACCD", Value("Party")}});
    b->CLOSE();
    auto d = table("BKDETAIL"_sym);
    row(*d, {{"BDBKISNO", Value("07")},
             {"BDISNO", Value("01")},
             {"BDTYPE", Value("A")},
             {"BDACISNO", Value("SALES")},
             {"BDDRFLAG", Value("B")},
             {"BDCRFLAG", Value("Y")},
             {"BDCOLDESC", Value("Sales")},
             {"BDCOLWIDTH", Value(10)}});
    d->CLOSE();
    const rt::Array codes{Value("C1"), Value("CASH")};
    LEDGERPOST({Value("RC "), Value("1"), day(2024, 4, 10), Value(codes),
                Value(rt::Array{Value(1000.0), Value(-1000.0)}), Value("Cash received"), Value(""), Value(), Value(),
                Value(), Value(), Value()});
    const rt::Array sale{Value("P1"), Value("SALES")};
    for (auto [no, d, amount] : {std::tuple{"1", 5, 1000.0}, std::tuple{"2", 9, 500.0}})
        LEDGERPOST({Value("SA "), Value(no), day(2024, 4, d), Value(sale),
                    Value(rt::Array{Value(-amount), Value(amount)}), Value("Sale"), Value(""), Value(), Value(),
                    Value(), Value(), Value()});
}

TEST(DayBookPrintOnX, AtTwoScreenSizes) {
    if (std::getenv(kChildFlag)) GTEST_SKIP() << "the window's own process";
    reportroad::run_on_x_at_screen_sizes("DayBookPrintOnXServer.*", kChildFlag, kSizeEnv, 120);
}

// Runs in the process the test above starts, on its X server.
TEST(DayBookPrintOnXServer, Driven) {
    if (!std::getenv(kChildFlag)) GTEST_SKIP() << "runs on the X server the test above starts";
    const auto [width, height] = screenkit::child_screen(kSizeEnv);
    Company company;
    ASSERT_EQ(company.screen, (gui::Size{width, height}));
    for (auto [k, v] : {std::pair{"STARTFY", day(2024, 4, 1)}, std::pair{"SDATE", day(2024, 4, 1)},
                        std::pair{"ENDFY", day(2025, 3, 31)}, std::pair{"CURRENTDATE", day(2024, 4, 30)}})
        company.set(rt::Symbol(k), v);
    company.set("PRINTMODE"_sym, Value("D"));
    company.set("PGMARGIN"_sym, Value(2));
    company.set("PRINTVNO"_sym, Value(true));
    company.set("DIRECTADDMODE"_sym, Value(false));
    DrivenUi driven;
    util::UiScope on_screen(driven);
    fill_company();
    // The program's main window in place of the company's plain one.
    rt::send(*company.shell, "HIDE"_sym);
    rt::Ref<rt::Object> main = rt::create("MAINWINDOW"_sym, {Value(rt::create("APP"_sym))});
    rt::assign(Value(main), "SIZE"_sym, gui::make_dimension({width, height - 40}));
    rt::send(*main, "SHOW"_sym);
    GOMAINWINDOW = Value(main);
    const std::string shots = std::filesystem::current_path().string();
    const std::vector<Case> all = cases();
    const std::string stopped = xdriver::drive(
        [&](xdriver::Driver& d) {
            for (const Case& c : all) walk(d, c, company.folder.str(), shots, width, driven);
        },
        shots + "/reportwindow-" + std::to_string(width) + "-failed.png");
    EXPECT_EQ(stopped, "");
    open_lists.clear();
    rt::send(*main, "DESTROY"_sym);
    GOMAINWINDOW = Value(company.shell);
}

}  // namespace daybookprint_x11
