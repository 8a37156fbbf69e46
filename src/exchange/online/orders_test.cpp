// The supplier comparison calls against a real HTTPS server on 127.0.0.1
// (the net tests' web server on a certificate made by the test): what the
// server received, the rows read from its answers, and answers refused
// whole for one line cut short, a "|" inside a name, a reference id too
// long for its column or more lines than any answer holds.
#include "exchange/online/orders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "exchange/register.h"
#include "platform/net/test_servers.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/stored_testkit.h"

using namespace exchange_online;
using nettest::Certificate;
using nettest::HttpServer;
using nettest::json_text;

namespace {

const char* kOffer1 =
    "SUP001|8901234567890|AB12|Paracetamol 500 Tab|10's|12.50|10|1|5|0|01/12/2026|31/03/2027|Buy 10 get 1|1|"
    "28/12/2026 14:05:00|20.00|150||0";
const char* kOffer2 =
    "SUP002 | 8901234567890 |PX-9| Paracetamol 500mg |1x10|11.9|0|0|0|2.5|||| -1 |27/12/2026|20|0||1";

// Bodies sent with status 200 that are no answer of any call: an error
// text, a web page, nothing at all, blank lines, and a long error text
// holding control characters.
const char* kNoAnswerPaths[] = {"/err", "/page", "/empty", "/blank", "/noisy", "/echo"};
const std::string kNoAnswerBodies[] = {
    "ERROR: Invalid user or password\r\n",
    "<!DOCTYPE html>\n<html><head><title>502 Bad Gateway</title></head>\n<body><h1>502 Bad Gateway</h1><hr>"
    "<center>nginx</center></body></html>\n",
    "",
    "\r\n   \r\n",
    "ERROR:\tsession\x1b[2J expired " + std::string(100, 'x') + "\r\n",
    // The password the test sends, repeated by the service.
    "ERROR: the password p&ss=w|rd %20 x is wrong\r\n",
};
const char* kOperations[] = {"COMPARESUPPLIERSREQUEST", "COMPARESUPPLIERSSTR",      "COMPARESUPPLIERSRESPONSESTR",
                             "GETMYPARTNERSSTR",        "GETMYPARTNERBYDRUGLICSTR", "CONFIRMDOWNLOAD"};

std::string no_answers() {
    std::string json;
    for (size_t p = 0; p < std::size(kNoAnswerPaths); ++p)
        for (const char* op : kOperations)
            json += (json.empty() ? " " : ", ") + json_text(std::string(kNoAnswerPaths[p]) + "/" + op) +
                    ": {\"body\": " + json_text(kNoAnswerBodies[p]) + "}";
    return json;
}

std::string answers() {
    return "{\"/svc/COMPARESUPPLIERSREQUEST\": {\"body\": \"REF-2026-12-29-0007\\r\\n\"},"
           " \"/svc/COMPARESUPPLIERSSTR\": {\"body\": " +
           json_text(std::string(kOffer1) + "\r\n" + kOffer2 + "\r\n") +
           "},"
           " \"/svc/COMPARESUPPLIERSRESPONSESTR\": {\"body\": " +
           json_text(std::string(kOffer1) + "\n" + "SUP003|8901234567890|Q1|Short line\n" +
                     "SUP004|8901234567890|Z7|Cough Syrup | Sugar Free|100ml|45|0|0|0|0|||||01/12/2026|60|3||0\n" +
                     kOffer2) +
           "},"
           " \"/long/COMPARESUPPLIERSREQUEST\": {\"body\": \"" +
           std::string(51, 'R') +
           "\\r\\n\"},"
           " \"/bell/COMPARESUPPLIERSREQUEST\": {\"body\": \"REF-\\u0007-1\\r\\n\"},"
           " \"/login/COMPARESUPPLIERSREQUEST\": {\"body\": \"Invalid login\\r\\n\"},"
           " \"/unavailable/COMPARESUPPLIERSREQUEST\": {\"body\": \"Service unavailable\"},"
           " \"/two/COMPARESUPPLIERSREQUEST\": {\"body\": \"REF-1\\r\\nREF-2\\r\\n\"},"
           " \"/many/COMPARESUPPLIERSSTR\": {\"size\": 400004, \"announce\": false, \"line\": \"x\"},"
           " \"/slow/COMPARESUPPLIERSSTR\": {\"body\": \"late\", \"delay\": 3},"
           " \"/down/COMPARESUPPLIERSSTR\": {\"status\": 503, \"body\": \"Service Unavailable\"}," +
           no_answers() + "}";
}

class OrderCalls : public ::testing::Test {
protected:
    void SetUp() override {
        // The program's classes: the tables whose columns answers fill.
        exchange_data::register_classes();
        Certificate::trust();
        server.start_https(answers());
        svc.url = server.url("/svc");
    }
    HttpServer server;
    OrderService svc;
    const std::string user = "STORE0042";
    const std::string password = "p&ss=w|rd %20 x";
};

TEST_F(OrderCalls, CredentialsTravelInTheBodyOverTlsNeverInTheUrl) {
    const std::string upcs = "|8901234567890       |8901234567891       ";
    OrderAnswer req = COMPARESUPPLIERSREQUEST(svc, user, password, upcs);
    ASSERT_TRUE(req.ok) << req.error;
    ASSERT_EQ(req.lines.size(), 1u);
    EXPECT_EQ(req.lines[0], "REF-2026-12-29-0007");
    const std::string ref = "REF-2026-12-29-0007" + std::string(31, ' ');
    OrderAnswer resp = COMPARESUPPLIERSRESPONSESTR(svc, user, password, ref);
    ASSERT_TRUE(resp.ok) << resp.error;
    OrderAnswer now = COMPARESUPPLIERSSTR(svc, user, password, "8901234567890       |");
    ASSERT_TRUE(now.ok) << now.error;

    const auto got = server.requests();
    ASSERT_EQ(got.size(), 3u);
    const char* paths[] = {"/svc/COMPARESUPPLIERSREQUEST", "/svc/COMPARESUPPLIERSRESPONSESTR",
                           "/svc/COMPARESUPPLIERSSTR"};
    const std::string third[] = {"[\"upcs\", " + json_text(upcs) + "]", "[\"reference\", " + json_text(ref) + "]",
                                 "[\"upcs\", \"8901234567890       |\"]"};
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        const std::string& r = got[i];
        EXPECT_NE(r.find("\"method\": \"POST\""), std::string::npos) << r;
        EXPECT_NE(r.find("\"tls\": true"), std::string::npos) << r;
        // The target is the bare path: no query, so nothing of the login.
        EXPECT_NE(r.find("\"target\": \"" + std::string(paths[i]) + "\""), std::string::npos) << r;
        EXPECT_NE(r.find("\"query\": []"), std::string::npos) << r;
        EXPECT_NE(r.find("\"form\": [[\"user\", \"STORE0042\"], [\"password\", " + json_text(password) + "], " +
                         third[i] + "]"),
                  std::string::npos)
            << r;
        EXPECT_NE(r.find("\"type\": \"application/x-www-form-urlencoded\""), std::string::npos) << r;
    }
}

