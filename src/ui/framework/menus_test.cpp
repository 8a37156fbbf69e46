// The framework's menus (items, commands by name, switches) and the main
// menu with user rights read from real user and rights tables.
#include "ui/framework/menus.h"

#include <gtest/gtest.h>

#include "admin/users.names.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "core/testkit.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/menu.h"
#include "platform/gui/resource.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "ui/framework/datawin.h"
#include "ui/framework/mainmenu.h"
#include "ui/framework/menudecl.h"
#include "ui/testkit.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using namespace uitest;

namespace {

// ---- the rights tables a company keeps (as the users' tables do) --------------------

constexpr core::FieldDecl kUserFields[] = {
    {"URCODE", &fsc::CHARACTER5, "User"},
    {"URNAME", &fsc::CHARACTER30, "Name"},
    {"URMENUHIDE", &dbfsc::LOGICFS, "Hide"},
};
// The tag sorts by URCODE alone, so a seek by user code such as "00002" works once this order is
// set.
constexpr core::TagDecl kUserTags[] = {{"UR_CD", "URCODE"}};
constexpr core::IndexDecl kUserIndexes[] = {{"TUSER.CDX", kUserTags}};
constexpr core::TableDecl kUserTable{kUserFields, kUserIndexes};

class TUSER : public DBFSERVER {
    RT_CLASS(TUSER)
};
// The local static builds the class on the first call, and later calls return the same object. The
// name "TUSER" is what rt::create looks up, so the fixture's constructor calls this before a test
// creates the table by name.
const rt::Class& TUSER::static_class() {
    static const rt::Class& c = core::table_class<TUSER>("TUSER", DBFSERVER::static_class(), kUserTable).build();
    return c;
}

constexpr core::FieldDecl kRightsFields[] = {
    {"UMCODE", &fsc::CHARACTER5, "User"},
    {"UMMENUID", &fsc::CHARACTER5, "Menu id"},
};
// This one order puts the rows of one user next to each other, which GETMENUID needs: it seeks the
// first row and then walks until the code changes.
constexpr core::TagDecl kRightsTags[] = {{"UM_CD", "UMCODE"}};
constexpr core::IndexDecl kRightsIndexes[] = {{"TURMENU.CDX", kRightsTags}};
constexpr core::TableDecl kRightsTable{kRightsFields, kRightsIndexes};

class TURMENU : public DBFSERVER {
    RT_CLASS(TURMENU)
public:
    // {menu id, TRUE} per row of the user, in table order.
    rt::Value GETMENUID(rt::Args a) {
        rt::Array out;
        std::string user = rt::string_or_empty(a[0]);
        seek(rt::Value(user), false);
        // The end-of-file test comes first, so no field is read past the last row. The comparison
        // is exact, which works here because the codes fill the five characters of the field.
        while (!eof() && rt::string_or_empty(get("UMCODE"_sym)) == user) {
            out.add(rt::Value(rt::Array{get("UMMENUID"_sym), rt::Value(true)}));
            skip(1);
        }
        return rt::Value(out);
    }
};
const rt::Class& TURMENU::static_class() {
    static const rt::Class& c = core::table_class<TURMENU>("TURMENU", DBFSERVER::static_class(), kRightsTable)
                                    .method("GETMENUID", &TURMENU::GETMENUID)
                                    .build();
    return c;
}

// The main window's side: the two tables and the quick-launch panel.
class TESTMAINWIN : public ui::TBDATAWINDOW {
    RT_CLASS(TESTMAINWIN)
public:
    // Numbers greyed since the last MENUITEMENABLEALL, in the order in which they arrived. The
    // counter below is never reset, so a test must compare it with a value it read earlier.
    std::vector<int> panel_greyed;
    int panel_enabled_all = 0;
    rt::Value CURRENTWINDOW;
};
const rt::Class& TESTMAINWIN::static_class() {
    using W = TESTMAINWIN;
    static const rt::Class& c =
        rt::ClassDef<W>("TESTMAINWIN", ui::TBDATAWINDOW::static_class())
            .creatable()
            .ivar("CURRENTWINDOW", &W::CURRENTWINDOW)
            .method("GETUSERTABLE", std::function<rt::Value(W&, rt::Args)>([](W&, rt::Args a) {
                        rt::Value t(rt::create("TUSER"_sym));
                        rt::send(t, "SETORDER"_sym, {a[0]});
                        return t;
                    }))
            .method("GETURMENUTABLE", std::function<rt::Value(W&, rt::Args)>([](W&, rt::Args a) {
                        rt::Value t(rt::create("TURMENU"_sym));
                        rt::send(t, "SETORDER"_sym, {a[0]});
                        return t;
                    }))
            .method("MENUITEMDISABLE", std::function<rt::Value(W&, rt::Args)>([](W& w, rt::Args a) {
                        w.panel_greyed.push_back(static_cast<int>(a[0].as_long()));
                        return rt::Value(true);
                    }))
            .method("MENUITEMENABLEALL", std::function<rt::Value(W&, rt::Args)>([](W& w, rt::Args) {
                        ++w.panel_enabled_all;
                        w.panel_greyed.clear();
                        return rt::Value(true);
                    }))
            .build();
    return c;
}

// A concrete main menu: 100 and 200 are taken from every user but the super
// user; 300 opens the user master, 310 the menu-rights editor.
class TESTMAINMENU : public ui::TBMAINMENU {
    RT_CLASS(TESTMAINMENU)
public:
    // The base INIT runs first with the name of the template that the fixture adds to the
    // resources; the items are then registered on the menu it has set up. The incoming arguments
    // are ignored, so the menu can be created without any.
    rt::Value INIT(rt::Args a) override {
        ui::TBMAINMENU::INIT({rt::Value("TestMainMenu")});
        // The pop-up is registered with the menu's handle and a position, while the commands below
        // need only their number and label.
        REGISTERITEM({rt::Value(1), gui::make_hyperlabel("_FILE"_sym, "&File"), rt::Value(handle()), rt::Value(0)});
        for (int id : {100, 150, 200, 300, 310, 3212})
            REGISTERITEM({rt::Value(id),
                          gui::make_hyperlabel(rt::Symbol("CMD" + std::to_string(id)), "Item " + std::to_string(id))});
        rt::send(*this, "SETAUTOUPDATE"_sym, {rt::Value(1)});
        return rt::Value();
    }
    // No rights row in the fixture names 100 or 200, so whatever happens to these two in a test
    // comes from this list. 300 and 310 do have rows for all three users.
    rt::Value DEFAULTMENUITEMSFORUSER() override { return rt::Value(rt::Array{100, 200}); }
    rt::Value USERMASTERID() override { return rt::Value(300); }
    rt::Value URMENUACCESSID() override { return rt::Value(310); }
    // It names the users table's fields, as a menu naming its user master must.
    const UserFields* user_fields() override {
        static constexpr UserFields kUsers{&names::USERSERVER::Fld::URNAME, &names::USERSERVER::Fld::URMENUHIDE};
        return &kUsers;
    }
};
const rt::Class& TESTMAINMENU::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TESTMAINMENU>("TESTMAINMENU", ui::TBMAINMENU::static_class()).creatable().build();
    return c;
}

