// The DBF utility's work on tables: open-table entries, view files that
// read back, copy / append / replace with typed conditions, pack and zap
// against another station, tags, filters and relations, new structures
// and the run window's command. Results are read back by this engine, by
// dbfread (a reader we did not write) and against the manifest of the
// tables another xBase engine wrote (testdata/xbase).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "admin/dbutil/entry.h"
#include "admin/dbutil/operations.h"
#include "admin/dbutil/runcommand.h"
#include "admin/dbutil/structure.h"
#include "admin/dbutil/viewfile.h"
#include "core/dbfserver.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/os/testpaths/testpaths.h"
#include "platform/os/writefault/writefault.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"
#include "core/testkit.h"
#include "tables/testkit.h"

using rt::Value;
using namespace dbutil;

namespace {

std::string fixture(const std::string& name) { return os::test::fixtures_dir() + "/xbase/" + name; }

// The [records] rows of a manifest: recno -> {deleted, NAME as written there, QTY}.
struct FixtureRow {
    bool deleted = false;
    std::string name;
    long qty = 0;
};
std::map<int, FixtureRow> manifest_rows(const std::string& manifest) {
    std::ifstream in(manifest);
    std::string line;
    bool in_records = false;
    std::map<int, FixtureRow> out;
    while (std::getline(in, line)) {
        if (line.rfind("[", 0) == 0) {
            in_records = line == "[records]";
            continue;
        }
        if (!in_records || line.empty() || line[0] == '#') continue;
        std::vector<std::string> cols;
        std::stringstream ss(line);
        std::string c;
        while (std::getline(ss, c, '\t')) cols.push_back(c);
        FixtureRow r;
        r.deleted = cols[1] == "T";
        r.name = cols[2].substr(1, cols[2].size() - 2);
        r.qty = std::strtol(cols[4].c_str(), nullptr, 10);
        out[std::stoi(cols[0])] = r;
    }
    return out;
}

bool have_dbfread() { return std::system("/usr/bin/python3 -c 'import dbfread' >/dev/null 2>&1") == 0; }

// The live rows of a table as dbfread reads them: one line per record,
// the named fields tab-separated, text written as the manifests write it
// (bytes outside the printable range as \xNN, a double quote as \").
std::vector<std::string> dbfread_rows(const std::string& path, const std::string& fields) {
    const std::string script =
        "import sys, dbfread\n"
        "def esc(v):\n"
        "    if isinstance(v, str):\n"
        "        b = v.encode('latin-1')\n"
        "        return ''.join('\\\\\"' if c == 34 else chr(c) if 32 <= c < 127 else '\\\\x%02X' % c for c in b)\n"
        "    return str(v)\n"
        "t = dbfread.DBF(sys.argv[1], encoding='latin-1', char_decode_errors='strict', ignore_missing_memofile=True)\n"
        "for r in t:\n"
        "    print('\\t'.join(esc(r[f]) for f in sys.argv[2].split(',')))\n";
    const std::string py = std::filesystem::temp_directory_path() / ("dbu_read_" + std::to_string(::getpid()) + ".py");
    std::ofstream(py) << script;
    const std::string cmd = "/usr/bin/python3 " + py + " '" + path + "' '" + fields + "'";
    std::vector<std::string> out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        std::string all;
        while (size_t n = std::fread(buf, 1, sizeof buf, p)) all.append(buf, n);
        ::pclose(p);
        std::stringstream ss(all);
        std::string line;
        while (std::getline(ss, line)) out.push_back(line);
    }
    std::remove(py.c_str());
    return out;
}

class DbUtil : public tablestest::TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        rt::settings().deleted_hidden = true;
    }
    // The fixture table copied into the company folder under a name.
    std::string copy_types(const std::string& as = "TYPES") {
        for (const char* ext : {".dbf", ".fpt", ".cdx"})
            std::filesystem::copy_file(fixture(std::string("types") + ext), dir.file(as + ext),
                                       std::filesystem::copy_options::overwrite_existing);
        return dir.win() + as + ".DBF";
    }
    std::string table_file(const std::string& name, const std::vector<dbf::FieldDef>& fields,
                           const std::vector<std::vector<std::string>>& rows) {
        const std::string path = dir.file(name + ".DBF");
        dbf::Table::create(path, fields);
        auto t = dbf::Table::open(path, false, false);
        std::string buf(t->record_length(), ' ');
        for (const auto& row : rows) {
            t->blank_record(buf.data());
            for (size_t i = 0; i < fields.size() && i < row.size(); ++i)
                t->put(buf.data(), i, fields[i].type == 'N' ? Value(std::strtod(row[i].c_str(), nullptr)) : Value(row[i]));
            t->append_record(buf.data());
        }
        t->commit();
        t->close();
        return dir.win() + name + ".DBF";
    }
    static std::string name_of(const std::string& manifest_name) { return rt::rtrim(manifest_name); }
};

// ---- Open-table entries -------------------------------------------------------------

TEST_F(DbUtil, AnEntryListsTheTablesTagsAndEveryFieldShownAndHoldsItExclusively) {
    const std::string file = copy_types();
    rt::Array e = open_entry(file);
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(entry_file(e), file);
    EXPECT_EQ(entry_alias(e), "TYPES");
    EXPECT_EQ(entry_filter(e), "");
    EXPECT_TRUE(entry_rows(e, kRelations).empty());
    const rt::Array fields = entry_rows(e, kFields);
    ASSERT_EQ(fields.size(), 9u);
    const rt::Array wide = fields.get(2).array_value();
    EXPECT_EQ(rt::string_or_empty(wide.get(1)), "WIDE");
    EXPECT_TRUE(rt::is_true(wide.get(2)));
    EXPECT_EQ(rt::string_or_empty(wide.get(3)), "C");
    EXPECT_EQ(wide.get(4).as_int(), 300);  // the length kept in the decimals byte
    const rt::Array orders = entry_rows(e, kOrders);
    ASSERT_EQ(orders.size(), 3u);
    bool upper_name = false;
    for (size_t i = 1; i <= orders.size(); ++i)
        upper_name |= rt::string_or_empty(orders.get(i).array_value().get(2)) == "UPPER(NAME)";
    EXPECT_TRUE(upper_name);
    // Natural order, and nobody else gets the table meanwhile.
    EXPECT_EQ(rt::send(entry_table(e), "INDEXORD"_sym).as_int(), 0);
    testkit::OtherStation other(dir.file("TYPES.dbf"), false);
    EXPECT_FALSE(other.ready());
    other.release();
    close_entry(e);
    testkit::OtherStation after(dir.file("TYPES.dbf"), false);
    EXPECT_TRUE(after.ready());
}

TEST_F(DbUtil, AFileNamedLikeATableClassOpensThroughTheClassInItsFolderAndAnyOtherAsAPlainTable) {
    testkit::TempDir other;
    const std::string folder = other.win();
    {
        // The product table of the program, made by its class in another folder.
        Value args[9] = {Value(), Value(false), Value(), Value(), Value(), Value(), Value(), Value(Value(2)), Value(folder)};
        Value p(rt::create("PRODUCT"_sym, rt::Args(args, 9)));
        rt::send(p, "CLOSE"_sym);
    }
    rt::Array e = open_entry(folder + "PRODUCT.DBF");
    ASSERT_EQ(e.size(), 7u);
    EXPECT_TRUE(entry_table(e).object_value()->rt_class().is(DBFSERVER::static_class()));
    auto* product = dynamic_cast<DBFSERVER*>(entry_table(e).object_value());
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->DBFPATH(), folder);
    EXPECT_TRUE(product->area() && !product->area()->shared());
    close_entry(e);
    rt::Array plain = open_entry(copy_types("NOTACLASS"));
    ASSERT_EQ(plain.size(), 7u);
    EXPECT_EQ(&entry_table(plain).object_value()->rt_class(), &DBSERVER::static_class());
    close_entry(plain);
}

