// The array servers of fixed columns: their structure by the settings, the
// rows UPDATEDATA writes and the properties per column.
#include "ui/picklists/servers.h"

#include "ui/picklists/testkit.h"

using namespace picktest;

namespace {

// The helpers fix the argument order in one place, so the tests can vary just the values they
// check.
class PickServers : public PickFixture {
protected:
    // Reads the column names out of the server's structure. Positions inside an entry count from
    // 1, and the name comes first; the vector returned counts from 0, so names(s)[5] is column 6.
    static std::vector<std::string> names(const Value& s) {
        std::vector<std::string> out;
        for (const Value& r : rt::access(s, "DBSTRUCT"_sym).array_value())
            out.push_back(rt::string_or_empty(r.array_value().get(1)));
        return out;
    }
    // Builds the append flag and the 25 values after it. Counting the flag as the first argument,
    // the shelf is the 9th, the lot number the 25th and the UPC the 26th. The lot number is passed
    // whether or not the store has a column for it.
    static std::vector<Value> product_args(bool append, const char* name, const char* code, const char* shelf,
                                           double lot) {
        return {Value(append),         Value(name),         Value(code),        Value("10 TAB"), Value("CAT1"),
                Value("  12 -   3"),   Value("GP1"),        Value("Group One"), Value(shelf),    Value("GEN1"),
                Value("Paracetamol"),  Value("STRIP"),      Value(true),        Value(10.5),     Value("ST1"),
                Value("PT1"),          Value("u1"),         Value("u2"),        Value("LT5"),    Value(5.5),
                Value(false),          Value("   1 -   0"), Value(2),           Value(20),       Value(lot),
                Value("8901234567890")};
    }
};

}  // namespace

TEST_F(PickServers, ProductColumnsFollowTheLotNumberSetting) {
    // The setting has to be in place before the create call, because a store settles its columns
    // when it is made.
    set_sys("ITEMBYLOTNO"_sym, Value(false));
    Value off(rt::create("PDSERVER"_sym));
    std::vector<std::string> n = names(off);
    ASSERT_EQ(n.size(), 24u);
    EXPECT_EQ(n[5], "PDSHELFID");  // names are symbols: case does not count
    EXPECT_EQ(n[22], "PDMAXSTOCK");
    EXPECT_EQ(n[23], "UPC");

    set_sys("ITEMBYLOTNO"_sym, Value(true));
    // Uses the derived class on purpose: it must get the same columns as PDSERVER, with LOTNO
    // placed before UPC.
    Value on(rt::create("PD_GPGENBARRAY"_sym));
    n = names(on);
    ASSERT_EQ(n.size(), 25u);
    EXPECT_EQ(n[23], "LOTNO");
    EXPECT_EQ(n[24], "UPC");
    // The server made earlier keeps its columns.
    EXPECT_EQ(names(off).size(), 24u);
}

TEST_F(PickServers, ProductRowsAreAppendedAndOverwrittenThroughTheColumns) {
    // Both layouts get identical arguments, so a value that slips into a neighbouring column when
    // LOTNO is absent shows up in the UPC check.
    for (bool lots : {false, true}) {
        SCOPED_TRACE(lots);
        set_sys("ITEMBYLOTNO"_sym, Value(lots));
        Value s(rt::create("PDSERVER"_sym));
        // The lot number is beyond the 32-bit range but exact in a double, so the LOTNO check also
        // shows that it is not narrowed on the way.
        std::vector<Value> a = product_args(true, "CROCIN", "P001", "R1-S2", 123456789012.0);
        rt::send(s, "UPDATEDATA"_sym, rt::Args(a));
        a = product_args(true, "DOLO", "P002", "R9", 5);
        rt::send(s, "UPDATEDATA"_sym, rt::Args(a));
        EXPECT_EQ(column_texts(s, "PDNAME"), (std::vector<std::string>{"CROCIN", "DOLO"}));
        // The property reads below use the current row, and so does the later overwrite: from here
        // CALPOL replaces CROCIN, while DOLO stays second.
        rt::send(s, "GOTOP"_sym);
        // The shelf, ninth argument, lands in the sixth column; properties read by name.
        EXPECT_EQ(rt::string_or_empty(rt::send(s, "FIELDGET"_sym, {Value(6)})), "R1-S2");
        EXPECT_EQ(rt::string_or_empty(rt::access(s, "PDSHELFID"_sym)), "R1-S2");
        EXPECT_EQ(rt::string_or_empty(rt::access(s, "PDGPNAME"_sym)), "Group One");
        EXPECT_DOUBLE_EQ(rt::access(s, "PDLOWUNIT"_sym).number_value(), 10.5);
        EXPECT_EQ(rt::string_or_empty(rt::access(s, "UPC"_sym)), "8901234567890");
        if (lots)
            EXPECT_DOUBLE_EQ(rt::access(s, "LOTNO"_sym).number_value(), 123456789012.0);
        else
            EXPECT_TRUE(rt::access(s, "LOTNO"_sym).is_nil());  // no column: the value was dropped

        // Without the append flag the current row is overwritten.
        a = product_args(false, "CALPOL", "P003", "R2", 7);
        rt::send(s, "UPDATEDATA"_sym, rt::Args(a));
        EXPECT_EQ(column_texts(s, "PDNAME"), (std::vector<std::string>{"CALPOL", "DOLO"}));
        EXPECT_EQ(column_texts(s, "PDCODE"), (std::vector<std::string>{"P003", "P002"}));
        // Places the row again, so the write and the read below do not depend on where
        // column_texts left it.
        rt::send(s, "GOTOP"_sym);
        // Writes through the property and reads back through FIELDGET, to show that both reach the
        // same cell.
        rt::assign(s, "PDCATCD"_sym, Value("CAT9"));
        EXPECT_EQ(rt::string_or_empty(rt::send(s, "FIELDGET"_sym, {Value("PDCATCD")})), "CAT9");
    }
}

