// The designers' lookup edits over rows built in memory: the table files
// without COMPANY, the class lists, the pick list sorted by the key field,
// a typed name found or refused, and the array functions.
#include "ui/picklists/designerlookups.h"

#include "platform/gui/arrayserver.h"
#include "platform/gui/event.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/functions.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/picklists/names.cls.h"
#include "ui/picklists/testkit.h"
#include "ui/windecl.h"

namespace plc = names::ui_picklists::cls;
namespace uic = names::ui_controls::cls;

using namespace picktest;

namespace {

// A designer window with a file, a field-spec and a field lookup, followed by a plain quantity
// edit. NOTE is a field for ARRAYVALPUT to write to.
class DESIGNWIN : public ui::TBDATAWINDOW {
    RT_CLASS(DESIGNWIN)
public:
    rt::Value NOTE;
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        rt::Value fields = ui::control(*this, "ODCFIELD"_sym);
        rt::Array rows;
        // The names are deliberately out of alphabetical order, so a list that was not sorted
        // would show.
        for (const char* f : {"PDNAME", "BHNO", "PDCODE"})
            rows.add(Value(rt::Array{Value("PRODUCT "), Value(f), Value("C"), Value(10), Value(0), Value("")}));
        // This has to come before CREATETABLE, because the pick list copies its rows from the
        // edit's ADATA into a server when it is initialised.
        rt::assign(fields, "ADATA"_sym, Value(rows));
        for (rt::Symbol m : {"ODCFILE"_sym, "ODCSPEC"_sym, "ODCFIELD"_sym})
            rt::send(ui::control(*this, m), "CREATETABLE"_sym);
        finish(kWindow, a);
        return rt::Value();
    }
    // Validates the edit that loses the focus and ignores the one that gains it, so a Tab in a
    // test checks the field being left.
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override {
        auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        if (f && f->gotfocus) return rt::Value();
        ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
        return LASTCONTROLVALIDATION({f ? f->control : rt::Value(), rt::Value(false), rt::Value(this)});
    }
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCFILE", &plc::FILESLE, gui::ControlKind::Edit, "", {40, 4, 60, 12}, 0, "File"},
        {101, "ODCSPEC", &plc::FIELDSPECSLE, gui::ControlKind::Edit, "", {40, 20, 120, 12}, 0, "Spec"},
        {102, "ODCFIELD", &plc::FIELDSLE, gui::ControlKind::Edit, "", {40, 36, 60, 12}, 0, "Field"},
        {103, "ODCQTY", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 52, 40, 12}, 0, "Qty"},
    };
    static constexpr ui::WindowDecl kWindow{"DesignWin", {0, 0, 200, 70}, "Design", {"MS Shell Dlg", 8}, kControls};
};

class DesignerLookups : public PickFixture {
protected:
    rt::Ref<DESIGNWIN> win;
    void TearDown() override {
        if (win && win->alive()) rt::send(*win, "DESTROY"_sym);
        PickFixture::TearDown();
    }
    // Called by each test and not from a SetUp, so that the array functions can be tried before
    // there is a window. TearDown allows for win never having been set.
    void open() {
        DESIGNWIN::static_class();
        win = make<DESIGNWIN>("DESIGNWIN");
        rt::send(*win, "SHOW"_sym);
    }
    Value edit(const char* m) { return ui::control(*win, rt::Symbol(m)); }
    // Gives the first element of each row untrimmed, so the checks see the padding as well.
    static std::vector<std::string> keys(const Value& data) {
        std::vector<std::string> out;
        for (const Value& r : data.array_value()) out.push_back(rt::string_or_text(r.array_value().get(1)));
        return out;
    }
};

}  // namespace

const rt::Class& DESIGNWIN::static_class() {
    // Declaring NOTE as an ivar makes it known by its symbol, which is how ARRAYVALPUT assigns it.
    static const rt::Class& c = ui::window_class<DESIGNWIN>("DESIGNWIN", ui::TBDATAWINDOW::static_class(), kWindow)
                                    .ivar("NOTE", &DESIGNWIN::NOTE)
                                    .build();
    return c;
}