class Menus : public UiFixture {
protected:
    testkit::TempDir dir;
    // The classes must be known before SetUp creates objects by name. This constructor runs for
    // each test, whereas the classes and the menu template stay for the whole process.
    Menus() {
        TUSER::static_class();
        TURMENU::static_class();
        TESTMAINWIN::static_class();
        TESTMAINMENU::static_class();
        gui::MenuTemplate t("TestMainMenu");
        t.popup("&File", {}, 1).item(100, "Item 100").item(150, "Item 150").item(200, "Item 200").item(300, "Users");
        t.item(310, "Rights").item(3212, "Item 3212").end().popup("&Window", {}, 2).end();
        // The resources outlast a single test, so the template is added just once; on later runs
        // the freshly built one is dropped.
        if (!gui::resources().menu("TestMainMenu")) gui::resources().add(std::move(t));
    }
    void SetUp() override {
        // The directory is set before the first table is created, so the table and index files of
        // each test land in its own temporary directory and no rows carry over.
        rt::settings().default_dir = dir.win();
        GOGLOBALCONST = rt::Value(rt::create("GLOBALCONSTCLASS"_sym));
        GOMAINWINDOW = rt::Value(rt::create("TESTMAINWIN"_sym));
        // ADMIN (00001), ADMIN2 (00002) and an ordinary user (00003) who
        // hides; each loses the commands 150 and 3212 plus the user master
        // and the rights editor.
        rt::Value users(rt::create("TUSER"_sym, {rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(),
                                                 rt::Value(), rt::Value(), rt::Value(2)}));
        rt::Value rights(rt::create("TURMENU"_sym, {rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(),
                                                    rt::Value(), rt::Value(), rt::Value(2)}));
        const std::pair<const char*, const char*> people[] = {
            {"00001", "ADMIN"}, {"00002", "ADMIN2"}, {"00003", "Clerk"}};
        // Three users with four rights rows each make twelve rows. The menu numbers are stored as
        // five digits with leading zeros, so 150 is "00150", the form that TBMAINMENU::menu_id
        // gives. Their order here is the one the panel check expects later.
        for (auto [code, name] : people) {
            rt::send(users, "APPEND"_sym);
            rt::send(users, "FIELDPUT"_sym, {rt::Value("URCODE"_sym), rt::Value(code)});
            rt::send(users, "FIELDPUT"_sym, {rt::Value("URNAME"_sym), rt::Value(name)});
            rt::send(users, "FIELDPUT"_sym, {rt::Value("URMENUHIDE"_sym), rt::Value(std::string(code) == "00003")});
            for (const char* id : {"03212", "00150", "00300", "00310"}) {
                rt::send(rights, "APPEND"_sym);
                rt::send(rights, "FIELDPUT"_sym, {rt::Value("UMCODE"_sym), rt::Value(code)});
                rt::send(rights, "FIELDPUT"_sym, {rt::Value("UMMENUID"_sym), rt::Value(id)});
            }
        }
        // Both tables are committed and closed before a test starts, because the menu opens them
        // again through the main window's methods.
        rt::send(users, "COMMITANDUNLOCK"_sym);
        rt::send(rights, "COMMITANDUNLOCK"_sym);
        rt::send(users, "CLOSE"_sym);
        rt::send(rights, "CLOSE"_sym);
    }
    // Sets the current user for the menus created afterwards; a menu that already exists keeps its
    // state. The hide value passed here is separate from URMENUHIDE in the user's row: for "00003"
    // the row holds true even when false is passed.
    void as_user(const char* code, bool super, bool hide) {
        rt::assign(GOGLOBALCONST, "CUSERCODE"_sym, rt::Value(code));
        rt::assign(GOGLOBALCONST, "USERSUPER"_sym, rt::Value(super));
        rt::assign(GOGLOBALCONST, "URMENUHIDE"_sym, rt::Value(hide));
    }
    // Creating the menu is also what applies the rights and informs the panel, so as_user has to
    // come first.
    rt::Ref<gui::MENU> menu() { return rt::ref_cast<gui::MENU>(rt::create("TESTMAINMENU"_sym)); }
    // "+" usable, "-" greyed, "x" gone, for the commands in order.
    static std::string states(gui::MENU& m) {
        std::string s;
        for (int id : {100, 150, 200, 300, 310, 3212}) {
            const gui::MenuItem* it = m.item(id);
            s += !it ? 'x' : it->enabled ? '+' : '-';
        }
        return s;
    }
};

}  // namespace

