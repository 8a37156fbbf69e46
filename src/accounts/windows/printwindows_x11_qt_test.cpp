// The accounts' report windows on a real X server, driven as a clerk drives
// them: the test starts Xvfb at 1024 x 768 and at 1280 x 1024 and runs the
// windows in a process of its own on each, over a company with several
// accounts, schedules, vouchers of several series on one day and pending
// cheques. Each window is opened as its command opens it, drawn whole (every
// row shown, every text in its room, no control over another), tabbed
// through, its lookups typed into with real key strokes (a code shorter
// than its field, a blank code, a code that does not exist) and checked as
// the focus leaves them, then run to a file with OK, whose text is checked.
// A picture of the screen is kept for each window in the build folder
// (reportwindow-<width>-<window>.png).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "accounts/cashbook/cashbook.h"
#include "accounts/windows/bank/chequeprint.h"
#include "accounts/windows/bank/pendingprint.h"
#include "accounts/windows/bank/reconcileprint.h"
#include "accounts/windows/interest_testkit.h"
#include "accounts/windows/masters/accountlistprint.h"
#include "accounts/windows/tds/form16aprint.h"
#include "accounts/windows/vouchers/voucherprintface.h"
#include "core/context.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "ui/qtcompany_testkit.h"
#include "ui/reportwindow_x11_testkit.h"

