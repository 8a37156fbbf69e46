// The format designer driven on the robot as a user edits a format: the
// format list copies a bill format, the block editor opens the copy, a
// block is chosen, a line is changed in the line form and another in the
// line editor, the format is checked and saved whole; the copy then prints
// to DOS text with the changed lines. On the way: a block the format
// lacks starts with its comment line, lines are ordered by their numbers
// and stored as 1, 2, 3, a line that does not compile is refused, Cancel
// drops the changes, and Exit is refused while the editor is open.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "admin/register.h"
#include "formats/print/docprint.h"
#include "formats/print/windows/fmtwindows.h"
#include "formats/store/loader.h"
#include "formats/windows/editformat.h"
#include "formats/windows/formateditor.h"
#include "formats/windows/formatlist.h"
#include "formats/windows/register.h"
#include "platform/dbf/messages.h"
#include "platform/gui/grid.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/shell.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "tables/testkit.h"
#include "ui/grid/browser.h"
#include "ui/windecl.h"

using gui::test::Dialog;
using gui::test::kAlt;
using gui::test::Match;
using rt::Value;
using namespace tablestest;

namespace formatdesigner_test {

// A bill print whose one document prints every block of the stored format,
// through the document print's loop (the format loaded once, in check mode).
class DESIGNEDBILL : public formats::DocumentPrint<DESIGNEDBILL, FMTREPORTWINDOWKN, int> {
    RT_CLASS(DESIGNEDBILL)
public:
    DESIGNEDBILL() {
        documents = {1};
        run = [](auto& p, int, rt::dyn::PrivateFrame&) {
            for (const std::string& block : p.format.names()) p.block(block);
        };
    }
    Value DRAWWINDOW(rt::Args a) override {
        rt::send(*this, "DRAWFMTWINDOW"_sym, {Value(false), Value(1)});
        return TBWINREPORT::DRAWWINDOW(a);
    }
    Value UPDATEPARAM(rt::Args a) {
        if (!UPDATEFMTPARAM()) return Value(false);
        return FMTREPORTWINDOWKN::UPDATEPARAM(a[0]);
    }
    Value PRINTON(rt::Args a) override { return TBWINREPORT::PRINTON({a[0], Value("BILL.TXT")}); }
};

const rt::Class& DESIGNEDBILL::static_class() {
    using T = DESIGNEDBILL;
    static const rt::Class& c = define("DESIGNEDBILL", [](rt::ClassDef<T>& d) {
        d.method("DRAWWINDOW", &T::DRAWWINDOW).method("UPDATEPARAM", &T::UPDATEPARAM).method("PRINTON", &T::PRINTON);
    });
    return c;
}

// The main window as the print's saved rows reach it.
class DESIGNERMAIN : public gui::SHELLWINDOW {
    RT_CLASS(DESIGNERMAIN)
public:
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
};

const rt::Class& DESIGNERMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<DESIGNERMAIN>("DESIGNERMAIN", gui::SHELLWINDOW::static_class())
                                    .creatable()
                                    .method("GETURFILETABLE", &DESIGNERMAIN::GETURFILETABLE)
                                    .build();
    return c;
}

// The print finds its format stored: nothing is made up for it.
Value kept_format(rt::Args) { return Value(true); }

const char* const kTitle = "{|| OTBR:QOUT('SHREE MEDICAL AGENCIES')}";
const char* const kThanks = "{|| OTBR:QOUT('THANK YOU'),OTBR:QQOUT(' - VISIT AGAIN')}";

