// Format ids: one sequence over every document type, through the function
// the format table's own append calls by name, and no id taken twice when
// two stations add formats at once; the master row of a document type's
// format file found whatever its case and blanks.
#include "formats/store/formatids.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <thread>

#include "formats/register.h"
#include "formats/store/testkit.h"
#include "formats/store/writer.h"
#include "platform/runtime/functions.h"
#include "settings/format.h"
#include "tables/testkit.h"

using rt::Value;
using namespace tablestest;

namespace formatids_test {

class FormatIds : public CheckedTablesFixture {
protected:
    void SetUp() override {
        CheckedTablesFixture::SetUp();
        formats::register_classes();
    }
    rt::Ref<FORMAT> table() { return rt::ref_cast<FORMAT>(open("FORMAT")); }
};

TEST_F(FormatIds, OneSequenceForEveryDocumentType) {
    check("FORMAT");
    EXPECT_EQ(formats::GEN_FMTID(), 1);
    EXPECT_EQ(rt::call_function("GEN_FMTID"_sym, {Value("SI")}).as_long(), 1);
    auto t = table();
    // The table's own append takes its ids from here.
    EXPECT_EQ(t->APPENDRECORD(Value("SI"), Value("SALE INVOICE"), Value("INVPLN"), Value(0)), 1);
    t->COMMITANDUNLOCK();
    // Line rows and a higher master row of another type.
    add(*t, {{"FMTSR", Value("SI")}, {"FMTID", Value(1)}, {"FMTBLOCK", Value("HeadLines")}, {"FMTLINENO", Value(1)},
             {"FMTLINEINO", Value(1)}, {"FMTLINE", Value("{|| ROut(MNAME)}")}});
    add(*t, {{"FMTSR", Value("CH")}, {"FMTID", Value(12)}, {"FMTBLOCK", Value("CHEQUE SBI")},
             {"FMTLINENO", Value(-1)}, {"FMTACTIVE", Value(true)}});
    add(*t, {{"FMTSR", Value("CH")}, {"FMTID", Value(12)}, {"FMTBLOCK", Value("HeadLines")}, {"FMTLINENO", Value(1)},
             {"FMTLINE", Value("{|| ROut(mPayee)}")}});
    EXPECT_EQ(formats::GEN_FMTID(), 13);
    EXPECT_EQ(t->APPENDRECORD(Value("RC"), Value("RECEIPT"), Value(""), Value(1)), 13);
    t->COMMITANDUNLOCK();
    t->CLOSE();
}

TEST_F(FormatIds, TheFormatFileOfADocumentTypeIsFoundWhateverItsCase) {
    check("FORMAT");
    auto t = table();
    add(*t, {{"FMTSR", Value("SI")}, {"FMTID", Value(1)}, {"FMTBLOCK", Value("SALE INVOICE")},
             {"FMTLINENO", Value(-1)}, {"FMTLINE", Value("  InvPln.Prn")}});
    add(*t, {{"FMTSR", Value("PK")}, {"FMTID", Value(2)}, {"FMTBLOCK", Value("PACKING SLIP")},
             {"FMTLINENO", Value(-1)}, {"FMTLINE", Value("PKSLIP")}});
    struct Case {
        const char* type;
        const char* file;
        bool found;
    } cases[] = {{"SI", "INVPLN.PRN", true}, {"SI", " invpln.prn ", true}, {"PK", "INVPLN.PRN", false},
                 {"SI", "INVPLN", false},    {"PK", "pkslip", true},         {"S", "INVPLN.PRN", false}};
    for (const Case& c : cases)
        EXPECT_EQ(formats::has_format_file(*t, c.type, c.file), c.found) << c.type << " '" << c.file << "'";
    t->CLOSE();
}

// Two stations add formats to one company at the same time: this test
// binary and a second copy of it started as another process. Each adds a
// master row through the table's append and writes the format's lines with
// the format writer, as the designer and the imports do.
constexpr const char* kStationEnv = "FORMATIDS_OTHER_STATION";
constexpr const char* kFilesEnv = "FORMATIDS_OTHER_FILES";
constexpr int kFormatsEach = 150;

class TwoStations : public FormatIds {
protected:
    void SetUp() override {
        FormatIds::SetUp();
        // Waits for the other station really wait, and the station keeps trying.
        ui.on_sleep = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };
        for (int i = 0; i < 50; ++i) ui.yes_no_answers.push_back(true);
    }

