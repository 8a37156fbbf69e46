// The supplier comparison window against a real HTTPS server on 127.0.0.1:
// the products of the chosen groups that carry a UPC, a request lodged and
// its reference id kept and listed, the answers fetched by that id and
// kept with it, an immediate comparison, the cached offers shown again
// without a download, a service that is down said with its reason, and
// malformed answers (a line with a "|" inside a name, a reference id too
// long for OMREF, an error text or a page for a reference id, offers from
// a supplier the master does not carry or for a product not asked, values
// no column may hold) refused with nothing shown or kept.
#include "exchange/windows/updcompwin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "exchange/windows/register.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/listbox.h"
#include "platform/gui/robot.h"
#include "platform/net/test_servers.h"
#include "tables/testkit.h"
#include "ui/windecl.h"

namespace {

using namespace tablestest;
using exchange_windows::UPDCOMPWIN;
using gui::test::Dialog;
using gui::test::Match;
using nettest::Certificate;
using nettest::HttpServer;

const char* kMehta =
    "SUP001|8901234567890|AB12|Paracetamol 500 Tab|10's|12.50|10|1|5|0|01/12/2026|31/03/2027|Buy 10 get 1|-1|"
    "28/12/2026 14:05:00|20.00|150||1";
// kMehta with a next-fetch flag of eleven digits.
const std::string kFlagPastItsColumn =
    std::string(kMehta).substr(0, std::string(kMehta).rfind('|') + 1) + "12345678901";
const char* kPiped = "SUP002|8901234567890|Z7|Cough Syrup | Sugar Free|100ml|45|0|0|0|0|||||01/12/2026|60|3||0";

// Answers sent with status 200 that no view may show or keep: an error
// text, a page or nothing for a reference id; offers from a supplier the
// master does not carry, for a product not asked (by product: the other
// group's; by reference: one no product carries), a scheme percentage
// below 0 and a scheme from 31/12/9999 back to 01/01/0001.
const char* kStranger = "SUP009|8901234567890|Q1|Paracetamol 500|10's|11|0|0|0|0|||||28/12/2026 14:05:00|20|10||0";
const char* kOtherProduct = "SUP001|8901234567891|Q2|Cough Syrup|100ml|45|0|0|0|0|||||28/12/2026 14:05:00|60|10||0";
const char* kNoProduct = "SUP001|8901234567999|Q3|Unknown|1|5|0|0|0|0|||||28/12/2026 14:05:00|6|1||0";
const char* kBelowZero =
    "SUP001|8901234567890|AB12|Paracetamol 500 Tab|10's|12.50|10|1|5|-2|01/12/2026|31/03/2027||1||20|150||1";
const char* kBackwards =
    "SUP001|8901234567890|AB12|Paracetamol 500 Tab|10's|12.50|10|1|5|0|31/12/9999|01/01/0001||1||20|150||1";

std::string not_for_the_request() {
    using nettest::json_text;
    const auto at = [](const std::string& path, const std::string& body) {
        return json_text(path) + ": {\"body\": " + json_text(body) + "}";
    };
    return at("/err/COMPARESUPPLIERSREQUEST", "ERROR: Invalid user or password\r\n") + ", " +
           at("/page/COMPARESUPPLIERSREQUEST", "<html><head><title>404 Not Found</title></head></html>") + ", " +
           at("/empty/COMPARESUPPLIERSREQUEST", "") + ", " +
           at("/stranger/COMPARESUPPLIERSSTR", std::string(kMehta) + "\r\n" + kStranger + "\r\n") + ", " +
           at("/other/COMPARESUPPLIERSSTR", std::string(kMehta) + "\r\n" + kOtherProduct + "\r\n") + ", " +
           at("/other/COMPARESUPPLIERSRESPONSESTR", std::string(kMehta) + "\r\n" + kNoProduct + "\r\n") + ", " +
           at("/below/COMPARESUPPLIERSRESPONSESTR", kBelowZero) + ", " +
           at("/back/COMPARESUPPLIERSRESPONSESTR", kBackwards);
}

std::string answers() {
    return std::string("{\"/svc/COMPARESUPPLIERSREQUEST\": {\"body\": \"REF-7\\r\\n\"},") +
           " \"/huge/COMPARESUPPLIERSSTR\": {\"size\": 419430400, \"announce\": false}," +
           " \"/many/COMPARESUPPLIERSSTR\": {\"size\": 600000, \"announce\": false, \"line\": \"not|an|offer\"}," +
           " \"/svc/COMPARESUPPLIERSSTR\": {\"body\": \"" + kMehta + "\\r\\n\"}," +
           " \"/piped/COMPARESUPPLIERSSTR\": {\"body\": \"" + kMehta + "\\r\\n" + kPiped + "\\r\\n\"}," +
           " \"/piped/COMPARESUPPLIERSREQUEST\": {\"body\": \"REF-" + std::string(47, '7') + "\\r\\n\"}," +
           " \"/svc/COMPARESUPPLIERSRESPONSESTR\": {\"body\": \"" + kMehta + "\\r\\n\"}," +
           " \"/piped/COMPARESUPPLIERSRESPONSESTR\": {\"body\": \"" + kMehta + "\\r\\n" + kFlagPastItsColumn +
           "\\r\\n\"}," + " \"/down/COMPARESUPPLIERSSTR\": {\"status\": 503, \"body\": \"Service Unavailable\"}," +
           not_for_the_request() + "}";
}

class CompareWindow : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    std::unique_ptr<gui::test::Robot> robot;
    HttpServer server;
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_windows::register_classes();
        Certificate::trust();
        server.start_https(answers());
        ::setenv("VRQ_ORDER_SERVICE_URL", server.url("/svc").c_str(), 1);
        set_global("OBRIXCODE"_sym, Value("STORE0042"));
        set_global("OBRIXPASSWORD"_sym, Value("s3cret&x"));
        set_global("CURRENTDATE"_sym, date(2026, 12, 29));
        robot = std::make_unique<gui::test::Robot>();
        auto gp = open("GROUP", Value(2), Value("GP_CD"));
        add(*gp, {{"GPCODE", Value("G1")}, {"GPNAME", Value("ANALGESICS")}});
        add(*gp, {{"GPCODE", Value("G2")}, {"GPNAME", Value("SYRUPS")}});
        gp->CLOSE();
        auto pd = open("PRODUCT", Value(2), Value("PD_CD"));
        add(*pd, {{"PDCODE", Value("P1")}, {"PDNAME", Value("PARACETAMOL 500")}, {"PDGPCODE", Value("G1")},
                  {"UPC", Value("8901234567890")}});
        add(*pd, {{"PDCODE", Value("P2")}, {"PDNAME", Value("ASPIRIN")}, {"PDGPCODE", Value("G1")}});
        add(*pd, {{"PDCODE", Value("P3")}, {"PDNAME", Value("COUGH SYRUP")}, {"PDGPCODE", Value("G2")},
                  {"UPC", Value("8901234567891")}});
        pd->CLOSE();
        auto sup = open("SUPPLIER", Value(2), Value("SU_CD"));
        add(*sup, {{"SUCODE", Value("S01")}, {"SUNAME", Value("  MEHTA PHARMA ")}, {"ESUP", Value("SUP001")},
                   {"SUCREDITDY", Value(30)}});
        sup->CLOSE();
    }
    void TearDown() override {
        ::unsetenv("VRQ_ORDER_SERVICE_URL");
        robot.reset();
    }
    rt::Ref<UPDCOMPWIN> window;
    Dialog open_window() {
        window = rt::ref_cast<UPDCOMPWIN>(rt::create("UPDCOMPWIN"_sym, {GOMAINWINDOW}));
        rt::send(*window, "SHOW"_sym);
        return robot->find(Match::cls("UPDCOMPWIN"));
    }
    // Group G1 ticked, then every product offered ticked.
    std::vector<std::string> choose_products() {
        window->PBGROUPLIST({Value(false)});
        for (const Value& g : window->MACRNGARR.array_value())
            g.array_value().at(2) = Value(rt::alltrim(rt::string_or_empty(g.array_value().get(1))) == "G1");
        std::vector<std::string> offered;
        ui.on_select = [&](const rt::Array& choices, const rt::Array& rows) {
            for (const Value& c : choices) offered.push_back(rt::alltrim(rt::string_or_empty(c.array_value().get(1))));
            for (const Value& r : rows) r.array_value().at(2) = Value(true);
            return true;
        };
        window->PBSELECT();
        return offered;
    }
    gui::BARRAYSERVER& grid_rows() { return *dynamic_cast<gui::BARRAYSERVER*>(window->OPRICEARRSERVER.object_value()); }
    std::vector<std::string> shown_offers() {
        std::vector<std::string> out;
        gui::BARRAYSERVER& s = grid_rows();
        for (s.go_top(); !s.eof(); s.skip(1))
            out.push_back(shown(rt::access(window->OPRICEARRSERVER, "SUPPLIERID"_sym)) + " " +
                          shown(rt::access(window->OPRICEARRSERVER, "SUPPLIER"_sym)) + " " +
                          shown(rt::access(window->OPRICEARRSERVER, "CRDAYS"_sym)) + " " +
                          shown(rt::access(window->OPRICEARRSERVER, "STOCKAVAILABILITY"_sym)));
        return out;
    }
    std::vector<std::string> cache() {
        auto t = open("EREQUEST", Value(2));
        std::vector<std::string> out;
        for (t->go_top(); !t->eof(); t->skip(1))
            out.push_back(text(*t, "ESUP") + "/" + rt::alltrim(text(*t, "SUPCODE")) + "/" + rt::alltrim(text(*t, "REFID")) +
                          "/" + shown(t->get("ISNEXTF"_sym)) + "/" + text(*t, "STOCKIN"));
        t->CLOSE();
        return out;
    }
    Value box() { return rt::access(ui::control(*window, "ODCMREFID"_sym), "VALUE"_sym); }
    // A request whose answer was refused: the box empty, one box saying
    // why, no reference id kept in OMREF nor listed.
    void expect_no_reference(const std::string& why) {
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(box())), "");
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].caption, "Reference ID");
        EXPECT_EQ(ui.shown[0].text,
                  "No reference id was received:\r\nCOMPARESUPPLIERSREQUEST: the online service's "
                  "answer was refused, nothing of it was taken: " +
                      why);
        auto refs = open("OMREF", Value(2));
        EXPECT_TRUE(refs->go_top() && refs->eof());
        refs->CLOSE();
        auto* list = dynamic_cast<gui::LISTBOX*>(ui::control(*window, "ODCMREFLIST"_sym).object_value());
        ASSERT_TRUE(list);
        EXPECT_TRUE(list->items().empty());
    }
};

