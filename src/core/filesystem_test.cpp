#include "core/filesystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/dbfmaintain.h"
#include "core/globalconst.h"
#include "core/globaltable.h"
#include "core/maintlock.h"
#include "core/register.h"
#include "core/testkit.h"
#include "core/tooltrials.h"
#include "core/testtables.h"
#include "platform/dbf/table.h"
#include "platform/os/writefault/writefault.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"

using namespace testkit;
using namespace testtables;
using rt::Value;

namespace {

class Maintenance : public CoreFixture {
protected:
    TempDir dir;
    rt::Ref<GLOBALCONSTCLASS> settings;

    void SetUp() override {
        core::register_classes();
        register_test_tables();
        rt::settings().default_dir = dir.win();
        hook_log().clear();
        cust_version() = 1;
        settings = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
        GOGLOBALCONST = Value(settings);
    }
    void TearDown() override {
        GLOBALCLOSE();
        CoreFixture::TearDown();
    }

    static rt::Ref<DBFSERVER> open(const char* cls, Value how = Value()) {
        return rt::ref_cast<DBFSERVER>(rt::create(
            rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), how}));
    }
    // TESTCUST with rows A (deleted), B and C.
    void make_customers() {
        auto s = open("TESTCUST", Value(2));
        for (const char* code : {"A", "B", "C"}) {
            ASSERT_TRUE(s->APPEND(Value()));
            s->put("CODE"_sym, Value(code));
            s->put("AMT"_sym, Value(1.5));
            s->COMMITANDUNLOCK();
        }
        s->go_top();
        ASSERT_TRUE(s->RECLOCK(Value()));
        s->delete_record();
        s->COMMITANDUNLOCK();
        s->CLOSE();
        hook_log().clear();
    }
    // The program folder is the test's folder: company folders lie under it.
    void program_folder_here() { rt::assign(settings->APPID, "EXECUTABLEDIR"_sym, Value(dir.win())); }
    static Value rows(std::initializer_list<std::pair<const char*, const char*>> list) {
        rt::Array a;
        for (auto [name, prefix] : list) a.add(Value(rt::Array{Value(name), Value(prefix)}));
        return a.empty() ? Value(rt::Array()) : Value(a);
    }
    static rt::Ref<TBFILESYSTEM> runner(const Value& list) {
        return rt::ref_cast<TBFILESYSTEM>(rt::create("TBFILESYSTEM"_sym, {list}));
    }
    static bool show(TBFILESYSTEM& r, std::vector<Value> args) { return rt::is_true(r.SHOW(rt::Args(args))); }
    static std::string codes(DBFSERVER& s) {
        std::string out;
        s.go_top();
        while (!s.eof()) {
            out += rt::alltrim(std::string(s.get("CODE"_sym).string_value())) + " ";
            s.skip(1);
        }
        return out;
    }
    static bool has_field(const std::string& path, const char* name) {
        auto t = dbf::Table::open(path, true, true);
        return t->field_pos(name) != 0;
    }
    bool progress_has(const std::string& text) const {
        for (const std::string& t : ui.progress_texts)
            if (t == text) return true;
        return false;
    }
};

}  // namespace

TEST_F(Maintenance, StructureCheckUpgradesAndKeepsRows) {
    make_customers();
    cust_version() = 2;
    auto r = runner(rows({{"TESTCUST", ""}}));
    EXPECT_TRUE(show(*r, {Value("V")}));
    EXPECT_EQ(ui.progress_caption, "DATA BASE CHECKING ");
    EXPECT_FALSE(ui.progress_quit_allowed);
    EXPECT_FALSE(rt::is_true(settings->LRUNSTRUCVERIFY));

    const std::string L = dir.win() + "TESTCUST";
    EXPECT_TRUE(progress_has("Checking Structure of File TESTCUST.DBF"));
    EXPECT_TRUE(progress_has("Changing Structure of File " + L));
    EXPECT_TRUE(progress_has("Appending Record From File " + L));
    // The hooks ran once each, in order, around the append.
    EXPECT_EQ(hook_log(), (std::vector<std::string>{"PRECHANGE 7", "POSTCHANGE"}));
    EXPECT_TRUE(dir.exists("TESTCUST.IMP"));
    EXPECT_FALSE(dir.exists("TMP_TESTCUST.TMP"));
    EXPECT_TRUE(has_field(dir.file("TESTCUST.DBF"), "REMARK"));
    EXPECT_EQ(ui.status.back(), "");
    EXPECT_NE(std::find(ui.status.begin(), ui.status.end(), "TESTCUST Is Ok"), ui.status.end());

    auto s = open("TESTCUST");
    ASSERT_TRUE(s->used());
    EXPECT_EQ(codes(*s), "B C ");  // the deleted row stayed behind
    s->go_top();
    EXPECT_EQ(rt::alltrim(std::string(s->get("REMARK"_sym).string_value())), "FILLED B");
    EXPECT_DOUBLE_EQ(s->get("AMT"_sym).number_value(), 1.5);
    EXPECT_TRUE(s->seek(Value("C"), false));  // the index was rebuilt with the table
    EXPECT_TRUE(GOGLOBALTABLE.is_object());  // the number table is open again
}

