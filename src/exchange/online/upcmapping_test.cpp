// The product list for UPC mapping over a company's product, group and
// generic masters: which products are listed, their fields, the count, and
// the separator inside a name.
#include "exchange/online/upcmapping.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "exchange/csv/csv_testkit.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;
using namespace exchange_online;

// Each seeded product stands for one listing rule, and the tests read the written file back to see
// which came through. The output goes to a temporary folder of its own, apart from the masters the
// base fixture serves.
class UpcMapping : public TablesFixture {
protected:
    testkit::TempDir program;
    void SetUp() override {
        TablesFixture::SetUp();
        // The working date is pinned because the discontinued rule depends on it: P01's date
        // equals it and is listed, P03's lies one day before and is not.
        global->CURRENTDATE = date(2026, 12, 29);
        auto gp = open("GROUP", Value(2), Value("GP_CD"));
        add(*gp, {{"GPCODE", Value("G01")}, {"GPNAME", Value("Cipla Ltd")}});
        gp->CLOSE();
        auto gn = open("GENMAST", Value(2), Value("GEN_CD"));
        add(*gn, {{"GENCODE", Value("PCM")}, {"GENNAME", Value("Paracetamol")}});
        gn->CLOSE();
        auto pd = open("PRODUCT", Value(2), Value("PD_CD"));
        // P05 goes in before P01, so the expected order P01, P05, P07 can only come from the
        // product code, not from the order of entry.
        product(*pd, "P05", "Crocin 500", "10'S", "G01", "PCM", "", Value::empty_date());
        product(*pd, "P01", "Dolo | 650", "15'S", "G01", "XXX", "", date(2026, 12, 29));  // discontinued today: listed
        product(*pd, "P02", "Has UPC", "10'S", "G01", "PCM", "8901", Value::empty_date());
        product(*pd, "P03", "Gone", "10'S", "G01", "PCM", "", date(2026, 12, 28));
        product(*pd, "P04", "No Pack", "", "G01", "PCM", "", Value::empty_date());
        product(*pd, "P06", "No Group", "10'S", "G99", "PCM", "", Value::empty_date());
        product(*pd, "P07", "Last", "1x10", "G01", "", "", Value::empty_date());
        pd->CLOSE();
    }
    // `off` is the date the product was discontinued; an empty date means it is still sold.
    static void product(DBFSERVER& t, const char* code, const char* name, const char* pack, const char* group,
                        const char* generic, const char* upc, const Value& off) {
        add(t, {{"PDCODE", Value(code)}, {"PDNAME", Value(name)}, {"PDPACKING", Value(pack)},
                {"PDGPCODE", Value(group)}, {"PDGENCODE", Value(generic)}, {"UPC", Value(upc)}, {"PDDISDT", off}});
    }
    std::string file() {
        // Binary mode keeps "\r\n" as two bytes, so the line ends are compared too.
        std::ifstream in(program.file("PDMas_UPCMapping.CSV"), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(UpcMapping, ProductsWithoutUpcInCodeOrderUpToTheCount) {
    UpcMappingFile f = write_upc_mapping(10, program.str());
    EXPECT_TRUE(f.error.empty()) << f.error;
    EXPECT_EQ(f.lines, 3);
    const std::string head = "UPC|ProductCode|ProductName|ProductPack|CompanyName|PTS|PTR|MRP|GenericName\r\n";
    // The bar in "Dolo | 650" turns into one blank between the two already there, hence three.
    // P01's generic XXX is not in GENMAST and P07 has none; both end with an empty last field.
    EXPECT_EQ(file(), head + "|P01|Dolo   650|15'S|CIPLA LTD|0.00|0.00|0.00|\r\n"
                             "|P05|Crocin 500|10'S|CIPLA LTD|0.00|0.00|0.00|PARACETAMOL\r\n"
                             "|P07|Last|1x10|CIPLA LTD|0.00|0.00|0.00|\r\n");
    ASSERT_EQ(f.changed.size(), 1u);
    EXPECT_NE(f.changed[0].find("Product P01, name"), std::string::npos) << f.changed[0];
    // The limit counts products listed, not products read: P02, P03 and P04 lie between P01 and
    // P05 and use up none of the 2.
    f = write_upc_mapping(2, program.str());
    EXPECT_EQ(f.lines, 2);
    EXPECT_EQ(file().find("P07"), std::string::npos);
    f = write_upc_mapping(0, program.str());
    // A count of 0 still replaces the earlier file, leaving the heading alone.
    EXPECT_EQ(file(), head);
}

// A line break typed into a name (or a "|") never splits a product's
// line: Python's csv module reads one record of nine fields a product.
TEST_F(UpcMapping, ALineBreakOrSeparatorInANameNeverSplitsItsLine) {
    auto pd = open("PRODUCT", Value(2), Value("PD_CD"));
    product(*pd, "P08", "Cough Syrup\r\nSugar Free", "100\nML", "G01", "PCM", "", Value::empty_date());
    pd->CLOSE();
    auto gp = open("GROUP", Value(2), Value("GP_CD"));
    gp->seek(Value("G01"), false);
    // The record is locked before the put, then committed and closed, so that the write below
    // reads the new group name.
    gp->RECLOCK(Value());
    gp->put("GPNAME"_sym, Value("Cipla|Ltd\rMumbai"));
    gp->COMMITANDUNLOCK();
    gp->CLOSE();
    UpcMappingFile f = write_upc_mapping(10, program.str());
    ASSERT_TRUE(f.error.empty()) << f.error;
    EXPECT_EQ(f.lines, 4);
    const csvtest::Records r = csvtest::read_by_python(program.file("PDMas_UPCMapping.CSV"), "|");
    // Five records are the heading and the four products; an unhandled line break would give more.
    ASSERT_EQ(r.size(), 5u);
    for (const auto& rec : r) EXPECT_EQ(rec.size(), 9u);
    // Each character is replaced singly: "\r\n" leaves two blanks, "\n" one. The group name goes
    // through the same cleaning as well as the capitals.
    EXPECT_EQ(r[4], (std::vector<std::string>{"", "P08", "Cough Syrup  Sugar Free", "100 ML", "CIPLA LTD MUMBAI", "0.00",
                                              "0.00", "0.00", "PARACETAMOL"}));
    // Each value changed is named, as written.
    bool named = false;
    for (const std::string& c : f.changed)
        named = named || c == "Product P08, name: \"Cough Syrup  Sugar Free\" written with blanks for \"|\" and line breaks";
    EXPECT_TRUE(named) << testing::PrintToString(f.changed);
}

}  // namespace
