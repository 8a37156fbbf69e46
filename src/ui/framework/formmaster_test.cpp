// A master form with a grid of lines edited by its detail form, driven as a
// user would: the first line starts by itself when the focus enters the
// empty grid, the document is appended with its first line, lines are
// counted, removed and the empty document is offered for deletion; the
// master form's keys.
#include <gtest/gtest.h>

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "core/testkit.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/form.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/testkit.h"
#include "ui/window/table.h"
#include "util/seqno.h"

namespace fsc = names::core::cls;
namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using namespace uitest;
using gui::test::kAlt;

namespace {

constexpr core::FieldDecl kHdrFields[] = {
    {"HNO", &fsc::NUMERIC6, "Bill No"},
    {"HDT", &fsc::DATEFSYYYY, "Date"},
    {"HPARTY", &fsc::CHARACTER20, "Party"},
};
constexpr core::TagDecl kHdrTags[] = {{"TH_NO", "HNO"}};
constexpr core::IndexDecl kHdrIndexes[] = {{"THDR.CDX", kHdrTags}};
constexpr core::TableDecl kHdrTable{kHdrFields, kHdrIndexes};

constexpr core::FieldDecl kLinFields[] = {
    {"LNO", &fsc::NUMERIC6, "Bill No"},
    {"LITEM", &fsc::CHARACTER20, "Item"},
    {"LQTY", &fsc::NUMERIC6, "Qty"},
};
constexpr core::TagDecl kLinTags[] = {{"TL_NO", "LNO"}};
constexpr core::IndexDecl kLinIndexes[] = {{"TLIN.CDX", kLinTags}};
constexpr core::TableDecl kLinTable{kLinFields, kLinIndexes};

class THDR : public DBFSERVER {
    RT_CLASS(THDR)
};
const rt::Class& THDR::static_class() {
    static const rt::Class& c = core::table_class<THDR>("THDR", DBFSERVER::static_class(), kHdrTable).build();
    return c;
}

class TLIN : public DBFSERVER {
    RT_CLASS(TLIN)
};
const rt::Class& TLIN::static_class() {
    static const rt::Class& c = core::table_class<TLIN>("TLIN", DBFSERVER::static_class(), kLinTable).build();
    return c;
}

rt::Value column(const char* caption, rt::Symbol field, int width) {
    return rt::Value(rt::Array{rt::Value(caption), rt::Value(field), rt::Value(width)});
}

class THDRLIST : public ui::TBTABLE {
    RT_CLASS(THDRLIST)
public:
    rt::Value POSTINIT(rt::Args a) override {
        rt::Value s(rt::create("THDR"_sym));
        rt::send(s, "SETORDER"_sym, {rt::Value("TH_NO")});
        rt::send(s, "GOTOP"_sym);
        grid()->USEWITHFS({s, rt::Value(), rt::Value(), rt::Value(),
                           rt::Value(rt::Array{column("No", "HNO"_sym, 6), column("Party", "HPARTY"_sym, 20)})});
        TBWINDOWSYM = rt::Value("THDRFORM"_sym);
        return ui::TBTABLE::POSTINIT(a);
    }
};
const rt::Class& THDRLIST::static_class() {
    static const rt::Class& c = rt::ClassDef<THDRLIST>("THDRLIST", ui::TBTABLE::static_class()).creatable().build();
    return c;
}

namespace THDRFORM_decl {
using gui::ControlKind;
constexpr ui::ControlDecl kControls[] = {
    {101, "ODCHNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 5, 50, 12}, 0, "Bill No"},
    {103, "ODCHDT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 20, 60, 12}, 0, "Date"},
    {105, "ODCHPARTY", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 35, 120, 12}, 0, "Party"},
    {107, "ODCLINES", &grc::TBBROWSER, ControlKind::Custom, "", {5, 52, 190, 60}, 0, "Lines"},
};
constexpr ui::WindowDecl kWindow{"THdrForm", {0, 0, 200, 120}, "Bill", {"MS Shell Dlg", 8}, kControls};
}  // namespace THDRFORM_decl

class THDRFORM : public ui::TBFORM {
    RT_CLASS(THDRFORM)
public:
    rt::Value lines;
    rt::Value INIT(rt::Args a) override {
        begin(THDRFORM_decl::kWindow, a);
        rt::assign(ctl("ODCHNO"), "FIELDSPEC"_sym, rt::Value(rt::create("NUMERIC6"_sym)));
        rt::assign(ctl("ODCHDT"), "FIELDSPEC"_sym, rt::Value(rt::create("DATEFSYYYY"_sym)));
        rt::assign(ctl("ODCHPARTY"), "FIELDSPEC"_sym, rt::Value(rt::create("CHARACTER20"_sym)));
        lines = rt::Value(rt::create("TLIN"_sym));
        rt::send(lines, "SETORDER"_sym, {rt::Value("TL_NO")});
        auto* g = ui::as<ui::TBBROWSER>(ctl("ODCLINES"));
        g->USEWITHFS({lines, rt::Value(), rt::Value(), rt::Value(),
                      rt::Value(rt::Array{column("Item", "LITEM"_sym, 20), column("Qty", "LQTY"_sym, 6)})});
        ISDETAIL = true;
        TBDETAILWINDOWSYM = rt::Value("TLINFORM"_sym);
        TBDETAILBROWSER = ctl("ODCLINES");
        finish(THDRFORM_decl::kWindow, a);
        return rt::Value();
    }
    rt::Value ctl(const char* m) { return ui::control(*this, rt::Symbol(m)); }
    rt::Value get(const char* m) { return rt::access(ctl(m), "VALUE"_sym); }
    void put(const char* m, rt::Value v) { rt::assign(ctl(m), "VALUE"_sym, std::move(v)); }
    rt::Value field(rt::Symbol f) { return rt::send(server_value(), "FIELDGET"_sym, {rt::Value(f)}); }

