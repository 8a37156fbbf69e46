// The principal list and its entry form, as the user keeps the principals
// of a company.
#include "app/principals.h"

#include <gtest/gtest.h>

#include "admin/curpcompany.h"
#include "app/principalform.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/testkit.h"
#include "ui/window/table.h"
#include "util/context.h"
#include "util/testkit.h"

using namespace uitest;
using rt::Value;

namespace {

constexpr unsigned kAlt = gui::test::kAlt;

// Each test has a folder and constants of its own. It adds rows with add(), opens the list with
// open_list() and reads the file back through rows() or aliases(), apart from the list's own
// table.
class Principals : public UiFixture {
protected:
    // Declared before list and so destroyed after it: the folder outlasts the fixture's hold on
    // the window.
    testkit::TempDir dir;
    rt::Ref<PCOMPANYBROWSER> list;

    void SetUp() override {
        // The constants below are created by class name, so the classes must be registered first.
        app::register_start();
        rt::settings().default_dir = dir.win();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        GOCURPCOMPANY = Value(rt::create("CURPCOMPANYCLASS"_sym));
        rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, Value(false));
        rt::assign(GOSYSCONST, "MULTIPCOMP"_sym, Value(true));
        rt::assign(GOKNCONST, "PCOMP"_sym, Value("1"));
    }
    void TearDown() override {
        // A test may end with no list or with one already closed. An entry form is hidden before
        // its list goes. The base class's TBEXIT is called because the list's own would try to
        // bring back an earlier company and principal.
        if (list && list->alive()) {
            if (auto* f =
                    dynamic_cast<gui::WINDOW*>(list->TBWINDOW.is_object() ? list->TBWINDOW.object_value() : nullptr))
                rt::send(Value(f), "HIDE"_sym);
            list->ui::TBTABLE::TBEXIT({});
        }
        GOCURPCOMPANY = Value();
        UiFixture::TearDown();
    }
    // The row is committed and its table closed at once, so a list opened afterwards and the
    // readers below find it in the file. An alias or kind left out is stored blank.
    void add(const char* code, const char* name, const char* alias = "", const char* kind = "") {
        Value t(rt::create("PCOMPANY"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        rt::send(t, "APPEND"_sym);
        rt::send(t, "FIELDPUT"_sym, {Value("PCCODE"), Value(code)});
        rt::send(t, "FIELDPUT"_sym, {Value("PCNAME"), Value(name)});
        rt::send(t, "FIELDPUT"_sym, {Value("PCALIAS"), Value(alias)});
        rt::send(t, "FIELDPUT"_sym, {Value("PCDCFLAG"), Value(kind)});
        rt::send(t, "COMMITANDUNLOCK"_sym);
        rt::send(t, "CLOSE"_sym);
    }
    // The live principals of the file: code and name.
    std::vector<std::string> rows() {
        // Field 2 is the code and field 1 the name. Both are trimmed, so the expected text is "2
        // Second Pharma" without the fields' padding.
        std::vector<std::string> out;
        auto a = dbf::WorkArea::open(dir.file("PCOMPANY.DBF"), dbf::OpenOptions{true, true, false, "CHECK"});
        for (a->go_top(); !a->eof(); a->skip(1))
            if (!a->deleted())
                out.push_back(rt::alltrim(rt::string_or_text(a->get(2))) + " " +
                              rt::alltrim(rt::string_or_text(a->get(1))));
        a->close();
        return out;
    }
    // The printing codes of the file, as stored.
    std::vector<std::string> aliases() {
        // Left untrimmed so that the stored width shows: "TL" comes back as "TL   ".
        std::vector<std::string> out;
        auto a = dbf::WorkArea::open(dir.file("PCOMPANY.DBF"), dbf::OpenOptions{true, true, false, "CHECK"});
        for (a->go_top(); !a->eof(); a->skip(1)) out.push_back(rt::string_or_text(a->get(7)));
        a->close();
        return out;
    }
    Dialog open_list() {
        list = make<PCOMPANYBROWSER>("PCOMPANYBROWSER");
        rt::send(*list, "SHOW"_sym);
        Dialog d = drive(*list);
        d.focus("BROWSER");
        return d;
    }
    gui::WINDOW& form() {
        auto* f = as_window(list->TBWINDOW);
        if (!f) throw std::runtime_error("the list has no entry form");
        return *f;
    }
    // Call this before the step that raises the box: a modal box holds that step until it is
    // answered, here by PBYES.
    void expect_error(const char* text) {
        robot.on_modal(Match::cls("TBERRORBOX").text(text), [](Dialog& b) { b.click("PBYES"); });
    }
};

TEST_F(Principals, ChoosingFromAnEmptyListIsRefused) {
    // With no row, field_of gives an empty code and TBSELECT_ returns false before it reaches the
    // exit, so the list is still alive at the end.
    open_list();
    EXPECT_EQ(rt::string_or_empty(rt::access(*list, "CAPTION"_sym)), "Principal Information");
    EXPECT_TRUE(list->SELECTBYENTER);  // "&Select" on the toolbar
    expect_error("No Principle Selected");
    EXPECT_FALSE(rt::is_true(rt::send(*list, "TBSELECT"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(list->alive());
}

TEST_F(Principals, ANewPrincipalNeedsAFreeCodeOtherThanTheReservedOnes) {
    add("1", "NO PRINCIPLE");
    Dialog d = open_list();
    d.key('A', kAlt);
    Dialog f = drive(form());
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(&form()), "CAPTION"_sym)), "Edit Principal Information");
    f.set("MPCNAME", "Second Pharma");
    f.set("MPCCODE", "D");
    expect_error("Code ' D ' , ' R ' and ' 1 ' are not Allowed");
    // The code is checked when the focus leaves its field, so the error is expected before this
    // move.
    f.focus("MPCADDR1");
    EXPECT_TRUE(robot.all_expectations_met());
    f.set("MPCCODE", "2");
    f.focus("MPCADDR1");
    f.key('O', kAlt);
    EXPECT_EQ(rows(), (std::vector<std::string>{"1 NO PRINCIPLE", "2 Second Pharma"}));
    robot.answer_box(Match::any().text("Quit"), Box::Yes);
    f.key(gui::VK_ESCAPE);
    // The current principal cannot be removed.
    rt::send(list->server(), "SETORDER"_sym, {Value("PC_CD")});
    // In code order the first row is "1", the code that SetUp put in force. In the name order the
    // list opens with, the first row would depend on the names.
    rt::send(list->server(), "GOTOP"_sym);
    d.key('R', kAlt);
    expect_error("This is current Principle, Can't delete");
    f.key('D', kAlt);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(rows().size(), 2u);
}

// The printing code is edited at its stored width of five letters: a stored
// code shows whole, and five letters typed key by key are saved whole.
TEST_F(Principals, ThePrintingCodeIsEditedAtItsFiveLetters) {
    add("1", "NO PRINCIPLE");
    add("2", "SECOND PHARMA", "SP 2B", "D");
    add("3", "THIRD LABS", "TL", "C");
    Dialog d = open_list();
    rt::send(list->server(), "SETORDER"_sym, {Value("PC_CD")});
    rt::send(list->server(), "SEEK"_sym, {Value("2")});
    d.key('M', kAlt);
    Dialog f = drive(form());
    EXPECT_EQ(f.text("MPCALIAS"), "SP 2B");
    // Only the name changes, so "SP 2B" in the file afterwards shows that saving wrote the
    // untouched printing code back whole.
    f.set("MPCNAME", "SECOND PHARMA LTD");
    f.key('O', kAlt);
    EXPECT_EQ(aliases(), (std::vector<std::string>{"     ", "SP 2B", "TL   "}));

    rt::send(list->server(), "SEEK"_sym, {Value("3")});
    d.key('M', kAlt);
    Dialog again = drive(form());
    // Entered in small letters and expected in capitals: "tl-99" is stored as "TL-99".
    again.set("MPCALIAS", "tl-99");
    again.key('O', kAlt);
    EXPECT_EQ(aliases(), (std::vector<std::string>{"     ", "SP 2B", "TL-99"}));
}

// A principal kept before the flag was asked has it blank: no button of
// the flag is chosen, and saving a change of its name keeps the flag blank.
TEST_F(Principals, APrincipalWithABlankFlagIsSavedWithItsFlagBlank) {
    add("1", "NO PRINCIPLE");
    add("2", "OLD AGENCY", "OA");
    Dialog d = open_list();
    rt::send(list->server(), "SETORDER"_sym, {Value("PC_CD")});
    rt::send(list->server(), "SEEK"_sym, {Value("2")});
    d.key('M', kAlt);
    Dialog f = drive(form());
    f.set("MPCNAME", "OLD AGENCY AND SONS");
    f.key('O', kAlt);
    EXPECT_EQ(rows(), (std::vector<std::string>{"1 NO PRINCIPLE", "2 OLD AGENCY AND SONS"}));
    auto a = dbf::WorkArea::open(dir.file("PCOMPANY.DBF"), dbf::OpenOptions{true, true, false, "CHECK"});
    // Record 2 comes from the second add(). Field 8 is the flag, one letter wide, so a blank one
    // reads as a single space and not as an empty string.
    a->go_to(2);
    EXPECT_EQ(rt::string_or_text(a->get(8)), " ");
    a->close();
}

}  // namespace