class FormatDesigner : public TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<gui::SHELLWINDOW> shell;
    rt::Ref<FORMATDESCBROWSER> list;

    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        formats_windows::register_classes();
        DESIGNEDBILL::static_class();
        DESIGNERMAIN::static_class();
        const rt::Function* creator = rt::find_function("CREATEDEFAULTFMT"_sym);
        earlier_creator = creator ? creator->fn : nullptr;
        rt::register_function("CREATEDEFAULTFMT", &kept_format);
        robot = std::make_unique<gui::test::Robot>();
        set_global("PRINTMODE"_sym, Value("D"));
        set_global("MACHINEID"_sym, Value(""));
        set_global("CUSERCODE"_sym, Value("RAVI"));
        GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
        shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("DESIGNERMAIN"_sym));
        rt::send(*shell, "SHOW"_sym);
        GOMAINWINDOW = Value(shell);
        // The bill format: a master row with blank codes' neighbours, and
        // two lines of its header block stored in a capitals of their own.
        auto f = open("FORMAT", Value(2));
        add(*f, {{"FMTSR", Value("SI")},
                 {"FMTID", Value(1)},
                 {"FMTBLOCK", Value("SALE BILL")},
                 {"FMTLINENO", Value(-1)},
                 {"FMTACTIVE", Value(true)}});
        add(*f, {{"FMTSR", Value("SI")},
                 {"FMTID", Value(1)},
                 {"FMTBLOCK", Value("TopLine")},
                 {"FMTLINENO", Value(1)},
                 {"FMTLINE", Value(kTitle)}});
        add(*f, {{"FMTSR", Value("SI")},
                 {"FMTID", Value(1)},
                 {"FMTBLOCK", Value("TopLine")},
                 {"FMTLINENO", Value(2)},
                 {"FMTLINE", Value(kThanks)}});
        f->CLOSE();
    }
    void TearDown() override {
        if (list && list->alive()) {
            for (Value w : {list->FORMATEDITWINDOW, list->FORMATDESCWINDOW, list->TBWINDOW})
                if (auto* e = dynamic_cast<gui::Element*>(w.is_object() ? w.object_value() : nullptr); e && e->alive())
                    e->set_visible(false);
            rt::send(*list, "TBEXIT"_sym);
        }
        list = {};
        if (shell && shell->alive()) rt::send(*shell, "DESTROY"_sym);
        shell = {};
        robot.reset();
        if (earlier_creator) rt::register_function("CREATEDEFAULTFMT", earlier_creator);
        TablesFixture::TearDown();
    }
    rt::NativeFn earlier_creator = nullptr;
    rt::Ref<FORMATDESCBROWSER> open_list() {
        auto l = rt::ref_cast<FORMATDESCBROWSER>(rt::create("FORMATDESCBROWSER"_sym, {GOMAINWINDOW}));
        rt::send(*l, "SHOW"_sym);
        return l;
    }
    // The stored lines of a format: "block/number/text".
    std::vector<std::string> stored(int id) {
        std::vector<std::string> out;
        for (const Value& b : formats::load_format_lines(Value(id)))
            for (const Value& l : b.array_value().get(2).array_value())
                out.push_back(rt::alltrim(rt::string_or_empty(b.array_value().get(1))) + "/" +
                              std::to_string(l.array_value().get(1).as_long()) + "/" +
                              rt::rtrim(rt::string_or_empty(l.array_value().get(2))));
        return out;
    }
    FORMATEDITOR& editor() { return *dynamic_cast<FORMATEDITOR*>(list->FORMATEDITWINDOW.object_value()); }
    // The texts shown in the editor's grid, "number text".
    std::vector<std::string> shown(FORMATEDITOR& e) {
        std::vector<std::string> out;
        auto* g = dynamic_cast<gui::BBROWSER*>(ui::control(e, "ODCMEDITBROWSER"_sym).object_value());
        for (const auto& r : g->shown_texts()) out.push_back(rt::alltrim(r[0]) + " " + rt::rtrim(r[1]));
        return out;
    }
    void choose_block(Dialog& d, const char* caption) {
        d.select("MFMTBLOCK", caption);
        d.focus("MEDITBROWSER");
    }
    EDITFORMAT* line_editor() {
        std::vector<gui::WINDOW*> all = gui::model().top_windows();
        for (gui::WINDOW* k : shell->children_windows()) all.push_back(k);
        for (gui::WINDOW* w : all)
            if (auto* e = dynamic_cast<EDITFORMAT*>(w); e && e->alive() && e->visible()) return e;
        return nullptr;
    }
    std::string read(const std::string& name) {
        std::ostringstream s;
        s << std::ifstream(dir.file(name), std::ios::binary).rdbuf();
        return s.str();
    }
};