TEST_F(DbUtil, ATableAnotherStationHoldsIsNotOpenedAndLeavesNoEntry) {
    const std::string file = copy_types();
    testkit::OtherStation other(dir.file("TYPES.dbf"), false);
    ASSERT_TRUE(other.ready());
    rt::Array e = open_entry(file);
    EXPECT_TRUE(e.empty());
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back().oscode, 32);
    EXPECT_EQ(other.release(), 0);
}

// ---- Pack and zap against another station ---------------------------------------------

TEST_F(DbUtil, PackAndZapOfATableAnotherProcessHasOpenAreRefusedWithAMessageAndChangeNothing) {
    copy_types();
    // A handle that shares the table (as one opened by other means would),
    // while a second real process holds it open too.
    rt::Ref<DBSERVER> shared(new DBSERVER());
    rt::send(*shared, "INIT"_sym, {Value(dir.win() + "TYPES.DBF"), Value(true), Value(false)});
    ASSERT_TRUE(shared->used());
    testkit::OtherStation other(dir.file("TYPES.dbf"), false);
    ASSERT_TRUE(other.ready());
    EXPECT_FALSE(pack_table(Value(), Value(shared), "TYPES"));
    EXPECT_FALSE(zap_table(Value(), Value(shared), "TYPES"));
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, exclusive_needed_text("Pack", "TYPES"));
    EXPECT_EQ(ui.shown[1].text, exclusive_needed_text("Zap", "TYPES"));
    EXPECT_EQ(other.release(), 0);
    rt::send(*shared, "CLOSE"_sym);
    auto t = dbf::Table::open(dir.file("TYPES.dbf"), true, true);
    EXPECT_EQ(t->count(), 40u);
    t->close();
    if (have_dbfread()) {
        EXPECT_EQ(dbfread_rows(dir.file("TYPES.dbf"), "NAME").size(), 36u);
    }
}

TEST_F(DbUtil, PackRemovesTheDeletedRecordsAndZapEveryRecordAsTheOtherEngineAndDbfreadSee) {
    const std::string file = copy_types();
    const auto rows = manifest_rows(fixture("types.txt"));
    rt::Array e = open_entry(file);
    ASSERT_FALSE(e.empty());
    ASSERT_TRUE(pack_table(Value(), entry_table(e), "TYPES"));
    close_entry(e);
    std::vector<std::string> live;
    for (const auto& [n, r] : rows)
        if (!r.deleted) live.push_back(name_of(r.name));
    ASSERT_EQ(live.size(), 36u);
    if (have_dbfread()) {
        EXPECT_EQ(dbfread_rows(dir.file("TYPES.dbf"), "NAME"), live);
    }
    // The tags follow the packed table: UPPER(NAME) walks the live rows.
    {
        auto a = dbf::WorkArea::open(dir.file("TYPES.dbf"));
        EXPECT_EQ(a->table().count(), 36u);
        a->set_order(Value("NAME_UP"));
        a->close();
    }
    rt::Array again = open_entry(file);
    ASSERT_TRUE(zap_table(Value(), entry_table(again), "TYPES"));
    close_entry(again);
    if (have_dbfread()) {
        EXPECT_TRUE(dbfread_rows(dir.file("TYPES.dbf"), "NAME").empty());
    }
    EXPECT_TRUE(ui.shown.empty());
}

// ---- Copy, append and replace -----------------------------------------------------

TEST_F(DbUtil, CopyWithAForConditionWritesExactlyTheMatchingLiveRecordsOfTheFixture) {
    rt::Array e = open_entry(copy_types());
    ASSERT_FALSE(e.empty());
    Pass p;
    p.for_text = "QTY > 40 .and. .not. Empty(NAME)";
    ASSERT_TRUE(copy_records(entry_table(e), dir.win() + "OUT.DBF", p));
    close_entry(e);
    std::vector<std::string> expected;
    for (const auto& [n, r] : manifest_rows(fixture("types.txt")))
        if (!r.deleted && r.qty > 40 && !rt::alltrim(r.name).empty()) expected.push_back(name_of(r.name));
    ASSERT_FALSE(expected.empty());
    if (have_dbfread()) {
        EXPECT_EQ(dbfread_rows(dir.file("OUT.DBF"), "NAME"), expected);
    }
    auto t = dbf::Table::open(dir.file("OUT.DBF"), true, true);
    EXPECT_EQ(t->count(), expected.size());
    EXPECT_EQ(t->fields().size(), 9u);
    t->close();
}

TEST_F(DbUtil, CopyOfTheNextRecordsCountsFromTheCurrentOneAndNextWithoutACountCopiesNothing) {
    rt::Array e = open_entry(copy_types());
    const Value t = entry_table(e);
    rt::send(t, "GOTO"_sym, {Value(int64_t{6})});
    Pass p;
    p.all = false;
    p.next = 5;
    ASSERT_TRUE(copy_records(t, dir.win() + "FIVE.DBF", p));
    const auto rows = manifest_rows(fixture("types.txt"));
    std::vector<std::string> expected;
    for (int n = 6; n <= 10; ++n) expected.push_back(name_of(rows.at(n).name));
    if (have_dbfread()) {
        EXPECT_EQ(dbfread_rows(dir.file("FIVE.DBF"), "NAME"), expected);
    }
    p.next = 0;
    EXPECT_FALSE(copy_records(t, dir.win() + "NONE.DBF", p));
    EXPECT_FALSE(std::filesystem::exists(dir.file("NONE.DBF")));
    close_entry(e);
}

TEST_F(DbUtil, ACopyOntoTheTablesOwnFileIsRefusedAndTheTableKeepsItsRecords) {
    const std::string file = copy_types();
    rt::Array e = open_entry(file);
    Pass p;
    EXPECT_FALSE(copy_records(entry_table(e), dir.win() + "types.dbf", p));
    ASSERT_EQ(ui.shown.size(), 1u);
    close_entry(e);
    auto t = dbf::Table::open(dir.file("TYPES.dbf"), true, true);
    EXPECT_EQ(t->count(), 40u);
}

TEST_F(DbUtil, AppendTakesTheSourceRecordsTheConditionsChooseByFieldName) {
    table_file("PARTY", {{"CODE", 'C', 6, 0}, {"NAME", 'C', 20, 0}, {"BAL", 'N', 10, 2}},
               {{"P1", "Shah", "10"}, {"P2", "Mehta", "0"}});
    table_file("MORE", {{"NAME", 'C', 20, 0}, {"CODE", 'C', 6, 0}, {"TOWN", 'C', 10, 0}},
               {{"Iyer", "P3", "Pune"}, {"Rao", "P4", "Goa"}, {"Das", "P5", "Pune"}});
    rt::Array e = open_entry(dir.win() + "PARTY.DBF");
    Pass p;
    p.for_text = "TOWN = 'Pune'";
    ASSERT_TRUE(append_records(entry_table(e), dir.win() + "MORE.DBF", p));
    close_entry(e);
    if (have_dbfread()) {
        EXPECT_EQ(dbfread_rows(dir.file("PARTY.DBF"), "CODE,NAME,BAL"),
                  (std::vector<std::string>{"P1\tShah\t10.0", "P2\tMehta\t0.0", "P3\tIyer\tNone", "P5\tDas\tNone"}));
    }
}