// Creates the framework's menus by class name and checks numbers, names and captions, then works
// the switches by message, as a window would.
TEST_F(Menus, TheFrameworkMenusCarryTheirItemsAndSwitches) {
    auto entry = rt::ref_cast<gui::MENU>(rt::create("TBENTRY"_sym));
    EXPECT_EQ(entry->items().size(), 1u);  // one pop-up
    const gui::MenuItem* add = entry->item(3212);
    // An assertion rather than an expectation, because the next lines read through the pointer.
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->name, "TBADD"_sym);
    EXPECT_EQ(add->caption, "&Add");
    EXPECT_EQ(entry->item(3216)->caption, "Print(&Default)");
    EXPECT_EQ(entry->item(3211)->name, "_ENTRY"_sym);
    // Disabling twice and enabling once must leave the item usable: the switch sets a state and
    // does not count calls.
    rt::send(*entry, "DISABLEADDBUTTON"_sym);
    rt::send(*entry, "DISABLEADDBUTTON"_sym);
    EXPECT_FALSE(entry->item(3212)->enabled);
    rt::send(*entry, "ENABLEADDBUTTON"_sym);
    EXPECT_TRUE(entry->item(3212)->enabled);
    // Search and Exit have no switches.
    EXPECT_FALSE(rt::is_method(*entry, "DISABLESEARCHBUTTON"_sym));
    // The two Cancels grey different numbers.
    auto ok = rt::ref_cast<gui::MENU>(rt::create("TBOK"_sym));
    auto del = rt::ref_cast<gui::MENU>(rt::create("TBDEL"_sym));
    // The same message greys 22936 in one menu and 22274 in the other. The check on 22273 shows
    // that the neighbouring item is left alone.
    rt::send(*ok, "DISABLECANCELBUTTON"_sym);
    rt::send(*del, "DISABLECANCELBUTTON"_sym);
    EXPECT_FALSE(ok->item(22936)->enabled);
    EXPECT_FALSE(del->item(22274)->enabled);
    EXPECT_TRUE(del->item(22273)->enabled);
    EXPECT_FALSE(rt::is_method(*del, "DISABLEDELETEBUTTON"_sym));
    auto detail = rt::ref_cast<gui::MENU>(rt::create("TBDETAIL"_sym));
    EXPECT_EQ(detail->item(24425)->name, "TBSEARCH"_sym);
    EXPECT_EQ(detail->item(24421)->name, "EVENT_NAME"_sym);
}

