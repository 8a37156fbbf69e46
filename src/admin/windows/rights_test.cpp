// The menu-rights editor on the headless backend: the supervisor check,
// a user's menu shown with the barred items ticked, toggling, the bulk
// buttons, copying another user's rights, saving, and the main window's new
// menu that bars the stored items.
#include "admin/windows/rights.h"

#include <gtest/gtest.h>

#include <memory>

#include "admin/windows/register.h"
#include "admin/urfile.h"
#include "admin/urmenu.h"
#include "admin/windows/usercommands.h"
#include "admin/windows/userlist.h"
#include "admin/users.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/register.h"
#include "platform/gui/control.h"
#include "platform/gui/listbox.h"
#include "platform/gui/menu.h"
#include "platform/gui/resource.h"
#include "platform/gui/robot.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/framework/mainmenu.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/tablesle.h"
#include "ui/windecl.h"
#include "ui/register.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/testkit.h"

namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using gui::test::Dialog;
using gui::test::Match;
using gui::test::Robot;
using rt::Value;

namespace {

// A main menu of three items, small enough to check each tick by hand. INIT passes the base class
// the name of a menu template that SetUp adds to the resources, so SetUp has to add it before it
// creates this menu.
class RIGHTSTESTMENU : public ui::TBMAINMENU {
    RT_CLASS(RIGHTSTESTMENU)
public:
    rt::Value INIT(rt::Args) override {
        ui::TBMAINMENU::INIT({Value("RightsTestMenu")});
        // The ids must be those of the template's items. Item 150, for example, gets the symbol
        // CMD150 and the caption "Item 150", and its id appears in the stored rights as "00150".
        for (int id : {100, 150, 200})
            REGISTERITEM({Value(id),
                          gui::make_hyperlabel(rt::Symbol("CMD" + std::to_string(id)), "Item " + std::to_string(id))});
        rt::send(*this, "SETAUTOUPDATE"_sym, {Value(1)});
        return Value();
    }
};
const rt::Class& RIGHTSTESTMENU::static_class() {
    // The static makes the registration happen once per process, although SetUp calls
    // static_class() before each test.
    static const rt::Class& c =
        rt::ClassDef<RIGHTSTESTMENU>("RIGHTSTESTMENU", ui::TBMAINMENU::static_class()).creatable().build();
    return c;
}

// The frame with the user commands and the user table accessor.
class RIGHTSTESTMAIN : public gui::SHELLWINDOW {
    RT_CLASS(RIGHTSTESTMAIN)
};
const rt::Class& RIGHTSTESTMAIN::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        const rt::Class& k =
            rt::ClassDef<RIGHTSTESTMAIN>("RIGHTSTESTMAIN", gui::SHELLWINDOW::static_class())
                .creatable()
                .method("GETUSERTABLE", std::function<Value(RIGHTSTESTMAIN&, rt::Args)>(
                                            [](RIGHTSTESTMAIN&, rt::Args a) { return admin::open_user_table(a[0]); }))
                .build();
        // Done inside the static's initializer, so the commands are added once and not again for
        // each test. The tests reach the window by message, as with USEROPTIONSELECTION or
        // CHECKLOGTBL.
        admin::add_main_window_commands(k);
        return k;
    }();
    return c;
}

