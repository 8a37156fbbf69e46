// The accounts block editor on the robot, opened by the accounts format
// list's "&Edit": one block edited in the grid and saved (renumbered, the
// other blocks kept), the editor reused by the next "&Edit"; the read-only
// view of all blocks; a block the format lacks; OK over an empty block and
// the list that does not close under the editor; the line designer on F2.
#include "formats/windows/accformat_testkit.h"
#include "formats/windows/editformat.h"
#include "formats/windows/formateditor.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"
#include "ui/classdef.h"

namespace accformateditor_test {

using namespace accformattest;
using gui::test::kAlt;
using gui::test::kCtrl;
using gui::test::kShift;
using Texts = std::vector<std::string>;

class AccountsFormatEditor : public AccountsFormatFixture {
protected:
    void SetUp() override {
        AccountsFormatFixture::SetUp();
        seed_distributor();
        open_list();
    }
    FORMATEDITORAC& edit(int id) {
        on_format(id);
        EXPECT_TRUE(rt::is_true(rt::send(*list, "EDITFORMAT"_sym)));
        auto* e = dynamic_cast<FORMATEDITORAC*>(list->TBWINDOW.object_value());
        if (!e) throw std::runtime_error("the list opened no block editor");
        return *e;
    }
    gui::BARRAYSERVER& data(FORMATEDITORAC& e) {
        Value g = ui::control(e, "ODCMEDITBROWSER"_sym);
        auto* s = dynamic_cast<gui::BARRAYSERVER*>(rt::access(g, "SERVER"_sym).object_value());
        if (!s) throw std::runtime_error("the grid has no lines");
        return *s;
    }
    // The grid's rows as "number|text", as shown.
    Texts rows(FORMATEDITORAC& e) {
        auto* g = ui::as<ui::TBBROWSER>(ui::control(e, "ODCMEDITBROWSER"_sym));
        Texts out;
        for (const auto& r : g->shown_texts()) out.push_back(rt::alltrim(r[0]) + "|" + rt::rtrim(r[1]));
        return out;
    }
    void choose(Dialog& d, const char* caption) {
        d.select("MFMTBLOCK", caption);
        d.focus("MEDITBROWSER");
    }
    bool active(FORMATEDITORAC& e, const char* command) {
        return rt::is_true(e.TBTOOLBARISACTIVE({Value(rt::Symbol(command))}));
    }
};

TEST_F(AccountsFormatEditor, OneBlockIsEditedAndTheWholeFormatSaved) {
    FORMATEDITORAC& e = edit(3);
    ASSERT_TRUE(e.visible());
    EXPECT_EQ(e.caption(), "  (RECEIPT A5)");
    Dialog d = robot->driver(e);
    EXPECT_EQ(d.focus_name(), "MFMTBLOCK");
    EXPECT_EQ(d.text("SC_FMTBLOCK"), "Block to Edit");
    EXPECT_TRUE(rows(e).empty());
    choose(d, "Detail Lines");
    const Texts block = rows(e);
    ASSERT_EQ(block.size(), 2u);
    EXPECT_EQ(block[0], "1|{||ROut(\"RECEIPT\",40,_CENTER)}");
    EXPECT_EQ(block[1].substr(0, 30), "2|{||ROut(\"Received with thank");
    // The grid edits the block's lines: one changed, two added, one of
    // them numbered before the first.
    gui::BARRAYSERVER& lines = data(e);
    lines.go_top();
    rt::send(Value(&lines), "FIELDPUT"_sym, {Value("FMTLINE"_sym), Value("{||ROut(\"RECEIPT\",40,_LEFT)}")});
    lines.append(rt::Array{Value(9), Value("{||ROut(\"Thank You\",40)}")});
    lines.append(rt::Array{Value(0), Value("{||ROut(\"ORIGINAL\",40)}")});
    d.key('O', kAlt);
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
    EXPECT_FALSE(e.visible());
    EXPECT_EQ(lines_of(3), (Texts{"FirstLine|1|*Receipt of Shree Balaji Medicos", "FirstLine|2|{||Lines:=9}",
                                  "Lines|1|{||ROut(\"ORIGINAL\",40)}", "Lines|2|{||ROut(\"RECEIPT\",40,_LEFT)}",
                                  "Lines|3|" + long_line(), "Lines|4|{||ROut(\"Thank You\",40)}"}));
    // The list is back with its description form for Add and Modify, and
    // the master row is as it was.
    EXPECT_EQ(list->TBWINDOWSYM.symbol_value(), "FORMATDESCAC"_sym);
    EXPECT_EQ(list->FORMATEDITWINDOW.object_value(), &e);
    EXPECT_EQ(masters()[1], "3 RC RECEIPT A5 0");
    EXPECT_TRUE(list->visible());

    // The next "&Edit" reuses the editor on the format as stored now.
    FORMATEDITORAC& again = edit(7);
    EXPECT_EQ(&again, &e);
    EXPECT_EQ(again.caption(), "  (CHEQUE  SBI)");
    EXPECT_TRUE(rows(again).empty());
    choose(d, "Lines");
    EXPECT_EQ(rows(again), Texts{"1|{||ROut(\"Name\",25)}"});
    d.click("TBCANCEL");
    EXPECT_EQ(lines_of(7), (Texts{"FirstLine|1|{||Lines:=1}", "Lines|1|{||ROut(\"Name\",25)}"}));
}

TEST_F(AccountsFormatEditor, AllBlocksAreShownReadOnly) {
    FORMATEDITORAC& e = edit(3);
    Dialog d = robot->driver(e);
    choose(d, "All Blocks");
    const Texts all = rows(e);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], "1|*Receipt of Shree Balaji Medicos");
    EXPECT_EQ(all[1], "2|{||Lines:=9}");
    EXPECT_EQ(all[2], "1|{||ROut(\"RECEIPT\",40,_CENTER)}");
    EXPECT_EQ(all[3].substr(0, 2), "2|");
    for (const char* c : {"TBADD", "TBMODIFY", "TBREMOVE", "TBOK"}) EXPECT_FALSE(active(e, c)) << c;
    EXPECT_TRUE(active(e, "TBCANCEL"));
    choose(d, "First Line");
    EXPECT_EQ(rows(e), (Texts{"1|*Receipt of Shree Balaji Medicos", "2|{||Lines:=9}"}));
    for (const char* c : {"TBADD", "TBMODIFY", "TBREMOVE", "TBOK"}) EXPECT_TRUE(active(e, c)) << c;
    d.click("TBCANCEL");
}