TEST_F(DbUtil, ReplaceConvertsANumbersTextKeepsATextsBlanksAndCountsNextInRecordOrder) {
    table_file("ITEMS", {{"CODE", 'C', 4, 0}, {"NAME", 'C', 10, 0}, {"RATE", 'N', 8, 2}},
               {{"D", "d", "1"}, {"A", "a", "2"}, {"C", "c", "3"}, {"B", "b", "4"}, {"E", "e", "5"}});
    rt::Array e = open_entry(dir.win() + "ITEMS.DBF");
    const Value t = entry_table(e);
    create_tag(e, "CODE", "CODE");
    rt::send(t, "SETORDER"_sym, {Value("CODE")});
    Pass all;
    ASSERT_TRUE(replace_records(t, "RATE", 'N', "12.50", all));
    Pass next;
    next.all = false;
    next.next = 3;
    // The first record by CODE is "A" (record 2): records 2, 3 and 4 change.
    ASSERT_TRUE(replace_records(t, "NAME ", 'C', "  x y ", next));
    EXPECT_EQ(rt::send(t, "INDEXORD"_sym).as_int(), 1);
    close_entry(e);
    if (have_dbfread()) {
        EXPECT_EQ(dbfread_rows(dir.file("ITEMS.DBF"), "CODE,NAME,RATE"),
                  (std::vector<std::string>{"D\td\t12.5", "A\t  x y\t12.5", "C\t  x y\t12.5", "B\t  x y\t12.5", "E\te\t12.5"}));
    }
}

// A replace value the field cannot hold is refused before any record is
// written: never asterisks, a 0 for a text or a cut name in every record.
TEST_F(DbUtil, AReplaceValueThatDoesNotFitItsFieldIsRefusedAndNoRecordChanges) {
    table_file("ITEMS", {{"CODE", 'C', 4, 0}, {"NAME", 'C', 10, 0}, {"RATE", 'N', 6, 2}},
               {{"A", "a", "1.5"}, {"B", "b", "-2"}, {"C", "c", "999.99"}});
    const auto before = testkit::rows_by_dbfread(dir.file("ITEMS.DBF"), "CODE,NAME,RATE");
    ASSERT_TRUE(before) << "dbfread is not installed";
    struct Case {
        const char* field;
        char type;
        const char* text;
        const char* told;
    };
    const Case refused[] = {
        {"RATE", 'N', "123456789", "123456789 does not fit RATE, a number of 6 places with 2 decimals (at most 999.99)"},
        {"RATE", 'N', "1000", "1000 does not fit RATE, a number of 6 places with 2 decimals (at most 999.99)"},
        {"RATE", 'N', "abc", "\"abc\" is not a number"},
        {"RATE", 'N', "1,000", "\"1,000\" is not a number"},
        {"NAME ", 'C', "Shah Medical Agencies", "\"Shah Medical Agencies\" is longer than NAME's 10 characters"},
    };
    rt::Array e = open_entry(dir.win() + "ITEMS.DBF");
    const Value t = entry_table(e);
    for (const Case& c : refused) {
        SCOPED_TRACE(c.text);
        ui.shown.clear();
        EXPECT_FALSE(replace_records(t, c.field, c.type, c.text, Pass{}));
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, std::string(c.told) + ": no record of ITEMS was changed.");
    }
    close_entry(e);
    EXPECT_EQ(testkit::rows_by_dbfread(dir.file("ITEMS.DBF"), "CODE,NAME,RATE"), before);
    // The widest that fits, a negative one, a name with its trailing blanks.
    e = open_entry(dir.win() + "ITEMS.DBF");
    ui.shown.clear();
    EXPECT_TRUE(replace_records(entry_table(e), "RATE", 'N', " -99.99 ", Pass{}));
    EXPECT_TRUE(replace_records(entry_table(e), "NAME", 'C', "Iyer & Co.    ", Pass{}));
    close_entry(e);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(testkit::rows_by_dbfread(dir.file("ITEMS.DBF"), "CODE,NAME,RATE").value_or(std::vector<std::string>{}),
              (std::vector<std::string>{"A|Iyer & Co.|-99.99", "B|Iyer & Co.|-99.99", "C|Iyer & Co.|-99.99"}));
}

TEST_F(DbUtil, AHostileConditionIsRefusedBeforeAnyRecordIsReadOrWritten) {
    rt::Array e = open_entry(copy_types());
    const std::string victim = dir.file("victim.txt");
    std::ofstream(victim) << "keep";
    struct Case {
        const char* for_text;
        const char* while_text;
        bool at_compile;  // refused before the operation starts
    };
    const Case cases[] = {
        {"FERASE('victim.txt') == 0", "", true},
        {"", "DOSEXEC('/bin/sh', '-c', 'touch pwned') == 0 .or. .T.", true},
        // Text compiled while the condition runs is held to the same set.
        {"Eval(&('{||FERASE(\"victim.txt\")}')) == 0", "", false},
    };
    for (const Case& c : cases) {
        errors.clear();
        Pass p;
        p.for_text = c.for_text;
        p.while_text = c.while_text;
        EXPECT_FALSE(copy_records(entry_table(e), dir.win() + "HOSTILE.DBF", p)) << c.for_text << c.while_text;
        EXPECT_FALSE(replace_records(entry_table(e), "NAME", 'C', "x", p));
        ASSERT_EQ(errors.size(), 2u) << c.for_text << c.while_text;
        for (const rt::Error& err : errors) EXPECT_TRUE(rt::is_stored_refusal(err)) << err.description;
        if (c.at_compile) {
            EXPECT_FALSE(std::filesystem::exists(dir.file("HOSTILE.DBF")));
        }
    }
    close_entry(e);
    EXPECT_TRUE(std::filesystem::exists(victim));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    if (have_dbfread()) {
        EXPECT_EQ(dbfread_rows(dir.file("TYPES.dbf"), "NAME").size(), 36u);
    }
}

// ---- Tags, filters and relations --------------------------------------------------

TEST_F(DbUtil, ATagTheUserAddsGoesIntoTheTablesOwnIndexAndIsListed) {
    table_file("PARTY", {{"CODE", 'C', 6, 0}, {"NAME", 'C', 20, 0}}, {{"P2", "mehta"}, {"P1", "Shah"}, {"P3", "iyer"}});
    rt::Array e = open_entry(dir.win() + "PARTY.DBF");
    create_tag(e, " NAME ", " UPPER(NAME) ");
    const rt::Array orders = entry_rows(e, kOrders);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(rt::string_or_empty(orders.get(1).array_value().get(1)), " NAME ");
    close_entry(e);
    auto a = dbf::WorkArea::open(dir.file("PARTY.DBF"));
    ASSERT_EQ(a->order_count(), 1u);
    EXPECT_EQ(a->order_name(1), "NAME");
    EXPECT_EQ(a->order_key(1), "UPPER(NAME)");
    a->set_order(Value(int64_t{1}));
    a->go_top();
    std::vector<std::string> walk;
    while (!a->eof()) {
        walk.push_back(rt::alltrim(a->get(2).as_string()));
        a->skip(1);
    }
    EXPECT_EQ(walk, (std::vector<std::string>{"iyer", "mehta", "Shah"}));
}

