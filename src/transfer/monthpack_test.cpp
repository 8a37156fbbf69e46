// The packing of a month's VRQ files without any window: the archive as the
// system's unzip reads it, the closing-row rule that refuses a file its
// export did not finish, the empty month and the other refusals told to the
// caller, and a file another station is writing.
#include "transfer/monthpack.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/testkit.h"
#include "transfer/vrqoutput.h"
#include "transfer/vrqtestkit.h"

using namespace vrqtest;

namespace monthpack_test {

class MonthPack : public VrqFixture {
protected:
    void SetUp() override {
        VrqFixture::SetUp();
        first_edition_month();
    }

    // The first edition's sales of a month of 2024 for stockist "A12".
    void export_month(int month) {
        int32_t upto = 0;
        ASSERT_TRUE(
            vrq::export_sales_kn({"A12", rt::ymd_to_day(2024, month, 1), false, false, false, "/G01/G02/"}, upto, {}));
        ui.shown.clear();
    }

    transfer::MonthFiles sales(int month) {
        transfer::MonthFiles m;
        m.kind = transfer::MonthKind::Sales;
        m.folder = dir.win();
        m.stockist = "A12";
        m.month_day = rt::ymd_to_day(2024, month, 12);
        return m;
    }

    // Questions that count how often they were asked.
    struct Asked {
        int empty = 0, target = 0;
        bool send_empty = true, target_ready = true;
        transfer::PackQuestions questions() {
            return {[this] { return ++empty, send_empty; }, [this] { return ++target, target_ready; }};
        }
    };