// Gives each test a company directory of its own, a robot that drives the windows, a log of the
// message boxes and a shown main window with ADMIN logged in as supervisor. Tests switch roles by
// assigning CUSERCODE, USERSUPER or SUPERPWD on the global object, which SetUp makes anew each
// time.
class Rights : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the settings scope outlives the directory that
    // default_dir points into.
    rt::SettingsScope settings_scope;
    testkit::TempDir company;
    std::unique_ptr<Robot> robot;
    std::unique_ptr<testkit::BoxLog> boxes;

    void SetUp() override {
        // Windows, menus and tables are created by symbol further down, so the classes have to be
        // registered before the first rt::create.
        rt::register_library();
        ui::register_classes();
        core::register_classes();
        admin_windows::register_classes();
        RIGHTSTESTMENU::static_class();
        RIGHTSTESTMAIN::static_class();
        gui::MenuTemplate t("RightsTestMenu");
        t.popup("&File", {}, 1).item(100, "Item 100").item(150, "Item 150").item(200, "Item 200").end();
        // The resource list outlives a single test, so the template is added only if an earlier
        // test has not done it.
        if (!gui::resources().menu("RightsTestMenu")) gui::resources().add(std::move(t));
        robot = std::make_unique<Robot>();
        boxes = std::make_unique<testkit::BoxLog>();
        rt::settings().default_dir = company.win();
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        Value app(rt::create("APPLICATIONID"_sym));
        // The menu class is given by symbol. The menu the main window gets when the editor closes
        // is expected to have the items 100, 150 and 200 of this class.
        rt::assign(app, "SYMMAINMENU"_sym, Value("RIGHTSTESTMENU"_sym));
        rt::assign(GOGLOBALCONST, "APPID"_sym, app);
        rt::assign(GOGLOBALCONST, "CUSERCODE"_sym, Value("ADMIN"));
        rt::assign(GOGLOBALCONST, "USERSUPER"_sym, Value(true));
        GOMAINWINDOW = Value(rt::create("RIGHTSTESTMAIN"_sym));
        rt::assign(GOMAINWINDOW, "MENU"_sym, Value(rt::create("RIGHTSTESTMENU"_sym)));
        rt::send(GOMAINWINDOW, "SHOW"_sym);
    }
    void TearDown() override {
        // The window goes first, while the robot and the box log still exist, then the globals
        // that hold references, then the two helpers in the reverse order of their making. The
        // check covers a SetUp that stopped before there was a window.
        if (GOMAINWINDOW.is_object()) rt::send(GOMAINWINDOW, "DESTROY"_sym);
        GOMAINWINDOW = Value();
        GOGLOBALCONST = Value();
        boxes.reset();
        robot.reset();
    }
    // Reads the barred ids of a user back through a table object opened for this call, so the
    // result does not come from the editor's own lists. Each row is an array with the id as its
    // first element, counted from 1. Codes are passed padded to five characters, as in "USER ".
    std::vector<std::string> stored(const char* code) {
        Value t(rt::create("URMENU"_sym, {Value(), Value(), Value(), Value(), Value("UM_CD")}));
        rt::Array ids = dynamic_cast<URMENUSERVER*>(t.object_value())->GETMENUID(Value(code));
        rt::send(t, "CLOSE"_sym);
        std::vector<std::string> out;
        for (const Value& r : ids) out.push_back(rt::string_or_empty(r.array_value().get(1)));
        return out;
    }
    // The ids form one string of five digits each without separators: "0015000200" bars 150 and
    // 200. The table is closed again before the editor is opened.
    void store(const char* code, const char* ids) {
        Value t(rt::create("URMENU"_sym, {Value(), Value(), Value(), Value(), Value("UM_CD")}));
        dynamic_cast<URMENUSERVER*>(t.object_value())->UPDATEMENUID(Value(code), Value(ids));
        rt::send(t, "CLOSE"_sym);
    }
    void open_editor() {
        // The handler has to be in place before the message is sent, because the password dialog
        // is modal and is answered while the send is still running.
        robot->on_modal(Match::cls("USERPASSWORDWIN"), [](Dialog& d) {
            d.set("MURNAME", "ADMIN");
            d.set("MURPASSWORD", "");
            d.click("PBOK");
        });
        rt::send(GOMAINWINDOW, "USEROPTIONSELECTION"_sym);
    }
    // Dereferences the result of the cast, so it may be called only while the view shows a menu:
    // after Show Menu and before OK, which takes the menu away again.
    static gui::MENU& view_menu(MENUVIEWWINDOW& v) { return *dynamic_cast<gui::MENU*>(v.menu().object_value()); }
};

