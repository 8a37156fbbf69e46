// The second edition's transaction query over a company of this year with
// purchases from two suppliers, and a company of last year in its own
// folder: rows and captions, the options applied on Refresh, a year back
// and the refusals.
#include "trade/windows/inquiryqx/queryqx.h"

#include <algorithm>
#include <filesystem>

#include "admin/register.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/control.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "trade/inquiryqx/query.h"
#include "trade/windows/testkit.h"

using namespace tradewintest;

namespace queryqx_test {

// Purchases of "S01" (a code shorter than its field) and "S 2" (a blank
// inside) in 2024-25; last year's company (Y2023) bought from S01 as well.
class QxQueryWindow : public TradeWindowFixture {
protected:
    const char* edition() const override { return "QX"; }

    void SetUp() override {
        TradeWindowFixture::SetUp();
        admin::register_classes();
        set_global("APPID"_sym, Value());  // company folders lie under the default folder
        set_global("STARTFY"_sym, date(2024, 4, 1));
        // 31 March 2025 is the last day of the year that starts at STARTFY, so every date the
        // fixture writes into this year's tables falls inside the period.
        set_global("CURRENTDATE"_sym, date(2025, 3, 31));
        set_sys("BHPRMPT"_sym, Value("Batch "));
        set_sys("STRIPPRMPT"_sym, Value("Strips"));
        set_sys("TABPRMPT"_sym, Value("Tabs"));
        year(date(2024, 5, 6), 1, true);
        std::filesystem::create_directories(dir.file("Y2023"));
        // year() creates its tables wherever default_dir points. The folder is therefore switched
        // only around the second call and put back at once, so that COMPANY is created beside this
        // year's tables and not inside Y2023.
        const std::string here = rt::settings().default_dir;
        rt::settings().default_dir = dir.win() + "Y2023\\";
        // Invoice number 40 appears in this folder alone, so a row starting with P40 can only have
        // come from last year's tables.
        year(date(2023, 8, 1), 40, false);
        rt::settings().default_dir = here;
        auto list = open("COMPANY", Value(2));
        // Serial 7 leads to the folder filled above. Tests put this serial into LASTYEARCOIS and
        // its sisters to reach it.
        add(*list, {{"COISNO", Value("7")},
                    {"CONAME", Value("Sai Pharma 2023-24")},
                    {"CODIR", Value("Y2023")},
                    {"COSTARTDT", date(2023, 4, 1)},
                    {"COENDDT", date(2024, 3, 31)}});
        // Serial 8 is a listed company, but its folder NOFILES is never created. It serves the
        // case where the company is found and its tables are not.
        add(*list, {{"COISNO", Value("8")},
                    {"CONAME", Value("Sai Pharma 2022-23")},
                    {"CODIR", Value("NOFILES")},
                    {"COSTARTDT", date(2022, 4, 1)},
                    {"COENDDT", date(2023, 3, 31)}});
        list->CLOSE();
    }

