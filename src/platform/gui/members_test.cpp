// Members the window framework assigns and reads by name on grids, controls
// and data windows, and what they do: colours and modes of the grid kept,
// the active control, the data-aware load and unload, a window made modal
// over its siblings or brought to the top, and a data window owned by a
// dialog running as a dialog itself.
#include <gtest/gtest.h>

#include "platform/gui/arrayserver.h"
#include "platform/gui/control.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/dialog.h"
#include "platform/gui/grid.h"
#include "platform/gui/model.h"
#include "platform/gui/registry.h"
#include "platform/gui/resource.h"
#include "platform/gui/robot.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/functions.h"

using namespace gui;
using gui::test::Dialog;
using gui::test::Match;
using gui::test::Robot;

namespace members_test {

// The table utility's window: hears its tree view's events.
class TREEOWNER : public DIALOGWINDOW {
    RT_CLASS(TREEOWNER)
public:
    // Events in the order they arrive, all in one list, so a test can check their sequence as well
    // as their number.
    std::vector<std::string> heard;
    // Returns an empty value so that each handler below can record its event and answer in one
    // expression.
    rt::Value on(const char* what) {
        heard.push_back(what);
        return rt::Value();
    }
};

const rt::Class& TREEOWNER::static_class() {
    using T = TREEOWNER;
    // The owner is told by member name, so the handlers are registered under the names the tree
    // view sends.
    static const rt::Class& c =
        rt::ClassDef<T>("TREEOWNER", DIALOGWINDOW::static_class())
            .creatable()
            .method("TREEVIEWSELECTIONCHANGED", reg::Method<T>([](T& t, rt::Args) { return t.on("changed"); }))
            .method("TREEVIEWMOUSEBUTTONDOUBLECLICK", reg::Method<T>([](T& t, rt::Args) { return t.on("double"); }))
            .method("TREEVIEWKEYDOWN", reg::Method<T>([](T& t, rt::Args) { return t.on("key"); }))
            .build();
    return c;
}

// The names PNAME and PACTIVE are also field names of the server in the load and unload test;
// renaming one here breaks that link. The layout must be added before a window is created from it.
void add_member_layouts() {
    resources().add(DialogTemplate("MemberForm", 0, 0, 200, 100)
                        .control(100, ControlKind::Edit, "", 5, 5, 80, 12)
                        .named("PNAME")
                        .control(101, ControlKind::CheckBox, "Active", 5, 20, 60, 10)
                        .named("PACTIVE")
                        .custom(102, "BBROWSER", "", 5, 35, 190, 60)
                        .named("GRID"));
}

// Creates the window by class name, as a program does. The owner decides how it behaves: none, the
// shell, or a dialog, which makes it modal.
rt::Ref<DATAWINDOW> data_window(const rt::Value& owner) {
    rt::Ref<DATAWINDOW> w = rt::ref_cast<DATAWINDOW>(rt::create("DATAWINDOW"_sym, {owner, rt::Value("MemberForm")}));
    return w;
}

}  // namespace members_test

using namespace members_test;

