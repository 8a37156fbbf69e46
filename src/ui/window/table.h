// TBTABLE, the browse list: a window that lists the rows of one table in
// the program's grid, with a toolbar along its bottom and the grid's
// right-click menu (TBENTRY), and from which rows are added, changed,
// removed and viewed through the table's entry form (the class named by
// TBWINDOWSYM, made on first use and kept hidden between uses), printed,
// re-ordered, searched and edited in place with F2.
//
// A list class over a table derives from TBTABLE and, in its POSTINIT(a1,
// a2, a3, a4), binds the grid (ODCBROWSER's USEWITHFS), names its entry
// form and caption, and passes its configuration on to TBTABLE::POSTINIT:
// (a1 ... a4, width, height, frozen columns, grid mode, search column,
// Add, Modify, Remove, Print, Print default); nil takes the default. The
// fourth creation argument is the options array {selectable, select by
// Enter, lookup edit, order}.
//
// Keys: Alt+A/M/V/R/P/X/C/F/I/S run the commands of the toolbar buttons
// that are active, F2 the cell edit, Ctrl+W the log; Esc closes. With
// DBLIBSTYLE, Delete removes, Enter changes and Down on the last row adds.
// A selectable list searches as the user types (the search text shows in
// the search edit over the search column, or in the lookup edit of a
// pop-up list), completes a unique key, refuses a character that matches
// no key ("Spelling Mistake") unless new values are allowed.
#pragma once

#include <string>

#include "ui/framework/datawin.h"
#include "ui/window/table.names.h"

namespace ui {

class TBBROWSER;

class TBTABLE : public TBDATAWINDOW {
    RT_CLASS(TBTABLE)
    RT_IVAR(TBWINDOW, TBWINDOWSYM, OTBENTRY, NMARGINWIDTH, NMARGINHEIGHT, NMINBROWSERHEIGHT, NMINBROWSERWIDTH)
    RT_IVAR(LRESIZEBROWSER, BROWSERPOS, SYMBROWSERMODE, FOREIGNSLE, LSELECTED, CSEARCHVALUE, CTYPEDVALUE, ODEFAULTSIZE)
    RT_IVAR(LADDALLOWED, LMODIFYALLOWED, LREMOVEALLOWED, LPRINTALLOWED, LF2EDITALLOWED, LVIEWLOGALLOWED)
    RT_IVAR(TBDIRECTADDFLAG, LPRINTDEFAULTALLOWED, DBLIBSTYLE, READONLY, OTBWINDOWSERVER, QUERYFLAG, ODTLSEARCHCOLUMN)
    RT_IVAR(PFILTER, LSETRESOLUTION)
    RT_METHOD(INIT, ADDTOOLBAR, SHOWOO, RESIZEBROWSER, CELLSELECT, TBEXIT, TBADD, TBMODIFY, TBREMOVE, TBVIEW)
    RT_METHOD(TBWINDOWDISPLAY, TBWINDOWSERVER, TBDISPLAY, TBF2EDIT, CELLEDIT, TBPRINT, SETFOCUSTOPREVIEWWINDOW, TBORDER)
    RT_METHOD(TBSEARCH, TBVIEWLOG, SEEK, TBSELECT, REPOSITIONFORSLE)
    RT_ACCESS(TAG, ALLOWNEW, LKEYDOWN, ISEOF, ORDERKEYVAL, TBWINDOWATTOP, TBWINDOWATTOPONGRID, OPRINTINGREPORT)
public:
    rt::Value TBWINDOW;
    rt::Value TBWINDOWSYM;
    rt::Value OTBENTRY;
    bool AUTOCLOSESERVER = true;
    int32_t NMARGINWIDTH = 0, NMARGINHEIGHT = 0;
    int32_t NMINBROWSERHEIGHT = 0, NMINBROWSERWIDTH = 0;
    bool LRESIZEBROWSER = true;
    int32_t BROWSERPOS = 0;
    rt::Value SYMBROWSERMODE;
    bool SELECTABLE = false;
    rt::Value FOREIGNSLE;
    bool SELECTBYENTER = false;
    bool LSELECTED = false;
    // A Tab still held when the list popped up belongs to the edit that
    // opened it: its release is no completion typed into the list.
    bool tab_held_at_open = false;
    std::string CSEARCHVALUE;
    std::string CTYPEDVALUE;
    rt::Value ODEFAULTSIZE;
    bool LADDALLOWED = false, LMODIFYALLOWED = false, LREMOVEALLOWED = false;
    bool LPRINTALLOWED = false, LF2EDITALLOWED = false, LVIEWLOGALLOWED = false;
    bool TBDIRECTADDFLAG = false;
    bool LPRINTDEFAULTALLOWED = false;
    bool DBLIBSTYLE = false;
    bool READONLY = false;
    rt::Value OTBWINDOWSERVER;
    bool QUERYFLAG = false;
    rt::Value ODTLSEARCHCOLUMN;
    rt::Value PFILTER;
    bool LSETRESOLUTION = true;