TEST_F(Maintenance, OpenWithStructureCheckUpgradesTheTable) {
    make_customers();
    cust_version() = 2;
    auto s = open("TESTCUST", Value(2));
    ASSERT_TRUE(s->used());
    EXPECT_TRUE(rt::send(*s, "FIELDPOS"_sym, {Value("REMARK")}).long_value() > 0);
    EXPECT_EQ(codes(*s), "B C ");
    EXPECT_EQ(hook_log(), (std::vector<std::string>{"PRECHANGE 7", "POSTCHANGE"}));
    // Opened again with the check, nothing more happens.
    s->CLOSE();
    hook_log().clear();
    EXPECT_TRUE(open("TESTCUST", Value(2))->used());
    EXPECT_TRUE(hook_log().empty());
}

TEST_F(Maintenance, StructureCheckLeavesCurrentTablesAlone) {
    make_customers();
    auto r = runner(rows({{"TESTCUST", ""}}));
    std::string before = read_file(dir.file("TESTCUST.DBF"));
    EXPECT_TRUE(show(*r, {Value("V")}));
    EXPECT_FALSE(dir.exists("TESTCUST.IMP"));
    EXPECT_EQ(read_file(dir.file("TESTCUST.DBF")), before);
    EXPECT_TRUE(hook_log().empty());

    // A missing index is built; the table stays as it is.
    std::filesystem::remove(dir.file("TESTCUST.CDX"));
    EXPECT_TRUE(show(*r, {Value("V")}));
    EXPECT_TRUE(dir.exists("TESTCUST.CDX"));
    EXPECT_FALSE(dir.exists("TESTCUST.IMP"));

    // A wider column than declared is accepted.
    std::filesystem::remove(dir.file("TESTCUST.DBF"));
    std::filesystem::remove(dir.file("TESTCUST.CDX"));
    auto s = open("TESTCUST", Value(false));
    rt::Array wide = s->FIELDDESCSTRUCT();
    wide.at(1).array_value().at(3) = Value(12);
    ASSERT_TRUE(rt::is_true(s->DBFCREATE({Value(dir.win() + "TESTCUST.DBF"), Value(wide)})));
    EXPECT_TRUE(show(*r, {Value("V")}));
    EXPECT_FALSE(dir.exists("TESTCUST.IMP"));
}

TEST_F(Maintenance, RepairRewritesWithTheFilesOwnStructure) {
    make_customers();
    cust_version() = 2;  // the repair does not upgrade
    auto r = runner(rows({{"TESTCUST", ""}}));
    EXPECT_TRUE(show(*r, {Value("R")}));
    EXPECT_EQ(ui.progress_caption, "DATA BASE REPAIR ");
    EXPECT_TRUE(progress_has("Copying Records to File TMP_TESTCUST.TMP"));
    EXPECT_EQ(ui.count("select"), 0u);  // one row: no choice offered
    EXPECT_TRUE(rt::is_true(r->LREPFLAG));
    EXPECT_TRUE(dir.exists("TESTCUST.IMP"));
    EXPECT_FALSE(has_field(dir.file("TESTCUST.DBF"), "REMARK"));
    EXPECT_TRUE(hook_log().empty());
    cust_version() = 1;
    auto s = open("TESTCUST");
    EXPECT_EQ(codes(*s), "B C ");
    EXPECT_EQ(dbf::Table::open(dir.file("TESTCUST.DBF"), true, true)->count(), 2u);
    EXPECT_TRUE(s->seek(Value("B"), false));
}

TEST_F(Maintenance, MissingTablesAreCreated) {
    auto r = runner(rows({{" testcust.dbf ", ""}}));  // a row may name the file
    EXPECT_TRUE(show(*r, {Value("V")}));
    EXPECT_TRUE(dir.exists("TESTCUST.DBF"));
    EXPECT_TRUE(dir.exists("TESTCUST.CDX"));
    EXPECT_EQ(hook_log(), std::vector<std::string>{"POSTCHANGENEWDBF"});
    EXPECT_TRUE(progress_has("Creating File " + dir.win() + "TESTCUST"));
    EXPECT_EQ(ui.count("info"), 0u);

    // The repair creates a missing table without the new-table hook.
    std::filesystem::remove(dir.file("TESTCUST.DBF"));
    std::filesystem::remove(dir.file("TESTCUST.CDX"));
    hook_log().clear();
    EXPECT_TRUE(show(*r, {Value("R")}));
    EXPECT_TRUE(dir.exists("TESTCUST.DBF"));
    EXPECT_TRUE(hook_log().empty());

    // Installation: existing files are left, missing ones created with their indexes.
    ui.progress_texts.clear();
    auto d = runner(rows({{"TESTCUST", ""}, {"TESTNOIDX", ""}}));
    EXPECT_TRUE(show(*d, {Value("D")}));
    EXPECT_EQ(ui.progress_caption, "INSTALLATION ");
    EXPECT_EQ(ui.count("select"), 0u);
    EXPECT_TRUE(progress_has("File TESTCUST.DBF already exist"));
    EXPECT_TRUE(progress_has("Creating File TESTNOIDX.DBF"));
    EXPECT_TRUE(dir.exists("TESTNOIDX.DBF"));
    EXPECT_TRUE(hook_log().empty());
}

