// What the transfer's tests share: a first- or second-edition company with
// the masters of a month's transfer, and readers we did not write (Debian's
// python3-dbfread for the files, unzip for the archives).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/curcompany.h"
#include "tables/testkit.h"
#include "transfer/register.h"
#include "transfer/vrqrun.h"

namespace vrqtest {

using namespace tablestest;
using rt::Value;

// The output of a shell command (stdout), and its exit status.
inline std::string run(const std::string& cmd, int* status = nullptr) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    const int rc = pclose(p);
    if (status) *status = rc;
    return out;
}

// The rows of a DBF as python3-dbfread reads them: the named fields of each
// row joined by "|", texts as stored without trailing blanks, numbers as
// Python prints them, dates as yyyy-mm-dd, empty dates as None.
inline std::vector<std::string> dbfread(const std::string& path, const std::string& fields) {
    const std::string script =
        "import sys, dbfread\n"
        "t = dbfread.DBF(sys.argv[1], char_decode_errors='replace')\n"
        "names = sys.argv[2].split(',')\n"
        "for r in t:\n"
        "    print('|'.join(str(r[n]).rstrip() if r[n] is not None else 'None' for n in names))\n";
    int status = 0;
    const std::string out = run("/usr/bin/python3 -c \"" + script + "\" '" + path + "' '" + fields + "' 2>&1", &status);
    EXPECT_EQ(status, 0) << out;
    std::vector<std::string> rows;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        rows.push_back(out.substr(start, end - start));
        start = end + 1;
    }
    return rows;
}

// A company folder with the masters of the transfers: groups G01 to G03,
// products P1 (G01), P2 (G02), P3 (G03), tax types T1 (local 5%) and T2
// (central 4%), batches B1 of P1 (expiry March 2027) and B2 of P2 (none),
// customers C001 and C002, the company's state KERALA.
class VrqFixture : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        transfer::register_classes();
        auto company = rt::ref_cast<CURCOMPANYCLASS>(rt::create("CURCOMPANYCLASS"_sym));
        rt::assign(Value(company), "STATE"_sym, Value("KERALA"));
        GOCURCOMPANY = Value(company);
        masters();
    }

    void rows(const char* cls, std::initializer_list<Row> rs) {
        auto t = open(cls, Value(2));
        ASSERT_TRUE(t->used()) << cls;
        for (const Row& r : rs) add(*t, r);
        t->CLOSE();
    }

    // Rows appended and then deleted: cancelled documents.
    void deleted_rows(const char* cls, std::initializer_list<Row> rs) {
        auto t = open(cls, Value(2));
        ASSERT_TRUE(t->used()) << cls;
        for (const Row& r : rs) {
            add(*t, r);
            ASSERT_TRUE(t->RECLOCK(Value()));
            t->delete_record();
            t->COMMITANDUNLOCK();
        }
        t->CLOSE();
    }

    void masters() {
        rows("GROUP", {{{"GPCODE", Value("G01")}, {"GPNAME", Value("Alpha Pharma")}},
                       {{"GPCODE", Value("G02")}, {"GPNAME", Value("Beta Labs")}},
                       {{"GPCODE", Value("G03")}, {"GPNAME", Value("Gamma Foods")}}});
        rows("PRODUCT", {{{"PDCODE", Value("P1")},
                          {"PDGPCODE", Value("G01")},
                          {"PDNAME", Value("PARACETAMOL 500")},
                          {"PDPACKING", Value("10X10")}},
                         {{"PDCODE", Value("P2")},
                          {"PDGPCODE", Value("G02")},
                          {"PDNAME", Value("COUGH SYRUP")},
                          {"PDPACKING", Value("100ML")}},
                         {{"PDCODE", Value("P3")},
                          {"PDGPCODE", Value("G03")},
                          {"PDNAME", Value("RICE BRAN")},
                          {"PDPACKING", Value("1KG")}}});
        rows("TAXTYPE", {{{"TXSEQNO", Value("T1")}, {"TXRSTRATE", Value(5)}, {"TXCSTFLAG", Value(false)}},
                         {{"TXSEQNO", Value("T2")}, {"TXRSTRATE", Value(4)}, {"TXCSTFLAG", Value(true)}}});
        rows("BATCH", {{{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHEXPIRY", date(2027, 3, 1)}},
                       {{"BHPDCODE", Value("P2")}, {"BHNO", Value("B2")}}});
        rows("CUSTOMER", {{{"CUCODE", Value("C001")},
                           {"CUNAME", Value("CITY MEDICALS")},
                           {"CUADDRESS1", Value("12 MG ROAD")},
                           {"CUADDRESS2", Value("NEAR BUS STAND")},
                           {"CUADDRESS3", Value("WARD 4")},
                           {"CUSTATION", Value("KOCHI")},
                           {"CUPINCODE", Value("682001")},
                           {"CUPHONE", Value("0484-222333")}},
                          {{"CUCODE", Value("C002")},
                           {"CUNAME", Value("RURAL STORES")},
                           {"CUSTATION", Value("ALUVA")},
                           {"CUPINCODE", Value("683101")},
                           {"CUPHONE", Value("0484-111")}}});
    }

    std::string file(const std::string& name) { return dir.file(name); }
};

}  // namespace vrqtest
