// A month's transfer as the user runs it, per edition, from the transfer
// menus of the main window: the stockist code, the export window, the
// viewer, the transfer window with its archive, and the next month's run.
// The company's month holds returns, credit notes, free goods, cancelled
// documents, a customer without code, products of three groups and
// documents on both ends of the month and outside it; the rows expected are
// the ones worked out by hand for the extraction tests.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "admin/windows/register.h"
#include "admin/windows/usercommands.h"
#include "platform/gui/grid.h"
#include "platform/gui/robot.h"
#include "platform/gui/shell.h"
#include "platform/os/config.h"
#include "transfer/windows/register.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqtestkit.h"
#include "ui/register.h"

using namespace vrqtest;
using gui::test::Dialog;
using gui::test::Match;

namespace {

// The main window with the commands the program's main window carries for
// the transfers and the user's tables (the saved parameter sets among them).
class ROADTRANSFERMAIN : public gui::SHELLWINDOW {
    RT_CLASS(ROADTRANSFERMAIN)
};

const rt::Class& ROADTRANSFERMAIN::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        const rt::Class& k =
            rt::ClassDef<ROADTRANSFERMAIN>("ROADTRANSFERMAIN", gui::SHELLWINDOW::static_class()).creatable().build();
        transfer_windows::add_main_window_commands(k);
        admin::add_main_window_commands(k);
        return k;
    }();
    return c;
}