TEST_F(Maintenance, PrincipalTablesUseTheirPrefix) {
    GOSYSCONST = make_settings();
    GOKNCONST = make_settings();
    set(GOSYSCONST, "MULTIPCOMP"_sym, Value(true));
    set(GOKNCONST, "PCOMP"_sym, Value("2"));
    auto r = runner(rows({{"TESTPSTOCK", "2"}}));
    EXPECT_TRUE(show(*r, {Value("V")}));
    EXPECT_TRUE(dir.exists("2TESTPSTOCK.DBF"));
    EXPECT_TRUE(dir.exists("2TESTPSTOCK.CDX"));
    EXPECT_FALSE(dir.exists("TESTPSTOCK.DBF"));
    EXPECT_TRUE(show(*r, {Value("R")}));
    EXPECT_TRUE(dir.exists("2TESTPSTOCK.IMP"));
    EXPECT_TRUE(dir.exists("2TESTPSTOCK.CDX"));
    EXPECT_FALSE(dir.exists("2TMP_TESTPSTOCK.TMP"));
    EXPECT_FALSE(dir.exists("2TMP_TESTPSTOCK.CDX"));
    EXPECT_TRUE(open("TESTPSTOCK")->used());

    // Indexing a principal whose copy is missing names that file.
    auto three = runner(rows({{"TESTPSTOCK", "3"}}));
    EXPECT_TRUE(show(*three, {Value("I")}));
    EXPECT_TRUE(ui.showed("info", "File " + dir.win() + "3TESTPSTOCK.DBF not exist, Run Installation"));
}

TEST_F(Maintenance, IndexRunReportsRowsItCannotHandle) {
    make_customers();
    std::filesystem::remove(dir.file("TESTCUST.CDX"));
    auto r = runner(rows({{"NOSUCHTABLE", ""}, {"APPLICATIONID", ""}, {"TESTCUST", ""}, {"TESTNOIDX", ""}}));
    EXPECT_TRUE(rt::is_true(r->RUN({Value("I")})));
    EXPECT_EQ(ui.progress_caption, "INDEXING ");
    EXPECT_TRUE(ui.progress_quit_allowed);
    EXPECT_TRUE(ui.showed("info", "NOSUCHTABLE Server Not Created"));
    EXPECT_TRUE(ui.showed("info", "APPLICATIONID Server Not Inherited By DbfServer"));
    EXPECT_EQ(ui.shown[0].caption, "Error: Unable to Create File");
    EXPECT_TRUE(dir.exists("TESTCUST.CDX"));
    EXPECT_TRUE(progress_has("Indexing File TESTCUST.CDX Tag CU_NAME"));
    EXPECT_TRUE(ui.showed("info", "File " + dir.win() + "TESTNOIDX.DBF not exist, Run Installation"));

    // Quit confirmed: the run stops after the current table.
    std::filesystem::remove(dir.file("TESTCUST.CDX"));
    ui.shown.clear();
    ui.progress_ok_rows = 0;
    auto q = runner(rows({{"TESTCUST", ""}, {"TESTNOIDX", ""}}));
    EXPECT_TRUE(rt::is_true(q->RUN({Value("I")})));
    EXPECT_TRUE(dir.exists("TESTCUST.CDX"));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Maintenance, ChoiceOfTables) {
    make_customers();
    auto r = runner(rows({{"TESTCUST", ""}, {"TESTNOIDX", ""}}));
    std::vector<std::string> offered;
    ui.on_select = [&](const rt::Array& choices, const rt::Array& picks) {
        for (const Value& c : choices) offered.push_back(std::string(c.string_value()));
        for (const Value& p : picks) EXPECT_FALSE(rt::is_true(p.array_value().at(2)));
        picks.at(1).array_value().at(2) = Value(true);
        return true;
    };
    EXPECT_TRUE(show(*r, {Value("I"), Value(false)}));
    EXPECT_EQ(ui.shown[0].caption, "Select Files to Index");
    EXPECT_EQ(offered, (std::vector<std::string>{"TESTCUST", "TESTNOIDX"}));
    EXPECT_FALSE(ui.showed("info", "File " + dir.win() + "TESTNOIDX.DBF not exist, Run Installation"));

    ui.shown.clear();
    ui.on_select = [](const rt::Array&, const rt::Array& picks) {
        for (const Value& p : picks) EXPECT_TRUE(rt::is_true(p.array_value().at(2)));
        return false;  // Exit
    };
    EXPECT_FALSE(show(*r, {Value("B"), Value(true)}));
    EXPECT_EQ(ui.shown[0].caption, "Select Files to Repair");
    EXPECT_TRUE(GOGLOBALTABLE.is_object());

    // No choice for a structure check, or when the caller asks for none.
    ui.shown.clear();
    EXPECT_TRUE(show(*r, {Value("V")}));
    EXPECT_TRUE(show(*r, {Value("I"), Value(true), Value(false)}));
    EXPECT_EQ(ui.count("select"), 0u);
    // A letter the runner does not know runs nothing.
    ui.progress_caption.clear();
    EXPECT_TRUE(show(*r, {Value("X")}));
    EXPECT_EQ(ui.progress_caption, "");
}

TEST_F(Maintenance, AnotherStationKeepsMaintenanceOut) {
    ASSERT_TRUE(GLOBALOPEN());  // creates GLOBAL.DBF
    GLOBALCLOSE();
    testkit::OtherStation other(dir.file("GLOBAL.DBF"), false);
    ASSERT_TRUE(other.ready());
    auto r = runner(rows({{"TESTCUST", ""}}));
    EXPECT_FALSE(show(*r, {Value("V")}));
    EXPECT_TRUE(ui.showed("info", "First Close program from all nodes"));
    EXPECT_EQ(ui.shown.back().caption, "Sharing By Others");
    EXPECT_FALSE(dir.exists("TESTCUST.DBF"));
    EXPECT_TRUE(GOGLOBALTABLE.is_object());  // open again, shared
    // The caller may leave the check out.
    EXPECT_TRUE(show(*r, {Value("V"), Value(), Value(), Value(), Value(false)}));
    EXPECT_TRUE(dir.exists("TESTCUST.DBF"));
    EXPECT_EQ(other.release(), 0);
    // Alone again: the number table is held exclusively for the run.
    EXPECT_FALSE(GLOBALISUSEDBYOTHERNODE(Value(true)));
}