TEST_F(OrderCalls, AnswerRowsWholeAndAnswersRefusedWhole) {
    OrderAnswer now = COMPARESUPPLIERSSTR(svc, user, password, "8901234567890|");
    ASSERT_TRUE(now.ok) << now.error;
    OfferRows r = read_offers(now.lines, OfferCall::Now);
    EXPECT_EQ(r.refused, "");
    ASSERT_EQ(r.rows.size(), 2u);
    const SupplierOffer& a = r.rows[0];
    EXPECT_EQ(a.supplier_id, "SUP001");
    EXPECT_EQ(a.upc, "8901234567890");
    EXPECT_EQ(a.product_code, "AB12");
    EXPECT_EQ(a.product_name, "Paracetamol 500 Tab");
    EXPECT_EQ(a.pack, "10's");
    EXPECT_DOUBLE_EQ(a.price, 12.5);
    EXPECT_DOUBLE_EQ(a.scheme_quantity, 10);
    EXPECT_DOUBLE_EQ(a.free_quantity, 1);
    EXPECT_DOUBLE_EQ(a.min_quantity, 5);
    EXPECT_EQ(a.scheme_start.day, 1);
    EXPECT_EQ(a.scheme_start.month, 12);
    EXPECT_EQ(a.scheme_end.year, 2027);
    EXPECT_EQ(a.scheme_remarks, "Buy 10 get 1");
    EXPECT_EQ(a.stock_availability, "1");
    // A time of day after the date is passed over.
    EXPECT_EQ(a.stock_updated.day, 28);
    EXPECT_DOUBLE_EQ(a.mrp, 20);
    EXPECT_DOUBLE_EQ(a.stock_quantity, 150);
    const SupplierOffer& b = r.rows[1];
    EXPECT_EQ(b.supplier_id, "SUP002");
    EXPECT_EQ(b.product_name, "Paracetamol 500mg");
    EXPECT_DOUBLE_EQ(b.scheme_percentage, 2.5);
    EXPECT_TRUE(b.scheme_start.empty());
    EXPECT_EQ(b.stock_availability, "-1");
    EXPECT_DOUBLE_EQ(b.next_fetch, 1);

    // By reference: a short line refuses the whole answer, the whole lines
    // around it included, naming the operation and the line.
    OrderAnswer resp = COMPARESUPPLIERSRESPONSESTR(svc, user, password, "REF-2026-12-29-0007");
    ASSERT_TRUE(resp.ok) << resp.error;
    r = read_offers(resp.lines, OfferCall::ByReference);
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(r.refused,
              "COMPARESUPPLIERSRESPONSESTR: the online service's answer was refused, nothing of it was taken: line 2 "
              "holds 4 fields, not 19");
    // A "|" inside a name shifts every later field: refused as well.
    resp.lines.erase(resp.lines.begin() + 1);
    r = read_offers(resp.lines, OfferCall::ByReference);
    EXPECT_TRUE(r.rows.empty());
    EXPECT_NE(r.refused.find("line 2 holds 20 fields, not 19"), std::string::npos) << r.refused;
    resp.lines.erase(resp.lines.begin() + 1);
    EXPECT_EQ(read_offers(resp.lines, OfferCall::ByReference).rows.size(), 2u);
    // The next-fetch flag is read from the answers by reference alone.
    std::string unflagged(kOffer1);
    unflagged.replace(unflagged.size() - 1, 1, "soon");
    EXPECT_EQ(read_offers({unflagged}, OfferCall::Now).rows.size(), 1u);
    EXPECT_EQ(read_offers({unflagged}, OfferCall::ByReference).refused,
              "COMPARESUPPLIERSRESPONSESTR: the online service's answer was refused, nothing of it was taken: line 1 "
              "field 19 (the next-fetch flag) is no number");
}

