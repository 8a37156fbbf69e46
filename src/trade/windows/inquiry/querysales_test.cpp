/*
 * Drives the sales query window and the sales history message over small tables written for each
 * test. SetUp writes this year's tables into the default folder and last year's into Y2025, then
 * lists the latter as company 2. A test tells the robot beforehand what to do in a window and
 * which message boxes to answer. Only then does it send SHOW, because the handlers run while that
 * call is still under way. Checks on the window's rows and texts therefore sit inside the
 * handlers, and what must outlive the window is kept in a reference or in the caller object.
 */
#include "trade/windows/inquiry/querysales.h"

#include <filesystem>

#include "admin/register.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/control.h"
#include "platform/gui/grid.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/functions.h"
#include "trade/windows/inquiry/historymsg.h"
#include "trade/windows/testkit.h"
#include "ui/grid/browser.h"

using namespace tradewintest;

namespace querysales_test {

// The caller of the query: an entry window that takes a row back on F9.
class PARTYENTRY : public rt::Object {
    RT_CLASS(PARTYENTRY)
public:
    // The arguments of the last hand-back. The array counts from 1, so get(1) is the first
    // argument.
    rt::Array TAKEN;
    rt::Value PARTYQUERYUPDATE(rt::Args a) {
        // The arguments are copied into an array of the object's own, so the test can still read
        // them once the query has closed.
        TAKEN = rt::Array(std::vector<Value>(a.begin(), a.end()));
        return Value(true);
    }
    rt::Value ENABLE(rt::Args) { return Value(true); }
};

}  // namespace querysales_test

// The class is built once, on the first call. SetUp makes that call, so the F9 test can create a
// PARTYENTRY by its name alone.
const rt::Class& querysales_test::PARTYENTRY::static_class() {
    using P = querysales_test::PARTYENTRY;
    static const rt::Class& c = rt::ClassDef<P>("PARTYENTRY")
                                    .creatable()
                                    .method("PARTYQUERYUPDATE", &P::PARTYQUERYUPDATE)
                                    .method("ENABLE", &P::ENABLE)
                                    .build();
    return c;
}

