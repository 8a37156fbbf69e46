// The retail data-set window: the export folder refused when it is empty,
// missing or the company's own; one run writing the whole data set with
// the index build and the removal of repeated codes done in the export
// folder and the company folder the default again afterwards; "Completed"
// only when every step went through; Esc closing the window, Ctrl+Esc and
// Alt+Esc not.
#include "exchange/windows/createretaildata.h"

#include <gtest/gtest.h>

#include "exchange/retail/retail_testkit.h"
#include "exchange/windows/register.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"

namespace {

using namespace retailtest;
using exchange_windows::CREATERETAILDATA;
using gui::test::Dialog;
using gui::test::Match;

// What the main window was asked to do: the index build's default folder.
std::vector<std::string>& index_builds() {
    static std::vector<std::string> log;
    return log;
}
bool index_build_answer = true;

// The main window as the data set sees it: its status bar and its index
// maintenance (the file-maintenance runner's index build over the default
// folder, as the program's main window runs it), noting the folder.
class RETAILMAINWINDOW : public rt::Object {
    RT_CLASS(RETAILMAINWINDOW)
public:
    Value STATUSMESSAGE(rt::Args a) {
        status_log().push_back(std::to_string(a[1].is_number() ? a[1].as_int() : 0) + ":" + rt::string_or_empty(a[0]));
        return Value();
    }
    Value CREATENTX(rt::Args a) {
        index_builds().push_back(rt::settings().default_dir + (rt::is_true(a[0]) && !rt::is_true(a[1]) ? "" : "?"));
        if (!index_build_answer) return Value(false);
        rt::Ref<rt::Object> runner = rt::create("TBFILESYSTEM"_sym);
        return Value(rt::is_true(rt::send(*runner, "SHOW"_sym, {Value("I"), a[0], a[1]})));
    }
};

const rt::Class& RETAILMAINWINDOW::static_class() {
    static const rt::Class& c = rt::ClassDef<RETAILMAINWINDOW>("RETAILMAINWINDOW")
                                    .creatable()
                                    .method("STATUSMESSAGE", &RETAILMAINWINDOW::STATUSMESSAGE)
                                    .method("CREATENTX", &RETAILMAINWINDOW::CREATENTX)
                                    .build();
    return c;
}

class RetailDataWindow : public RetailFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<CREATERETAILDATA> window;
    void SetUp() override {
        RetailFixture::SetUp();
        exchange_windows::register_classes();
        GOMAINWINDOW = Value(rt::create(RETAILMAINWINDOW::static_class().name()));
        index_builds().clear();
        index_build_answer = true;
        robot = std::make_unique<gui::test::Robot>();
        auto pt = open("C_PATMST", Value(2));
        add(*pt, {{"PTCD", Value("\xff\xff\x80\x80\x81")}, {"PTNAME", Value("D'SOUZA")}});
        pt->CLOSE();
        auto cu = open("CUSTOMER", Value(2));
        for (const char* name : {"FIRST", "SECOND"}) add(*cu, {{"CUCODE", Value("C0001")}, {"CUNAME", Value(name)}});
        cu->CLOSE();
    }
    void TearDown() override { robot.reset(); }
    Dialog open_window() {
        window = rt::ref_cast<CREATERETAILDATA>(rt::create("CREATERETAILDATA"_sym, {GOMAINWINDOW}));
        rt::send(*window, "SHOW"_sym);
        return robot->find(Match::cls("CREATERETAILDATA"));
    }
    std::vector<std::string> boxes() {
        std::vector<std::string> b;
        for (const auto& s : ui.shown) b.push_back(s.caption + ": " + s.text);
        ui.shown.clear();
        return b;
    }
};

TEST_F(RetailDataWindow, OneRunWritesTheDataSetAndPutsTheCompanyFolderBack) {
    const std::string company = rt::settings().default_dir;
    Dialog w = open_window();
    EXPECT_EQ(w.window().caption(), "Create Data For Larkspindle");
    w.set("PATH", "  " + out.win() + "  ");
    w.click("PBOK");
    // The index build names each table of its list the folder lacks (and
    // those whose classes this test does not carry); the
    // run's own word comes last.
    Texts said = boxes();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), "Information: Completed");
    said.pop_back();
    for (const std::string& b : said) EXPECT_NE(b.find("Unable to Create"), std::string::npos) << b;
    EXPECT_FALSE(w.is_open());
    EXPECT_EQ(rt::settings().default_dir, company);
    EXPECT_EQ(index_builds(), (Texts{out.win()}));
    EXPECT_EQ(rows("SYSPARA.dbf", "ROUNDOFF").size(), 1u);
    EXPECT_EQ(rows("C_PatMst.dbf", "PTNAME,PTCD1"), (Texts{"D'SOUZA|2097153"}));
    EXPECT_EQ(rows("CUSTOMER.Dbf", "CUNAME"), (Texts{"FIRST"}));
    EXPECT_TRUE(os::is_file(out.file("Duplicate.txt")));
    // The index files were built in the export folder.
    EXPECT_EQ(testkit::tags_of(out.file("CUSTOMER.Dbf"))[0].substr(0, 6), "CU_CD ");
    // The company's own customers keep both.
    auto cu = open("CUSTOMER", Value(true));
    EXPECT_EQ(texts(*cu, "CUNAME"), (Texts{"FIRST", "SECOND"}));
    cu->CLOSE();
    EXPECT_EQ(status_log().back(), "4:");
}

TEST_F(RetailDataWindow, AFolderThatCannotTakeTheDataSetIsRefused) {
    Dialog w = open_window();
    std::string company = dir.win();
    for (const std::string& typed : {std::string(), out.win() + "missing", company, company + "\\."}) {
        w.set("PATH", typed);
        w.click("PBOK");
        const Texts said = boxes();
        ASSERT_EQ(said.size(), 1u) << typed;
        EXPECT_EQ(said[0].find("Information"), std::string::npos) << said[0];
        EXPECT_TRUE(w.is_open());
    }
    EXPECT_TRUE(index_builds().empty());
    EXPECT_EQ(files_out(), 0u);
    EXPECT_FALSE(os::is_file(dir.file("SYSPARA.dbf")));
    w.click("PBEXIT");
    EXPECT_FALSE(w.is_open());
}

TEST_F(RetailDataWindow, AStepThatFailedIsNamedInsteadOfCompleted) {
    index_build_answer = false;
    Dialog w = open_window();
    w.set("PATH", out.win());
    w.click("PBOK");
    const Texts said = boxes();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("is not complete"), std::string::npos) << said[0];
    EXPECT_NE(said[0].find("The index files of the data set were not built"), std::string::npos) << said[0];
    EXPECT_FALSE(w.is_open());
}

TEST_F(RetailDataWindow, EscClosesButNotWithCtrlOrAlt) {
    Dialog w = open_window();
    w.key(gui::VK_ESCAPE, gui::test::kCtrl);
    EXPECT_TRUE(w.is_open());
    w.key(gui::VK_ESCAPE, gui::test::kAlt);
    EXPECT_TRUE(w.is_open());
    w.click("PBBALANCEVALIDATION");
    EXPECT_TRUE(w.is_open());
    w.key(gui::VK_ESCAPE);
    EXPECT_FALSE(w.is_open());
    EXPECT_EQ(files_out(), 0u);
}

}  // namespace