TEST_F(CompareWindow, ARequestItsReferenceAndTheAnswersFetchedByIt) {
    Dialog w = open_window();
    EXPECT_EQ(w.window().caption(), "Compare Supplier");
    EXPECT_EQ(choose_products(), (std::vector<std::string>{"PARACETAMOL 500"}));  // no UPC, no offer
    ui.shown.clear();
    w.click("PBSEND");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(box())), "REF-7");
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().caption, "Reference ID");
    EXPECT_EQ(ui.shown.back().text, "Your Ref Id Is:REF-7");
    // The list: "(" date ") " and the id; its value the id as stored.
    auto* list = dynamic_cast<gui::LISTBOX*>(ui::control(*window, "ODCMREFLIST"_sym).object_value());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->items().size(), 1u);
    EXPECT_NE(list->items()[0].text.find(") REF-7"), std::string::npos) << list->items()[0].text;
    EXPECT_EQ(list->items()[0].text.rfind("(", 0), 0u);
    list->select(1, false);
    w.click("PBGETDATA");  // a reference id in the box: by that id
    EXPECT_EQ(shown_offers(), (std::vector<std::string>{"SUP001 MEHTA PHARMA 30.00 Not Applicable"}));
    EXPECT_EQ(cache(), (std::vector<std::string>{"SUP001              /S01/REF-7/1/-"}));

    // What the server received: the UPC list led by the separator, the
    // login in the form body over TLS and never in the target.
    const auto got = server.requests();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NE(got[0].find("[\"upcs\", \"|8901234567890       \"]"), std::string::npos) << got[0];
    EXPECT_NE(got[1].find("[\"reference\", \"REF-7" + std::string(45, ' ') + "\"]"), std::string::npos) << got[1];
    for (const std::string& r : got) {
        EXPECT_NE(r.find("\"tls\": true"), std::string::npos);
        EXPECT_NE(r.find("\"query\": []"), std::string::npos);
        EXPECT_NE(r.find("[\"password\", \"s3cret&x\"]"), std::string::npos);
        const size_t at = r.find("\"target\": \"");
        ASSERT_NE(at, std::string::npos) << r;
        const std::string target = r.substr(at + 11, r.find('"', at + 11) - (at + 11));
        EXPECT_EQ(target.rfind("/svc/COMPARESUPPLIERS", 0), 0u) << target;
        EXPECT_EQ(target.find("s3cret"), std::string::npos) << target;
    }
    w.click("PBEXIT");
    EXPECT_FALSE(w.is_open());
}

