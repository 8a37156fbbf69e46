// The online-service tables: the keys the service's windows and the year
// closing rely on, read through the tags by number as those readers select
// them.
#include <gtest/gtest.h>

#include "tables/accountsfixture.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

class OnlineServiceTables : public AccountsFixture {
protected:
    // The keys of the table in the order of tag n, with the field shown
    // beside each row so the rows can be told apart.
    static std::vector<std::string> in_order(DBFSERVER& t, int tag, const char* field) {
        EXPECT_TRUE(t.lib_setorder(Value(tag)));
        std::vector<std::string> out;
        for (t.go_top(); !t.eof(); t.skip(1)) out.push_back(rt::rtrim(text(t, field)));
        return out;
    }
};

}  // namespace

TEST_F(OnlineServiceTables, OrderKeysPadNumbersAndLinesFollowTheirHeader) {
    auto hdr = open("EPOHDR");
    add(*hdr, {{"ORDSSR", Value("A")}, {"ORDSEQNO", Value(7)}});
    add(*hdr, {{"ORDSSR", Value("A")}, {"ORDSEQNO", Value(12)}});
    ASSERT_TRUE(hdr->lib_setorder(Value(1)));
    EXPECT_TRUE(hdr->seek(Value("A000007"), false));
    EXPECT_EQ(number(*hdr, "ORDSEQNO"), 7);
    EXPECT_TRUE(hdr->seek(Value("A000012"), false));
    EXPECT_FALSE(hdr->seek(Value("A00007"), false));

    auto dtl = open("EPODTL");
    add(*dtl, {{"POORDSSR", Value("A")}, {"POSEQNO", Value(7)}, {"POISEQNO", Value(12)}, {"POPDCODE", Value("P12")}});
    add(*dtl, {{"POORDSSR", Value("A")}, {"POSEQNO", Value(7)}, {"POISEQNO", Value(3)}, {"POPDCODE", Value("P3")}});
    ASSERT_TRUE(dtl->lib_setorder(Value(1)));
    EXPECT_TRUE(dtl->seek(Value("A000007000012"), false));
    EXPECT_EQ(rt::rtrim(text(*dtl, "POPDCODE")), "P12");
    // The header's key finds the order's first line; line 3 sorts before 12.
    EXPECT_TRUE(dtl->seek(Value("A000007"), false));
    EXPECT_EQ(rt::rtrim(text(*dtl, "POPDCODE")), "P3");
}

TEST_F(OnlineServiceTables, NoTagIsUniqueAndNamesAreFoundWithoutRegardToCase) {
    auto req = open("EREQUEST");
    for (const char* sup : {"S1", "S2"})
        add(*req, {{"REFID", Value("R9")}, {"UPC", Value("8901")}, {"SUPCODE", Value(sup)}});
    ASSERT_TRUE(req->lib_setorder(Value(1)));
    ASSERT_TRUE(req->seek(Value(rt::padr("R9", 50) + "8901"), false));
    std::vector<std::string> found;
    while (!req->eof() && rt::rtrim(text(*req, "REFID")) == "R9") {
        found.push_back(rt::rtrim(text(*req, "SUPCODE")));
        req->skip(1);
    }
    EXPECT_EQ(found, (std::vector<std::string>{"S1", "S2"}));

    auto upc = open("EUPC");
    add(*upc, {{"PDNAME", Value("Abc")}, {"UPC", Value("1")}});
    add(*upc, {{"PDNAME", Value("ABC")}, {"UPC", Value("2")}});
    add(*upc, {{"PDNAME", Value("Abd")}, {"UPC", Value("3")}});
    ASSERT_TRUE(upc->lib_setorder(Value(2)));
    ASSERT_TRUE(upc->seek(Value("ABC"), false));
    EXPECT_EQ(rt::rtrim(text(*upc, "UPC")), "1");
    upc->skip(1);
    EXPECT_EQ(rt::rtrim(text(*upc, "UPC")), "2");
    EXPECT_EQ(in_order(*upc, 1, "UPC"), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(OnlineServiceTables, LinesOfOneDaySortBySeriesThenNumberAsText) {
    auto lines = open("INV_DTL");
    struct L {
        const char* sr;
        const char* no;
        int day;
    } rows[] = {{"PORD", "9", 2}, {"PORD", "10", 2}, {"GRN", "5", 2}, {"PORD", "1", 1}};
    for (const L& l : rows)
        add(*lines, {{"TRANSR", Value(l.sr)}, {"TRANNO", Value(l.no)}, {"TRANDT", date(2026, 4, l.day)}});
    // "10" before "9": the number is compared as stored text.
    EXPECT_EQ(in_order(*lines, 2, "TRANNO"), (std::vector<std::string>{"1", "5", "10", "9"}));
    ASSERT_TRUE(lines->lib_setorder(Value(2)));
    EXPECT_TRUE(lines->seek(Value("20260402GRN 5         "), false));
}
