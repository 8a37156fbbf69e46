// The format description form on the robot, opened by a list of the
// format table's master rows as the format list opens it: a new format
// numbered after the highest id of any type with its default lines asked
// for, the VAT summary that gets none, the checks of a blank type and
// description, the type kept on a change, removing and recalling, the last
// id a format table can hold; and the format lookup edit's append.
#include "formats/windows/formatdesc.h"

#include <gtest/gtest.h>

#include "formats/windows/register.h"
#include "platform/gui/control.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "tables/testkit.h"
#include "ui/grid/browser.h"
#include "ui/window/table.h"

using gui::test::Dialog;
using gui::test::kAlt;
using rt::Value;
using namespace tablestest;

namespace formatdesc_test {

// The master rows of the format table in a list that opens the form.
class FMTDESCTESTLIST : public ui::TBTABLE {
    RT_CLASS(FMTDESCTESTLIST)
public:
    Value POSTINIT(rt::Args a) override {
        Value s = a[2].is_object() ? a[2] : Value(rt::create("FORMAT"_sym));
        rt::send(s, "SETORDER"_sym, {Value("FMT_MST")});
        rt::send(s, "GOTOP"_sym);
        auto col = [](const char* caption, rt::Symbol field, int width) {
            return Value(rt::Array{Value(caption), Value(field), Value(width)});
        };
        grid()->USEWITHFS({s, Value(), Value(), Value(),
                           Value(rt::Array{col("Id", "FMTID"_sym, 4), col("Type", "FMTSR"_sym, 4),
                                           col("Description", "FMTBLOCK"_sym, 40)})});
        TBWINDOWSYM = Value("FORMATDESC"_sym);
        rt::assign(Value(this), "CAPTION"_sym, Value("Formats"));
        return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], a[3]});
    }
};

const rt::Class& FMTDESCTESTLIST::static_class() {
    static const rt::Class& c =
        rt::ClassDef<FMTDESCTESTLIST>("FMTDESCTESTLIST", ui::TBTABLE::static_class()).creatable().build();
    return c;
}

// The first edition's document types as the format store gives them; where
// the store's list is not part of the program yet, a few of them.
Value some_document_types(rt::Object&, rt::Args) {
    auto pair = [](const char* caption, const char* code) { return Value(rt::Array{Value(caption), Value(code)}); };
    return Value(rt::Array{pair("Sales Invoice", "SI"), pair("Issue Cheque", "CH"), pair("Vat Summary", "VS")});
}

std::vector<std::string> g_created;
Value noted_default_format(rt::Args a) {
    g_created.push_back(rt::alltrim(a[0].to_text()) + " " + rt::string_or_empty(a[1]) + " " +
                        rt::alltrim(rt::string_or_empty(a[2])));
    return Value(true);
}

