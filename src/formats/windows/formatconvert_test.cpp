// The format conversion window driven on the robot as a user converts a
// DOS format: the names typed (or the DOS file picked with the edit's
// button), "&Ok" with each refusal said and the window left open, then the
// conversion written, test-loaded and said, the window closed; "&Cancel"
// and Esc close it without converting, Esc with Shift does not. Created
// without owner and never shown, the window also gives a caller the lines
// of a DOS file's ".Win" and closes itself.
#include "formats/windows/formatconvert.h"

#include <gtest/gtest.h>

#include <memory>

#include "formats/windows/register.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/shell.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "tables/testkit.h"

using gui::test::Dialog;
using rt::Value;
using namespace tablestest;

namespace formatconvert_test {

// Adds a robot and a shown shell window to the tables fixture: the robot drives the dialogs as a
// user would, and the shell owns the windows that open_window makes.
class FormatConversionWindow : public TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<gui::SHELLWINDOW> shell;

    // The order matters: the base fixture comes first, and the window classes are registered
    // before a test creates one by its symbol. The shell becomes GOMAINWINDOW once it exists and
    // has been shown.
    void SetUp() override {
        TablesFixture::SetUp();
        formats_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("SHELLWINDOW"_sym));
        rt::send(*shell, "SHOW"_sym);
        GOMAINWINDOW = Value(shell);
    }
    // Undoes SetUp backwards, so the shell is destroyed while the robot still exists. The null
    // check covers a SetUp that stopped before the shell was made, and the alive check keeps
    // DESTROY from a shell already gone.
    void TearDown() override {
        if (shell && shell->alive()) rt::send(*shell, "DESTROY"_sym);
        shell = {};
        robot.reset();
        TablesFixture::TearDown();
    }
    // Creates the window by its symbol with the shell as owner. The reference handed back lets a
    // test ask alive() after the window has closed.
    rt::Ref<formats_windows::FORMATCONVERTWINDOW> open_window() {
        auto w =
            rt::ref_cast<formats_windows::FORMATCONVERTWINDOW>(rt::create("FORMATCONVERTWINDOW"_sym, {Value(shell)}));
        rt::send(*w, "SHOW"_sym);
        return w;
    }
    // The last box shown, "kind:caption:text", and the boxes cleared.
    std::string said() {
        // Gives empty text when no box was shown. Clearing the list keeps an old message from
        // satisfying the next check.
        std::string s =
            ui.shown.empty() ? "" : ui.shown.back().kind + ":" + ui.shown.back().caption + ":" + ui.shown.back().text;
        ui.shown.clear();
        return s;
    }
};