    // One year's tables: invoice no of S01 with AMOXY 10 strips 5 tabs and
    // PARACET 4 strips, and in the full year an invoice of S 2 (AMOXY 7) and
    // a return note of S01 (AMOXY 1 strip) with its note line.
    static void year(Value day, int no, bool full) {
        auto products = open("PRODUCT", Value(2));
        add(*products, {{"PDCODE", Value("AM01")}, {"PDNAME", Value("AMOXY 250 CAP")}, {"PDLOWUNIT", Value(10)}});
        add(*products, {{"PDCODE", Value("PC02")}, {"PDNAME", Value("PARACET 500")}, {"PDLOWUNIT", Value(10)}});
        auto headers = open("C_PIHDR", Value(2));
        auto stock = open("C_STOCK", Value(2));
        // NETAMT is a flat 100 although S01's two lines come to 131.25 + 32.00 = 163.25. An amount
        // taken from the header instead of the stock lines would therefore show up in the expected
        // rows.
        auto header = [&](const char* party, int n) {
            add(*headers, {{"SUPCD", Value(party)},
                           {"PHSSR", Value(" ")},
                           {"PHSEQNO", Value(n)},
                           {"PHDATE", day},
                           {"PYMTMODE", Value("C")},
                           {"NETAMT", Value(100)}});
        };
        // CONVFACTOR is 10 on every line, so q2 counts tenths of a strip: 10 and 5 make 10.5
        // strips. The reason goes into STISEQSR and stays blank except on the return, which passes
        // "R".
        auto line = [&](const char* sr, int n, const char* item, const char* pd, double q1, double q2, double rate,
                        const char* reason = " ") {
            add(*stock, {{"STSR", Value(sr)},
                         {"STSEQSR", Value(" ")},
                         {"STSEQNO", Value(n)},
                         {"STISEQNO", Value(item)},
                         {"STISEQSR", Value(reason)},
                         {"STDATE", day},
                         {"PDCD", Value(pd)},
                         {"BHNO", Value("B 01")},
                         {"TOTQTY1", Value(q1)},
                         {"TOTQTY2", Value(q2)},
                         {"CONVFACTOR", Value(10)},
                         {"RATE", Value(rate)}});
        };
        header("S01", no);
        line("P", no, "01", "AM01", 10, 5, 12.50);
        line("P", no, "02", "PC02", 4, 0, 8.00);
        // C_PKDTL is created but gets no rows in either year, and the two note tables get rows
        // only when full is set. They are still created each time, so both folders hold the same
        // six tables.
        auto challans = open("C_PKDTL", Value(2));
        auto ret_headers = open("C_CNHDR", Value(2));
        auto ret_lines = open("C_CNDTL", Value(2));
        if (full) {
            // With no = 1 this becomes invoice 5, the P5 row that appears once all suppliers are
            // asked for.
            header("S 2", no + 4);
            line("P", no + 4, "01", "AM01", 7, 0, 12.50);
            add(*ret_headers, {{"CNSERIES", Value("t")},
                               {"CNSSR", Value(" ")},
                               {"CNSEQNO", Value(3)},
                               {"CNDATE", date(2024, 6, 15)},
                               {"STOCKIST", Value("S01")}});
            line("t", 3, "01", "AM01", 1, 0, 12.50, "R");
            // The note line carries -12.50, while the query is expected to show the return as a
            // positive 12.50, which is 1 strip at the rate of 12.50.
            add(*ret_lines, {{"CNSERIES", Value("t")},
                             {"CDSSR", Value(" ")},
                             {"CDSEQNO", Value(3)},
                             {"CDISEQNO", Value("01")},
                             {"CDDATE", date(2024, 6, 15)},
                             {"AMOUNT", Value(-12.50)}});
        }
        // The list holds pointers to the Ref variables, so the loop closes the tables through the
        // originals without copying a Ref.
        for (auto* t : {&products, &headers, &stock, &challans, &ret_headers, &ret_lines}) (*t)->CLOSE();
    }

    // The window opened the way an owner opens it, for S01's purchases.
    rt::Ref<CQUERYFORSALESWINDOW> open_query(const char* product = "", const char* side = "P") {
        // The party code comes padded with blanks, as a fixed-width field holds it, while the
        // tables were filled with the bare "S01". Finding rows at all shows that the two are
        // matched.
        auto w = make<CQUERYFORSALESWINDOW>("CQUERYFORSALESWINDOW", {Value(), Value(), Value(), Value("S01    ")});
        // The sixth argument is true for a supplier query and false for a customer query. The side
        // says which kind of entry asks: "P" for a purchase, "S" for a sale. The heading has
        // blanks at both ends because the window is expected to show it trimmed.
        result = rt::call_function("CUSTSUPQUERY"_sym,
                                   {Value("CURRENT"_sym), Value(), Value("S01    "), Value(product), Value(""),
                                    Value(true), Value("  Purchases of Sai Agencies  "), Value(side), Value(w)});
        return w;
    }
    // Holds what the latest CUSTSUPQUERY call made by open_query returned; a second open_query
    // overwrites it.
    Value result;

