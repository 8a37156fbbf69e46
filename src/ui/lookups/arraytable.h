// TBTABLEBARRAY, the list window over rows held in memory: the browse
// list's toolbar, menu, keys, quick search and entry form over a grid bound
// to an array server (BARRAYSERVER or one of the program's).
//
// As a plain list it behaves as the browse list does, with these
// differences: it is built on its own layout ("TBTableBArray"), makes no
// adjustment for the screen resolution, keeps the window's own menu, and
// opens its entry form on the table ODBF (a writable copy when ODBF is
// read-only) instead of on the grid's server. The key of a row is the
// server's order key, or its first column when the server has none.
//
// As the pick list of an array lookup edit (TBTABLEBARRAYSLE, the third
// element of the options array) the typed search, Tab completion and paging
// past the last row ask the edit to load rows (GETDATA, NARRAYROWS). When
// the edit loads rows from ODBF itself, the search seeks in ODBF and reads
// the keys from the array; otherwise the array holds every row and the
// search seeks in it.
#pragma once

#include "ui/lookups/arraytable.names.h"
#include "ui/window/table.h"

namespace ui {

class TBTABLEBARRAYSLE;

class TBTABLEBARRAY : public TBTABLE {
    RT_CLASS(TBTABLEBARRAY)
    RT_IVAR(ODBF)
    RT_METHOD(INIT, GETDATA)
    RT_ACCESS(ORDERKEYVAL)
public:
    TBTABLEBARRAY() { fits_resolution_ = false; }
    rt::Value ODBF;

    rt::Value INIT(rt::Args a) override;
    rt::Value PREINIT(rt::Args a) override;
    // A grid that no subclass has bound shows the server given at
    // creation, one column per field.
    rt::Value POSTINIT(rt::Args a) override;
    void set_menu(const rt::Value& m) override;
    rt::Value TBWINDOWSERVER(rt::Args a) override;
    rt::Value ORDERKEYVAL() override;
    rt::Value KEYCHAR(gui::KEYEVENT* e) override;
    // Enter in a pick list chooses the current row (TBSELECT); the grid
    // gives Enter no action of its own.
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    // A hidden pick list chooses nothing (Alt+S reaches both the key
    // handler and the Select button's mnemonic).
    rt::Value pick(rt::Args a);
    // GETDATA(value, flag): in a pick list whose edit loads rows, the
    // edit's GETDATA; otherwise nothing. TRUE.
    rt::Value GETDATA(rt::Args a);

    // The lookup edit this list serves, when it is an array lookup edit.
    TBTABLEBARRAYSLE* array_edit();

protected:
    rt::Value search_server() override;
    rt::Value row_key(const rt::Value& s) override;
    void start_search() override;
    void load_rows(const std::string& key) override;
    void page_key(int key) override;

private:
    // Whether the edit loads the rows from ODBF (the search then seeks there).
    bool edit_loads_rows();
};

// The list's layout ("TBTableBArray": the grid and the search edit).
const WindowDecl& tbtablebarray_window();

}  // namespace ui
