// TBTABLESLE, the lookup edit over a master table: the user types a name
// or a code, the edit seeks it in one order of the table (the search order
// TBINDEXORD) and, when the text is no key of that order, when the user
// types, presses F4, clicks the drop button or presses Enter in an empty
// edit (OPENBYENTER), pops up the table's browse list (the TBTABLE class
// named by TBTABLESYM) under itself and takes the key of the row chosen
// there. What it stores (RETURNVALUE) is the key of a second order
// (TBINDEXORDFORRETURNVAL), what it shows the key of the search order.
//
// Leaving the edit runs SLEVALIDATION (the data window asks lookup edits to
// validate themselves): a text that is no key (unless ALLOWNEW; an empty
// one passes with ALLOWBLANK) keeps the focus and opens the list on the
// text, without a message. A found value goes to the owner's
// "TbSLEValid_" + name (in a parameter data window "TbSLEValid"), whose
// FALSE keeps the focus; a row picked in the list goes to
// "TbSLECellDoubleClick_" + name and stays the edit's row for RECNO,
// FIELDGET and FIELDPUT.
//
// EMPTYTBTABLESLE makes no list of its own: the window that places it calls
// CREATETABLE(list, server, open by Enter) in its POSTINIT. Every lookup of
// the catalogue (ui/lookups/catalogue.h) derives from it and only fills in
// the list class, field spec, orders and switches in its PREINIT.
//
// A subclass changes the search through the virtual TBSEEK, SERVERSEEK,
// SETORDER and ORDERKEYVAL (each is also registered under its name, and the
// edit calls them by name, so a class registered only at run time can
// replace them too).
#pragma once

#include <cstdint>
#include <string>

#include "ui/controls/controls.h"
#include "ui/lookups/tablesle.names.h"

namespace ui {

class TBTABLE;

class TBTABLESLE : public TBSINGLELINEEDIT {
    RT_CLASS(TBTABLESLE)
    RT_IVAR(OPENBYENTER, TABONENTER, PRESSEXTRATAB, USEARCHVALUE)
    RT_METHOD(INIT, PREINIT, POSTINIT, CREATETABLE, POSTCREATETABLE, SETORDER, SERVERSEEK, TBSEEK, SLEVALIDATION)
    RT_METHOD(OPENTABLE, CLOSETABLE, OPENINDIRECT, KEYF4, CELLDOUBLECLICK, FIELDGET, FIELDPUT, GETBUTTONAREA)
    RT_METHOD(DRAWBUTTON)
    RT_ACCESS(ORDERKEYVAL, RETURNVALUE, DISPLAYVALUE)
public:
    // The private message that opens the list (wParam 1: forced).
    static constexpr uint32_t kOpenList = 0x1301;

    rt::Value OTABLE;   // the list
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
    bool CALLWINDOW = true;
    bool CALLWINDOWONLYONALPHAKEY = false;
    bool LOSTFOCUSONDOUBLECLICK = true;
    bool KEYDOWNONSELECTION = true;
    bool LHASVALIDATION = false;
    bool LHASDOUBLECLICK = false;
    std::string CTAG;
    std::string USEARCHVALUE;
    int32_t NRECNO = 0;
    rt::Value SYMVALIDATION;
    rt::Value SYMDOUBLECLICK;

    rt::Value INIT(rt::Args a) override;
    virtual rt::Value PREINIT(rt::Args a);
    virtual rt::Value POSTINIT(rt::Args a);
    virtual rt::Value CREATETABLE(rt::Args a);
    virtual rt::Value POSTCREATETABLE(rt::Args a);
    rt::Value DISPATCH(gui::EVENT* e) override;