TEST_F(FormatConversionWindow, TypedNamesAreCheckedConvertedAndSaid) {
    // Each line tests something different: a code block that must pass through unchanged, a
    // lower-case qout with a field reference, and the # operator inside a call.
    testkit::write_file(dir.file("OLDSALE.DBF"),
                        "{||Header:=1}\r\nqout(&HDRTBL->SIDISCOUNT)\r\nQOut(IIF(a#b,1,2))\r\n");
    testkit::write_file(dir.file("TAKEN.DBF"), "x");
    auto w = open_window();
    EXPECT_EQ(w->caption(), "Format File Conversion");
    Dialog d = robot->driver(*w);
    EXPECT_EQ(d.text("SC_DOSFILE"), "Format File Name (DOS):");
    EXPECT_EQ(d.text("SC_NEWFILE"), "New Format File Name :");
    EXPECT_EQ(d.text("CONVERTFILE"), "&Ok");
    EXPECT_EQ(d.text("DESTROY"), "&Cancel");

    struct Refusal {
        const char* dos;
        const char* fresh;
        const char* said;
    };
    // Blanks count as an empty name. OLDSALE against OLDSALE.DBF is refused as the same name, so
    // names are completed before they are compared. The last row differs from the DOS name in case
    // alone: it passes that comparison and is caught by the check for an existing file.
    const Refusal refusals[] = {
        {"", "NEWSALE", "error:Error:Empty Dos Format File Name"},
        {"OLDSALE", "  ", "error:Error:Empty New Format File Name"},
        {"OLDSALE", "OLDSALE.DBF", "error:Error:Format file name should be different"},
        {"NOSUCH", "NEWSALE", "error:Error:Dos Format File Doesn't exist"},
        {"OLDSALE", "TAKEN", "error:Error:New Format File already exist"},
        {"OLDSALE", "oldsale.dbf", "error:Error:New Format File already exist"},
    };
    // All refusals run on one window, so each row also shows that the refusal before it left the
    // window usable.
    for (const Refusal& r : refusals) {
        d.set("MDOSFILE", r.dos);
        d.set("MNEWFILE", r.fresh);
        d.click("CONVERTFILE");
        EXPECT_EQ(said(), r.said) << r.dos << " / " << r.fresh;
        EXPECT_TRUE(w->alive()) << r.dos << " / " << r.fresh;
    }
    EXPECT_FALSE(dir.exists("NEWSALE.DBF"));

    // The same window, after six refusals, now gets a valid pair of names.
    d.set("MDOSFILE", "OLDSALE");
    d.set("MNEWFILE", "NEWSALE");
    d.click("CONVERTFILE");
    EXPECT_EQ(said(), "info:Convert:Completed...");
    EXPECT_FALSE(w->alive());
    // Traced by line: the block is unchanged; qout(&HDRTBL->SIDISCOUNT) becomes
    // _ROUT(FV(HDRTBL,"SIDISCOUNT")); in the third line QOut becomes _ROUT and a#b becomes a<>b.
    EXPECT_EQ(testkit::read_file(dir.file("NEWSALE.DBF")),
              "{||Header:=1}\r\n_ROUT(FV(HDRTBL,\"SIDISCOUNT\"))\r\n_ROUT(IIF(a<>b,1,2))\r\n");
    // The DOS file is never changed.
    EXPECT_EQ(testkit::read_file(dir.file("OLDSALE.DBF")),
              "{||Header:=1}\r\nqout(&HDRTBL->SIDISCOUNT)\r\nQOut(IIF(a#b,1,2))\r\n");
    // The pairs and the text of the conversion stay readable by name.
    EXPECT_NE(rt::string_or_empty(rt::access(*w, "MDATA"_sym)).find("_ROUT("), std::string::npos);
    EXPECT_GT(rt::access(*w, "MREPLSTRARR"_sym).array_value().size(), 60u);
}

TEST_F(FormatConversionWindow, ALineThatDoesNotCompileIsNotConvertedAndTheFileStays) {
    // The call is left unclosed on purpose. Its text can still be replaced and written, but the
    // test-load of the result fails. Unlike a refused check, this closes the window and leaves the
    // new file behind.
    testkit::write_file(dir.file("BROKEN.PRN"), "QOut(a,,\r\n");
    auto w = open_window();
    Dialog d = robot->driver(*w);
    d.set("MDOSFILE", "BROKEN.PRN");
    d.set("MNEWFILE", "FIXED");
    d.click("CONVERTFILE");
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(said(), "error:Error:Not Converted...");
    EXPECT_FALSE(w->alive());
    EXPECT_EQ(testkit::read_file(dir.file("FIXED.DBF")), "_ROUT(a,,\r\n");
}

TEST_F(FormatConversionWindow, TheFileButtonPicksTheDosFile) {
    testkit::write_file(dir.file("BILL.PRN"), "QOut('bill')\r\n");
    auto w = open_window();
    Dialog d = robot->driver(*w);
    // The answer is queued before the click, because the click itself opens the file dialog that
    // consumes it.
    robot->answer_open_file(dir.win() + "BILL.PRN");
    d.click_edit_button("MDOSFILE");
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(d.text("MDOSFILE"), dir.win() + "BILL.PRN");
    // The DOS name is now a full path while the new name is typed bare. BILL is completed to
    // BILL.DBF, which differs from BILL.PRN, so the conversion goes ahead.
    d.set("MNEWFILE", "BILL");
    d.click("CONVERTFILE");
    EXPECT_EQ(said(), "info:Convert:Completed...");
    EXPECT_EQ(testkit::read_file(dir.file("BILL.DBF")), "_ROUT('bill')\r\n");
}

