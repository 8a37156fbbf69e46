// The full products' transfer of a month's VRQ files: the destination, the
// checks, and the archive as the system's unzip reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/gui/control.h"
#include "platform/os/archive.h"
#include "platform/os/config.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/testkit.h"

namespace {

using namespace transfertest;
using tablestest::date;

// Adds to the base fixture what a transfer needs: a date that proposes April 2014, a stockist
// code, and a drive T backed by a folder under the test directory. month_file lays down the files
// and open_transfer shows the window over them.
class FullTransfer : public TransferFixture {
protected:
    void SetUp() override {
        TransferFixture::SetUp();
        set_global("CURRENTDATE"_sym, date(2014, 5, 10));  // proposes April 2014
        // Four characters already, so the code enters the names unpadded: 0123, 04 for the month
        // and 4 for the year give 0123044.
        rt::dyn::set_public("GCSTOCKIST"_sym, Value("0123"));
        std::filesystem::create_directories(dir.file("drive_t"));
        os::set_drive('T', dir.file("drive_t"), os::DriveType::Fixed);
    }
    void TearDown() override {
        rt::dyn::release_public("GCSTOCKIST"_sym);
        TransferFixture::TearDown();
    }
    // A month's file of the letter as its export leaves it: a sales or
    // purchase file with its closing row, a price file whole.
    void month_file(const char* letter) {
        // The window looks for exactly this name, so the date and the stockist code set in SetUp
        // must agree with it.
        const std::string name = std::string(letter) + "0123044.Dbf";
        // The closing row has the code 9999 and a count that includes itself, hence 2 after one
        // data row, set to the right of a field of 10 or 12 characters. M has no such row. S and C
        // share the last branch.
        switch (letter[0]) {
            case 'P':
                old_table(name, {"STK_CODE C 4 0", "COMP_CODE C 10 0", "PROD_CODE C 12 0"},
                          {{{"STK_CODE", Value("0123")}, {"PROD_CODE", Value("P1")}},
                           {{"STK_CODE", Value("9999")}, {"PROD_CODE", Value("         2")}}});
                break;
            case 'T':
            case 'D':
                old_table(name, {"STKCODE C 10 0", "PRODCD C 12 0"},
                          {{{"STKCODE", Value("0123")}, {"PRODCD", Value("P1")}},
                           {{"STKCODE", Value("9999")}, {"PRODCD", Value("           2")}}});
                break;
            case 'M':
                old_table(name, {"STK_CODE C 4 0", "PROD_CODE C 12 0"},
                          {{{"STK_CODE", Value("0123")}, {"PROD_CODE", Value("P1")}}});
                break;
            default:
                old_table(name, {"STK_CODE C 4 0", "CUST_CODE C 10 0"},
                          {{{"STK_CODE", Value("0123")}, {"CUST_CODE", Value("C1")}},
                           {{"STK_CODE", Value("9999")}, {"CUST_CODE", Value("         2")}}});
        }
    }
    // The caption depends on sale alone: with both flags false the window handles the price file
    // M, still under the purchase caption.
    Dialog open_transfer(bool sale, bool purchase) {
        auto t = rt::create("TRANSFERFILESVRQ"_sym);
        keep = Value(t);
        rt::send(*t, "SHOW"_sym, {Value(main), Value(sale), Value(purchase)});
        return robot->find(Match::any().caption(sale ? "Transfer Sales Data To VRQ" : "Transfer Purchase Data To VRQ"));
    }
    // Holds the transfer window's object after open_transfer returns, while the test works with
    // the Dialog. The next call replaces it.
    Value keep;
};

TEST_F(FullTransfer, SalesFilesOfTheMonthGoIntoOneCheckedArchive) {
    for (const char* l : {"S", "P", "C"}) month_file(l);
    Dialog d = open_transfer(true, false);
    // Until a drive is chosen the path shows A: and cannot be edited; choosing T fills in the
    // folder and opens the field. The text is padded with blanks, hence rtrim.
    EXPECT_EQ(rt::rtrim(d.text("PATH")), "A:");
    EXPECT_FALSE(d.control("PATH").enabled());
    d.select("DRIVEL", "T");
    EXPECT_EQ(rt::rtrim(d.text("PATH")), "T:\\VRQDATA");
    EXPECT_TRUE(d.control("PATH").enabled());
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), std::vector<std::string>{"info: Completed\r\nThe archive 0123044S.zip is in T:\\VRQDATA."});
    EXPECT_FALSE(d.is_open());
    const std::string zip = dir.file("drive_t/VRQDATA/0123044S.zip");
    ASSERT_TRUE(std::filesystem::exists(zip));
    // unzip -t unpacks every entry and checks its CRC, so status 0 means that a program other than
    // the writer can read the archive.
    EXPECT_EQ(std::system(("unzip -tq '" + zip + "' >/dev/null").c_str()), 0);
    std::vector<os::ZipEntry> entries;
    ASSERT_TRUE(os::list_zip(zip, entries).ok());
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.name);
    // Compared as a list, so the order S, P, C counts as well as the names.
    EXPECT_EQ(names, (std::vector<std::string>{"S0123044.DBF", "P0123044.DBF", "C0123044.DBF"}));
}

