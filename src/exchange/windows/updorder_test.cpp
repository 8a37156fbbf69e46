// The purchase order window over a company's order book and the service's
// tables: the pending items with and without reload, the download asked of
// the service program and waited for (what it says when the wait does not
// end well), the UPC and price lists of the current item, an offer taken
// by a double click with the last purchase from that supplier, the
// selection commands, only the UPC cell editable, the upload writing
// Orders.CSV and closing the window, and the offers asked of a real HTTPS
// server stored, or an answer that is no answer said and none stored.
#include "exchange/windows/updorder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "exchange/online/companion.h"
#include "exchange/windows/register.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.h"
#include "platform/gui/robot.h"
#include "platform/net/test_servers.h"
#include "tables/testkit.h"
#include "ui/windecl.h"

namespace updorder_test {

// A main window whose OMBRELMAIN records its arguments and answers how the
// service program's wait ended.
class TESTORDERMAIN : public rt::Object {
    RT_CLASS(TESTORDERMAIN)
public:
    static std::vector<std::vector<std::string>>& calls() {
        static std::vector<std::vector<std::string>> c;
        return c;
    }
    static int& answer() {
        static int a = 0;
        return a;
    }
    rt::Value OMBRELMAIN(rt::Args a) {
        std::vector<std::string> words;
        for (size_t i = 0; i < a.size(); ++i)
            words.push_back(a[i].is_number() ? std::to_string(a[i].as_int()) : rt::string_or_empty(a[i]));
        calls().push_back(words);
        return rt::Value(answer());
    }
    rt::Value STATUSMESSAGE(rt::Args) { return rt::Value(); }
};

}  // namespace updorder_test

const rt::Class& updorder_test::TESTORDERMAIN::static_class() {
    using M = updorder_test::TESTORDERMAIN;
    static const rt::Class& c = rt::ClassDef<M>("TESTORDERMAIN")
                                    .creatable()
                                    .method("OMBRELMAIN", &M::OMBRELMAIN)
                                    .method("STATUSMESSAGE", &M::STATUSMESSAGE)
                                    .build();
    return c;
}