TEST_F(PickServers, StockRowsTakeTheirQuantitiesByTheBoxSetting) {
    // Here the pack type comes before the append flag, unlike in PDSERVER's UPDATEDATA. The 18
    // arguments are that flag and 17 column values.
    auto row = [](bool append, const char* party) {
        return std::vector<Value>{
            Value("P"),   Value(append), Value("S"),   Value("Sale"), Value(12),    tablestest::date(2025, 4, 2),
            Value(party), Value("B1"),   Value("2-5"), Value("0-1"),  Value("0-0"), Value("2-6"),
            Value(10.5),  Value(1.25),   Value(26.25), Value("P001"), Value("A"),   Value("1+1")};
    };
    // The two stores are made under opposite settings before either is filled. SALESINBOX is
    // already false when box gets its row, so the text columns checked below prove that the choice
    // was made at creation.
    set_global("SALESINBOX"_sym, Value(true));
    Value box(rt::create("STOCKQRYDETAIL"_sym));
    set_global("SALESINBOX"_sym, Value(false));
    Value num(rt::create("STOCKQRYDETAIL"_sym));

    std::vector<Value> a = row(true, "Shah Medicals");
    rt::send(box, "UPDATEDATA"_sym, rt::Args(a));
    EXPECT_EQ(rt::string_or_empty(rt::access(box, "STCQTY"_sym)), "2-5");
    EXPECT_EQ(rt::string_or_empty(rt::access(box, "STTQTY"_sym)), "2-6");
    EXPECT_TRUE(rt::access(box, "STQTYIN"_sym).is_nil());
    // The entry series "A" is the 17th argument and is kept apart from the series "S", the 3rd.
    EXPECT_EQ(rt::string_or_empty(rt::access(box, "STSEQSR"_sym)), "A");
    EXPECT_EQ(rt::string_or_empty(rt::access(box, "SCHEMEQTY"_sym)), "1+1");
    EXPECT_EQ(rt::string_or_empty(rt::access(box, "PKTYPE"_sym)), "P");
    EXPECT_EQ(rt::access(box, "FCOUNT"_sym).as_int(), 17);

    // The same argument positions now carry numbers: 25 + 1 + 0 gives the total of 26, and 25 at a
    // rate of 10.5 gives the amount of 262.5.
    std::vector<Value> n = {
        Value("P"),    Value(true), Value("S"),   Value("Sale"), Value(12),  tablestest::date(2025, 4, 2),
        Value("Shah"), Value("B1"), Value(25.0),  Value(1.0),    Value(0.0), Value(26.0),
        Value(10.5),   Value(0),    Value(262.5), Value("P001"), Value("A"), Value("")};
    rt::send(num, "UPDATEDATA"_sym, rt::Args(n));
    EXPECT_DOUBLE_EQ(rt::access(num, "STQTYIN"_sym).number_value(), 25.0);
    EXPECT_DOUBLE_EQ(rt::access(num, "STOTQTY1"_sym).number_value(), 26.0);
    EXPECT_DOUBLE_EQ(rt::access(num, "SSTAMT"_sym).number_value(), 262.5);
    EXPECT_TRUE(rt::access(num, "STCQTY"_sym).is_nil());

    // Overwriting the current row keeps the count.
    a = row(false, "Mehta Stores");
    rt::send(box, "UPDATEDATA"_sym, rt::Args(a));
    EXPECT_EQ(column_texts(box, "STOCKISTNAME"), (std::vector<std::string>{"Mehta Stores"}));
    // The batch column is as wide as the batch numbers.
    for (const Value& r : rt::access(box, "DBSTRUCT"_sym).array_value())
        if (rt::string_or_empty(r.array_value().get(1)) == "STBHNO") {
            // Element 3 of a structure entry is the column's width.
            EXPECT_EQ(r.array_value().get(3).as_int(), 10);
        }
}
