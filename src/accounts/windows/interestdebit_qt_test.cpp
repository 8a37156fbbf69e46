// The late-payment interest windows on the Qt backend: the collection
// window with its dates, series button, debit-note voucher, amount and rate,
// and the interest debit list over two collected rows (one with its note),
// drawn whole at 1024 x 768 and at 1280 x 1024, and on a real X server:
// every text in its room, no control over another, the window on the screen.
// Beside them the multi-column day book printed to PDF through the print
// server, its text read back by poppler.
#include <gtest/gtest.h>

#include <map>

#include "accounts/ledgerpost.h"
#include "accounts/windows/daybooks/multicolumnprint.h"
#include "accounts/windows/interest/intcrdrlist.h"
#include "accounts/windows/interest/intcrdrwin.h"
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

namespace interestdebit_qt_test {

using rt::Value;

// Marks a child run. The two tests that open windows or print need it set, while
// TheMultiColumnBookToPdf, which starts such a child, needs it unset.
const char* const kScreenEnv = "VRQ_INTDEBIT_SCREEN";

using screenkit::ChildRun;
using screenkit::expect_drawn_whole;

using qtcompany::QuietUi;
using qtcompany::day;
using qtcompany::table;
using qtcompany::row;
using qtcompany::pump;

// The main window as the per-user parameter sets reach it.
class QTINTDEBITMAIN : public gui::SHELLWINDOW {
    // The class is registered under this name, by which the test creates its main window.
    RT_CLASS(QTINTDEBITMAIN)
public:
    // Every call creates a new server object; none is kept here.
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
};

const rt::Class& QTINTDEBITMAIN::static_class() {
    // A function-local static, so the class is built and registered on the first call and later
    // calls return the same one. The method is listed by name so that it can be reached by a
    // message.
    static const rt::Class& c = rt::ClassDef<QTINTDEBITMAIN>("QTINTDEBITMAIN", gui::SHELLWINDOW::static_class())
                                    .creatable()
                                    .method("GETURFILETABLE", &QTINTDEBITMAIN::GETURFILETABLE)
                                    .build();
    return c;
}

// The text repeats the suite and name of the TEST below; if the two differ, the drawing test is no
// longer the one run on the screens.
VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(InterestDebitOnQt, kScreenEnv, "InterestDebitOnQt.DrawnWithTheirRows")

TEST(InterestDebitOnQt, DrawnWithTheirRows) {
    // In an ordinary run of the test program there is no prepared screen, so the test leaves the
    // work to the child runs.
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    rt::SettingsScope settings_scope;
    testkit::TempDir folder;
    rt::register_library();
    qtcompany::register_classes();
    // The Qt backend goes in before the first window is created and before the screen size is
    // asked for below.
    gui::Model::reset(qtgui::make_qt_backend());
    QuietUi quiet;
    util::UiScope ui_scope(quiet);
    rt::settings().default_dir = folder.win();
    rt::settings().date_format = "DD/MM/YYYY";
    // The global objects have to exist before settings such as SCREENWIDTH or NAME can be assigned
    // to them.
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    // The size comes from the backend in use, so the same test body serves each screen it is run
    // on.
    const gui::Size screen = gui::model().backend().screen_size();
    rt::assign(GOGLOBALCONST, "SCREENWIDTH"_sym, Value(screen.width));
    rt::assign(GOGLOBALCONST, "SCREENHEIGHT"_sym, Value(screen.height));
    rt::assign(GOGLOBALCONST, "MACHINEID"_sym, Value(""));
    rt::assign(GOGLOBALCONST, "STARTFY"_sym, day(2026, 4, 1));
    rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, day(2026, 6, 30));
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "NAME"_sym, Value("Om Pharma"));
    // Called for its effect alone: it registers the class, which the next line creates by name.
    QTINTDEBITMAIN::static_class();
    auto shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("QTINTDEBITMAIN"_sym));
    // The main window is 40 units lower than the screen.
    rt::assign(Value(shell), "SIZE"_sym, gui::make_dimension({screen.width, screen.height - 40}));
    rt::send(*shell, "SHOW"_sym);
    GOMAINWINDOW = Value(shell);
    // These tables are created and closed again without rows; the windows need only find them
    // there.
    for (const char* t : {"ACCOUNT", "GRLEDGER", "GLPART", "LINK", "VHEADER", "VNTYPE", "URFILE"})
        table(rt::Symbol(t))->CLOSE();
    {
        // Two receipts of a distributor's customers paid 30 and 15 days late.
        auto r = table("INTCRDR"_sym);
        // Due on 15 April and received on 15 May, so 30 days late: 10000 x 18 x 30 / 36500 =
        // 147.95. This row already has its debit note, with CREATE true and the note's number in
        // CRDRNO.
        row(*r, {{"ENTRYNO", Value(1)},
                 {"RCPTNO", Value("Rc 000001")},
                 {"RCPTDT", day(2026, 5, 15)},
                 {"ACISNO", Value("C01")},
                 {"INVNO", Value("S  000001")},
                 {"INVDT", day(2026, 4, 1)},
                 {"DUEDT", day(2026, 4, 15)},
                 {"NETAMT", Value(10000.0)},
                 {"RECDAMT", Value(10000.0)},
                 {"DUEAMT", Value(10000.0)},
                 {"CHQNO", Value("104512")},
                 {"CHQDT", day(2026, 5, 15)},
                 {"LTPDAYS", Value(30)},
                 {"INTRATE", Value(18.0)},
                 {"INTAMT", Value(147.95)},
                 {"CREATE", Value(true)},
                 {"CRDRNO", Value("Dn 000001")}});
        // Due on 10 April and received on 25 April, 15 days late. Twice the amount for half the
        // days gives the same interest: 20000 x 18 x 15 / 36500 = 147.95. No note exists yet, so
        // CREATE is false and CRDRNO is all zeros.
        row(*r, {{"ENTRYNO", Value(2)},
                 {"RCPTNO", Value("Rc 000002")},
                 {"RCPTDT", day(2026, 4, 25)},
                 {"ACISNO", Value("C 2")},
                 {"INVNO", Value("S  000002")},
                 {"INVDT", day(2026, 4, 1)},
                 {"DUEDT", day(2026, 4, 10)},
                 {"NETAMT", Value(20000.0)},
                 {"RECDAMT", Value(20000.0)},
                 {"DUEAMT", Value(20000.0)},
                 {"LTPDAYS", Value(15)},
                 {"INTRATE", Value(18.0)},
                 {"INTAMT", Value(147.95)},
                 {"CREATE", Value(false)},
                 {"CRDRNO", Value("00000000")}});
        // The rows are written and the table closed before either window is created.
        r->CLOSE();
    }

    auto win = rt::ref_cast<INTCRDRWIN>(rt::create("INTCRDRWIN"_sym, {Value(shell)}));
    rt::send(*win, "SHOW"_sym);
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*win);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Interest Debit Note");
        // Indexed by key so that the controls can be looked up by name; if two shared a key, the
        // later one would stand.
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        // The count comes first in the check below: a key that is missing fails there, and the
        // map's [] operator never adds an empty entry for it.
        for (const char* key : {"MDATEFROM", "MDATEUPTO", "PBSERIES", "MVHVTNAME", "CONDUEAMT", "MINTRATE", "PBOK"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
    }
    // The collection window is gone before the list is created, so each is drawn by itself.
    rt::send(*win, "DESTROY"_sym);
    pump();

    auto list =
        rt::ref_cast<INTCRDRBROWSER>(rt::create("INTCRDRBROWSER"_sym, {Value(shell), Value(), Value(), Value()}));
    // The second argument is the note series, the same three characters that begin the first row's
    // CRDRNO. The row without a note has no such prefix and is still expected in the grid, hence
    // two rows below.
    rt::send(*list, "SHOW"_sym, {Value(), Value("Dn ")});
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*list);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Interest Debit Calculation List");
        ASSERT_NE(list->grid(), nullptr);
        EXPECT_EQ(list->grid()->shown_texts().size(), 2u);
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        EXPECT_TRUE(by_key.count("BROWSER") && by_key["BROWSER"].visible);
    }
    rt::send(*list, "TBEXIT"_sym);
    pump();

    // The multi-column day book's parameter window: form, page skip, period.
    for (const char* t : {"BKTYPE", "BKDETAIL"}) table(rt::Symbol(t))->CLOSE();
    auto book = rt::ref_cast<BK_PRINTCOL>(rt::create("BK_PRINTCOL"_sym, {Value(shell), Value(false), Value(false)}));
    // The first four arguments repeat the book's code, name, type and voucher series, the same
    // values that the print test further down stores in BKTYPE and passes to take().
    rt::send(
        *book, "EXPOSE"_sym,
        {Value("07"), Value("Sales Book"), Value("M"), Value("S  /"), Value(""), Value(""), Value(false), Value(true)});
    pump();
    {
        Value page = book->PARAMWINDOW();
        // An answer that is no object, or an object that is no window, both end as a null pointer,
        // and the assertion stops the test before it is used.
        auto* w = page.is_object() ? dynamic_cast<gui::WINDOW*>(page.object_value()) : nullptr;
        ASSERT_NE(w, nullptr);
        const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
        expect_drawn_whole(d);
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        // The three forms, the page skip and the two dates of the period must all be there and
        // visible.
        for (const char* key : {"MDETAIL", "MDSUMMARY", "MMSUMMARY", "MPAGEBREAK", "ZZDATEFROM", "ZZDATEUPTO"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
    }
    // The book is destroyed before the main window that owns it.
    rt::send(*book, "DESTROY"_sym);
    pump();

    // No message box may have come up during the whole run; if one did, the first is shown.
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
    rt::send(*shell, "DESTROY"_sym);
    // The globals are emptied after the main window is destroyed and before the backend is
    // replaced, so they hold no object from this test when the next one starts.
    for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY, &GOMAINWINDOW}) *g = Value();
    // Leaves the process on the headless backend instead of Qt.
    gui::Model::reset(gui::make_headless_backend());
}