TEST_F(DbUtil, AFilterIsRecordedAndSetAndAnEmptyOneClearsIt) {
    table_file("PARTY", {{"CODE", 'C', 6, 0}, {"BAL", 'N', 8, 2}}, {{"P1", "5"}, {"P2", "0"}, {"P3", "7"}});
    rt::Array e = open_entry(dir.win() + "PARTY.DBF");
    const Value t = entry_table(e);
    set_filter(e, "BAL > 0");
    EXPECT_EQ(entry_filter(e), "BAL > 0");
    EXPECT_EQ(rt::send(t, "COUNT"_sym).as_int(), 2);
    set_filter(e, "");
    EXPECT_EQ(entry_filter(e), "");
    EXPECT_EQ(rt::send(t, "COUNT"_sym).as_int(), 3);
    // A hostile filter is refused (the refusal went to the error handling).
    errors.clear();
    set_filter(e, "FERASE('x') == 0");
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(rt::is_stored_refusal(errors.back()));
    close_entry(e);
}

TEST_F(DbUtil, RelationsShowTheChildsRecordAndTheOneStepCircleIsRefused) {
    table_file("CUSTOMER", {{"CODE", 'C', 4, 0}, {"TOWN", 'C', 4, 0}}, {{"C1", "T2"}, {"C2", "T1"}});
    table_file("TOWN", {{"TOWN", 'C', 4, 0}, {"TNAME", 'C', 10, 0}}, {{"T1", "Pune"}, {"T2", "Goa"}});
    table_file("SALES", {{"CODE", 'C', 4, 0}}, {{"C1"}});
    rt::Array cust = open_entry(dir.win() + "CUSTOMER.DBF");
    rt::Array town = open_entry(dir.win() + "TOWN.DBF");
    rt::Array sales = open_entry(dir.win() + "SALES.DBF");
    create_tag(town, "TOWN", "TOWN");
    rt::send(entry_table(town), "SETORDER"_sym, {Value("TOWN")});
    EXPECT_EQ(check_relation(cust, town, ""), RelationCheck::Empty);
    EXPECT_EQ(check_relation(cust, rt::Array(), "TOWN"), RelationCheck::Empty);
    ASSERT_EQ(check_relation(cust, town, "TOWN"), RelationCheck::Ok);
    add_relation(cust, town, " TOWN ");
    rt::send(entry_table(cust), "GOTOP"_sym);
    EXPECT_EQ(rt::alltrim(rt::send(entry_table(town), "FIELDGET"_sym, {Value("TNAME")}).as_string()), "Goa");
    const rt::Array rel = entry_rows(cust, kRelations).get(1).array_value();
    EXPECT_EQ(rt::string_or_empty(rel.get(2)), dir.win() + "TOWN.DBF");
    EXPECT_EQ(rt::string_or_empty(rel.get(3)), "TOWN");
    // TOWN back to CUSTOMER is one step round: refused. A longer round is not looked for.
    EXPECT_EQ(check_relation(town, cust, "TOWN"), RelationCheck::Circular);
    EXPECT_EQ(check_relation(sales, cust, "CODE"), RelationCheck::Ok);
    for (auto* e : {&cust, &town, &sales}) close_entry(*e);
}

// ---- View files -------------------------------------------------------------------

TEST_F(DbUtil, AViewOfPlainValuesIsWrittenInTheOlderLayoutByteForByte) {
    ViewItem party{"C:\\DATA\\PARTY.DBF",
                   {{"PT_CODE", "CODE"}, {"PT_NAME", "UPPER(NAME)"}},
                   {{"CODE", true, "C", 6, 0}, {"NAME", true, "C", 40, 0}, {"TOWNCODE", false, "C", 4, 0}, {"BALANCE", true, "N", 12, 2}},
                   "BALANCE>0",
                   {{"C:\\DATA\\TOWN.DBF", "TOWNCODE"}}};
    ViewItem town{"C:\\DATA\\TOWN.DBF", {{"TW_CODE", "TOWNCODE"}}, {{"TOWNCODE", true, "C", 4, 0}, {"TOWNNAME", true, "C", 30, 0}}, "", {}};
    const std::string text = view_text({party, town});
    EXPECT_EQ(text,
              "FileName C:\\DATA\\PARTY.DBFIndexOrder {PT_CODE,CODE},{PT_NAME,UPPER(NAME)}FieldList "
              "{CODE,T,C,6,0},{NAME,T,C,40,0},{TOWNCODE,F,C,4,0},{BALANCE,T,N,12,2}Filter BALANCE>0Relation "
              "{C:\\DATA\\TOWN.DBF,TOWNCODE} Next Item FileName C:\\DATA\\TOWN.DBFIndexOrder {TW_CODE,TOWNCODE}FieldList "
              "{TOWNCODE,T,C,4,0},{TOWNNAME,T,C,30,0}Filter Relation Next Item ");
    const auto back = parse_view(text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(view_text(back), text);
    EXPECT_FALSE(back[0].fields[2].shown);
    EXPECT_EQ(back[0].fields[3].decimals, 2);
    EXPECT_EQ(view_text({}), "");
    EXPECT_TRUE(parse_view("").empty());
    EXPECT_TRUE(parse_view("   ").empty());
    // No orders: IndexOrder then FieldList at once.
    EXPECT_EQ(view_text({{"A.DBF", {}, {}, "", {}}}), "FileName A.DBFIndexOrderFieldListFilter Relation Next Item ");
}

TEST_F(DbUtil, EveryValueOfAViewReadsBackWhateverItHolds) {
    ViewItem odd{" C:\\MY, DATA\\{X}.DBF ",
                 {{"T,1", "SUBSTR(NAME,1,3)+\"}\""}, {"\"Q", "X FieldList Y"}},
                 {{"NAME", true, "C", 10, 0}},
                 "\"A\" $ NAME .and. 'Relation' != NAME .and. ' Next Item ' != NAME",
                 {{"C:\\A,B\\TOWN.DBF", "TOWN+\"}\""}, {"C:\\T.DBF", "FileName"}}};
    ViewItem plain{"C:\\B.DBF", {}, {{"X", false, "N", 5, 1}}, "", {}};
    const auto back = parse_view(view_text({odd, plain}));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].file, odd.file);
    ASSERT_EQ(back[0].orders.size(), 2u);
    EXPECT_EQ(back[0].orders[0].tag, "T,1");
    EXPECT_EQ(back[0].orders[0].key, odd.orders[0].key);
    EXPECT_EQ(back[0].orders[1].tag, "\"Q");
    EXPECT_EQ(back[0].orders[1].key, "X FieldList Y");
    EXPECT_EQ(back[0].filter, odd.filter);
    ASSERT_EQ(back[0].relations.size(), 2u);
    EXPECT_EQ(back[0].relations[0].child_file, "C:\\A,B\\TOWN.DBF");
    EXPECT_EQ(back[0].relations[0].expression, "TOWN+\"}\"");
    EXPECT_EQ(back[0].relations[1].expression, "FileName");
    EXPECT_EQ(back[1].file, "C:\\B.DBF");
    ASSERT_EQ(back[1].fields.size(), 1u);
    EXPECT_FALSE(back[1].fields[0].shown);
    // An older file's filter that begins with a quote reads as it stood.
    const auto old = parse_view("FileName C:\\P.DBFIndexOrderFieldListFilter \"A\"$NAMERelation Next Item ");
    ASSERT_EQ(old.size(), 1u);
    EXPECT_EQ(old[0].filter, "\"A\"$NAME");
}