namespace {

// Records which handlers ran and in what order. The methods bear the names of menu items, since a
// chosen item reaches the window as a call of the method with its name. "TBOK" is also the class
// name of a menu, which does not clash with the method.
class TESTOKWIN : public ui::TBDATAWINDOW {
    RT_CLASS(TESTOKWIN)
public:
    std::vector<std::string> ran;
};
const rt::Class& TESTOKWIN::static_class() {
    using W = TESTOKWIN;
    static const rt::Class& c = rt::ClassDef<W>("TESTOKWIN", ui::TBDATAWINDOW::static_class())
                                    .creatable()
                                    .method("TBOK", std::function<rt::Value(W&, rt::Args)>([](W& w, rt::Args) {
                                                w.ran.push_back("TBOK");
                                                return rt::Value(true);
                                            }))
                                    .method("TBCANCEL", std::function<rt::Value(W&, rt::Args)>([](W& w, rt::Args) {
                                                w.ran.push_back("TBCANCEL");
                                                return rt::Value(true);
                                            }))
                                    .build();
    return c;
}

}  // namespace

// Drives real menu choices through a window: first by number on a context menu, then by caption
// path on a window's own menu.
TEST_F(Menus, AContextMenuItemRunsTheWindowsMethodAndTheEmptyMenuClosesOnYesOnly) {
    TESTOKWIN::static_class();
    auto w = make<TESTOKWIN>("TESTOKWIN");
    rt::send(*w, "SHOW"_sym);
    rt::Value okmenu(rt::create("TBOK"_sym));
    rt::assign(rt::Value(w), "CONTEXTMENU"_sym, okmenu);
    Dialog d = drive(*w);
    d.choose_menu(22935);
    d.choose_menu(22936);
    // A greyed item runs nothing.
    rt::send(okmenu, "DISABLECANCELBUTTON"_sym);
    d.choose_menu(22936);
    EXPECT_EQ(w->ran, (std::vector<std::string>{"TBOK", "TBCANCEL"}));
    // EMPTYENTRYMENU on a window with an owner: No leaves it, Yes destroys it.
    rt::Value main(rt::create("TBDATAWINDOW"_sym));
    rt::Value child(rt::create("TBDATAWINDOW"_sym, {main}));
    rt::send(child, "SHOW"_sym);
    rt::assign(child, "MENU"_sym, rt::Value(rt::create("EMPTYENTRYMENU"_sym)));
    Dialog dc = drive(*as_window(child));
    // Paths are matched with or without the ampersands: this one spells them out, the one for Yes
    // leaves them off.
    dc.choose_menu("Ex&it/&No");
    EXPECT_TRUE(as_window(child)->alive());
    dc.choose_menu("Exit/Yes");
    EXPECT_FALSE(as_window(child)->alive());
    // The child is already gone through Yes, so only the other two windows are destroyed here.
    rt::send(*w, "DESTROY"_sym);
    rt::send(main, "DESTROY"_sym);
}

