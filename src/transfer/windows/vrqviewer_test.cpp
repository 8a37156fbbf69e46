// The VRQ file viewer opened from the second menus: the month's file of a
// kind, its columns, the count marker rows hidden, the missing files.
#include <gtest/gtest.h>

#include "platform/gui/grid.h"
#include "platform/gui/shell.h"
#include "platform/gui/window.h"
#include "platform/runtime/convert.h"
#include "transfer/testkit.h"

namespace {

using namespace transfertest;
using tablestest::add;
using tablestest::date;

class VrqViewer : public TransferFixture {
protected:
    void SetUp() override {
        TransferFixture::SetUp();
        // The proposed month: the working date less 28 days (April 2014).
        set_global("CURRENTDATE"_sym, date(2014, 5, 20));
    }

    // Installs the second menu of a transfer for the code.
    void second_menu(const char* first_level, int item, const char* code) {
        rt::assign(Value(main), "MENU"_sym, Value(rt::create(rt::Symbol(first_level), {Value(main)})));
        answer_stockist(code);
        frame().choose_menu(item);
    }

    // The viewer's grid: the texts of its rows and its first footer.
    gui::BBROWSER& grid(Dialog& d) { return dynamic_cast<gui::BBROWSER&>(d.control("MSERVERBROWSER")); }
    std::vector<std::string> rows(Dialog& d) {
        gui::BBROWSER& g = grid(d);
        std::vector<std::string> out;
        DBFSERVER* t = dynamic_cast<DBFSERVER*>(g.server_object().object_value());
        if (!t) return out;
        long keep = t->recno();
        for (t->go_top(); !t->eof(); t->skip(1)) {
            std::string line;
            for (gui::BDATACOLUMN* c : g.open_columns())
                line += (line.empty() ? "" : "|") + rt::alltrim(g.cell_text(*c));
            out.push_back(line);
        }
        t->go_to(keep);
        return out;
    }
    std::vector<std::string> captions(Dialog& d) {
        std::vector<std::string> out;
        for (gui::BDATACOLUMN* c : grid(d).open_columns()) out.push_back(c->caption);
        return out;
    }
    std::string footer(Dialog& d) {
        gui::BBROWSER& g = grid(d);
        return g.open_columns().empty() ? std::string() : rt::string_or_empty(g.open_columns()[0]->footer);
    }