namespace {

using namespace tablestest;
using exchange_windows::UPDORDER;
using gui::test::Dialog;
using gui::test::Match;
using updorder_test::TESTORDERMAIN;

class OrderWindow : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    std::unique_ptr<gui::test::Robot> robot;
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_windows::register_classes();
        TESTORDERMAIN::static_class();
        GOMAINWINDOW = Value(rt::create("TESTORDERMAIN"_sym));
        TESTORDERMAIN::calls().clear();
        TESTORDERMAIN::answer() = static_cast<int>(exchange_online::CompanionWait::Finished);
        robot = std::make_unique<gui::test::Robot>();
        auto pd = open("PRODUCT", Value(2), Value("PD_CD"));
        add(*pd, {{"PDCODE", Value("P000017")}, {"PDNAME", Value("PARACETAMOL 500")}, {"PDPACKING", Value("10'S")},
                  {"UPC", Value("8901234567890")}});
        add(*pd, {{"PDCODE", Value("P18")}, {"PDNAME", Value("CROCIN")}, {"PDPACKING", Value("15'S")}});
        pd->CLOSE();
        auto sup = open("SUPPLIER", Value(2), Value("SU_CD"));
        add(*sup, {{"SUCODE", Value("S01")}, {"SUNAME", Value("MEHTA PHARMA")}, {"ESUP", Value("OMB-MEHTA")},
                   {"SUCREDITDY", Value(0)}});
        add(*sup, {{"SUCODE", Value("S02")}, {"SUNAME", Value("LOCAL AGENCY")}});
        sup->CLOSE();
        auto book = open("C_FDDTL", Value(2), Value("FD_NO"));
        struct Item {
            const char* series;
            int no;
            const char* product;
            const char* supplier;
            bool ordered;
            int invoice;
        };
        for (const Item& i : {Item{"F", 1, "P000017", "S01", false, 0}, Item{"F", 2, "P18", "S02", true, 0},
                              Item{"F", 3, "P18", "S02", true, 7}, Item{"X", 4, "P000017", "S01", false, 0}})
            add(*book, {{"FDSR", Value(i.series)}, {"FDSSR", Value("A")}, {"FDSEQNO", Value(i.no)},
                        {"FDISEQNO", Value(1)}, {"PDCD", Value(i.product)}, {"SUPCD", Value(i.supplier)},
                        {"QTY1", Value(5)}, {"QTY2", Value(1)}, {"RATE", Value(12.5)}, {"ORDERED", Value(i.ordered)},
                        {"INVSR", Value(i.invoice ? "P" : "")}, {"INVSEQNO", Value(i.invoice)},
                        {"FDDATE", date(2026, 12, 28)}});
        book->CLOSE();
        auto eu = open("EUPC", Value(2));
        add(*eu, {{"ITEMCODE", Value("M-17")}, {"UPC", Value("8901234567890")}, {"SKU", Value("PARA 500 TAB")},
                  {"PDNAME", Value("PARACETAMOL 500")}});
        eu->CLOSE();
        auto eo = open("EORDER", Value(2));
        add(*eo, {{"ESUP", Value("OMB-MEHTA")}, {"UPC", Value("8901234567890")}, {"RATE", Value(9.5)},
                  {"STOCKQTY", Value(4)}, {"STOCKIN", Value("1")}});
        eo->CLOSE();
        // The last purchase of the product from Mehta.
        auto st = open("C_STOCK", Value(2));
        add(*st, {{"STSTOCKIST", Value("S01")}, {"PDCD", Value("P000017")}, {"STSR", Value("P")},
                  {"STSEQSR", Value("A")}, {"STSEQNO", Value(8)}, {"STDATE", date(2026, 11, 2)},
                  {"TOTQTY1", Value(40)}, {"SCHBASEQTY", Value(10)}, {"SCHFREEQTY", Value(1)},
                  {"DISCRT", Value(2.5)}, {"BHNO", Value("B1")}});
        st->CLOSE();
        auto pi = open("C_PIHDR", Value(2));
        add(*pi, {{"PHSSR", Value("A")}, {"PHSEQNO", Value(8)}, {"SUPCD", Value("S01")}});
        pi->CLOSE();
        auto bh = open("BATCH", Value(2));
        add(*bh, {{"BHPDCODE", Value("P000017")}, {"BHNO", Value("B1")}, {"BHMRP", Value(25.5)}});
        bh->CLOSE();
    }
    void TearDown() override {
        robot.reset();
        GOMAINWINDOW = Value();
    }
    rt::Ref<UPDORDER> window;
    Dialog open_window(bool reload) {
        ui.yes_no_answers = {reload};
        window = rt::ref_cast<UPDORDER>(rt::create("UPDORDER"_sym, {GOMAINWINDOW}));
        rt::send(*window, "SHOW"_sym);
        return robot->find(Match::cls("UPDORDER"));
    }
    std::vector<std::string> items() {
        std::vector<std::string> out;
        for (const Value& r : window->AOMBRELARRAY.array_value())
            out.push_back(std::to_string(r.array_value().get(7).as_int()) + (rt::is_true(r.array_value().get(1)) ? "+" : "-"));
        return out;
    }
    gui::BARRAYSERVER& rows_of(const Value& s) { return *dynamic_cast<gui::BARRAYSERVER*>(s.object_value()); }
    Value on(const char* grid) {
        rt::Ref<gui::CONTROLEVENT> ev(new gui::CONTROLEVENT);
        ev->control = ui::control(*window, rt::Symbol(grid));
        return Value(ev);
    }
    std::string panel(const char* member) {
        return shown(rt::access(ui::control(*window, rt::Symbol(member)), "VALUE"_sym));
    }
    std::string file(const std::string& name) {
        std::ifstream in(dir.file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(OrderWindow, PendingItemsTheDownloadAskedAndTheListsOfTheFirstItem) {
    Dialog w = open_window(false);
    EXPECT_EQ(w.window().caption(), "Upload Order ");
    EXPECT_EQ(items(), (std::vector<std::string>{"1+"}));  // series F, not ordered, not invoiced
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Reload Orders");
    EXPECT_EQ(ui.shown[0].text, "Do You Wish to Reload Pending Orders");
    ASSERT_EQ(TESTORDERMAIN::calls().size(), 1u);
    const std::vector<std::string>& call = TESTORDERMAIN::calls()[0];
    ASSERT_EQ(call.size(), 9u);
    EXPECT_EQ(call[3], "BRASKORDERDOWNLOAD");
    EXPECT_EQ(call[4], "TRUE");
    EXPECT_EQ(call[8], std::to_string(exchange_online::kDownloadWaitMs));  // waited for, at most a minute
    EXPECT_EQ(window->download_note, "");

    const rt::Array row = window->AOMBRELARRAY.array_value().get(1).array_value();
    EXPECT_EQ(shown(row.get(3)), "PARACETAMOL 500");
    EXPECT_EQ(shown(row.get(13)), "62.50");
    EXPECT_EQ(shown(row.get(14)), "8901234567890");
    EXPECT_EQ(shown(row.get(15)), "OMB-MEHTA");
    EXPECT_EQ(shown(row.get(16)), "S01");

    gui::BARRAYSERVER& upcs = rows_of(window->OUPCARRSERVER);
    ASSERT_EQ(upcs.last_rec(), 1);
    EXPECT_EQ(shown(rt::access(window->OUPCARRSERVER, "SKU"_sym)), "PARA 500 TAB");
    gui::BARRAYSERVER& prices = rows_of(window->OPRICEARRSERVER);
    ASSERT_EQ(prices.last_rec(), 1);
    EXPECT_EQ(shown(rt::access(window->OPRICEARRSERVER, "SUPPLIER"_sym)), "MEHTA PHARMA");
    EXPECT_EQ(shown(rt::access(window->OPRICEARRSERVER, "INSUF"_sym)), "I");  // 4 in stock for 5 + 1
    EXPECT_EQ(shown(rt::access(window->OPRICEARRSERVER, "LCOST"_sym)), "9.50");
    w.click("PBEXIT");
    EXPECT_FALSE(w.is_open());
}

TEST_F(OrderWindow, ReloadBringsBackOrderedItemsAndAFailedDownloadIsSaid) {
    struct Case {
        exchange_online::CompanionWait how;
        const char* says;  // "" for nothing
    } cases[] = {{exchange_online::CompanionWait::NotAsked, ""},
                 {exchange_online::CompanionWait::TimedOut, "did not finish within 60 seconds"},
                 {exchange_online::CompanionWait::Failed, "ended with an error"},
                 {exchange_online::CompanionWait::NotFound, "not in the program folder"},
                 {exchange_online::CompanionWait::Stopped, "was stopped"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        TESTORDERMAIN::answer() = static_cast<int>(c.how);
        ui.shown.clear();
        Dialog w = open_window(true);
        // Ordered but not yet invoiced comes back; ordered and invoiced does not.
        EXPECT_EQ(items(), (std::vector<std::string>{"1+", "2+"}));
        if (*c.says) {
            ASSERT_EQ(ui.shown.size(), 2u);
            EXPECT_NE(ui.shown[1].text.find(c.says), std::string::npos) << ui.shown[1].text;
            EXPECT_NE(ui.shown[1].text.find("the lists show the offers as the tables held them"), std::string::npos);
        } else {
            EXPECT_EQ(ui.shown.size(), 1u);
        }
        // Whatever the wait said, the lists show what the tables hold.
        EXPECT_EQ(rows_of(window->OPRICEARRSERVER).last_rec(), 1);
        w.click("PBEXIT");
    }
}

TEST_F(OrderWindow, SelectionCommandsAndOnlyTheUpcCellEdits) {
    Dialog w = open_window(true);
    w.click("PBDESELECTALL");
    EXPECT_EQ(items(), (std::vector<std::string>{"1-", "2-"}));
    w.click("PBSELECT");  // the current row, the first
    EXPECT_EQ(items(), (std::vector<std::string>{"1+", "2-"}));
    w.click("PBINVERTALL");
    EXPECT_EQ(items(), (std::vector<std::string>{"1-", "2+"}));
    // Select Supplier offers the one supplier with a service id, ticked;
    // the items of that supplier end selected, the other not.
    rt::Array offered;
    ui.on_select = [&](const rt::Array& choices, const rt::Array&) {
        offered = choices;
        return true;
    };
    w.click("PBSUPPLIERLIST");
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(shown(offered.get(1).array_value().get(1)), "MEHTA PHARMA");
    EXPECT_EQ(items(), (std::vector<std::string>{"1+", "2-"}));

    auto* grid = dynamic_cast<gui::BBROWSER*>(ui::control(*window, "ODCPRODUCTLISTBROWSER"_sym).object_value());
    ASSERT_TRUE(grid);
    auto edit = [&](int mode, int column) {
        rt::Ref<gui::CELLEDITEVENT> e(new gui::CELLEDITEVENT);
        rt::Ref<gui::BCELL> cell(new gui::BCELL);
        cell->COLUMN = column;
        e->EDITMODE = mode;
        e->EDITCELL = Value(cell);
        e->CONTROL_ = Value(grid);
        return window->CELLEDIT({Value(e)});
    };
    EXPECT_TRUE(rt::is_true(edit(2, 14)));   // UPC, counting the columns not shown
    EXPECT_FALSE(rt::is_true(edit(2, 10)));  // Qty
    EXPECT_FALSE(rt::is_true(edit(1, 3)));
    w.click("PBEXIT");
}

TEST_F(OrderWindow, AnOfferTakenShowsTheLastPurchaseAndTheUploadWritesTheOrders) {
    Dialog w = open_window(false);
    rows_of(window->OPRICEARRSERVER).go_top();
    window->CELLDOUBLECLICK({on("ODCPRICEBROWSER")});
    const rt::Array row = window->AOMBRELARRAY.array_value().get(1).array_value();
    EXPECT_EQ(shown(row.get(12)), "9.50");
    EXPECT_EQ(shown(row.get(13)), "47.50");  // 9.5 x 5, whatever the free quantity
    EXPECT_EQ(shown(row.get(16)), "MEHTA PHARMA");
    // The panel: the newest purchase from Mehta, its batch's MRP as the rate.
    EXPECT_EQ(panel("ODCMLRDATE"), "20261102");
    EXPECT_EQ(panel("ODCMLRSUPRATE"), "25.50");
    EXPECT_EQ(panel("ODCMLRTOTQTY"), "40.00");
    EXPECT_EQ(panel("ODCMLRDISCRT"), "2.50");
    EXPECT_EQ(panel("ODCMLRBASEQTY"), "10.00");
    EXPECT_EQ(panel("ODCMLRFREEQTY"), "1.00");

    // A double click on the order list toggles the item and reloads its lists.
    window->CELLDOUBLECLICK({on("ODCPRODUCTLISTBROWSER")});
    EXPECT_EQ(items(), (std::vector<std::string>{"1-"}));
    EXPECT_EQ(rows_of(window->OPRICEARRSERVER).last_rec(), 1);
    window->CELLDOUBLECLICK({on("ODCPRODUCTLISTBROWSER")});

    TESTORDERMAIN::calls().clear();
    w.click("PBUPLOADORDER");
    EXPECT_FALSE(w.is_open());
    // Numbered after the last entry of series F/A (3), one number for the upload.
    EXPECT_EQ(file("Orders.CSV"),
              "WFAXXXXXXXXX4|28/12/2026|OMB-MEHTA||8901234567890|P000017|PARACETAMOL 500|10'S|5.00|1.00|\r\n");
    ASSERT_EQ(TESTORDERMAIN::calls().size(), 1u);
    EXPECT_EQ(TESTORDERMAIN::calls()[0][3], "ORDERS_UPLOADORDERBULK");
    auto book = open("C_FDDTL", Value(2), Value("FD_NO"));
    ASSERT_TRUE(book->seek(Value("FA000001000001"), false));
    EXPECT_EQ(rt::alltrim(text(*book, "SUPID")), "OMB-MEHTA");
    book->CLOSE();
}

// The offers of the order's UPCs asked of the service: a whole answer is
// stored without a word; an empty answer, an error text or a page sent
// with status 200 is said in one box with what the service said, and no
// offer is stored.
TEST_F(OrderWindow, AnAnswerThatIsNoAnswerIsSaidAndStoresNoOffer) {
    const std::string offer =
        "OMB-MEHTA|8901234567890|AB12|Paracetamol 500 Tab|10's|9.25|0|0|0|0|||||28/12/2026 14:05:00|20|40||0\r\n";
    struct Case {
        const char* path;
        std::string body, says;  // "" for nothing
    } cases[] = {
        {"/svc", offer, ""},
        {"/empty", "", "it was empty"},
        {"/err", "ERROR: Invalid user or password", "it is no list of offers: \"ERROR: Invalid user or password\""},
        {"/page", "<html><head><title>Service Temporarily Unavailable</title></head><body>503</body></html>",
         "it is a web page: \"Service Temporarily Unavailable\""},
    };
    std::string json = "{";
    for (const Case& c : cases)
        json += (json.size() > 1 ? ", " : "") + nettest::json_text(std::string(c.path) + "/COMPARESUPPLIERSSTR") +
                ": {\"body\": " + nettest::json_text(c.body) + "}";
    nettest::Certificate::trust();
    nettest::HttpServer server;
    server.start_https(json + "}");
    const auto offers = [&] {
        auto eo = open("EORDER", Value(true));
        std::vector<std::string> out;
        for (eo->go_top(); !eo->eof(); eo->skip(1))
            out.push_back(rt::alltrim(text(*eo, "ESUP")) + " " + shown(eo->get("RATE"_sym)));
        eo->CLOSE();
        return out;
    };
    Dialog w = open_window(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ::setenv("VRQ_ORDER_SERVICE_URL", server.url(c.path).c_str(), 1);
        const std::vector<std::string> before = offers();
        ui.shown.clear();
        rt::send(*window, "FILLDATAINTABLE"_sym, {window->AOMBRELARRAY});
        if (c.says.empty()) {
            EXPECT_TRUE(ui.shown.empty());
            std::vector<std::string> after = before;
            after.push_back("OMB-MEHTA 9.25");
            EXPECT_EQ(offers(), after);
            continue;
        }
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].caption, "Upload Order");
        EXPECT_EQ(ui.shown[0].text,
                  "COMPARESUPPLIERSSTR: the online service's answer was refused, nothing of it was "
                  "taken: " +
                      c.says + ": no offer was stored");
        EXPECT_EQ(offers(), before);
    }
    ::unsetenv("VRQ_ORDER_SERVICE_URL");
    // The UPCs of the order's items were asked, each followed by "|".
    const auto got = server.requests();
    ASSERT_EQ(got.size(), std::size(cases));
    EXPECT_NE(got[0].find("[\"upcs\", \"8901234567890       |\"]"), std::string::npos) << got[0];
    w.click("PBEXIT");
}

TEST_F(OrderWindow, NothingToUploadIsSaidAndStartsNothing) {
    Dialog w = open_window(false);
    w.click("PBDESELECTALL");
    TESTORDERMAIN::calls().clear();
    ui.shown.clear();
    w.click("PBUPLOADORDER");
    EXPECT_FALSE(w.is_open());
    EXPECT_TRUE(TESTORDERMAIN::calls().empty());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "No selected item has both a UPC and a supplier: no order was uploaded");
}

}  // namespace