TEST_F(Maintenance, BlankRecordsAreMarkedDeleted) {
    auto s = open("TESTCUST", Value(2));
    auto add = [&](const char* code, double rate, int32_t day) {
        ASSERT_TRUE(s->APPEND(Value()));
        s->put("CODE"_sym, Value(code));
        s->put("RATE"_sym, Value(rate));
        s->put("DT"_sym, Value::date(day));
        s->COMMITANDUNLOCK();
    };
    add("", 9.5, 0);  // blank in its first six fields though RATE holds data
    add("X", 0, 0);
    add("", 0, rt::ymd_to_day(2024, 1, 1));
    add("", 0, 0);
    s->CLOSE();
    auto r = runner(rows({{"TESTCUST", ""}}));
    EXPECT_TRUE(rt::is_true(r->RUN({Value("B")})));
    EXPECT_EQ(ui.progress_caption, "DELETE BLANK RECORDS ");
    auto t = open("TESTCUST");
    EXPECT_EQ(t->COUNT({}).long_value(), 2);
}

// Killed at each step and at each write, and given a full disk from each
// write on: a table's blank records are all deleted or none is once the
// company is opened, and the run done again deletes them all.
TEST_F(Maintenance, BlankRecordsKilledOrOnAFullDiskAreAllDeletedOrNone) {
    auto s = open("TESTCUST", Value(2));
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(s->APPEND(Value()));
        if (i % 2) s->put("CODE"_sym, Value("C" + std::to_string(i)));
        s->COMMITANDUNLOCK();
    }
    s->CLOSE();
    tooltrials::Tool tool;
    tool.folder = dir.str();
    tool.run = [&] {
        auto r = runner(rows({{"TESTCUST", ""}}));
        const size_t errors_before = ui.count("error");
        return rt::is_true(r->RUN({Value("B")})) && ui.count("error") == errors_before;
    };
    tool.books = [&] {
        std::string out;
        if (auto rows = testkit::rows_by_dbfread(dir.file("TESTCUST.DBF"), "CODE"))
            for (const std::string& r : *rows) out += r + "\n";
        return out;
    };
    const tooltrials::Counts c = tooltrials::run_trials(tool);
    EXPECT_GT(c.kills + c.fulls, 3);
    testkit::report_random_trials(c.steps + c.kills + c.fulls, c.faulty);
    ui.shown.clear();
    errors.clear();
}

TEST_F(Maintenance, DeletingAnotherCompanysIndexes) {
    std::filesystem::create_directories(dir.file("SUB"));
    { std::ofstream(dir.file("SUB/TESTCUST.CDX")) << "x"; }
    { std::ofstream(dir.file("TESTCUST.CDX")) << "x"; }
    program_folder_here();
    Value company = make_settings();
    set(company, "DIR"_sym, Value(" SUB "));
    auto r = runner(rows({{"TESTCUST", ""}}));
    EXPECT_TRUE(rt::is_true(r->RUN({Value("P"), Value(), Value(""), company})));
    EXPECT_FALSE(std::filesystem::exists(dir.file("SUB/TESTCUST.CDX")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("TESTCUST.CDX")));
}

TEST_F(Maintenance, AnotherCompanysIndexesGoOnlyFromItsOwnFolder) {
    // The program folder beside two company folders, one named with its
    // full path; every folder holds the index and the table.
    const std::string root = std::filesystem::path(dir.file("")).parent_path().filename().string();
    struct Case {
        std::string dir;
        const char* emptied;  // nullptr: refused, nothing deleted
    } cases[] = {
        {" SUB ", "SUB"}, {dir.win() + "FIRM 2", "FIRM 2"}, {"SUB\\", "SUB"},     {"", nullptr},
        {".", nullptr},   {"..\\" + root, nullptr},         {"SUB\\..", nullptr}, {"SUB/../..", nullptr},
    };
    program_folder_here();
    auto at = [&](const std::string& folder, const char* name) {
        return folder.empty() ? dir.file(name) : dir.file(folder + "/" + name);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("DIR [" + c.dir + "]");
        for (const char* folder : {"", "SUB", "FIRM 2"}) {
            std::filesystem::create_directories(at(folder, ""));
            for (const char* f : {"TESTCUST.CDX", "TESTCUST.DBF"}) std::ofstream(at(folder, f)) << "x";
        }
        ui.shown.clear();
        Value company = make_settings();
        set(company, "DIR"_sym, Value(c.dir));
        auto r = runner(rows({{"TESTCUST", ""}}));
        EXPECT_TRUE(rt::is_true(r->RUN({Value("P"), Value(), Value(""), company})));
        for (const char* folder : {"", "SUB", "FIRM 2"}) {
            const bool emptied = c.emptied && std::string(folder) == c.emptied;
            EXPECT_EQ(std::filesystem::exists(at(folder, "TESTCUST.CDX")), !emptied) << folder;
            EXPECT_TRUE(std::filesystem::exists(at(folder, "TESTCUST.DBF"))) << folder;
        }
        if (!c.emptied) {
            EXPECT_TRUE(ui.showed("info", "Data Dir \"" + rt::alltrim(c.dir) + "\" is no company folder"));
        } else {
            EXPECT_TRUE(ui.shown.empty());
        }
    }
}