// A reference id is kept in OMREF's REFID and sent back as kept: one too
// long for it, or holding a control character, is no reference id.
TEST_F(OrderCalls, AReferenceIdThatFitsNoColumnIsRefused) {
    struct Case {
        const char* path;
        const char* fault;
    } cases[] = {
        {"/long", "field 1 (the reference id) holds 51 characters, more than the 50 of REFID"},
        {"/bell", "field 1 (the reference id) holds a control character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const OrderAnswer a = COMPARESUPPLIERSREQUEST(OrderService{server.url(c.path)}, user, password, "|8901234567890");
        EXPECT_FALSE(a.ok);
        EXPECT_TRUE(a.lines.empty());
        EXPECT_EQ(a.error, std::string("COMPARESUPPLIERSREQUEST: the online service's answer was refused, nothing of it "
                                       "was taken: line 1 ") +
                               c.fault);
    }
    // More lines than any answer holds: refused before they are split.
    const OrderAnswer many = COMPARESUPPLIERSSTR(OrderService{server.url("/many")}, user, password, "8901234567890|");
    EXPECT_FALSE(many.ok);
    EXPECT_TRUE(many.lines.empty());
    EXPECT_EQ(many.error, "COMPARESUPPLIERSSTR: the online service's answer was refused, nothing of it was taken: it "
                          "holds more than 200000 lines");
}

// A reference id is one word of letters, digits and "-_./" on one line: a
// line of words the service sends instead ("Invalid login", "Service
// unavailable") or a second line is no reference id, and nothing is kept.
TEST_F(OrderCalls, AnAnswerThatIsNoReferenceIdIsRefused) {
    struct Case {
        const char* path;
        const char* said;
    } cases[] = {
        {"/login", "\"Invalid login\""},
        {"/unavailable", "\"Service unavailable\""},
        {"/two", "\"REF-1 REF-2\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const OrderAnswer a = COMPARESUPPLIERSREQUEST(OrderService{server.url(c.path)}, user, password, "|8901234567890");
        EXPECT_FALSE(a.ok);
        EXPECT_TRUE(a.lines.empty());
        EXPECT_EQ(a.error, std::string("COMPARESUPPLIERSREQUEST: the online service's answer was refused, nothing of it "
                                       "was taken: it is no reference id: ") +
                               c.said);
    }
}

// A body that is no answer of its call is refused whole, every call alike,
// with what the service said cut short and its control characters gone:
// no line is answered, so nothing of it can be kept or shown. The licence
// lookup takes an empty answer (no partner holds the numbers) and the
// confirmation, whose text is not read, anything but an error or a page.
TEST_F(OrderCalls, ABodyThatIsNoAnswerIsRefusedWithWhatTheServiceSaid) {
    const auto run = [&](const std::string& op, const std::string& path) {
        const OrderService at{server.url(path)};
        if (op == "COMPARESUPPLIERSREQUEST") return COMPARESUPPLIERSREQUEST(at, user, password, "|8901234567890");
        if (op == "COMPARESUPPLIERSSTR") return COMPARESUPPLIERSSTR(at, user, password, "8901234567890|");
        if (op == "COMPARESUPPLIERSRESPONSESTR") return COMPARESUPPLIERSRESPONSESTR(at, user, password, "REF-1");
        if (op == "GETMYPARTNERSSTR") return GETMYPARTNERSSTR(at, user, password);
        if (op == "GETMYPARTNERBYDRUGLICSTR") return GETMYPARTNERBYDRUGLICSTR(at, user, password, "20B-1", "21B-2");
        return CONFIRMDOWNLOAD(at, user, password, "B-7");
    };
    const std::string said = "\"ERROR: Invalid user or password\"";
    const std::string noisy = "\"ERROR: session [2J expired " + std::string(33, 'x') + "...\"";
    const std::string page = "it is a web page: \"502 Bad Gateway\"";
    struct Case {
        const char* op;
        std::string err, empty;  // "" where the body is taken
    } cases[] = {
        {"COMPARESUPPLIERSREQUEST", "it is no reference id: ", "it was empty"},
        {"COMPARESUPPLIERSSTR", "it is no list of offers: ", "it was empty"},
        {"COMPARESUPPLIERSRESPONSESTR", "it is no list of offers: ", "it was empty"},
        {"GETMYPARTNERSSTR", "it is no list of partners: ", "it was empty"},
        {"GETMYPARTNERBYDRUGLICSTR", "it is no list of partners: ", ""},
        {"CONFIRMDOWNLOAD", "it is an error: ", ""},
    };
    const std::string refused = ": the online service's answer was refused, nothing of it was taken: ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        const std::string expected[] = {c.err + said, page, c.empty, c.empty, c.err + noisy};
        for (size_t p = 0; p < std::size(kNoAnswerPaths); ++p) {
            SCOPED_TRACE(kNoAnswerPaths[p]);
            const OrderAnswer a = run(c.op, kNoAnswerPaths[p]);
            EXPECT_EQ(a.error.find(password), std::string::npos) << a.error;
            // A repeated password is never shown; where lines of fields
            // are due, the "|" in it makes a line the offers' check refuses.
            if (p == std::size(expected)) {
                const std::string echoed = "\"ERROR: the password ***** is wrong\"";
                if (c.err.find("list") == std::string::npos) {
                    EXPECT_EQ(a.error, c.op + refused + c.err + echoed);
                }
                continue;
            }
            if (expected[p].empty()) {
                EXPECT_TRUE(a.ok) << a.error;
                for (const std::string& l : a.lines) EXPECT_EQ(l.find_first_not_of(' '), std::string::npos) << l;
                continue;
            }
            EXPECT_FALSE(a.ok);
            EXPECT_EQ(a.status, 200);
            EXPECT_TRUE(a.lines.empty());
            EXPECT_EQ(a.error, c.op + refused + expected[p]);
        }
    }
    // Through the component as the program reaches it: no reference id,
    // no line, and LASTERROR saying why.
    setenv("VRQ_ORDER_SERVICE_URL", server.url("/err").c_str(), 1);
    const rt::Value orders(rt::create(rt::Symbol("VOR2.Orders")));
    const rt::Value args[] = {rt::Value(user), rt::Value(password), rt::Value("|8901234567890")};
    EXPECT_EQ(rt::send(orders, rt::Symbol("COMPARESUPPLIERSREQUEST"), rt::Args(args, 3)).as_string(), "");
    EXPECT_EQ(std::string(rt::access(orders, rt::Symbol("LASTERROR")).as_string()),
              "COMPARESUPPLIERSREQUEST" + refused + "it is no reference id: " + said);
    EXPECT_EQ(rt::send(orders, rt::Symbol("COMPARESUPPLIERSSTR"), rt::Args(args, 3)).array_value().size(), 0u);
    EXPECT_EQ(std::string(rt::access(orders, rt::Symbol("LASTERROR")).as_string()),
              "COMPARESUPPLIERSSTR" + refused + "it is no list of offers: " + said);
    unsetenv("VRQ_ORDER_SERVICE_URL");
}

// An offer is for a product of the list sent, and given once: the
// component answers none of an answer with an offer for another product,
// or with one supplier's offer for one product twice.
TEST_F(OrderCalls, OffersForProductsNotAskedOrGivenTwiceAreRefused) {
    const OrderAnswer now = COMPARESUPPLIERSSTR(svc, user, password, "8901234567890|");
    ASSERT_TRUE(now.ok) << now.error;
    const std::string refused =
        "COMPARESUPPLIERSSTR: the online service's answer was refused, nothing of it was taken: ";
    OfferRows r = read_offers(now.lines, OfferCall::Now, {asked_in_list("8901234567891       |"), {}});
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(r.refused, refused + "line 1 field 2 (the UPC) is 8901234567890, a product not asked for");
    r = read_offers(now.lines, OfferCall::Now, {asked_in_list("|8901234567891 | 8901234567890   "), {}});
    EXPECT_EQ(r.rows.size(), 2u) << r.refused;
    r = read_offers({kOffer1, kOffer2, kOffer1}, OfferCall::Now);
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(r.refused, refused + "line 3 repeats the offer of line 1 (SUP001 for 8901234567890)");
    r = read_offers({kOffer1, kOffer2}, OfferCall::Now, {{}, [](const std::string& id) { return id == "SUP001"; }});
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(r.refused,
              refused + "line 2 field 1 (the supplier's id) is SUP002, the id of no supplier of the supplier master");

    setenv("VRQ_ORDER_SERVICE_URL", svc.url.c_str(), 1);
    const rt::Value orders(rt::create(rt::Symbol("VOR2.Orders")));
    const rt::Value args[] = {rt::Value(user), rt::Value(password), rt::Value("8901234567891|")};
    EXPECT_EQ(rt::send(orders, rt::Symbol("COMPARESUPPLIERSSTR"), rt::Args(args, 3)).array_value().size(), 0u);
    EXPECT_EQ(std::string(rt::access(orders, rt::Symbol("LASTERROR")).as_string()),
              refused + "line 1 field 2 (the UPC) is 8901234567890, a product not asked for");
    unsetenv("VRQ_ORDER_SERVICE_URL");
}

TEST_F(OrderCalls, SlowAnswerHttpErrorAndPlainAddressFail) {
    OrderService slow{server.url("/slow"), 800};
    const auto t0 = std::chrono::steady_clock::now();
    OrderAnswer a = COMPARESUPPLIERSSTR(slow, user, password, "8901234567890|");
    const auto took = std::chrono::steady_clock::now() - t0;
    EXPECT_FALSE(a.ok);
    EXPECT_TRUE(a.lines.empty());
    EXPECT_NE(a.error.find("no answer from the online service"), std::string::npos) << a.error;
    EXPECT_LT(took, std::chrono::milliseconds(2500));

    OrderAnswer down = COMPARESUPPLIERSSTR(OrderService{server.url("/down")}, user, password, "8901234567890|");
    EXPECT_FALSE(down.ok);
    EXPECT_EQ(down.status, 503);
    EXPECT_TRUE(down.lines.empty());
    EXPECT_EQ(down.error, "COMPARESUPPLIERSSTR: the online service answered HTTP 503");

    // A plain address is refused before anything is sent.
    HttpServer plain;
    plain.start("REF-1");
    OrderAnswer p = COMPARESUPPLIERSREQUEST(OrderService{plain.url("/svc")}, user, password, "|8901234567890");
    EXPECT_FALSE(p.ok);
    EXPECT_NE(p.error.find("https://"), std::string::npos);
    EXPECT_TRUE(plain.requests().empty());
    for (const std::string& e : {a.error, down.error, p.error}) EXPECT_EQ(e.find(password), std::string::npos);
}

// The program's road: the component created by its name, called by name,
// the service's address from the installation.
TEST_F(OrderCalls, TheComponentByNameAnswersWholeAnswersAndSaysWhyItRefusedOne) {
    exchange_data::register_classes();
    setenv("VRQ_ORDER_SERVICE_URL", svc.url.c_str(), 1);
    const rt::Value orders(rt::create(rt::Symbol("VOR2.Orders")));
    const rt::Value args[] = {rt::Value(user), rt::Value(password), rt::Value("|8901234567890")};
    EXPECT_EQ(rt::send(orders, rt::Symbol("COMPARESUPPLIERSREQUEST"), rt::Args(args, 3)).as_string(),
              "REF-2026-12-29-0007");
    EXPECT_EQ(rt::access(orders, rt::Symbol("LASTERROR")).as_string(), "");
    // A malformed answer: no line, and why.
    EXPECT_EQ(rt::send(orders, rt::Symbol("COMPARESUPPLIERSRESPONSESTR"), rt::Args(args, 3)).array_value().size(), 0u);
    const std::string why(rt::access(orders, rt::Symbol("LASTERROR")).as_string());
    EXPECT_NE(why.find("COMPARESUPPLIERSRESPONSESTR: the online service's answer was refused"), std::string::npos) << why;
    EXPECT_NE(why.find("line 2 holds 4 fields"), std::string::npos) << why;
    const rt::Value lines = rt::send(orders, rt::Symbol("COMPARESUPPLIERSSTR"), rt::Args(args, 3));
    ASSERT_EQ(lines.array_value().size(), 2u);
    EXPECT_EQ(lines.array_value().get(1).as_string(), kOffer1);
    EXPECT_EQ(rt::access(orders, rt::Symbol("LASTERROR")).as_string(), "");
    const rt::Value rows = rt::call_function(rt::Symbol("PROCESSARRAY"), rt::Args(&lines, 1));
    ASSERT_EQ(rows.array_value().size(), 2u);
    EXPECT_EQ(rows.array_value().get(2).array_value().get(4).as_string(), "Paracetamol 500mg");
    // A reference id too long for its column: none, and why.
    setenv("VRQ_ORDER_SERVICE_URL", server.url("/long").c_str(), 1);
    EXPECT_EQ(rt::send(orders, rt::Symbol("COMPARESUPPLIERSREQUEST"), rt::Args(args, 3)).as_string(), "");
    EXPECT_NE(std::string(rt::access(orders, rt::Symbol("LASTERROR")).as_string()).find("(the reference id) holds 51"),
              std::string::npos);
    unsetenv("VRQ_ORDER_SERVICE_URL");
    EXPECT_EQ(rt::send(orders, rt::Symbol("COMPARESUPPLIERSSTR"), rt::Args(args, 3)).array_value().size(), 0u);
    EXPECT_NE(std::string(rt::access(orders, rt::Symbol("LASTERROR")).as_string()).find("https://"),
              std::string::npos);
}

TEST(ProcessArray, SplitsAtTheSeparatorAndTrims) {
    struct Case {
        std::string line;
        std::vector<std::string> fields;
    } cases[] = {
        {"A001|Dolo 650|  10 |", {"A001", "Dolo 650", "10"}},
        {"|x", {"", "x"}},
        {"a||b", {"a", "", "b"}},
        {"", {}},
        {"   ", {""}},
        {"a|  ", {"a", ""}},
    };
    std::vector<std::string> lines;
    for (const Case& c : cases) lines.push_back(c.line);
    const auto before = lines;
    const auto rows = PROCESSARRAY(lines);
    EXPECT_EQ(lines, before);
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], cases[i].fields) << "line " << i;
    EXPECT_TRUE(PROCESSARRAY({}).empty());
}