TEST_F(FormatDesigner, ACopiedFormatIsEditedCheckedSavedAndPrintedWithTheChangedLines) {
    list = open_list();
    EXPECT_EQ(list->caption(), "Format Desc List");
    Dialog l = robot->driver(*list);
    EXPECT_FALSE(list->toolbar_active("TBORDER"_sym));
    // Copy: a new format of the same type with the same lines.
    l.click("COPYFORMAT");
    auto* table = dynamic_cast<FORMAT*>(list->server().object_value());
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->seek(Value("002"), false));
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(table->get("FMTBLOCK"_sym))), "Copy of SALE BILL");
    EXPECT_EQ(rt::string_or_empty(table->get("FMTSR"_sym)), "SI");
    EXPECT_EQ(stored(2),
              (std::vector<std::string>{std::string("TopLine/1/") + kTitle, std::string("TopLine/2/") + kThanks}));
    rt::send(Value(list->grid()), gui::msg::REFRESH());

    // Edit the copy: the block editor on it, nothing shown until a block
    // is chosen.
    l.click("EDITFORMAT");
    FORMATEDITOR& e = editor();
    ASSERT_TRUE(e.visible());
    EXPECT_EQ(e.caption(), "  (Copy of SALE BILL)");
    Dialog d = robot->driver(e);
    EXPECT_TRUE(shown(e).empty());
    // Exit is refused while the editor is open.
    EXPECT_FALSE(rt::is_true(rt::send(*list, "TBEXIT"_sym)));
    choose_block(d, "Header Line");
    EXPECT_EQ(shown(e), (std::vector<std::string>{std::string("1 ") + kTitle, std::string("2 ") + kThanks}));

    // The first line changed in the line form; a line that does not
    // compile is refused first.
    rt::send(e.lines_table(), dbf::msg::GOTOP());
    d.key('M', kAlt);
    auto* detail = dynamic_cast<FORMATDETAIL*>(e.TBDETAILWINDOW.object_value());
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->visible());
    Dialog dd = robot->driver(*detail);
    dd.set("MFMTLINE", "{|| OTBR:QOUT('SHREE MEDICAL' }");
    dd.key('O', kAlt);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Syntex Error");
    ui.shown.clear();
    ASSERT_TRUE(detail->visible());
    // A line of output calls needs no braces: it prints as the block would.
    dd.set("MFMTLINE", "OTBR:QOUT('SHREE MEDICAL AGENCIES, PUNE')");
    dd.key('O', kAlt);
    EXPECT_FALSE(detail->visible());

    // The second line in the line editor: its code block's body, a part a
    // row; the thanks changed and the line handed back with its braces.
    rt::send(e.lines_table(), dbf::msg::GOTO(), {Value(2)});
    d.key(gui::VK_F2);
    EDITFORMAT* le = line_editor();
    ASSERT_NE(le, nullptr);
    EXPECT_EQ(le->caption(), "Expression");
    const Value parts = le->parts_table();
    rt::send(parts, dbf::msg::GOTO(), {Value(2)});
    EXPECT_EQ(rt::string_or_empty(rt::send(parts, dbf::msg::FIELDGET(), {Value("TYPE"_sym)})), "QOUT");
    rt::send(parts, dbf::msg::FIELDPUT(), {Value("EXP"_sym), Value("('THANK YOU FOR YOUR ORDER')")});
    robot->driver(*le).click("PBOK");
    EXPECT_FALSE(le->alive());
    EXPECT_TRUE(e.enabled());

    // OK: checked and stored whole; the list has its description form back.
    d.key('O', kAlt);
    EXPECT_FALSE(e.visible());
    EXPECT_EQ(list->TBWINDOWSYM.symbol_value(), "FORMATDESC"_sym);
    const std::string changed = "{||OTBR:QOUT('THANK YOU FOR YOUR ORDER'),OTBR:QQOUT(' - VISIT AGAIN')}";
    EXPECT_EQ(stored(2), (std::vector<std::string>{"TopLine/1/OTBR:QOUT('SHREE MEDICAL AGENCIES, PUNE')",
                                                   "TopLine/2/" + changed}));
    // The source format keeps its lines.
    EXPECT_EQ(stored(1),
              (std::vector<std::string>{std::string("TopLine/1/") + kTitle, std::string("TopLine/2/") + kThanks}));
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;

    // The copy printed to DOS text shows the changed lines.
    auto r = rt::ref_cast<DESIGNEDBILL>(rt::create("DESIGNEDBILL"_sym));
    r->PARAMFILENAME = "SIBILL";
    r->MFMTSR = "SI";
    r->MFMTID = 2;
    r->ASKFILENAME = false;
    r->MPROMPT = "Bill No.";
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& p) {
        p.set("PAGEWIDTH", "40");
        p.set("PAGELENGTH", "4");
        p.click("ZZONFILE");
        p.click("PUSHREPOKBUTTON");
    });
    EXPECT_TRUE(rt::is_true(rt::send(*r, "EXPOSE"_sym, {Value("Sale Bill")})));
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(read("BILL.TXT"), "\r\nSHREE MEDICAL AGENCIES, PUNE\r\nTHANK YOU FOR YOUR ORDER - VISIT AGAIN\r\n\r\n");
}