    rt::Value TBINIT(rt::Args) override {
        rt::Value next(rt::make_block([](rt::Args b) {
            return rt::Value(rt::send(b[0], "FIELDGET"_sym, {rt::Value("HNO"_sym)}).as_long() + 1);
        }));
        put("ODCHNO", GENSEQNO(server_value(), next, rt::Value("TH_NO")));
        put("ODCHDT", rt::Value::date(rt::ymd_to_day(2024, 6, 1)));
        put("ODCHPARTY", rt::Value(""));
        return rt::Value();
    }
    rt::Value TBREAD(rt::Args) override {
        put("ODCHNO", field("HNO"_sym));
        put("ODCHDT", field("HDT"_sym));
        put("ODCHPARTY", field("HPARTY"_sym));
        return rt::Value();
    }
    rt::Value TBUPDATE(rt::Args a) override {
        rt::Value s = server_value();
        rt::send(s, "FIELDPUT"_sym, {rt::Value("HNO"_sym), get("ODCHNO")});
        rt::send(s, "FIELDPUT"_sym, {rt::Value("HDT"_sym), get("ODCHDT")});
        rt::send(s, "FIELDPUT"_sym, {rt::Value("HPARTY"_sym), get("ODCHPARTY")});
        return ui::TBFORM::TBUPDATE(a);
    }
    // The lines of the shown bill only.
    rt::Value SETSCOPE(rt::Args) override {
        int64_t no = get("ODCHNO").is_number() ? get("ODCHNO").as_long() : 0;
        rt::Value l = lines;
        rt::Value keep(rt::make_block([l, no](rt::Args) {
            return rt::Value(rt::send(l, "FIELDGET"_sym, {rt::Value("LNO"_sym)}).as_long() == no);
        }));
        rt::send(lines, "SETFILTER"_sym, {keep, rt::Value("LNO == bill")});
        rt::send(lines, "GOTOP"_sym);
        return rt::Value(true);
    }
};
const rt::Class& THDRFORM::static_class() {
    static const rt::Class& c =
        ui::window_class<THDRFORM>("THDRFORM", ui::TBFORM::static_class(), THDRFORM_decl::kWindow).build();
    return c;
}

namespace TLINFORM_decl {
using gui::ControlKind;
constexpr ui::ControlDecl kControls[] = {
    {101, "ODCLITEM", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {40, 5, 100, 12}, 0, "Item"},
    {103, "ODCLQTY", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {40, 20, 40, 12}, 0, "Qty"},
};
constexpr ui::WindowDecl kWindow{"TLinForm", {0, 0, 150, 40}, "Line", {"MS Shell Dlg", 8}, kControls};
}  // namespace TLINFORM_decl

class TLINFORM : public ui::TBFORM {
    RT_CLASS(TLINFORM)
public:
    rt::Value INIT(rt::Args a) override {
        begin(TLINFORM_decl::kWindow, a);
        rt::assign(ctl("ODCLITEM"), "FIELDSPEC"_sym, rt::Value(rt::create("CHARACTER20"_sym)));
        rt::assign(ctl("ODCLQTY"), "FIELDSPEC"_sym, rt::Value(rt::create("NUMERIC6"_sym)));
        finish(TLINFORM_decl::kWindow, a);
        return rt::Value();
    }
    rt::Value ctl(const char* m) { return ui::control(*this, rt::Symbol(m)); }
    rt::Value get(const char* m) { return rt::access(ctl(m), "VALUE"_sym); }
    void put(const char* m, rt::Value v) { rt::assign(ctl(m), "VALUE"_sym, std::move(v)); }
    rt::Value TBINIT(rt::Args) override {
        put("ODCLITEM", rt::Value(""));
        put("ODCLQTY", rt::Value(0));
        return rt::Value();
    }
    rt::Value TBREAD(rt::Args) override {
        put("ODCLITEM", rt::send(server_value(), "FIELDGET"_sym, {rt::Value("LITEM"_sym)}));
        put("ODCLQTY", rt::send(server_value(), "FIELDGET"_sym, {rt::Value("LQTY"_sym)}));
        return rt::Value();
    }
    rt::Value TBUPDATE(rt::Args a) override {
        rt::Value s = server_value();
        auto* m = ui::as<THDRFORM>(TBMASTERWINDOW);
        rt::send(s, "FIELDPUT"_sym, {rt::Value("LNO"_sym), m->get("ODCHNO")});
        rt::send(s, "FIELDPUT"_sym, {rt::Value("LITEM"_sym), get("ODCLITEM")});
        rt::send(s, "FIELDPUT"_sym, {rt::Value("LQTY"_sym), get("ODCLQTY")});
        return ui::TBFORM::TBUPDATE(a);
    }
};
const rt::Class& TLINFORM::static_class() {
    static const rt::Class& c =
        ui::window_class<TLINFORM>("TLINFORM", ui::TBFORM::static_class(), TLINFORM_decl::kWindow).build();
    return c;
}

class MasterForms : public UiFixture {
protected:
    testkit::TempDir dir;
    rt::Ref<THDRLIST> list;

