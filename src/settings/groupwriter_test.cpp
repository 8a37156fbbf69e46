#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "settings/ed_test_fixture.h"
#include "settings/knparam.names.h"

using edtest::el;
using edtest::row_named;
using rt::Value;

namespace {

class WriterTest : public edtest::EdTest {
protected:
    // A principal table holding the codes, in the order given.
    void principal_table(const std::vector<std::string>& codes) {
        dbf::Table::create(dir.file("PCOMPANY.DBF"), {{"PCCODE", 'C', 1, 0}, {"PCNAME", 'C', 20, 0}});
        auto area = dbf::WorkArea::open(dir.file("PCOMPANY.DBF"));
        for (const std::string& c : codes) {
            area->append();
            area->put(area->field_pos("PCCODE"), Value(c));
        }
        area->close();
    }
    static rt::Array one_row(const char* name, const Value& v, const char* letter) {
        return rt::Array{Value(rt::Array{Value(name), v, v, v, Value(letter), Value("1"), Value("WUCONST.DBF")})};
    }
    size_t count_named(const std::string& code, const std::string& name) {
        size_t n = 0;
        for (auto& r : rows())
            if (r.pname == name && r.ppcode == code) ++n;
        return n;
    }
};

}  // namespace

// Overwrite stores element 3 over a stored setting and hands back the text
// stored before; without it the stored value stays. Missing settings are
// added either way.
TEST_F(WriterTest, OverwriteAndStoredTexts) {
    add_row("1", "MEDICAL", "F");
    rt::Array rows = one_row("MEDICAL", Value(true), "L");
    rows.add(Value(rt::Array{Value("EXPLIMIT"), Value(30), Value(30), Value(30), Value("N"), Value("1"),
                             Value("WUCONST.DBF")}));
    UPDATEKNSYSPARAMETERS(rows);
    EXPECT_EQ(el(rows.at(1), 4).string_value(), "F");
    EXPECT_EQ(el(rows.at(2), 4).string_value(), "30");
    EXPECT_EQ(stored("1", "MEDICAL"), "T");
    EXPECT_EQ(stored("1", "EXPLIMIT"), "30");

    rows = one_row("MEDICAL", Value(false), "L");
    rows.add(Value(rt::Array{Value("ROUNDDTCR"), date(2014, 9, 3), date(2014, 9, 3), Value(), Value("D"),
                             Value("1"), Value("X")}));
    UPDATEKNSYSPARAMETERS(rows, false);
    EXPECT_EQ(el(rows.at(1), 4).string_value(), "T");
    EXPECT_EQ(stored("1", "MEDICAL"), "T");
    EXPECT_EQ(el(rows.at(2), 4).string_value(), "03/09/2014");
    // The new row went under the writer's code and the current constants file.
    EXPECT_EQ(rows_named("ROUNDDTCR").at(0).fname, "WUCONST.DBF");
    EXPECT_FALSE(stored("1", "ROUNDDT"));
    EXPECT_EQ(count_named("1", "MEDICAL"), 1u);
}

// A new row takes element 2 while the principal's constants file exists
// (the company moves over from it), element 3 otherwise.
TEST_F(WriterTest, NewRowsTakeElementTwoWhileTheConstantsFileExists) {
    add_row("1", "ANY", "x");
    rt::Array rows{Value(rt::Array{Value("BTNAME"), Value("from file"), Value("in memory"), Value(), Value("S"),
                                   Value("1"), Value("WUCONST.DBF")})};
    UPDATEKNSYSPARAMETERS(rows);
    EXPECT_EQ(stored("1", "BTNAME"), "in memory");
    write_text("WUCONST.DBF", "x");
    rows = rt::Array{Value(rt::Array{Value("DRUGLICNO"), Value("from file"), Value("in memory"), Value(),
                                     Value("S"), Value("1"), Value("WUCONST.DBF")})};
    UPDATEKNSYSPARAMETERS(rows);
    EXPECT_EQ(stored("1", "DRUGLICNO"), "from file");
    EXPECT_EQ(el(rows.at(1), 4).string_value(), "from file");
}

TEST_F(WriterTest, PrincipalCodeOfTheRows) {
    add_row("1", "ANY", "x");
    kn().PCOMP = "2";
    kn().INITFILENAME(Value("2"));
    sys().MULTIPCOMP = true;
    UPDATEKNSYSPARAMETERS(SYSTEMKNTABARRAY());
    EXPECT_TRUE(stored("2", "MEDICAL"));
    EXPECT_FALSE(stored("1", "MEDICAL"));
    EXPECT_TRUE(stored("1", "ENABLEPCUST"));
    EXPECT_FALSE(stored("2", "ENABLEPCUST"));
    EXPECT_EQ(rows_named("MEDICAL").at(0).fname, "2WUCONST.DBF");

    sys().MULTIPCOMP = false;
    UPDATEKNSYSPARAMETERS(EDITKNTABARRAY());
    EXPECT_TRUE(stored("1", "ROUNDDT"));
    EXPECT_FALSE(stored("2", "ROUNDDT"));

    // The second edition stores under the current code whatever the switch.
    UPDATEQXSYSPARAMETERS(SALESQXTABARRAY());
    EXPECT_TRUE(stored("2", "ROUNDIT"));
    EXPECT_EQ(rows_named("FIXEDLENGTH").at(0).fname, "WQXCONST.DBF");
}