    // The grid's rows as "series number product amount".
    static std::vector<std::string> rows(CQUERYFORSALESWINDOW& w) {
        // Walks the window's own server, so it moves the grid's current record. A test that needs
        // a certain row must position the server after calling this, not before.
        std::vector<std::string> out;
        auto* s = dynamic_cast<gui::BARRAYSERVER*>(w.OSERVER.object_value());
        for (s->go_top(); !s->eof(); s->skip(1))
            out.push_back(rt::string_or_text(rt::access(w.OSERVER, "STSR"_sym)) +
                          rt::alltrim(rt::str(rt::access(w.OSERVER, "STSEQNO"_sym))) + " " +
                          rt::rtrim(rt::string_or_text(rt::access(w.OSERVER, "STPDNAME"_sym))) + " " +
                          rt::alltrim(rt::str(rt::access(w.OSERVER, "AMT"_sym))));
        // Back on the first row, so that a later skip(2) counts from the top and lands on the
        // third row.
        s->go_top();
        return out;
    }
};

}  // namespace queryqx_test

using namespace queryqx_test;

TEST(QxQuerySets, TransactionAndReturnLetters) {
    EXPECT_EQ(trade::query_transaction_set(true), "PKMmTt");
    EXPECT_EQ(trade::query_transaction_set(false), "IHNnoi");
    // "M" is in every set. The first flag adds "R" and the second adds "BEeb", independently and
    // in that order, so both together give "MRBEeb".
    EXPECT_EQ(trade::query_return_set(false, false), "M");
    EXPECT_EQ(trade::query_return_set(true, false), "MR");
    EXPECT_EQ(trade::query_return_set(false, true), "MBEeb");
    EXPECT_EQ(trade::query_return_set(true, true), "MRBEeb");
}

TEST_F(QxQueryWindow, CurrentYearRowsCaptionsAndRefreshWithOptions) {
    // One answer for each click that leaves the options different from the applied ones: the first
    // and third on INCRETURNS and the one on ALLPARTIES.
    for (int i = 0; i < 3; ++i) robot->answer_box(Match::cls("TBINFOBOX").text("Please Press Refresh"), "&Ok");
    auto w = open_query();
    EXPECT_TRUE(rt::is_true(result));
    Dialog d = robot->driver(*w);
    // 10 strips 5 tabs at 12.50 = 131.25; 4 strips at 8.00 = 32.00.
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"P1 AMOXY 250 CAP 131.25", "P1 PARACET 500 32.00"}));
    EXPECT_EQ(w->caption(), "Receipt & Returns Query ");
    EXPECT_EQ(d.text("TXTHEADING"), "Purchases of Sai Agencies");
    EXPECT_EQ(d.text("PBLASTYEAR"), "N/A");  // no last year configured
    EXPECT_TRUE(d.control("ALLPARTIES").enabled());
    ASSERT_EQ(w->DISPARRAY.size(), 2u);  // sorted on the product name
    // Array positions count from 1, so this is the second row, and its ninth column is the product
    // name.
    EXPECT_EQ(rt::rtrim(rt::string_or_text(w->DISPARRAY.get(2).as_array().get(9))), "PARACET 500");

    // The robot's transcript grows with the boxes shown, so comparing its size before and after a
    // click tells whether that click raised a message.
    auto boxes_shown = [&] { return robot->transcript().size(); };
    const size_t shown = boxes_shown();
    d.click("INCRETURNS");  // asks for Refresh, changes nothing yet
    EXPECT_EQ(boxes_shown(), shown + 1);
    d.click("INCRETURNS");  // back to the applied option: no message
    EXPECT_EQ(boxes_shown(), shown + 1);
    d.click("INCRETURNS");
    // The box is ticked again but not applied, so the grid must still show the two rows of the
    // opening query.
    EXPECT_EQ(rows(*w).size(), 2u);
    d.click("ALLPARTIES");
    d.click("MREFRESH");
    EXPECT_TRUE(w->INCRETURNFLAG);
    EXPECT_TRUE(w->ALLPARTYFLAG);
    // S 2's invoice (7 strips = 87.50) and S01's plain return (12.50) join.
    std::vector<std::string> got = rows(*w);
    // Sorting makes the comparison independent of the grid's own order. Capitals sort before small
    // letters, which puts the "t3" return last.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"P1 AMOXY 250 CAP 131.25", "P1 PARACET 500 32.00",
                                             "P5 AMOXY 250 CAP 87.50", "t3 AMOXY 250 CAP 12.50"}));
    d.key(gui::VK_ESCAPE, gui::test::kCtrl);  // Ctrl+Esc keeps it open
    EXPECT_TRUE(d.is_open());
    d.click("DESTROY");
    EXPECT_FALSE(d.is_open());
}

