// COMPANYBROWSER: the company list through which the user picks the company
// (one firm and one financial year) to work in. It opens at start-up and on
// "&Change Company"; choosing a row asks the company's password, loads the
// row into GOCURCOMPANY, closes the list and makes the company current with
// the application object's restore block. The list creates, upgrades and
// reindexes COMPANY.DBF in the program folder each time it opens.
#pragma once

#include <span>

#include "admin/windows/companybrowser.names.h"
#include "ui/formdecl.h"
#include "ui/window/table.h"

class COMPANYBROWSER : public ui::TBTABLE {
    RT_CLASS(COMPANYBROWSER)
    RT_IVAR(SYSCONSTFUNCTION, SYSCONSTFILENAME, SYMMAINMENU, PDEFAULTDIR, DEFAULTDATADIR, LFROMCHANGECOMPANY)
    RT_METHOD(PREINIT, POSTINIT, SETCOMPANY, SHOW, TBSELECT_, TBEXIT, SELECTBYDIR, TBMODIFY_, TBREMOVE_)
    RT_ACCESS(TOTALCOMPANY)
    RT_METHOD(ADDTOOLBAR, SHOWINCENTER_, DELETEINDEXFILES, CHANGEEXECDIR)
public:
    rt::Value SYSCONSTFUNCTION;
    rt::Value SYSCONSTFILENAME{std::string()};
    rt::Value SYMMAINMENU;
    rt::Value PDEFAULTDIR{std::string()};
    rt::Value DEFAULTDATADIR{std::string()};
    bool LFROMCHANGECOMPANY = false;

    rt::Value PREINIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    // SETCOMPANY(server): the list over the program folder's company table.
    bool SETCOMPANY(const rt::Value& server);
    // SHOW(show state, from change company).
    rt::Value SHOW(rt::Args a) override;
    rt::Value TBSELECT_(rt::Args a);
    // TBEXIT(selected).
    rt::Value TBEXIT(rt::Args a) override;
    // SELECTBYDIR(folder): selects the company of that data folder without
    // showing the list; the list is shown when no company has it.
    bool SELECTBYDIR(const rt::Value& folder);
    // Modify and Remove ask for the company's supervisor password first.
    rt::Value TBMODIFY_(rt::Args a);
    rt::Value TBREMOVE_(rt::Args a);
    int32_t TOTALCOMPANY();
    // The toolbar's buttons are narrower on a screen of 800 pixels or less.
    rt::Value ADDTOOLBAR(rt::Args a) override;
    // The list stands at the origin of the main window's canvas, as wide as
    // half the screen less 80 pixels; moved elsewhere, it goes back.
    rt::Value SHOWINCENTER_(rt::Args a);
    rt::Value MOVE(gui::EVENT* e) override;
    rt::Value MENUCOMMAND(gui::EVENT* e) override;
    // F10 deletes the highlighted company's index files, F12 points the
    // program at another program folder's company table.
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    // DELETEINDEXFILES(company object): the company's compound index files,
    // in its own data folder only.
    rt::Value DELETEINDEXFILES(const rt::Value& company);
    bool CHANGEEXECDIR();

private:
    bool placing_ = false;
};

namespace admin {

// The columns of the company list and the company look-ups. The two
// password fields are not shown: their stored form gives the passwords
// back to anyone who sees it.
std::span<const ui::ColumnDecl> company_columns();

}  // namespace admin
