// Repeated codes of the data set's master tables removed, with the report
// of each pair.
#include "exchange/retail/duplicates.h"

#include <gtest/gtest.h>

#include "exchange/retail/retail_testkit.h"

namespace {

using namespace retailtest;
using namespace exchange_retail;

// Cuts as well as fills: resize shortens a text longer than the width, so an expected column has
// its exact width either way.
std::string pad(std::string s, size_t width) {
    s.resize(width, ' ');
    return s;
}

class RetailDuplicates : public RetailFixture {
protected:
    // A table of the export folder written through the DBF layer.
    void table(const std::string& name, const std::vector<dbf::FieldDef>& fields, const std::vector<Row>& rows) {
        // The table is created empty, closed, then opened again neither shared nor read-only, so
        // that the records can be appended.
        const std::string path = out.file(name);
        dbf::Table::create(path, fields);
        auto t = dbf::Table::open(path, false, false);
        std::string buf(t->record_length() + 1, ' ');
        for (const Row& row : rows) {
            // Blanked for each row, since the buffer is reused: a field that a row leaves out
            // would otherwise keep the value of the row before.
            t->blank_record(buf.data());
            // field_pos counts from 1 and put from 0, hence the subtraction.
            for (const Cell& c : row) t->put(buf.data(), t->field_pos(c.first) - 1, c.second);
            t->append_record(buf.data());
        }
        t->commit();
        t->close();
    }
    std::vector<std::string> report() {
        auto r = os::read_file(out.file("Duplicate.txt"));
        EXPECT_TRUE(r.ok());
        std::vector<std::string> lines;
        size_t at = 0;
        // After the loop `at` stands just behind the last CR LF, so it equals the file's size only
        // when no unfinished text follows.
        for (size_t crlf; (crlf = r.value.find("\r\n", at)) != std::string::npos; at = crlf + 2)
            lines.push_back(r.value.substr(at, crlf - at));
        EXPECT_EQ(at, r.value.size()) << "every line ends with CR LF";
        return lines;
    }
};

TEST_F(RetailDuplicates, TheFirstOfACodeStaysAndEachOtherIsReported) {
    // C0001 stands in records 2, 3 and 5 with another code between them, so repeats must be found
    // without being neighbours. Record 2 stays and the other two go.
    table("CUSTOMER.DBF", {C("CUCODE", 7), C("CUNAME", 40), C("CUSTATION", 20)},
          {{{"CUCODE", Value("C0002")}, {"CUNAME", Value("SECOND")}},
           {{"CUCODE", Value("C0001")}, {"CUNAME", Value("KEPT & CO")}, {"CUSTATION", Value("PUNE")}},
           {{"CUCODE", Value("C0001")}, {"CUNAME", Value("AGAIN")}, {"CUSTATION", Value("NASIK")}},
           {{"CUCODE", Value("C0003")}, {"CUNAME", Value("THIRD")}},
           {{"CUCODE", Value("C0001")}, {"CUNAME", Value("THRICE")}}});
    table("Account.dbf", {C("ACISNO", 7), C("ACNAME", 40), C("ACSTATION", 20), N("ACOPBAL", 12, 2), N("ACCURBAL", 12, 2)},
          {{{"ACISNO", Value("A1")}, {"ACNAME", Value("CASH")}, {"ACOPBAL", Value(-1250.5)}},
           {{"ACISNO", Value("A1")}, {"ACNAME", Value("CASH 2")}, {"ACCURBAL", Value(7.0)}}});
    table("Product.dbf", {C("PDCODE", 12), C("PDNAME", 40), C("PDPACKING", 20)},
          {{{"PDCODE", Value("P1")}}, {{"PDCODE", Value("P2")}}});
    // Only three of the seven tables were written, yet the outcome must be ok: an absent table is
    // no problem to record.
    StepOutcome done;
    EXPECT_TRUE(CHECKDUPLICATEDATA(out.win(), done));
    EXPECT_TRUE(done.ok());
    EXPECT_EQ(rows("Customer.dbf", "CUCODE,CUNAME"), (Texts{"C0002|SECOND", "C0001|KEPT & CO", "C0003|THIRD"}));
    EXPECT_EQ(rows("Product.dbf", "PDCODE").size(), 2u);
    const std::string customer_heading = pad("Customer Code", 15) + pad("Customer Name", 40) +
                                         pad("Station", 20) + "|" + pad("Customer Name", 40) +
                                         pad("Station", 20);
    const std::string kept = pad("C0001", 15) + pad("KEPT & CO", 40) + pad("PUNE", 20);
    const std::vector<std::string> lines = report();
    // Seven tables give two section lines each, 14 in all. Three removed records (two customers,
    // one account) add three lines each: the notice, the column heading and the pair, so 23.
    ASSERT_EQ(lines.size(), 14u + 3 * 3);
    EXPECT_EQ(lines[0], "Checking Patient*************************************");
    EXPECT_EQ(lines[1], "Checking Patient Complete****************************");
    EXPECT_EQ(lines[6], "Checking Customer*************************************");
    // Both pairs show the kept record on the left: THRICE is set against KEPT & CO, not against
    // AGAIN, the repeat before it.
    EXPECT_EQ((std::vector<std::string>(lines.begin() + 7, lines.begin() + 13)),
              (Texts{"Duplicate Records Are", customer_heading,
                     kept + "|" + pad("AGAIN", 40) + pad("NASIK", 20), "Duplicate Records Are",
                     customer_heading, kept + "|" + pad("THRICE", 40) + pad("", 20)}));
    EXPECT_EQ(lines[13], "Checking Customer Complete****************************");
    // Account is the last section: its opening line is 18, the notice 19, the heading 20 and the
    // pair 21. Balances take 15 characters with two decimals, and one left blank prints as 0.00.
    EXPECT_EQ(lines[21], pad("A1", 15) + pad("CASH", 40) + pad("", 20) +
                             "       -1250.50           0.00|" + pad("CASH 2", 40) + pad("", 20) +
                             "           0.00           7.00");
    EXPECT_EQ(lines.back(), "Checking Account Complete****************************");
}

TEST_F(RetailDuplicates, NoRepeatedCodesLeavesOnlyTheSectionLines) {
    // The two codes are bytes above 0x7F that differ in the last byte alone, so a comparison that
    // folds or drops such bytes would take them for repeats.
    table("C_PATMST.DBF", {C("PTCD", 5), C("PTNAME", 40), C("REGNO", 20), N("OPBAL", 12, 2)},
          {{{"PTCD", Value("\xff\xff\x80\x80\x81")}}, {{"PTCD", Value("\xff\xff\x80\x80\x82")}}});
    StepOutcome done;
    EXPECT_FALSE(CHECKDUPLICATEDATA(out.win(), done));
    EXPECT_TRUE(done.ok());
    EXPECT_EQ(report().size(), 14u);
    // Accounts are checked last, so their message must end the status log.
    EXPECT_EQ(status_log().back(), "4:Checking Duplicate Accounts Please Wait......");
}

}  // namespace
