// The supplier download against the HTTPS test server through the UPC
// mapping component by name: Supplier.CSV read back by Python's csv module,
// service ids filled in by name, city and phone or by licence, what the
// server received, and malformed answers (a "|" inside a name, a user id
// too long for ESUP, a control character, a licence row cut short) refused
// with nothing written.
#include "exchange/online/suppliers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "exchange/online/orders.h"
#include "exchange/register.h"
#include "platform/net/test_servers.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;
using namespace exchange_online;
using nettest::Certificate;
using nettest::HttpServer;

const char* kPartners =
    "STOCKIST|OMB-101|Mehta Pharma|Pune|020-5551234|MG Road\r\n"
    "STOCKIST|OMB-103|Mehta Pharma|Pune|020-5551234|Second branch\r\n"
    "DISTRIBUTOR|OMB-104|||||\r\n";
const char* kLicence = "X|OMB-200|Rao Agencies|Nagpur|1|a|20B-1234|21B-5678\r\n";

// The answers of the service at /svc, and at /bad<n> the malformed ones:
// each a partner list or a licence answer with one fault.
struct Malformed {
    std::string partners, licence, problem;
};
const Malformed kMalformed[] = {
    {"STOCKIST|OMB-102|Shah | Sons|Pune|020-5559999|Camp\r\n", kLicence,
     "GETMYPARTNERSSTR: the online service's answer was refused, nothing of it was taken: line 4 holds 7 fields, not 6"},
    {"STOCKIST|" + std::string(21, 'U') + "|Lone|Pune|1|x\r\n", kLicence,
     "GETMYPARTNERSSTR: the online service's answer was refused, nothing of it was taken: line 4 field 2 (the user "
     "id) holds 21 characters, more than the 20 of ESUP"},
    {"STOCKIST|OMB-105|Rao\x1b[2J|Pune|1|x\r\n", kLicence,
     "GETMYPARTNERSSTR: the online service's answer was refused, nothing of it was taken: line 4 field 3 (the name) "
     "holds a control character"},
    {"", "X|OMB-200|Rao Agencies|Nagpur|1|a|20B-1234\r\n",
     "GETMYPARTNERBYDRUGLICSTR: the online service's answer was refused, nothing of it was taken: line 1 holds 7 "
     "fields, not 8"},
    {"", "X|" + std::string(21, 'U') + "|Rao Agencies|Nagpur|1|a|20B-1234|21B-5678\r\n",
     "GETMYPARTNERBYDRUGLICSTR: the online service's answer was refused, nothing of it was taken: line 1 field 2 (the "
     "user id) holds 21 characters, more than the 20 of ESUP"},
};

std::string partner_answers() {
    using nettest::json_text;
    const auto at = [](const std::string& path, const std::string& partners, const std::string& licence) {
        return json_text(path + "/GETMYPARTNERSSTR") + ": {\"body\": " + json_text(kPartners + partners) + "}, " +
               json_text(path + "/GETMYPARTNERBYDRUGLICSTR") + ": {\"body\": " + json_text(licence) + "}, ";
    };
    std::string json = "{" + at("/svc", "", kLicence);
    for (size_t i = 0; i < std::size(kMalformed); ++i)
        json += at("/bad" + std::to_string(i), kMalformed[i].partners, kMalformed[i].licence);
    return json + "\"/none/GETMYPARTNERSSTR\": {\"status\": 500, \"body\": \"oops\"}}";
}