// One session from choosing a user to leaving the editor. The view's list of rows carries over
// from step to step, so the clicks and the copy decide the order in which the ids are stored at
// the end; moving a step changes the expected result.
TEST_F(Rights, ASupervisorBarsItemsOfAUserAndTheNextMenuGreysThem) {
    admin::open_user_table(Value("UR_CD"));  // the built-in users
    store("ACCNT", "00100");
    open_editor();
    auto* main = dynamic_cast<gui::WINDOW*>(GOMAINWINDOW.object_value());
    EXPECT_FALSE(main->enabled());
    Dialog upper = robot->find(Match::cls("USERACCESSWINDOW"));
    auto& access = dynamic_cast<USERACCESSWINDOW&>(upper.window());
    MENUVIEWWINDOW* view = access.view();
    ASSERT_NE(view, nullptr);
    // Choosing: only the choice, Show Menu and Exit are usable.
    EXPECT_FALSE(upper.control("PBOK").enabled());
    // Show Menu without a user is refused.
    upper.click("PBSHOWMENU");
    // An assertion that ends the test, since back() on an empty vector is undefined.
    ASSERT_FALSE(boxes->boxes.empty());
    EXPECT_EQ(boxes->boxes.back().text, "Empty User Name");
    upper.select("MUMNAME", "USER");
    upper.click("PBSHOWMENU");
    EXPECT_TRUE(upper.control("PBOK").enabled());
    // The same button serves both ways: with a menu shown it leads back to the choice of user, and
    // its caption changes accordingly.
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(&upper.control("PBSHOWMENU")), "CAPTION"_sym)), "Change &User");
    ASSERT_TRUE(view->menu().is_object());
    // Only ACCNT has stored rights at this point, so the menu of USER starts without ticks.
    EXPECT_FALSE(view_menu(*view).item(150)->checked);
    // A click bars an item; a second click allows it again (the row stays, FALSE).
    robot->driver(*view).choose_menu(150);
    EXPECT_TRUE(view_menu(*view).item(150)->checked);
    robot->driver(*view).choose_menu(200);
    robot->driver(*view).choose_menu(200);
    EXPECT_FALSE(view_menu(*view).item(200)->checked);
    // Three clicks leave two rows: 150 is TRUE, while 200 went to TRUE and back to FALSE and kept
    // its row.
    EXPECT_EQ(view->ADISABLEITEM.size(), 2u);
    // Copying ACCNT's rights: only 100 stays barred.
    upper.click("PBCOPYUSER");
    EXPECT_FALSE(upper.control("PBOK").enabled());
    upper.select("MUMCOPYNAME", "ACCNT");
    upper.click("PBCOPYOK");
    EXPECT_TRUE(view_menu(*view).item(100)->checked);
    // Copying replaces the rights set so far instead of adding to them: 150 was barred by hand and
    // is allowed again, because ACCNT bars only 100.
    EXPECT_FALSE(view_menu(*view).item(150)->checked);
    // Disable All, then allow 200 again; OK stores in the order first barred.
    upper.click("PBDISABLEALL");
    robot->driver(*view).choose_menu(200);
    upper.click("PBOK");
    EXPECT_EQ(boxes->boxes.back().caption, "Menu Access Rights");
    EXPECT_EQ(boxes->boxes.back().text, "Saved for User: USER ");
    // The rows stand in the order 150, 200 (the clicks), 100 (the copy). Disable All sets all
    // three to TRUE, the click turns 200 back to FALSE, and joining the TRUE rows gives 00150 and
    // then 00100.
    EXPECT_EQ(stored("USER "), (std::vector<std::string>{"00150", "00100"}));
    EXPECT_FALSE(view->menu().is_object());  // back to the choice
    // Exit: the main window is usable again with a new menu; logged in as
    // USER, that menu greys the stored items.
    rt::assign(GOGLOBALCONST, "CUSERCODE"_sym, Value("USER "));
    rt::assign(GOGLOBALCONST, "USERSUPER"_sym, Value(false));
    // The user has to be switched before this click, because the new main menu is built while the
    // editor closes and takes the rights of whoever is logged in then.
    upper.click("PBEXIT");
    EXPECT_TRUE(main->enabled());
    auto* menu = dynamic_cast<gui::MENU*>(main->menu().object_value());
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->item(100)->enabled);
    EXPECT_FALSE(menu->item(150)->enabled);
    EXPECT_TRUE(menu->item(200)->enabled);
    // Also covers the password dialog that open_editor prepared an answer for.
    EXPECT_TRUE(robot->all_expectations_met());
}