TEST_F(Maintenance, FailedRenamesAreReportedAndNothingIsLost) {
    make_customers();
    cust_version() = 2;
    // A folder in the way of the old file's new name.
    std::filesystem::create_directories(dir.file("TESTCUST.IMP"));
    { std::ofstream(dir.file("TESTCUST.IMP/keep")) << "x"; }
    std::string before = read_file(dir.file("TESTCUST.DBF"));
    ui.retry_answers = {true};
    auto r = runner(rows({{"TESTCUST", ""}}));
    EXPECT_TRUE(show(*r, {Value("V")}));
    const std::string H = dir.win() + "TMP_TESTCUST";
    EXPECT_TRUE(ui.showed("retry", "File List Which are not Renamed\r\n" + H + "\r\n"));
    EXPECT_TRUE(ui.showed("info", "File List Which are not Renamed\r\n" + H + "\r\n\r\n" +
                                      "Please Renamed above .TMP files to .DBF files Manually"));
    // The old table is untouched and the rebuilt one waits beside it.
    EXPECT_EQ(read_file(dir.file("TESTCUST.DBF")), before);
    EXPECT_TRUE(dir.exists("TMP_TESTCUST.TMP"));
}

TEST_F(Maintenance, RepairMendsADamagedIndex) {
    make_customers();
    { std::ofstream(dir.file("TESTCUST.CDX"), std::ios::binary | std::ios::trunc) << std::string(1024, '\x7f'); }
    auto r = runner(rows({{"TESTCUST", ""}}));
    EXPECT_TRUE(show(*r, {Value("R")}));
    errors.clear();
    auto s = open("TESTCUST");
    ASSERT_TRUE(s->used());
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(s->seek(Value("C"), false));
    EXPECT_EQ(codes(*s), "B C ");
}

namespace {

// A progress window as REPAIRDBF is given one.
class TESTPROGRESS : public rt::Object {
    RT_CLASS(TESTPROGRESS)
public:
    std::vector<std::string> texts;
    rt::Value UPDATEVALUE(rt::Args a) {
        texts.push_back(std::string(a[2].string_value()));
        return rt::Value(true);
    }
    bool ISOK() const { return true; }
};

const rt::Class& TESTPROGRESS::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTPROGRESS>("TESTPROGRESS")
                                    .creatable()
                                    .method("UPDATEVALUE", &TESTPROGRESS::UPDATEVALUE)
                                    .access("ISOK", &TESTPROGRESS::ISOK)
                                    .build();
    return c;
}

}  // namespace

TEST_F(Maintenance, RepairOfOneTableInPlace) {
    make_customers();
    TESTPROGRESS::static_class();
    rt::Ref<TESTPROGRESS> progress(new TESTPROGRESS);
    auto s = open("TESTCUST");
    Value result = core::REPAIRDBF(*s, {Value(""), Value(1), Value(1), Value(progress)});
    EXPECT_EQ(result.object_value(), s.get());
    EXPECT_FALSE(s->used());
    EXPECT_EQ(progress->texts, std::vector<std::string>{"Verifying Structure of File TESTCUST.DBF"});
    EXPECT_TRUE(dir.exists("TESTCUST.IMP"));
    EXPECT_FALSE(dir.exists("TESTCUST.TMP"));
    EXPECT_FALSE(dir.exists("TESTCUST.CDX"));  // the caller reindexes
    EXPECT_TRUE(rt::is_true(s->CREATEALLINDEX({})));
    auto t = open("TESTCUST");
    EXPECT_EQ(codes(*t), "B C ");
    EXPECT_THROW(core::REPAIRDBF(*s, {Value(""), Value(1), Value(1), Value()}), rt::Error);

    // Held by another handle: refused with its message.
    auto other = open("TESTCUST");
    EXPECT_FALSE(rt::is_true(core::REPAIRDBF(*t, {Value(""), Value(1), Value(1), Value(progress)})));
    EXPECT_TRUE(ui.showed("error", "Cannot Open " + dir.win() + "TESTCUST.DBF For Exclusive Use - Quit from Other Nodes"));
}

// A table that cannot be had exclusively is left as it is, with what
// stands in the way: another user has it open, or its header is cut short
// (a copy broken off), which is damage, not a process using it.
TEST_F(Maintenance, TableInUseOrDamagedIsLeftAsItIs) {
    struct Case {
        const char* what;
        bool damaged;
        const char* said;
    } cases[] = {
        {"open on another station", false, "TESTCUST.DBF is used by some process"},
        {"its header cut short", true,
         "TESTCUST.DBF is damaged and could not be opened (Corrupted table: header is truncated); it was left as it "
         "is."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : std::filesystem::directory_iterator(dir.str())) std::filesystem::remove_all(e.path());
        cust_version() = 1;
        make_customers();
        cust_version() = 2;
        rt::Ref<DBFSERVER> other;
        if (c.damaged) {
            std::filesystem::resize_file(dir.file("TESTCUST.DBF"), 40);
        } else {
            // Another user has the table open: it cannot be had exclusively.
            other = open("TESTCUST", Value(true));
            ASSERT_TRUE(other->used());
        }
        const std::string table = read_file(dir.file("TESTCUST.DBF"));
        auto r = runner(rows({{"TESTCUST", ""}}));
        EXPECT_TRUE(show(*r, {Value("V")}));
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.back().kind, "info");
        EXPECT_EQ(ui.shown.back().text, c.said);
        EXPECT_EQ(ui.shown.back().caption, "Error: Unable to Open File");
        EXPECT_EQ(read_file(dir.file("TESTCUST.DBF")), table);
        EXPECT_FALSE(dir.exists("TESTCUST.IMP"));
        EXPECT_TRUE(hook_log().empty());
        if (other) {
            EXPECT_EQ(codes(*other), "B C ");
            other->CLOSE();
        }
        ui.shown.clear();
        errors.clear();
    }
}