TEST_F(DesignerLookups, ArrayValIndexesUntilANilIndex) {
    Value a(rt::Array{Value(rt::Array{Value("x")}), Value(rt::Array{Value("p"), Value("q"), Value("r")})});
    EXPECT_EQ(rt::string_or_text(rt::call_function("ARRAYVAL"_sym, {a, Value(2), Value(1)})), "p");
    // The NIL in second place ends the indexing, so the 3 after it is not used and the whole
    // second row of three comes back.
    Value whole = rt::call_function("ARRAYVAL"_sym, {a, Value(2), Value(), Value(3)});
    ASSERT_TRUE(whole.is_array());
    EXPECT_EQ(whole.array_value().size(), 3u);
    open();
    // Positions 2 and 3 pick "r", which arrives in the window's NOTE.
    rt::call_function("ARRAYVALPUT"_sym, {Value(win), Value("NOTE"_sym), a, Value(2), Value(3)});
    EXPECT_EQ(rt::string_or_text(win->NOTE), "r");
}

TEST_F(DesignerLookups, TheListsHoldTheProgramsTablesAndClasses) {
    open();
    std::vector<std::string> files = keys(rt::access(edit("ODCFILE"), "ADATA"_sym));
    ASSERT_FALSE(files.empty());
    for (const std::string& f : files) {
        EXPECT_NE(f, "COMPANY ");
        EXPECT_GE(f.size(), 8u) << f;
    }
    EXPECT_NE(std::find(files.begin(), files.end(), "PRODUCT "), files.end());
    std::vector<std::string> specs = keys(rt::access(edit("ODCSPEC"), "ADATA"_sym));
    EXPECT_NE(std::find(specs.begin(), specs.end(), rt::padr("CHARACTER10", 40)), specs.end());
    // Created directly, with no entry in kControls and no CREATETABLE: PREINIT alone fills the
    // rows of a class list. The test destroys the edit itself at the end.
    Value act(rt::create("ACTCLASSSLE"_sym, {Value(win), Value(150)}));
    std::vector<std::string> classes = keys(rt::access(act, "ADATA"_sym));
    for (const char* c : {"ARRAYSLE", "FILESLE", "EDOCTORCODESLE", "EBATCHARRPXSLE"})
        EXPECT_NE(std::find(classes.begin(), classes.end(), rt::padr(c, 40)), classes.end()) << c;
    rt::send(act, "DESTROY"_sym);
}

TEST_F(DesignerLookups, ThePickListIsSortedByTheKeyAndATypedNameIsChecked) {
    open();
    Dialog d = drive(*win);
    d.focus("FIELD");
    d.key(gui::VK_F4);
    robot.run_until_idle();
    auto* list = ui::as<ui::TBTABLE>(rt::access(edit("ODCFIELD"), "TBTABLE"_sym));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->visible());
    // The rows went in as PDNAME, BHNO, PDCODE and come out by field name.
    EXPECT_EQ(column_texts(list->server(), "FIELDNAME"), (std::vector<std::string>{"BHNO", "PDCODE", "PDNAME"}));
    rt::send(list->server(), "GOTOP"_sym);
    // One step down from the top is the second name in sorted order, PDCODE, and Alt+S takes it
    // into the edit.
    drive(*list).key(gui::VK_DOWN);
    drive(*list).key('S', gui::test::kAlt);
    robot.run_until_idle();
    EXPECT_EQ(rt::rtrim(d.text("FIELD")), "PDCODE");

    // Known name first: leaving the edit moves on to the next field.
    rt::assign(edit("ODCSPEC"), "VALUE"_sym, Value("CHARACTER10"));
    d.focus("SPEC");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "FIELD");
    rt::assign(edit("ODCSPEC"), "VALUE"_sym, Value("NOSUCHSPEC"));
    d.focus("SPEC");
    d.type("\t");
    robot.run_until_idle();
    // A name the list does not hold is refused, so the focus does not reach the next field.
    EXPECT_NE(d.focus_name(), "FIELD");
    auto* specs = ui::as<ui::TBTABLE>(rt::access(edit("ODCSPEC"), "TBTABLE"_sym));
    // The refusal may have opened the pick list. It is closed with Esc so that the keys that
    // follow go to the window.
    if (specs && specs->visible()) drive(*specs).type("\x1b");
    robot.run_until_idle();
    // With ALLOWNEW any text passes.
    rt::assign(edit("ODCSPEC"), "ALLOWNEW"_sym, Value(true));
    rt::assign(edit("ODCSPEC"), "VALUE"_sym, Value("NOSUCHSPEC"));
    d.focus("SPEC");
    d.type("\t");
    robot.run_until_idle();
    // The text refused above now passes, since TBSEEK answers true without looking for a row.
    EXPECT_EQ(d.focus_name(), "FIELD");
}