TEST_F(CompareWindow, ByProductDownloadedOrFromTheCache) {
    Dialog w = open_window();
    choose_products();
    ui.yes_no_answers = {true, true, false};
    ui.shown.clear();
    w.click("PBGETDATA");  // no reference id: by product
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Download Current Data From Ombrel ?");
    EXPECT_EQ(shown_offers(), (std::vector<std::string>{"SUP001 MEHTA PHARMA 30.00 Not Applicable"}));
    w.click("PBGETDATA");  // downloaded again
    EXPECT_EQ(cache(), (std::vector<std::string>{"SUP001              /S01//0/-", "SUP001              /S01//0/-"}));
    const auto got = server.requests();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NE(got[0].find("[\"upcs\", \"8901234567890       |\"]"), std::string::npos) << got[0];
    // No: both downloads' rows from the cache, the stock code whole again.
    w.click("PBGETDATA");
    EXPECT_EQ(shown_offers(), (std::vector<std::string>{"SUP001 MEHTA PHARMA 30.00 Not Applicable",
                                                        "SUP001 MEHTA PHARMA 30.00 Not Applicable"}));
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(CompareWindow, AServiceThatIsDownIsSaidWithItsReason) {
    ::setenv("VRQ_ORDER_SERVICE_URL", server.url("/down").c_str(), 1);
    Dialog w = open_window();
    choose_products();
    ui.yes_no_answers = {true};
    ui.shown.clear();
    w.click("PBGETDATA");
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_NE(ui.shown[1].text.find("The offers could not be downloaded"), std::string::npos) << ui.shown[1].text;
    EXPECT_NE(ui.shown[1].text.find("503"), std::string::npos) << ui.shown[1].text;
    EXPECT_EQ(ui.shown[1].text.find("s3cret"), std::string::npos);
    EXPECT_TRUE(shown_offers().empty());
    EXPECT_TRUE(cache().empty());
    // Nothing ticked: no request is sent and the box stays empty.
    for (const Value& r : window->GPDRNGARRAY.array_value()) r.array_value().at(2) = Value(false);
    w.click("PBSEND");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(box())), "");
    EXPECT_TRUE(server.requests().size() == 1u);
}