// Two stations on the company, each running indexing, the repair, the
// structure check, the blank records' deletion or the index files' deletion
// over the customers under the tool's maintenance lock, as the main
// window's commands run them: while one stands in the middle of its run the
// other is refused with a box naming the tool; started together, one runs
// and the other is refused (or runs after it). The table is that of one
// run, its index finding its rows.
TEST_F(Maintenance, TwoStationsOnTheCompanyLeaveTheTableOfOneRun) {
    make_customers();
    // The number table is there, as in every company in use.
    ASSERT_TRUE(GLOBALOPEN());
    GLOBALCLOSE();
    TempDir start;
    std::filesystem::copy(dir.str(), start.str(), std::filesystem::copy_options::recursive);
    auto table = [&] {
        std::string out;
        if (auto rows = testkit::rows_by_dbfread(dir.file("TESTCUST.DBF"), "CODE,AMT"))
            for (const std::string& r : *rows) out += r + "\n";
        auto s = open("TESTCUST");
        out += s->used() && s->seek(Value("C"), false) ? "C found\n" : "C not found\n";
        s->CLOSE();
        return out;
    };
    const int trials = testkit::random_trials();
    const int rounds = trials > 0 ? std::max(2, trials / 5) : 2;
    int runs = 0, faulty = 0;
    for (auto [op, task] : {std::pair{"I", "Indexing"},
                            {"R", "File Repair"},
                            {"V", "Structure Verify"},
                            {"B", "Delete Blank Records"},
                            {"C", "Delete Index Files"}}) {
        SCOPED_TRACE(op);
        // 0: ran, 1: refused with a box, 2: refused without a word.
        auto run = [&, op = op, task = task] {
            ui.shown.clear();
            core::MaintenanceLock lock(task);
            const bool ran = lock.held_or_said() && show(*runner(rows({{"TESTCUST", ""}})), {Value(op)});
            return ran && ui.shown.empty() ? 0 : ui.shown.empty() ? 2 : 1;
        };
        put_back(start, dir.str());
        ASSERT_EQ(run(), 0);
        GLOBALCLOSE();
        const std::string whole = table();

        put_back(start, dir.str());
        {
            testkit::StoppedWriter first("#1", run);
            ASSERT_TRUE(first.stopped());
            EXPECT_EQ(run(), 1);
            ASSERT_FALSE(ui.shown.empty());
            EXPECT_NE(ui.shown.back().text.find(std::string("(") + task + ") is already running"), std::string::npos)
                << ui.shown.back().text;
            EXPECT_EQ(first.go_on(), 0);
        }
        GLOBALCLOSE();
        EXPECT_EQ(table(), whole);

        for (int round = 0; round < rounds; ++round) {
            put_back(start, dir.str());
            int go[2];
            ASSERT_EQ(::pipe(go), 0);
            pid_t pids[2];
            for (pid_t& pid : pids)
                pid = testkit::spawn([&] {
                    ::close(go[1]);
                    char g;
                    return ::read(go[0], &g, 1) == 0 ? run() : 3;
                });
            ::close(go[0]);
            ::close(go[1]);  // both start now
            const int a = testkit::wait_for(pids[0]), b = testkit::wait_for(pids[1]);
            ++runs;
            const bool fault = !((a == 0 || a == 1) && (b == 0 || b == 1)) || (a != 0 && b != 0) || table() != whole;
            faulty += fault;
            EXPECT_FALSE(fault) << "round " << round << ": stations ended " << a << "/" << b
                                << " (2: refused without a word)";
        }
    }
    if (trials > 0) testkit::report_random_trials(runs, faulty);
    ui.shown.clear();
    errors.clear();
}

// A repair killed between the renames that put the rebuilt table in place
// leaves the table without its file or its index; the next run (or the next
// opening of the company) finishes the renames from the marker beside it.
TEST_F(Maintenance, ARepairKilledBetweenItsRenamesIsFinishedByTheNextRun) {
    auto repaired = [&](const char* at) {
        EXPECT_TRUE(dir.exists("TESTCUST.DBF")) << at;
        EXPECT_TRUE(dir.exists("TESTCUST.CDX")) << at;
        for (const char* gone : {"TESTCUST.SWP", "TMP_TESTCUST.TMP", "TMP_TESTCUST.CDX"})
            EXPECT_FALSE(dir.exists(gone)) << at << " " << gone;
        auto s = open("TESTCUST");
        EXPECT_EQ(codes(*s), "B C ") << at;
        EXPECT_TRUE(s->seek(Value("C"), false)) << at;
        s->CLOSE();
    };
    const auto repair = [] {
        auto r = runner(rows({{"TESTCUST", ""}}));
        return show(*r, {Value("R")}) ? 0 : 1;
    };
    struct Case {
        const char* at;
        const char* missing;  // what the kill leaves the table without
    };
    for (const Case c : {Case{"table swap#2", "TESTCUST.DBF"}, Case{"table swap#3", "TESTCUST.CDX"}}) {
        make_customers();
        testkit::StoppedWriter w(c.at, repair);
        ASSERT_TRUE(w.stopped()) << c.at;
        EXPECT_TRUE(dir.exists("TESTCUST.SWP")) << c.at;
        // Its marker is held: a swap under way is not finished by another.
        EXPECT_EQ(core::finish_cut_short_swaps(dir.win()), 0) << c.at;
        w.kill();
        EXPECT_FALSE(dir.exists(c.missing)) << c.at;
        EXPECT_EQ(core::finish_cut_short_swaps(dir.win()), 1) << c.at;
        repaired(c.at);
        std::filesystem::remove(dir.file("TESTCUST.DBF"));
        std::filesystem::remove(dir.file("TESTCUST.CDX"));
    }
    // Killed before its marker: the old table stands; the next run repairs it.
    make_customers();
    {
        testkit::StoppedWriter w("table swap#1", repair);
        ASSERT_TRUE(w.stopped());
        w.kill();
    }
    EXPECT_FALSE(dir.exists("TESTCUST.SWP"));
    EXPECT_EQ(dbf::Table::open(dir.file("TESTCUST.DBF"), true, true)->count(), 3u);
    // Killed mid-swap, the next run finds the marker before it looks for
    // the file (it would otherwise make an empty one in its place).
    {
        testkit::StoppedWriter w("table swap#2", repair);
        ASSERT_TRUE(w.stopped());
        w.kill();
    }
    EXPECT_FALSE(dir.exists("TESTCUST.DBF"));
    EXPECT_EQ(repair(), 0);
    repaired("the next run");
}

