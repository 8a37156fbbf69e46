// The entry form driven through its browse list over a real table: append
// (with continuous append), modify, delete and view; the validation chain;
// the first-date rules; the document number against another station; the
// transaction log; the questions on Esc and the close box; and input that
// must lose nothing (a record locked elsewhere, a failing hook, a value too
// wide for its field).
#include "ui/framework/form.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "core/globaltable.h"
#include "core/maintlock.h"
#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "core/testkit.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/edit.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/grid/browser.h"
#include "ui/testkit.h"
#include "ui/window/table.h"
#include "util/seqno.h"

namespace fsc = names::core::cls;
namespace uic = names::ui_controls::cls;

using namespace uitest;
using gui::test::kAlt;

namespace {

// ---- a document table, its list and its entry form ------------------------------------

constexpr core::FieldDecl kDocFields[] = {
    {"DOCNO", &fsc::NUMERIC6, "Doc No"},
    {"DOCDT", &fsc::DATEFSYYYY, "Date"},
    {"PARTY", &fsc::CHARACTER20, "Party"},
    {"AMT", &fsc::NUMERIC8_2, "Amount"},
};
constexpr core::TagDecl kDocTags[] = {{"TD_NO", "DOCNO"}};
constexpr core::IndexDecl kDocIndexes[] = {{"TDOC.CDX", kDocTags}};
constexpr core::TableDecl kDocTable{kDocFields, kDocIndexes};

class TDOC : public DBFSERVER {
    RT_CLASS(TDOC)
};
const rt::Class& TDOC::static_class() {
    static const rt::Class& c = core::table_class<TDOC>("TDOC", DBFSERVER::static_class(), kDocTable).build();
    return c;
}

class TDOCLIST : public ui::TBTABLE {
    RT_CLASS(TDOCLIST)
public:
    rt::Value POSTINIT(rt::Args a) override {
        rt::Value s = a[2].is_object() ? a[2] : rt::Value(rt::create("TDOC"_sym));
        rt::send(s, "SETORDER"_sym, {rt::Value("TD_NO")});
        rt::send(s, "GOTOP"_sym);
        auto col = [](const char* caption, rt::Symbol field, int width) {
            return rt::Value(rt::Array{rt::Value(caption), rt::Value(field), rt::Value(width)});
        };
        grid()->USEWITHFS({s, rt::Value(), rt::Value(), rt::Value(),
                           rt::Value(rt::Array{col("No", "DOCNO"_sym, 6), col("Date", "DOCDT"_sym, 10),
                                               col("Party", "PARTY"_sym, 20), col("Amount", "AMT"_sym, 10)})});
        TBWINDOWSYM = rt::Value("TDOCFORM"_sym);
        rt::assign(rt::Value(this), "CAPTION"_sym, rt::Value("Documents"));
        return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], a[3]});
    }
};
const rt::Class& TDOCLIST::static_class() {
    static const rt::Class& c = rt::ClassDef<TDOCLIST>("TDOCLIST", ui::TBTABLE::static_class()).creatable().build();
    return c;
}

