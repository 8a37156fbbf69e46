// TBTABLEBARRAYSLE, the lookup edit over rows held in memory: the user types
// a key into the edit, the edit looks it up in an array server (the key of
// a row is its first column) and, when the text is not a key, when the user
// types, presses F4, clicks the edit's drop button or presses Enter in an
// empty edit (OPENBYENTER), opens its pick list (a TBTABLEBARRAY placed
// under the edit) and takes the row chosen there.
//
// Leaving the edit runs SLEVALIDATION (the data window asks lookup edits
// to validate themselves): a text that is no key (unless ALLOWNEW; an empty
// one passes with ALLOWBLANK) keeps the focus and opens the list on the
// text. A found value is offered to the owner's "TbSLEValid_" + name (in a
// parameter data window its TBSLEVALID), whose FALSE keeps the focus; a
// double click in the list goes to "TbSLECellDoubleClick_" + name (or
// TBSLECELLDOUBLECLICK), and the picked row stays the edit's row for RECNO,
// FIELDGET and FIELDPUT.
//
// CREATETABLE(list, server, open by Enter, table) builds the pick list (of
// class TBTABLESYM, TBTABLEBARRAY when none is named) over the array server
// and gives it the table ODBF; PREINIT calls it with no arguments, so a
// class that fills in TBTABLESYM, FIELDSPEC and TBINDEXORD before calling
// its base PREINIT gets its list at once. EMPTYTBTABLEBARRAYSLE leaves the
// call to its creator.
//
// GETDATA(value, flag) asks the pick list to load the rows for a search
// text; a lookup that loads rows itself overrides GETDATA and loads_rows().
#pragma once

#include <string>

#include "ui/controls/controls.h"
#include "ui/lookups/arraysle.names.h"

namespace ui {

class TBTABLEBARRAY;

class TBTABLEBARRAYSLE : public TBSINGLELINEEDIT {
    RT_CLASS(TBTABLEBARRAYSLE)
    RT_IVAR(OPENBYENTER, TABONENTER, PRESSEXTRATAB, USEARCHVALUE, NARRAYROWS)
    RT_METHOD(INIT, PREINIT, POSTINIT, CREATETABLE, POSTCREATETABLE, SETORDER, SERVERSEEK, TBSEEK, SLEVALIDATION)
    RT_METHOD(OPENTABLE, CLOSETABLE)
    RT_METHOD(OPENINDIRECT, GETDATA, KEYF4, CELLDOUBLECLICK, FIELDGET, FIELDPUT, GETBUTTONAREA, DRAWBUTTON)
    RT_ACCESS(ORDERKEYVAL, RETURNVALUE, DISPLAYVALUE)
public:
    // The private message that opens the pick list (wParam 1: forced).
    static constexpr uint32_t kOpenList = 0x1301;

    rt::Value OTABLE;   // the pick list
    rt::Value OSERVER;  // its grid's server
    rt::Value TBTABLESYM;
    rt::Value TBINDEXORD;
    rt::Value TBINDEXORDFORRETURNVAL;
    rt::Value NSAVEDORDER{0};
    bool PERFORMVALIDATION = false;
    bool ALLOWBLANK = true;
    bool ALLOWNEW = false;
    bool OPENBYENTER = false;
    bool TABONENTER = false;
    bool PRESSEXTRATAB = false;
    bool LHASVALIDATION = false;
    std::string CTAG;
    bool CALLWINDOW = true;
    bool CALLWINDOWONLYONALPHAKEY = false;
    bool LOSTFOCUSONDOUBLECLICK = true;
    bool LHASDOUBLECLICK = false;
    int32_t NRECNO = 0;
    rt::Value SYMVALIDATION;
    rt::Value SYMDOUBLECLICK;
    std::string USEARCHVALUE;
    bool KEYDOWNONSELECTION = true;
    int32_t NARRAYROWS = 15;

    rt::Value INIT(rt::Args a) override;
    virtual rt::Value PREINIT(rt::Args a);
    virtual rt::Value POSTINIT(rt::Args a);
    rt::Value CREATETABLE(rt::Args a);
    // Run once the pick list is made: nothing here.
    virtual rt::Value POSTCREATETABLE(rt::Args) { return rt::Value(true); }
    rt::Value DISPATCH(gui::EVENT* e) override;

    rt::Value SETORDER(rt::Args a);
    virtual rt::Value SERVERSEEK(rt::Args a);
    bool TBSEEK();
    bool SLEVALIDATION();
    rt::Value OPENTABLE(rt::Args a);
    rt::Value CLOSETABLE(rt::Args a);
    rt::Value OPENINDIRECT(rt::Args a);
    virtual rt::Value GETDATA(rt::Args a);
    virtual bool KEYF4(rt::Args a);
    rt::Value CELLDOUBLECLICK(rt::Args a);
    rt::Value FIELDGET(rt::Args a);
    rt::Value FIELDPUT(rt::Args a);
    rt::Value GETBUTTONAREA(rt::Args a);
    rt::Value DRAWBUTTON(rt::Args a);
    // The key of the server's current row: its first column, "" at the end.
    rt::Value ORDERKEYVAL();
    rt::Value RETURNVALUE();
    rt::Value set_RETURNVALUE(const rt::Value& v);
    rt::Value DISPLAYVALUE();
    rt::Value set_DISPLAYVALUE(const rt::Value& v);
    // Binds the owner's handlers by the edit's name (HYPERLABEL assign).
    void bind_handlers();
    void set_hyperlabel(const rt::Value& hl) override;

    // FIELDSPEC assign: in a dialog the field spec's validation runs
    // SLEVALIDATION.
    void set_fieldspec(const rt::Value& spec) override;
    // Whether GETDATA loads rows itself (a lookup over a table does).
    virtual bool loads_rows() const { return false; }
    TBTABLEBARRAY* table();

protected:
    void on_detach() override;

private:
    rt::Value server_order();
    bool at_end();
    std::string key_text();
    // Seeks v (upper-cased unless raw) in an order, then reads the key in
    // another; the server's order is restored.
    rt::Value seek_and_read(const rt::Value& v, const rt::Value& seek_order, const rt::Value& read_order, bool raw);
    rt::Value validating_spec_;
    bool open_posted_ = false;    // a dialog's check has posted the open
    bool in_modal_list_ = false;  // the modal list is shown
};

class EMPTYTBTABLEBARRAYSLE : public TBTABLEBARRAYSLE {
    RT_CLASS(EMPTYTBTABLEBARRAYSLE)
    RT_METHOD(PREINIT)
public:
    rt::Value PREINIT(rt::Args a) override;
};

// The first owner up the chain from w (w included) that is no data window.
rt::Value first_non_data_window(const rt::Value& w);

void register_lookup_classes();

}  // namespace ui