    std::string out(const std::string& name) { return dir.file("OUT/" + name); }
    void expect_no_claims_left() {
        for (const auto& e : std::filesystem::directory_iterator(dir.file("")))
            EXPECT_FALSE(e.path().filename().string().ends_with(".LCK")) << e.path();
    }
    std::string bytes(const std::string& name) { return testkit::read_file(file(name)); }
    void put_bytes(const std::string& name, const std::string& b) {
        std::ofstream(file(name), std::ios::binary | std::ios::trunc) << b;
    }
};

TEST_F(MonthPack, AMonthIsPackedWithoutAnyWindow) {
    export_month(3);
    std::filesystem::create_directories(dir.file("OUT"));
    const transfer::MonthFiles month = sales(3);
    EXPECT_EQ(month.archive_name(), "0A12034S.zip");
    EXPECT_EQ(month.paths(), (std::vector<std::string>{dir.win() + "S0A12034.DBF", dir.win() + "P0A12034.DBF",
                                                       dir.win() + "C0A12034.DBF"}));
    Asked asked;
    const transfer::MonthPacked packed = transfer::pack_month(month, out("0A12034S.zip"), asked.questions());
    ASSERT_TRUE(packed.packed()) << packed.message;
    EXPECT_EQ(packed.rows, 5);
    EXPECT_EQ(packed.refusal(), "");
    // Nothing shown and nothing asked but whether the target is ready: a
    // month with sales is not asked about.
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(asked.empty, 0);
    EXPECT_EQ(asked.target, 1);
    int status = -1;
    const std::string tested = run("unzip -t '" + out("0A12034S.zip") + "' 2>&1", &status);
    EXPECT_EQ(status, 0) << tested;
    EXPECT_NE(tested.find("No errors detected"), std::string::npos) << tested;
    EXPECT_EQ(run("unzip -Z1 '" + out("0A12034S.zip") + "'"), "S0A12034.Dbf\nP0A12034.Dbf\nC0A12034.Dbf\n");
    for (const char* f : {"S0A12034.Dbf", "P0A12034.Dbf", "C0A12034.Dbf"})
        EXPECT_EQ(run("unzip -p '" + out("0A12034S.zip") + "' " + f), bytes(f)) << f;
    expect_no_claims_left();

    // The members as the list spells the files, the full products' way;
    // without questions the target is taken as ready.
    transfer::MonthFiles listed = month;
    listed.members_as_on_disk = false;
    ASSERT_TRUE(transfer::pack_month(listed, out("listed.zip")).packed());
    EXPECT_EQ(run("unzip -Z1 '" + out("listed.zip") + "'"), "S0A12034.DBF\nP0A12034.DBF\nC0A12034.DBF\n");
    EXPECT_EQ(run("unzip -p '" + out("listed.zip") + "' C0A12034.DBF"), bytes("C0A12034.Dbf"));
}

// A file is whole only when its last row is the closing row ("9999" and the
// count of the rows, itself included). Each file spoilt as a stopped or a
// second writer leaves it is refused by that one rule, before anything is
// asked or written.
TEST_F(MonthPack, AFileWithoutItsClosingRowIsRefused) {
    export_month(3);
    const std::vector<std::string> names = {"S0A12034.Dbf", "P0A12034.Dbf", "C0A12034.Dbf"};
    std::vector<std::string> whole;
    for (const std::string& n : names) whole.push_back(bytes(n));
    auto header = [](const std::string& b, size_t at) {
        return size_t(uint8_t(b[at])) | size_t(uint8_t(b[at + 1])) << 8;
    };
    auto table = [&](const std::string& name) {
        auto t = make_server("DBFSERVER", Value(true), Value(), Value(file(name)));
        EXPECT_TRUE(t->used()) << name;
        return t;
    };
    // The last record, the closing row of a whole file.
    auto go_last = [](DBFSERVER& t) {
        long last = 0;
        t.lib_setorder(Value(0));
        for (t.go_top(); !t.eof(); t.skip(1)) last = t.recno();
        ASSERT_TRUE(t.go_to(last));
    };
    struct Case {
        const char* what;
        std::string file;  // the file refused
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"stopped before its closing row", "S0A12034.DBF",
         [&] {
             // The header and the records but the last one, as a run that
             // stopped before the closing row leaves them.
             std::string b = bytes("S0A12034.Dbf");
             const size_t records = header(b, 4) - 1, at = header(b, 8), length = header(b, 10);
             b[4] = char(records & 0xff);
             b[5] = char(records >> 8);
             b.resize(at + records * length);
             b += '\x1a';
             put_bytes("S0A12034.Dbf", b);
         }},
        {"a closing row counting other rows", "P0A12034.DBF",
         [&] {
             auto t = table("P0A12034.Dbf");
             go_last(*t);
             ASSERT_TRUE(t->RECLOCK(Value()));
             t->put("PROD_CODE"_sym, Value("         4"));
             t->COMMITANDUNLOCK();
             t->CLOSE();
         }},
        {"a row written after the closing row", "C0A12034.DBF",
         [&] {
             auto t = table("C0A12034.Dbf");
             add(*t, {{"STK_CODE", Value("A12")}, {"CUST_CODE", Value("C009")}});
             t->CLOSE();
         }},
        {"its closing row deleted", "S0A12034.DBF",
         [&] {
             auto t = table("S0A12034.Dbf");
             go_last(*t);
             ASSERT_TRUE(t->RECLOCK(Value()));
             t->delete_record();
             t->COMMITANDUNLOCK();
             t->CLOSE();
         }},
        {"a closing row of another code", "C0A12034.DBF",
         [&] {
             auto t = table("C0A12034.Dbf");
             go_last(*t);
             ASSERT_TRUE(t->RECLOCK(Value()));
             t->put("STK_CODE"_sym, Value("999"));
             t->COMMITANDUNLOCK();
             t->CLOSE();
         }},
        {"empty tables under the names", "S0A12034.DBF", [&] { ASSERT_TRUE(vrq::create_files(true, "0A12034.Dbf")); }},
    };
    std::filesystem::create_directories(dir.file("OUT"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (size_t i = 0; i < names.size(); ++i) put_bytes(names[i], whole[i]);
        std::filesystem::remove(out("0A12034S.zip"));
        c.spoil();
        Asked asked;
        const transfer::MonthPacked packed = transfer::pack_month(sales(3), out("0A12034S.zip"), asked.questions());
        EXPECT_EQ(packed.outcome, transfer::MonthPacked::Outcome::Incomplete);
        EXPECT_EQ(packed.file, dir.win() + c.file);
        EXPECT_EQ(packed.refusal(), "Database File Incomplete: " + dir.win() + c.file + "\r\nExport the month again.");
        EXPECT_EQ(asked.empty + asked.target, 0);
        EXPECT_TRUE(ui.shown.empty());
        EXPECT_FALSE(std::filesystem::exists(out("0A12034S.zip")));
        expect_no_claims_left();
    }

    // The purchase files by the same rule: a transaction file of rows alone.
    for (const char* name : {"T0A12034.Dbf", "D0A12034.Dbf"}) {
        auto t = make_server(name[0] == 'T' ? "VRQPST" : "VRQPPD", Value(2), Value(), Value(name));
        ASSERT_TRUE(t->used()) << name;
        add(*t, {{"STKCODE", Value("A12")}, {"PRODCD", Value("P1")}});
        if (name[0] == 'D') add(*t, {{"STKCODE", Value("9999")}, {"PRODCD", Value("           2")}});
        t->CLOSE();
    }
    transfer::MonthFiles purchases = sales(3);
    purchases.kind = transfer::MonthKind::Purchases;
    const transfer::MonthPacked packed = transfer::pack_month(purchases, out("0A12034P.zip"));
    EXPECT_EQ(packed.outcome, transfer::MonthPacked::Outcome::Incomplete);
    EXPECT_EQ(packed.file, dir.win() + "T0A12034.DBF");
    EXPECT_FALSE(std::filesystem::exists(out("0A12034P.zip")));
}

// A month whose files hold their closing rows alone is told to the caller,
// who asks: No packs nothing, Yes packs the three files as they are.
TEST_F(MonthPack, AnEmptyMonthIsToldToTheCaller) {
    export_month(5);
    EXPECT_EQ(transfer::month_file_rows(file("S0A12054.Dbf"), 'S'), 0);
    EXPECT_EQ(transfer::empty_month_question(transfer::MonthKind::Sales, sales(5).month_day),
              "The files of 05/2024 hold no sales. Send them anyway?");
    std::filesystem::create_directories(dir.file("OUT"));
    Asked no;
    no.send_empty = false;
    const transfer::MonthPacked declined = transfer::pack_month(sales(5), out("0A12054S.zip"), no.questions());
    EXPECT_EQ(declined.outcome, transfer::MonthPacked::Outcome::EmptyDeclined);
    EXPECT_EQ(declined.rows, 0);
    EXPECT_EQ(declined.refusal(), "");
    EXPECT_EQ(no.empty, 1);
    EXPECT_EQ(no.target, 0);
    EXPECT_FALSE(std::filesystem::exists(out("0A12054S.zip")));
    expect_no_claims_left();

    Asked yes;
    const transfer::MonthPacked packed = transfer::pack_month(sales(5), out("0A12054S.zip"), yes.questions());
    ASSERT_TRUE(packed.packed()) << packed.message;
    EXPECT_EQ(yes.empty, 1);
    EXPECT_EQ(yes.target, 1);
    EXPECT_TRUE(ui.shown.empty());
    run("unzip -q -o -d '" + dir.file("UNPACKED") + "' '" + out("0A12054S.zip") + "'");
    EXPECT_EQ(dbfread(dir.file("UNPACKED/S0A12054.Dbf"), "STK_CODE,CUST_CODE"),
              std::vector<std::string>{"9999|         1"});
}

// The refusals that are not the files' fault, each told by its outcome and
// leaving no archive and no claim behind.
TEST_F(MonthPack, RefusalsAreToldToTheCaller) {
    export_month(3);
    using Outcome = transfer::MonthPacked::Outcome;
    std::filesystem::create_directories(dir.file("OUT"));
    {
        SCOPED_TRACE("another month");
        const transfer::MonthPacked p = transfer::pack_month(sales(4), out("0A12044S.zip"));
        EXPECT_EQ(p.outcome, Outcome::Missing);
        EXPECT_EQ(p.refusal(), "Database Files Missing");
        EXPECT_FALSE(std::filesystem::exists(out("0A12044S.zip")));
    }
    {
        SCOPED_TRACE("the target not ready");
        Asked asked;
        asked.target_ready = false;
        const transfer::MonthPacked p = transfer::pack_month(sales(3), out("0A12034S.zip"), asked.questions());
        EXPECT_EQ(p.outcome, Outcome::NoTarget);
        EXPECT_EQ(p.refusal(), "");
        EXPECT_FALSE(std::filesystem::exists(out("0A12034S.zip")));
    }
    {
        SCOPED_TRACE("the archive's name held by a folder");
        std::filesystem::create_directories(out("0A12034S.zip"));
        const transfer::MonthPacked p = transfer::pack_month(sales(3), out("0A12034S.zip"));
        EXPECT_EQ(p.outcome, Outcome::NotWritten);
        EXPECT_FALSE(p.message.empty());
        EXPECT_TRUE(std::filesystem::is_directory(out("0A12034S.zip")));
        size_t entries = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.file("OUT"))) ++entries;
        EXPECT_EQ(entries, 1u);
    }
    EXPECT_TRUE(ui.shown.empty());
    expect_no_claims_left();
}