// An empty list stores every setting of the edition and comes back holding
// all its rows with their stored texts.
TEST_F(WriterTest, EmptyListStoresTheWholeEdition) {
    add_row("1", "MEDICAL", "T");
    sys().MEDICAL = false;
    rt::Array rows;
    UPDATEKNSYSPARAMETERS(rows);
    EXPECT_EQ(rows.size(), 168u + 11u);
    EXPECT_EQ(el(row_named(rows, "MEDICAL"), 4).string_value(), "T");  // stored before
    EXPECT_EQ(stored("1", "MEDICAL"), "F");                            // overwritten with memory
    EXPECT_EQ(el(row_named(rows, "MRWLSERVERQTYTYPE"), 4).string_value(), sys().MRWLSERVERQTYTYPE);  // added
    EXPECT_EQ(row_count(), 179u);

    rt::Array qx;
    UPDATEQXSYSPARAMETERS(qx);
    EXPECT_EQ(qx.size(), 161u + 3u);
    // Rows shared by the editions under one code are one row.
    EXPECT_EQ(count_named("1", "STRATEWIDTH"), 1u);
    EXPECT_EQ(count_named("1", "REBATEAC"), 1u);
    // 17 rows are the same settings in both editions: 8 of the system and
    // default groups, 3 of the sales group, the 5 rezu rows, UPDATETAXTYPE.
    EXPECT_EQ(row_count(), 179u + 164u - 17u);
}

// A missing table is created and filled with every setting of the edition;
// with no principal table the rows are appended as they come, the caller's
// first, so a caller's row of a group is stored twice and found first.
TEST_F(WriterTest, NewTableWithoutPrincipalTable) {
    sys().MEDICAL = true;
    rt::Array rows = one_row("MEDICAL", Value(false), "L");
    UPDATEKNSYSPARAMETERS(rows);
    EXPECT_EQ(count_named("1", "MEDICAL"), 2u);
    EXPECT_EQ(stored("1", "MEDICAL"), "F");
    EXPECT_EQ(row_count(), 1u + 179u);
    EXPECT_EQ(orders(), std::vector<std::string>{"PP_FP"});

    std::filesystem::remove(dir.file("KNPARAM.DBF"));
    std::filesystem::remove(dir.file("KNPARAM.CDX"));
    // The rezu group's rows of a caller go under the blank code, those
    // gathered under the current principal.
    UPDATEQXSYSPARAMETERS(FASTQXTABARRAY());
    EXPECT_EQ(row_count(), 5u + 164u);
    EXPECT_EQ(rows_named("TXRATE4").at(0).ppcode, "");
    EXPECT_TRUE(stored(" ", "TXRATE4"));
    EXPECT_TRUE(stored("1", "TXRATE4"));
}

// A new table of a company with principals holds every principal's rows,
// each read from the principal's own constants file and named by it; the
// settings in memory are what they were before.
TEST_F(WriterTest, NewTableFilledForEveryPrincipal) {
    principal_table({"2", "1"});
    sys().MEDICAL = false;
    SAVEKNCONST(false);  // WUCONST.DBF: MEDICAL FALSE
    sys().MEDICAL = true;
    sys().MULTIPCOMP = true;
    kn().PCOMP = "2";
    kn().INITFILENAME(Value("2"));
    SAVEKNCONST(false);  // 2WUCONST.DBF: MEDICAL TRUE
    sys().EDTBILLINGRATE = true;  // kept by no constants file
    sys().MULTIPCOMP = false;
    kn().PCOMP = "1";
    kn().INITFILENAME(Value("1"));
    // Settings of other kinds than text, unlike what the files hold.
    kn().REPSCISNO = 7;
    kn().CNFLOCARRAY = rt::Array{Value("PUNE"), Value("THANE")};
    kn().EDITFREIGHT = false;

    rt::Array rows = one_row("MEDICAL", Value(true), "L");
    UPDATEKNSYSPARAMETERS(rows);
    EXPECT_EQ(count_named("1", "MEDICAL"), 3u);  // the caller's row, then "1" twice
    EXPECT_EQ(count_named("2", "MEDICAL"), 1u);
    EXPECT_EQ(stored("1", "MEDICAL"), "T");
    EXPECT_EQ(stored("2", "MEDICAL"), "T");
    std::vector<std::string> files;
    for (auto& r : rows_named("MEDICAL")) files.push_back(r.ppcode + ":" + r.fname + ":" + r.pvalue);
    EXPECT_EQ(files, (std::vector<std::string>{"1:WUCONST.DBF:T", "1:WUCONST.DBF:F", "1:WUCONST.DBF:F",
                                               "2:2WUCONST.DBF:T"}));
    // The settings and the current principal are back as they were.
    EXPECT_TRUE(sys().EDTBILLINGRATE);
    EXPECT_TRUE(sys().MEDICAL);
    EXPECT_FALSE(sys().MULTIPCOMP);
    EXPECT_EQ(kn().PCOMP, "1");
    EXPECT_EQ(kn().CONSTDBF, "WUCONST.DBF");
    EXPECT_EQ(kn().REPSCISNO, 7u);
    ASSERT_EQ(kn().CNFLOCARRAY.size(), 2u);
    EXPECT_EQ(rt::string_or_empty(kn().CNFLOCARRAY.get(2)), "THANE");
    EXPECT_FALSE(kn().EDITFREIGHT);
}