class FormatDescription : public CheckedTablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<FMTDESCTESTLIST> list;
    bool own_creator = false;

    void SetUp() override {
        CheckedTablesFixture::SetUp();
        formats_windows::register_classes();
        FMTDESCTESTLIST::static_class();
        if (!FORMAT::static_class().find_method("GETFMTSR"_sym))
            const_cast<rt::Class&>(FORMAT::static_class()).add_method("GETFMTSR"_sym, &some_document_types);
        own_creator = !rt::is_function("CREATEDEFAULTFMT"_sym);
        if (own_creator) rt::register_function("CREATEDEFAULTFMT", &noted_default_format);
        g_created.clear();
        robot = std::make_unique<gui::test::Robot>();
        set_global("LSETRESOLUTION"_sym, Value(false));
        set_global("MACHINEID"_sym, Value(rt::padr("PC1", 15)));
        set_global("STARTFY"_sym, date(2014, 4, 1));
        set_global("ENDFY"_sym, date(2015, 3, 31));
        // A data lock date: the form, which has no date, is not barred.
        set_global("LOCKDATE"_sym, date(2014, 9, 30));
        set_global("CUSERCODE"_sym, Value("U01  "));
        check("FORMAT");
    }
    void TearDown() override {
        if (list && list->alive()) {
            if (auto* f = dynamic_cast<gui::WINDOW*>(list->TBWINDOW.object_value())) rt::send(*f, "HIDE"_sym);
            list->TBEXIT({});
        }
        list = {};
        robot.reset();
        CheckedTablesFixture::TearDown();
    }
    void open_list() {
        list = rt::ref_cast<FMTDESCTESTLIST>(rt::create("FMTDESCTESTLIST"_sym));
        rt::send(*list, "SHOW"_sym);
    }
    FORMATDESC& form() {
        auto* f = dynamic_cast<FORMATDESC*>(list->TBWINDOW.object_value());
        if (!f) throw std::runtime_error("the list has no description form");
        return *f;
    }
    // The master rows as "id type description kind active", in record order.
    std::vector<std::string> masters() {
        auto t = open("FORMAT", Value(true));
        std::vector<std::string> out;
        t->lib_setorder(Value(0));
        for (t->go_top(); !t->eof(); t->skip(1)) {
            if (t->get("FMTLINENO"_sym).as_long() != -1) continue;
            out.push_back(shown(t->get("FMTID"_sym)) + " " + shown(t->get("FMTSR"_sym)) + " " +
                          shown(t->get("FMTBLOCK"_sym)) + " " + shown(t->get("FMTLINEINO"_sym)) + " " +
                          shown(t->get("FMTACTIVE"_sym)));
        }
        t->CLOSE();
        return out;
    }
    void seed_master(int id, const char* type, const char* description, bool active) {
        auto t = open("FORMAT", Value(true));
        add(*t, {{"FMTSR", Value(type)}, {"FMTID", Value(id)}, {"FMTBLOCK", Value(description)},
                 {"FMTLINENO", Value(-1)}, {"FMTLINE", Value("")}, {"FMTACTIVE", Value(active)}});
        t->CLOSE();
    }
    // Puts the list on the master row of the id.
    void on_format(int id) {
        rt::send(list->server(), "SEEK"_sym, {Value(rt::padl(std::to_string(id), 3, '0'))});
    }
    size_t shown_count(const std::string& text) {
        size_t n = 0;
        for (const auto& s : ui.shown) n += s.text == text;
        return n;
    }
};

TEST_F(FormatDescription, ANewFormatIsNumberedAfterTheHighestIdAndGetsItsDefaultLines) {
    seed_master(7, "CH", "CHEQUE SBI", true);
    open_list();
    rt::send(*list, "TBADD"_sym);
    FORMATDESC& f = form();
    ASSERT_TRUE(f.visible());
    EXPECT_EQ(f.caption(), "Format Discription Window");
    Dialog d = robot->driver(f);
    EXPECT_EQ(d.focus_name(), "MFMTSR");
    EXPECT_TRUE(d.control("MFMTSR").enabled());
    EXPECT_EQ(rt::alltrim(d.text("MFMTTYPE")), "Plain");
    for (const char* label : {"SC_SERIES", "SC_TYPE", "SC_DESC"}) EXPECT_TRUE(d.has(label)) << label;
    d.select("MFMTSR", "Sales Invoice");
    d.select("MFMTTYPE", "Pre-Printed");
    d.type("MFMTDESC", "sale bill a4");
    // The default lines of a first-edition sales invoice: the invoice type
    // and then the wholesale invoice's format are asked, the first choices
    // taken.
    if (!own_creator)
        for (int box = 0; box < 2; ++box)
            robot->on_modal(gui::test::Match::cls("INPUTBOXCOMBO"), [](Dialog& b) { b.click("PBOK"); });
    d.key('O', kAlt);
    // Typed in small letters, kept in capitals; the next id of any type.
    EXPECT_EQ(masters(), (std::vector<std::string>{"7 CH CHEQUE SBI 0 T", "8 SI SALE BILL A4 1 T"}));
    if (own_creator) {
        EXPECT_EQ(g_created, std::vector<std::string>{"8 SI SALE BILL A4"});
    } else {
        auto formats = rt::ref_cast<FORMAT>(rt::create("FORMAT"_sym));
        EXPECT_TRUE(formats->ISFORMATEXIST(Value(8)));
        formats->CLOSE();
    }
    EXPECT_EQ(shown_count("Completed"), 1u);
    // The form goes on to the next new format.
    EXPECT_TRUE(f.LAPPENDMODE);
    EXPECT_EQ(rt::alltrim(d.text("MFMTDESC")), "");

    // A VAT summary: its master row only, and the way to its lines.
    g_created.clear();
    d.select("MFMTSR", "Vat Summary");
    d.type("MFMTDESC", "VAT SUMMARY");
    d.key('O', kAlt);
    EXPECT_EQ(masters().back(), "9 VS VAT SUMMARY 0 T");
    EXPECT_TRUE(g_created.empty());
    ASSERT_GE(ui.shown.size(), 3u);
    const auto& vat = ui.shown[ui.shown.size() - 2];
    EXPECT_EQ(vat.caption, "Default Format");
    EXPECT_EQ(vat.text, "Unable to Create Default Format\r\nUse 'Print VAT Summary' Report to Create Format");
    EXPECT_EQ(ui.shown.back().caption, "Information");
    EXPECT_EQ(ui.shown.back().text, "Completed");
    d.click("TBCANCEL");
    EXPECT_EQ(masters().size(), 3u);
}