// The one-table repair killed between its two renames: the marker beside the
// table gives it its rebuilt file back; let go, the repair ends whole.
TEST_F(Maintenance, AnInPlaceRepairKilledBetweenItsRenamesIsFinishedFromItsMarker) {
    TESTPROGRESS::static_class();
    const auto repair = [] {
        rt::Ref<TESTPROGRESS> progress(new TESTPROGRESS);
        auto s = open("TESTCUST");
        return core::REPAIRDBF(*s, {Value(""), Value(1), Value(1), Value(progress)}).is_object() ? 0 : 1;
    };
    const auto rows_in_file = [&] { return dbf::Table::open(dir.file("TESTCUST.DBF"), true, true)->count(); };
    make_customers();
    {
        testkit::StoppedWriter w("table swap#2", repair);
        ASSERT_TRUE(w.stopped());
        w.kill();
    }
    EXPECT_FALSE(dir.exists("TESTCUST.DBF"));
    EXPECT_TRUE(dir.exists("TESTCUST.IMP"));
    EXPECT_EQ(core::finish_cut_short_swaps(dir.win()), 1);
    ASSERT_TRUE(dir.exists("TESTCUST.DBF"));
    EXPECT_EQ(rows_in_file(), 2u);
    EXPECT_FALSE(dir.exists("TESTCUST.TMP"));
    EXPECT_FALSE(dir.exists("TESTCUST.SWP"));

    std::filesystem::remove(dir.file("TESTCUST.DBF"));
    make_customers();
    testkit::StoppedWriter w("table swap#2", repair);
    ASSERT_TRUE(w.stopped());
    EXPECT_EQ(w.go_on(), 0);
    EXPECT_EQ(rows_in_file(), 2u);
    EXPECT_FALSE(dir.exists("TESTCUST.SWP"));
}

// The disk full at any write of the one-table repair (the work file, its
// rows, its header, the marker): the table never loses its file or its rows,
// no work file or marker stays behind, and a repair that failed answers
// FALSE and leaves the old file as it was.
TEST_F(Maintenance, ADiskFullAtAnyWriteOfARepairKeepsTheOldTable) {
    TESTPROGRESS::static_class();
    const auto repair = [] {
        rt::Ref<TESTPROGRESS> progress(new TESTPROGRESS);
        auto s = open("TESTCUST");
        return core::REPAIRDBF(*s, {Value(""), Value(1), Value(1), Value(progress)}).is_object();
    };
    const auto fresh = [&] {
        for (const char* f : {"TESTCUST.DBF", "TESTCUST.CDX", "TESTCUST.IMP", "TESTCUST.TMP", "TESTCUST.SWP",
                              "TMP_TESTCUST.TMP", "TMP_TESTCUST.CDX"})
            std::filesystem::remove(dir.file(f));
        make_customers();
    };
    const auto live = [&] {
        return testkit::rows_by_dbfread(dir.file("TESTCUST.DBF"), "CODE").value_or(std::vector<std::string>{});
    };
    fresh();
    writefault::arm(dir.str(), 0, writefault::Mode::Count);
    ASSERT_TRUE(repair());
    const long writes = writefault::writes();
    writefault::disarm();
    ASSERT_GT(writes, 2);
    for (long nth = 1; nth <= writes; ++nth) {
        fresh();
        const std::string before = read_file(dir.file("TESTCUST.DBF"));
        writefault::arm(dir.str(), nth, writefault::Mode::Full);
        const bool rebuilt = repair();
        const bool refused = writefault::refused();
        writefault::disarm();
        const std::string at = "write " + std::to_string(nth);
        EXPECT_TRUE(refused) << at;
        EXPECT_FALSE(rebuilt) << at;
        ASSERT_TRUE(dir.exists("TESTCUST.DBF")) << at;
        EXPECT_EQ(read_file(dir.file("TESTCUST.DBF")), before) << at;
        EXPECT_EQ(live(), (std::vector<std::string>{"B", "C"})) << at;
        for (const char* gone : {"TESTCUST.SWP", "TESTCUST.TMP"}) EXPECT_FALSE(dir.exists(gone)) << at << ": " << gone;
    }
}

