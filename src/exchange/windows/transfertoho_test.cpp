// A branch's summary files copied out for the head office, driven as a
// clerk does: the first use's empty ticks and offered folder, the files of
// the branch code copied and a second run replacing them, a file the
// consolidation has not written named with what was copied, a folder that
// cannot be made, each user's own entries, and a company code that cannot
// name a file.
#include "exchange/windows/transfertoho.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "exchange/windows/register.h"
#include "platform/gui/robot.h"
#include "platform/os/config.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;
using exchange_windows::TRANSFERTOHO;
using gui::test::Dialog;

// The main window as the per-user parameter sets reach it.
class TRANSFERMAIN : public TESTMAINWINDOW {
    // Adds to the kit's main window the one method through which the saved parameters find their
    // table.
    RT_CLASS(TRANSFERMAIN)
public:
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
};
const rt::Class& TRANSFERMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<TRANSFERMAIN>("TRANSFERMAIN", TESTMAINWINDOW::static_class())
                                    .creatable()
                                    .method("GETURFILETABLE", &TRANSFERMAIN::GETURFILETABLE)
                                    .build();
    return c;
}

// Runs the real window through a robot, with drive C turned to a folder inside the test's own
// directory. That directory also serves as the company's folder, so a file written to dir is a
// source and one under dir's "c" is a copy.
class SummaryTransfer : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_windows::register_classes();
        // Called for its effect: the class has to be registered before the next line creates it by
        // name.
        TRANSFERMAIN::static_class();
        GOMAINWINDOW = Value(rt::create("TRANSFERMAIN"_sym));
        company("1001");
        as_user("U01");
        // The mapping found is kept so that TearDown can put it back; the drive setting is not
        // part of the fixture and would otherwise carry over into later tests.
        drive_c = os::drive('C');
        std::filesystem::create_directories(dir.file("c"));
        os::set_drive('C', dir.file("c"));
        robot = std::make_unique<gui::test::Robot>();
    }
    void TearDown() override {
        // A test may have destroyed its window already, so only a living one is sent DESTROY. The
        // reference goes next, then the robot, and the base fixture is torn down last.
        if (w && w->alive()) rt::send(*w, "DESTROY"_sym);
        w = {};
        robot.reset();
        // Where drive C had no mapping before, an empty root and the fixed type are set.
        os::set_drive('C', drive_c ? drive_c->root : std::string(), drive_c ? drive_c->type : os::DriveType::Fixed);
        TablesFixture::TearDown();
    }
    // Replaces the current company as a whole; the window reads its code at each OK, so this also
    // works while the window is open.
    void company(const char* code) {
        auto cur = rt::create("CURCOMPANYCLASS"_sym);
        rt::assign(Value(cur), "ISNO"_sym, Value(code));
        GOCURCOMPANY = Value(cur);
    }
    void as_user(const char* code) { set_global("CUSERCODE"_sym, Value(code)); }
    void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Replaces the window held in w, so a test that opens several destroys the earlier one itself.
    Dialog open_window() {
        w = rt::ref_cast<TRANSFERTOHO>(rt::create("TRANSFERTOHO"_sym, {GOMAINWINDOW}));
        rt::send(*w, "SHOW"_sym);
        return robot->driver(*w);
    }
    // Returns the boxes shown since the last call and forgets them, so each comparison covers just
    // the step before it.
    std::vector<std::string> boxes() {
        std::vector<std::string> b;
        for (const auto& s : ui.shown) b.push_back(s.caption + ": " + s.text);
        ui.shown.clear();
        return b;
    }
    bool ticked(Dialog& d, const char* name) { return rt::is_true(d.peek(name)); }

    rt::Ref<TRANSFERTOHO> w;
    std::unique_ptr<gui::test::Robot> robot;
    std::optional<os::Drive> drive_c;
};