    MasterForms() {
        THDR::static_class();
        TLIN::static_class();
        THDRLIST::static_class();
        THDRFORM::static_class();
        TLINFORM::static_class();
    }
    void SetUp() override {
        rt::settings().default_dir = dir.win();
        GOGLOBALCONST = rt::Value(rt::create("GLOBALCONSTCLASS"_sym));
        rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, rt::Value(false));
        rt::assign(GOGLOBALCONST, "STARTFY"_sym, rt::Value::date(rt::ymd_to_day(2024, 4, 1)));
        rt::assign(GOGLOBALCONST, "ENDFY"_sym, rt::Value::date(rt::ymd_to_day(2025, 3, 31)));
        for (rt::Symbol t : {"THDR"_sym, "TLIN"_sym})
            rt::send(rt::Value(rt::create(t, {rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(),
                                              rt::Value(), rt::Value(), rt::Value(2)})),
                     "CLOSE"_sym);
    }
    void TearDown() override {
        if (list && list->alive()) {
            if (auto* f = ui::as<THDRFORM>(list->TBWINDOW)) {
                if (auto* d = ui::as<gui::Element>(f->TBDETAILWINDOW)) rt::send(rt::Value(d), "HIDE"_sym);
                rt::send(rt::Value(f), "HIDE"_sym);
            }
            list->TBEXIT({});
        }
        UiFixture::TearDown();
    }
    // The live rows of a file as "field1/field2/...".
    std::vector<std::string> rows(const char* file) {
        std::vector<std::string> out;
        auto a = dbf::WorkArea::open(dir.file(file), dbf::OpenOptions{true, true, false, "MCHECK"});
        for (a->go_top(); !a->eof(); a->skip(1)) {
            if (a->deleted()) continue;
            std::string r;
            for (int i = 1; i <= 3; ++i) {
                rt::Value v = a->get(i);
                if (i != 1) r += "/";
                r += v.is_number() ? std::to_string(v.as_long())
                     : v.is_date() ? std::string("d")
                                   : rt::alltrim(v.to_text());
            }
            out.push_back(r);
        }
        a->close();
        return out;
    }
    THDRFORM& master() { return *ui::as<THDRFORM>(list->TBWINDOW); }
    TLINFORM& detail() { return *ui::as<TLINFORM>(master().TBDETAILWINDOW); }
    std::string focused() {
        gui::Element* f = gui::model().focus();
        return f ? f->name_symbol().name() : std::string();
    }
};

}  // namespace