namespace querysales_test {

// A company of this year and of last year in its own folder (Y2025), both
// with sales of "P1" to "C1" (a code shorter than its field) and "C10".
class SalesQueryWindow : public TradeWindowFixture {
protected:
    void SetUp() override {
        // The base comes first: the folder in dir and the robot used by the tests belong to it.
        TradeWindowFixture::SetUp();
        admin::register_classes();
        // No application object: the company list's folders lie under the
        // default folder, which stands for the program folder.
        set_global("APPID"_sym, Value());
        PARTYENTRY::static_class();
        set_sys("BTNAME"_sym, Value("Batch No. "));
        // These two dates frame the current year. The sales of 10 April 2026 lie inside it and the
        // sale of 1 June 2025 lies before it, which is what the double-click test on an old row
        // depends on.
        set_global("LDATE"_sym, date(2027, 3, 31));
        set_global("STARTFY"_sym, date(2026, 4, 1));
        // Numbers count up from 101, so the "S" sale to C1 is 101, the "C" sale to C10 is 102 and
        // the "R" line of C1 is 103. The tests name rows by these numbers.
        year(date(2026, 4, 10), 101, {{"S", "C1"}, {"C", "C10"}, {"R", "C1"}});
        std::filesystem::create_directories(dir.file("Y2025"));
        const std::string here = rt::settings().default_dir;
        // Tables open in the default folder, so it points at Y2025 only while last year is
        // written. It is put back before COMPANY is opened, otherwise the list would land in last
        // year's folder.
        rt::settings().default_dir = dir.win() + "Y2025\\";
        year(date(2025, 6, 1), 55, {{"S", "C1"}});
        rt::settings().default_dir = here;
        auto list = open("COMPANY", Value(2));
        // The number "2" is what the earlier-year test stores as LASTYEARCOIS, and CODIR is
        // relative, so the window has to complete it to reach the Y2025 tables.
        add(*list, {{"COISNO", Value("2")},
                    {"CONAME", Value("Apex Distributors 2025-26")},
                    {"CODIR", Value("Y2025")},
                    {"COSTARTDT", date(2025, 4, 1)},
                    {"COENDDT", date(2026, 3, 31)}});
        list->CLOSE();
    }
    // Writes one company year into the current default folder. Each pair in lines is a kind letter
    // and a party, and becomes one stock line numbered upward from first_no. A line has 12 sold
    // and 1 free, which the window's total counts as an issue of 13.
    static void year(Value day, int first_no, std::initializer_list<std::pair<const char*, const char*>> lines) {
        auto products = open("PRODUCT", Value(2));
        add(*products, {{"PDCODE", Value("P1")},
                        {"PDNAME", Value("Cough Syrup")},
                        {"PDPACKING", Value("100ML")},
                        {"PDLOWUNIT", Value(10)}});
        auto customers = open("CUSTOMER", Value(2));
        add(*customers, {{"CUCODE", Value("C1")}, {"CUNAME", Value("Apex Stores")}});
        add(*customers, {{"CUCODE", Value("C10")}, {"CUNAME", Value("Bharat Medicals")}});
        auto stock = open("STOCK", Value(2));
        int no = first_no;
        for (const auto& [sr, party] : lines)
            add(*stock, {{"STSR", Value(sr)},
                         {"STSERIES", Value("A")},
                         {"STSEQNO", Value(no++)},
                         {"STDATE", day},
                         {"STPDCODE", Value("P1")},
                         {"STBHNO", Value("B 1")},
                         {"STSTOCKIST", Value(party)},
                         {"STQTYIN", Value(12)},
                         {"STFREEQTY", Value(1)},
                         {"STRATE", Value(100)},
                         {"STBOXSIZE", Value(10)}});
        // Opened and closed without a row, so the notes table is there, empty, for the tests that
        // add no return.
        open("CRDRDTL", Value(2))->CLOSE();
        for (auto* t : {&products, &customers, &stock}) (*t)->CLOSE();
    }
    // Shows the query for customer C1 and product P1 in the current year. party_kind says which
    // side the caller's party is on: "CUST" keeps the list to C1, while "SUP" makes it cover all
    // customers. Register the robot's handlers before calling this, since the window runs inside
    // the SHOW message.
    rt::Ref<QUERYFORSALESWINDOW> show(const char* party_kind, const Value& caller = {}) {
        auto w = make<QUERYFORSALESWINDOW>("QUERYFORSALESWINDOW", {Value()});
        rt::send(*w, "SHOW"_sym,
                 {Value("CURRENT"_sym), caller, Value("C1"), Value("P1"), Value(""), Value(rt::Symbol(party_kind)),
                  Value(""), Value("SALES"_sym)});
        return w;
    }
    // Lists the document numbers in the order the grid's server holds them. The walk leaves the
    // server past its last row, so a test that acts on a row afterwards must go to the top again.
    static std::vector<int> numbers(QUERYFORSALESWINDOW& w) {
        std::vector<int> out;
        auto* rows = dynamic_cast<gui::BARRAYSERVER*>(w.OSTARRSERVER.object_value());
        for (rows->go_top(); !rows->eof(); rows->skip(1))
            out.push_back(static_cast<int>(rows->NOIVARGET("STSEQNO"_sym).as_number()));
        return out;
    }
};

}  // namespace querysales_test

using namespace querysales_test;

TEST_F(SalesQueryWindow, CurrentYearWithTotalsAndNoEarlierYear) {
    rt::Ref<QUERYFORSALESWINDOW> seen;
    robot->on_modal(Match::cls("QUERYFORSALESWINDOW").caption("History Window"), [&](Dialog& d) {
        auto& w = dynamic_cast<QUERYFORSALESWINDOW&>(d.window());
        // The reference keeps the window object alive after DESTROY, so its caption member can be
        // read when show has returned.
        seen = rt::Ref<QUERYFORSALESWINDOW>(&w);
        // C1's sale; the stock return of kind "R" is no sale.
        EXPECT_EQ(numbers(w), (std::vector<int>{101}));
        EXPECT_EQ(d.text("TXTCAPTION1"), "Tot.Issue:13 Total Ret.:0");
        EXPECT_EQ(d.text("PBLASTYEAR"), "N/A");
        d.click("PBLASTYEAR");
        d.click("INCRETURNS");
        d.click("DESTROY");
    });
    // One answer for each of the two clicks that raise a box: the year button while it reads
    // "N/A", and the returns box changed without a refresh.
    robot->answer_box(Match::cls("TBINFOBOX").text("Company Not Found"), "&Ok");
    robot->answer_box(Match::cls("TBINFOBOX").text("Please Press Refresh"), "&Ok");
    show("CUST");
    // Stays empty if the window never opened, so this stops the test before the line below would
    // use it.
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->MLASTYEARCAPTION, "N/A");
}