TEST_F(DbUtil, ASavedViewReopensTheSameTablesTagsFieldsFilterAndRelationsAndLinksALaterChild) {
    table_file("PARTY", {{"CODE", 'C', 4, 0}, {"TOWN", 'C', 4, 0}, {"BAL", 'N', 6, 0}},
               {{"P1", "T2", "5"}, {"P2", "T1", "0"}});
    table_file("TOWN", {{"TOWN", 'C', 4, 0}, {"TNAME", 'C', 10, 0}}, {{"T1", "Pune"}, {"T2", "Goa"}});
    rt::Array party = open_entry(dir.win() + "PARTY.DBF");
    rt::Array town = open_entry(dir.win() + "TOWN.DBF");
    create_tag(town, "TOWN", "TOWN");
    set_filter(party, "BAL > 0");
    add_relation(party, town, "TOWN");
    party.at(kFields).array_value().at(3).array_value().at(2) = Value(false);
    const std::string text = view_text({view_item(party), view_item(town)});
    close_entry(party);
    close_entry(town);

    std::vector<rt::Array> entries;
    for (const ViewItem& it : parse_view(text)) entries.push_back(open_view_item(it));
    ASSERT_EQ(entries.size(), 2u);
    ASSERT_FALSE(entries[0].empty());
    ASSERT_FALSE(entries[1].empty());
    rt::send(entry_table(entries[1]), "SETORDER"_sym, {Value("TOWN")});
    link_relations(entries);
    EXPECT_EQ(view_text({view_item(entries[0]), view_item(entries[1])}), text);
    EXPECT_EQ(entry_rows(entries[0], kRelations).get(1).array_value().get(1).object_value(),
              entry_table(entries[1]).object_value());
    const Value p = entry_table(entries[0]);
    EXPECT_EQ(rt::send(p, "COUNT"_sym).as_int(), 1);
    rt::send(p, "GOTOP"_sym);
    EXPECT_EQ(rt::alltrim(rt::send(entry_table(entries[1]), "FIELDGET"_sym, {Value("TNAME")}).as_string()), "Goa");
    // Browse columns: the hidden field has none; the other table's fields are read by a block.
    const auto cols = browse_columns(entries[0], {entries[1]}, true);
    ASSERT_EQ(cols.size(), 4u);
    EXPECT_EQ(cols[0].caption, "CODE");
    EXPECT_EQ(cols[0].width, 10);
    EXPECT_EQ(cols[2].caption, "TOWN->TOWN");
    EXPECT_EQ(cols[2].width, 20);
    ASSERT_TRUE(cols[3].value.is_block());
    EXPECT_EQ(rt::alltrim(rt::eval(cols[3].value, {Value(), cols[3].other}).as_string()), "Goa");
    EXPECT_EQ(browse_columns(entries[0], {entries[1]}, false).size(), 2u);
    for (auto& e : entries) close_entry(e);
}

// A view file from someone else whose filter or relation is code: the
// table opens without them, the refusal names the routine and the view
// file, and nothing of them runs.
TEST_F(DbUtil, AViewFilesFilterAndRelationRunNothingAndTheRefusalNamesTheViewFile) {
    table_file("PARTY", {{"CODE", 'C', 4, 0}, {"TOWN", 'C', 4, 0}, {"BAL", 'N', 6, 0}}, {{"P1", "T2", "5"}});
    table_file("TOWN", {{"TOWN", 'C', 4, 0}}, {{"T2"}});
    const std::string victim = dir.file("victim.txt");
    std::ofstream(victim) << "keep";
    ViewItem party;
    party.file = dir.win() + "PARTY.DBF";
    party.filter = "BAL > 0 .and. FERASE('" + victim + "') == 0";
    party.relations.push_back({dir.win() + "TOWN.DBF", "TOWN+STR(FERASE('" + victim + "'))"});
    ViewItem town;
    town.file = dir.win() + "TOWN.DBF";
    const std::string view = dir.win() + "HOST.VEW";
    errors.clear();
    std::vector<rt::Array> entries{open_view_item(party, view), open_view_item(town, view)};
    ASSERT_FALSE(entries[0].empty());
    ASSERT_FALSE(entries[1].empty());
    link_relations(entries, view);
    std::string said;
    for (const rt::Error& e : errors) said += e.description + "\n";
    ASSERT_EQ(errors.size(), 2u) << said;
    for (const rt::Error& e : errors) {
        EXPECT_TRUE(rt::is_stored_refusal(e)) << e.description;
        EXPECT_NE(e.description.find("FERASE is not allowed in the view file " + view), std::string::npos)
            << e.description;
    }
    rt::send(entry_table(entries[0]), "GOTOP"_sym);
    EXPECT_EQ(rt::send(entry_table(entries[0]), "COUNT"_sym).as_int(), 1);
    for (auto& e : entries) close_entry(e);
    EXPECT_EQ(testkit::read_file(victim), "keep");
}

TEST_F(DbUtil, AFieldNameFromAViewFileNeverBecomesProgramText) {
    table_file("TOWN", {{"TOWN", 'C', 4, 0}}, {{"T1"}});
    rt::Array town = open_entry(dir.win() + "TOWN.DBF");
    rt::Array host = make_entry("X.DBF", "X", Value(), rt::Array(), rt::Array(), "", rt::Array());
    // A hostile name in a view file: a column built by compiling
    // "{|s,x|x:FIELDGET('" + name + "')}" would run it.
    town.at(kFields) = Value(rt::Array{Value(rt::Array{Value("T')+FERASE('victim.txt')+('"), Value(true), Value("C"), Value(int64_t{4}), Value(int64_t{0})})});
    const std::string victim = dir.file("victim.txt");
    std::ofstream(victim) << "keep";
    const auto cols = browse_columns(host, {town}, true);
    ASSERT_EQ(cols.size(), 1u);
    EXPECT_TRUE(rt::eval(cols[0].value, {Value(), cols[0].other}).is_nil());
    EXPECT_TRUE(std::filesystem::exists(victim));
    close_entry(town);
}

// ---- New structures ---------------------------------------------------------------

TEST_F(DbUtil, NewRowsAreNamedNewThenNew1AndTheFirstFreeNameAgain) {
    EXPECT_EQ(new_field_name({}), "NEW");
    EXPECT_EQ(new_field_name({"NEW", "NEW1"}), "NEW2");
    EXPECT_EQ(new_field_name({"NEW", "CODE", "NEW2"}), "NEW1");
    EXPECT_EQ(new_field_name({"new"}), "NEW");  // compared exactly
    EXPECT_EQ(field_name_of("  amount "), "AMOUNT");
    EXPECT_TRUE(duplicate_name({"AMOUNT", "X"}, "Amount", 1));
    EXPECT_FALSE(duplicate_name({"AMOUNT", "X"}, " amount", 0));
    TypeSpec s{};
    ASSERT_TRUE(type_spec("D", s));
    EXPECT_EQ(s.width, 8);
    EXPECT_FALSE(s.width_editable);
    ASSERT_TRUE(type_spec("N", s));
    EXPECT_TRUE(s.decimals_editable);
    EXPECT_FALSE(type_spec("X", s));
    EXPECT_EQ(type_list().size(), 5u);
}