    // Waits up to 30 s for a file the other station makes.
    static bool wait_for_file(const std::string& path) {
        for (int i = 0; i < 3000; ++i) {
            if (std::filesystem::exists(path)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Adds the station's formats, invoices and cheques in turn, each with
    // two lines that name it; `after_first` once the first is added.
    static void add_formats(const std::string& station, const std::function<void()>& after_first = {}) {
        auto t = rt::ref_cast<FORMAT>(open("FORMAT", Value(true)));
        ASSERT_TRUE(t->used());
        for (int i = 1; i <= kFormatsEach; ++i) {
            const std::string name = station + " FORMAT " + std::to_string(i);
            const char* type = i % 2 ? "SI" : "CH";
            const int32_t id = t->APPENDRECORD(Value(type), Value(name), Value(""), Value(i % 2));
            ASSERT_GT(id, 0) << name;
            ASSERT_TRUE(t->COMMITANDUNLOCK());
            const rt::Array lines = storetest::format_array(
                {{"HeadLines", {{1, "{|| ROut('" + name + " head')}"}, {2, "{|| ROut('" + name + " foot')}"}}}});
            ASSERT_TRUE(formats::UPDATEFORMAT(Value(type), Value(id), Value(lines))) << name;
            if (i == 1 && after_first) after_first();
        }
        t->CLOSE();
    }

    static std::string self_path() {
        std::error_code ec;
        return std::filesystem::read_symlink("/proc/self/exe", ec).string();
    }
};

// The other station: runs only when this binary was started again by the
// test below, in that test's company folder.
TEST_F(TwoStations, OtherStationAddsItsFormats) {
    const char* folder = std::getenv(kStationEnv);
    if (!folder) GTEST_SKIP() << "runs only as the second station of NoIdIsTakenTwiceByTwoStations";
    rt::settings().default_dir = folder;
    const std::string base = std::getenv(kFilesEnv);
    std::ofstream(base + ".ready").put('r');
    for (int i = 0; i < 500 && !std::filesystem::exists(base + ".go"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Its first format after the first station's (NoIdIsTakenTwiceByTwoStations).
    EXPECT_TRUE(wait_for_file(base + ".first1"));
    add_formats("PC2", [&] { std::ofstream(base + ".first2").put('2'); });
    EXPECT_TRUE(errors.empty());
}

TEST_F(TwoStations, NoIdIsTakenTwiceByTwoStations) {
    check("FORMAT");
    const std::string base = dir.file("station");
    const std::string exe = self_path();
    ASSERT_FALSE(exe.empty());
    pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv(kStationEnv, dir.win().c_str(), 1);
        ::setenv(kFilesEnv, base.c_str(), 1);
        ::execl(exe.c_str(), exe.c_str(), "--gtest_filter=TwoStations.OtherStationAddsItsFormats", nullptr);
        ::_exit(127);
    }
    ASSERT_GT(pid, 0);
    bool ready = false;
    for (int i = 0; i < 3000 && !(ready = std::filesystem::exists(base + ".ready")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ofstream(base + ".go").put('g');
    // The stations take turns at their first format (this one's, the
    // other's), then go on at once: each adds its formats while the other's
    // are under way, however few the processors.
    add_formats("PC1", [&] {
        std::ofstream(base + ".first1").put('1');
        EXPECT_TRUE(wait_for_file(base + ".first2")) << "the second station did not add its first format";
    });
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(ready) << "the second station did not start";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second station failed";

    // Every format of both stations has an id of its own, and its lines are
    // its own two.
    auto t = table();
    t->lib_setorder(Value(0));
    std::map<int, std::string> names;
    std::map<int, std::vector<std::string>> lines;
    std::vector<std::string> stations;
    for (t->go_top(); !t->eof(); t->skip(1)) {
        const int id = static_cast<int>(t->get("FMTID"_sym).as_long());
        if (t->get("FMTLINENO"_sym).as_long() == -1) {
            const std::string name = rt::rtrim(rt::string_or_empty(t->get("FMTBLOCK"_sym)));
            EXPECT_TRUE(names.emplace(id, name).second) << "id " << id << " of " << name << " and " << names[id];
            stations.push_back(name.substr(0, 3));
        } else {
            lines[id].push_back(rt::rtrim(rt::string_or_empty(t->get("FMTLINE"_sym))));
        }
    }
    t->CLOSE();
    EXPECT_EQ(names.size(), 2u * kFormatsEach);
    EXPECT_EQ(lines.size(), names.size());
    for (const auto& [id, name] : names) {
        EXPECT_EQ(lines[id],
                  (std::vector<std::string>{"{|| ROut('" + name + " head')}", "{|| ROut('" + name + " foot')}"}))
            << "format " << id;
    }
    EXPECT_LE(names.rbegin()->first, 2 * kFormatsEach);
    int switches = 0;
    for (size_t i = 1; i < stations.size(); ++i) switches += stations[i] != stations[i - 1];
    RecordProperty("station_switches", switches);
    // The first station's first format, the other's, then at least one
    // more change of station.
    EXPECT_GT(switches, 1) << "the two stations did not add formats at the same time";
    EXPECT_TRUE(errors.empty());
}

}  // namespace formatids_test