TEST_F(FormatConversionWindow, CancelAndEscCloseWithoutConverting) {
    testkit::write_file(dir.file("OLDSALE.DBF"), "QOut(1)\r\n");
    {
        // Both blocks fill in names that would convert, so the missing NEWSALE.DBF at the end can
        // be put down to the way the window was closed.
        auto w = open_window();
        Dialog d = robot->driver(*w);
        d.set("MDOSFILE", "OLDSALE");
        d.set("MNEWFILE", "NEWSALE");
        d.click("DESTROY");
        EXPECT_FALSE(w->alive());
    }
    {
        auto w = open_window();
        Dialog d = robot->driver(*w);
        d.set("MDOSFILE", "OLDSALE");
        d.set("MNEWFILE", "NEWSALE");
        // Shift is held down around the first Esc and released before the second, so the same
        // window shows both outcomes.
        d.key_down(gui::VK_SHIFT);
        d.key(gui::VK_ESCAPE);
        d.key_up(gui::VK_SHIFT);
        EXPECT_TRUE(w->alive()) << "Shift+Esc leaves the window open";
        d.key(gui::VK_ESCAPE);
        EXPECT_FALSE(w->alive());
    }
    EXPECT_FALSE(dir.exists("NEWSALE.DBF"));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(FormatConversionWindow, ANeverShownWindowGivesTheLinesOfTheWinFile) {
    // As a caller does: made without owner, GETWINFMTARRAY by name, the
    // window gone afterwards.
    testkit::write_file(dir.file("SALE.TXT"), "* old sale\r\n{||Header:=1}\r\nQOut(PageWidth)\r\n");
    auto w = rt::ref_cast<formats_windows::FORMATCONVERTWINDOW>(rt::create("FORMATCONVERTWINDOW"_sym, {}));
    std::vector<Value> args{Value("SALE.TXT"), Value(rt::Array())};
    // Index 1, counted from zero, marks the second argument as passed by reference; the lines are
    // read back from args[1] after the call.
    rt::ByRefCall call(args, {1});
    EXPECT_TRUE(rt::is_true(rt::send(*w, "GETWINFMTARRAY"_sym, call.args())));
    EXPECT_FALSE(w->alive());
    EXPECT_EQ(testkit::read_file(dir.file("SALE.Win")), "* old sale\r\n{||Header:=1}\r\n_ROUT(PAGEWIDTH())\r\n");
    ASSERT_TRUE(args[1].is_array());
    // Three lines of text give three entries: the line end after the last one adds no empty
    // fourth.
    EXPECT_EQ(args[1].array_value().size(), 3u);
    EXPECT_TRUE(ui.shown.empty());

    auto empty = rt::ref_cast<formats_windows::FORMATCONVERTWINDOW>(rt::create("FORMATCONVERTWINDOW"_sym, {}));
    std::vector<Value> none{Value(""), Value(rt::Array())};
    rt::ByRefCall call2(none, {1});
    EXPECT_FALSE(rt::is_true(rt::send(*empty, "GETWINFMTARRAY"_sym, call2.args())));
    EXPECT_EQ(said(), "error:Error:Empty Dos Format File Name");
    // The test leaves open whether the refusal closes the window, so it is destroyed here if it is
    // still alive.
    if (empty->alive()) rt::send(*empty, "DESTROY"_sym);
}

TEST_F(FormatConversionWindow, TheReplacementsByName) {
    auto w = rt::ref_cast<formats_windows::FORMATCONVERTWINDOW>(rt::create("FORMATCONVERTWINDOW"_sym, {}));
    // The old text is found whatever its case, the new text comes out in capitals, and Print(
    // stays as it does not match.
    EXPECT_EQ(
        rt::string_or_empty(rt::send(*w, "STRTRAN"_sym, {Value("qout(x)+Print(y)"), Value("QOut("), Value("_Rout(")})),
        "_ROUT(x)+Print(y)");
    // The alias in front of the call moves inside it as the first argument: HDRTBL->(DBSEEK(k))
    // turns into _DBSEEK(HDRTBL,k).
    EXPECT_EQ(rt::string_or_empty(rt::send(*w, "SEEKTRAN"_sym, {Value("&HDRTBL->(DBSEEK(k))")})),
              "(_DBSEEK(HDRTBL,k))");
    rt::send(*w, "GETCOMMANARRAY"_sym);
    const rt::Array& pairs = rt::access(*w, "MREPLSTRARR"_sym).array_value();
    ASSERT_FALSE(pairs.empty());
    // Arrays count from one here: the first get(1) takes the first pair, the second its old text.
    EXPECT_EQ(rt::string_or_empty(pairs.get(1).array_value().get(1)), "QOut(");
    rt::send(*w, "DESTROY"_sym);
}

}  // namespace formatconvert_test