// A table with a memo column keeps every row's memo through each rebuild of
// the maintenance runner and the one-table repair: the rebuilt file's memo
// comes with it, and the live memo is never written while the copy is made.
// The first row, deleted, holds a long memo, so a copy without it stores
// the others' memos at other blocks than the old file.
namespace {

struct MemoRebuild : Maintenance {
    void SetUp() override {
        Maintenance::SetUp();
        memo_version() = 1;
    }
    void TearDown() override {
        memo_version() = 1;
        Maintenance::TearDown();
    }
    void make_memos() {
        for (const char* f : {"TESTMEMO.DBF", "TESTMEMO.FPT", "TESTMEMO.CDX", "TESTMEMO.IMP", "TESTMEMO.TMP",
                              "TESTMEMO.SWP", "TMP_TESTMEMO.TMP", "TMP_TESTMEMO.FPT", "TMP_TESTMEMO.CDX"})
            std::filesystem::remove(dir.file(f));
        auto s = open("TESTMEMO", Value(2));
        const std::pair<const char*, std::string> rows[] = {
            {"A", std::string(3000, 'x')}, {"B", "NOTE OF B"}, {"C", std::string(700, 'c') + " END OF C"}};
        for (const auto& [code, note] : rows) {
            ASSERT_TRUE(s->APPEND(Value()));
            s->put("CODE"_sym, Value(code));
            s->put("NOTE"_sym, Value(note));
            s->COMMITANDUNLOCK();
        }
        s->go_top();
        ASSERT_TRUE(s->RECLOCK(Value()));
        s->delete_record();
        s->COMMITANDUNLOCK();
        s->CLOSE();
        hook_log().clear();
    }
    // The live rows as dbfread reads them: code and memo.
    std::vector<std::string> memos() {
        return testkit::rows_by_dbfread(dir.file("TESTMEMO.DBF"), "CODE,NOTE").value_or(std::vector<std::string>{});
    }
    static std::vector<std::string> kept() { return {"B|NOTE OF B", "C|" + std::string(700, 'c') + " END OF C"}; }
};

}  // namespace

TEST_F(MemoRebuild, EveryRebuildKeepsEachRowsMemo) {
    const auto in_place_repair = [] {
        TESTPROGRESS::static_class();
        rt::Ref<TESTPROGRESS> progress(new TESTPROGRESS);
        auto s = open("TESTMEMO");
        return core::REPAIRDBF(*s, {Value(""), Value(1), Value(1), Value(progress)}).is_object();
    };
    struct Case {
        const char* what;
        std::function<bool()> run;
        bool indexed;
    };
    const Case cases[] = {
        {"repair", [] { return show(*runner(rows({{"TESTMEMO", ""}})), {Value("R")}); }, true},
        {"upgrade",
         [] {
             memo_version() = 2;
             return show(*runner(rows({{"TESTMEMO", ""}})), {Value("V")});
         },
         true},
        {"one-table repair", in_place_repair, false},
    };
    for (const Case& c : cases) {
        memo_version() = 1;
        make_memos();
        ASSERT_EQ(memos(), (std::vector<std::string>{"B|NOTE OF B", "C|" + std::string(700, 'c') + " END OF C"}));
        EXPECT_TRUE(c.run()) << c.what;
        EXPECT_EQ(memos(), kept()) << c.what;
        for (const char* gone : {"TESTMEMO.SWP", "TMP_TESTMEMO.TMP", "TMP_TESTMEMO.FPT", "TESTMEMO.TMP"})
            EXPECT_FALSE(dir.exists(gone)) << c.what << ": " << gone;
        if (!c.indexed) continue;  // the one-table repair leaves the index to the next indexing
        auto s = open("TESTMEMO");
        ASSERT_TRUE(s->seek(Value("C"), false)) << c.what;
        EXPECT_EQ(rt::alltrim(std::string(s->get("NOTE"_sym).string_value())),
                  std::string(700, 'c') + " END OF C")
            << c.what;
        s->CLOSE();
    }
}

// The runner's repair of a memo table killed at each rename of its swap:
// the next opening's finish of the swap (or the next repair, before the
// marker) leaves the table with its own memo and no work files.
TEST_F(MemoRebuild, ARepairKilledAtEachRenameIsFinishedWithItsOwnMemo) {
    const auto repair = [] { return show(*runner(rows({{"TESTMEMO", ""}})), {Value("R")}) ? 0 : 1; };
    int stopped = 0;
    for (int k = 1;; ++k) {
        make_memos();
        const std::string at = "table swap#" + std::to_string(k);
        testkit::StoppedWriter w(at, repair);
        if (!w.stopped()) {
            EXPECT_EQ(w.result(), 0) << at;
            break;
        }
        ++stopped;
        w.kill();
        core::finish_cut_short_swaps(dir.win());
        EXPECT_EQ(memos(), kept()) << at;
        EXPECT_FALSE(dir.exists("TESTMEMO.SWP")) << at;
        // The next repair (in a process of its own, as the killed one) ends
        // whole from what the kill left.
        testkit::StoppedWriter next("no such step#1", repair);
        EXPECT_FALSE(next.stopped()) << at;
        EXPECT_EQ(next.result(), 0) << at;
        EXPECT_EQ(memos(), kept()) << at;
        for (const char* gone : {"TESTMEMO.SWP", "TMP_TESTMEMO.TMP", "TMP_TESTMEMO.FPT"})
            EXPECT_FALSE(dir.exists(gone)) << at << ": " << gone;
    }
    // The marker, the table aside, the memo aside, the table in, the memo in, the index in.
    EXPECT_EQ(stopped, 6);
}