TEST(FrameworkMembers, GridSetUpAssignsAndReadsByName) {
    Robot r;
    register_classes();
    rt::register_library();
    add_member_layouts();
    rt::Ref<DATAWINDOW> w = data_window(rt::Value());
    // Builds the controls without showing the window, so the grid can be looked up and set first.
    w->build_layout_controls();
    CONTROL* g = w->control("GRID"_sym);
    ASSERT_TRUE(dynamic_cast<BBROWSER*>(g));
    rt::Value grid(g);
    rt::assign(grid, "VERTICALSCROLLBARMODE"_sym, rt::Value(2));
    rt::assign(grid, "CURRENTFOREGROUND"_sym, make_color(rgb(255, 255, 255)));
    rt::assign(grid, "CURRENTBACKGROUND"_sym, make_color(rgb(0, 0, 128)));
    rt::assign(grid, "INACTIVESELECTEDBACKGROUND"_sym, make_color(rgb(192, 192, 192)));
    rt::assign(grid, "INACTIVESELECTEDFOREGROUND"_sym, make_color(rgb(0, 0, 0)));
    rt::assign(grid, "EXISTROWSWITHVARIABLEHEIGHT"_sym, rt::Value(true));
    // The three members read back cover a number, a colour and a logical.
    EXPECT_EQ(rt::access(grid, "VERTICALSCROLLBARMODE"_sym).long_value(), 2);
    EXPECT_EQ(to_colorref(rt::access(grid, "INACTIVESELECTEDBACKGROUND"_sym)), rgb(192, 192, 192));
    EXPECT_TRUE(rt::access(grid, "EXISTROWSWITHVARIABLEHEIGHT"_sym).logical_value());
    // A grid with no rows: top, bottom and end of file are one number.
    rt::Array structure{rt::Value(rt::Array{"PNAME", "C", 10, 0})};
    // One field and no rows, which makes the grid empty once it uses this server.
    rt::Value empty(rt::create("BARRAYSERVER"_sym, {rt::Value(structure)}));
    rt::send(grid, "USE"_sym, {empty});
    // The three numbers are compared with each other and not with a constant, so the test does not
    // fix which number an empty grid reports.
    long top = rt::access(grid, "TBITOPRECNO"_sym).long_value();
    EXPECT_EQ(rt::access(grid, "TBIBOTTOMRECNO"_sym).long_value(), top);
    EXPECT_EQ(rt::access(grid, "TBIEOFRECNO"_sym).long_value(), top);

    // ISACTIVE: the control holds the focus.
    rt::send(*w, "SHOW"_sym);
    Dialog d = r.driver(*w);
    // The focus goes to another control first, so that ISACTIVE is seen both false and true.
    d.focus("PNAME");
    EXPECT_FALSE(rt::access(grid, "ISACTIVE"_sym).logical_value());
    d.focus("GRID");
    EXPECT_TRUE(rt::access(grid, "ISACTIVE"_sym).logical_value());
    // The window counts as active while one of its controls holds the focus.
    EXPECT_TRUE(rt::access(*w, "ISACTIVE"_sym).logical_value());
    rt::send(*w, "DESTROY"_sym);
}

// A round trip: the server's record is loaded into the controls, one control is changed, and the
// change is unloaded into the server.
TEST(FrameworkMembers, DataAwareControlsLoadAndUnloadTheServer) {
    Robot r;
    register_classes();
    rt::register_library();
    add_member_layouts();
    rt::Ref<DATAWINDOW> w = data_window(rt::Value());
    rt::assign(*w, "DATAAWARE"_sym, rt::Value(true));
    EXPECT_TRUE(rt::access(*w, "DATAAWARE"_sym).logical_value());
    w->build_layout_controls();
    rt::Array structure{rt::Value(rt::Array{"PNAME", "C", 10, 0}), rt::Value(rt::Array{"PACTIVE", "L", 1, 0})};
    // One record, with its values in the order of the structure: the text, then the logical.
    rt::Value server(rt::create(
        "BARRAYSERVER"_sym,
        {rt::Value(structure), rt::Value(rt::Array{rt::Value(rt::Array{rt::Value("Dolo"), rt::Value(true)})})}));
    rt::send(*w, "USE"_sym, {server});
    // True loads from the server into the controls; false, further down, writes the controls back.
    rt::send(*w, "LOADUNLOADDATA"_sym, {rt::Value(true)});
    EXPECT_EQ(w->control("PNAME"_sym)->value().to_text(), "Dolo");
    EXPECT_TRUE(w->control("PACTIVE"_sym)->value().logical_value());
    w->control("PNAME"_sym)->assign_value(rt::Value("Crocin"));
    rt::send(*w, "LOADUNLOADDATA"_sym, {rt::Value(false)});
    // Read from the server and not from the control, which would hold the new text even if nothing
    // had been unloaded.
    EXPECT_EQ(rt::send(server, "FIELDGET"_sym, {rt::Value("PNAME")}).to_text(), "Crocin");
    rt::send(*w, "DESTROY"_sym);
}

