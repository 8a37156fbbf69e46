// The day books on the Qt backend: the list "Day Books", the form of a
// multi-column book with its print layout and column grid, and its column
// form, drawn whole at 1024 x 768 and at 1280 x 1024 and on a real X
// server; an account book printed to a PDF holds its balances and totals
// (read back with poppler's pdftotext), and the compressed books printed on
// a dot-matrix printer set up as a PDF file stand within their rules.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "accounts/ledgerpost.h"
#include "accounts/windows/daybooks/acjbookprint.h"
#include "accounts/windows/daybooks/daybooks.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/gui/model.h"
#include "platform/gui/printer.h"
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

// Decides which tests a run takes: DrawnWhole runs only with it set, and the printing tests only
// without it, so the child runs for the screen sizes do not repeat the printing.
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
    // Members go in the reverse of this order after the destructor's body has run: ui_scope before
    // the quiet it was given, and the settings scope last of all.
    rt::SettingsScope settings_scope;
    testkit::TempDir folder;
    QuietUi quiet;
    std::unique_ptr<util::UiScope> ui_scope;
    rt::Ref<gui::SHELLWINDOW> shell;

    Company() {
        // The library and the company's classes have to be registered before anything is created
        // by its symbol below.
        rt::register_library();
        qtcompany::register_classes();
        // The backend is changed before the first window exists; the screen size asked for below
        // also comes from it.
        gui::Model::reset(qtgui::make_qt_backend());
        ui_scope = std::make_unique<util::UiScope>(quiet);
        // File names without a path end up in this folder: a report sent to "PARTY.PDF" is later
        // read from there.
        rt::settings().default_dir = folder.win();
        // The expected texts rely on this format, as in "From 01/04/2012 Upto 30/04/2012".
        rt::settings().date_format = "DD/MM/YYYY";
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        const gui::Size screen = gui::model().backend().screen_size();
        // The screen size is the backend's own, so the same test lays its windows out differently
        // in each run. Dot-matrix printing is off here, and the compressed books turn it on for
        // themselves. The dates frame April 2012, in which all vouchers are posted.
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
        // Last, because the tables need the folder and the posting runs with the program's globals
        // in place.
        seed();
    }
    ~Company() {
        // The shell is closed while the Qt backend that drew it is still the current one; the
        // headless backend is put back only at the end.
        rt::send(*shell, "DESTROY"_sym);
        // The globals outlive this object, so they are emptied here. Otherwise the next test would
        // start with the objects of a company whose folder is gone.
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY, &GOMAINWINDOW}) *g = Value();
        gui::Model::reset(gui::make_headless_backend());
    }

private:
    void seed() {
        auto a = table("ACCOUNT"_sym);
        // A negative balance is a debit: the -2500 opening of C1 is printed as "To Balance b/f
        // 2500.00" on the debit side.
        row(*a, {{"ACISNO", Value("C1")},
                 {"ACNAME", Value("SHREE BALAJI MEDICOS")},
                 {"ACPNAME", Value("Shree Balaji Medicos")},
                 {"ACOPBAL", Value(-2500.0)}});
        row(*a, {{"ACISNO", Value("CASH")}, {"ACNAME", Value("CASH")}, {"ACPNAME", Value("Cash in Hand")}});
        a->CLOSE();
        // Opened and closed at once, so that these tables are there, without rows, for the posting
        // and the reports.
        for (const char* t : {"GRLEDGER", "GLPART", "VHEADER", "LINK", "GLLINK", "ACADDRES", "SCHEDULE", "VNTYPE"})
            table(rt::Symbol(t))->CLOSE();
        // Two kinds of book: P1 of type A follows the one account C1, and S1 of type M has columns
        // of its own and a list of voucher series.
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
        // One column for book S1, so that its form has a row in the column grid and the column
        // form can be opened on it.
        auto d = table("BKDETAIL"_sym);
        row(*d, {{"BDBKISNO", Value("S1")},
                 {"BDISNO", Value("01")},
                 {"BDTYPE", Value("A")},
                 {"BDACISNO", Value("CASH")},
                 {"BDCOLDESC", Value("Cash Sales")},
                 {"BDCOLWIDTH", Value(11)}});
        d->CLOSE();
        // Codes and amounts go together by position: 1000 to C1 and -1000 to CASH, which add up to
        // zero. Positive is a credit, so C1 goes from -2500 to -1500.
        const rt::Array codes{Value("C1"), Value("CASH")};
        LEDGERPOST({Value("RC "), Value("1"), day(2012, 4, 10), Value(codes),
                    Value(rt::Array{Value(1000.0), Value(-1000.0)}), Value("Cash received"), Value(""), Value(),
                    Value(), Value(), Value(), Value()});
    }
};

