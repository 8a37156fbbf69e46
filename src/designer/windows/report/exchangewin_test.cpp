// The export and import windows on the robot: nothing ticked is refused,
// the ticked definition goes to the folder under the typed client code,
// the folder check fills the client code, and an import over an existing
// definition asks first (No keeps it).
#include "designer/windows/report/exchangewin.h"

#include <filesystem>
#include <memory>

#include "designer/report/tables.h"
#include "designer/windows/register.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"
#include "ui/register.h"

using gui::test::Dialog;
using rt::Value;

namespace exchangewin_test {

class ExchangeWindows : public tablestest::TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;

    void SetUp() override {
        TablesFixture::SetUp();
        ui::register_classes();
        designer_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        for (const char* t : {"REPMAST", "REPDTL", "REPFILES", "REPPARAM", "REPNOTE"}) check(t);
        for (const char* client : {"KN", "AB"}) {
            auto mast = open("REPMAST");
            tablestest::add(*mast, {{"REPCODE", Value("SALE1")},
                                    {"REPCLCODE", Value(client)},
                                    {"REPNAME", Value(std::string("Party Bills ") + client)}});
            mast->CLOSE();
            auto cols = open("REPDTL");
            tablestest::add(*cols, {{"REPCODE", Value("SALE1")},
                                    {"REPCLCODE", Value(client)},
                                    {"COLUMNNO", Value(1)},
                                    {"CAPTION", Value("Party")}});
            cols->CLOSE();
        }
    }
    void TearDown() override {
        robot.reset();
        TablesFixture::TearDown();
    }
    gui::WINDOW& window(const char* cls) {
        Value w(rt::create(rt::Symbol(cls), {Value()}));
        kept.push_back(w);
        rt::send(w, "SHOW"_sym);
        return *dynamic_cast<gui::WINDOW*>(w.object_value());
    }
    std::string name_of(const char* client) {
        auto mast = open("REPMAST");
        mast->lib_setorder(Value("Rep_CD"));
        std::string n;
        if (mast->seek(Value(rt::padr(client, 6) + "SALE1 "), false))
            n = rt::rtrim(rt::string_or_empty(mast->get("REPNAME"_sym)));
        mast->CLOSE();
        return n;
    }
    std::vector<Value> kept;
};

TEST_F(ExchangeWindows, ExportedUnderATypedCodeAndImportedWithTheQuestion) {
    std::filesystem::create_directories(dir.file("EXP"));
    Dialog ex = robot->driver(window("EXPORTWINDOW"));
    EXPECT_EQ(ex.window().caption(), "Export Report");
    // Nothing ticked yet.
    ex.click("PBOK");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Select Report Code");
    EXPECT_FALSE(std::filesystem::exists(dir.file("EXP/EXRepMst.Dbf")));
    // The list offers both definitions; AB's is ticked.
    std::vector<std::string> offered;
    ui.on_select = [&](const rt::Array& choices, const rt::Array& rows) {
        for (const Value& c : choices) offered.push_back(rt::rtrim(rt::string_or_empty(c.array_value().get(1))));
        rows.get(1).array_value().at(2) = Value(true);
        return true;
    };
    ex.click("PBREPCODE");
    ASSERT_EQ(offered.size(), 2u);
    ui.shown.clear();
    EXPECT_EQ(offered[0], "AB      SALE1   Party Bills AB");
    ex.set("EXPORTPATH", dir.win() + "EXP");
    ex.set("REPCLCODE", "KN");
    ex.click("PBOK");
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.back().text;
    EXPECT_TRUE(std::filesystem::exists(dir.file("EXP/EXRepMst.Dbf")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("EXP/EXRepPar.Dbf")));

    // Import: a folder without the files is refused as the path is left.
    Dialog im = robot->driver(window("IMPORTWINDOW"));
    EXPECT_EQ(im.window().caption(), "Import Data");
    im.set("IMPORTPATH", dir.win() + "NOFILES");
    im.type("\t");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "No Exported File at Specified Location");
    // The export's folder: the client code comes from the files (KN), and
    // KN already has SALE1: asked, No keeps it.
    im.focus("IMPORTPATH");
    im.set("IMPORTPATH", dir.win() + "EXP");
    im.type("\t");
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(&im.window()), "TMREPTBL"_sym)), dir.win() + "EXP\\");
    EXPECT_EQ(rt::rtrim(im.text("REPCLCODE")), "KN");
    ui.yes_no_answers = {false};
    im.click("PBOK");
    ASSERT_EQ(ui.shown.size(), 2u) << ui.shown.back().text;
    EXPECT_EQ(ui.shown[1].kind, "yesno");
    EXPECT_EQ(ui.shown[1].text, "Report Code SALE1 (Party Bills KN) already exists\r\nOverwrite it?");
    EXPECT_EQ(name_of("KN"), "Party Bills KN");
    // Yes brings AB's definition in over KN's.
    ui.yes_no_answers = {true};
    im.click("PBOK");
    EXPECT_EQ(name_of("KN"), "Party Bills AB");
    EXPECT_EQ(name_of("AB"), "Party Bills AB");
    for (Value& w : kept) rt::try_send(w, "DESTROY"_sym);
}

}  // namespace exchangewin_test
