#include "settings/ed_test_fixture.h"

using rt::Value;

namespace {

// What a system-parameter dialog saw when it was shown.
struct Shown {
    bool first_time;
    bool const_file_existed;
};

// A stand-in for the editions' system-parameter dialogs: records each
// showing and answers as told; with OK it saves as the real dialog does.
template <int Edition>
struct FakeDialog {
    static inline std::vector<Shown> shown;
    static inline bool answer = true;
    static bool show(bool first_time) {
        std::string file = Edition == 1 ? settings::kn_const()->CONSTDBF : settings::qx_const()->CONSTDBF;
        shown.push_back({first_time, std::filesystem::exists(file_in_default(file))});
        if (answer) Edition == 1 ? SAVEKNCONST() : SAVEQXCONST();
        return answer;
    }
    static std::string file_in_default(const std::string& name) {
        return os::resolve(rt::settings().default_dir + name);
    }
};

using KnDialog = FakeDialog<1>;
using QxDialog = FakeDialog<2>;

bool fake_dialog(bool first_edition, bool first_time) {
    return first_edition ? KnDialog::show(first_time) : QxDialog::show(first_time);
}

class RestoreTest : public edtest::EdTest {
protected:
    void SetUp() override {
        EdTest::SetUp();
        g().CURRENTDATE = date(2014, 9, 3);
    }
    void TearDown() override {
        settings::set_parameter_dialog(nullptr);
        EdTest::TearDown();
    }
    void dialogs() {
        settings::set_parameter_dialog(&fake_dialog);
        KnDialog::shown.clear();
        QxDialog::shown.clear();
        KnDialog::answer = QxDialog::answer = true;
    }
    size_t rows_of(const std::string& code) {
        size_t n = 0;
        for (auto& r : rows())
            if (r.ppcode == code) ++n;
        return n;
    }
};

}  // namespace

// Until the dialogs are installed, a new company's restore answers FALSE
// after writing the constants file from the settings in memory.
TEST_F(RestoreTest, NewCompanyWithoutDialogClass) {
    EXPECT_FALSE(RESKNCONST());
    EXPECT_TRUE(dir.exists("WUCONST.DBF"));
    EXPECT_TRUE(dir.exists("MSG.DBF"));
    EXPECT_FALSE(dir.exists("KNPARAM.DBF"));
}

// A new company: the constants file is written, then the dialog asks for
// the settings the first time; nothing is read.
TEST_F(RestoreTest, NewCompanyShowsTheDialog) {
    dialogs();
    sys().MEDICAL = true;
    EXPECT_TRUE(RESKNCONST());
    ASSERT_EQ(KnDialog::shown.size(), 1u);
    EXPECT_TRUE(KnDialog::shown[0].first_time);
    EXPECT_TRUE(KnDialog::shown[0].const_file_existed);
    EXPECT_TRUE(sys().MEDICAL);
    // The dialog's OK stored every row: the next restore reads them.
    EXPECT_EQ(stored("1", "MEDICAL"), "T");
    sys().MEDICAL = false;
    EXPECT_TRUE(RESKNCONST());
    EXPECT_EQ(KnDialog::shown.size(), 1u);
    EXPECT_TRUE(sys().MEDICAL);

    // A cancelled dialog: the answer is FALSE and the constants file stays.
    std::filesystem::remove(dir.file("KNPARAM.DBF"));
    std::filesystem::remove(dir.file("WUCONST.DBF"));
    KnDialog::answer = false;
    EXPECT_FALSE(RESKNCONST(false));
    EXPECT_FALSE(KnDialog::shown.back().first_time);
    EXPECT_TRUE(dir.exists("WUCONST.DBF"));
}

// Only the oldest constants file: its first records are migrated, the
// constants file is written from them and read back; the table then holds
// only the rezu settings' rows.
TEST_F(RestoreTest, OldestFileIsMigratedOnce) {
    dialogs();
    std::vector<Value> old(70);
    old[1] = Value(true);       // 2 MEDICAL
    old[6] = Value("Lot No.");  // 7 BTNAME
    write_saved_file("KNCONST.DBF", old);
    EXPECT_TRUE(RESKNCONST());
    EXPECT_TRUE(KnDialog::shown.empty());
    EXPECT_TRUE(sys().MEDICAL);
    EXPECT_EQ(sys().BTNAME, "Lot No.");
    EXPECT_EQ(kn().CONSTDBF, "WUCONST.DBF");
    EXPECT_EQ(saved_values("WUCONST.DBF").size(), 50u);
    EXPECT_EQ(rows_of("1"), 0u);
    EXPECT_GT(rows_of(""), 0u);

    // The next restore finds no edition rows: the rows are written and the
    // dialog is shown, not the first time.
    EXPECT_TRUE(RESKNCONST());
    ASSERT_EQ(KnDialog::shown.size(), 1u);
    EXPECT_FALSE(KnDialog::shown[0].first_time);
    EXPECT_EQ(stored("1", "BTNAME"), "Lot No.");
}