std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class VrqRoad : public VrqFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<ROADTRANSFERMAIN> main;
    std::optional<os::Drive> q_before;

    void SetUp() override {
        VrqFixture::SetUp();
        ui::register_classes();
        admin_windows::register_classes();
        ROADTRANSFERMAIN::static_class();
        robot = std::make_unique<gui::test::Robot>();
        main = rt::ref_cast<ROADTRANSFERMAIN>(rt::create("ROADTRANSFERMAIN"_sym, {Value()}));
        rt::send(*main, "SHOW"_sym);
        GOMAINWINDOW = Value(main);
        transfer::reset_transfer_state();
        set_global("CURRENTDATE"_sym, date(2024, 4, 10));
        // The company's books: April 2023 to March 2024.
        set_global("SDATE"_sym, date(2023, 4, 1));
        set_global("ENDFY"_sym, date(2024, 3, 31));
        q_before = os::drive('Q');
        os::set_drive('Q', dir.file("target"), os::DriveType::Fixed);
        std::filesystem::create_directories(dir.file("target"));
        // The group picker: the user ticks Alpha Pharma (G01) and Beta Labs (G02).
        ui.on_select = [](const rt::Array&, const rt::Array& rows) {
            for (size_t i = 1; i <= rows.size(); ++i) {
                rt::Array row = rows.get(i).array_value();
                row.at(2) = Value(i <= 2);
            }
            return true;
        };
    }

    void TearDown() override {
        if (q_before)
            os::set_drive('Q', q_before->root, q_before->type);
        else
            os::set_drive('Q', "");
        if (main && !main->destroyed()) main->destroy_window();
        main = nullptr;
        robot.reset();
        transfer::reset_transfer_state();
        VrqFixture::TearDown();
    }

    Dialog frame() { return robot->driver(*main); }

    // The first-level transfer menu of the package, and the code typed into
    // the prompt of the transfer command chosen from it.
    void choose_transfer(const char* first_level, const char* item, const char* code) {
        rt::assign(Value(main), "MENU"_sym, Value(rt::create(rt::Symbol(first_level), {Value(main)})));
        robot->on_modal(Match::cls("INPUTBOX"), [code](Dialog& d) {
            d.set("CONTROL", code);
            d.click("PBOK");
        });
        frame().choose_menu(item);
        EXPECT_TRUE(robot->all_expectations_met()) << item;
    }

    // The export window opened from the second menu, run for a month (or,
    // in the purchase mode, a range), with the first two groups picked and
    // every option ticked where the window has them.
    void run_export(const char* item, const char* from, const char* upto = nullptr) {
        frame().choose_menu(item);
        Dialog d = robot->find(Match::cls("VRQEXPORTFILESSEP"));
        d.set("MDATEFROM", from);
        if (upto) d.set("MDATEUPTO", upto);
        if (d.has("PBGROUPLIST")) d.click("PBGROUPLIST");
        for (const char* option : {"TRANSFRQTY", "TRANSDISC", "TRANSADDR"})
            if (d.has(option)) d.click(option);
        d.click("PUSHOKBUTTON");
        EXPECT_FALSE(d.window().alive()) << item;
    }

    // The viewer opened from the second menu for the proposed month: the
    // cells of its rows, joined by "|".
    std::vector<std::string> view(const char* item) {
        frame().choose_menu(item);
        Dialog d = robot->find(Match::cls("VIEWFILEWINDOWSEP"));
        EXPECT_EQ(d.text("MTRANDATE"), "03/2024");
        const size_t boxes_before = ui.shown.size();
        d.click("PBSHOW");
        for (size_t i = boxes_before; i < ui.shown.size(); ++i) ADD_FAILURE() << ui.shown[i].text;
        std::vector<std::string> out;
        auto& g = dynamic_cast<gui::BBROWSER&>(d.control("MSERVERBROWSER"));
        auto* t = dynamic_cast<DBFSERVER*>(g.server_object().object_value());
        if (t) {
            for (t->go_top(); !t->eof(); t->skip(1)) {
                std::string line;
                for (gui::BDATACOLUMN* c : g.open_columns())
                    line += (line.empty() ? "" : "|") + rt::alltrim(g.cell_text(*c));
                out.push_back(line);
            }
        }
        d.click("DESTROY");
        return out;
    }

    // The transfer window opened from the second menu, to drive Q.
    void run_transfer(const char* item, const char* caption) {
        frame().choose_menu(item);
        Dialog d = robot->find(Match::cls("PARAMETERDATAWINDOW"));
        EXPECT_EQ(d.window().caption(), caption);
        EXPECT_EQ(d.text("MTRANDATE"), "03/2024");
        d.select("DRIVEL", "Q");
        EXPECT_EQ(rt::rtrim(d.text("PATH")), "Q:\\VRQDATA");
        d.click("PUSHOKBUTTON");
        EXPECT_FALSE(d.window().alive());
        ASSERT_FALSE(ui.shown.empty());
        // Done, and where the archive is.
        EXPECT_EQ(ui.shown.back().text.rfind("Completed\r\nThe archive ", 0), 0u) << ui.shown.back().text;
        EXPECT_NE(ui.shown.back().text.find(".zip is in Q:\\VRQDATA."), std::string::npos) << ui.shown.back().text;
    }

    // The archive in Q:\VRQDATA as unzip sees it, and its files unpacked.
    std::string unpack(const std::string& zip_name, const std::string& names) {
        const std::string zip = dir.file("target/VRQDATA/" + zip_name);
        int status = -1;
        const std::string tested = run("unzip -t '" + zip + "' 2>&1", &status);
        EXPECT_EQ(status, 0) << tested;
        EXPECT_EQ(run("unzip -Z1 '" + zip + "'"), names);
        const std::string out = dir.file("unpacked-" + zip_name);
        run("unzip -q -o -d '" + out + "' '" + zip + "'");
        return out;
    }

    static constexpr const char* kSalesFields =
        "STK_CODE,CUST_CODE,PROD_CODE,TRAN_DATE,INV_NUM,BATCH_NUM,EXP_DATE,QTY,FREE_UNITS,DISCOUNTS,SALE_PRICE,SALE_"
        "TAX,TRAN_TYPE";
};