TEST_F(AccountsFormatEditor, ABlockTheFormatLacksStartsWithItsCaption) {
    FORMATEDITORAC& e = edit(12);
    Dialog d = robot->driver(e);
    choose(d, "Header Line");
    EXPECT_EQ(rows(e), Texts{"1|***Header Line***"});
    d.key('O', kAlt);
    EXPECT_EQ(lines_of(12), Texts{"Topline|1|***Header Line***"});
}

TEST_F(AccountsFormatEditor, AnEmptyBlockIsNotSavedAndTheListWaitsForTheEditor) {
    FORMATEDITORAC& e = edit(7);
    Dialog d = robot->driver(e);
    choose(d, "Lines");
    gui::BARRAYSERVER& lines = data(e);
    lines.go_top();
    lines.remove_current();
    d.key('O', kAlt);
    // Said, and nothing else asked: the format is neither saved nor removed.
    EXPECT_EQ(boxes(), Texts{"info:  (CHEQUE  SBI):No Detail Record Exist"});
    EXPECT_TRUE(e.visible());
    EXPECT_EQ(lines_of(7), (Texts{"FirstLine|1|{||Lines:=1}", "Lines|1|{||ROut(\"Name\",25)}"}));
    EXPECT_EQ(masters().size(), 3u);
    // The list stays while its editor is open.
    EXPECT_FALSE(rt::is_true(rt::send(*list, "TBEXIT"_sym)));
    EXPECT_TRUE(list->alive());
    d.click("TBCANCEL");
    EXPECT_EQ(list->TBWINDOWSYM.symbol_value(), "FORMATDESCAC"_sym);
    EXPECT_TRUE(rt::is_true(rt::send(*list, "TBEXIT"_sym)));
    EXPECT_FALSE(e.alive());
}

TEST_F(AccountsFormatEditor, TheAccountsLineFormRefusesALineThatDoesNotCompile) {
    FORMATEDITORAC& e = edit(7);
    Dialog d = robot->driver(e);
    choose(d, "Lines");
    d.key('M', kAlt);
    auto* detail = dynamic_cast<FORMATDETAILAC*>(e.TBDETAILWINDOW.object_value());
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->visible());
    EXPECT_EQ(detail->caption(), "Description");
    Dialog dd = robot->driver(*detail);
    dd.set("MFMTLINE", "{||ROut(\"Name\",25}");
    dd.key('O', kAlt);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Syntex Error");
    ui.shown.clear();
    // A comment line passes.
    dd.set("MFMTLINE", "* the payee's name");
    dd.key('O', kAlt);
    EXPECT_FALSE(detail->visible());
    EXPECT_EQ(rows(e), Texts{"1|* the payee's name"});
    d.key('O', kAlt);
    const Texts stored = lines_of(7);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_NE(stored[1].find("the payee's name"), std::string::npos) << stored[1];
}

TEST_F(AccountsFormatEditor, F2OpensTheAccountsLineEditorWhoseOkChangesTheLine) {
    FORMATEDITORAC& e = edit(7);
    Dialog d = robot->driver(e);
    choose(d, "Lines");
    d.key(gui::VK_F2);
    EDITFORMATAC* le = nullptr;
    for (gui::WINDOW* w : gui::model().top_windows())
        if (auto* x = dynamic_cast<EDITFORMATAC*>(w); x && x->alive()) le = x;
    ASSERT_NE(le, nullptr);
    EXPECT_EQ(le->caption(), "Expression");
    EXPECT_FALSE(e.enabled());
    const Value parts = le->parts_table();
    rt::send(parts, dbf::msg::GOTOP());
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::send(parts, dbf::msg::FIELDGET(), {Value("TYPE"_sym)}))), "ROut");
    rt::send(parts, dbf::msg::FIELDPUT(), {Value("EXP"_sym), Value("(\"Party\",30)")});
    robot->driver(*le).click("PBOK");
    EXPECT_FALSE(le->alive());
    EXPECT_TRUE(e.enabled());
    // The line comes back as the parts join; the format loader puts the
    // braces round it.
    EXPECT_EQ(rows(e), Texts{"1|ROut(\"Party\",30)"});
    // With a modifier held, or on an empty line: no editor.
    auto editors = [] {
        int n = 0;
        for (gui::WINDOW* w : gui::model().top_windows())
            if (auto* x = dynamic_cast<EDITFORMATAC*>(w); x && x->alive()) ++n;
        return n;
    };
    for (unsigned mods : {kCtrl, kAlt, kShift}) d.key(gui::VK_F2, mods);
    data(e).append(rt::Array{Value(2), Value("   ")});
    d.key(gui::VK_F2);
    EXPECT_EQ(editors(), 0);
    data(e).go_top();
    d.key('O', kAlt);
    EXPECT_EQ(lines_of(7), (Texts{"FirstLine|1|{||Lines:=1}", "Lines|1|ROut(\"Party\",30)"}));
}

}  // namespace accformateditor_test