// Rows present: both readers run, the report schedules start again from
// what was read (on a full restore), and the constants file is rewritten
// after its backup copy.
TEST_F(RestoreTest, RowsPresentAreRead) {
    dialogs();
    SAVEKNCONST();
    SAVEQXCONST();
    add_row("1", "SCH_CUST", "21");  // a second copy: the first wins
    fresh_objects();
    g().CURRENTDATE = date(2014, 9, 3);
    auto t = settings::ParamTable::open();
    t->find("1", "SCH_CUST");
    t->write_value("17");
    t->find("1", "WEBSITENAME");
    t->write_value("site.example");
    t.reset();
    kn().REPSCISNO = 3;

    EXPECT_TRUE(RESKNCONST(false));
    EXPECT_EQ(sys().SCH_CUST, 17);
    EXPECT_EQ(sys().WEBSITENAME, "site.example");  // the second edition's reader ran
    EXPECT_EQ(kn().REPSCISNO, 3u);
    EXPECT_TRUE(dir.exists("WU40903.DBF"));
    EXPECT_EQ(orders(), (std::vector<std::string>{"PP_FP", "PP_FF"}));
    EXPECT_TRUE(RESKNCONST());
    EXPECT_EQ(kn().REPSCISNO, 17u);
    EXPECT_TRUE(KnDialog::shown.empty());
}

// A principal without rows of its own: its rows are written (under its own
// code while the company works with several principals) and the dialog is shown.
TEST_F(RestoreTest, PrincipalWithoutRows) {
    dialogs();
    SAVEKNCONST();
    kn().PCOMP = "2";
    kn().INITFILENAME(Value("2"));
    sys().MULTIPCOMP = true;
    EXPECT_TRUE(RESKNCONST());
    ASSERT_EQ(KnDialog::shown.size(), 1u);
    EXPECT_FALSE(KnDialog::shown[0].first_time);
    EXPECT_TRUE(stored("2", "MEDICAL"));
    EXPECT_TRUE(RESKNCONST());
    EXPECT_EQ(KnDialog::shown.size(), 1u);
}

// A version later than 13.2.4 recorded in the company keeps the orders as
// they are; without it they are rebuilt at every restore.
TEST_F(RestoreTest, OrdersRebuiltUntilALaterVersionIsRecorded) {
    dialogs();
    SAVEKNCONST();
    EXPECT_EQ(orders(), std::vector<std::string>{"PP_FP"});
    version_table({"013002005"});
    RESKNCONST();
    EXPECT_EQ(orders(), std::vector<std::string>{"PP_FP"});
    std::filesystem::remove(dir.file("VERINFO.DBF"));
    std::filesystem::remove(dir.file("VERINFO.CDX"));
    version_table({"013002004"});
    RESKNCONST();
    EXPECT_EQ(orders(), (std::vector<std::string>{"PP_FP", "PP_FF"}));
}

TEST_F(RestoreTest, SecondEdition) {
    dialogs();
    EXPECT_TRUE(RESQXCONST());
    ASSERT_EQ(QxDialog::shown.size(), 1u);
    EXPECT_TRUE(QxDialog::shown[0].first_time);
    EXPECT_TRUE(QxDialog::shown[0].const_file_existed);
    EXPECT_FALSE(dir.exists("MSG.DBF"));

    // Rows are looked for under "1" for every principal.
    sys().WEBSITENAME = "";
    kn().PCOMP = "2";
    EXPECT_TRUE(RESQXCONST());
    EXPECT_EQ(QxDialog::shown.size(), 1u);
    EXPECT_TRUE(dir.exists("WC140903.DBF"));

    // No rows under "1": migrated, the constants file saved without rows, the dialog.
    std::filesystem::remove(dir.file("KNPARAM.DBF"));
    std::filesystem::remove(dir.file("KNPARAM.CDX"));
    add_row("2", "MEDICAL", "T");
    QxDialog::answer = false;
    EXPECT_FALSE(RESQXCONST());
    ASSERT_EQ(QxDialog::shown.size(), 2u);
    EXPECT_FALSE(QxDialog::shown[1].first_time);
    EXPECT_EQ(rows_of("1"), 0u);

    // The constants file alone: migrated, nothing else but the rezu rows.
    std::filesystem::remove(dir.file("KNPARAM.DBF"));
    std::filesystem::remove(dir.file("KNPARAM.CDX"));
    EXPECT_TRUE(RESQXCONST());
    EXPECT_EQ(QxDialog::shown.size(), 2u);
    EXPECT_EQ(rows_of("2"), 0u);
}