class SupplierDownloadTest : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    HttpServer server;
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_data::register_classes();
        Certificate::trust();
        server.start_https(partner_answers());
        setenv("VRQ_ORDER_SERVICE_URL", server.url("/svc").c_str(), 1);
        auto sup = open("SUPPLIER", Value(2), Value("SU_CD"));
        party(*sup, "S01", "MEHTA PHARMA PVT LTD", "PUNE CITY", "020-5551234 / 5", "", "", "");
        party(*sup, "S02", "OLD FRIEND", "PUNE", "020-5551234", "", "", "OMB-OLD");    // has an id already
        party(*sup, "S03", "RAO AGENCIES", "NAGPUR", "", "20B/1234", "21B-5678, OLD", "");  // by licence
        party(*sup, "S04", "LONE TRADER", "", "", "20B-1234", "", "");                 // one licence only
        party(*sup, "S05", "mehta pharma", "pune", "020-5551234", "", "", "");         // phone as stored, case aside
        sup->CLOSE();
    }
    void TearDown() override { unsetenv("VRQ_ORDER_SERVICE_URL"); }
    static void party(DBFSERVER& t, const char* code, const char* name, const char* station, const char* phone,
                      const char* dl1, const char* dl2, const char* esup) {
        add(t, {{"SUCODE", Value(code)}, {"SUNAME", Value(name)}, {"SUSTATION", Value(station)},
                {"SUPHONE", Value(phone)}, {"SUDLNO", Value(dl1)}, {"SUDLNO1", Value(dl2)}, {"ESUP", Value(esup)}});
    }
    std::vector<std::string> ids() {
        auto t = open("SUPPLIER", Value(true), Value("SU_CD"));
        std::vector<std::string> out;
        for (t->go_top(); !t->eof(); t->skip(1)) out.push_back(rt::alltrim(text(*t, "SUCODE")) + "=" + rt::alltrim(text(*t, "ESUP")));
        t->CLOSE();
        return out;
    }
    // The component's road, as the main window's command takes it.
    SupplierDownload run() {
        const rt::Value c(rt::create(rt::Symbol("VOR2.UPCMapping")));
        const rt::Value args[] = {rt::Value("STORE0042"), rt::Value("pw|&=x")};
        std::vector<std::string> lines;
        for (const rt::Value& v : rt::send(c, rt::Symbol("GETMYPARTNERSSTR"), rt::Args(args, 2)).array_value())
            lines.push_back(std::string(v.as_string()));
        return download_suppliers(lines, [&](const std::string& l1, const std::string& l2, std::string& error) {
            const rt::Value a[] = {args[0], args[1], rt::Value(l1), rt::Value(l2)};
            std::vector<std::vector<std::string>> rows;
            for (const rt::Value& r : rt::send(c, rt::Symbol("GETMYPARTNERBYDRUGLICSTR"), rt::Args(a, 4)).array_value()) {
                std::vector<std::string> f;
                for (const rt::Value& v : r.array_value()) f.push_back(std::string(v.as_string()));
                rows.push_back(f);
            }
            error = std::string(rt::access(c, rt::Symbol("LASTERROR")).as_string());
            return rows;
        });
    }
};

TEST_F(SupplierDownloadTest, PartnersFiledAndSuppliersGivenTheirIds) {
    const SupplierDownload d = run();
    EXPECT_TRUE(d.error.empty()) << d.error;
    EXPECT_EQ(d.partners, 3);
    EXPECT_TRUE(d.problems.empty());
    EXPECT_EQ(ids(), (std::vector<std::string>{"S01=OMB-101", "S02=OMB-OLD", "S03=OMB-200", "S04=", "S05=OMB-101"}));
    // Read back by a reader we did not write: six columns a line.
    const std::string py = "python3 -c \"import csv\nfor r in csv.reader(open('" + dir.file("Supplier.CSV") +
                           "', newline=''), delimiter='|'): print(len(r), r[1], r[2])\"";
    FILE* p = ::popen(py.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[256];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    ::pclose(p);
    EXPECT_EQ(out, "6 UserID Name\n6 OMB-101 Mehta Pharma\n6 OMB-103 Mehta Pharma\n6 OMB-104 \n");
    // One partner list and one licence call (S03 alone has both numbers
    // and no match by name), the licences sent with "-" and blanks.
    const auto got = server.requests();
    ASSERT_EQ(got.size(), 2u);
    // The numbers as stored, blank padding and all.
    EXPECT_NE(got[1].find("[\"licence1\", \"20B-1234 "), std::string::npos) << got[1];
    EXPECT_NE(got[1].find("[\"licence2\", \"21B-5678  OLD "), std::string::npos) << got[1];
    for (const std::string& r : got) {
        EXPECT_NE(r.find("\"tls\": true"), std::string::npos);
        EXPECT_NE(r.find("\"query\": []"), std::string::npos) << r;
    }
}

// Each malformed answer refuses the download with one message naming the
// operation, the line and the field: no file, and no supplier given an id,
// not even those matched by name before the licence answer came.
TEST_F(SupplierDownloadTest, AMalformedAnswerWritesNothing) {
    const std::vector<std::string> before = ids();
    for (size_t i = 0; i < std::size(kMalformed); ++i) {
        SCOPED_TRACE(kMalformed[i].problem);
        setenv("VRQ_ORDER_SERVICE_URL", server.url("/bad" + std::to_string(i)).c_str(), 1);
        const SupplierDownload d = run();
        EXPECT_EQ(d.partners, 0);
        EXPECT_TRUE(d.matched.empty());
        EXPECT_EQ(d.problems, std::vector<std::string>{kMalformed[i].problem});
        EXPECT_FALSE(std::filesystem::exists(dir.file("Supplier.CSV")));
        EXPECT_EQ(ids(), before);
    }
}

TEST_F(SupplierDownloadTest, AFailedCallSaysWhy) {
    setenv("VRQ_ORDER_SERVICE_URL", server.url("/none").c_str(), 1);
    const rt::Value c(rt::create(rt::Symbol("VOR2.UPCMapping")));
    const rt::Value args[] = {rt::Value("STORE0042"), rt::Value("secret-pw")};
    EXPECT_EQ(rt::send(c, rt::Symbol("GETMYPARTNERSSTR"), rt::Args(args, 2)).array_value().size(), 0u);
    const std::string why(rt::access(c, rt::Symbol("LASTERROR")).as_string());
    EXPECT_EQ(why, "GETMYPARTNERSSTR: the online service answered HTTP 500");
}

}  // namespace