TEST(InterestDebitOnQt, TheMultiColumnBookToPdf) {
    // The condition is the reverse of the other tests': with the variable set this is already the
    // child, and going on would start a further child from within it.
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    // The child reads the PDF back with this program, so its absence is found out here and skips
    // the test instead of failing it.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
    // One screen size is enough, since the result is a printed page and not a drawn window. The
    // child's output is shown if it fails.
    const ChildRun r = screenkit::run_at_screen(kScreenEnv, "InterestDebitOnQt.BookPrintedToPdf", 1024, 768);
    EXPECT_TRUE(r.passed) << r.output;
}

// In a process of its own: the print server is read once per process.
TEST(InterestDebitOnQt, BookPrintedToPdf) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by TheMultiColumnBookToPdf";
    // Declared first, so it is destroyed last and the print server outlives the report and
    // everything else in the test.
    cupstest::CupsServer cups;
    // A machine on which no print server can be started skips the test; that is no failure of the
    // report.
    if (!cups.start()) GTEST_SKIP() << "no print server: " << cups.error();
    rt::SettingsScope settings_scope;
    testkit::TempDir folder;
    rt::register_library();
    qtcompany::register_classes();
    gui::Model::reset(qtgui::make_qt_backend());
    QuietUi quiet;
    util::UiScope ui_scope(quiet);
    rt::settings().default_dir = folder.win();
    rt::settings().date_format = "DD/MM/YYYY";
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    // Blank values, so that no machine number or printer port is set for the run.
    for (const char* s : {"MACHINEID", "F2PRINTERPORT", "PRINTERPORT"})
        rt::assign(GOGLOBALCONST, rt::Symbol(s), Value(""));
    rt::assign(GOGLOBALCONST, "UNDERCHAR"_sym, Value("\xC4"));
    rt::assign(GOGLOBALCONST, "PRINTMODE"_sym, Value("D"));
    rt::assign(GOGLOBALCONST, "LUSEDOTMATRIX"_sym, Value(false));
    rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, day(2026, 5, 31));
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "NAME"_sym, Value("Om Pharma"));
    // Created without rows; those the posting below needs are filled by the session.
    for (const char* t : {"GRLEDGER", "GLPART", "LINK", "GLLINK", "VHEADER", "ACADDRES"}) table(rt::Symbol(t))->CLOSE();
    {
        auto a = table("ACCOUNT"_sym);
        // The three codes are used again below: the party and the two amounts of each voucher, and
        // the accounts of the book's two columns.
        for (auto [code, name, sch] : {std::tuple{"C01", "SHREE BALAJI MEDICOS", 10}, std::tuple{"SALES", "SALES", 20},
                                       std::tuple{"VAT4", "VAT 4%", 30}})
            row(*a,
                {{"ACISNO", Value(code)}, {"ACNAME", Value(name)}, {"ACPNAME", Value(name)}, {"ACSCISNO", Value(sch)}});
        a->CLOSE();
        auto b = table("BKTYPE"_sym);
        // The code 07 ties the book to its columns in BKDETAIL and to the request's code; the
        // series is the one the request gives too.
        row(*b, {{"BKISNO", Value("07")},
                 {"BKNAME", Value("Sales Book")},
                 {"BKTYPE", Value("M")},
                 {"BKVTSERIES", Value("S  /")},
                 {"BKPRNDATE", Value(true)},
                 {"BKPRNVNO", Value(true)},
                 {"BKPRNACNM", Value(true)},
                 {"BKPRNNET", Value(true)},
                 {"BKPRNNETFL", Value(true)},
                 {"BKPRNNETCW", Value(12)},
                 {"BKDTCD", Value("Date")},
                 {"BKVNOCD", Value("V.No.")},
                 {"BKACCD", Value("Party")},
                 {"BKNETCD", Value("Net Amount")}});
        b->CLOSE();
        auto d = table("BKDETAIL"_sym);
        // The first amount column takes account SALES, the second VAT4. BDBKISNO points to the
        // book and BDISNO numbers the columns within it.
        row(*d, {{"BDBKISNO", Value("07")},
                 {"BDISNO", Value("01")},
                 {"BDTYPE", Value("A")},
                 {"BDACISNO", Value("SALES")},
                 {"BDDRFLAG", Value("B")},
                 {"BDCRFLAG", Value("Y")},
                 {"BDCOLDESC", Value("Sales")},
                 {"BDCOLWIDTH", Value(10)}});
        row(*d, {{"BDBKISNO", Value("07")},
                 {"BDISNO", Value("02")},
                 {"BDTYPE", Value("A")},
                 {"BDACISNO", Value("VAT4")},
                 {"BDDRFLAG", Value("B")},
                 {"BDCRFLAG", Value("Y")},
                 {"BDCOLDESC", Value("VAT 4%")},
                 {"BDCOLWIDTH", Value(8)}});
        d->CLOSE();
        // The session lives in this block, so it has ended before the report is created and reads
        // the ledger.
        accounts::LedgerSession session;
        // One voucher in April and one in May, so the book has two months to summarise as well as
        // a grand total.
        for (auto [no, when, net] :
             {std::tuple{"000001", day(2026, 4, 5), 1040.0}, std::tuple{"000002", day(2026, 5, 12), 208.0}}) {
            accounts::PostVoucher v;
            v.series = "S  ";
            v.number = no;
            v.date = when;
            // The lines below bring their own serials: two bytes each, the first the same and the
            // second rising from 128 to 130, so they are distinct and in order.
            v.serials_given = true;
            // The net includes 4 per cent tax: 1040 / 1.04 = 1000 leaves 40, and 208 / 1.04 = 200
            // leaves 8. The party's line is the negative net and the other two add up to it, so
            // the voucher sums to zero.
            const double sales = net / 1.04;
            v.lines.push_back({std::string{char(128), char(128)}, "C01", -net, "", "", Value(), false});
            v.lines.push_back({std::string{char(128), char(129)}, "SALES", sales, "", "", Value(), false});
            v.lines.push_back({std::string{char(128), char(130)}, "VAT4", net - sales, "", "", Value(), false});
            // A voucher that is refused ends the test here, since the printed figures would be
            // wrong without it.
            ASSERT_TRUE(session.post(v));
        }
    }
    auto r =
        rt::ref_cast<MULTICOLUMNREPORT>(rt::create("MULTICOLUMNREPORT"_sym, {Value(), Value(false), Value(false)}));
    // The request is filled directly, without the parameter window. Its period covers both
    // vouchers, and code, type and series repeat the book's row in BKTYPE.
    r->take({.from = day(2026, 4, 1),
             .upto = day(2026, 5, 31),
             .code = "07",
             .name = "Sales Book",
             .type = "M",
             .series = "S  /"});
    ASSERT_TRUE(reports::run_to(*r, 6, "BOOK.PDF"));
    // The trailing dash sends the text to standard output, where the pipe picks it up; the tool's
    // own error messages are dropped.
    FILE* p = popen(("pdftotext -layout '" + folder.file("BOOK.PDF") + "' - 2>/dev/null").c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string text;
    char buf[4096];
    // Reads block by block until fread gives 0; append takes the count, as the buffer has no
    // closing zero byte.
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) text.append(buf, n);
    pclose(p);
    // 1040 = 1000 + 40 and 208 = 200 + 8, a month each, and their total.
    for (const char* l :
         {"Sales Book (From 01/04/2026 Upto 31/05/2026)", "SHREE BALAJI MEDICOS", "000001", "1040.00", "1000.00",
          "40.00", "208.00", "200.00", "8.00", "1248.00", "1200.00", "48.00", "Apr 26", "May 26", "Total"})
        EXPECT_NE(text.find(l), std::string::npos) << l << "\n" << text;
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
    // The main window's global is not in this list, as this test never sets it.
    for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY}) *g = Value();
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace interestdebit_qt_test