TEST_F(SummaryTransfer, TheBranchsFilesAreCopiedAndASecondRunReplacesThem) {
    write(dir.file("ACSUM_01.dbf"), "accounts of April");
    write(dir.file("TXSUM_01.dbf"), "tax of April");
    // Named by the full company code: it must stay behind, since only the last two characters "01"
    // count.
    write(dir.file("ACSUM_1001.dbf"), "not this one");
    Dialog d = open_window();
    EXPECT_EQ(w->caption(), "Copy Files ");
    // First use: nothing ticked, the usual folder offered.
    EXPECT_FALSE(ticked(d, "COPYACCOUNT"));
    EXPECT_FALSE(ticked(d, "COPYTAX"));
    EXPECT_EQ(rt::alltrim(d.text("PATH")), "C:\\QXEXPORT");
    // Nothing ticked: nothing to copy, and no folder made for it.
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Information: Tick the files to copy: nothing was copied."}));
    // The tick check comes before the folder is made, so the offered folder must not exist yet.
    EXPECT_FALSE(std::filesystem::exists(dir.file("c/QXEXPORT")));

    d.click("COPYACCOUNT");
    d.click("COPYTAX");
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Information: Completed"}));
    EXPECT_EQ(read(dir.file("c/QXEXPORT/ACSUM_01.dbf")), "accounts of April");
    EXPECT_EQ(read(dir.file("c/QXEXPORT/TXSUM_01.dbf")), "tax of April");
    EXPECT_FALSE(std::filesystem::exists(dir.file("c/QXEXPORT/ACSUM_1001.dbf")));
    EXPECT_TRUE(w->alive());

    // The second OK is pressed without touching the entries, which shows that the window keeps
    // them and that an existing copy is overwritten.
    write(dir.file("ACSUM_01.dbf"), "accounts of May");
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Information: Completed"}));
    EXPECT_EQ(read(dir.file("c/QXEXPORT/ACSUM_01.dbf")), "accounts of May");
}

TEST_F(SummaryTransfer, WhatCouldNotBeCopiedIsNamedAndNoCompletedIsSaid) {
    // Only the account file is written, so with both boxes ticked one copy works and the other
    // fails.
    write(dir.file("ACSUM_01.dbf"), "accounts");
    Dialog d = open_window();
    d.click("COPYACCOUNT");
    d.click("COPYTAX");
    d.set("PATH", "C:\\OUT");
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), (std::vector<std::string>{
                           "Error: Not copied to C:\\OUT:\r\nTXSUM_01.dbf: not in the company's folder (the "
                           "consolidation has not written it)\r\n\r\nCopied:\r\nACSUM_01.dbf"}));
    EXPECT_EQ(read(dir.file("c/OUT/ACSUM_01.dbf")), "accounts");
    EXPECT_EQ(w->not_copied().size(), 1u);

    // Two levels below a folder that is there: the first cannot be made.
    d.set("PATH", "C:\\MISSING\\OUT");
    d.click("PUSHOKBUTTON");
    const auto b = boxes();
    ASSERT_EQ(b.size(), 1u);
    // rfind from position 0 matches only at the start of the text. The system's own error text in
    // the brackets is left unchecked, as its wording can differ.
    EXPECT_EQ(b[0].rfind("Error: The folder C:\\MISSING\\OUT could not be made (", 0), 0u) << b[0];
    EXPECT_NE(b[0].find("): nothing was copied."), std::string::npos) << b[0];
    EXPECT_FALSE(std::filesystem::exists(dir.file("c/MISSING")));
}

TEST_F(SummaryTransfer, EachUserKeepsTheirOwnTicksAndFolder) {
    {
        Dialog d = open_window();
        d.click("COPYTAX");
        d.set("PATH", "C:\\FORHO");
        // No tax file exists here, so this OK ends in an error box, which the next line discards.
        // The entries must be kept all the same, since they are saved before the copying.
        d.click("PUSHOKBUTTON");
        boxes();
        rt::send(*w, "DESTROY"_sym);
    }
    // The second user must get the first-use state, not what U01 has just saved.
    as_user("U02");
    {
        Dialog d = open_window();
        EXPECT_FALSE(ticked(d, "COPYTAX"));
        EXPECT_EQ(rt::alltrim(d.text("PATH")), "C:\\QXEXPORT");
        rt::send(*w, "DESTROY"_sym);
    }
    as_user("U01");
    Dialog d = open_window();
    EXPECT_FALSE(ticked(d, "COPYACCOUNT"));
    EXPECT_TRUE(ticked(d, "COPYTAX"));
    EXPECT_EQ(rt::alltrim(d.text("PATH")), "C:\\FORHO");
}

TEST_F(SummaryTransfer, TheBranchCodeIsTheCompanyCodesLastTwoCharacters) {
    write(dir.file("ACSUM_7.dbf"), "one character");
    company("7");
    Dialog d = open_window();
    d.click("COPYACCOUNT");
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Information: Completed"}));
    EXPECT_EQ(read(dir.file("c/QXEXPORT/ACSUM_7.dbf")), "one character");

    // A code whose end would lead the copy out of the folders.
    company("1/..");
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(),
              (std::vector<std::string>{"Error: The company's code \"..\" cannot name its summary files: nothing "
                                        "was copied."}));
}

}  // namespace