TEST_F(FormatDescription, ABlankTypeOrDescriptionIsRefused) {
    open_list();
    rt::send(*list, "TBADD"_sym);
    Dialog d = robot->driver(form());
    d.type("MFMTDESC", "SALE BILL");
    d.key('O', kAlt);
    EXPECT_EQ(ui.shown.back().text, "Blank Format Series");
    EXPECT_EQ(d.focus_name(), "MFMTSR");
    d.select("MFMTSR", "Issue Cheque");
    d.set("MFMTDESC", "");
    d.key(gui::VK_DELETE);
    d.key('O', kAlt);
    EXPECT_EQ(ui.shown.back().text, "Blank Format Description");
    EXPECT_EQ(d.focus_name(), "MFMTDESC");
    EXPECT_TRUE(masters().empty());
    d.type("MFMTDESC", "CHEQUE HDFC");
    d.key('O', kAlt);
    EXPECT_EQ(masters(), std::vector<std::string>{"1 CH CHEQUE HDFC 0 T"});
    d.click("TBCANCEL");
}

TEST_F(FormatDescription, AChangeKeepsTheTypeAndRecallsARemovedFormat) {
    seed_master(3, "SI", "SALE BILL", false);
    open_list();
    on_format(3);
    rt::send(*list, "TBMODIFY"_sym);
    FORMATDESC& f = form();
    Dialog d = robot->driver(f);
    EXPECT_EQ(rt::alltrim(d.text("MFMTSR")), "Sales Invoice");
    EXPECT_FALSE(d.control("MFMTSR").enabled());
    EXPECT_EQ(d.focus_name(), "MFMTDESC");
    d.set("MFMTDESC", "SALE BILL DOT MATRIX");
    d.select("MFMTTYPE", "Pre-Printed");
    d.key('O', kAlt);
    EXPECT_EQ(masters(), std::vector<std::string>{"3 SI SALE BILL DOT MATRIX 1 T"});
    // No lines are made for a format changed.
    EXPECT_TRUE(g_created.empty());
    EXPECT_EQ(shown_count("Completed"), 0u);
}

