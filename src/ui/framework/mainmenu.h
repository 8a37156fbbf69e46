// TBMAINMENU: the base of a main menu that obeys the current user's
// rights. A concrete main menu loads its resource (INIT), registers its
// items (REGISTERITEM) and ends with SETAUTOUPDATE(window-list pop-up),
// which applies the rights (POSTINIT: SYSTEMCONTROL, then USERCONTROL):
//  - the items its DEFAULTMENUITEMSFORUSER names are greyed for every user
//    but the super user (removed when the global URMENUHIDE is on);
//  - the items the user-rights table lists for the current user
//    (GOMAINWINDOW:GETURMENUTABLE("UM_CD"):GETMENUID(user code)) are greyed
//    or removed, and the main window's quick-launch panel greys the same
//    commands (MENUITEMDISABLE);
//  - the menu-rights command (URMENUACCESSID) is kept for the user named
//    "ADMIN" who is the super user (with the user master, USERMASTERID,
//    when that is in the menu), and greyed (or removed, by the user's own
//    URMENUHIDE of the users table, GOMAINWINDOW:GETUSERTABLE("UR_CD")) for
//    everyone else.
// In selection mode (ASUSEROPTIONSELECTIONMENU, for the rights editor) no
// rights are applied: every item registered is ticked, with the red X of
// BMPDISABLEMENU, when ADISABLEITEM holds {its number as five digits, TRUE}.
#pragma once

#include "platform/gui/menu.h"
#include "ui/framework/mainmenu.names.h"

namespace ui {

class TBMAINMENU : public gui::MENU {
    RT_CLASS(TBMAINMENU)
    RT_IVAR(UNCHECKITEMBMP, ADISABLEITEM, ASUSEROPTIONSELECTIONMENU)
    RT_METHOD(SETAUTOUPDATE_, POSTINIT, SYSTEMCONTROL, USERCONTROL, DISABLESUBMENU, TREGISTERITEM)
public:
    rt::Value UNCHECKITEMBMP;
    rt::Array ADISABLEITEM;
    bool ASUSEROPTIONSELECTIONMENU = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value REGISTERITEM(rt::Args a) override;
    rt::Value SETAUTOUPDATE_(rt::Args a);
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SYSTEMCONTROL(rt::Args a);
    rt::Value USERCONTROL(rt::Args a);
    rt::Value DISABLESUBMENU(rt::Args a);
    rt::Value TREGISTERITEM(rt::Args a);
    // What a concrete main menu names (none here): the items greyed for
    // every user but the super user, and the ids of the user master and
    // the menu-rights command (0: not in the menu).
    virtual rt::Value DEFAULTMENUITEMSFORUSER() { return rt::Value(rt::Array()); }
    virtual rt::Value USERMASTERID() { return rt::Value(0); }
    virtual rt::Value URMENUACCESSID() { return rt::Value(0); }
    // The users table's fields the menu reads of the current user, each the table's
    // constant (the table sits above the framework): a menu that names its user master
    // names them too, and reading the user without them is an error.
    struct UserFields {
        rt::NameConstant name;
        rt::NameConstant menu_hide;  // the user's own choice to remove what is taken
    };
    virtual const UserFields* user_fields() { return nullptr; }
    // The five-digit menu id of a command number ("03212").
    static std::string menu_id(int number);
};

// The rights editor's view of a main menu: a TBMAINMENU in selection mode
// holding the items of the main menu shown in the editor, ticked from the
// view's ADISABLEITEM. Created with the view (its MAINMENU, else the main
// window's menu, gives the items).
class USEROPTIONSELECTIONMENU : public TBMAINMENU {
    RT_CLASS(USEROPTIONSELECTIONMENU)
public:
    USEROPTIONSELECTIONMENU() { ASUSEROPTIONSELECTIONMENU = true; }
    rt::Value INIT(rt::Args a) override;
};

}  // namespace ui
