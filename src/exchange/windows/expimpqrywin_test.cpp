// The exchange dialog of query definitions: export of the queries chosen
// from the list (type and name), import of a folder's files, a code the
// company has already kept when the user says so.
#include "exchange/windows/expimpqrywin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "admin/register.h"
#include "exchange/windows/register.h"
#include "platform/gui/robot.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

// Two queries entered in code order, 4 (R STOCK) then 5 (F BILL), which is the reverse of their
// order by type and name. The list can therefore show which order the dialog reads them in.
class QueryDialog : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    std::unique_ptr<gui::test::Robot> robot;
    TempDir files;
    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        exchange_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        auto h = open("QUERYHDR", Value(2));
        add(*h, {{"QRYCODE", Value(4L)}, {"QRYTYPE", Value("R")}, {"QRYNAME", Value("STOCK")}, {"QRYMENUID", Value(8002L)}});
        add(*h, {{"QRYCODE", Value(5L)}, {"QRYTYPE", Value("F")}, {"QRYNAME", Value("BILL")}, {"QRYMENUID", Value(8003L)}});
        h->CLOSE();
        auto d = open("QUERYDTL", Value(2));
        // Only query 4 gets a detail row; BILL has none, and its file is expected all the same.
        add(*d, {{"QRYCODE", Value(4L)}, {"QRYSUB", Value("MAIN")}, {"QRY", Value("SELECT * FROM C_STOCK")}});
        d->CLOSE();
    }
    void TearDown() override { robot.reset(); }
    void run(std::vector<Value> args) {
        // The script is registered before SHOW because it does the clicking while the dialog is
        // up. The path is set before the list button, which in import mode refuses an empty
        // folder.
        robot->on_modal(gui::test::Match::cls("EXPIMPQRYWIN"), [&](gui::test::Dialog& d) {
            d.set("MFILENAME", files.win());
            d.click("PBEXPORTIMPORTFILES");
            d.click("PBEXPORTIMPORT");
        });
        Value w(rt::create("EXPIMPQRYWIN"_sym, rt::Args(args.data(), args.size())));
        rt::send(w, "SHOW"_sym);
        EXPECT_TRUE(robot->all_expectations_met());
    }
    long headers() {
        auto h = open("QUERYHDR", Value(true));
        long n = 0;
        for (h->go_top(); !h->eof(); h->skip(1)) ++n;
        h->CLOSE();
        return n;
    }
};

TEST_F(QueryDialog, ExportsTheChosenAndKeepsACodeThatIsThere) {
    std::vector<std::string> offered;
    ui.on_select = [&](const rt::Array& choices, const rt::Array&) {
        for (const Value& c : choices) offered.push_back(rt::rtrim(rt::string_or_text(c.array_value().get(1))));
        // The marks are left alone, so both queries stay chosen.
        return true;
    };
    run({GOMAINWINDOW, Value(true)});
    EXPECT_EQ(offered, (std::vector<std::string>{"F BILL", "R STOCK"}));  // by type, then name
    EXPECT_TRUE(std::filesystem::exists(files.file("STOCK.CSV")));
    EXPECT_TRUE(std::filesystem::exists(files.file("BILL.CSV")));

    // The second run imports the two files the first one wrote, so both codes are there already;
    // the answer No must leave both headers in place.
    ui.yes_no_answers = {false};
    ui.shown.clear();
    run({GOMAINWINDOW});
    ASSERT_EQ(ui.shown.size(), 3u);  // the list, the question, what was kept
    // One question covers both queries, each on a line of its own with its code before its name.
    EXPECT_NE(ui.shown[1].text.find("already:\r\n5 BILL\r\n4 STOCK"), std::string::npos) << ui.shown[1].text;
    EXPECT_EQ(ui.shown[2].text, "Kept as they were, not imported:\r\n5 BILL\r\n4 STOCK");
    EXPECT_EQ(headers(), 2);
}

}  // namespace