TEST_F(DbUtil, ATableCreatedFromAStructureHoldsItsFieldsInOrderAsDbfreadReadsThem) {
    create_table(dir.win() + "NEWT.DBF", {{"CODE", "C", 6, 0}, {"RATE", "N", 10, 2}, {"ON", "D", 8, 0}, {"OK", "L", 1, 0},
                                          {"NOTE", "M", 10, 0}});
    EXPECT_EQ(testkit::columns_of(dir.file("NEWT.DBF")),
              (testkit::Columns{"CODE C 6 0", "RATE N 10 2", "ON D 8 0", "OK L 1 0", "NOTE M 10 0"}));
    if (auto other = testkit::columns_by_dbfread(dir.file("NEWT.DBF"))) {
        EXPECT_EQ(*other, (testkit::Columns{"CODE C 6 0", "RATE N 10 2", "ON D 8 0", "OK L 1 0", "NOTE M 10 0"}));
    }
    // Made like an open table: every field, shown or not.
    rt::Array e = open_entry(copy_types());
    auto plan = plan_of(e);
    close_entry(e);
    ASSERT_EQ(plan.size(), 9u);
    create_table(dir.win() + "LIKE.DBF", plan);
    EXPECT_EQ(testkit::columns_of(dir.file("LIKE.DBF")).size(), 9u);
    EXPECT_THROW(create_table(dir.win() + "BAD.DBF", {{"X", "Q", 3, 0}}), rt::Error);
}

TEST_F(DbUtil, AStructureSavedOverATableKeepsEveryRecordWithAFieldWidenedOneRemovedAndOneAdded) {
    const std::string path = dir.file("PARTY.DBF");
    dbf::Table::create(path, {{"CODE", 'C', 4, 0}, {"NAME", 'C', 12, 0}, {"BAL", 'N', 10, 2}, {"NOTE", 'M', 10, 0}});
    {
        auto t = dbf::Table::open(path, false, false);
        std::string buf(t->record_length(), ' ');
        const std::vector<std::vector<Value>> rows = {{Value("P1"), Value("Shah Medical"), Value(120.5), Value("first")},
                                                      {Value("P2"), Value("Mehta"), Value(-3.0), Value("")},
                                                      {Value("P3"), Value("Iyer & Sons"), Value(0.0), Value("gone")}};
        for (size_t r = 0; r < rows.size(); ++r) {
            t->blank_record(buf.data());
            if (r == 2) buf[0] = dbf::Table::kDeleted;
            for (size_t i = 0; i < rows[r].size(); ++i) t->put(buf.data(), i, rows[r][i]);
            t->append_record(buf.data());
        }
        t->commit();
        t->close();
    }
    auto before = testkit::rows_by_dbfread(path, "CODE,NAME,NOTE");
    ASSERT_TRUE(before) << "dbfread is not installed";
    EXPECT_EQ(*before, (std::vector<std::string>{"P1|Shah Medical|first", "P2|Mehta|None"}));  // an empty memo
    // NAME widened, BAL gone, TOWN new, NOTE kept; the file named as a
    // clerk types it, in another case.
    create_table(dir.win() + "party.dbf",
                 {{"CODE", "C", 4, 0}, {"NAME", "C", 30, 0}, {"TOWN", "C", 10, 0}, {"NOTE", "M", 10, 0}});
    EXPECT_EQ(testkit::columns_of(path), (testkit::Columns{"CODE C 4 0", "NAME C 30 0", "TOWN C 10 0", "NOTE M 10 0"}));
    auto after = testkit::rows_by_dbfread(path, "CODE,NAME,TOWN,NOTE");
    ASSERT_TRUE(after);
    EXPECT_EQ(*after, (std::vector<std::string>{"P1|Shah Medical||first", "P2|Mehta||None"}));
    auto t = dbf::Table::open(path, false, true);
    ASSERT_EQ(t->count(), 3u);
    EXPECT_TRUE(t->deleted(3));
    std::string buf(t->record_length(), ' ');
    t->read_record(3, buf.data());
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(t->get(buf.data(), 1))), "Iyer & Sons");
    t->close();
    EXPECT_FALSE(std::filesystem::exists(dir.file("~PARTY.DBF")));
    // A text that reads as no number never becomes 0: the table keeps its
    // structure, its records and its memo, and the box names each value.
    ui.shown.clear();
    EXPECT_FALSE(create_table(path, {{"CODE", "N", 4, 0}, {"NAME", "C", 30, 0}}));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text,
              path + " keeps its structure and its records: 3 values do not fit the new fields.\r\n"
                     "Record 1, CODE: \"P1\" is not a number\r\n"
                     "Record 2, CODE: \"P2\" is not a number\r\n"
                     "Record 3 (deleted), CODE: \"P3\" is not a number");
    EXPECT_EQ(testkit::columns_of(path), (testkit::Columns{"CODE C 4 0", "NAME C 30 0", "TOWN C 10 0", "NOTE M 10 0"}));
    EXPECT_EQ(testkit::rows_by_dbfread(path, "CODE,NAME,TOWN,NOTE").value_or(std::vector<std::string>{}), *after);
    EXPECT_FALSE(std::filesystem::exists(dir.file("~PARTY.DBF")));
    // Without the memo field the memo file goes with the old structure.
    ASSERT_TRUE(create_table(path, {{"CODE", "C", 2, 0}, {"NAME", "C", 30, 0}}));
    EXPECT_EQ(testkit::rows_by_dbfread(path, "CODE,NAME").value_or(std::vector<std::string>{}),
              (std::vector<std::string>{"P1|Shah Medical", "P2|Mehta"}));
    EXPECT_FALSE(std::filesystem::exists(dir.file("PARTY.FPT")));
}