TEST_F(SalesQueryWindow, EarlierYearAddedThenRefreshed) {
    // Company "2" is looked up in the COMPANY list, which gives the Y2025 folder and its dates.
    // The next two settings are captions: the first names the year now on the button, the second
    // the year offered after it.
    set_sys("LASTYEARCOIS"_sym, Value("2"));
    set_sys("SLASTYEARCO"_sym, Value("2025-2026"));
    set_sys("SSECLASTYEARCO"_sym, Value("    -    "));
    robot->on_modal(Match::cls("QUERYFORSALESWINDOW"), [&](Dialog& d) {
        auto& w = dynamic_cast<QUERYFORSALESWINDOW&>(d.window());
        EXPECT_EQ(d.text("PBLASTYEAR"), "Sales Of 2025-2026 Year");
        d.click("PBLASTYEAR");
        EXPECT_EQ(numbers(w), (std::vector<int>{55, 101}));  // kind, then date
        // Two sales of 13 each, one from each year.
        EXPECT_EQ(d.text("TXTCAPTION1"), "Tot.Issue:26 Total Ret.:0");
        EXPECT_EQ(d.text("PBLASTYEAR"), "N/A");  // a blank second caption
        // A row of last year opens no document list.
        d.focus("QUERYBROWSER");
        // numbers left the server past its end. The top row is number 55 of June 2025, before
        // STARTFY, so the double click brings the information box instead of a document.
        dynamic_cast<gui::BARRAYSERVER*>(w.OSTARRSERVER.object_value())->go_top();
        w.CELLDOUBLECLICK({});
        // Refresh empties the list and runs the current year alone, so 55 is gone again.
        d.click("MREFRESH");
        EXPECT_EQ(numbers(w), (std::vector<int>{101}));
        d.click("DESTROY");
    });
    robot->answer_box(Match::cls("TBINFOBOX").text("Open only Current Year Company Invoice"), "&Ok");
    show("CUST");
}

// The document opener as the query calls it: what it was handed is kept,
// then the program's own opener runs, where this program carries no
// first-edition invoice list (the clerk is told so). A stand-in list that
// another test of this binary registered is not opened: it reads tables
// these tests do not make.
namespace querysales_test {
// The replacement must be a plain function without captured state, so the recorded calls and the
// real opener live in function-local statics. They last as long as the program, which is why the
// test clears the calls before it starts.
struct OpenerCalls {
    static std::vector<std::vector<Value>>& calls() {
        static std::vector<std::vector<Value>> c;
        return c;
    }
    static rt::NativeFn& real() {
        static rt::NativeFn f = nullptr;
        return f;
    }
    static Value record(rt::Args a) {
        calls().emplace_back(a.begin(), a.end());
        if (rt::is_class("DISTRIBUTIONBROWSER"_sym)) return Value(true);
        return real()(a);
    }
};
}  // namespace querysales_test

TEST_F(SalesQueryWindow, ACurrentYearRowOpensItsDocumentThroughTheFirstEditionsOpener) {
    const rt::Function* opener = rt::find_function("OPENKNBROWSER"_sym);
    ASSERT_NE(opener, nullptr) << "the first edition's opener is not registered";
    OpenerCalls::real() = opener->fn;
    OpenerCalls::calls().clear();
    // The replacement takes over the opener's own argument limits, so a call is accepted on the
    // same terms as before.
    rt::register_function("OPENKNBROWSER", &OpenerCalls::record, opener->min_args, opener->max_args);
    robot->on_modal(Match::cls("QUERYFORSALESWINDOW"), [&](Dialog& d) {
        auto& w = dynamic_cast<QUERYFORSALESWINDOW&>(d.window());
        ASSERT_EQ(numbers(w), (std::vector<int>{101}));
        d.focus("QUERYBROWSER");
        dynamic_cast<gui::BARRAYSERVER*>(w.OSTARRSERVER.object_value())->go_top();
        w.CELLDOUBLECLICK({});
        // The query gives way to the document's list.
        EXPECT_FALSE(d.is_open());
    });
    // This program carries no first-edition invoice list: the clerk is told.
    const bool has_list = rt::is_class("DISTRIBUTIONBROWSER"_sym);
    if (!has_list)
        robot->answer_box(Match::cls("TBINFOBOX").text("The list of these documents is not available in this version"),
                          "&Ok");
    show("CUST");
    // Put back before the assertions below. A failed ASSERT leaves the test at once, and the later
    // tests of this binary would then still call the recorder.
    rt::register_function("OPENKNBROWSER", OpenerCalls::real(), opener->min_args, opener->max_args);
    ASSERT_EQ(OpenerCalls::calls().size(), 1u);
    const std::vector<Value>& a = OpenerCalls::calls().front();
    // The checks below read up to index 7, so eight arguments are the least they need.
    ASSERT_GE(a.size(), 8u);
    EXPECT_EQ(a[0].object_value(), GOMAINWINDOW.object_value());
    EXPECT_EQ(rt::string_or_empty(a[1]), "S");  // the line's stock letter is the list's kind
    EXPECT_EQ(a[2].as_int(), 101);
    EXPECT_EQ(rt::string_or_empty(a[4]), "STPDCODE");
    EXPECT_TRUE(rt::is_true(a[6]));
    EXPECT_EQ(rt::string_or_empty(a[7]), "A");
    EXPECT_TRUE(robot->all_expectations_met());
}