namespace {

// The test menus' class names, as the build writes a class's constant.
const rt::Symbol& test_decl_menu() { return "TESTDECLMENU"_sym; }
// The declarations take these functions themselves, not their results. That keeps the tables
// constexpr, and the symbol is fetched when the function is called.
const rt::Symbol& test_items_menu() { return "TESTITEMSMENU"_sym; }

// A menu declared as rows: a pop-up holding a sub-menu with an accelerated
// item, a separator and an item with a description.
namespace TESTDECLMENU_decl {
// The arrays stand from the innermost to the bar because .popup can refer only to an array defined
// above it.
constexpr ui::MenuRow kRecord[] = {
    {.id = 501, .caption = "&Save", .name = "TBOK", .key = gui::VK_F5, .mods = gui::test::kCtrl},
};
// The separator takes a place among the items but has no number. The built pop-up therefore has
// three items, with Cancel at index 2, while only 510 and 520 of this level are registered.
constexpr ui::MenuRow kFile[] = {
    {.id = 510, .caption = "&Record", .name = "_RECORD", .popup = kRecord},
    ui::kMenuSeparator,
    {.id = 520, .caption = "&Cancel", .name = "TBCANCEL", .description = "Leaves the entry unsaved"},
};
constexpr ui::MenuRow kWindow[] = {{.id = 530, .caption = "&Cascade", .name = "WINDOWCASCADE"}};
constexpr ui::MenuRow kBar[] = {
    {.id = 500, .caption = "&File", .name = "_FILE", .popup = kFile},
    {.caption = "&Window", .popup = kWindow},  // a pop-up without a number is not registered
};
// The resource name links the two halves: the layout is stored under it and INIT loads the menu by
// it. The second declaration needs a name of its own, or both would claim the same layout.
constexpr ui::MenuDecl kMenu{test_decl_menu, "TestDeclMenu", kBar};
// The same rows with the pop-ups left unregistered.
constexpr ui::MenuDecl kItemsOnly{test_items_menu, "TestItemsMenu", kBar, false};
}  // namespace TESTDECLMENU_decl

class TESTDECLMENU : public gui::MENU {
    RT_CLASS(TESTDECLMENU)
public:
    // The order matters: the base INIT loads the layout, and the registration then attaches the
    // labels to its items. The layout itself must already be stored, which static_class sees to.
    rt::Value INIT(rt::Args) override {
        gui::MENU::INIT({rt::Value(TESTDECLMENU_decl::kMenu.resource)});
        ui::register_menu_items(*this, TESTDECLMENU_decl::kMenu);
        return rt::Value();
    }
};
const rt::Class& TESTDECLMENU::static_class() {
    // The lambda ties storing the layout to building the class, so both happen once and the layout
    // is in place before any object of the class can be created by name.
    static const rt::Class& c = []() -> const rt::Class& {
        ui::register_menu_layout(TESTDECLMENU_decl::kMenu);
        return rt::ClassDef<TESTDECLMENU>("TESTDECLMENU", gui::MENU::static_class()).creatable().build();
    }();
    return c;
}

class TESTITEMSMENU : public gui::MENU {
    RT_CLASS(TESTITEMSMENU)
public:
    // Works as in TESTDECLMENU, with the declaration whose last value is false, so the pop-ups get
    // no label.
    rt::Value INIT(rt::Args) override {
        gui::MENU::INIT({rt::Value(TESTDECLMENU_decl::kItemsOnly.resource)});
        ui::register_menu_items(*this, TESTDECLMENU_decl::kItemsOnly);
        return rt::Value();
    }
};
const rt::Class& TESTITEMSMENU::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        ui::register_menu_layout(TESTDECLMENU_decl::kItemsOnly);
        return rt::ClassDef<TESTITEMSMENU>("TESTITEMSMENU", gui::MENU::static_class()).creatable().build();
    }();
    return c;
}

}  // namespace