// Values of a clerk's table against narrower or other fields: what fits is
// carried (read back by dbfread), and one value that does not keeps the
// whole table as it was, named in the box with its record and field.
TEST_F(DbUtil, AStructureThatCannotHoldAValueIsRefusedWithEachValueNamedAndTheTableKept) {
    const std::string path = dir.file("STOCK.DBF");
    struct Case {
        const char* what;
        std::vector<FieldPlan> plan;
        const char* listed;  // "" when every value fits
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"numbers narrowed", {{"CODE", "C", 6, 0}, {"QTY", "N", 6, 2}, {"ON", "C", 10, 0}},
         "Record 2, QTY: 123456.78 does not fit N 6,2 (at most 999.99)\r\n"
         "Record 4 (deleted), QTY: 99999.99 does not fit N 6,2 (at most 999.99)", {}},
        {"a name cut", {{"CODE", "C", 3, 0}, {"QTY", "N", 10, 2}},
         "Record 1, CODE: \"A 101\" is longer than the new 3 characters\r\n"
         "Record 3, CODE: \"B  7\" is longer than the new 3 characters", {}},
        {"texts as dates and logicals", {{"CODE", "C", 6, 0}, {"ON", "D", 8, 0}, {"OK", "L", 1, 0}},
         "Record 2, ON: \"2023-99-99\" is not a date written yyyymmdd\r\n"
         "Record 3, OK: \"maybe\" is not T or F", {}},
        {"what fits", {{"CODE", "C", 5, 0}, {"QTY", "N", 9, 1}, {"ON", "C", 10, 0}},
         "", {"A 101|120.5|20230115", "X|123456.8|2023-99-99", "B  7|0.0|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        table_file("STOCK", {{"CODE", 'C', 6, 0}, {"QTY", 'N', 10, 2}, {"ON", 'C', 10, 0}, {"OK", 'C', 5, 0}},
                   {{"A 101", "120.5", "20230115", "T"}, {"X", "123456.78", "2023-99-99", "N"}, {"B  7", "", "", "maybe"},
                    {"Z", "99999.99", "", ""}});
        {
            auto t = dbf::Table::open(path, false, false);
            std::string buf(t->record_length(), ' ');
            t->read_record(4, buf.data());
            buf[0] = dbf::Table::kDeleted;
            t->write_record(4, buf.data());
            t->close();
        }
        const auto before = testkit::rows_by_dbfread(path, "CODE,QTY,ON,OK");
        ASSERT_TRUE(before) << "dbfread is not installed";
        ui.shown.clear();
        const bool made = create_table(dir.win() + "STOCK.DBF", c.plan);
        if (*c.listed) {
            EXPECT_FALSE(made);
            ASSERT_EQ(ui.shown.size(), 1u);
            EXPECT_EQ(ui.shown[0].kind, "error");
            EXPECT_NE(ui.shown[0].text.find(std::string("do not fit the new fields.\r\n") + c.listed), std::string::npos)
                << ui.shown[0].text;
            EXPECT_EQ(testkit::columns_of(path), (testkit::Columns{"CODE C 6 0", "QTY N 10 2", "ON C 10 0", "OK C 5 0"}));
            EXPECT_EQ(testkit::rows_by_dbfread(path, "CODE,QTY,ON,OK"), before);
        } else {
            EXPECT_TRUE(made);
            EXPECT_TRUE(ui.shown.empty());
            EXPECT_EQ(testkit::rows_by_dbfread(path, "CODE,QTY,ON").value_or(std::vector<std::string>{}), c.after);
        }
        EXPECT_FALSE(std::filesystem::exists(dir.file("~STOCK.DBF")));
    }
}

// The new table and its memo change together: a run stopped between any
// two of its steps and killed there leaves a table that the next open
// makes whole, its records with their own memo texts, the old structure
// or the new one and nothing between.
TEST_F(DbUtil, AStructureChangeKilledAtAnyStepLeavesTheTableWithItsOwnMemoOldOrNew) {
    const std::string path = dir.file("NOTES.DBF");
    dbf::Table::create(path, {{"CODE", 'C', 4, 0}, {"NOTE", 'M', 10, 0}});
    {
        auto t = dbf::Table::open(path, false, false);
        std::string buf(t->record_length(), ' ');
        for (const char* code : {"N1", "N2", "N3"}) {
            t->blank_record(buf.data());
            t->put(buf.data(), 0, Value(code));
            t->put(buf.data(), 1, Value(std::string("memo of ") + code + std::string(600, '.')));
            t->append_record(buf.data());
        }
        t->commit();
        t->close();
    }
    const std::vector<FieldPlan> plan = {{"NOTE", "M", 10, 0}, {"CODE", "C", 8, 0}, {"TOWN", "C", 6, 0}};
    const std::vector<std::string> old_rows = {"N1|memo of N1", "N2|memo of N2", "N3|memo of N3"};
    const std::vector<std::string> new_rows = {"N1||memo of N1", "N2||memo of N2", "N3||memo of N3"};
    // What a record reads as: its code, (its town,) its memo's first words.
    auto rows_now = [&](bool with_town) {
        std::vector<std::string> out;
        rt::Array e = open_entry(dir.win() + "NOTES.DBF");
        if (e.empty()) return out;
        auto* s = table_server(entry_table(e));
        const dbf::Table& t = s->area()->table();
        std::string buf(t.record_length(), ' ');
        for (uint32_t r = 1; r <= t.count(); ++r) {
            t.read_record(r, buf.data());
            std::string row = rt::alltrim(rt::string_or_empty(t.get(buf.data(), t.field_pos("CODE") - 1)));
            if (with_town) row += "|" + rt::alltrim(rt::string_or_empty(t.get(buf.data(), t.field_pos("TOWN") - 1)));
            row += "|" + rt::string_or_empty(t.get(buf.data(), t.field_pos("NOTE") - 1)).substr(0, 10);
            out.push_back(row);
        }
        close_entry(e);
        return out;
    };
    const testkit::WriterCuts cuts = testkit::cuts_at_each_step(dir.str(), [&] { return create_table(path, plan) ? 0 : 1; });
    ASSERT_EQ(cuts.result, 0);
    ASSERT_GE(cuts.folders.size(), 3u) << "the marker, the table's rename and the memo's";
    for (size_t i = 0; i < cuts.folders.size(); ++i) {
        SCOPED_TRACE("killed at step " + std::to_string(i + 1));
        testkit::put_back(*cuts.folders[i], dir.str());
        const bool changed = std::filesystem::exists(dir.file("NOTES.SWP")) ||
                             (std::filesystem::exists(path) && testkit::columns_of(path).size() == 3);
        const std::vector<std::string> read = rows_now(changed);
        EXPECT_EQ(read, changed ? new_rows : old_rows);
        EXPECT_FALSE(std::filesystem::exists(dir.file("NOTES.SWP")));
        if (auto other = testkit::rows_by_dbfread(path, changed ? "CODE,TOWN,NOTE" : "CODE,NOTE")) {
            ASSERT_EQ(other->size(), 3u);
            for (size_t r = 0; r < 3; ++r) EXPECT_EQ((*other)[r].substr(0, (changed ? new_rows : old_rows)[r].size()), (changed ? new_rows : old_rows)[r]);
        }
        // Run again from there: the same table as an uninterrupted run.
        ASSERT_TRUE(create_table(path, plan));
        EXPECT_EQ(rows_now(true), new_rows);
        if (HasFailure()) return;
    }
}