    // A price file of April 2014 for the code 0123 with a marker row.
    void price_file() {
        auto m = tablestest::make_server("VRQPRICE", Value(2), Value(), Value("M0123044.Dbf"));
        ASSERT_TRUE(m->used());
        add(*m, {{"STK_CODE", Value("0123")},
                 {"INV_NO", Value("B-101")},
                 {"INV_DATE", date(2014, 4, 1)},
                 {"PROD_CODE", Value("P1")},
                 {"PROD_NAME", Value("PARACIP 500")},
                 {"COMP_NAME", Value("ALPHA PHARMA")},
                 {"BATCHNUM", Value("B1")},
                 {"PTS", Value(12.35)},
                 {"PTRS", Value(15.5)},
                 {"MRP", Value(20.0)},
                 {"MRP_INCVAT", Value("Y")},
                 {"PTR_INCVAT", Value("N")},
                 {"VAT_VALUE", Value(5.0)}});
        add(*m, {{"STK_CODE", Value("9999")}, {"INV_NO", Value("COUNT")}});
        add(*m, {{"STK_CODE", Value("0123")},
                 {"INV_NO", Value("B-102")},
                 {"INV_DATE", date(2014, 4, 30)},
                 {"PROD_CODE", Value("P2")},
                 {"PROD_NAME", Value("COFREX SYRUP")},
                 {"BATCHNUM", Value("B2")},
                 {"MRP_INCVAT", Value("N")},
                 {"PTR_INCVAT", Value("Y")}});
        m->CLOSE();
    }
};

TEST_F(VrqViewer, ShowsTheMonthsPriceFileWithoutMarkerRowsAndChangesMonth) {
    price_file();
    second_menu("VRQEMPTYMENUSEP", 31003, "123");
    frame().choose_menu(31302);
    Dialog d = robot->find(Match::cls("VIEWFILEWINDOWSEP"));
    EXPECT_EQ(d.window().caption(), "MRP/PTR Data File");
    EXPECT_EQ(d.text("MSTKCODE"), "123            ");  // the code as the run holds it
    EXPECT_FALSE(d.control("MSTKCODE").enabled());
    // The proposed day, 22 April, as the month/year edit holds it: April 2014.
    EXPECT_EQ(d.text("MTRANDATE"), "04/2014");
    EXPECT_EQ(rt::access(Value(&d.control("MTRANDATE")), "VALUE"_sym).date_value(), rt::ymd_to_day(2014, 4, 1));
    // The code 123 is shown as 0123: the file of April 2014 is M0123044.Dbf.
    d.click("PBSHOW");
    EXPECT_EQ(boxes(), std::vector<std::string>{});
    EXPECT_EQ(captions(d), (std::vector<std::string>{"Invoice No.", "Date", "Product", "Company", "Batch No.", "Expiry",
                                                     "PTS", "PTR", "MRP", "MRP Incl VAT", "PTR Incl VAT", "VAT"}));
    std::vector<std::string> r = rows(d);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].substr(0, 16), "B-101|01/04/2014");
    EXPECT_EQ(r[1].substr(0, 16), "B-102|30/04/2014");
    EXPECT_EQ(footer(d), "Total ->    2");
    EXPECT_EQ(d.control("PBSHOW").caption(), "&Change");
    EXPECT_FALSE(d.control("MTRANDATE").enabled());
    // The month edit holds the first day of the month now.
    EXPECT_EQ(rt::access(Value(&d.control("MTRANDATE")), "VALUE"_sym).date_value(), rt::ymd_to_day(2014, 4, 1));
    EXPECT_EQ(transfer::stockist_code(), "123            ");

    d.click("PBSHOW");  // "&Change"
    EXPECT_TRUE(grid(d).open_columns().empty());
    EXPECT_TRUE(d.control("MTRANDATE").enabled());
    EXPECT_EQ(d.control("PBSHOW").caption(), "&Show");
    // Another month without a file: the box, the window stays choosing.
    d.set("MTRANDATE", "05/2014");
    d.click("PBSHOW");
    EXPECT_EQ(boxes(), std::vector<std::string>{"error: File M0123054.Dbf Does not exist"});
    EXPECT_EQ(d.control("PBSHOW").caption(), "&Show");
    EXPECT_TRUE(grid(d).open_columns().empty());
    d.click("DESTROY");
    EXPECT_EQ(open_windows("VIEWFILEWINDOWSEP"), 0);
}

TEST_F(VrqViewer, SecondEditionShowsTheRFileAndPurchaseTransactionsNeedTheMasterFile) {
    auto r = tablestest::make_server("VRQRMRP", Value(2), Value(), Value("R0123044.Dbf"));
    add(*r, {{"RET_CODE", Value("0123")},
             {"PROD_NAME", Value("COFREX SYRUP")},
             {"PUR_QTY", Value(10.0)},
             {"FREE_QTY", Value(1.0)}});
    r->CLOSE();
    second_menu("VRQEMPTYMENUBRASKSEP", 31032, "0123");
    frame().choose_menu(31402);
    Dialog d = robot->find(Match::cls("VIEWFILEWINDOWSEP"));
    d.click("PBSHOW");
    EXPECT_EQ(boxes(), std::vector<std::string>{});
    EXPECT_EQ(captions(d)[4], "Qty");
    ASSERT_EQ(rows(d).size(), 1u);
    EXPECT_EQ(rows(d)[0].substr(0, 12), "COFREX SYRUP");
    EXPECT_EQ(footer(d), "Total ->    1");
    d.click("DESTROY");

    // Purchase transactions: the "T" file is there, its "D" file is not.
    old_table("T0123044.Dbf", {"STKCODE C 10 0", "PRODCD C 12 0", "BILLNO C 20 0"},
              {{{"STKCODE", Value("0123")}, {"PRODCD", Value("P1")}, {"BILLNO", Value("X1")}}});
    second_menu("VRQEMPTYMENUSEP", 31002, "0123");
    frame().choose_menu(31202);
    Dialog t = robot->find(Match::cls("VIEWFILEWINDOWSEP"));
    t.click("PBSHOW");
    EXPECT_EQ(boxes(), std::vector<std::string>{"error: File D0123044.Dbf Does not exist"});
    t.click("DESTROY");
}