namespace TDOCFORM_decl {
using gui::ControlKind;
constexpr ui::ControlDecl kControls[] = {
    {100, "", nullptr, ControlKind::Text, "Doc No:", {5, 7, 50, 10}},
    {101, "ODCDOCNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 5, 50, 12}, 0, "Doc No"},
    {102, "", nullptr, ControlKind::Text, "Date:", {5, 22, 50, 10}},
    {103, "ODCDOCDT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 20, 60, 12}, 0, "Date"},
    {104, "", nullptr, ControlKind::Text, "Party:", {5, 37, 50, 10}},
    {105, "ODCPARTY", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 35, 120, 12}, 0, "Party"},
    {106, "", nullptr, ControlKind::Text, "Amount:", {5, 52, 50, 10}},
    {107, "ODCAMT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 50, 60, 12}, 0, "Amount"},
};
constexpr ui::WindowDecl kWindow{"TDocForm", {0, 0, 200, 70}, "Document", {"MS Shell Dlg", 8}, kControls};
}  // namespace TDOCFORM_decl

// What the form's hooks saw, in order.
std::vector<std::string>& hooks() {
    static std::vector<std::string> h;
    return h;
}

class TDOCFORM : public ui::TBFORM {
    RT_CLASS(TDOCFORM)
public:
    rt::Value INIT(rt::Args a) override {
        begin(TDOCFORM_decl::kWindow, a);
        spec("ODCDOCNO", "NUMERIC6");
        spec("ODCDOCDT", "DATEFSYYYY");
        spec("ODCPARTY", "CHARACTER20");
        spec("ODCAMT", "NUMERIC12_2");  // wider than the table's field
        finish(TDOCFORM_decl::kWindow, a);
        rt::assign(self(), "GLOBALNOCTRL"_sym, ctl("ODCDOCNO"));
        return rt::Value();
    }
    rt::Value ctl(const char* member) { return ui::control(*this, rt::Symbol(member)); }
    void spec(const char* member, const char* cls) {
        rt::assign(ctl(member), "FIELDSPEC"_sym, rt::Value(rt::create(rt::Symbol(cls))));
    }
    void put(const char* member, rt::Value v) { rt::assign(ctl(member), "VALUE"_sym, std::move(v)); }
    rt::Value get(const char* member) { return rt::access(ctl(member), "VALUE"_sym); }
    rt::Value field(rt::Symbol f) { return rt::send(server_value(), "FIELDGET"_sym, {rt::Value(f)}); }

    rt::Value TBINIT(rt::Args) override {
        hooks().push_back("TBINIT");
        // The next number after the table's last, made sure of in the number
        // table when it is open.
        rt::Value next(rt::make_block([](rt::Args b) {
            return rt::Value(rt::send(b[0], "FIELDGET"_sym, {rt::Value("DOCNO"_sym)}).as_long() + 1);
        }));
        put("ODCDOCNO", GENSEQNO(server_value(), next, rt::Value("TD_NO")));
        if (GOGLOBALTABLE.is_object())
            rt::send(GOGLOBALTABLE, "GENERATENO"_sym, {rt::Value(MACHINEID), ctl("ODCDOCNO"), rt::Value("TDOC")});
        put("ODCDOCDT", rt::Value::date(rt::ymd_to_day(2024, 5, 10)));
        put("ODCPARTY", rt::Value(""));
        put("ODCAMT", rt::Value(0));
        return rt::Value();
    }
    rt::Value TBREAD(rt::Args) override {
        hooks().push_back("TBREAD");
        put("ODCDOCNO", field("DOCNO"_sym));
        put("ODCDOCDT", field("DOCDT"_sym));
        put("ODCPARTY", field("PARTY"_sym));
        put("ODCAMT", field("AMT"_sym));
        if (rt::alltrim(rt::string_or_empty(field("PARTY"_sym))) == "BROKEN")
            throw rt::Error::make(3, "TBREAD", "The party of this document cannot be read");
        return rt::Value();
    }
    rt::Value TBUPDATE(rt::Args a) override {
        hooks().push_back("TBUPDATE");
        rt::Value s = server_value();
        rt::send(s, "FIELDPUT"_sym, {rt::Value("DOCNO"_sym), get("ODCDOCNO")});
        rt::send(s, "FIELDPUT"_sym, {rt::Value("DOCDT"_sym), get("ODCDOCDT")});
        rt::send(s, "FIELDPUT"_sym, {rt::Value("PARTY"_sym), get("ODCPARTY")});
        if (rt::string_or_empty(get("ODCPARTY")).starts_with("FAILWRITE"))
            throw rt::Error::make(1, "TBUPDATE", "The document could not be written");
        rt::send(s, "FIELDPUT"_sym, {rt::Value("AMT"_sym), get("ODCAMT")});
        return ui::TBFORM::TBUPDATE(a);
    }
    // An existing document keeps its number; a super user may unlock it
    // with F2.
    rt::Value TBFORMAT(rt::Args) override {
        rt::send(ctl("ODCDOCNO"), LAPPENDMODE ? "ENABLE"_sym : "DISABLE"_sym);
        return rt::Value();
    }
    rt::Value F2EDITABLECONTROLS() override { return rt::Value(rt::Array{ctl("ODCDOCNO")}); }
    rt::Value TBVALIDATERECORD(rt::Args) override {
        if (get("ODCAMT").number_value() < 0) return rt::Value("Amount must not be negative");
        if (rt::alltrim(rt::string_or_empty(get("ODCPARTY"))) == "SILENT") return rt::Value("INVALID_NOMESSAGE");
        return rt::Value("");
    }
    // The document number: unique in the table and claimed for this station.
    rt::Value TBVALID_DOCNO(rt::Args a) {
        if (!ui::truthy(GLOBALUNIQUECHECK({a[0], a[1], rt::Value(true)}))) return rt::Value(false);
        if (!GOGLOBALTABLE.is_object()) return rt::Value(true);
        return rt::send(GOGLOBALTABLE, "ADDREC"_sym,
                        {rt::Value(MACHINEID), rt::Value(LAPPENDMODE), rt::Value("TDOC"), a[0], a[1]});
    }
    rt::Value TBVALID_PARTY(rt::Args a) {
        std::string p = rt::alltrim(rt::string_or_empty(a[0]));
        if (p == "ERR") throw rt::Error::make(2, "TBValid_PARTY", "The party list is not available");
        if (p == "BAD") {
            core::ui().error_box(self(), "This party is blocked");
            return rt::Value(false);
        }
        return rt::Value(true);
    }
    rt::Value TBFORMUNLOAD(rt::Args a) override {
        if (GOGLOBALTABLE.is_object())
            rt::send(GOGLOBALTABLE, "DELREC"_sym,
                     {rt::Value(MACHINEID), rt::Value(LAPPENDMODE), rt::Value("TDOC"), get("ODCDOCNO"), a[0],
                      rt::Value("")});
        return rt::Value(true);
    }
    rt::Value UPDATELOG(rt::Args a) override {
        if (!a[0].is_empty()) return ui::TBFORM::UPDATELOG(a);
        return ui::TBFORM::UPDATELOG({rt::Value("TDOC"), rt::Value(std::to_string(field("DOCNO"_sym).as_long())),
                                      rt::Value(1), rt::Value(0), field("AMT"_sym)});
    }
};
const rt::Class& TDOCFORM::static_class() {
    using F = TDOCFORM;
    static const rt::Class& c = ui::window_class<F>("TDOCFORM", ui::TBFORM::static_class(), TDOCFORM_decl::kWindow)
                                    .method("TBValid_DOCNO", &F::TBVALID_DOCNO)
                                    .method("TBValid_PARTY", &F::TBVALID_PARTY)
                                    .build();
    return c;
}

int int_of_value(const rt::Value& v) { return v.is_number() ? static_cast<int>(v.as_long()) : -1; }

// A document as the file holds it.
struct Doc {
    int no;
    std::string party;
    double amt;
    bool operator==(const Doc&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Doc& d) { return o << d.no << " " << d.party << " " << d.amt; }

class Forms : public UiFixture {
protected:
    testkit::TempDir dir;
    rt::Ref<TDOCLIST> list;

    Forms() {
        TDOC::static_class();
        TDOCLIST::static_class();
        TDOCFORM::static_class();
    }
    void SetUp() override {
        hooks().clear();
        rt::settings().default_dir = dir.win();
        GOGLOBALCONST = rt::Value(rt::create("GLOBALCONSTCLASS"_sym));
        rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, rt::Value(false));
        rt::assign(GOGLOBALCONST, "MACHINEID"_sym, rt::Value(rt::padr("PC1", 15)));
        rt::assign(GOGLOBALCONST, "STARTFY"_sym, rt::Value::date(rt::ymd_to_day(2024, 4, 1)));
        rt::assign(GOGLOBALCONST, "ENDFY"_sym, rt::Value::date(rt::ymd_to_day(2025, 3, 31)));
        rt::assign(GOGLOBALCONST, "LOCKDATE"_sym, rt::Value::empty_date());
        // A user who logged in with a code: bound by the lock date.
        rt::assign(GOGLOBALCONST, "CUSERCODE"_sym, rt::Value("U01  "));
        rt::Value t(rt::create("TDOC"_sym, {rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(),
                                            rt::Value(), rt::Value(), rt::Value(2)}));
        rt::send(t, "CLOSE"_sym);
    }
    void TearDown() override {
        if (list && list->alive()) {
            if (auto* f = ui::as<gui::Element>(list->TBWINDOW)) rt::send(rt::Value(f), "HIDE"_sym);
            list->TBEXIT({});
        }
        GLOBALCLOSE();
        UiFixture::TearDown();
    }
    void add_docs(std::initializer_list<Doc> docs, int day = 10) {
        rt::Value t(rt::create("TDOC"_sym));
        for (const Doc& d : docs) {
            rt::send(t, "APPEND"_sym);
            rt::send(t, "FIELDPUT"_sym, {rt::Value("DOCNO"_sym), rt::Value(d.no)});
            rt::send(t, "FIELDPUT"_sym, {rt::Value("DOCDT"_sym), rt::Value::date(rt::ymd_to_day(2024, 5, day))});
            rt::send(t, "FIELDPUT"_sym, {rt::Value("PARTY"_sym), rt::Value(d.party)});
            rt::send(t, "FIELDPUT"_sym, {rt::Value("AMT"_sym), rt::Value(d.amt)});
        }
        rt::send(t, "COMMITANDUNLOCK"_sym);
        rt::send(t, "CLOSE"_sym);
    }
    // The live documents of the file, in record order, read by a handle of
    // their own.
    std::vector<Doc> docs() {
        std::vector<Doc> out;
        auto a = dbf::WorkArea::open(dir.file("TDOC.DBF"), dbf::OpenOptions{true, true, false, "CHECK"});
        for (a->go_top(); !a->eof(); a->skip(1)) {
            if (a->deleted()) continue;
            out.push_back({static_cast<int>(a->get(1).as_long()), rt::alltrim(std::string(a->get(3).string_value())),
                           a->get(4).number_value()});
        }
        a->close();
        return out;
    }
    ui::TBTABLE& open_list() {
        list = make<TDOCLIST>("TDOCLIST");
        rt::send(*list, "SHOW"_sym);
        return *list;
    }
    TDOCFORM& form() {
        auto* f = ui::as<TDOCFORM>(list->TBWINDOW);
        if (!f) throw std::runtime_error("the list has no entry form");
        return *f;
    }
    Dialog list_driver() {
        Dialog d = drive(*list);
        d.focus("BROWSER");
        return d;
    }
    std::string text(const char* member) {
        auto* e = ui::as<gui::EDIT>(form().ctl(member));
        return e ? rt::alltrim(e->text_value()) : std::string();
    }
    std::string focused() {
        gui::Element* f = gui::model().focus();
        return f ? f->name_symbol().name() : std::string();
    }
    void expect_box(const std::string& caption, const std::string& text, gui::test::Box answer) {
        robot.answer_box(gui::test::Match::any().caption(caption).text(text), answer);
    }
};

}  // namespace

TEST_F(Forms, AListAddsChangesRemovesAndViewsRecordsThroughItsForm) {
    ui::TBTABLE& l = open_list();
    Dialog d = list_driver();
    // Add: the form opens on a new document numbered by the number table.
    d.key('A', kAlt);
    TDOCFORM& f = form();
    ASSERT_TRUE(f.visible());
    EXPECT_FALSE(l.visible());
    EXPECT_TRUE(f.LAPPENDMODE && f.APPENDRECORD && f.CONTINUE);
    EXPECT_EQ(text("ODCDOCNO"), "1");
    Dialog fd = drive(f);
    fd.set("PARTY", "Apex Traders");
    fd.set("AMT", "120.50");
    fd.key('O', kAlt);
    // Saved; the form goes on to the next new document.
    EXPECT_EQ(docs(), (std::vector<Doc>{{1, "Apex Traders", 120.5}}));
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(text("ODCDOCNO"), "2");
    EXPECT_EQ(text("ODCPARTY"), "");
    // Esc asks "Quit"; Yes leaves without saving and the list comes back.
    expect_box("Document", "Quit", gui::test::Box::Yes);
    fd.key(gui::VK_ESCAPE);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(l.visible());
    EXPECT_EQ(docs().size(), 1u);
    EXPECT_EQ(l.grid()->shown_texts().size(), 1u);
    // The cancelled new record leaves the list on the record saved last.
    EXPECT_EQ(int_of_value(rt::send(l.server(), "RECNO"_sym)), 1);

    // Modify: the same form object, on the list's record.
    d.key('M', kAlt);
    EXPECT_EQ(&form(), &f);
    EXPECT_FALSE(f.LAPPENDMODE);
    EXPECT_EQ(text("ODCPARTY"), "Apex Traders");
    fd.set("PARTY", "Apex Traders Ltd");
    fd.key('O', kAlt);
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(docs(), (std::vector<Doc>{{1, "Apex Traders Ltd", 120.5}}));

    // View: every control locked, Esc leaves at once, nothing asked.
    d.key('V', kAlt);
    EXPECT_TRUE(f.LVIEWMODE);
    EXPECT_FALSE(ui::as<gui::Element>(f.ctl("ODCPARTY"))->enabled());
    EXPECT_TRUE(rt::access(rt::Value(&f), "CONTEXTMENU"_sym).is_nil());
    fd.key(gui::VK_ESCAPE);
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(ui::as<gui::Element>(f.ctl("ODCPARTY"))->enabled());

    // Remove: the form shows the record; Alt+D deletes it.
    d.key('R', kAlt);
    EXPECT_TRUE(f.LDELETEMODE);
    EXPECT_EQ(text("ODCPARTY"), "Apex Traders Ltd");
    fd.key('D', kAlt);
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(docs().empty());
    EXPECT_TRUE(l.ISEOF());
    // Modify on an empty list opens nothing.
    d.key('M', kAlt);
    EXPECT_FALSE(f.visible());
}

TEST_F(Forms, AHookThatRefusesKeepsTheFocusAndTheTypedText) {
    open_list();
    list_driver().key('A', kAlt);
    TDOCFORM& f = form();
    Dialog fd = drive(f);
    expect_box("Error", "This party is blocked", gui::test::Box::Ok);
    fd.set("PARTY", "BAD");
    fd.key(gui::VK_TAB);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(focused(), "PARTY");
    EXPECT_EQ(text("ODCPARTY"), "BAD");
    EXPECT_FALSE(f.LLASTCONTROLOK);
    // OK refuses while the party is refused, and saves nothing.
    expect_box("Error", "This party is blocked", gui::test::Box::Ok);
    fd.key('O', kAlt);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(docs().empty());
    EXPECT_TRUE(f.visible());
    // Corrected, it goes on.
    fd.set("PARTY", "Good Party");
    fd.key(gui::VK_TAB);
    EXPECT_EQ(focused(), "AMT");
    EXPECT_TRUE(f.LLASTCONTROLOK);
    // OK with the mouse checks the field being left; Cancel does not.
    fd.set("PARTY", "BAD");
    expect_box("Error", "This party is blocked", gui::test::Box::Ok);
    fd.click("TBOK");
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(focused(), "PARTY");
    fd.click("TBCANCEL");
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(docs().empty());
}

TEST_F(Forms, TheRecordHookRefusesWithItsTextOrSilently) {
    open_list();
    list_driver().key('A', kAlt);
    TDOCFORM& f = form();
    Dialog fd = drive(f);
    fd.set("PARTY", "Someone");
    fd.set("AMT", "-5");
    expect_box("Error", "Amount must not be negative", gui::test::Box::Ok);
    fd.key('O', kAlt);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(gui::label_parts(f.hyperlabel()).description, "Amount must not be negative");
    EXPECT_EQ(text("ODCAMT"), "-5");
    fd.set("PARTY", "SILENT");
    fd.set("AMT", "5");
    fd.key('O', kAlt);  // no box: the robot would fail on one
    EXPECT_TRUE(docs().empty());
    EXPECT_TRUE(f.visible());
}

TEST_F(Forms, AHookThatFailsIsReportedAndLosesNothing) {
    add_docs({{1, "Old Party", 10}, {2, "BROKEN", 5}});
    ui::TBTABLE& l = open_list();
    Dialog d = list_driver();
    d.key('M', kAlt);
    TDOCFORM& f = form();
    Dialog fd = drive(f);
    // A validation hook that raises: its message, and the field is held.
    expect_box("Error", "The party list is not available", gui::test::Box::Ok);
    fd.set("PARTY", "ERR");
    fd.key(gui::VK_TAB);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(focused(), "PARTY");
    EXPECT_EQ(text("ODCPARTY"), "ERR");
    // The write hook raises half-way: the record stays as it was, the form
    // stays open with what was typed.
    fd.set("PARTY", "FAILWRITE");
    fd.set("AMT", "99");
    expect_box("Error", "The document could not be written", gui::test::Box::Ok);
    fd.key('O', kAlt);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(text("ODCPARTY"), "FAILWRITE");
    EXPECT_EQ(text("ODCAMT"), "99");
    EXPECT_EQ(docs(), (std::vector<Doc>{{1, "Old Party", 10}, {2, "BROKEN", 5}}));
    expect_box("Document", "Quit", gui::test::Box::Yes);
    fd.key(gui::VK_ESCAPE);
    // A document the form cannot read: said so, and the list comes back.
    d.key(gui::VK_DOWN);
    expect_box("Error", "The party of this document cannot be read", gui::test::Box::Ok);
    d.key('M', kAlt);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(l.visible());
    EXPECT_EQ(focused(), "BROWSER");
    EXPECT_EQ(docs(), (std::vector<Doc>{{1, "Old Party", 10}, {2, "BROKEN", 5}}));
}

TEST_F(Forms, FirstDateRulesHoldTheDateAfterTheLockDateAndInsideTheYear) {
    rt::assign(GOGLOBALCONST, "LOCKDATE"_sym, rt::Value::date(rt::ymd_to_day(2024, 5, 31)));
    add_docs({{1, "Locked", 10}}, 20);  // dated 20/05/2024, before the lock date
    ui::TBTABLE& l = open_list();
    Dialog d = list_driver();
    d.key('A', kAlt);
    TDOCFORM& f = form();
    ASSERT_EQ(rt::access(f.OFIRSTDATECONTROL, "NAMESYM"_sym).symbol_value(), "DOCDT"_sym);
    // A new document's date moves past the lock date.
    EXPECT_EQ(text("ODCDOCDT"), "01/06/2024");
    Dialog fd = drive(f);
    struct Case {
        const char* date;
        const char* message;
    };
    const Case refused[] = {{"31/05/2024", "Invalid Date.  Date <= Data Lock Date."},
                            {"01/04/2025", "Invalid Date. Date out of financial year."}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.date);
        expect_box("Error", c.message, gui::test::Box::Ok);
        fd.set("DOCDT", c.date);
        fd.key(gui::VK_TAB);
        EXPECT_TRUE(robot.all_expectations_met());
        EXPECT_EQ(focused(), "DOCDT");
        EXPECT_EQ(text("ODCDOCDT"), c.date);
    }
    fd.set("DOCDT", "31/03/2025");  // the year's last day
    fd.key(gui::VK_TAB);
    EXPECT_EQ(focused(), "PARTY");
    expect_box("Document", "Quit", gui::test::Box::Yes);
    fd.key(gui::VK_ESCAPE);

