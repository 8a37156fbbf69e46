// DBUWINDOW, "Data Base Utility": the DBF utility's main window. Its file
// tree lists the open tables under the root "File List" (each item's value
// is the table's open-table entry, admin/dbutil/entry.h), the field list
// and the tag list show the selected table's shown fields and its tags.
// Its own menu DBUMENU runs the window's commands: open a table or a view,
// save a view, browse a table or a view, pack, zap, choose the shown
// fields, close a table, exit. Every table is opened exclusively and
// closed with the window.
#pragma once

#include <string>

#include "admin/dbutil/windows/dbuwindow.names.h"
#include "platform/gui/menu.h"
#include "ui/framework/datawin.h"

namespace gui {
class TREEVIEW;
class LISTVIEW;
}

class DBUMENU : public gui::MENU {
    RT_CLASS(DBUMENU)
public:
    rt::Value INIT(rt::Args a) override;
};

class DBUWINDOW : public ui::TBDATAWINDOW {
    RT_CLASS(DBUWINDOW)
    RT_IVAR(IVARARRAY)
    RT_METHOD(OPENDATABASE, CLOSEDATABASE, BROWSEDATABASE, BROWSEVIEW, PACKDATABASE, ZAPDATABASE, SELECTFIELDS)
    RT_METHOD(SAVEVIEW, OPENVIEW, COPYDATABASE, APPENDDATA, REPLACEDATA, RUNCOMMAND, DATABASECREATE, INDEXCREATE)
    RT_METHOD(FILTERDATA, RELATIONSTRING, FILLLISTVIEW, GETALLITEMS, TREEVIEWSELECTIONCHANGED)
    RT_METHOD(TREEVIEWMOUSEBUTTONDOUBLECLICK, TREEVIEWKEYDOWN)
public:
    rt::Value IVARARRAY{rt::Array()};

    rt::Value INIT(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value NOIVARGET(rt::Symbol name) override;
    rt::Value NOIVARPUT(rt::Symbol name, const rt::Value& v) override;

    bool OPENDATABASE();
    bool CLOSEDATABASE();
    bool BROWSEDATABASE();
    bool BROWSEVIEW();
    bool PACKDATABASE();
    bool ZAPDATABASE();
    bool SELECTFIELDS();
    bool SAVEVIEW();
    bool OPENVIEW();
    bool COPYDATABASE();
    bool APPENDDATA();
    bool REPLACEDATA();
    bool RUNCOMMAND();
    bool DATABASECREATE();
    bool INDEXCREATE();
    bool FILTERDATA();
    bool RELATIONSTRING();
    rt::Value FILLLISTVIEW(const rt::Value& item);
    rt::Value GETALLITEMS(const rt::Value& parent, const rt::Value& excluded);
    rt::Value TREEVIEWSELECTIONCHANGED(rt::Args a);
    rt::Value TREEVIEWMOUSEBUTTONDOUBLECLICK(rt::Args a);
    rt::Value TREEVIEWKEYDOWN(rt::Args a);

    // For the commands and tests: the tree, the selected table's entry
    // (empty when the root or nothing is selected), and a table added.
    gui::TREEVIEW* tree();
    rt::Array selected_entry();
    void add_entry(const rt::Array& entry);
    // Selects the item of the entry's file name (none when it is not open).
    void select_entry(const rt::Array& entry);
    // Closes the open table that is this file (any spelling of its name);
    // false when none is.
    bool close_table(const std::string& file);

private:
    bool browse(bool view);
    bool set_command(const char* code);
    bool utility(const char* code);
    void clear_lists();
    void fill_for_selected();
    std::string ask_file(bool save, const char* pattern, const char* description);
    void close_item(int n);
};