TEST_F(FullTransfer, AMissingFileOfTheMonthKeepsTheWindowOpenAndWritesNothing) {
    month_file("M");
    Dialog d = open_transfer(false, true);  // the purchase files: none there
    d.select("DRIVEL", "T");
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), std::vector<std::string>{"error: Database Files Missing"});
    EXPECT_TRUE(d.is_open());
    // Not even the folder is made: the files are checked before anything is written to the drive.
    EXPECT_FALSE(std::filesystem::exists(dir.file("drive_t/VRQDATA")));
    d.click("PUSHEXITBUTTON");
    // The MRP/PTR file alone, under the purchase caption.
    ui.shown.clear();
    Dialog m = open_transfer(false, false);
    m.select("DRIVEL", "T");
    m.click("PUSHOKBUTTON");
    // The same M file that did not help the purchase transfer is enough here, and its letter ends
    // the archive's name.
    EXPECT_EQ(boxes(), std::vector<std::string>{"info: Completed\r\nThe archive 0123044M.zip is in T:\\VRQDATA."});
    EXPECT_EQ(std::system(("unzip -tq '" + dir.file("drive_t/VRQDATA/0123044M.zip") + "' >/dev/null").c_str()), 0);
}

}  // namespace

namespace {

// A file of the month that its export did not complete (no closing row, a
// price file cut short) is refused as the transfer edition's window refuses
// it: nothing is packed and the window stays open.
TEST_F(FullTransfer, AnIncompleteFileOfTheMonthIsRefused) {
    for (const char* l : {"S", "P", "C", "M"}) month_file(l);
    // Written again without its closing row. The S file beside it stays whole, so the refusal must
    // come from P and name it.
    old_table("P0123044.Dbf", {"STK_CODE C 4 0", "COMP_CODE C 10 0", "PROD_CODE C 12 0"},
              {{{"STK_CODE", Value("0123")}, {"PROD_CODE", Value("P1")}}});
    // Having no closing row, a price file can show a break only by its length. A record takes 17
    // bytes, the deletion mark and fields of 4 and 12, so losing 5 cuts into the only one.
    std::filesystem::resize_file(dir.file("M0123044.Dbf"), std::filesystem::file_size(dir.file("M0123044.Dbf")) - 5);
    const struct {
        bool sale;
        const char* file;
    } cases[] = {{true, "P0123044.DBF"}, {false, "M0123044.DBF"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ui.shown.clear();
        Dialog d = open_transfer(c.sale, false);
        d.select("DRIVEL", "T");
        d.click("PUSHOKBUTTON");
        // dir.win() ends with its separator, so the file name follows directly. The whole list is
        // compared: one error box and no other.
        EXPECT_EQ(boxes(), std::vector<std::string>{"error: Database File Incomplete: " + dir.win() + c.file +
                                                    "\r\nExport the month again."});
        EXPECT_TRUE(d.is_open());
        EXPECT_FALSE(std::filesystem::exists(dir.file("drive_t/VRQDATA")));
        d.click("PUSHEXITBUTTON");
    }
}

}  // namespace