TEST_F(VrqViewer, PurchaseTransactionsShowTheProductDescriptionOfTheMasterFile) {
    auto t = tablestest::make_server("VRQPST", Value(2), Value(), Value("T0123044.Dbf"));
    add(*t, {{"STKCODE", Value("0123")},
             {"PRODCD", Value("P1")},
             {"BILLNO", Value("PB-7")},
             {"TRANDATE", date(2014, 4, 3)},
             {"BATCHNO", Value("B1")},
             {"UNITS", Value(12)},
             {"PRICE", Value(15.5)}});
    add(*t, {{"STKCODE", Value("0123")}, {"PRODCD", Value("P 9")}, {"BILLNO", Value("PB-8")}});  // not in the master
    add(*t, {{"STKCODE", Value("9999")}, {"BILLNO", Value("COUNT")}});
    t->CLOSE();
    auto m = tablestest::make_server("VRQPPD", Value(2), Value(), Value("D0123044.Dbf"));
    add(*m, {{"STKCODE", Value("0123")}, {"PRODCD", Value("P1")}, {"PRODDESC", Value("PARACIP 500 TAB")}});
    m->CLOSE();
    second_menu("VRQEMPTYMENUSEP", 31002, "0123");
    frame().choose_menu(31202);
    Dialog d = robot->find(Match::cls("VIEWFILEWINDOWSEP"));
    d.click("PBSHOW");
    EXPECT_EQ(boxes(), std::vector<std::string>{});
    EXPECT_EQ(captions(d), (std::vector<std::string>{"Bill No.", "Date", "Prod Desc.", "Batch No.", "Qty.", "Rate",
                                                     "Remarks"}));
    std::vector<std::string> r = rows(d);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], "PB-7|03/04/2014|PARACIP 500 TAB|B1|12|15.50|");
    EXPECT_EQ(r[1], "PB-8|/  /|||0|0.00|");  // no description
    d.click("DESTROY");
}

// Maximised, the grid takes the room the window gains and gives it back;
// the column captions the grid showed in the status bar go with it.
TEST_F(VrqViewer, TheGridFollowsTheWindowsSizeAndItsCaptionsGoWithIt) {
    price_file();
    // A main window larger than the viewer.
    robot->backend().screen = {1280, 1024};
    main->set_rect({0, 0, 1280, 1024});
    second_menu("VRQEMPTYMENUSEP", 31003, "123");
    frame().choose_menu(31302);
    Dialog d = robot->find(Match::cls("VIEWFILEWINDOWSEP"));
    d.click("PBSHOW");
    ASSERT_EQ(boxes(), std::vector<std::string>{});
    gui::WINDOW& w = d.window();
    rt::Ref<gui::WINDOW> keep(&w);
    gui::BBROWSER& g = grid(d);
    const gui::Rect laid = g.rect();
    const gui::Size before = w.client_size();
    auto room_right = [&] { return w.client_size().width - g.rect().right(); };
    auto room_below = [&] { return w.client_size().height - g.rect().bottom(); };
    const int right = room_right(), below = room_below();
    w.show_window(gui::kShowMaximized);  // the frame's maximise button
    ASSERT_GT(w.client_size().width, before.width + 50);
    ASSERT_GT(w.client_size().height, before.height + 50);
    EXPECT_EQ(room_right(), right);
    EXPECT_EQ(room_below(), below);
    EXPECT_EQ(g.rect().x, laid.x);
    EXPECT_EQ(g.rect().y, laid.y);
    // Back to its own size: the grid's own again, never smaller.
    w.set_rect({w.rect().x, w.rect().y, w.rect().width - w.client_size().width + before.width,
                w.rect().height - w.client_size().height + before.height});
    EXPECT_EQ(g.rect(), laid);
    w.set_rect({w.rect().x, w.rect().y, w.rect().width / 2, w.rect().height / 2});
    EXPECT_EQ(g.rect(), laid);
    // The last column's caption, left in the status bar by the month shown
    // again, goes with the viewer (closed by its frame's close box: no
    // click on the program's controls); a message shown after it stays.
    d.click("PBSHOW");  // "&Change"
    d.click("PBSHOW");
    EXPECT_EQ(main->status_bar->message(), "VAT");
    rt::send(w, "DESTROY"_sym);
    EXPECT_EQ(main->status_bar->messages[gui::kStatusError], "");
    frame().choose_menu(31302);
    Dialog again = robot->find(Match::cls("VIEWFILEWINDOWSEP"));
    again.click("PBSHOW");
    rt::send(Value(main), "STATUSMESSAGE"_sym, {Value("Please Wait....."), Value(4)});
    rt::send(again.window(), "DESTROY"_sym);
    EXPECT_EQ(main->status_bar->messages[gui::kStatusError], "Please Wait.....");
}