TEST_F(SalesQueryWindow, SalesForASupplierListEveryCustomer) {
    robot->on_modal(Match::cls("QUERYFORSALESWINDOW"), [&](Dialog& d) {
        auto& w = dynamic_cast<QUERYFORSALESWINDOW&>(d.window());
        EXPECT_TRUE(rt::is_true(d.peek("ALLPARTIES")));
        EXPECT_FALSE(d.control("ALLPARTIES").enabled());
        EXPECT_EQ(numbers(w), (std::vector<int>{102, 101}));  // "C" before "S"
        d.click("DESTROY");
    });
    show("SUP");
}

TEST_F(SalesQueryWindow, F9HandsTheRowBack) {
    // Created by name as the runtime does it. The Value holds the object, so TAKEN can be read
    // after the window is gone.
    Value caller(rt::create("PARTYENTRY"_sym));
    robot->on_modal(Match::cls("QUERYFORSALESWINDOW"), [&](Dialog& d) {
        d.focus("QUERYBROWSER");
        d.key(gui::VK_F9);
    });
    show("CUST", caller);
    const rt::Array taken = dynamic_cast<PARTYENTRY*>(caller.object_value())->TAKEN;
    ASSERT_EQ(taken.size(), 7u);
    EXPECT_EQ(rt::string_or_empty(taken.get(1)), "S");
    EXPECT_EQ(taken.get(2).as_int(), 101);
    // The sold quantity alone: the free unit is not in it, unlike the 13 of the window's total.
    EXPECT_DOUBLE_EQ(taken.get(6).as_number(), 12);
}

// Real years pass through unchanged. The blank form with a dash is the one the earlier-year test
// stores as its second caption, and this rule is why the button there ends as "N/A".
TEST(SetCaption, BlankYearsAreNone) {
    EXPECT_EQ(SETCAPTION(Value("2012-2013")), "2012-2013");
    EXPECT_EQ(SETCAPTION(Value("    -    ")), "N/A");
    EXPECT_EQ(SETCAPTION(Value("")), "N/A");
}

// ---- The sales history message over the same company.