TEST_F(MasterForms, ABillIsEnteredWithItsLinesAndRemovedWhenItsLastLineGoes) {
    list = make<THDRLIST>("THDRLIST");
    rt::send(*list, "SHOW"_sym);
    Dialog l = drive(*list);
    l.focus("BROWSER");
    l.key('A', kAlt);
    THDRFORM& m = master();
    ASSERT_TRUE(m.visible());
    EXPECT_EQ(m.detail_count(), 0);
    Dialog md = drive(m);
    md.set("HPARTY", "Apex");
    // Tab into the empty grid starts the first line by itself.
    md.key(gui::VK_TAB);
    TLINFORM& d = detail();
    ASSERT_TRUE(d.visible());
    EXPECT_TRUE(d.ISMASTER && d.LAPPENDMODE && d.CONTINUE);
    // With its toolbar the line form lies over the bill, corner on corner.
    EXPECT_EQ(d.origin(), m.origin());
    EXPECT_FALSE(m.enabled());
    Dialog dd = drive(d);
    dd.set("LITEM", "Soap");
    dd.set("LQTY", "5");
    dd.key('O', kAlt);
    // The bill was appended with its first line; the line form goes on.
    EXPECT_EQ(rows("THDR.DBF"), (std::vector<std::string>{"1/d/Apex"}));
    EXPECT_EQ(rows("TLIN.DBF"), (std::vector<std::string>{"1/Soap/5"}));
    EXPECT_EQ(m.detail_count(), 1);
    EXPECT_FALSE(m.APPENDRECORD);
    EXPECT_TRUE(d.visible());
    dd.set("LITEM", "Oil");
    dd.set("LQTY", "2");
    dd.key('O', kAlt);
    EXPECT_EQ(m.detail_count(), 2);
    // Esc on a line form leaves without a question; the master comes back.
    dd.key(gui::VK_ESCAPE);
    EXPECT_FALSE(d.visible());
    EXPECT_TRUE(m.visible() && m.enabled());
    // After the first saved line the bill cannot be cancelled, only saved.
    EXPECT_FALSE(m.toolbar_active("TBCANCEL"_sym));
    md.key('O', kAlt);
    EXPECT_EQ(rows("THDR.DBF"), (std::vector<std::string>{"1/d/Apex"}));
    // The master goes on to a new bill; Esc asks "Quit".
    EXPECT_TRUE(m.visible());
    EXPECT_EQ(m.detail_count(), 0);
    robot.answer_box(Match::any().caption("Bill").text("Quit"), Box::Yes);
    md.key(gui::VK_ESCAPE);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_FALSE(m.visible());

    // Modify: the lines of the bill are counted; Alt+R removes the current
    // line through the line form.
    l.key('M', kAlt);
    EXPECT_EQ(m.detail_count(), 2);
    md.key('R', kAlt);
    ASSERT_TRUE(d.visible());
    EXPECT_TRUE(d.LDELETEMODE);
    dd.key('D', kAlt);
    EXPECT_EQ(m.detail_count(), 1);
    EXPECT_EQ(rows("TLIN.DBF").size(), 1u);
    md.key('R', kAlt);
    dd.key('D', kAlt);
    EXPECT_EQ(m.detail_count(), 0);
    EXPECT_TRUE(rows("TLIN.DBF").empty());
    // OK on a bill without lines: told, then offered for deletion.
    robot.answer_box(Match::any().caption("Bill").text("No Detail Record Exist"), Box::Ok);
    robot.answer_box(Match::any().caption("No detail records!").text("Delete this Entry"), Box::Yes);
    md.key('O', kAlt);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(rows("THDR.DBF").empty());
    EXPECT_FALSE(m.visible());
    EXPECT_TRUE(list->visible());
}