    // The document dated before the lock date opens with its date locked
    // and cannot be saved.
    d.key(gui::VK_HOME);
    d.key('M', kAlt);
    EXPECT_FALSE(f.LEDITABLE);
    EXPECT_TRUE(ui::truthy(rt::access(f.OFIRSTDATECONTROL, "READONLY"_sym)));
    fd.set("PARTY", "Changed");
    fd.key('O', kAlt);
    EXPECT_EQ(docs(), (std::vector<Doc>{{1, "Locked", 10}}));
    // Removing it is refused too.
    expect_box("Document", "Quit", gui::test::Box::Yes);
    fd.key(gui::VK_ESCAPE);
    expect_box("Document", "Security Check Failed,Can't Delete", gui::test::Box::Ok);
    d.key('R', kAlt);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(l.visible());
    EXPECT_EQ(docs().size(), 1u);
}

TEST_F(Forms, TwoStationsClaimingOneNumberOneGetsItTheOtherIsTold) {
    ASSERT_TRUE(GLOBALOPEN());
    // The other station claims document number 7 and keeps its claim.
    int go[2], done[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(done), 0);
    pid_t other = testkit::spawn([&] {
        GLOBALCLOSE();
        rt::assign(GOGLOBALCONST, "MACHINEID"_sym, rt::Value(rt::padr("PC2", 15)));
        if (!GLOBALOPEN()) return 1;
        rt::Value t = GOGLOBALTABLE;
        rt::Value claimed =
            rt::send(t, "ADDREC"_sym,
                     {rt::Value(rt::padr("PC2", 15)), rt::Value(true), rt::Value("TDOC"), rt::Value(7), rt::Value(t)});
        char c = ui::truthy(claimed) ? 'y' : 'n';
        if (::write(done[1], &c, 1) != 1) return 2;
        if (::read(go[0], &c, 1) != 1) return 3;
        GLOBALCLOSE();
        return 0;
    });
    char c = 0;
    ASSERT_EQ(::read(done[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');

    open_list();
    list_driver().key('A', kAlt);
    TDOCFORM& f = form();
    Dialog fd = drive(f);
    expect_box("Error", "Same Value is being used at other node", gui::test::Box::Ok);
    fd.set("DOCNO", "7");
    fd.key(gui::VK_TAB);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(focused(), "DOCNO");
    EXPECT_EQ(text("ODCDOCNO"), "7");
    // Another number is free.
    fd.set("DOCNO", "8");
    fd.key(gui::VK_TAB);
    EXPECT_EQ(focused(), "DOCDT");
    fd.set("PARTY", "Mine");
    fd.key('O', kAlt);
    EXPECT_EQ(docs(), (std::vector<Doc>{{8, "Mine", 0}}));
    // The next new document takes the next number free in both places.
    EXPECT_EQ(text("ODCDOCNO"), "9");
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    EXPECT_EQ(testkit::wait_for(other), 0);

    // A number already saved: the field refuses it, and OK refuses before
    // anything is written.
    fd.set("PARTY", "Again");
    fd.set("DOCNO", "8");
    expect_box("Error", "Duplicate", gui::test::Box::Ok);
    expect_box("Generate No", "Doc No Not Genereted Properly", gui::test::Box::Ok);
    fd.key('O', kAlt);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(focused(), "DOCNO");
    EXPECT_EQ(text("ODCPARTY"), "Again");
    EXPECT_EQ(docs().size(), 1u);
}

TEST_F(Forms, NoDocumentIsEnteredWhileAToolRunsAndNoToolStartsWhileOneIsOpen) {
    ASSERT_TRUE(GLOBALOPEN());
    add_docs({{1, "Apex Traders", 10}});
    // Another station runs a balance validation.
    testkit::StationHolding other([] {
        static core::MaintenanceLock* lock = new core::MaintenanceLock("Item Balance Validation");
        return lock->held();
    });
    ASSERT_TRUE(other.took());

    ui::TBTABLE& l = open_list();
    expect_box("Warning", "Data maintenance (Item Balance Validation) is running on", gui::test::Box::Ok);
    list_driver().key('A', kAlt);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_FALSE(form().visible());
    EXPECT_TRUE(l.visible());
    expect_box("Warning", "No document can be entered until it has finished.", gui::test::Box::Ok);
    list_driver().key('M', kAlt);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_FALSE(form().visible());
    // Viewing is not entering.
    list_driver().key('V', kAlt);
    EXPECT_TRUE(form().visible());
    drive(form()).key(gui::VK_ESCAPE);
    EXPECT_EQ(other.end(), 0);
    EXPECT_EQ(docs(), (std::vector<Doc>{{1, "Apex Traders", 10}}));

    // The tool has ended: the form opens, and while it is open for entry a
    // tool started by another station is refused.
    list_driver().key('M', kAlt);
    ASSERT_TRUE(form().visible());
    pid_t tool = testkit::spawn([] {
        core::MaintenanceLock lock("Item Balance Validation");
        return lock.held() ? 1 : lock.refusal().find("Documents are open") == 0 ? 0 : 2;
    });
    EXPECT_EQ(testkit::wait_for(tool), 0);
    drive(form()).set("PARTY", "Apex Traders Ltd");
    drive(form()).key('O', kAlt);
    EXPECT_FALSE(form().visible());
    EXPECT_EQ(docs(), (std::vector<Doc>{{1, "Apex Traders Ltd", 10}}));
    // Saved and left: the tool can run.
    pid_t later = testkit::spawn([] { return core::MaintenanceLock("Item Balance Validation").held() ? 0 : 1; });
    EXPECT_EQ(testkit::wait_for(later), 0);
}

// A station whose number table is not open (another station holds it
// alone, or it could not be opened) still takes the document hold: its
// form does not open for entry while a tool runs.
TEST_F(Forms, WithoutTheNumberTableNoDocumentIsEnteredWhileAToolRuns) {
    add_docs({{1, "Apex Traders", 10}});
    GLOBALCLOSE();
    testkit::StationHolding other([] {
        static core::MaintenanceLock* lock = new core::MaintenanceLock("Year closing");
        return lock->held();
    });
    ASSERT_TRUE(other.took());
    open_list();
    expect_box("Warning", "Data maintenance (Year closing) is running on", gui::test::Box::Ok);
    list_driver().key('A', kAlt);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_FALSE(form().visible());
    EXPECT_EQ(other.end(), 0);
    EXPECT_EQ(docs(), (std::vector<Doc>{{1, "Apex Traders", 10}}));
}

TEST_F(Forms, TheLogKeepsOneRowPerNewStateOfALoggedDocument) {
    add_docs({{3, "Logged", 50}});
    rt::send(rt::Value(rt::create("TRNLOG"_sym, {rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(),
                                                 rt::Value(), rt::Value(), rt::Value(2)})),
             "CLOSE"_sym);
    ui::TBTABLE& l = open_list();
    Dialog d = list_driver();
    auto log_rows = [&] { return testkit::trnlog_rows(dir); };
    // Without CREATELOGENTRY nothing is logged.
    d.key('M', kAlt);
    TDOCFORM& f = form();
    EXPECT_TRUE(log_rows().empty());
    Dialog fd = drive(f);
    fd.key('C', kAlt);
    f.CREATELOGENTRY = true;
    // Opened for change: the image before ("M"), also when left with Cancel.
    d.key('M', kAlt);
    fd.key('C', kAlt);
    EXPECT_EQ(log_rows(), (std::vector<std::string>{"TDOC/3/M"}));
    // Saved unchanged: no further row; saved changed: a second "M".
    d.key('M', kAlt);
    fd.key('O', kAlt);
    EXPECT_EQ(log_rows().size(), 1u);
    d.key('M', kAlt);
    fd.set("AMT", "75");
    fd.key('O', kAlt);
    EXPECT_EQ(log_rows(), (std::vector<std::string>{"TDOC/3/M", "TDOC/3/M"}));
    // Removed: an "R" row.
    d.key('R', kAlt);
    fd.key('D', kAlt);
    EXPECT_EQ(log_rows().back(), "TDOC/3/R");
    // A new document under a number never logged: no row; under the
    // removed number: an "A" row.
    size_t before = log_rows().size();
    d.key('A', kAlt);
    fd.set("DOCNO", "4");
    fd.key(gui::VK_TAB);
    fd.set("PARTY", "Fresh");
    fd.key('O', kAlt);
    EXPECT_EQ(log_rows().size(), before);
    fd.set("DOCNO", "3");
    fd.key(gui::VK_TAB);
    fd.set("PARTY", "Reborn");
    fd.key('O', kAlt);
    EXPECT_EQ(log_rows().back(), "TDOC/3/A");
    expect_box("Document", "Quit", gui::test::Box::Yes);
    fd.key(gui::VK_ESCAPE);
    EXPECT_TRUE(l.visible());
}

TEST_F(Forms, UnsavedChangesAreAskedAboutOnClose) {
    add_docs({{1, "Kept", 10}});
    open_list();
    list_driver().key('M', kAlt);
    TDOCFORM& f = form();
    Dialog fd = drive(f);
    fd.set("PARTY", "Typed but not saved");
    // The close box: "Quit"? No keeps the form and the typing.
    expect_box("Document", "Quit", gui::test::Box::No);
    fd.close();
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(text("ODCPARTY"), "Typed but not saved");
    // Yes leaves without saving.
    expect_box("Document", "Quit", gui::test::Box::Yes);
    fd.close();
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(docs(), (std::vector<Doc>{{1, "Kept", 10}}));
}

TEST_F(Forms, ARecordLockedByAnotherStationIsNotWrittenAndTheTypingStays) {
    add_docs({{1, "Shared", 10}});
    // Another station locks record 1.
    int hold[2], release[2];
    ASSERT_EQ(::pipe(hold), 0);
    ASSERT_EQ(::pipe(release), 0);
    std::string path = dir.file("TDOC.DBF");
    pid_t other = testkit::spawn([&] {
        auto t = dbf::Table::open(path, true, false);
        if (!t->lock_record(1, 1)) return 1;
        char c = 'h';
        if (::write(hold[1], &c, 1) != 1) return 2;
        if (::read(release[0], &c, 1) != 1) return 3;
        return 0;
    });
    char c;
    ASSERT_EQ(::read(hold[0], &c, 1), 1);

    open_list();
    list_driver().key('M', kAlt);
    TDOCFORM& f = form();
    Dialog fd = drive(f);
    fd.set("PARTY", "Changed here");
    expect_box("Network Error", "Keep Trying to lock record ?", gui::test::Box::No);
    expect_box("Mrwl Log Error", "Transaction not Saved properly", gui::test::Box::Ok);
    fd.key('O', kAlt);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(text("ODCPARTY"), "Changed here");
    EXPECT_EQ(docs(), (std::vector<Doc>{{1, "Shared", 10}}));
    // The other station lets go: the same OK now saves.
    ASSERT_EQ(::write(release[1], "r", 1), 1);
    EXPECT_EQ(testkit::wait_for(other), 0);
    fd.key('O', kAlt);
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(docs(), (std::vector<Doc>{{1, "Changed here", 10}}));
}

TEST_F(Forms, AValueTooWideForItsFieldIsRefusedAndTheTableKeepsItsValue) {
    add_docs({{1, "Narrow", 10}});
    open_list();
    list_driver().key('M', kAlt);
    TDOCFORM& f = form();
    Dialog fd = drive(f);
    fd.set("PARTY", "Typed too");
    fd.set("AMT", "1234567.50");  // the edit takes it; the table's eight places hold 99999.99 at most
    fd.key(gui::VK_TAB);
    expect_box("Error", "Invalid Value in Amount Field", gui::test::Box::Ok);
    fd.key('O', kAlt);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(focused(), "AMT");
    EXPECT_EQ(text("ODCPARTY"), "Typed too");
    EXPECT_EQ(docs(), (std::vector<Doc>{{1, "Narrow", 10}}));
    // A value that fits is saved.
    fd.set("AMT", "99999.99");
    fd.key('O', kAlt);
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(docs(), (std::vector<Doc>{{1, "Typed too", 99999.99}}));
}

TEST_F(Forms, WithTheScreenResolutionSettingEachRecordShownRefontsTheControls) {
    add_docs({{1, "Font", 10}});
    open_list();
    list_driver().key('M', kAlt);
    auto face = [&](const char* member) { return gui::to_fontspec(rt::access(form().ctl(member), "FONT"_sym)); };
    EXPECT_NE(face("ODCPARTY").face, "Microsoft Sans Serif");
    drive(form()).key('C', kAlt);
    rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, rt::Value(true));
    list_driver().key('M', kAlt);
    for (const char* m : {"ODCDOCNO", "ODCPARTY"}) {
        EXPECT_EQ(face(m).face, "Microsoft Sans Serif") << m;
        EXPECT_EQ(face(m).point_size, 10) << m;
        EXPECT_FALSE(face(m).bold) << m;
        // Each follows a resize of its window in proportion.
        EXPECT_EQ(rt::access(form().ctl(m), "OWNERALIGNMENT"_sym).as_long(), 0xFF80) << m;
    }
    // A form that keeps its own fonts says so.
    drive(form()).key('C', kAlt);
    gui::FontSpec courier;
    courier.face = "Courier New";
    rt::Value plain = gui::make_font(courier);
    rt::assign(form().ctl("ODCAMT"), "FONT"_sym, plain);
    form().LSETRESOLUTION = false;
    list_driver().key('M', kAlt);
    EXPECT_EQ(face("ODCAMT").face, "Courier New");
}

TEST_F(Forms, EachOpenFormHasItsOwnIdentityInTheNumberTableUntilItGoes) {
    ASSERT_TRUE(GLOBALOPEN());
    auto identities = [&] {
        std::vector<std::string> out;
        auto a = dbf::WorkArea::open(dir.file("GLOBAL.DBF"), dbf::OpenOptions{true, true, false, "GCHECK"});
        for (a->go_top(); !a->eof(); a->skip(1))
            if (std::string(a->get(1).string_value()) == "A" && std::string(a->get(3).string_value()) == "GLBMI") {
                EXPECT_EQ(rt::alltrim(std::string(a->get(4).string_value())), "TDOC-WINDOW");
                out.push_back(std::string(a->get(2).string_value()));
            }
        a->close();
        return out;
    };
    open_list();
    list_driver().key('A', kAlt);
    std::string first = form().MACHINEID;
    // A second copy of the list and its form on the same computer.
    rt::Ref<TDOCLIST> other = make<TDOCLIST>("TDOCLIST");
    rt::send(*other, "SHOW"_sym);
    Dialog od = drive(*other);
    od.focus("BROWSER");
    od.key('A', kAlt);
    auto* second = ui::as<TDOCFORM>(other->TBWINDOW);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->MACHINEID, first);
    EXPECT_EQ(second->MACHINEID.substr(0, 13), first.substr(0, 13));
    EXPECT_EQ(first.substr(0, 13), rt::padr("PC1", 13));
    auto ids = identities();
    std::sort(ids.begin(), ids.end());
    std::vector<std::string> both{first, second->MACHINEID};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(ids, both);
    // The second list closes with its form: its identity goes.
    rt::send(rt::Value(second), "HIDE"_sym);
    other->TBEXIT({});
    EXPECT_EQ(identities(), std::vector<std::string>{first});
}

TEST_F(Forms, PlainFormKeysRunTheirCommandsOnlyAsTheirButtonsAllow) {
    add_docs({{1, "Keyed", 10}, {2, "Second", 20}});
    ui::TBTABLE& l = open_list();
    Dialog d = list_driver();
    d.key('M', kAlt);
    TDOCFORM& f = form();
    Dialog fd = drive(f);
    auto docno = [&] { return ui::as<gui::Element>(f.ctl("ODCDOCNO")); };
    // F2 unlocks the number for a super user and locks it again; Shift+F2 does nothing.
    EXPECT_FALSE(docno()->enabled());
    fd.key(gui::VK_F2, gui::test::kShift);
    EXPECT_FALSE(docno()->enabled());
    fd.key(gui::VK_F2);
    EXPECT_TRUE(docno()->enabled());
    fd.key(gui::VK_F2);
    EXPECT_FALSE(docno()->enabled());
    fd.key(gui::VK_F2);
    EXPECT_TRUE(docno()->enabled());
    // Alt+F9 is no Alt+X; Page Down saves a plain form (and relocks).
    fd.set("PARTY", "Paged");
    fd.key(gui::VK_F9, kAlt);
    EXPECT_TRUE(f.visible());
    fd.key(gui::VK_NEXT);
    EXPECT_FALSE(f.visible());
    EXPECT_FALSE(docno()->enabled());
    EXPECT_EQ(docs()[0], (Doc{1, "Paged", 10}));
    // Delete mode: Alt+O saves nothing, Alt+F10 counts as Alt+Y and deletes.
    d.key(gui::VK_DOWN);
    d.key('R', kAlt);
    EXPECT_TRUE(f.LDELETEMODE);
    fd.key('O', kAlt);
    EXPECT_TRUE(f.visible());
    fd.key(gui::VK_F2);
    EXPECT_FALSE(docno()->enabled());
    fd.key(gui::VK_F10, kAlt);
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(docs(), (std::vector<Doc>{{1, "Paged", 10}}));
    EXPECT_TRUE(l.visible());
    // View mode: Alt+E closes the form and its list.
    d.key('V', kAlt);
    EXPECT_TRUE(f.LVIEWMODE);
    fd.key('E', kAlt);
    EXPECT_FALSE(l.alive());
}

TEST_F(Forms, ARightClickOnAnEditShowsTheFormsMenuAndItsItemRuns) {
    add_docs({{1, "Kept", 10}});
    open_list();
    list_driver().key('M', kAlt);
    TDOCFORM& f = form();
    Dialog fd = drive(f);
    fd.set("PARTY", "Changed by the menu");
    // The edit has no menu of its own: the form's comes up. Esc runs
    // nothing and keeps the typing.
    robot.leave_popup();
    fd.right_click("PARTY");
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(text("ODCPARTY"), "Changed by the menu");
    ASSERT_EQ(robot.popups().size(), 1u);
    EXPECT_EQ(robot.popups()[0].owner, "TDOCFORM");
    EXPECT_EQ(robot.popups()[0].captions, (std::vector<std::string>{"Ok", "Cancel"}));
    // Ok saves the record like the form's own Ok.
    robot.choose_popup("Ok");
    fd.right_click("PARTY");
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(docs(), (std::vector<Doc>{{1, "Changed by the menu", 10}}));
}

#ifdef VRQ_CHECKED
// A form class that put the form into a second mode on top of append mode:
// the checked build stops at the next change of the form's state.
TEST_F(Forms, TheCheckedBuildStopsAFormInTwoModesAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    open_list();
    Dialog d = list_driver();
    d.key('A', kAlt);
    TDOCFORM& f = form();
    ASSERT_TRUE(f.LAPPENDMODE);
    EXPECT_DEATH(
        {
            f.LVIEWMODE = true;
            rt::send(rt::Value(&f), "TBCANCEL"_sym);
        },
        "more than one mode: append view");
}
#endif