// A malformed answer is refused whole, in one box naming the operation,
// the line and the field: an immediate comparison with a line whose name
// holds a "|" shows and keeps no offer, the whole one before it included;
// a reference id longer than OMREF keeps is neither shown nor kept.
TEST_F(CompareWindow, AMalformedAnswerShowsAndKeepsNothing) {
    ::setenv("VRQ_ORDER_SERVICE_URL", server.url("/piped").c_str(), 1);
    Dialog w = open_window();
    choose_products();
    ui.yes_no_answers = {true};
    ui.shown.clear();
    w.click("PBGETDATA");
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].text, "COMPARESUPPLIERSSTR: the online service's answer was refused, nothing of it was "
                                "taken: line 2 holds 20 fields, not 19");
    EXPECT_TRUE(shown_offers().empty());
    EXPECT_TRUE(cache().empty());

    ui.shown.clear();
    w.click("PBSEND");
    expect_no_reference("line 1 field 1 (the reference id) holds 51 characters, more than the 50 of REFID");
}

// The answers to a request fetched by its reference id are checked as
// well, the next-fetch flag against EREQUEST's ISNEXTF: one past it shows
// and keeps none of the answer.
TEST_F(CompareWindow, AnAnswerByReferenceWithAFlagPastItsColumnKeepsNothing) {
    Dialog w = open_window();
    choose_products();
    w.click("PBSEND");
    auto* list = dynamic_cast<gui::LISTBOX*>(ui::control(*window, "ODCMREFLIST"_sym).object_value());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->items().size(), 1u);
    list->select(1, false);
    ::setenv("VRQ_ORDER_SERVICE_URL", server.url("/piped").c_str(), 1);
    ui.shown.clear();
    w.click("PBGETDATA");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "COMPARESUPPLIERSRESPONSESTR: the online service's answer was refused, nothing of it "
                                "was taken: line 2 field 19 (the next-fetch flag) is 12345678901 and ISNEXTF holds at "
                                "most 9999999999");
    EXPECT_TRUE(shown_offers().empty());
    EXPECT_TRUE(cache().empty());
}