// With the oldest files and several principals, a new table takes the
// principals' values from those files and leaves the caller's rows out.
TEST_F(WriterTest, NewTableFromTheOldestFiles) {
    principal_table({"1", "2"});
    std::vector<Value> one(50), two(50);
    one[0] = two[0] = Value(true);  // record 1: MULTIPCOMP
    one[1] = Value(false);          // record 2: MEDICAL
    two[1] = Value(true);
    write_saved_file("KNCONST.DBF", one);
    write_saved_file("2KNCONST.DBF", two);
    sys().MULTIPCOMP = true;
    kn().PCOMP = "2";
    kn().INITFILENAME(Value("2"));

    rt::Array rows = one_row("ZZCALLER", Value(true), "L");
    UPDATEKNSYSPARAMETERS(rows);
    EXPECT_EQ(count_named("1", "ZZCALLER"), 0u);
    EXPECT_TRUE(el(rows.at(1), 4).is_logical());  // as built
    std::vector<std::string> files;
    for (auto& r : rows_named("MEDICAL")) files.push_back(r.ppcode + ":" + r.fname + ":" + r.pvalue);
    EXPECT_EQ(files, (std::vector<std::string>{"1:KNCONST.DBF:F", "1:KNCONST.DBF:F", "2:2KNCONST.DBF:T"}));
    EXPECT_EQ(kn().PCOMP, "2");
}

// An existing empty table is filled with search: a principal met twice
// ends with one row per setting.
TEST_F(WriterTest, EmptyExistingTableFilledOncePerPrincipal) {
    settings::create_knparam(names::KNPARAM::Tag::PP_FP());
    principal_table({"1", "2"});
    sys().MULTIPCOMP = true;
    UPDATEKNSYSPARAMETERS(rt::Array());
    EXPECT_EQ(count_named("1", "MEDICAL"), 1u);
    EXPECT_EQ(count_named("2", "MEDICAL"), 1u);
    EXPECT_EQ(rows_named("MEDICAL").at(1).fname, "2WUCONST.DBF");
}

// A missing index gets the order "PP_FP" only.
TEST_F(WriterTest, MissingIndexGetsTheSettingKeyOrder) {
    add_row("1", "MEDICAL", "T");
    std::filesystem::remove(dir.file("KNPARAM.CDX"));
    rt::Array rows = one_row("MEDICAL", Value(false), "L");
    UPDATEKNSYSPARAMETERS(rows);
    EXPECT_EQ(el(rows.at(1), 4).string_value(), "T");
    EXPECT_EQ(orders(), std::vector<std::string>{"PP_FP"});
}

TEST_F(WriterTest, WorkListsHoldEveryRowOfTheEdition) {
    ADDKNSYSPARAMETERS();
    rt::Array work = g().SYSCONSTARRAY.array_value();
    EXPECT_EQ(work.size(), 179u);
    EXPECT_TRUE(row_named(work, "MRWLSERVERQTYTYPE").is_array());
    ADDQXSYSPARAMETERS();
    work = g().SYSCONSTARRAY.array_value();
    EXPECT_EQ(work.size(), 164u);
    EXPECT_EQ(el(row_named(work, "UPDFIRSTTIME"), 6).string_value(), "1");
    EXPECT_EQ(el(row_named(work, "TXRATE1"), 6).string_value(), "");
}

// The functions by name, as stored texts and the dialogs call them.
TEST_F(WriterTest, CalledByName) {
    rt::Array rows = one_row("MEDICAL", Value(true), "L");
    rt::call_function("UPDATEKNSYSPARAMETERS"_sym, {Value(rows)});
    EXPECT_EQ(stored("1", "MEDICAL"), "T");
    Value r = rt::call_function("SYSTEMQXTABARRAY"_sym, {});
    EXPECT_EQ(r.array_value().size(), 19u);
}