TEST_F(Rights, AllowingEveryItemRemovesTheUsersStoredRights) {
    admin::open_user_table(Value("UR_CD"));
    store("USER ", "0015000200");
    open_editor();
    Dialog upper = robot->find(Match::cls("USERACCESSWINDOW"));
    auto& access = dynamic_cast<USERACCESSWINDOW&>(upper.window());
    upper.select("MUMNAME", "USER");
    upper.click("PBSHOWMENU");
    EXPECT_TRUE(view_menu(*access.view()).item(150)->checked);
    EXPECT_TRUE(view_menu(*access.view()).item(200)->checked);
    upper.click("PBENABLEALL");
    upper.click("PBOK");
    // With no row left at TRUE, saving leaves the user without any stored id, so both ids from the
    // start are gone.
    EXPECT_TRUE(stored("USER ").empty());
    // Esc with Shift held does nothing; Esc alone leaves.
    upper.focus("MUMNAME");
    upper.key(gui::VK_ESCAPE, gui::test::kShift);
    EXPECT_TRUE(upper.is_open());
    // OK has brought the pane back to the choice of user. Esc from there closes the whole editor
    // and enables the main window, so access must not be used after this.
    upper.key(gui::VK_ESCAPE);
    EXPECT_FALSE(upper.is_open());
    EXPECT_TRUE(dynamic_cast<gui::WINDOW*>(GOMAINWINDOW.object_value())->enabled());
}

}  // namespace

namespace {

// A window that takes a user by code and by name, and a plain edit after.
class USERLOOKUPWIN : public ui::TBDATAWINDOW {
    RT_CLASS(USERLOOKUPWIN)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        // Each lookup edit gets its table between begin, which makes the controls available, and
        // finish. The test relies on table() being set once the window exists.
        for (const char* m : {"ODCCODE", "ODCNAME"}) rt::send(ui::control(*this, rt::Symbol(m)), "CREATETABLE"_sym);
        finish(kWindow, a);
        return Value();
    }
    // Each control is checked as the focus leaves it, as an entry form does.
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override {
        auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        // The event comes for gaining and for losing the focus. Only the loss is checked,
        // otherwise a field would be validated before anything was typed.
        if (f && f->gotfocus) return Value();
        ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
        return LASTCONTROLVALIDATION({f ? f->control : Value(), Value(false), Value(this)});
    }
    // The order is the order of the Tab key, which the test follows from CODE to NAME to NEXT. The
    // last edit is there to receive the focus once a name has been accepted.
    static constexpr ui::ControlDecl kControls[] = {
        {101, "ODCCODE", &lkc::EUSERCODESLE, gui::ControlKind::Edit, "", {10, 10, 60, 12}, 0, "Code"},
        {102, "ODCNAME", &lkc::EUSERNAMESLE, gui::ControlKind::Edit, "", {10, 26, 120, 12}, 0, "Name"},
        {103, "ODCNEXT", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {10, 42, 60, 12}, 0, "Next"},
    };
    static constexpr ui::WindowDecl kWindow{"UserLookupWin", {0, 0, 200, 80}, "Users", {"MS Shell Dlg", 8}, kControls};
};
const rt::Class& USERLOOKUPWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<USERLOOKUPWIN>("USERLOOKUPWIN", ui::TBDATAWINDOW::static_class(), kWindow).build();
    return c;
}

