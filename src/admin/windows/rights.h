// The menu access rights editor: a frame (USEROPTIONSELECTIONWINDOW) with
// two panes, the user choice and its buttons above (USERACCESSWINDOW) and
// below a view (MENUVIEWWINDOW) whose menu bar is a copy of the main menu
// in which every item barred to the chosen user is ticked. A click on an
// item toggles it; Default, Disable All, Enable All and CopyUser set many
// at once; OK stores the ticked ids in URMENU.DBF. The main window stays
// disabled while the editor is open and gets a new menu when it closes.
#pragma once

#include "admin/windows/rights.names.h"
#include "platform/gui/shell.h"
#include "ui/framework/dialogwin.h"

class USEROPTIONSELECTIONWINDOW : public gui::SHELLWINDOW {
    RT_CLASS(USEROPTIONSELECTIONWINDOW)
    RT_IVAR(OMAINWINDOW)
    RT_METHOD(INIT, POSTINIT)
public:
    rt::Value OMAINWINDOW;
    rt::Value split;

    // INIT(owner, main window).
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value QUERYCLOSE(gui::EVENT* e) override;
};

class USERACCESSWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(USERACCESSWINDOW)
    RT_IVAR(OURMENU)
    RT_METHOD(INIT, POSTINIT, SHOW, PBSHOWMENU, PBCOPYOK)
public:
    rt::Value OURMENU;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value QUERYCLOSE(gui::EVENT* e) override;
    bool PBSHOWMENU();
    void CHANGEUSER();
    void PBDEFAULT();
    void PBDISABLEALL();
    void PBENABLEALL();
    void PBCOPYUSER();
    bool PBCOPYOK();
    void PBCOPYCANCEL();
    void HIDECOPYUSER(bool hide);
    void PBOK();
    void PBEXIT();

    // The menu view of the editor (pane 2 of the split window).
    class MENUVIEWWINDOW* view();
};

class MENUVIEWWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(MENUVIEWWINDOW)
    RT_IVAR(ITEMSFOREVENT, ADISABLEITEM, ANONDISABLEARR, MUSERCODE, ASUPERUSER)
    RT_METHOD(INIT, POSTINIT)
public:
    rt::Array ITEMSFOREVENT, ADISABLEITEM, ANONDISABLEARR, ASUPERUSER;
    rt::Value MUSERCODE;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    void set_menu(const rt::Value& m) override;
    rt::Value MENUCOMMAND(gui::EVENT* e) override;
    // INVERTITEMS(item id, "DEFAULT", "ENABLE" or "DISABLE").
    void INVERTITEMS(int id, const std::string& mode);
    void DEFAULTMENU();
    void DISABLEALL();
    void ENABLEALL();
    void COPYUSER(const rt::Array& rows);
    // The TRUE rows' ids joined, in list order.
    std::string barred_ids() const;
};

namespace admin {

// SPLITESTYLESET(window): a dialog becomes a pane client without frame.
bool SPLITESTYLESET(const rt::Value& window);

}  // namespace admin