// Follows one declaration through all its stages: the layout that was built, the registered
// entries, and the methods run on a window by key and by path.
TEST_F(Menus, ADeclaredMenuHasItsSubMenuSeparatorAndAccelerator) {
    TESTDECLMENU::static_class();
    TESTOKWIN::static_class();
    auto m = rt::ref_cast<gui::MENU>(rt::create("TESTDECLMENU"_sym));
    // The sizes are asserted before the items are indexed, so a wrong layout stops the test
    // instead of reading out of range.
    ASSERT_EQ(m->items().size(), 2u);
    const gui::MenuItem& file = m->items()[0];
    EXPECT_TRUE(file.popup);
    EXPECT_EQ(file.name, "_FILE"_sym);
    ASSERT_EQ(file.items.size(), 3u);
    EXPECT_TRUE(file.items[1].separator);
    const gui::MenuItem& record = file.items[0];
    EXPECT_TRUE(record.popup);
    EXPECT_EQ(record.id, 510);
    EXPECT_EQ(record.name, "_RECORD"_sym);
    ASSERT_EQ(record.items.size(), 1u);
    const gui::MenuItem* save = m->item(501);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->name, "TBOK"_sym);
    EXPECT_EQ(save->caption, "&Save");
    EXPECT_EQ(save->accel_key, gui::VK_F5);
    EXPECT_EQ(save->accel_mods, 2u);
    EXPECT_EQ(m->item(520)->description, "Leaves the entry unsaved");
    // Registered in the order of the rows: pop-ups with their numbers first.
    std::vector<int64_t> ids;
    // A registered entry is an array that has the item's number at position 1. The expected list
    // is the rows walked depth first: 500, its sub-menu 510 with 501, then 520, and 530 from the
    // Window pop-up, which has no number and adds nothing itself.
    for (const rt::Value& r : m->registered) ids.push_back(r.array_value().get(1).as_long());
    EXPECT_EQ(ids, (std::vector<int64_t>{500, 510, 501, 520, 530}));

    // On a window: the accelerator and the sub-menu's path run the window's methods.
    rt::Value main(rt::create("TBDATAWINDOW"_sym));
    auto w = make<TESTOKWIN>("TESTOKWIN", {main});
    rt::send(*w, "SHOW"_sym);
    rt::assign(rt::Value(w), "MENU"_sym, rt::Value(m));
    Dialog d = drive(*w);
    // Ctrl+F5 gives the first "TBOK", the path through the sub-menu gives the second, and Cancel
    // comes last. Had plain F5 run anything, a further entry would stand between them.
    d.key(gui::VK_F5, gui::test::kCtrl);
    d.key(gui::VK_F5);  // without Ctrl: nothing
    d.choose_menu("File/Record/Save");
    d.choose_menu("&File/&Cancel");
    EXPECT_EQ(w->ran, (std::vector<std::string>{"TBOK", "TBOK", "TBCANCEL"}));
    rt::send(*w, "DESTROY"_sym);
    rt::send(main, "DESTROY"_sym);
}

// Uses the same rows as the test before. The layout must come out alike, while 500 and 510 are
// missing from the registered list and their labels stay nil.
TEST_F(Menus, ADeclaredMenuCanKeepItsPopupsUnregistered) {
    TESTITEMSMENU::static_class();
    auto m = rt::ref_cast<gui::MENU>(rt::create("TESTITEMSMENU"_sym));
    // The pop-ups keep their numbers and names in the layout ...
    const gui::MenuItem& file = m->items().at(0);
    EXPECT_EQ(file.id, 500);
    EXPECT_EQ(file.name, "_FILE"_sym);
    EXPECT_EQ(file.items.at(0).id, 510);
    EXPECT_EQ(file.items.at(0).name, "_RECORD"_sym);
    EXPECT_TRUE(file.hyperlabel.is_nil());
    EXPECT_TRUE(file.items.at(0).hyperlabel.is_nil());
    // ... and only the items are registered, in the order of the rows.
    std::vector<int64_t> ids;
    for (const rt::Value& r : m->registered) ids.push_back(r.array_value().get(1).as_long());
    EXPECT_EQ(ids, (std::vector<int64_t>{501, 520, 530}));
    EXPECT_EQ(m->item(520)->description, "Leaves the entry unsaved");
}