// An answer larger than any real one (400 MB) is refused with one box;
// so is one of many thousand bad lines, naming the first.
TEST_F(CompareWindow, AHugeAnswerOrManyBadLinesAreOneRefusal) {
    ::setenv("VRQ_ORDER_SERVICE_URL", server.url("/huge").c_str(), 1);
    Dialog w = open_window();
    choose_products();
    ui.yes_no_answers = {true, true};
    ui.shown.clear();
    w.click("PBGETDATA");
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].text,
              "The offers could not be downloaded:\r\nCOMPARESUPPLIERSSTR: no answer from the online service (the "
              "answer is larger than 64 MB, more than any real answer: it was refused)");
    EXPECT_TRUE(shown_offers().empty());
    EXPECT_TRUE(cache().empty());

    ::setenv("VRQ_ORDER_SERVICE_URL", server.url("/many").c_str(), 1);
    ui.shown.clear();
    w.click("PBGETDATA");
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].text, "COMPARESUPPLIERSSTR: the online service's answer was refused, nothing of it was "
                                "taken: line 1 holds 3 fields, not 19");
    EXPECT_TRUE(shown_offers().empty());
    EXPECT_TRUE(cache().empty());
}

// A reference id that is an error text, a page or nothing is neither kept
// in OMREF nor shown as one: the box says what the service said.
TEST_F(CompareWindow, AReferenceThatIsNoAnswerIsNeitherKeptNorShown) {
    struct Case {
        const char* path;
        std::string says;
    } cases[] = {
        {"/err", "it is no reference id: \"ERROR: Invalid user or password\""},
        {"/page", "it is a web page: \"404 Not Found\""},
        {"/empty", "it was empty"},
    };
    Dialog w = open_window();
    choose_products();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ::setenv("VRQ_ORDER_SERVICE_URL", server.url(c.path).c_str(), 1);
        ui.shown.clear();
        w.click("PBSEND");
        expect_no_reference(c.says);
    }
}

// Offers not tied to the request or past what their columns may hold are
// refused whole, by product and by reference alike: nothing shown, nothing
// cached, one box naming the line and the field.
TEST_F(CompareWindow, OffersNotForTheRequestShowAndKeepNothing) {
    Dialog w = open_window();
    choose_products();  // group G1: 8901234567890 alone
    w.click("PBSEND");
    auto* list = dynamic_cast<gui::LISTBOX*>(ui::control(*window, "ODCMREFLIST"_sym).object_value());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->items().size(), 1u);
    list->select(1, false);
    const std::string now = "COMPARESUPPLIERSSTR: the online service's answer was refused, nothing of it was taken: ";
    const std::string by_ref =
        "COMPARESUPPLIERSRESPONSESTR: the online service's answer was refused, nothing of it was taken: ";
    struct Case {
        const char* path;
        bool by_reference;
        std::string says;
    } cases[] = {
        {"/stranger", false,
         now + "line 2 field 1 (the supplier's id) is SUP009, the id of no supplier of the supplier master"},
        {"/other", false, now + "line 2 field 2 (the UPC) is 8901234567891, a product not asked for"},
        {"/other", true, by_ref + "line 2 field 2 (the UPC) is 8901234567999, a product not asked for"},
        {"/below", true, by_ref + "line 1 field 10 (the scheme percentage) is -2 and cannot be below 0"},
        {"/back", true,
         by_ref + "line 1 field 11 (the scheme start) is 31/12/9999, outside the dates 01/01/1900 to 31/12/2099"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.by_reference ? " by reference" : " by product"));
        ::setenv("VRQ_ORDER_SERVICE_URL", server.url(c.path).c_str(), 1);
        // By product with the reference box empty; by reference with it set.
        rt::assign(ui::control(*window, "ODCMREFID"_sym), "VALUE"_sym, Value(c.by_reference ? "REF-7" : ""));
        ui.yes_no_answers = {true};
        ui.shown.clear();
        w.click("PBGETDATA");
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.back().text, c.says);
        EXPECT_TRUE(shown_offers().empty());
        EXPECT_TRUE(cache().empty());
    }
}

}  // namespace