TEST_F(MasterForms, MasterKeysFollowTheirButtonsAndTheirModifiers) {
    list = make<THDRLIST>("THDRLIST");
    rt::send(*list, "SHOW"_sym);
    Dialog l = drive(*list);
    l.focus("BROWSER");
    l.key('A', kAlt);
    THDRFORM& m = master();
    Dialog md = drive(m);
    md.focus("HPARTY");
    // Find without lines says so; Alt+F3 is no Alt+R and Ctrl+Alt+A no Alt+A.
    robot.answer_box(Match::any().caption("Bill").text("No Detail to Find"), Box::Ok);
    md.key('F', kAlt);
    EXPECT_TRUE(robot.all_expectations_met());
    md.key(gui::VK_F3, kAlt);
    md.key('A', kAlt | gui::test::kCtrl);
    EXPECT_FALSE(m.TBDETAILWINDOW.is_object());
    // Keypad 1 counts as A: a new line.
    md.key(0x61, kAlt);  // the keypad 1
    ASSERT_TRUE(m.TBDETAILVISIBLE());
    EXPECT_TRUE(detail().LAPPENDMODE);
    // Leaving the line form with no line saved hands the Esc on to the
    // bill, which asks "Quit"; No stays.
    robot.answer_box(Match::any().caption("Bill").text("Quit"), Box::No);
    drive(detail()).key(gui::VK_ESCAPE);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_FALSE(m.TBDETAILVISIBLE());
    EXPECT_TRUE(m.visible());
    // Page Down on a master form only moves to the grid.
    md.focus("HPARTY");
    md.key(gui::VK_NEXT);
    EXPECT_EQ(focused(), "LINES");
    EXPECT_TRUE(m.visible());
    // The Add switch reaches the button and so the key.
    m.hook("DISABLEADDBUTTON"_sym);
    EXPECT_FALSE(m.toolbar_active("TBADD"_sym));
    md.focus("HPARTY");
    md.key('A', kAlt);
    EXPECT_FALSE(m.TBDETAILVISIBLE());
    m.hook("ENABLEADDBUTTON"_sym);
    EXPECT_TRUE(m.toolbar_active("TBADD"_sym));
    md.key('X', kAlt);  // Cancel asks nothing
    EXPECT_FALSE(m.visible());
}

TEST_F(MasterForms, AFormWhoseTableCannotBeOpenedIsReportedAndTheListStays) {
    std::remove(dir.file("TLIN.DBF").c_str());
    std::remove(dir.file("TLIN.CDX").c_str());
    list = make<THDRLIST>("THDRLIST");
    rt::send(*list, "SHOW"_sym);
    Dialog l = drive(*list);
    l.focus("BROWSER");
    robot.answer_box(Match::any().caption("Error").text("The entry form could not be opened."), Box::Ok);
    l.key('A', kAlt);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_FALSE(list->TBWINDOW.is_object());
    EXPECT_TRUE(list->visible());
    EXPECT_EQ(focused(), "BROWSER");
    EXPECT_TRUE(rows("THDR.DBF").empty());
}

namespace {

// A bill whose line form has no toolbar row and sits on top of its grid.
class THDRTOPFORM : public THDRFORM {
    RT_CLASS(THDRTOPFORM)
};
const rt::Class& THDRTOPFORM::static_class() {
    static const rt::Class& c =
        rt::ClassDef<THDRTOPFORM>("THDRTOPFORM", THDRFORM::static_class())
            .creatable()
            .access("TBDETAILWINDOWATTOP", ui::Getter<THDRTOPFORM>([](THDRTOPFORM&) { return rt::Value(true); }))
            .build();
    return c;
}

}  // namespace

TEST_F(MasterForms, ALineFormWithoutToolbarSitsOnTheGridAndTakesTheBillsWidth) {
    THDRTOPFORM::static_class();
    list = make<THDRLIST>("THDRLIST");
    list->TBWINDOWSYM = rt::Value("THDRTOPFORM"_sym);
    rt::send(*list, "SHOW"_sym);
    Dialog l = drive(*list);
    l.focus("BROWSER");
    l.key('A', kAlt);
    THDRFORM& m = master();
    Dialog md = drive(m);
    md.set("HPARTY", "Top");
    md.key(gui::VK_TAB);
    TLINFORM& d = detail();
    ASSERT_TRUE(d.visible());
    EXPECT_EQ(d.TBTBHEIGHT, 0);
    EXPECT_TRUE(d.CHANGETBHEIGHTTOZERO());
    gui::Element* g = ui::as<gui::Element>(m.TBDETAILBROWSER);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(d.origin(), (gui::Point{m.origin().x + 5, m.origin().y + g->origin().y + g->size().height + 2}));
    EXPECT_EQ(d.size().width, m.size().width - 10);
    // Tab from the last field lands on OK, which saves at once.
    Dialog dd = drive(d);
    dd.set("LITEM", "Salt");
    dd.set("LQTY", "1");
    dd.key(gui::VK_TAB);
    EXPECT_EQ(rows("TLIN.DBF"), (std::vector<std::string>{"1/Salt/1"}));
    EXPECT_EQ(m.detail_count(), 1);
}