// The user lookups over the company's user table: a code typed whole takes
// its user (the code edit keeps the user's name as its value, the name edit
// the code), typing alone opens no list, and a code no user has keeps the
// focus with the user list open on the nearest row.
TEST_F(Rights, TheUserLookupsFindAUserByCodeOrNameAndListTheUsersForOneNotFound) {
    // Registers the class, which must happen before rt::create looks it up by symbol.
    USERLOOKUPWIN::static_class();
    Value users = admin::open_user_table(Value("UR_CD"));
    auto* s = dynamic_cast<DBFSERVER*>(users.object_value());
    ASSERT_TRUE(s->APPEND(Value()));
    s->put("URCODE"_sym, Value("CLK"));
    s->put("URNAME"_sym, Value("Ravi Clerk"));
    // Commits the appended row and releases its lock; the table is then closed, so the lookups
    // find the user through tables they open themselves.
    s->COMMITANDUNLOCK();
    s->CLOSE();
    rt::Ref<rt::Object> w = rt::create("USERLOOKUPWIN"_sym);
    rt::send(*w, "SHOW"_sym);
    Dialog d = robot->find(Match::cls("USERLOOKUPWIN"));
    auto* code = dynamic_cast<ui::TBTABLESLE*>(ui::control(d.window(), "ODCCODE"_sym).object_value());
    auto* name = dynamic_cast<ui::TBTABLESLE*>(ui::control(d.window(), "ODCNAME"_sym).object_value());
    ASSERT_TRUE(code && name && code->table() && name->table());
    EXPECT_TRUE(rt::is_instance_of(*code->table(), "WINUSERBROWSER"_sym));
    EXPECT_EQ(rt::string_or_text(rt::access(Value(code), "TBINDEXORD"_sym)), "UR_CD");
    // The code edit searches in the order UR_CD and takes its return value through UR_NM, which is
    // why it ends up holding a name.
    EXPECT_EQ(rt::string_or_text(rt::access(Value(code), "TBINDEXORDFORRETURNVAL"_sym)), "UR_NM");

    // A code no user has: the list opens; Esc there goes back to the code.
    d.type("ZZ\t");
    robot->run_until_idle();
    EXPECT_TRUE(code->table()->visible());
    robot->find(Match::cls("WINUSERBROWSER")).type("\x1b");
    robot->run_until_idle();
    EXPECT_FALSE(code->table()->visible());
    EXPECT_EQ(d.focus_name(), "CODE");

    // Empties the edit first, since the rejected "ZZ" is still in it and would mix with the next
    // keys.
    d.set("CODE", "");
    // "CL" is the beginning of the code CLK, yet the list stays closed until the field is left.
    // The following "K" completes the code, so the Tab finds the user and moves on.
    d.type("CL");
    robot->run_until_idle();
    EXPECT_FALSE(code->table()->visible());
    d.type("K\t");
    robot->run_until_idle();
    EXPECT_EQ(d.focus_name(), "NAME");
    // The value arrives in capitals although the row was written as "Ravi Clerk", and it is
    // trimmed before the comparison.
    EXPECT_EQ(rt::alltrim(rt::string_or_text(rt::access(Value(code), "RETURNVALUE"_sym))), "RAVI CLERK");
    d.type("Ravi");
    robot->run_until_idle();
    EXPECT_FALSE(name->table()->visible());
    // The small c differs from the stored name, so this also shows that upper and lower case do
    // not matter in the search.
    d.type(" clerk\t");
    robot->run_until_idle();
    EXPECT_EQ(d.focus_name(), "NEXT");
    EXPECT_EQ(rt::alltrim(rt::string_or_text(rt::access(Value(name), "RETURNVALUE"_sym))), "CLK");
    rt::send(*w, "DESTROY"_sym);
}