// The last argument names the test the child runs are to execute. It is plain text, so a renamed
// test has to be renamed here as well.
VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(DayBooksOnQt, kScreenEnv, "DayBooksOnQt.DrawnWhole")

TEST(DayBooksOnQt, DrawnWhole) {
    // In an ordinary run this test only reports itself as skipped; the macro above starts it again
    // for each screen with the variable set.
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    Company company;
    auto list = rt::ref_cast<DAYBOOKBROWSER>(
        rt::create("DAYBOOKBROWSER"_sym, {Value(company.shell), Value(), Value(),
                                          Value(rt::Array{Value(true), Value(false), Value(), Value("BK_NM")})}));
    rt::send(*list, "SHOW"_sym);
    // Lets Qt work off its waiting events. Layout and painting happen there, so measuring a window
    // before it would give sizes that are not final.
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*list);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Day Books");
    }
    auto* s = dynamic_cast<DBFSERVER*>(list->server().object_value());
    ASSERT_NE(s, nullptr);
    // The list is opened in the order BK_NM. seek looks in the order in use, so the order of the
    // book's number must be set before "S1" can be found.
    s->lib_setorder(Value("BK_SR"));
    ASSERT_TRUE(s->seek(Value("S1"), false));
    // Edits the record the server stands on, which is why the seek above has to succeed first. S1
    // is the book with a column, and so suits both forms.
    rt::send(*list, "TBMODIFY"_sym);
    auto* form = dynamic_cast<DAYBOOKWINDOW*>(list->TBWINDOW.object_value());
    ASSERT_NE(form, nullptr);
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*form);
        expect_drawn_whole(d, {"TBCANCEL"});
        EXPECT_EQ(d.title, "Edit Book Type Master Data");
        // Looked up by key. The [] of a map adds an empty control for an unknown key, so the
        // checks ask count() first and read the control only when it is there.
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
    // Sent to the form and not to the list, this opens the selected column of the book.
    rt::send(*form, "TBMODIFY"_sym);
    pump();
    // An if and not an assertion, so that without a column form the failure is recorded and the
    // book's form and the list are still closed below.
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
    // The 8 is the length of the array above and has to follow it when an argument is added.
    rt::send(*report, "EXPOSE"_sym, rt::Args(args, 8));
    pump();
    // The report makes its parameter window in EXPOSE, so it can be fetched only after that and
    // after the events have run.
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
    // The text after << is evaluated only when the check fails. Then the list is not empty and
    // front() may be read.
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