TEST_F(FormatDescription, RemoveDeactivatesAndARemovedFormatMayBeRecalled) {
    seed_master(1, "SI", "SALE BILL", true);
    open_list();
    // An active format is removed without a question.
    on_format(1);
    rt::send(*list, "TBREMOVE"_sym);
    robot->driver(form()).key('D', kAlt);
    EXPECT_EQ(masters(), std::vector<std::string>{"1 SI SALE BILL 0 F"});
    EXPECT_EQ(ui.count("yesno"), 0u);
    // Removed again: asked whether to recall; No leaves it removed.
    for (bool recall : {false, true}) {
        ui.yes_no_answers = {recall};
        on_format(1);
        rt::send(*list, "TBREMOVE"_sym);
        robot->driver(form()).key('D', kAlt);
        EXPECT_EQ(ui.shown.back().caption, "Delete Format");
        EXPECT_EQ(ui.shown.back().text, "Format allready Deleted\r\nDo you want to Recall It");
        EXPECT_EQ(masters(), std::vector<std::string>{recall ? "1 SI SALE BILL 0 T" : "1 SI SALE BILL 0 F"});
    }
}

TEST_F(FormatDescription, NoFormatIsAddedPastTheLastIdTheTableHolds) {
    seed_master(999, "SI", "SALE BILL", true);
    open_list();
    rt::send(*list, "TBADD"_sym);
    Dialog d = robot->driver(form());
    d.select("MFMTSR", "Issue Cheque");
    d.type("MFMTDESC", "CHEQUE SBI");
    d.key('O', kAlt);
    EXPECT_EQ(ui.shown.back().text, "No Format ID left: the format table holds ids up to 999");
    EXPECT_EQ(masters(), std::vector<std::string>{"999 SI SALE BILL 0 T"});
    EXPECT_TRUE(g_created.empty());
    d.click("TBCANCEL");
}

TEST_F(FormatDescription, TheLookupEditAddsAFormatFileOnce) {
    seed_master(4, "SI", "SALE BILL", true);
    {
        auto t = open("FORMAT", Value(true));
        t->lib_setorder(Value(0));
        t->go_top();
        edit(*t, {{"FMTLINE", Value("InvPln.Prn")}});
        t->CLOSE();
    }
    // A window holding the edit, with the edit's list over the table.
    open_list();
    Value edit_ctl(rt::create("EFORMATDESCSLE"_sym, {Value(list.get()), Value(900), Value(), Value()}));
    auto* e = dynamic_cast<EFORMATDESCSLE*>(edit_ctl.object_value());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->TBTABLESYM.symbol_value(), "FORMATDESCBROWSER"_sym);
    EXPECT_EQ(rt::string_or_empty(e->TBINDEXORD), "FMT_NM");
    EXPECT_EQ(rt::string_or_empty(e->TBINDEXORDFORRETURNVAL), "FMT_MST");
    rt::send(edit_ctl, "CREATETABLE"_sym, {Value(list.get())});
    struct Case {
        const char* type;
        const char* description;
        const char* file;
        bool adds;
    } cases[] = {{"SI", "SALE BILL COPY", " invpln.prn", false},
                 {"PK", "PACKING SLIP", "INVPLN.PRN", true},
                 {"PK", "PACKING SLIP 2", "invpln.prn", false}};
    int next = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        std::vector<Value> args{Value(c.type), Value(c.description), Value(c.file), Value(1), Value(-1)};
        rt::ByRefCall call(args, {4});
        EXPECT_TRUE(rt::is_true(rt::send(edit_ctl, "APPENDRECORD"_sym, call.args())));
        if (c.adds) {
            EXPECT_EQ(args[4].as_long(), next);
            EXPECT_EQ(rt::string_or_empty(rt::access(edit_ctl, "VALUE"_sym)), rt::padr(c.description, 40));
            ++next;
        } else {
            EXPECT_EQ(args[4].as_long(), -1);
        }
    }
    EXPECT_EQ(masters(), (std::vector<std::string>{"4 SI SALE BILL 0 T", "5 PK PACKING SLIP 1 T"}));
    EXPECT_TRUE(ui.shown.empty());
}

}  // namespace formatdesc_test