TEST(FrameworkMembers, ModalOverSiblingsToTopAndDataWindowsOwnedByADialog) {
    Robot r;
    register_classes();
    rt::register_library();
    add_member_layouts();
    rt::Ref<rt::Object> frame = rt::create("SHELLWINDOW"_sym, {rt::Value()});
    rt::send(*frame, "SHOW"_sym);
    rt::Ref<DATAWINDOW> a = data_window(rt::Value(frame));
    rt::Ref<DATAWINDOW> b = data_window(rt::Value(frame));
    rt::send(*a, "SHOW"_sym);
    rt::send(*b, "SHOW"_sym);
    // Stops the test here if the parents differ, since the checks that follow are about siblings.
    ASSERT_EQ(a->parent(), b->parent());

    // SETMODAL: the sibling takes no input until it is switched off or the
    // window ends.
    rt::send(*a, "SETMODAL"_sym, {rt::Value(true)});
    EXPECT_FALSE(b->enabled());
    rt::send(*a, "SETMODAL"_sym, {rt::Value(false)});
    EXPECT_TRUE(b->enabled());
    // This time the window is destroyed without SETMODAL being switched off, and the sibling must
    // be enabled again all the same.
    rt::send(*a, "SETMODAL"_sym);
    rt::send(*a, "DESTROY"_sym);
    EXPECT_TRUE(b->enabled());

    // TOTOP: in front of its siblings and active.
    rt::Ref<DATAWINDOW> c = data_window(rt::Value(frame));
    // Shown after b, so b is not the last window shown when TOTOP is sent to it.
    rt::send(*c, "SHOW"_sym);
    rt::send(*b, "TOTOP"_sym);
    // The last child is the one in front.
    EXPECT_EQ(b->parent()->children().back(), b.get());
    EXPECT_EQ(model().active_window(), b.get());

    // A data window owned by a dialog is modal on its own.
    rt::Ref<rt::Object> dlg =
        rt::create("DIALOGWINDOW"_sym, {rt::Value(frame), rt::Value("MemberForm"), rt::Value(false)});
    rt::send(*dlg, "SHOW"_sym);
    rt::Ref<DATAWINDOW> inner = data_window(rt::Value(dlg));
    // Known before the window is shown: having the dialog as owner is enough.
    EXPECT_TRUE(inner->dialog_mode());
    // The checks in the handler would be skipped without a failure if it never ran, so this flag
    // is tested afterwards.
    bool ran = false;
    // Set up before SHOW, which runs the modal loop and does not come back until that has ended.
    r.on_modal(Match::cls("DATAWINDOW"), [&](Dialog& d) {
        ran = true;
        EXPECT_TRUE(model().in_modal(d.window()));
        // The owning dialog takes no input while the inner window runs; after SHOW returns it must
        // be enabled again.
        EXPECT_FALSE(dynamic_cast<WINDOW&>(*dlg).enabled());
        // Hiding the window from within its own loop ends the loop.
        rt::send(d.window(), "HIDE"_sym);
    });
    rt::send(*inner, "SHOW"_sym);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(dynamic_cast<WINDOW&>(*dlg).enabled());
    rt::send(*frame, "DESTROY"_sym);
}

TEST(FrameworkMembers, ATreeViewTellsItsOwner) {
    Robot r;
    register_classes();
    // Registers the test's own class, so that it can be created by name below.
    TREEOWNER::static_class();
    resources().add(DialogTemplate("TreeForm", 0, 0, 120, 100)
                        .control(100, ControlKind::TreeView, "", 5, 5, 110, 90)
                        .named("TREE"));
    rt::Ref<TREEOWNER> w =
        rt::ref_cast<TREEOWNER>(rt::create("TREEOWNER"_sym, {rt::Value(), rt::Value("TreeForm"), rt::Value(false)}));
    w->build_layout_controls();
    CONTROL* tree = w->control("TREE"_sym);
    ASSERT_TRUE(dynamic_cast<TREEVIEW*>(tree));
    // Three items, so that two steps down still end inside the list.
    for (const char* t : {"Tables", "ITEMS", "PARTY"}) rt::send(*tree, "ADDITEM"_sym, {rt::Value(t)});
    rt::send(*w, "SHOW"_sym);
    Dialog d = r.driver(*w);
    d.focus("TREE");
    // Nothing is selected at first: the first Down goes to item 1, the second to item 2.
    d.key(VK_DOWN);
    d.key(VK_DOWN);
    EXPECT_EQ(rt::access(*tree, "SELECTEDITEM"_sym).long_value(), 2);
    d.double_click("TREE");
    // Each key press is heard before the selection change it causes. The double click adds no
    // "changed", and comparing the whole list also catches any extra event.
    std::vector<std::string> want{"key", "changed", "key", "changed", "double"};
    EXPECT_EQ(w->heard, want);
    rt::send(*w, "DESTROY"_sym);
}