TEST_F(VrqRoad, FirstEditionSalesAndPurchasesFromTheMenus) {
    first_edition_month();
    purchase_period();
    choose_transfer("VRQEMPTYMENUSEP", "VRQ Data Transfer/Transfer &Sales Data", "A12");
    run_export("&Sales/&Export Data To VRQ Files", "03/2024");
    const std::vector<std::string> sales = {
        "A12|C001|P1|2024-03-01|CA000001|B1|032027|19.75|5.25|10|12.5|5.0|SO",
        "A12||P2|2024-03-31|CA000003|B2||3.0|0.0|0|40.0|4.0|SO",
        "A12|C001|P1|2024-03-10|SB000007|B1|032027|2.0|0.0|0|11.0|5.0|SO",
        "A12|C002|P2|2024-03-20|SB000007|B2||1.0|0.0|0|41.0|4.0|SO",
        "A12|C002|P1|2024-03-15|AC000009|B1|032027|0.0|3.0|0|12.5|5.0|SO",
        "9999|         6||None||||None|None|None|None|None|",
    };
    EXPECT_EQ(dbfread(file("S0A12034.Dbf"), kSalesFields), sales);

    // The viewer shows the month's rows without the count row.
    const std::vector<std::string> shown = view("&Sales/&View Transaction File");
    ASSERT_EQ(shown.size(), 5u);
    const char* invoices[] = {"CA000001", "CA000003", "SB000007", "SB000007", "AC000009"};
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_NE(shown[i].find(invoices[i]), std::string::npos) << shown[i];

    run_transfer("&Sales/&Transfer Files To VRQ", "Transfer Sales Data To VRQ");
    const std::string unpacked = unpack("0A12034S.zip", "S0A12034.Dbf\nP0A12034.Dbf\nC0A12034.Dbf\n");
    EXPECT_EQ(dbfread(unpacked + "/S0A12034.Dbf", kSalesFields), sales);
    EXPECT_EQ(dbfread(unpacked + "/C0A12034.Dbf", "CUST_CODE,CUST_NAME"),
              (std::vector<std::string>{"C001|CITY MEDICALS", "|", "C002|RURAL STORES", "         4|"}));

    // April's run leaves March's files and archive as they were.
    const std::string march_file = bytes_of(file("S0A12034.Dbf"));
    const std::string march_zip = bytes_of(dir.file("target/VRQDATA/0A12034S.zip"));
    run_export("&Sales/&Export Data To VRQ Files", "04/2024");
    EXPECT_EQ(bytes_of(file("S0A12034.Dbf")), march_file);
    EXPECT_EQ(bytes_of(dir.file("target/VRQDATA/0A12034S.zip")), march_zip);
    EXPECT_EQ(dbfread(file("S0A12044.Dbf"), "INV_NUM"), (std::vector<std::string>{"CA000004", ""}));

    // The purchases of 1 February to 25 March: the day typed into the
    // range's start is kept only as its month.
    choose_transfer("VRQEMPTYMENUSEP", "VRQ Data Transfer/Transfer &Purchase Data", "A12");
    run_export("&Purchase/&Export Data To VRQ Files", "01/02/2024", "25/03/2024");
    const std::vector<std::string> purchases = {
        "A12||P1|2024-02-01|INV-77|B1|P|12|9.25|", "A12||P2|2024-02-01|INV-77|B2|P|5|31.0|",
        "A12||P2|2024-03-05|K-5|B2|P|1|30.0|",     "A12||P1|2024-03-06|K-6|B1|P|3|8.5|",
        "A12||P3|2024-03-25|B-9||P|5|20.0|",       "A12||P1|2024-03-12|3|B1|R|2|8.5|",
        "A12||P9|2024-03-12|3||R|1|15.0|",         "9999||           8|None||||None|None|"};
    const char* kPurchaseFields = "STKCODE,SOURCE,PRODCD,TRANDATE,BILLNO,BATCHNO,TRANTYPE,UNITS,PRICE,REMARKS";
    EXPECT_EQ(dbfread(file("T0A12034.Dbf"), kPurchaseFields), purchases);
    EXPECT_EQ(view("&Purchase/View Transaction file").size(), 7u);
    run_transfer("&Purchase/&Transfer Purchase Files To VRQ", "Transfer Purchase Data To VRQ");
    const std::string bought = unpack("0A12034P.zip", "T0A12034.Dbf\nD0A12034.Dbf\n");
    EXPECT_EQ(dbfread(bought + "/T0A12034.Dbf", kPurchaseFields), purchases);
}

