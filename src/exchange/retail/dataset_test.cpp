// The data set's system constants, its copied files and the export folder
// it may be written into.
#include "exchange/retail/dataset.h"

#include <gtest/gtest.h>

#include <fstream>

#include "exchange/retail/files.h"
#include "platform/os/files.h"
#include "exchange/retail/retail_testkit.h"

namespace {

using namespace retailtest;
using namespace exchange_retail;

// In these tests dir plays the company's folder and out the export folder.
class RetailDataSet : public retailtest::RetailFixture {
protected:
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the next line uses it.
    static void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    static std::string read(const std::string& path) {
        auto r = os::read_file(path);
        // Gives a file that cannot be read a text of its own, so that a comparison fails with a
        // readable message.
        return r.ok() ? r.value : "(missing)";
    }
};

// Sets one or more values of each field type and leaves the other settings to the fixture; the run
// must then end without a problem.
TEST_F(RetailDataSet, SystemConstantsOneRecordOfTheSettingsInForce) {
    set_sys("ROUNDOFFAC"_sym, Value("RND01"));
    set_sys("POSTAC_SCH"_sym, Value(17));
    // At 21 characters this is too long for its field of ten: it must be cut to DISC-ACCOU without
    // being reported.
    set_sys("DISCAC"_sym, Value("DISC-ACCOUNT-TOO-LONG"));
    set_sys("RNDEFFDATE"_sym, date(2026, 4, 1));
    set_sys("ROUNDOFF"_sym, Value(true));
    // Twelve digits would overflow the usual three-digit number field but fit the 15 given to
    // FRLOTNO.
    set_sys("FIRSTLOTNO"_sym, Value(123456789012.0));
    set_global("REBATEAC"_sym, Value("REB"));
    set_global("OPSTKSNO"_sym, Value(21));
    for (int run = 0; run < 2; ++run) {
        StepOutcome done;
        write_system_constants(out.win(), done);
        EXPECT_TRUE(done.ok()) << done.problems.front();
    }
    // The 28 columns are 15 texts, ten three-digit numbers, the date, the logical and the lot
    // number.
    EXPECT_EQ(columns("SYSPARA.dbf").size(), 28u);
    // Index 25 follows the 15 texts and ten numbers, so this also pins the column order.
    EXPECT_EQ(columns("SYSPARA.dbf")[25], "RNDDATE D 8 0");
    // A second run replaces the file: one record.
    EXPECT_EQ(rows("SYSPARA.dbf", "RNDOFAC,CRCRDSCH,DISCAC,RNDDATE,ROUNDOFF,FRLOTNO,REBATEAC,OPSTKSNO"),
              (Texts{"RND01|17|DISC-ACCOU|2026-04-01|True|123456789012|REB|21"}));
    // The temporary file must be gone after a good run, and no index file may appear beside the
    // table.
    EXPECT_FALSE(os::is_file(out.file("tSysPara.dbf")));
    EXPECT_FALSE(os::is_file(out.file("SYSPARA.cdx")));
}

TEST_F(RetailDataSet, OtherFilesCopiedByteForByte) {
    ASSERT_EQ(copied_files().size(), 150u);
    // Pins the order of the list as well as its length.
    EXPECT_EQ(std::string(copied_files()[106].first), "INV_DTL.Dbf");
    // The bytes 80 and 1A, the latter an end-of-file mark in DOS text, would show up a copy that
    // treats the file as text.
    write(dir.file("GROUP.DBF"), "groups\x80\x1a");
    write(dir.file("c_pihdr.dbf"), "purchase headers");
    write(dir.file("QUERYDTL.FPT"), "memo");
    write(dir.file("PRODUCT.DBF"), "products");
    // An index file and a converted table are never copied.
    write(dir.file("PRODUCT.CDX"), "index");
    write(dir.file("C_STOCK.DBF"), "stock");
    // The old copy in the export folder is replaced.
    write(out.file("product.dbf"), "old products");
    StepOutcome done;
    // Four listed sources make five copies, because the group table is written under two names.
    EXPECT_EQ(copy_other_files(out.win(), done), 5);
    EXPECT_TRUE(done.ok());
    EXPECT_EQ(read(out.file("CGROUP.Dbf")), std::string("groups\x80\x1a"));
    EXPECT_EQ(read(out.file("GROUP.Dbf")), std::string("groups\x80\x1a"));
    EXPECT_EQ(read(out.file("C_PIHDR.Dbf")), "purchase headers");
    EXPECT_EQ(read(out.file("QUERYDTL.FPT")), "memo");
    EXPECT_EQ(read(out.file("product.dbf")), "products");
    // Still five files: the old product.dbf was overwritten, not joined by a Product.Dbf in
    // another letter case.
    EXPECT_EQ(files_out(), 5u);
    EXPECT_EQ(status_log().front(), "4:Generating Other Files:  Please Wait......");
}

// Covers blank input, surrounding spaces and a missing folder, then different spellings that lead
// into the company's folder.
TEST_F(RetailDataSet, TheExportFolderIsNeverTheCompanysOwn) {
    EXPECT_EQ(export_folder_problem(out.win()), "");
    EXPECT_EQ(export_folder_problem("  " + out.win() + "  "), "");
    EXPECT_EQ(export_folder_problem("   "), "Enter the folder the data set is to be written into");
    EXPECT_NE(export_folder_problem(out.win() + "missing").find("does not exist"), std::string::npos);
    ASSERT_TRUE(os::make_dir(dir.file("EXPORT")).ok());
    std::string company = dir.win();
    while (!company.empty() && company.back() == '\\') company.pop_back();
    // The folder with and without its closing backslash, a folder inside it, and a path that
    // climbs back to it through two dots.
    for (const std::string& inside : {dir.win(), company, dir.win() + "EXPORT", dir.win() + "EXPORT\\",
                                      dir.win() + "EXPORT\\..\\"})
        EXPECT_NE(export_folder_problem(inside).find("company's own folder"), std::string::npos) << inside;
    // A folder beside the company's whose name begins as the company's does.
    std::string sibling = company + "X";
    // Comparing the bare beginnings of the two paths would wrongly refuse this folder.
    ASSERT_TRUE(os::make_dir(sibling).ok());
    EXPECT_EQ(export_folder_problem(sibling), "");
    // It lies beside dir, not inside it, so it is removed here by hand.
    os::remove_dir(sibling);
}

TEST_F(RetailDataSet, TheExportFolderIsNeverAnotherCompanysFolder) {
    // Other companies' folders: each keeps its constants file, whatever the
    // letter case of its name on disk.
    for (const char* constants : {"WQXCONST.DBF", "wuconst.dbf", "2WUCONST.DBF", "KnConst.Dbf"}) {
        // A new folder for each name, so that only the constants file under test can cause the
        // refusal.
        testkit::TempDir other;
        write(other.file("C_STOCK.DBF"), "the other company's stock");
        // A stock table alone does not mark a company's folder; the constants file written next
        // does.
        EXPECT_EQ(export_folder_problem(other.win()), "") << "no constants file yet";
        write(other.file(constants), "constants");
        // The same folder as a Windows path, as the system's own path, and with a closing slash.
        for (const std::string& typed : {other.win(), other.str(), other.str() + "/"})
            EXPECT_NE(export_folder_problem(typed).find("folder of another company"), std::string::npos)
                << constants << " " << typed;
    }
    // A folder that holds an earlier run's data set is written again.
    StepOutcome done;
    // An earlier data set has SYSPARA.dbf and a stock table but no company constants file, so its
    // folder stays open for another run.
    write_system_constants(out.win(), done);
    write(out.file("C_STOCK.dbf"), "an earlier data set");
    EXPECT_TRUE(done.ok());
    EXPECT_EQ(export_folder_problem(out.win()), "");
}

}  // namespace