TEST(DayBooksOnQt, AnAccountBookOnAPdf) {
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    Company company;
    auto r = rt::ref_cast<ACJBOOKREPORT>(rt::create("ACJBOOKREPORT"_sym, {GOMAINWINDOW}));
    // Named members have to stand in the order the struct declares them, and those left out take
    // their defaults.
    r->take({.from = day(2012, 4, 1),
             .upto = day(2012, 4, 30),
             .name = rt::padc("Party Ledger", 30),
             .type = "A",
             .link = "C1",
             .debit_heading = "Dr. Amount",
             .credit_heading = "Cr. Amount",
             .account_name = "Shree Balaji Medicos"});
    // Stops the test when the report did not run, as there would be no file for pdftotext to read.
    ASSERT_TRUE(reports::run_to(*r, 6, "PARTY.PDF"));
    // -layout keeps the columns of a line side by side, and the final dash sends the text to the
    // output and not to a file. The quotes hold a path with blanks together.
    const std::string text = cupstest::output_of("pdftotext -layout '" + company.folder.file("PARTY.PDF") + "' -");
    // Opening 2500 Dr, 1000 received: 1500 Dr carried, the day's total
    // (2500 + 1000 + 1500) / 2.
    for (const char* part : {"Party Ledger (From 01/04/2012 Upto 30/04/2012)", "Shree Balaji Medicos", "To Balance b/f",
                             "2500.00", "By Cash in Hand", "1000.00", "By Balance c/f", "1500.00",
                             "Total for date 10/04/2012", "Total for Month April"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

// True for digits with exactly two places after the point: "1500.00" has its point at 4 and is 7
// long, which fits 4 + 3. "10/04/2012" has no point, "RC" no digits and "1,500.00" a comma, so all
// three are passed over.
bool amount(const std::string& w) {
    const size_t dot = w.find('.');
    return dot != std::string::npos && dot > 0 && w.size() == dot + 3 &&
           w.find_first_not_of("0123456789.") == std::string::npos;
}

// A book printed compressed (its columns some 120 characters at 17 to the
// inch) on a dot-matrix printer set up as "Print to File (PDF)": on every
// sheet each amount stands within the book's rules (80 columns of normal
// pitch), right-aligned under its side's caption; the lines read in their
// order.
void expect_within_rules(const std::string& file, const char* debit, const char* credit,
                         const std::vector<std::string>& in_order) {
    // Uses two readings of the same file: the words with their positions for the columns, and the
    // plain text for the order of the lines.
    const auto pages = cupstest::pdf_words(file);
    ASSERT_FALSE(pages.empty()) << file;
    const std::string text = cupstest::output_of("pdftotext -layout '" + file + "' -");
    size_t amounts = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        // Starting values that cannot be real positions: any rule lies left of 1e9, and a right
        // edge still at 0 means that nothing was found on the sheet.
        double rule_left = 1e9, rule_right = 0, debit_right = 0, credit_right = 0, credit_left = 0;
        for (const cupstest::PdfWord& w : pages[p]) {
            // A word that begins with the box-drawing line belongs to a rule. Taking the smallest
            // left and the largest right edge gives the width of the book, even when a rule is
            // read as several words.
            if (w.text.rfind("\u2500", 0) == 0) {
                rule_left = std::min(rule_left, w.left);
                rule_right = std::max(rule_right, w.right);
            }
            // The caption must match a whole word, so it may not contain a blank: "Dr.Amount" can
            // be found, "Dr. Amount" could not.
            if (w.text == debit) debit_right = w.right;
            if (w.text == credit) credit_right = w.right, credit_left = w.left;
        }
        // Checked for each sheet, since every page must repeat the rules and both captions.
        // Without them the comparisons below would be made against 0.
        ASSERT_GT(rule_right, 0) << "no rule on sheet " << p + 1 << "\n" << text;
        ASSERT_GT(debit_right, 0) << "sheet " << p + 1 << "\n" << text;
        ASSERT_GT(credit_right, 0) << "sheet " << p + 1 << "\n" << text;
        EXPECT_LT(debit_right, credit_left) << "the two sides' captions overlap";
        // Half a unit is allowed for rounding in the positions, here and for the amounts.
        EXPECT_LE(credit_right, rule_right + 0.5) << "the last column's caption past the rules";
        // A second pass over the same words, because an amount can be judged only once the edges
        // of the whole sheet are known.
        for (const cupstest::PdfWord& w : pages[p]) {
            if (!amount(w.text)) continue;
            ++amounts;
            EXPECT_GE(w.left, rule_left) << w.text;
            EXPECT_LE(w.right, rule_right + 0.5)
                << w.text << " ends at " << w.right << ", the rules at " << rule_right << "\n"
                << text;
            // Amounts are right-aligned, so the right edge decides the column: it has to meet that
            // of one of the two captions. Left edges differ with the number of digits.
            EXPECT_TRUE(std::fabs(w.right - debit_right) < 0.5 || std::fabs(w.right - credit_right) < 0.5)
                << w.text << " at " << w.right << " is under neither side (" << debit_right << ", " << credit_right
                << ")";
        }
    }
    // Keeps the check from passing on nothing. The cash book has 15 expected lines, so at least 8
    // amounts must have been found and measured.
    EXPECT_GT(amounts, in_order.size() / 2) << text;
    // The lines, blanks squeezed, in this order.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        // Leading blanks are dropped and runs of blanks become one, so "Apr 10   RC -000001" is
        // compared as "Apr 10 RC -000001" whatever the column widths.
        std::string squeezed;
        for (const char ch : l)
            if (ch != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) squeezed += ch;
        while (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
        lines.push_back(squeezed);
    }
    // Moves only forward through the lines. Other lines may stand between two expected ones, but
    // an expected line that comes too early is not found again.
    size_t at = 0;
    for (const std::string& want : in_order) {
        while (at < lines.size() && lines[at].find(want) == std::string::npos) ++at;
        ASSERT_LT(at, lines.size()) << "\"" << want << "\" not in its place\n" << text;
        // Steps past the line just found, so two expected texts cannot both be met by the same
        // line.
        ++at;
    }
}

// The book's printing device: a PDF file chosen in its set-up.
void print_to_pdf(ACJBOOKREPORT& r, const std::string& file) {
    // The device is filled in by hand as its set-up would leave it: the PDF device, the file in
    // the place of the port, and marked valid.
    rt::Ref<rt::Object> device = rt::create("PRINTINGDEVICE"_sym);
    auto* d = dynamic_cast<gui::PRINTINGDEVICE*>(device.get());
    d->settings.device = gui::kPdfFileDevice;
    d->settings.port = file;
    d->valid = true;
    // The report now holds a reference, so the device lives on after this function. Call it before
    // the report is run.
    r.OPRINTINGDEVICE = Value(device);
}

TEST(DayBooksOnQt, CompressedBooksStandWithinTheirRulesOnAPdf) {
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    Company company;
    // Set before the reports are created; the check of DOSBASED further down confirms that they
    // took the dot-matrix way.
    rt::assign(GOGLOBALCONST, "LUSEDOTMATRIX"_sym, Value(true));
    {
        // The block closes the account table before the vouchers are posted against its new
        // accounts.
        auto a = table("ACCOUNT"_sym);
        row(*a, {{"ACISNO", Value("BANK")}, {"ACNAME", Value("SBI")}, {"ACPNAME", Value("State Bank of India")}});
        row(*a, {{"ACISNO", Value("SALES")}, {"ACNAME", Value("SALES")}, {"ACPNAME", Value("Sales A/c")}});
        row(*a, {{"ACISNO", Value("FRT")}, {"ACNAME", Value("FREIGHT")}, {"ACPNAME", Value("Freight Inward")}});
        row(*a, {{"ACISNO", Value("C2")}, {"ACNAME", Value("NEW LIFE")}, {"ACPNAME", Value("New Life Chemists")}});
        a->CLOSE();
    }
    // Receipts and payments of two days, several a side (the fixture's
    // receipt of 1000.00 from Shree Balaji on the 10th among them), and two
    // journal vouchers.
    auto post = [](const char* series, const char* no, const Value& on, const char* to, double amount,
                   const char* narration) {
        // The other side is SALES for the journal and CASH for everything else. The series is
        // compared with its blank, so "JV" without it would be posted to cash.
        const rt::Array codes{Value(to), Value(std::string(series) == "JV " ? "SALES" : "CASH")};
        // An assertion in a lambda leaves only the lambda: a failed posting is reported, and the
        // test goes on with the next one.
        ASSERT_TRUE(rt::is_true(
            LEDGERPOST({Value(series), Value(no), on, Value(codes), Value(rt::Array{Value(amount), Value(-amount)}),
                        Value(narration), Value(""), Value(), Value(), Value(), Value(), Value()})));
    };
    // The sign belongs to the named account: a receipt credits the party and so debits cash, while
    // a payment is given as negative and does the reverse.
    post("RC ", "2", day(2012, 4, 10), "C2", 22500.50, "Bill 114 settled");
    post("PY ", "1", day(2012, 4, 10), "FRT", -1875.00, "Freight on the Cipla consignment");
    post("PY ", "2", day(2012, 4, 10), "BANK", -15000.00, "Deposited");
    post("RC ", "3", day(2012, 4, 11), "C1", 750.25, "On account");
    post("PY ", "3", day(2012, 4, 11), "FRT", -310.00, "Cartage");
    // Negative, so the customer is debited: the journal prints "Shree Balaji Medicos Dr. 4200.00"
    // and then "To Sales A/c 4200.00".
    post("JV ", "1", day(2012, 4, 11), "C1", -4200.00, "Bill 120");
    post("JV ", "2", day(2012, 4, 12), "C2", -980.40, "Bill 121");

    // The captions are kept without padding because they are used twice: filled up to 12
    // characters for the report, and bare when looked for among the words of the PDF.
    struct Book {
        const char *name, *type, *link, *debit, *credit;
        bool page_skip;
        const char* account;
        std::vector<std::string> lines;  // in this order
    };
    // The cash figures follow from the postings. On the 10th, 1000.00 + 22500.50 = 23500.50 came
    // in and 1875.00 + 15000.00 went out, leaving 6625.50. On the 11th, 6625.50 + 750.25 - 310.00
    // leaves 7065.75. A changed posting needs these lines worked out again.
    const Book books[] = {
        // The sample's cash book: an account book on the cash, a page a date.
        {"CASH BOOK",
         "A",
         "CASH",
         "Receipts",
         "Payments",
         true,
         "Cash in Hand",
         {"Page No.1 CASH BOOK for Tuesday, Apr 10,2012", "Date V.No. Particulars Receipts Payments",
          "Apr 10 RC -000001 To Shree Balaji Medicos 1000.00", "[ Cash received ]",
          "Apr 10 RC -000002 To New Life Chemists 22500.50", "Apr 10 PY -000001 By Freight Inward 1875.00",
          "Apr 10 PY -000002 By State Bank of India 15000.00", "Apr 10 By Balance c/f 6625.50",
          "Total for date 10/04/2012 23500.50 23500.50", "Page No.2", "Apr 11 To Balance b/f 6625.50",
          "Apr 11 RC -000003 To Shree Balaji Medicos 750.25", "Apr 11 PY -000003 By Freight Inward 310.00",
          "Apr 11 By Balance c/f 7065.75", "Total for Month April"}},
        // The journal: its Date column too, some 140 characters compressed.
        {"JOURNAL",
         "J",
         "JV ,",
         "Dr.Amount",
         "Cr.Amount",
         false,
         "",
         {"Date V.No. Particulars Dr.Amount Cr.Amount", "Apr 11 JV -000001 Shree Balaji Medicos Dr. 4200.00",
          "To Sales A/c 4200.00", "Apr 12 JV -000002 New Life Chemists Dr. 980.40", "To Sales A/c 980.40"}},
    };
    for (const Book& b : books) {
        // A new report for each book, so nothing of the cash book's settings carries over into the
        // journal.
        auto r = rt::ref_cast<ACJBOOKREPORT>(rt::create("ACJBOOKREPORT"_sym, {GOMAINWINDOW}));
        r->take({.from = day(2012, 4, 1),
                 .upto = day(2012, 4, 30),
                 .name = rt::padc(b.name, 30),
                 .type = b.type,
                 .link = b.link,
                 .debit_heading = rt::padl(b.debit, 12),
                 .credit_heading = rt::padl(b.credit, 12),
                 .page_skip = b.page_skip,
                 .account_name = b.account});
        // The names contain blanks, as in "CASH BOOK.PDF", so this also tries a path that has to
        // be quoted.
        const std::string file = company.folder.file(std::string(b.name) + ".PDF");
        print_to_pdf(*r, file);
        EXPECT_TRUE(reports::run_to(*r, 2, ""));
        // Without this a report printed the graphic way could meet the other checks and the
        // compressed way would go untested.
        EXPECT_TRUE(r->DOSBASED);
        expect_within_rules(file, b.debit, b.credit, b.lines);
    }
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

// A book of a range without entries prints no line: its PDF is not
// written, an earlier file of that name stays, and the clerk is told.
TEST(DayBooksOnQt, ABookWithoutLinesWritesNoPdfAndKeepsTheEarlierOne) {
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    Company company;
    rt::assign(GOGLOBALCONST, "LUSEDOTMATRIX"_sym, Value(true));
    auto r = rt::ref_cast<ACJBOOKREPORT>(rt::create("ACJBOOKREPORT"_sym, {GOMAINWINDOW}));
    // All vouchers are dated in April 2012, so June has no entry to print, though the account
    // itself exists.
    r->take({.from = day(2012, 6, 1),
             .upto = day(2012, 6, 30),
             .name = rt::padc("CASH BOOK", 30),
             .type = "A",
             .link = "CASH",
             .debit_heading = rt::padl("Receipts", 12),
             .credit_heading = rt::padl("Payments", 12),
             .page_skip = true,
             .account_name = "Cash in Hand"});
    const std::string file = company.folder.file("CASH BOOK.PDF");
    // Any text will do, as the file is only compared with itself afterwards. It has to be there
    // before the run, under the very name the device is given.
    testkit::write_file(file, "%PDF-1.4 the earlier book");
    print_to_pdf(*r, file);
    // The result is not looked at: what counts is the file left on disk and the message to the
    // clerk.
    reports::run_to(*r, 2, "");
    EXPECT_EQ(testkit::read_file(file), "%PDF-1.4 the earlier book");
    // Exactly one box, and a stop otherwise, because front() is read next.
    ASSERT_EQ(company.quiet.boxes.size(), 1u);
    // The message names the file in its Windows form, so the path is converted before it is looked
    // for.
    EXPECT_NE(company.quiet.boxes.front().find("nothing was written to " + os::to_windows(file)), std::string::npos)
        << company.quiet.boxes.front();
}

}  // namespace daybook_qt_test