namespace accounts_reportwindows_x11 {

using rt::Value;
using namespace qtcompany;
using namespace reportroad;

const char* const kChildFlag = "VRQ_X11_ACCOUNTS_REPORTWINDOWS_CHILD";
const char* const kSizeEnv = "VRQ_X11_ACCOUNTS_REPORTWINDOWS_SIZE";

std::vector<Case> cases() {
    std::vector<Case> out;
    const std::vector<Step> june = {type("ZZDATEFROM", "01/06/2024", "01/06/2024"),
                                    type("ZZDATEUPTO", "30/06/2024", "30/06/2024")};
    auto schedule = [](rt::Object& r) { return number_text(Value(dynamic_cast<PDCLPRINT&>(r).MSCISNO)); };
    Step blank_by_click = type("MSCNAME", "", "", "", schedule, "0");
    blank_by_click.leave_by = "ZZDATEFROM";
    {
        Case c{.name = "pdclist",
               .cls = "PDCLPRINT"_sym,
               .title = "Post Dated Cheques List",
               // The pending receipts' list and its Print.
               .list =
                   [](gui::SHELLWINDOW& main) {
                       return rt::create("PDCLISTBROWSER"_sym, {Value(&main), Value(), Value(), Value(), Value("Rp "),
                                                                Value("Post Dated Cheques Receipt List")});
                   },
               .rows = {"ZZDATEFROM", "ZZDATEUPTO", "CONSENTDT", "ACCWISE", "MSCNAME", "PBACLIST", "ZZONFILE",
                        "PUSHREPOKBUTTON"},
               .file = "PENDING.TXT",
               .printed = {"List Of Pending Post Dated Cheques For 01/06/2024 UPTO 30/06/2024", "CH1Rp", "1500.00",
                           "CH3Rp", "450.00"},
               .not_printed = {"CH2Rp"}};
        c.steps = june;
        for (Step s : {click("ACCWISE"),
                       // A letter typed opens the list, which seeks what is
                       // typed on: shorter than the field, the first schedule
                       // it begins, taken with Return.
                       listed("MSCNAME", "SUNDRY D", "Return", "SUNDRY DEBTORS", schedule, "1"),
                       listed("MSCNAME", "BANK ACCOUNTS", "Return", "BANK ACCOUNTS", schedule, "3"),
                       // None of that name: its list, left with Escape.
                       listed("MSCNAME", "ZZZ", "Escape"),
                       // Blank: no schedule, also when the focus leaves it by a
                       // click elsewhere.
                       type("MSCNAME", "", "", "", schedule, "0"),
                       listed("MSCNAME", "SUNDRY C", "Return", "SUNDRY CREDITORS", schedule, "2"), blank_by_click,
                       // No account ticked.
                       refused("Select Account Name From Account List"), click("ACCWISE")})
            c.steps.push_back(s);
        out.push_back(c);
    }
    {
        auto name = [](rt::Object& r) { return shown_in(r, "MACNAME"); };
        out.push_back(
            {.name = "bankreconcile",
             .cls = "BANKRECONCILEPRINT"_sym,
             .title = "Bank Reconciliation Statement",
             .open =
                 [](gui::SHELLWINDOW& main) {
                     // The main window's command, the account to be asked.
                     rt::send(main, "BANKRECONCILEPRINT"_sym, {day(2024, 6, 1), day(2024, 6, 30), Value()});
                 },
             .rows = {"ZZDATEFROM", "ZZDATEUPTO", "MACISNO", "MACNAME", "MSELECT", "MDETAILED", "ZZONFILE",
                      "PUSHREPOKBUTTON"},
             .steps = {refused("Blank Account Code"),
                       // A code shorter than its field, then one that is not there.
                       type("MACISNO", "SBI", "SBI", "", name, "STATE BANK"), listed("MACISNO", "ZZ9", "Escape"),
                       type("MACISNO", "SBI", "SBI", "", name, "STATE BANK"), click("MDETAILED")},
             .file = "BANK.TXT",
             // The statement: only the lines the bank has passed.
             .printed = {"Bank Statement from 01/06/2024 to 30/06/2024", "Balance b/f", "Cash deposited",
                         "10300.00 Dr"},
             .not_printed = {"Cheque of C1", "Cheque to P 7"}});
    }
    {
        out.push_back(
            {.name = "chequelist",
             .cls = "PDCPRINT"_sym,
             .title = "Post Dated Cheques List",
             // The receipts' cheque list and its Print.
             .list =
                 [](gui::SHELLWINDOW& main) {
                     return rt::create("PDCRECEIPTBROWSER"_sym, {Value(&main), Value(), Value(), Value()});
                 },
             .rows = {"ZZDATEFROM", "ZZDATEUPTO", "CONSENTDT", "ACCWISE", "MSCNAME", "PBACLIST", "ZZONFILE",
                      "PUSHREPOKBUTTON"},
             .steps = {type("ZZDATEFROM", "01/06/2024", "01/06/2024"), type("ZZDATEUPTO", "30/06/2024", "30/06/2024"),
                       click("ACCWISE"), listed("MSCNAME", "SUNDRY D", "Return", "SUNDRY DEBTORS"),
                       refused("Select Account Name From Account List"), click("ACCWISE")},
             .file = "CHEQUES.TXT",
             .printed = {"CH1Rp", "CH2Rp", "CH3Rp", "1500.00"},
             .not_printed = {"CH1Ip"}});
        out.push_back(
            {.name = "depositslip",
             .cls = "PDCPRINT"_sym,
             .title = "Post Dated Cheques List",
             .open =
                 [](gui::SHELLWINDOW& main) {
                     // As the conversion of the cheques selected into
                     // vouchers asks for their slip.
                     const rt::Array marks{Value(rt::Array{Value("C1"), Value(true), Value(1)}),
                                           Value(rt::Array{Value("C22"), Value(true), Value(3)}),
                                           Value(rt::Array{Value("C1"), Value(false), Value(2)})};
                     rt::Ref<rt::Object> r = rt::create("PDCPRINT"_sym, {Value(&main), Value(false), Value(false)});
                     rt::send(*r, "EXPOSE"_sym, {Value("Rp "), Value(marks), day(2024, 6, 20), Value("HDFC Bank")});
                 },
             .rows = {"ZZONFILE", "PUSHREPOKBUTTON"},
             .file = "SLIP.TXT",
             .printed = {"Cheque Deposit Slip of HDFC Bank", "CH1Rp", "CH3Rp"},
             .not_printed = {"CH2Rp"},
             .stays = true});
    }
    {
        out.push_back({.name = "accountlist",
                       .cls = "ACLISTPRINT"_sym,
                       .title = "Account List",
                       // The account list and its Print.
                       .list = [](gui::SHELLWINDOW& main) { return rt::create("ACCOUNTBROWSER"_sym, {Value(&main)}); },
                       .rows = {"MNAME", "MCODE", "MSCHEDULED", "MSCNAME", "ZZONFILE", "PUSHREPOKBUTTON"},
                       .steps = {click("MSCHEDULED"), listed("MSCNAME", "SUNDRY", "Return", "SUNDRY CREDITORS")},
                       .file = "ACLIST.TXT",
                       .printed = {"SUNDRY CREDITORS", "OM DISTRIBUTORS"},
                       .not_printed = {"SHAH MEDICALS", "STATE BANK"},
                       // Inside the main window, it stays for another run.
                       .stays = true});
    }
    {
        out.push_back({.name = "voucher",
                       .cls = "VOUCHERPRINT"_sym,
                       .title = "Voucher Printing",
                       // The vouchers' list, on the cash payment, and its Print.
                       .list = [](gui::SHELLWINDOW& main) { return rt::create("VOUCHERBROWSER"_sym, {Value(&main)}); },
                       .list_row = "PY",
                       .rows = {"INO", "LNO", "MACNAME", "PRINTRVNO", "ZZONFILE", "PUSHREPOKBUTTON"},
                       .steps = {click("PRINTRVNO")},
                       .file = "VOUCHER.TXT",
                       .printed = {"CASH PAYMENTS", "Credit : CASH IN HAND", "Amount Bill No", "300.00Dr"},
                       .not_printed = {"CASH RECEIPTS", "720.00"},
                       .stays = true});
    }
    {
        out.push_back({.name = "cashbook",
                       .cls = "CASHBOOKPRINT"_sym,
                       .title = "Cash Book Printing",
                       // The cash book from its menu: its form on the working day,
                       // and the form's Print.
                       .list =
                           [](gui::SHELLWINDOW& main) {
                               return rt::create("CASHBOOKBROWSER"_sym, {Value(&main), Value(), Value(), Value()});
                           },
                       .form_print = true,
                       .rows = {"ZZDATEFROM", "ZZDATEUPTO", "PGSKIP", "ZZONFILE", "PUSHREPOKBUTTON"},
                       // The form's day is the period; an earlier day typed over it.
                       .steps = {type("ZZDATEFROM", "14/06/2024", "14/06/2024"), click("PGSKIP")},
                       .file = "CASHBOOK.TXT",
                       .printed = {"CASH BOOK for Friday, Jun 14,2024", "To NEW LIFE CHEMIST", "[Cash sale bill 12]",
                                   "CASH BOOK for Sunday, Jun 30,2024", "By OM DISTRIBUTORS", "[Freight]",
                                   // Cash in hand before the first day (its opening less
                                   // the vouchers' 300 paid and 720 received), and after it.
                                   "To Opening Balance", "8420.00", "9070.00"},
                       .not_printed = {"SHAH MEDICALS"},
                       .stays = true});
    }
    {
        out.push_back({.name = "interest",
                       .cls = "INTRPRINT"_sym,
                       .title = "Interest Calc. Printing",
                       // The statements' list (it stands on the last), the first
                       // statement's row clicked, and Print.
                       .list =
                           [](gui::SHELLWINDOW& main) {
                               return rt::create("INTERESTCALCBROWSER"_sym, {Value(&main), Value(), Value(), Value()});
                           },
                       .list_row = "C22",
                       .rows = {"MCOL1", "MCOL2", "PGWIDTH", "ZZONFILE", "PUSHREPOKBUTTON"},
                       .file = "INTEREST.TXT",
                       .printed = {"Interest Statement from 01/04/2024 to 30/06/2024", "NEW LIFE CHEMIST",
                                   "Sale bill 7", "Total Interest :", "270.74 Dr"},
                       .not_printed = {"SHAH MEDICALS"},
                       .stays = true});
    }
    {
        out.push_back(
            {.name = "form16a",
             .cls = "FORMTDS16A"_sym,
             .title = "FORM TDS-16A",
             .open = [](gui::SHELLWINDOW& main) { rt::send(main, "FORMTDS16A"_sym); },
             .rows = {"ZZDATEFROM", "ZZDATEUPTO", "MSCNAME", "PBACLIST", "ZZONFILE", "PUSHREPOKBUTTON"},
             .steps = {type("ZZDATEFROM", "01/04/2024", "01/04/2024"), type("ZZDATEUPTO", "30/06/2024", "30/06/2024"),
                       refused("Please Select Account From Account List"),
                       listed("MSCNAME", "SUNDRY D", "Return", "SUNDRY DEBTORS"), pick("PBACLIST", "NEW LIFE CHEMIST")},
             .file = "FORM16A.TXT",
             // The chemist's certificate of the quarter: May's deduction,
             // not July's.
             .printed = {"FORM NO. 16A", "NEW LIFE CHEMIST", "CH-12"},
             .not_printed = {"CH-14", "OM DISTRIBUTORS"},
             // A parameter data window inside the main window.
             .stays = true});
    }
    return out;
}

// ---- the company ----------------------------------------------------------

// A ledger line's serial: two characters from 128 on.
std::string serial(int a, int b) { return std::string{static_cast<char>(a), static_cast<char>(b)}; }

void fill_company() {
    {
        auto s = table("SCHEDULE"_sym);
        row(*s, {{"SCISNO", Value(1)}, {"SCNAME", Value("SUNDRY DEBTORS")}, {"SCGLFLAG", Value(true)}});
        row(*s, {{"SCISNO", Value(2)}, {"SCNAME", Value("SUNDRY CREDITORS")}, {"SCGLFLAG", Value(true)}});
        row(*s, {{"SCISNO", Value(3)}, {"SCNAME", Value("BANK ACCOUNTS")}, {"SCGLFLAG", Value(true)}});
        s->CLOSE();
    }
    {
        auto a = table("ACCOUNT"_sym);
        struct A {
            const char* code;
            const char* name;
            int schedule;
            double opening;
        } accounts[] = {{"C1", "SHAH MEDICALS", 1, 2500},     {"C22", "NEW LIFE CHEMIST", 1, 0},
                        {"P 7", "OM DISTRIBUTORS", 2, -4000}, {"SBI", "STATE BANK", 3, -10000},
                        {"CASH", "CASH IN HAND", 3, -8000},   {"SALES", "SALES ACCOUNT", 1, 0}};
        for (const A& x : accounts)
            row(*a, {{"ACISNO", Value(x.code)},
                     {"ACNAME", Value(x.name)},
                     {"ACPNAME", Value(x.name)},
                     {"ACSCISNO", Value(x.schedule)},
                     {"ACOPBAL", Value(x.opening)},
                     {"ACCURBAL", Value(x.opening)}});
        a->CLOSE();
    }
    for (const char* t : {"GLPART", "PDCDTL", "CHQISSUE", "URFILESERVER", "LINK", "GLLINK", "STDPART", "CUSTOMER"})
        table(rt::Symbol(t))->CLOSE();
    {
        // The bank's lines: deposits and a cheque issued, one deposit not yet
        // passed by the bank.
        auto b = table("BLEDGER"_sym);
        struct L {
            const char* series;
            const char* no;
            int vd, bd;
            double amount;
            const char* narration;
        } lines[] = {{"DP ", "000002", 6, 0, -400, "Cheque of C1"},
                     {"DP ", "000003", 8, 9, -300, "Cash deposited"},
                     {"WD ", "000001", 8, 0, 800, "Cheque to P 7"}};
        int item = 128;
        for (const L& l : lines)
            row(*b, {{"GLVTSERIES", Value(l.series)},
                     {"GLVHNO", Value(l.no)},
                     {"GLISNO", Value(serial(128, item++))},
                     {"GLACISNO", Value("SBI")},
                     {"GLDATE", day(2024, 6, l.vd)},
                     {"GLBDATE", l.bd ? day(2024, 6, l.bd) : Value::date(0)},
                     {"GLAMOUNT", Value(l.amount)},
                     {"GLPART", Value(l.narration)}});
        b->CLOSE();
    }
    {
        // Vouchers of two series on one day: a cash payment and a cash receipt,
        // each of two lines.
        auto t = table("VNTYPE"_sym);
        row(*t, {{"VTSERIES", Value("PY ")},
                 {"VTNAME", Value("CASH PAYMENTS")},
                 {"VTACISNO", Value("CASH")},
                 {"VTRVPROMPT", Value("Bill No")}});
        row(*t, {{"VTSERIES", Value("RC ")}, {"VTNAME", Value("CASH RECEIPTS")}, {"VTACISNO", Value("CASH")}});
        t->CLOSE();
        auto h = table("VHEADER"_sym);
        auto l = table("GRLEDGER"_sym);
        struct V {
            const char* series;
            const char* party;
            double amount;
        } vouchers[] = {{"PY ", "P 7", 300}, {"RC ", "C1", -720}};
        for (const V& v : vouchers) {
            row(*h, {{"VHVTSERIES", Value(v.series)},
                     {"VHNO", Value("000005")},
                     {"VHDATE", day(2024, 6, 6)},
                     {"VHREFVNO", Value("B-77")},
                     {"VHAMOUNT", Value(std::abs(v.amount))},
                     {"VHACISNO", Value("CASH")}});
            int item = 128;
            for (auto [code, amount] : {std::pair{v.party, -v.amount}, std::pair{"CASH", v.amount}})
                row(*l, {{"GLVTSERIES", Value(v.series)},
                         {"GLVHNO", Value("000005")},
                         {"GLISNO", Value(serial(128, item++))},
                         {"GLACISNO", Value(code)},
                         {"GLAMOUNT", Value(amount)},
                         {"GLDATE", day(2024, 6, 6)}});
        }
        h->CLOSE();
        l->CLOSE();
    }
    {
        // Two interest statements; the first, of the chemist, has its lines.
        auto h = table("IHEADER"_sym);
        for (auto [no, code, interest] : {std::tuple{1, "C22", -270.74}, std::tuple{2, "C1", 12.5}})
            row(*h, {{"IHNO", Value(no)},
                     {"IHDATE", day(2024, 7, 1)},
                     {"IHBASIS", Value("A")},
                     {"IHACISNO", Value(code)},
                     {"IHDATEFROM", day(2024, 4, 1)},
                     {"IHDATEUPTO", day(2024, 6, 30)},
                     {"IHRATE", Value(18.0)},
                     {"IHPRODUCT", Value(-549000.0)},
                     {"IHINTEREST", Value(interest)},
                     {"IHETYPE", Value("B")}});
        h->CLOSE();
        auto d = table("IDETAIL"_sym);
        interesttest::add_lines(*d, 1,
                                {{"", Value::empty_date(), day(2024, 3, 31), "Opening Balance", -6000, -6000, 10},
                                 {"SA ", day(2024, 4, 10), day(2024, 4, 10), "Sale bill 7", -2000, -8000, 10},
                                 {"RC ", day(2024, 4, 20), day(2024, 4, 20), "Received by cheque", 3000, -5000, 71}});
        d->CLOSE();
    }
    {
        // A deductee's tax deducted in two quarters, the first on its
        // certificate, and the company's particulars for it.
        auto t = table("TDSDTL"_sym);
        struct E {
            int no, month;
            const char* challan;
            int certificate;
        } entries[] = {{1, 5, "CH-12", 3}, {2, 7, "CH-14", 0}};
        for (const E& e : entries)
            row(*t, {{"TDSSEQNO", Value(e.no)},
                     {"TDSDATE", day(2024, e.month, 10)},
                     {"ACISNO", Value("C22")},
                     {"WDAMOUNT", Value(12345.67)},
                     {"TDSAMT", Value(1235)},
                     {"TDSSCAMT", Value(12)},
                     {"TDSEDUCESS", Value(25)},
                     {"WDACISNO", Value("SBI")},
                     {"CHEQUENO", Value("")},
                     {"BSRCODE", Value("0510308")},
                     {"TRNCHLNNO", Value(e.challan)},
                     {"DEPOSITDT", day(2024, e.month + 1, 7)},
                     {"TFRMSEQNO", Value(e.certificate)}});
        t->CLOSE();
        auto h = table("TFRMHDR"_sym);
        row(*h, {{"TFRMSEQNO", Value(3)},
                 {"TFRMACISNO", Value("C22")},
                 {"NATURE", Value("Commission")},
                 {"FRTACKOW", Value("ACK-Q1-001")},
                 {"TFRISDATE", day(2024, 7, 15)},
                 {"TFRPLACE", Value("PUNE")},
                 {"TFRNAME", Value("A B DESHPANDE")},
                 {"TFRDESIG", Value("MANAGER ACCOUNTS")}});
        h->CLOSE();
        auto a = table("ACADDRES"_sym);
        row(*a, {{"ACISNO", Value("C22")},
                 {"ACADDRESS1", Value("12 M G ROAD")},
                 {"ACSTATION", Value("PUNE")},
                 {"ACPINCODE", Value("411001")},
                 {"ACPAN", Value("AAAPK1234C")}});
        a->CLOSE();
        for (auto [k, v] : {std::pair{"ADDRESS1", "14 STATION ROAD"}, std::pair{"STATION", "SATARA"},
                            std::pair{"TDSACNO", "PNET01234A"}, std::pair{"PANNO", "AAACO9876Q"}})
            rt::assign(GOCURCOMPANY, rt::Symbol(k), Value(v));
    }
    {
        // Cash book entries on two days: a receipt, then a payment.
        namespace cb = accounts::cashbook;
        std::string error;
        EXPECT_TRUE(cb::save_entry(day(2024, 6, 14), {}, {true, "C22", 650, "", "Cash sale bill 12"}, &error)) << error;
        EXPECT_TRUE(cb::save_entry(day(2024, 6, 30), {}, {false, "P 7", 200, "", "Freight"}, &error)) << error;
    }
    {
        auto h = table("PDCHDR"_sym);
        struct C {
            const char* sr;
            int no;
            const char* ac;
            int cheque_day;
            double amount;
            bool presented;
        } cheques[] = {{"Rp ", 1, "C1", 20, 1500, false},
                       {"Ip ", 1, "P 7", 10, 800, false},
                       {"Rp ", 2, "C1", 12, 700, true},
                       {"Rp ", 3, "C22", 20, 450, false}};
        for (const C& c : cheques)
            row(*h, {{"PDCSR", Value(c.sr)},
                     {"PDCSEQNO", Value(c.no)},
                     {"PDCACISNO", Value(c.ac)},
                     {"PDCDATE", day(2024, 6, 1)},
                     {"PDCCHQDT", day(2024, 6, c.cheque_day)},
                     {"PDCCHQNO", Value(std::string("CH") + std::to_string(c.no) + c.sr)},
                     {"PDCBANK", Value("State Bank")},
                     {"PDCAMTRECD", Value(c.amount)},
                     {"PDCPRESENT", Value(c.presented)}});
        h->CLOSE();
    }
}

TEST(AccountsReportWindowsOnX, AtTwoScreenSizes) {
    if (std::getenv(kChildFlag)) GTEST_SKIP() << "the windows' own process";
    reportroad::run_on_x_at_screen_sizes("AccountsReportWindowsOnXServer.*", kChildFlag, kSizeEnv, 180);
}

// Runs in the process the test above starts, on its X server.
TEST(AccountsReportWindowsOnXServer, Driven) {
    if (!std::getenv(kChildFlag)) GTEST_SKIP() << "runs on the X server the test above starts";
    const auto [width, height] = screenkit::child_screen(kSizeEnv);
    Company company;
    ASSERT_EQ(company.screen, (gui::Size{width, height}));
    company.set("STARTFY"_sym, day(2024, 4, 1));
    company.set("SDATE"_sym, day(2024, 4, 1));
    company.set("ENDFY"_sym, day(2025, 3, 31));
    company.set("CURRENTDATE"_sym, day(2024, 6, 30));
    company.set("PRINTMODE"_sym, Value("D"));
    company.set("PGMARGIN"_sym, Value(2));
    // The lists open on their rows, not straight into a new entry.
    company.set("DIRECTADDMODE"_sym, Value(false));
    DrivenUi driven;
    util::UiScope on_screen(driven);
    fill_company();
    EXPECT_TRUE(driven.boxes.empty()) << driven.boxes.front();
    // The main window's commands and what its windows ask it.
    accounts_windows::add_bank_commands(gui::SHELLWINDOW::static_class());
    accounts_windows::add_form16a_command(gui::SHELLWINDOW::static_class());
    const_cast<rt::Class&>(gui::SHELLWINDOW::static_class())
        .add_method("GETURFILETABLE"_sym, [](rt::Object&, rt::Args) { return Value(rt::create("URFILESERVER"_sym)); });
    const std::string shots = std::filesystem::current_path().string();
    const std::vector<Case> all = cases();
    const std::string stopped = xdriver::drive(
        [&](xdriver::Driver& d) {
            for (const Case& c : all) walk(d, c, company.folder.str(), shots, width, driven);
        },
        shots + "/reportwindow-" + std::to_string(width) + "-failed.png");
    EXPECT_EQ(stopped, "");
}

}  // namespace accounts_reportwindows_x11