TEST_F(QxQueryWindow, OneProductAndSalesQueryFromAPurchaseEntry) {
    auto w = open_query("PC02        ");  // as the product field holds it
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"P1 PARACET 500 32.00"}));
    rt::send(*w, "DESTROY"_sym);
    // A supplier query called from a sale entry: every supplier, box locked.
    auto all = open_query("AM01        ", "S");
    Dialog d = robot->driver(*all);
    EXPECT_TRUE(rt::is_true(d.peek("ALLPARTIES")));
    EXPECT_FALSE(d.control("ALLPARTIES").enabled());
    EXPECT_EQ(rows(*all), (std::vector<std::string>{"P1 AMOXY 250 CAP 131.25", "P5 AMOXY 250 CAP 87.50"}));
    // Refresh reads the options again, and the forced tick and its lock must both survive that.
    d.click("MREFRESH");
    EXPECT_TRUE(rt::is_true(d.peek("ALLPARTIES")));
    EXPECT_FALSE(d.control("ALLPARTIES").enabled());
    d.key(gui::VK_ESCAPE);  // Escape alone closes it
    EXPECT_FALSE(d.is_open());
}

TEST_F(QxQueryWindow, LastYearThenRefreshBackToThisYear) {
    // Both values have to be set before the window opens, since the button's caption is already
    // expected to name the year then. The serial picks the COMPANY row and the year text only
    // feeds the caption.
    set_sys("LASTYEARCOIS"_sym, Value("7"));
    set_sys("LASTYEARFY"_sym, Value("2023-2024"));
    const std::string before = rt::settings().default_dir;
    // The first answer is for the double click on a last year's row, the second for the click on
    // the button when it reads "N/A".
    robot->answer_box(Match::cls("TBINFOBOX").text("Open only Current Year Company Invoice"), "&Ok");
    robot->answer_box(Match::cls("TBINFOBOX").text("Company Not Found"), "&Ok");
    auto w = open_query();
    Dialog d = robot->driver(*w);
    EXPECT_EQ(d.text("PBLASTYEAR"), "Purchase Of 2023-2024 Year");
    d.click("PBLASTYEAR");
    // The earlier year is read from another folder. If default_dir stayed there, everything opened
    // afterwards would come from last year's company.
    EXPECT_EQ(rt::settings().default_dir, before);  // restored after the run
    EXPECT_EQ(w->CURRENTCOMP.as_symbol(), "PREVIOUS"_sym);
    // Last year's invoice 40 is added below this year's lines; the period
    // is that company's year.
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"P1 AMOXY 250 CAP 131.25", "P1 PARACET 500 32.00",
                                                  "P40 AMOXY 250 CAP 131.25", "P40 PARACET 500 32.00"}));
    EXPECT_EQ(rt::date_or_zero(w->MSTARTDT), rt::date_or_zero(date(2023, 4, 1)));
    EXPECT_EQ(d.text("PBLASTYEAR"), "N/A");  // no second last year
    auto* s = dynamic_cast<gui::BARRAYSERVER*>(w->OSERVER.object_value());
    // From the top, two steps down is the first P40 row, just below this year's two lines.
    s->skip(2);
    w->CELLDOUBLECLICK({});  // a row of last year opens nothing
    EXPECT_TRUE(d.is_open());
    d.click("PBLASTYEAR");  // "N/A" names no year
    // Refresh drops the added rows and starts the walk back through the years afresh, so the
    // button offers 2023-2024 again.
    d.click("MREFRESH");
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"P1 AMOXY 250 CAP 131.25", "P1 PARACET 500 32.00"}));
    EXPECT_EQ(d.text("PBLASTYEAR"), "Purchase Of 2023-2024 Year");
    // A row of this year: the window closes and the document's list opens
    // on it.
    static rt::Array opened;
    // The program's opener again once this test is done.
    struct Restore {
        // A copy of the registered entry, taken before it is replaced. The destructor puts it back
        // even when the ASSERT below leaves the test early; if no entry was found, fn stays null
        // and nothing is registered.
        rt::Function real{};
        ~Restore() {
            if (real.fn) rt::register_function("OPENQXBROWSER", real.fn, real.min_args, real.max_args);
        }
    } restore;
    if (const rt::Function* f = rt::find_function("OPENQXBROWSER"_sym)) restore.real = *f;
    rt::register_function("OPENQXBROWSER", [](rt::Args a) {
        opened = rt::Array(std::vector<Value>(a.begin(), a.end()));
        return Value(true);
    });
    s->go_top();
    w->CELLDOUBLECLICK({});
    EXPECT_FALSE(d.is_open());
    // An ASSERT, because the reads below need the elements to be there. Positions 2, 3, 4 and 6
    // carry the series, its blank sub-series, the number and the date of the first row, invoice P
    // 1 of 6 May 2024.
    ASSERT_EQ(opened.size(), 11u);
    EXPECT_EQ(rt::string_or_text(opened.get(2)), "P");
    EXPECT_EQ(rt::string_or_text(opened.get(3)), " ");
    EXPECT_EQ(opened.get(4).as_int(), 1);
    EXPECT_EQ(rt::date_or_zero(opened.get(6)), rt::date_or_zero(date(2024, 5, 6)));
}