    virtual rt::Value SETORDER(rt::Args a);
    virtual rt::Value SERVERSEEK(rt::Args a);
    virtual bool TBSEEK();
    bool SLEVALIDATION();
    virtual rt::Value OPENTABLE(rt::Args a);
    virtual rt::Value CLOSETABLE(rt::Args a);
    rt::Value OPENINDIRECT(rt::Args a);
    virtual bool KEYF4(rt::Args a);
    rt::Value CELLDOUBLECLICK(rt::Args a);
    rt::Value FIELDGET(rt::Args a);
    rt::Value FIELDPUT(rt::Args a);
    virtual rt::Value GETBUTTONAREA(rt::Args a);
    virtual rt::Value DRAWBUTTON(rt::Args a);
    // The key of the server's current row in its current order; "" at the
    // end of the table.
    virtual rt::Value ORDERKEYVAL();
    // Its VALUE as read by name: the text shown, or what a subclass makes
    // of it.
    virtual rt::Value VALUE() { return value(); }
    rt::Value RETURNVALUE();
    virtual rt::Value set_RETURNVALUE(const rt::Value& v);
    rt::Value DISPLAYVALUE();
    rt::Value set_DISPLAYVALUE(const rt::Value& v);
    virtual rt::Value set_TAG(const rt::Value& v);
    virtual rt::Value set_TBFILTER(const rt::Value& v);
    // TBINDEXORD assign: the return order follows while it is empty.
    void set_index_order(const rt::Value& v);

    // Binds the owner's hooks by the edit's name (HYPERLABEL assign).
    void bind_handlers();
    void set_hyperlabel(const rt::Value& hl) override;
    // FIELDSPEC assign: in a dialog the field spec's validation runs
    // SLEVALIDATION.
    void set_fieldspec(const rt::Value& spec) override;

    TBTABLE* table();
    // The server's current record and whether it is at the end.
    bool at_end();
    // The edit's text, and the text upper-cased without trailing blanks.
    std::string text();

protected:
    void on_detach() override;
    // The key of the current row through ORDERKEYVAL (by name), as text.
    std::string key_text();
    // The server's order number (nil without a server).
    rt::Value server_order();
    // SETORDER by name (a subclass may have replaced it).
    rt::Value set_order(const rt::Value& order);
    rt::Value server_seek(const rt::Value& key, const rt::Value& soft, const rt::Value& last = {});

private:
    // Seeks v (upper-cased unless raw) in one order and reads the key in
    // another (in the same one without it); the previous order comes back.
    rt::Value seek_and_read(const rt::Value& v, const rt::Value& seek_order, const rt::Value* read_order, bool raw);
    void release_list(const rt::Value& list, bool destroy);
    rt::Value validating_spec_;
    bool open_posted_ = false;    // a dialog's check has posted the open
    bool in_modal_list_ = false;  // the modal list is shown
};

class EMPTYTBTABLESLE : public TBTABLESLE {
    RT_CLASS(EMPTYTBTABLESLE)
    RT_METHOD(PREINIT)
public:
    rt::Value PREINIT(rt::Args a) override;
};

// Upper-case and trailing-blank helpers of the lookup edits.
std::string lookup_upper(std::string s);
std::string lookup_rtrim(std::string s);
std::string lookup_trim(std::string s);
// Two keys equal apart from trailing blanks and case.
bool same_key(const std::string& a, const std::string& b);
// The drop button's strip of a lookup edit of the client size, relative to
// its top-left corner: {left, top, right, bottom} written into the array
// given, as far as it reaches. TRUE.
rt::Value drop_button_area(gui::Size client, const rt::Value& into);
// Shows a lookup edit's pick list (the list object `table`, its window
// `list`). A modal list (as_dialog, read again once it is shown) gives the
// focus back to the edit and, having hidden itself, the keys as well; while
// it is up in_modal_list is set, so that the focus going back and forth is no
// user leaving the edit. A list that is no dialog gets the focus.
void show_pick_list(gui::Element& edit, const rt::Value& table, gui::Element& list, const bool& as_dialog,
                    bool& in_modal_list);

}  // namespace ui