TEST_F(VrqRoad, SecondEditionSalesFromTheMenus) {
    second_edition_month();
    choose_transfer("VRQEMPTYMENUBRASKSEP", "VRQ Data Transfer(Brask)/Transfer &Sales Data", "A12");
    run_export("&Sales/&Export Data To VRQ Files", "03/2024");
    const std::vector<std::string> sales = {
        "A12|C001|P1|2024-03-01|IA00123|B1|032027|20.0|5.25|10|12.5|5.0|SO",
        "A12|C001|P1|2024-03-10|IB00007|B1|032027|2.0|0.0|0|11.0|5.0|SO",
        "A12|C002|P2|2024-03-12|IB123456|B2||5.0|1.0|0|39.0|4.0|SO",
        "A12|C002|P2|2024-03-20|IB00007|B2||1.0|0.0|0|41.0|4.0|SO",
        "A12||P2|2024-03-31|IA00125|B2||3.0|0.0|0|40.0|4.0|SO",
        "9999|         6||None||||None|None|None|None|None|",
    };
    EXPECT_EQ(dbfread(file("S0A12034.Dbf"), kSalesFields), sales);
    const std::vector<std::string> shown = view("&Sales/&View Transaction File");
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_NE(shown[2].find("IB123456"), std::string::npos) << shown[2];
    run_transfer("&Sales/&Transfer Files To VRQ", "Transfer Sales Data To VRQ");
    const std::string unpacked = unpack("0A12034S.zip", "S0A12034.Dbf\nP0A12034.Dbf\nC0A12034.Dbf\n");
    EXPECT_EQ(dbfread(unpacked + "/S0A12034.Dbf", kSalesFields), sales);

    const std::string march_file = bytes_of(file("S0A12034.Dbf"));
    run_export("&Sales/&Export Data To VRQ Files", "04/2024");
    EXPECT_EQ(bytes_of(file("S0A12034.Dbf")), march_file);
    EXPECT_EQ(dbfread(file("S0A12044.Dbf"), "INV_NUM"), (std::vector<std::string>{"IA00126", ""}));
}

// Stockist codes of one to four characters typed at the prompt: the sales
// and purchase exports of the menus write the files under the names the
// viewer shows and the transfer window packs, with "0" on the left of a
// short code, and neither a file nor an archive name holds a blank.
TEST_F(VrqRoad, StockistCodesOfOneToFourCharactersNameTheFilesTheViewerAndTheTransferFind) {
    first_edition_month();
    purchase_period();
    const struct {
        const char* code;
        const char* stem;
    } codes[] = {{"7", "0007034"}, {"12", "0012034"}, {"A12", "0A12034"}, {"AB12", "AB12034"}};
    for (const auto& c : codes) {
        SCOPED_TRACE(std::string("'") + c.code + "'");
        const std::string stem = c.stem;
        choose_transfer("VRQEMPTYMENUSEP", "VRQ Data Transfer/Transfer &Sales Data", c.code);
        run_export("&Sales/&Export Data To VRQ Files", "03/2024");
        EXPECT_EQ(view("&Sales/&View Transaction File").size(), 5u);
        run_transfer("&Sales/&Transfer Files To VRQ", "Transfer Sales Data To VRQ");
        unpack(stem + "S.zip", "S" + stem + ".Dbf\nP" + stem + ".Dbf\nC" + stem + ".Dbf\n");

        choose_transfer("VRQEMPTYMENUSEP", "VRQ Data Transfer/Transfer &Purchase Data", c.code);
        run_export("&Purchase/&Export Data To VRQ Files", "01/02/2024", "25/03/2024");
        EXPECT_EQ(dbfread(file("T" + stem + ".Dbf"), "PRODCD").size(), 8u);
        EXPECT_EQ(view("&Purchase/View Transaction file").size(), 7u);
        run_transfer("&Purchase/&Transfer Purchase Files To VRQ", "Transfer Purchase Data To VRQ");
        unpack(stem + "P.zip", "T" + stem + ".Dbf\nD" + stem + ".Dbf\n");
    }
    for (const char* folder : {"", "target/VRQDATA"})
        for (const auto& e : std::filesystem::directory_iterator(dir.file(folder)))
            EXPECT_EQ(e.path().filename().string().find(' '), std::string::npos) << e.path();
}

}  // namespace