TEST_F(QxQueryWindow, EarlierYearRefusals) {
    auto w = open_query();
    // The rows as opened; each refusal below must leave the grid exactly like this.
    const auto first = rows(*w);
    // An empty serial, then a company whose folder holds no tables.
    set_sys("LASTYEARFY"_sym, Value("2023-2024"));
    // The window opened before any last year was set, so its caption is filled in by hand.
    // Otherwise the click would stop at a button that names no year and never get as far as the
    // empty serial.
    w->MLASTYEARCAPTION = "2023-2024";
    robot->answer_box(Match::cls("TBINFOBOX").text("Path For Last Year Company Not Found"), "&Ok");
    robot->answer_box(Match::cls("TBINFOBOX").caption("Run Installation"), "&Ok");
    robot->answer_box(Match::cls("TBINFOBOX").text("Company Not Found"), "&Ok");
    Dialog d = robot->driver(*w);
    d.click("PBLASTYEAR");
    EXPECT_EQ(rows(*w), first);
    // Serial 8 is in COMPANY, so this attempt gets past the lookup that stopped the first one and
    // fails on the folder instead.
    set_sys("LASTYEARCOIS"_sym, Value("8"));
    const std::string before = rt::settings().default_dir;
    d.click("PBLASTYEAR");
    EXPECT_EQ(rows(*w), first);
    EXPECT_EQ(rt::settings().default_dir, before);
    // The NOTFOUND period is refused with a false result, in contrast to the true that CURRENT
    // gives.
    EXPECT_FALSE(
        rt::is_true(rt::call_function("CUSTSUPQUERY"_sym, {Value("NOTFOUND"_sym), Value(), Value(""), Value(""),
                                                           Value(""), Value(true), Value(""), Value("P"), Value(w)})));
    d.click("DESTROY");
}