TEST_F(SalesQueryWindow, HistoryOfABatchThenOfTheProduct) {
    auto history = open("HISTORY", Value(2));
    auto h = [&](const char* cu, const char* pd, const char* bh, double sold, double rtn) {
        add(*history, {{"HTCUCODE", Value(cu)},
                       {"HTPDCODE", Value(pd)},
                       {"HTBHNO", Value(bh)},
                       {"HTSALEQTY", Value(sold)},
                       {"HTRTNQTY", Value(rtn)}});
    };
    // Quantities are written as boxes, then loose units in the two decimals, with 10 units to the
    // box. 13 boxes are 130 units; 1.03 returned is 13 units; the 117 left are 11 boxes and 7
    // loose, shown as 11.07.
    h("C1", "P1", "B 1", 13, 1.03);
    h("C1", "P1", "B2", 5, 0);
    h("C1", "P10", "B 1", 99, 0);  // another product beginning alike
    // Another customer whose code begins with C1. If it were taken in, the product's 18 would
    // become 25.
    h("C10", "P1", "B 1", 7, 0);
    history->CLOSE();
    robot->on_modal(Match::cls("HISTORYMSG"), [&](Dialog& d) {
        auto& w = dynamic_cast<HISTORYMSG&>(d.window());
        EXPECT_EQ(w.caption(), "History of B 1");
        // Numbers are right-aligned over twelve characters with two decimals, so the leading
        // blanks count in the comparison.
        EXPECT_EQ(d.text("TXTSOLD"), "       13.00");
        EXPECT_EQ(d.text("TXTNETSOLD"), "       11.07");
        EXPECT_EQ(rt::alltrim(d.text("TXTBATCHNOTFOUND")), "");
        d.click("PBPRODUCT");
        EXPECT_EQ(w.caption(), "History of P1");
        EXPECT_EQ(d.text("TXTSOLD"), "       18.00");
        EXPECT_EQ(d.text("TXTNETSOLD"), "       16.07");  // 18 less 1 box and 3 loose units of 10
        EXPECT_EQ(d.text("TXTRTN"), "        1.03");
        d.click("PBF6");
        d.click("PBEXIT");
    });
    // The F6 button opens the query from inside the message's own handler, so this second handler
    // has to be registered before the message is shown.
    robot->on_modal(Match::cls("QUERYFORSALESWINDOW"), [&](Dialog& d) {
        auto& q = dynamic_cast<QUERYFORSALESWINDOW&>(d.window());
        EXPECT_EQ(q.BHNOPASSED, "");  // the product's every batch
        EXPECT_EQ(numbers(q), (std::vector<int>{101}));
        d.click("DESTROY");
    });
    auto w = make<HISTORYMSG>("HISTORYMSG", {Value()});
    // The batch's figures are handed in: 11.07 net, 13 sold, 1.03 returned. The product's 18 also
    // needs the 5 of batch B2, which only the HISTORY table holds. The codes are padded as table
    // fields are.
    rt::send(*w, "SHOW"_sym,
             {Value("C1     "), Value("P1          "), Value("B 1"), Value(11.07), Value(13), Value(1.03), Value(0),
              Value(0), Value()});
}

TEST_F(SalesQueryWindow, HistoryOfABatchNeverSold) {
    robot->on_modal(Match::cls("HISTORYMSG"), [&](Dialog& d) {
        EXPECT_EQ(d.text("TXTBATCHNOTFOUND"), "Sales Not Found For Batch B12");
        d.click("PBEXIT");
    });
    auto w = make<HISTORYMSG>("HISTORYMSG", {Value()});
    // The batch goes in with blanks around it and its quantities are zero. The message names it
    // trimmed, as "B12".
    rt::send(*w, "SHOW"_sym,
             {Value("C1     "), Value("P1          "), Value(" B12 "), Value(0), Value(0), Value(0), Value(0), Value(0),
              Value()});
}

TEST_F(SalesQueryWindow, RefreshTakesTheOptions) {
    auto notes = open("CRDRDTL", Value(2));
    // One return note of C1 for 2 of P1, numbered 1. It can only show up once returns are
    // included.
    add(*notes, {{"CDTYPE", Value("R")},
                 {"CDSERIES", Value("s")},
                 {"CDSSR", Value("A")},
                 {"CDSEQNO", Value(1)},
                 {"CDDATE", date(2026, 4, 12)},
                 {"CDSTOCKIST", Value("C1")},
                 {"CDPDCODE", Value("P1")},
                 {"CDBHNO", Value("B 1")},
                 {"CDQTY", Value(2)},
                 {"CDBOXSIZE", Value(10)}});
    notes->CLOSE();
    robot->on_modal(Match::cls("QUERYFORSALESWINDOW"), [&](Dialog& d) {
        auto& w = dynamic_cast<QUERYFORSALESWINDOW&>(d.window());
        EXPECT_EQ(numbers(w), (std::vector<int>{101}));
        d.click("INCRETURNS");  // takes effect on Refresh only
        EXPECT_EQ(numbers(w), (std::vector<int>{101}));
        d.click("MREFRESH");
        EXPECT_TRUE(w.INCRETURNFLAG);
        EXPECT_EQ(numbers(w), (std::vector<int>{101, 1}));  // "S" sorts before the return's "s"
        // The 2 returned are totalled on their own and do not lower the issue of 13.
        EXPECT_EQ(d.text("TXTCAPTION1"), "Tot.Issue:13 Total Ret.:2");
        auto* grid = dynamic_cast<ui::TBBROWSER*>(ui::control(w, "ODCQUERYBROWSER"_sym).object_value());
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->color_conditions->items.size(), 4u);
        auto* first = grid->open_column(Value(1));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->color_conditions->items.size(), 1u);  // the party's own rows
        d.click("DESTROY");
    });
    robot->answer_box(Match::cls("TBINFOBOX").text("Please Press Refresh"), "&Ok");
    show("CUST");
}