// Another station writing a file of the month (holding its claim): after
// the claim's wait and question, No gives the file back to the caller to
// tell; nothing is packed, and nothing is held.
TEST_F(MonthPack, AFileWrittenOnAnotherStationIsToldToTheCaller) {
    export_month(3);
    int arrived[2], go[2];
    ASSERT_EQ(::pipe(arrived), 0);
    ASSERT_EQ(::pipe(go), 0);
    const std::string customers = dir.win() + "C0A12034.Dbf";
    const pid_t other = testkit::spawn([&] {
        transfer::OutputClaim claim;
        if (!claim.take({customers})) return 1;
        char c = 'a';
        if (::write(arrived[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1) return 2;
        return 0;
    });
    char c = 0;
    ASSERT_EQ(::read(arrived[0], &c, 1), 1);
    std::filesystem::create_directories(dir.file("OUT"));
    Asked asked;
    const transfer::MonthPacked p = transfer::pack_month(sales(3), out("0A12034S.zip"), asked.questions());
    c = 'g';
    EXPECT_EQ(::write(go[1], &c, 1), 1);
    EXPECT_EQ(testkit::wait_for(other), 0);
    for (int fd : {arrived[0], arrived[1], go[0], go[1]}) ::close(fd);
    EXPECT_EQ(p.outcome, transfer::MonthPacked::Outcome::Kept);
    EXPECT_EQ(p.file, customers);
    EXPECT_EQ(p.refusal(), "Can not Create " + customers);
    // The claim's own question, and no error box: the caller says it.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, customers + " is being written on another computer.\r\nKeep Trying ?");
    EXPECT_EQ(asked.empty + asked.target, 0);
    EXPECT_FALSE(std::filesystem::exists(out("0A12034S.zip")));
    expect_no_claims_left();
}

}  // namespace monthpack_test