TEST_F(QxQueryWindow, FiveEarlierYearsThenNone) {
    const char* serials[] = {"LASTYEARCOIS", "SECONDLASTYEARCOIS", "THIRDLASTYEARCOIS", "FOURTHLASTYEARCOIS",
                             "FIFTHLASTYEARCOIS"};
    const char* captions[] = {"LASTYEARFY", "SECONDLASTYEARFY", "THIRDLASTYEARFY", "FOURTHLASTYEARFY",
                              "FIFTHLASTYEARFY"};
    const char* years[] = {"2023-2024", "2022-2023", "2021-2022", "2020-2021", "2019-2020"};
    // Only the year texts differ. With one serial for all five, each step back adds the same two
    // P40 lines again, which keeps the expected counts simple.
    for (int i = 0; i < 5; ++i) {
        set_sys(rt::Symbol(serials[i]), Value("7"));  // each reads the one earlier folder of the fixture
        set_sys(rt::Symbol(captions[i]), Value(years[i]));
    }
    robot->answer_box(Match::cls("TBINFOBOX").text("Company Not Found"), "&Ok");
    auto w = open_query();
    Dialog d = robot->driver(*w);
    const char* symbols[] = {"PREVIOUS", "PREVIOUS2", "PREVIOUS3", "PREVIOUS4", "PREVIOUS5"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(years[i]);
        // Checked before the click: the caption names the year the next click will fetch, and
        // after the fifth there is none left.
        EXPECT_EQ(d.text("PBLASTYEAR"), std::string("Purchase Of ") + years[i] + " Year");
        d.click("PBLASTYEAR");
        EXPECT_EQ(w->CURRENTCOMP.as_symbol(), rt::Symbol(symbols[i]));
        // This year's two lines plus two for each step taken: 4 rows after the first click (i = 0)
        // and 12 after the fifth (i = 4).
        EXPECT_EQ(rows(*w).size(), 2u * (i + 2));  // each year's two lines added
    }
    EXPECT_EQ(d.text("PBLASTYEAR"), "N/A");
    d.click("PBLASTYEAR");  // names no year: "Company Not Found"
    EXPECT_EQ(rows(*w).size(), 12u);
    d.click("MREFRESH");
    EXPECT_EQ(rows(*w).size(), 2u);
    EXPECT_EQ(d.text("PBLASTYEAR"), "Purchase Of 2023-2024 Year");
    d.click("DESTROY");
}

TEST_F(QxQueryWindow, SalesQueryOfACustomer) {
    {
        auto headers = open("C_INVHDR", Value(2));
        add(*headers, {{"CUCD", Value("C1")},
                       {"SISSR", Value("A")},
                       {"SISEQNO", Value(2)},
                       {"SIDATE", date(2024, 7, 1)},
                       {"NETAMT", Value(16)}});
        auto stock = open("C_STOCK", Value(2));
        add(*stock, {{"STSR", Value("I")},
                     {"STSEQSR", Value("A")},
                     {"STSEQNO", Value(2)},
                     {"STISEQNO", Value("01")},
                     {"STDATE", date(2024, 7, 1)},
                     {"PDCD", Value("PC02")},
                     {"BHNO", Value("B 01")},
                     {"TOTQTY1", Value(2)},
                     {"CONVFACTOR", Value(10)},
                     {"RATE", Value(8.00)}});
        // The customer side's other two tables are created empty, since the shared fixture makes
        // only the supplier side's.
        for (const char* t : {"C_SPKDTL", "C_RETHDR"}) open(t, Value(2))->CLOSE();
        headers->CLOSE();
        stock->CLOSE();
    }
    auto w = make<CQUERYFORSALESWINDOW>("CQUERYFORSALESWINDOW", {Value()});
    // False as the sixth argument makes this a customer query, so the issue "I" line is wanted and
    // the fixture's purchases must not appear.
    EXPECT_TRUE(rt::is_true(rt::call_function(
        "CUSTSUPQUERY"_sym, {Value("CURRENT"_sym), Value(), Value("C1     "), Value(""), Value(""), Value(false),
                             Value("Sales to Apex Stores"), Value("S"), Value(w)})));
    Dialog d = robot->driver(*w);
    // 2 strips at 8.00.
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"I2 PARACET 500 16.00"}));
    EXPECT_EQ(w->caption(), "Issue & Returns Query ");
    // Here "S" does not lock the box: a customer query from a sale entry is the ordinary pairing,
    // as a supplier query from a purchase is.
    EXPECT_TRUE(d.control("ALLPARTIES").enabled());
    d.click("DESTROY");
}