// Each case sets the user, creates a new menu and compares all six commands in one string, so a
// failure shows the complete result. Being super user lifts the default list (100 and 200), but
// the user's own rows for 150 and 3212 still apply.
TEST_F(Menus, RightsFollowTheUserTheSuperUserAndTheAdministrator) {
    struct Case {
        const char* user;
        bool super;
        bool hide;
        const char* states;  // commands 100 150 200 300 310 3212
    } cases[] = {
        {"00003", false, false, "----x-"},  // the clerk hides his rights item himself
        {"00001", true, false, "+-+++-"},   // ADMIN as super user gets 300 and 310 back
        {"00001", false, false, "------"},  // ADMIN without the super-user flag does not
        {"00002", true, false, "+-+---"},   // ADMIN2 is not ADMIN
        {"00001", true, true, "+x+xxx"},    // removed items stay removed
        {"00003", false, true, "xxxxxx"},
    };
    for (const Case& c : cases) {
        as_user(c.user, c.super, c.hide);
        auto m = menu();
        EXPECT_EQ(states(*m), c.states) << c.user << " super " << c.super << " hide " << c.hide;
        // 150 is in the rights rows of all three users, so it is never usable here; whether it is
        // still visible depends on the hide value alone.
        EXPECT_EQ(rt::is_true(rt::send(*m, "ISVISIBLE"_sym, {rt::Value(150)})), !c.hide);
    }
    // The quick-launch panel greys what the menu greys for the user's rows.
    as_user("00003", false, false);
    auto* main = dynamic_cast<TESTMAINWIN*>(GOMAINWINDOW.object_value());
    // The cases above have already raised the counter, so the check is for exactly one more call.
    int enabled = main->panel_enabled_all;
    menu();
    EXPECT_EQ(main->panel_enabled_all, enabled + 1);
    // The panel receives the user's own rows in table order. 100 and 200 are greyed in this user's
    // menu too, but they come from the default list and are not passed on.
    EXPECT_EQ(main->panel_greyed, (std::vector<int>{3212, 150, 300, 310}));
}

namespace {

// The rights editor's view of the menu being edited.
class TESTMENUVIEW : public rt::Object {
    RT_CLASS(TESTMENUVIEW)
public:
    rt::Value ADISABLEITEM, MAINMENU;
};
const rt::Class& TESTMENUVIEW::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTMENUVIEW>("TESTMENUVIEW")
                                    .creatable()
                                    .ivar("ADISABLEITEM", &TESTMENUVIEW::ADISABLEITEM)
                                    .ivar("MAINMENU", &TESTMENUVIEW::MAINMENU)
                                    .build();
    return c;
}

}  // namespace

// The menu in the view is made for the super user, and the current user is then switched before
// the selection menu is created. Any rights applied to the new menu would therefore show up as
// missing items.
TEST_F(Menus, TheRightsEditorsMenuTicksTheEditedUsersItemsAndAppliesNoRights) {
    TESTMENUVIEW::static_class();
    as_user("00001", true, false);
    rt::Value view(rt::create("TESTMENUVIEW"_sym));
    rt::assign(view, "MAINMENU"_sym, rt::Value(menu()));
    rt::assign(view, "ADISABLEITEM"_sym,
               rt::Value(rt::Array{rt::Value(rt::Array{rt::Value("00150"), rt::Value(true)}),
                                   rt::Value(rt::Array{rt::Value("00200"), rt::Value(false)})}));
    // A user whose own rights would grey everything: nothing is applied.
    as_user("00003", false, true);
    auto sel = rt::ref_cast<ui::TBMAINMENU>(rt::create("USEROPTIONSELECTIONMENU"_sym, {view}));
    EXPECT_TRUE(sel->ASUSEROPTIONSELECTIONMENU);
    // The flag in the pair decides, not its presence: 150 is listed with true and ticked, 200 is
    // listed with false and not ticked. 3212 is not listed at all and stays without a tick.
    EXPECT_TRUE(sel->item(150)->checked);
    EXPECT_FALSE(sel->item(200)->checked);
    EXPECT_FALSE(sel->item(3212)->checked);
    EXPECT_EQ(rt::string_or_text(rt::access(sel->item(150)->check_bitmap, "RESOURCE"_sym)), "BMPDISABLEMENU");
    EXPECT_TRUE(sel->item(100)->enabled);
    // Sends the message once more by hand, to show that this step does not apply the current
    // user's rights either.
    rt::send(*sel, "POSTINIT"_sym);
    EXPECT_TRUE(sel->item(100)->enabled);
    EXPECT_EQ(ui::TBMAINMENU::menu_id(3212), "03212");
}