    // ---- creation and layout ----------------------------------------------------------
    rt::Value INIT(rt::Args a) override;
    rt::Value PREINIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    virtual rt::Value ADDTOOLBAR(rt::Args a);
    rt::Value SHOW(rt::Args a) override;
    rt::Value SHOWOO(rt::Args a);
    rt::Value RESIZE(gui::EVENT* e) override;
    rt::Value RESIZEBROWSER(rt::Args a);
    void set_menu(const rt::Value& m) override;
    rt::Value ACTIVATE(gui::EVENT* e) override;
    rt::Value DEACTIVATE(gui::EVENT* e) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value CELLSELECT(rt::Args a);
    rt::Value QUERYCLOSE(gui::EVENT* e) override;
    // The list's Exit, Add and View, which a list that closes, adds or shows
    // in its own way replaces (its row calls it too).
    virtual rt::Value TBEXIT(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;

    // ---- commands -----------------------------------------------------------------------
    virtual rt::Value TBADD(rt::Args a);
    rt::Value TBMODIFY(rt::Args a);
    rt::Value TBREMOVE(rt::Args a);
    virtual rt::Value TBVIEW(rt::Args a);
    rt::Value TBWINDOWDISPLAY(rt::Args a);
    virtual rt::Value TBWINDOWSERVER(rt::Args a);
    rt::Value TBDISPLAY(rt::Args a);
    rt::Value TBF2EDIT(rt::Args a);
    rt::Value CELLEDIT(rt::Args a);
    rt::Value TBPRINT(rt::Args a);
    rt::Value SETFOCUSTOPREVIEWWINDOW(rt::Args a);
    rt::Value TBORDER(rt::Args a);
    rt::Value TBSEARCH(rt::Args a);
    rt::Value TBVIEWLOG(rt::Args a);
    // Shows the current row's details when the row changes: nothing here.
    virtual rt::Value TBSHOW(rt::Args) { return rt::Value(true); }
    // Whether the list's form lies over the list's top, and over its grid:
    // neither here; the lists whose forms open on them say so.
    virtual bool TBWINDOWATTOP() { return false; }
    virtual bool TBWINDOWATTOPONGRID() { return false; }
    // The report the list is printing, whose preview its key brings to the
    // front: none here.
    virtual rt::Value OPRINTINGREPORT() { return rt::Value(); }
    // Whether the list's documents keep a log its View Log shows, and the
    // log list's description of them: none here.
    virtual bool keeps_log() { return false; }
    virtual rt::Value VIEWLOGDESC() { return rt::Value(); }
    rt::Value SEEK(rt::Args a);
    bool ISEOF();
    virtual rt::Value ORDERKEYVAL();
    // One of the button switches: the command's toolbar button and context
    // menu item, only when the guard allows the command at all.
    void switch_command(bool guard, rt::Symbol command, const char* menu_word, bool on);
    // The list's switchable commands (ENABLEADDBUTTON, DISABLEADDBUTTON, ...).
    enum class Button { Add, Modify, Remove, Print, F2Edit, Order };
    static constexpr int kButtons = 6;
    // The button's word in its switches' names ("ADD", ...).
    static const char* button_word(Button b);
    void enable_button(Button b, bool on);

    // ---- keys, quick search and the pop-up list ---------------------------------------------
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value KEYCHAR(gui::KEYEVENT* e) override;
    std::string search_value();
    void set_search_value(const std::string& text);
    rt::Value TBSELECT(rt::Args a);
    rt::Value REPOSITIONFORSLE(rt::Args a);
    rt::Value TAG();
    bool ALLOWNEW();
    bool LKEYDOWN();

    // The grid, the search edit and the grid's server.
    TBBROWSER* grid();
    gui::Element* search_edit();
    rt::Value server();

    // The caption as the list shows it: a list opened by a lookup edit says
    // " (Selection)" at its end.
    std::string list_caption(const std::string& text) const;
    // Its CAPTION: the caption as the list shows it, given to its hyperlabel's
    // description too; the text set.
    std::string set_list_caption(const std::string& caption);

protected:
    // Builds the list on its layout with its hyperlabel name (INIT).
    void build(rt::Args a, const WindowDecl& w, rt::Symbol label);
    // The quick search's hooks, for lists whose rows come from elsewhere:
    // the server the typed text is sought in, the key of its current row,
    // a search beginning, the rows loaded for a search text, and a key that
    // may page past the last row (before the list's own handling).
    virtual rt::Value search_server() { return server(); }
    virtual rt::Value row_key(const rt::Value& s);
    virtual void start_search();
    virtual void load_rows(const std::string& key);
    virtual void page_key(int key);
    bool selection_caption_ = false;
    // Whether the list and its form are sized for the screen (LSETRESOLUTION).
    bool fits_resolution_ = true;
    bool popup() const { return FOREIGNSLE.is_object(); }

private:
    // The show of a pop-up list (under its lookup edit).
    rt::Value show_popup(bool focus_grid);
    // Hides a pop-up list and hands its value to the lookup edit.
    void hide_popup();
    // The longest search text (the search edit's field spec length).
    int search_length();
    // Seek of a search text in the grid's server; true when found.
    bool seek_text(const std::string& t);
    bool command_active(rt::Symbol c) { return toolbar_active(c); }
    // A tool bar command its key stands for, sent as its button sends it.
    rt::Value run(rt::Symbol command) { return rt::send(*this, command); }
};

// SEARCHCOLUMN(column, value, exact, second column, second value): what a
// list looks for when it opens straight on one row.
class SEARCHCOLUMN : public rt::Object {
    RT_CLASS(SEARCHCOLUMN)
    RT_METHOD(INIT)
    RT_IVAR(SYMCOLUMN, UVALUE, LEXACT, OPTSYMCOLUMN, OPTUVALUE)
public:
    rt::Value SYMCOLUMN, UVALUE, LEXACT, OPTSYMCOLUMN, OPTUVALUE;
    rt::Value INIT(rt::Args a);
};

// FILTERARRAYBROWSER: a list over a FILTERARRAYSERVER copy of ODBFSERVER
// (or a subclass's own OARRAYSERVER) with the columns ABROWSERCOL; it never
// opens an entry form.
class FILTERARRAYBROWSER : public TBTABLE {
    RT_CLASS(FILTERARRAYBROWSER)
    RT_IVAR(ODBFSERVER, OARRAYSERVER, ABROWSERCOL)
public:
    rt::Value ODBFSERVER, OARRAYSERVER, ABROWSERCOL;
    rt::Value POSTINIT(rt::Args a) override;
};

// The list's layout (the resource "TBTable": the grid and the search edit).
const WindowDecl& tbtable_window();

}  // namespace ui