// Runs the list as ACCNT, then adds a user whose rights come from USER. The refused first attempt
// leaves the form open with its entries, so the second one needs only the source user.
TEST_F(Rights, AUserAddedThroughTheUserListGetsTheRightsOfTheChosenUser) {
    admin::open_user_table(Value("UR_CD"));
    store("USER ", "00150");
    rt::assign(GOGLOBALCONST, "CUSERCODE"_sym, Value("ACCNT"));
    rt::Ref<rt::Object> list = rt::create("WINUSERBROWSER"_sym, {GOMAINWINDOW});
    rt::send(*list, "SHOW"_sym);
    Dialog l = robot->find(Match::cls("WINUSERBROWSER").caption("User List"));
    // Everyone but ADMIN sees the list without ADMIN.
    Value users = dynamic_cast<WINUSERBROWSER&>(*list).server();
    std::vector<std::string> names;
    for (rt::send(users, "GOTOP"_sym); !rt::is_true(rt::send(users, "EOF"_sym));
         rt::send(users, "SKIP"_sym, {Value(1)}))
        names.push_back(rt::alltrim(rt::string_or_empty(rt::send(users, "FIELDGET"_sym, {Value("URNAME")}))));
    EXPECT_EQ(names, (std::vector<std::string>{"ACCNT", "USER"}));
    // ACCNT cannot be removed.
    rt::send(users, "GOTOP"_sym);
    // GOTOP puts the table on the first visible row, which is ACCNT because ADMIN is left out.
    // TBREMOVE works on the current row, so the position decides which user is refused.
    EXPECT_FALSE(rt::is_true(rt::send(*list, "TBREMOVE"_sym)));
    EXPECT_EQ(boxes->boxes.back().text, "You can't remove Account");
    // Add: without a user to copy from, the form refuses.
    l.focus("BROWSER");
    l.key('A', gui::test::kAlt);
    Dialog f = robot->find(Match::cls("WINUSERWINDOW").caption("User Information"));
    f.set("MURNAME", "CLERK");
    f.set("MURCODE", "CLK");
    f.set("MURPASSWORD", "PW");
    f.set("MRETYPEPWD", "PW");
    f.key('O', gui::test::kAlt);
    EXPECT_EQ(boxes->boxes.back().text, "Empty User");
    f.select("MUMCOPYNAME", "USER");
    f.key('O', gui::test::kAlt);
    Value u = admin::open_user_table(Value("UR_CD"));
    auto* s = dynamic_cast<DBFSERVER*>(u.object_value());
    ASSERT_TRUE(s->seek(Value("CLK  "), false));
    // The password is padded to eight characters before it is encrypted: "PW" and six spaces.
    // Encrypting the bare "PW" would not be the same comparison.
    EXPECT_EQ(rt::string_or_empty(s->get("URPASSWORD"_sym)), ENCRYPT(Value("PW      ")));
    EXPECT_FALSE(rt::is_true(s->get("URSUPER"_sym)));
    s->CLOSE();
    EXPECT_EQ(stored("CLK  "), (std::vector<std::string>{"00150"}));
}

}  // namespace