// The disk full from each write of a change of structure in turn: the
// change is refused with the driver's error and the table keeps its
// structure, records and memo, nothing of the copy left beside it.
TEST_F(DbUtil, AStructureChangeOnAFullDiskLeavesTheTableAsItWas) {
    const std::string path = dir.file("PARTY.DBF");
    dbf::Table::create(path, {{"CODE", 'C', 4, 0}, {"NOTE", 'M', 10, 0}});
    {
        auto t = dbf::Table::open(path, false, false);
        std::string buf(t->record_length(), ' ');
        for (const char* code : {"P1", "P2", "P3", "P4"}) {
            t->blank_record(buf.data());
            t->put(buf.data(), 0, Value(code));
            t->put(buf.data(), 1, Value(std::string("note of ") + code));
            t->append_record(buf.data());
        }
        t->commit();
        t->close();
    }
    const auto before = testkit::rows_by_dbfread(path, "CODE,NOTE");
    ASSERT_TRUE(before) << "dbfread is not installed";
    const std::vector<std::string> files_before = [&] {
        std::vector<std::string> n;
        for (const auto& e : std::filesystem::directory_iterator(dir.str())) n.push_back(e.path().filename());
        std::sort(n.begin(), n.end());
        return n;
    }();
    const std::vector<FieldPlan> plan = {{"CODE", "C", 6, 0}, {"NOTE", "M", 10, 0}, {"TOWN", "C", 8, 0}};
    // The writes of one change, made on a copy of the table.
    std::filesystem::copy_file(path, dir.file("COUNT.DBF"));
    std::filesystem::copy_file(dir.file("PARTY.FPT"), dir.file("COUNT.FPT"));
    writefault::arm(dir.str(), 0, writefault::Mode::Count);
    ASSERT_TRUE(create_table(dir.file("COUNT.DBF"), plan));
    const long writes = writefault::writes();
    writefault::disarm();
    for (const char* f : {"COUNT.DBF", "COUNT.FPT"}) std::filesystem::remove(dir.file(f));
    ASSERT_GT(writes, 3);
    for (long nth = 1; nth <= writes; ++nth) {
        SCOPED_TRACE("the disk full from write " + std::to_string(nth));
        writefault::arm(dir.str(), nth, writefault::Mode::Full);
        bool changed = false, refused = false;
        try {
            changed = create_table(path, plan);
        } catch (const rt::Error&) {
            refused = true;
        }
        writefault::disarm();
        EXPECT_FALSE(changed);
        EXPECT_TRUE(refused || !errors.empty());
        errors.clear();
        EXPECT_EQ(testkit::columns_of(path), (testkit::Columns{"CODE C 4 0", "NOTE M 10 0"}));
        EXPECT_EQ(testkit::rows_by_dbfread(path, "CODE,NOTE"), before);
        std::vector<std::string> now;
        for (const auto& e : std::filesystem::directory_iterator(dir.str())) now.push_back(e.path().filename());
        std::sort(now.begin(), now.end());
        EXPECT_EQ(now, files_before);
        if (HasFailure()) return;
    }
    ASSERT_TRUE(create_table(path, plan));
    EXPECT_EQ(testkit::rows_by_dbfread(path, "CODE,TOWN,NOTE").value_or(std::vector<std::string>{}),
              (std::vector<std::string>{"P1||note of P1", "P2||note of P2", "P3||note of P3", "P4||note of P4"}));
}

TEST_F(DbUtil, AStructureOverATableAnotherStationHoldsOrWithABadNameChangesNothing) {
    const std::string path = dir.file("TOWN.DBF");
    dbf::Table::create(path, {{"TOWN", 'C', 4, 0}});
    {
        auto t = dbf::Table::open(path, false, false);
        std::string buf(t->record_length(), ' ');
        t->blank_record(buf.data());
        t->put(buf.data(), 0, Value("T1"));
        t->append_record(buf.data());
        t->close();
    }
    {
        testkit::OtherStation other(path, false);
        ASSERT_TRUE(other.ready());
        EXPECT_THROW(create_table(path, {{"TOWN", "C", 8, 0}}), rt::Error);
        other.release();
    }
    EXPECT_THROW(create_table(path, {{"TOWN", "C", 8, 0}, {"TOWN", "N", 3, 0}}), rt::Error);
    EXPECT_THROW(create_table(path, {{"TO WN", "C", 8, 0}}), rt::Error);
    EXPECT_EQ(testkit::columns_of(path), (testkit::Columns{"TOWN C 4 0"}));
    EXPECT_EQ(testkit::rows_by_dbfread(path, "TOWN").value_or(std::vector<std::string>{}),
              (std::vector<std::string>{"T1"}));
    EXPECT_FALSE(std::filesystem::exists(dir.file("~TOWN.DBF")));
    for (const char* good : {"CODE", " amount ", "A1_B", "ABCDEFGHIJ"}) EXPECT_TRUE(plain_field_name(good)) << good;
    for (const char* bad : {"", "1CODE", "_X", "TO WN", "A-B", "ABCDEFGHIJK", "A'B", "\xc3\xa9T"})
        EXPECT_FALSE(plain_field_name(bad)) << bad;
}

// ---- The run window's command -----------------------------------------------------

TEST_F(DbUtil, ATypedCommandRunsInTheShellAsOneArgumentAndItsOutputIsReadBack) {
    EXPECT_EQ(command_argv("  echo 'a  b' ; echo $((1+2))  "),
              (std::vector<std::string>{"/bin/sh", "-c", "echo 'a  b' ; echo $((1+2))"}));
    CommandRun run;
    ASSERT_TRUE(run.start("  echo 'a  b'; echo err >&2; exit 3  "));
    ASSERT_TRUE(run.wait(5000));
    EXPECT_EQ(run.take_output(), "a  b\nerr\n");
    EXPECT_TRUE(run.finished());
    EXPECT_EQ(run.status(), 3);
    CommandRun twice;
    ASSERT_TRUE(twice.start("read x; echo got:$x"));  // input is /dev/null: nothing waits
    ASSERT_TRUE(twice.wait(5000));
    EXPECT_EQ(twice.take_output(), "got:\n");
}

}  // namespace

// ---- Received tables written by someone hostile ------------------------------------------

// A received table whose field name is code does not open in the utility:
// the user is told the file and the field, and no entry is left. One whose
// own index holds a key that writes opens without the index, the user told
// which index and which name; its records and its index file stay as they came.
TEST_F(DbUtil, AReceivedTableWhoseFieldNamesAreCodeOrWhoseIndexWritesChangesNothing) {
    const std::string named = table_file("RECVD", {{"A", 'C', 20, 0}, {"B", 'C', 10, 0}}, {{"IIF(1,0,0)+", "x"}});
    {
        std::fstream f(dir.file("RECVD.DBF"), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(32 + 32);
        f.write("&(A+\"0\")\0\0\0", 11);
    }
    const std::string bytes = testkit::read_file(dir.file("RECVD.DBF"));
    errors.clear();
    EXPECT_TRUE(open_entry(named).empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text().find("RECVD.DBF"), std::string::npos) << errors[0].text();
    EXPECT_NE(errors[0].text().find("Field 2 is named \"&(A+\"0\")\""), std::string::npos) << errors[0].text();
    EXPECT_EQ(testkit::read_file(dir.file("RECVD.DBF")), bytes);

    const std::string keyed = table_file("RECVDK", {{"NAME", 'C', 10, 0}, {"CODE", 'C', 4, 0}}, {{"shah", "S1"}});
    {
        auto a = dbf::WorkArea::open(dir.file("RECVDK.DBF"), dbf::OpenOptions{false, false, true, "PLANT"});
        a->create_order("HOST", "", "NAME+LEFT(FIELDPUT(2,'PWNED'),0)",
                        Value(rt::make_block([](rt::Args) { return Value("K"); })), false);
        a->close();
    }
    const std::string index = testkit::read_file(dir.file("RECVDK.CDX"));
    errors.clear();
    rt::Array e = open_entry(keyed);
    ASSERT_EQ(e.size(), 7u);
    EXPECT_TRUE(entry_rows(e, kOrders).empty());
    std::string said;
    for (const rt::Error& x : errors) said += x.text() + "\n";
    EXPECT_NE(said.find("the index RECVDK.CDX holds a key this program will not compute: FIELDPUT"),
              std::string::npos)
        << said;
    close_entry(e);
    EXPECT_EQ(testkit::read_file(dir.file("RECVDK.CDX")), index);
    if (auto rows = testkit::rows_by_dbfread(dir.file("RECVDK.DBF"), "NAME,CODE")) {
        EXPECT_EQ(*rows, std::vector<std::string>{"shah|S1"});
    }
}