TEST_F(FormatDesigner, NewBlocksOrderedLinesAndCancel) {
    list = open_list();
    Dialog l = robot->driver(*list);
    l.click("EDITFORMAT");
    FORMATEDITOR& e = editor();
    Dialog d = robot->driver(e);
    // A block the format lacks starts with its comment line.
    choose_block(d, "Item Line");
    EXPECT_EQ(shown(e), std::vector<std::string>{"1 ***Item Line***"});
    // Lines typed as 30, 10, 20 show in that order and are stored 1, 2, 3.
    for (const char* n : {"30", "10", "20"}) {
        d.key('A', kAlt);
        Dialog dd = robot->driver(*dynamic_cast<FORMATDETAIL*>(e.TBDETAILWINDOW.object_value()));
        dd.set("MFMTLINENO", n);
        dd.set("MFMTLINE", std::string("{|| OTBR:QOUT('") + n + "')}");
        dd.key('O', kAlt);
        dd.key(gui::VK_ESCAPE);
    }
    EXPECT_EQ(shown(e), (std::vector<std::string>{"1 ***Item Line***", "10 {|| OTBR:QOUT('10')}",
                                                  "20 {|| OTBR:QOUT('20')}", "30 {|| OTBR:QOUT('30')}"}));
    // All Blocks is a view: OK and the line commands are off.
    choose_block(d, "All Blocks");
    EXPECT_FALSE(e.toolbar_active("TBOK"_sym));
    EXPECT_FALSE(e.toolbar_active("TBADD"_sym));
    choose_block(d, "Item Line");
    EXPECT_TRUE(e.toolbar_active("TBOK"_sym));
    d.key('O', kAlt);
    EXPECT_EQ(stored(1),
              (std::vector<std::string>{"ItemLine/1/***Item Line***", "ItemLine/2/{|| OTBR:QOUT('10')}",
                                        "ItemLine/3/{|| OTBR:QOUT('20')}", "ItemLine/4/{|| OTBR:QOUT('30')}",
                                        std::string("TopLine/1/") + kTitle, std::string("TopLine/2/") + kThanks}));

    // Cancel after a change drops it: the next Edit shows the stored lines
    // again, in the same editor.
    l.click("EDITFORMAT");
    EXPECT_EQ(&editor(), &e);
    choose_block(d, "Header Line");
    d.key('R', kAlt);
    Dialog dd = robot->driver(*dynamic_cast<FORMATDETAIL*>(e.TBDETAILWINDOW.object_value()));
    dd.key('D', kAlt);
    EXPECT_EQ(shown(e), std::vector<std::string>{std::string("2 ") + kThanks});
    d.key('C', kAlt);
    EXPECT_FALSE(e.visible());
    l.click("EDITFORMAT");
    choose_block(d, "Header Line");
    EXPECT_EQ(shown(e).size(), 2u);
    d.key('C', kAlt);
    EXPECT_EQ(stored(1).size(), 6u);
}

// The line form passes a line exactly when the print's load of the stored
// line compiles it; the check runs nothing of the line.
TEST_F(FormatDesigner, TheLineFormPassesWhatThePrintCompiles) {
    struct Case {
        const char* text;
        bool passes;
    } cases[] = {
        {"{|| OTBR:QOUT('SHREE MEDICAL AGENCIES')}", true},
        {"OTBR:QOUT('SHREE MEDICAL'), OTBR:QQOUT(' AGENCIES')", true},
        {"RROut(1, 'GSTIN');\r\n , RROut(30, MPARTYGST)", true},
        {"NCOUNT := NCOUNT + 1", true},
        {"***Item Line***", true},
        {"OTBR:QOUT('SHREE MEDICAL'", false},
        {"{|| OTBR:QOUT('SHREE MEDICAL')", false},
        {"OTBR:QOUT('A') OTBR:QOUT('B')", false},
        {" * a comment not in the first column", false},
    };
    rt::dyn::PrivateFrame frame;
    frame.declare("NCOUNT"_sym, Value(0));
    int id = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formats_windows::format_line_compiles(c.text), c.passes);
        auto f = open("FORMAT", Value(2));
        add(*f, {{"FMTSR", Value("SI")},
                 {"FMTID", Value(id)},
                 {"FMTBLOCK", Value("TopLine")},
                 {"FMTLINENO", Value(1)},
                 {"FMTLINE", Value(c.text)}});
        f->CLOSE();
        ui.shown.clear();
        EXPECT_EQ(formats::LOADONEFORMAT(Value("SI"), Value(id)).empty(), !c.passes);
        EXPECT_EQ(ui.shown.size(), c.passes ? 0u : 1u);
        ++id;
    }
    EXPECT_EQ(rt::dyn::get("NCOUNT"_sym).as_int(), 0);
    // A blank line is never stored, so the form lets it go.
    for (const char* blank : {"", "   ", "\r\n"}) EXPECT_TRUE(formats_windows::format_line_compiles(blank));
}

}  // namespace formatdesigner_test