namespace {

// Copies a user with many barred items and checks which settings go along: the station is taken
// over, the mail address is not.
TEST_F(Rights, ANewUserCopiedFromAnotherGetsItsSettingsAndEveryRightsRow) {
    admin::open_user_table(Value("UR_CD"));
    std::string ids;
    // Seventeen ids in one string, so that a copy which stops early shows up in the count at the
    // end.
    for (int i = 1; i <= 17; ++i) ids += admin::menu_id_text(i);
    store("USER ", ids.c_str());
    {
        Value u = admin::open_user_table(Value("UR_CD"));
        auto* s = dynamic_cast<DBFSERVER*>(u.object_value());
        ASSERT_TRUE(s->seek(Value("USER "), false));
        // The row is locked before its fields are written, and COMMITANDUNLOCK gives the lock back
        // before the copy window reads the table.
        ASSERT_TRUE(s->RECLOCK(Value()));
        s->put("URSTATION"_sym, Value("PUNE"));
        s->put("UREMAIL"_sym, Value("user@example.com"));
        s->COMMITANDUNLOCK();
        s->CLOSE();
    }
    // Not a supervisor: ADMIN and ACCNT are not offered as the source.
    rt::assign(GOGLOBALCONST, "USERSUPER"_sym, Value(false));
    rt::Ref<rt::Object> w = rt::create("COPYUSERWIN"_sym, {GOMAINWINDOW});
    rt::send(*w, "SHOW"_sym);
    Dialog d = robot->find(Match::cls("COPYUSERWIN"));
    auto* list = dynamic_cast<gui::LISTBOX*>(&d.control("MUMCOPYNAME"));
    ASSERT_NE(list, nullptr);
    // Of the three built-in users only USER remains. The assertion also protects the access to the
    // first item below.
    ASSERT_EQ(list->items().size(), 1u);
    EXPECT_EQ(list->items()[0].text, "USER");
    d.set("MURNAME", "CLERK");
    d.set("MURCODE", "CLK");
    d.set("MURPASSWORD", "PW");
    d.select("MUMCOPYNAME", "USER");
    d.click("PBCOPY");
    EXPECT_FALSE(d.is_open());
    EXPECT_EQ(rt::rtrim(boxes->boxes.back().text), "Saved for User: CLERK");
    EXPECT_EQ(stored("CLK  ").size(), 17u);
    Value u = admin::open_user_table(Value("UR_CD"));
    auto* s = dynamic_cast<DBFSERVER*>(u.object_value());
    ASSERT_TRUE(s->seek(Value("CLK  "), false));
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(s->get("URSTATION"_sym))), "PUNE");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(s->get("UREMAIL"_sym))), "");
    s->CLOSE();
    // The same code again is refused and the dialog closes.
    rt::Ref<rt::Object> again = rt::create("COPYUSERWIN"_sym, {GOMAINWINDOW});
    rt::send(*again, "SHOW"_sym);
    Dialog d2 = robot->find(Match::cls("COPYUSERWIN"));
    d2.set("MURNAME", "CLERK TWO");
    d2.set("MURCODE", "CLK");
    // Only name and code are filled in: the code that already exists is refused without a password
    // or a source user.
    d2.click("PBCOPY");
    EXPECT_EQ(boxes->boxes.back().text, "User Already Exist");
    EXPECT_FALSE(d2.is_open());
    // Still 17 and not 34, so the refused attempt has not added the rights a second time.
    EXPECT_EQ(stored("CLK  ").size(), 17u);
}

}  // namespace