// PROCESSARRAY called by name, as a stored text calls it, cuts as the
// program's own split does; a text of separators whose fields would not fit
// in the run's budget stops the run at it, with nothing held apart first
// (the child has no more address space beyond what it holds than the
// budget and 96 MB: the fields held apart before they were weighed took
// several times the text).
TEST(ProcessArray, ByNameCutsAsTheProgramDoesAndWeighsEachFieldAsItIsMade) {
    exchange_data::register_classes();
    const std::vector<std::string> texts = {"A001|Dolo 650|  10 |", "|x", "a||b", "", "   ", "a|  "};
    rt::Array given;
    for (const std::string& t : texts) given.add(rt::Value(t));
    given.add(rt::Value(12));
    const rt::Value arg(given);
    const rt::Value rows = rt::call_function(rt::Symbol("PROCESSARRAY"), rt::Args(&arg, 1));
    std::vector<std::string> with_number = texts;
    with_number.push_back("");
    const auto want = PROCESSARRAY(with_number);
    ASSERT_EQ(rows.array_value().size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        std::vector<std::string> got;
        for (const rt::Value& f : rows.array_value().get(i + 1).array_value()) got.push_back(std::string(f.as_string()));
        EXPECT_EQ(got, want[i]) << "line " << i;
    }
    const auto child = [] {
        constexpr size_t kBudget = size_t(32) << 20;
        rt::StoredBoundsScope bounds({.memory = kBudget, .time = std::chrono::milliseconds(60000)});
        rt::dyn::PrivateFrame frame;
        frame.declare(rt::Symbol("ALINES"), rt::Value(rt::Array{rt::Value(std::string(12'000'000, '|'))}));
        rt::CompileOptions o;
        o.stored = rt::stored_origin("print format 4, block Lines");
        const rt::Ref<rt::Block> text = rt::compile("Len(ProcessArray(aLines))", o);
        storedtest::limit_address_space(kBudget + (size_t(96) << 20));
        int code = 1;
        try {
            text->eval({});
        } catch (const rt::Error& e) {
            std::fprintf(stderr, "%s\n", e.description.c_str());
            code = e.description == "The run of print format 4, block Lines was stopped: it needs more than 32 MB of memory" ? 0 : 2;
        }
        std::_Exit(code);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
}

TEST(ProcessArray, NumberAndDateReadings) {
    EXPECT_DOUBLE_EQ(offer_number("12.50Rs"), 12.5);
    // A number in exponent form is read whole, never cut at its "e".
    EXPECT_DOUBLE_EQ(offer_number("4.55e1"), 45.5);
    EXPECT_DOUBLE_EQ(offer_number("125E-2"), 1.25);
    EXPECT_DOUBLE_EQ(offer_number("1e+3 pcs"), 1000);
    bool cut = false;
    EXPECT_EQ(number_length("4.55e", &cut), 4u);
    EXPECT_TRUE(cut);
    EXPECT_EQ(number_length("4.55e-x", &cut), 4u);
    EXPECT_TRUE(cut);
    EXPECT_EQ(number_length("4.55each", &cut), 4u);
    EXPECT_TRUE(cut);
    EXPECT_EQ(number_length("45Rs", &cut), 2u);
    EXPECT_FALSE(cut);
    EXPECT_DOUBLE_EQ(offer_number("-3"), -3);
    EXPECT_DOUBLE_EQ(offer_number("abc"), 0);
    EXPECT_DOUBLE_EQ(offer_number(""), 0);
    EXPECT_DOUBLE_EQ(offer_number("."), 0);
    // Past a double's range: no exception, an infinity the checks refuse.
    EXPECT_TRUE(std::isinf(offer_number(std::string(400, '9'))));
    const OfferDate d = offer_date(" 29/02/2028 23:59:59");
    EXPECT_EQ(d.day, 29);
    EXPECT_EQ(d.month, 2);
    EXPECT_EQ(d.year, 2028);
    EXPECT_TRUE(offer_date("29/02/2027").empty());
    EXPECT_TRUE(offer_date("2026-12-01").empty());
    EXPECT_TRUE(offer_date("31/04/2026").empty());
    EXPECT_TRUE(offer_date("").empty());
}

}  // namespace
