// The letter template editor without its window shown: the pick lists of
// a type's parameters, the party's details (offered only when the type
// prints the client's name) and the printer codes; a row clicked puts its
// placeholder at the caret; Save writes the template and its script, an
// empty text erases both; the text area's right-click menu cuts, copies
// and pastes; a code that would name a file elsewhere saves nothing.
#include "exchange/windows/mailing/lettext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "exchange/mailing/letters/script.h"
#include "exchange/windows/register.h"
#include "platform/gui/edit.h"
#include "platform/gui/listbox.h"
#include "platform/gui/messages.h"
#include "platform/gui/robot.h"
#include "tables/testkit.h"
#include "ui/classdef.h"
#include "ui/windecl.h"

using namespace tablestest;
using rt::Value;

namespace {

// Holds one unshown editor over a letter type ABC with two parameters, so a test can call prepare
// and the button methods directly or run SHOW itself. The controls are looked up by symbol on each
// use, and the click helper stands in for a mouse click on the pick list.
class LetterTemplate : public TablesFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<LETTEXTWINDOW> w;
    void SetUp() override {
        TablesFixture::SetUp();
        // The classes must be registered before rt::create can find LETTEXTWINDOW by its symbol
        // further down.
        exchange_windows::register_classes();
        for (const char* t : {"LETHDR", "LETDTL"}) check(t);
        auto d = open("LETDTL");
        // The order of these rows matters to the tests: F01 becomes row 1 of the parameter list
        // and F02 row 2.
        add(*d, {{"LDLHCODE", Value("ABC")}, {"LDFIELD", Value("F01")}, {"LDPROMPT", Value("Product")},
                 {"LDTYPE", Value("C")}, {"LDWIDTH", Value(12)}});
        add(*d, {{"LDLHCODE", Value("ABC")}, {"LDFIELD", Value("F02")}, {"LDPROMPT", Value("Price")},
                 {"LDTYPE", Value("N")}, {"LDWIDTH", Value(8)}, {"LDDEC", Value(2)}});
        d->CLOSE();
        w = rt::ref_cast<LETTEXTWINDOW>(rt::create("LETTEXTWINDOW"_sym, {GOMAINWINDOW}));
    }
    void TearDown() override {
        // A test that ran SHOW may already have ended the window, so only a live one is destroyed.
        // The reference is dropped before the base fixture tears down.
        if (w && w->alive()) rt::send(*w, gui::msg::DESTROY());
        w = {};
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }
    gui::EDIT& area() { return *ui::as<gui::EDIT>(ui::control(*w, "ODCMTEXTAREA"_sym)); }
    gui::LISTBOX& list() { return *ui::as<gui::LISTBOX>(ui::control(*w, "ODCMDISPLIST"_sym)); }
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (const auto& i : list().items()) out.push_back(i.text);
        return out;
    }
    // Rows count from 1 here, while rows() is indexed from 0: click(7) takes the text at
    // rows()[6].
    void click(int row) {
        list().select(row, false);
        w->insert_current();
    }
    // Binary mode keeps line ends as they were written. A file that can't be opened reads as an
    // empty text, so erased files are checked with exists instead.
    std::string read(const char* f) {
        std::ifstream in(dir.file(f), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

}  // namespace

TEST_F(LetterTemplate, PlaceholdersArePickedAndSaveWritesTheTemplateAndItsScript) {
    w->prepare(true, "ABC");
    rt::send(*w, "PBPARAMETER"_sym);
    // The prompts arrive padded to 20 characters, and the comparison includes the padding.
    EXPECT_EQ(rows(), (std::vector<std::string>{"Product             ", "Price               "}));
    area().set_text_value("Dear Sir, ");
    // "Dear Sir, " is 10 characters long, so the caret stands at its end with nothing selected.
    area().set_selection(10, 10);
    click(2);
    rt::send(*w, "PBCLIENTDTL"_sym);
    ASSERT_EQ(rows().size(), 12u);
    EXPECT_EQ(rows()[6], "Party Address 1 ");
    click(7);
    rt::send(*w, "PBPRINTERCODE"_sym);
    EXPECT_EQ(rows()[2], "Compress On ");
    click(3);
    // Row 2 gave &_F02_&, row 7 the address field and row 3 the printer code. They stand in click
    // order because each insertion leaves the caret behind its placeholder.
    const std::string text = "Dear Sir, &_F02_&&_CSCSADDR1____&&_COMPRESS_&";
    EXPECT_EQ(area().text_value(), text);
    rt::send(*w, "PBSAVE"_sym);
    EXPECT_TRUE(w->RTNVAL);
    EXPECT_EQ(read("ABC.TXT"), text);
    // The expected script is compiled from the same text, so this checks that Save stores the
    // compiler's result, not what the script should look like.
    EXPECT_EQ(read("ABC.DBT"), mailing::letters::GETCODESTR(text, "ABC", mailing::letters::client_fields()));
    // The next opening shows the saved text.
    auto again = rt::ref_cast<LETTEXTWINDOW>(rt::create("LETTEXTWINDOW"_sym, {GOMAINWINDOW}));
    again->prepare(false, "ABC");
    EXPECT_EQ(rt::string_or_empty(rt::access(ui::control(*again, "ODCMTEXTAREA"_sym), gui::msg::TEXTVALUE())), text);
    // Without the client's name, the party's details are not offered.
    rt::send(*again, "PBCLIENTDTL"_sym);
    EXPECT_TRUE(ui::as<gui::LISTBOX>(ui::control(*again, "ODCMDISPLIST"_sym))->items().empty());
    // An empty text erases both files and still answers TRUE.
    rt::assign(ui::control(*again, "ODCMTEXTAREA"_sym), gui::msg::TEXTVALUE(), Value(""));
    rt::send(*again, "PBSAVE"_sym);
    // This is a new editor whose RTNVAL started FALSE, so TRUE can only come from this Save.
    EXPECT_TRUE(again->RTNVAL);
    EXPECT_FALSE(std::filesystem::exists(dir.file("ABC.TXT")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("ABC.DBT")));
    // TearDown destroys only w, so the second editor is ended here.
    rt::send(*again, gui::msg::DESTROY());
}

TEST_F(LetterTemplate, ACodeThatNamesAPathSavesNothing) {
    // The code holds both a slash and two dots, either of which the message below forbids.
    w->prepare(true, "../ABC");
    area().set_text_value("Dear Sir,");
    rt::send(*w, "PBSAVE"_sym);
    EXPECT_FALSE(w->RTNVAL);
    EXPECT_EQ(ui.shown.back().text, "Letter Code must not hold \\ / : or ..");
    EXPECT_FALSE(std::filesystem::exists(dir.file("../ABC.TXT")));
}

TEST_F(LetterTemplate, TheTextAreasMenuCutsCopiesAndPastes) {
    std::vector<std::string> captions;
    // SHOW doesn't return until the editor is left, so the steps are registered first and run
    // while it is open.
    robot.on_modal(gui::test::Match::cls("LETTEXTWINDOW"), [&](gui::test::Dialog& d) {
        area().set_text_value("Dear Sir, thanks");
        auto menu = [&](const char* item) {
            // The choice is set before the right click, because the menu waits for an answer once
            // it opens.
            robot.choose_popup(item);
            d.right_click("MTEXTAREA");
            robot.run_until_idle();
        };
        // The first 10 characters, "Dear Sir, ", go to the clipboard and leave "thanks", whose end
        // is position 6.
        area().set_selection(0, 10);
        menu("Cut");
        EXPECT_EQ(area().text_value(), "thanks");
        captions = robot.popups().back().captions;
        area().set_selection(6, 6);
        menu("Paste");
        EXPECT_EQ(area().text_value(), "thanksDear Sir, ");
        // Copy replaces the clipboard with "thanks" and leaves the text at 16 characters, so the
        // last Paste at 16 appends it.
        area().set_selection(0, 6);
        menu("Copy");
        area().set_selection(16, 16);
        menu("Paste");
        d.click("Save");
    });
    EXPECT_TRUE(rt::is_true(rt::send(*w, "SHOW"_sym, {Value(), Value(true), Value(false), Value("ABC")})));
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(captions, (std::vector<std::string>{"Cut", "Copy", "Paste"}));
    EXPECT_EQ(read("ABC.TXT"), "thanksDear Sir, thanks");
}