namespace {

// A long parameter text is spread over several rows of the file, while the list shows one row for
// each pair of user and report. Removing a list row therefore has to remove all file rows of that
// pair.
TEST_F(Rights, TheParameterFileListShowsEachSavedSetOnceAndRemovesAllItsRows) {
    {
        Value t(rt::create("URFILE"_sym, {Value(), Value(), Value(), Value(), Value("UR_CN")}));
        auto* u = dynamic_cast<URFILESERVER*>(t.object_value());
        u->PUTDESC(Value("ADMIN"), Value("SALES.REP"), std::string(250, 'x'));  // four rows
        u->PUTDESC(Value("ADMIN"), Value("STOCK.REP"), "ST001A");
        u->PUTDESC(Value("USER "), Value("SALES.REP"), "ST001B");
        u->CLOSE();
    }
    rt::Ref<rt::Object> list = rt::create("WINUSERREPFILEBROWSER"_sym, {GOMAINWINDOW});
    rt::send(*list, "SHOW"_sym);
    auto& browser = dynamic_cast<WINUSERREPFILEBROWSER&>(*list);
    EXPECT_EQ(rt::string_or_empty(rt::access(*list, "CAPTION"_sym)), "Parameter File List");
    Value sets = browser.server();
    // The file holds six rows (four, one and one), the list three, one for each saved set.
    EXPECT_EQ(rt::access(sets, "RECCOUNT"_sym).number_value(), 3);
    rt::send(sets, "GOTOP"_sym);
    // No keeps everything; Yes removes the set's four rows and its list row.
    struct Answers : testkit::BoxLog {
        // One reply is used up per question, from the front. There must be as many as the test
        // raises questions, since front() on an empty vector is undefined.
        std::vector<bool> replies;
        std::vector<std::string> asked;
        bool yes_no_box(const Value&, const std::string& caption, const std::string& text, bool) override {
            asked.push_back(caption + "|" + text);
            bool r = replies.front();
            replies.erase(replies.begin());
            return r;
        }
    } answers;
    answers.replies = {false, true};
    rt::send(*list, "TBREMOVE"_sym);
    EXPECT_EQ(rt::access(sets, "RECCOUNT"_sym).number_value(), 3);
    // The refusal left the list on the same row, so this second question is about the four-row set
    // of ADMIN again.
    rt::send(*list, "TBREMOVE"_sym);
    EXPECT_EQ(answers.asked, (std::vector<std::string>{"Parameter File List|Delete this Entry",
                                                       "Parameter File List|Delete this Entry"}));
    Value t(rt::create("URFILE"_sym, {Value(), Value(), Value(), Value(), Value("UR_CN")}));
    auto* u = dynamic_cast<URFILESERVER*>(t.object_value());
    EXPECT_EQ(u->GETDESC(Value("ADMIN"), Value("SALES.REP")), "");
    // Another set of the same user is still there, so the removal went by user and report name
    // together and not by user alone.
    EXPECT_EQ(rt::rtrim(u->GETDESC(Value("ADMIN"), Value("STOCK.REP"))), "ST001A");
    u->CLOSE();
    rt::send(*list, "DESTROY"_sym);
}

}  // namespace

namespace {

TEST_F(Rights, TheLogSizeCheckWarnsASuperUserAndTheViewerIsForSuperUsersOnly) {
    auto check = [](const Value& limit, const Value& option) {
        rt::send(GOMAINWINDOW, "CHECKLOGTBL"_sym, {limit, option});
    };
    // Without the log file, or outside a super-user session, nothing is said.
    rt::assign(GOGLOBALCONST, "SUPERPWD"_sym, Value(true));
    check(Value(2), Value("X"));
    EXPECT_TRUE(boxes->boxes.empty());
    Value log(rt::create("TRNLOG"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
    auto* t = dynamic_cast<DBFSERVER*>(log.object_value());
    ASSERT_TRUE(t && t->used());
    // Three rows, so that the count is above both limits used below, 2 and 1.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(t->APPEND(Value()));
        t->COMMITANDUNLOCK();
    }
    t->CLOSE();
    check(Value(2), Value("X"));
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].caption, "Log Full");
    EXPECT_EQ(boxes->boxes[0].text, "Please Check Log Entries from X option");
    // Without an option to name in the text, the message points to File Repair instead.
    check(Value(1), Value());
    EXPECT_EQ(boxes->boxes.back().text, "Please Run File Repair For TRNLOG from System Menu");
    rt::assign(GOGLOBALCONST, "SUPERPWD"_sym, Value(false));
    check(Value(1), Value());
    // The count is still two, so outside a super-user session the same full log raises no box.
    EXPECT_EQ(boxes->boxes.size(), 2u);
    EXPECT_FALSE(rt::is_true(rt::send(GOMAINWINDOW, "VIEWLOGKN"_sym)));
    EXPECT_EQ(boxes->boxes.back().text, "No Log to View");
    // The first edition's kinds: the four invoices only when they are named.
    rt::Array kinds = rt::send(GOMAINWINDOW, "KNLOGFILEDESCARR"_sym).array_value();
    EXPECT_EQ(kinds.size(), 13u);
    // Elements are counted from 1, and each kind is itself an array with its description in first
    // place.
    EXPECT_EQ(rt::string_or_empty(kinds.get(1).array_value().get(1)), "Packing Slip/Challan");
}

}  // namespace