TEST_F(VrqViewer, NoMonthIsRefused) {
    second_menu("VRQEMPTYMENUSEP", 31001, "0123");
    frame().choose_menu(31102);
    Dialog d = robot->find(Match::cls("VIEWFILEWINDOWSEP"));
    EXPECT_EQ(d.window().caption(), "Sales Transaction File");
    d.set("MTRANDATE", "\b");
    d.click("PBSHOW");
    EXPECT_EQ(boxes(), std::vector<std::string>{"error: Enter Transaction Month/Year"});
    EXPECT_EQ(d.focus_name(), "MTRANDATE");
    d.click("DESTROY");
}

}  // namespace

namespace {

TEST_F(VrqViewer, FullProductViewerShowsTheCompanysFileForItsOwnCode) {
    price_file();
    rt::dyn::set_public("GCSTOCKIST"_sym, Value("0123"));
    auto w = rt::create("VIEWFILEWINDOW"_sym, {Value(main)});
    rt::send(*w, "SHOW"_sym, {Value("M"), Value("MRP/PTR Data File")});
    Dialog d = robot->find(Match::cls("VIEWFILEWINDOW"));
    EXPECT_EQ(d.window().caption(), "MRP/PTR Data File");
    EXPECT_EQ(d.text("MSTKCODE"), "0123");
    d.click("PBSHOW");
    EXPECT_EQ(boxes(), std::vector<std::string>{});
    EXPECT_EQ(rows(d).size(), 2u);
    EXPECT_EQ(footer(d), "Total ->    2");
    // The transfer edition's stockist code is not touched.
    EXPECT_EQ(transfer::stockist_code(), "");
    d.click("DESTROY");
    rt::dyn::release_public("GCSTOCKIST"_sym);
}

}  // namespace

namespace {

// A closed viewer lets go of itself and of its controls: once the window
// is destroyed, the references the test holds are the only ones left, for
// each viewer of the menus, shown or not.
TEST_F(VrqViewer, ClosingTheViewerFreesTheWindowAndItsControls) {
    price_file();
    second_menu("VRQEMPTYMENUSEP", 31003, "123");
    for (const bool show : {false, true}) {
        SCOPED_TRACE(show ? "shown" : "not shown");
        frame().choose_menu(31302);
        rt::Ref<gui::WINDOW> window;
        std::vector<rt::Ref<gui::CONTROL>> controls;
        {
            Dialog d = robot->find(Match::cls("VIEWFILEWINDOWSEP"));
            window = rt::Ref<gui::WINDOW>(&d.window());
            controls.assign(window->controls().begin(), window->controls().end());
            ASSERT_EQ(controls.size(), 7u);
            if (show) {
                d.click("PBSHOW");
                ASSERT_EQ(footer(d), "Total ->    2");
            }
            d.click("DESTROY");
        }
        EXPECT_EQ(open_windows("VIEWFILEWINDOWSEP"), 0);
        EXPECT_EQ(window->ref_count(), 1) << "something still holds the closed window";
        window.reset();
        for (const auto& c : controls) EXPECT_EQ(c->ref_count(), 1) << c->name_symbol().name();
    }
    EXPECT_EQ(boxes(), std::vector<std::string>{});
}

}  // namespace
