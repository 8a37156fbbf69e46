// TBFORM, the entry form: one record of a data server shown for append,
// modify, delete or view (TBDISPLAY), opened by a browse list (its
// TBMASTERBROWSER) or, as a detail form, by a master form for one line of
// its detail grid. Between uses it is hidden, not destroyed.
//
// A form class fills in hooks, all found by name (and virtual here):
// TBINIT (a new record's values into the controls), TBREAD (the record into
// the controls), TBUPDATE(commit) (the controls into the locked record, then
// the base commits), TBVALIDATERECORD(check detail) ("" accepts, a text
// refuses with that text, "INVALID_NOMESSAGE" refuses silently),
// "TBValid_" + control name (one control, when the focus leaves it),
// TBFORMLOAD / TBFORMUNLOAD (claims in the number table), TBDELETE,
// SETSCOPE, TBFORMAT, TBSETFOCUS, TBSHOW, UPDATELOG.
//
// OK (TBOK, Alt+O) validates and saves under a record lock, and in append
// mode goes on to the next new record (CONTINUE); Cancel (TBCANCEL, Alt+C)
// and Close (TBCLOSE, Alt+E) leave without saving; Esc and the close box ask
// "Quit" (or, on a master form whose record is complete, "Accept"); Delete
// (TBDEL, Alt+D) removes the record and its detail lines. The first date
// field of the form must lie after the data lock date and inside the
// financial year; a document number (GLOBALNOCTRL) must be unique.
#pragma once

#include <memory>
#include <string>

#include "ui/framework/datawin.h"
#include "ui/framework/form.names.h"

namespace core {
class DocumentHold;
}

namespace ui {

class TBFORM : public TBDATAWINDOW {
    RT_CLASS(TBFORM)
    RT_IVAR(NCURRENTREC, TBMASTERBROWSER, TBMASTERWINDOW, TBDETAILWINDOW, TBDETAILWINDOWSYM, TBDETAILBROWSER)
    RT_IVAR(LAPPENDMODE, LDELETEMODE, LVIEWMODE, CONTINUE, APPENDRECORD, ISDETAIL, LISDETAILOPTIONAL, ISMASTER)
    RT_IVAR(NDETAILCOUNT, LESCPRESSED, APPENDDETAIL, CREATELOGENTRY, OTRNLOG, AF2EDITABLECONTROLS, AVIEWLOCKCONTROLS)
    RT_IVAR(MACHINEID, LSETRESOLUTION, LLOCKOVERRIDE, STATUS)
    RT_METHOD(TBDISPLAY, MAKEREADONLY, OWNERBROWSERREFRESH, TBINIT, TBREAD, TBFORMAT, SETSCOPE, TBFORMLOAD, TBSETFOCUS)
    RT_METHOD(TBVALIDATERECORD, TBUPDATE, TBDELETE, TBFORMUNLOAD, TBSHOW, UPDATELOG, SERVERAPPEND, TBOK, TBAPPEND)
    RT_METHOD(TBCANCEL, TBCLOSE, KEYESCPRESSED, TBDEL, TBDELETEALL, TBDELONOK, TBADD, TBMODIFY, TBREMOVE, TBVALID)
    RT_METHOD(TBVALIDCHECK, CREATESLETABLE, FIRSTDATECONTROL, FIRSTDATEINIT, FIRSTDATEVALIDATION, FIRSTDATEDELCHECK)
    RT_METHOD(GLOBALUNIQUECHECK, CHECKGLOBALNOCTRL, UPDATEISMASTER, TBDETAILDISPLAY, TBDETAILDESTROY, CELLSELECT)
    RT_METHOD(TBWINDOWPOS, TABONDTLCANCEL, ADDTOOLBAR, TBSEARCH, F2EDIT)
    RT_ACCESS(OWNERBROWSER, CHANGETBHEIGHTTOZERO, TBDETAILVISIBLE, CDEFMSGSTRING, F2EDITABLECONTROLS)
    RT_METHOD(ISSECONDFORM, TBDETAILVISIBLE)
public:
    int32_t NCURRENTREC = 0;
    rt::Value TBMASTERBROWSER;
    rt::Value TBMASTERWINDOW;
    rt::Value TBDETAILWINDOW;
    rt::Value TBDETAILWINDOWSYM;
    rt::Value TBDETAILBROWSER;
    bool LAPPENDMODE = false, LDELETEMODE = false, LVIEWMODE = false;
    bool CONTINUE = false;
    bool APPENDRECORD = false;
    bool ISDETAIL = false;
    bool LISDETAILOPTIONAL = false;
    bool ISMASTER = false;
    int32_t NDETAILCOUNT = 0;
    bool LESCPRESSED = false;
    bool APPENDDETAIL = false;
    bool CREATELOGENTRY = false;
    rt::Value OTRNLOG;
    rt::Array AF2EDITABLECONTROLS;
    rt::Array AVIEWLOCKCONTROLS;
    std::string MACHINEID;
    bool LSETRESOLUTION = true;
    // Not reachable by name (LLOCKOVERRIDE excepted, which subclasses set).
    rt::Value OOKMENU, ODELMENU;
    bool LEDITABLE = true;
    rt::Value DLOCKDATE;
    bool LSUPERUSER = false;
    bool LLOCKOVERRIDE = false;
    rt::Value DSTARTFY, DENDFY;
    rt::Value OGLOBALNOCTRL;
    // The last fault TBVALID found (a hyperlabel), NIL when none.
    rt::Value STATUS;

    // ---- creation, showing (form.cpp) ------------------------------------------------
    rt::Value PREINIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBDISPLAY(rt::Args a);
    // TBDISPLAY's steps; a runtime error in a hook ends them.
    void display(rt::Args a);
    rt::Value SHOW(rt::Args a) override;
    rt::Value ACTIVATE(gui::EVENT* e) override;
    // The form itself takes the focus: the control that had it is left,
    // so the focus chain checks it (a refused control takes it back).
    rt::Value SETFOCUS(rt::Args a) override;
    // When the form itself holds the focus, it goes back to the control
    // that had it last (or the first one).
    void regain_focus();
    void set_menu(const rt::Value& m) override;
    rt::Value MAKEREADONLY(rt::Args a);
    bool ISSECONDFORM();
    rt::Value OWNERBROWSERREFRESH(rt::Args a);
    rt::Value OWNERBROWSER();
    // The key of the form's window identity in the number table ("" when
    // the form takes none, or the table is not open).
    std::string window_key();
    // The same key whether the number table is open or not: "" for a form
    // that enters no document of its own (a master's detail, no table).
    std::string document_key();
    // A document form open for entry (not for viewing) holds the company's
    // document hold, so that no maintenance tool starts while it is open;
    // FALSE, after the refusal is shown, while a tool runs.
    bool hold_documents();
    std::shared_ptr<core::DocumentHold> document_hold;

    // ---- hooks -----------------------------------------------------------------------------
    virtual rt::Value TBINIT(rt::Args a);
    virtual rt::Value TBREAD(rt::Args a);
    virtual rt::Value TBFORMAT(rt::Args a);
    virtual rt::Value SETSCOPE(rt::Args a);
    virtual rt::Value TBFORMLOAD(rt::Args a);
    virtual rt::Value TBSETFOCUS(rt::Args a);
    virtual rt::Value TBVALIDATERECORD(rt::Args a);
    virtual rt::Value TBUPDATE(rt::Args a);
    virtual rt::Value TBDELETE(rt::Args a);
    virtual rt::Value TBFORMUNLOAD(rt::Args a);
    // After the display re-fonted the controls for the screen
    // (SETCONTROLSIZE): a form whose controls keep a face of their own gives
    // it back here.
    virtual void controls_sized() {}
    // What the form enters, as its refusals name it ("the cheque").
    virtual std::string document_words() const { return "the entry"; }
    virtual rt::Value TBSHOW(rt::Args a);
    virtual rt::Value UPDATELOG(rt::Args a);
    virtual rt::Value SERVERAPPEND(rt::Args a);

    // ---- saving, cancelling, deleting (formsave.cpp) ---------------------------------------
    virtual rt::Value TBOK(rt::Args a);
    rt::Value TBAPPEND(rt::Args a);
    virtual rt::Value TBCANCEL(rt::Args a);
    rt::Value TBCLOSE(rt::Args a);
    rt::Value KEYESCPRESSED(rt::Args a);
    rt::Value QUERYCLOSE(gui::EVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;
    virtual rt::Value TBDEL(rt::Args a);
    rt::Value TBDELETEALL(rt::Args a);
    virtual rt::Value TBDELONOK(rt::Args a);
    virtual rt::Value TBADD(rt::Args a);
    rt::Value TBMODIFY(rt::Args a);
    rt::Value TBREMOVE(rt::Args a);
    rt::Value GETLOGSERIES(rt::Args a);
    // OK's save: the new record appended (or the shown one found), locked,
    // written by TBUPDATE and logged. False when nothing was kept: no
    // record or lock to be had, or TBUPDATE failed (the record is put back).
    bool save_record(bool appending);
    // Whether every data control named after a field of a table server
    // holds a value that field can keep; the first that does not is
    // reported and takes the focus.
    bool values_fit();
    // Whether the shown record is locked (RECLOCK; an array server always).
    // A change of this station that could not be given back (a full disk)
    // holds the rows it changed, the shown one perhaps: it is tried again
    // first, and while it stands the form refuses in its words ("<what the
    // form enters> was not saved" or, `deleting`, "... was not deleted"),
    // waiting on nothing.
    bool lock_record(bool deleting = false);
    // The delete guard: the lock date forbids deleting the shown record.
    bool delete_guard();
    // The user is exempt from the lock date: a super user without a user code.
    bool exempt();

    // ---- validation (formvalid.cpp) ------------------------------------------------------
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value CONTROLFOCUSCHANGE(gui::EVENT* e) override;
    virtual rt::Value TBVALID(rt::Args a);
    rt::Value TBVALIDCHECK(rt::Args a);
    rt::Value CREATESLETABLE(rt::Args a);
    virtual rt::Value FIRSTDATECONTROL(rt::Args a);
    rt::Value FIRSTDATEINIT(rt::Args a);
    rt::Value FIRSTDATEVALIDATION(rt::Args a);
    rt::Value FIRSTDATEDELCHECK(rt::Args a);
    bool lock_rule_applies();
    virtual rt::Value GLOBALUNIQUECHECK(rt::Args a);
    rt::Value CHECKGLOBALNOCTRL(rt::Args a);

    // ---- detail window and placement (formdetail.cpp) --------------------------------------
    rt::Value UPDATEISMASTER(rt::Args a);
    bool CHANGETBHEIGHTTOZERO();
    rt::Value TBDETAILDISPLAY(rt::Args a);
    rt::Value TBDETAILDESTROY(rt::Args a);
    bool TBDETAILVISIBLE();
    int32_t detail_count();
    void set_detail_count(int32_t n);
    rt::Value CELLSELECT(rt::Args a);
    rt::Value TBWINDOWPOS(rt::Args a);
    rt::Value TABONDTLCANCEL(rt::Args a);

    // ---- keys and toolbar (formkeys.cpp) --------------------------------------------------
    virtual rt::Value ADDTOOLBAR(rt::Args a);
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value TBSEARCH(rt::Args a);
    rt::Value F2EDIT(rt::Args a);
    // The controls F2 enables for a super user: none here.
    virtual rt::Value F2EDITABLECONTROLS() { return rt::Value(rt::Array()); }
    // One of the enable and disable methods: the command's toolbar button
    // and the menu (the form's, or the detail grid's).
    void switch_button(rt::Symbol command, rt::Symbol menu_method, bool on, bool detail);
    // The form's switchable buttons (ENABLEOKBUTTON, DISABLEOKBUTTON, ...).
    enum class Button { Ok, Cancel, Add, Modify, Remove };
    static constexpr int kButtons = 5;
    // The button's word in its switches' names ("OK", ...).
    static const char* button_word(Button b);
    // Each switch of the list above (its ENABLE... and DISABLE... methods
    // call it); a form that keeps a button on through its work overrides it.
    virtual void enable_button(Button b, bool on);

    bool edit_mode() const { return !LDELETEMODE && !LVIEWMODE; }
    // What is wrong with the form's new/modify/delete/view state, one fault
    // a line; empty when sound: one mode at most, going on to the next new
    // record (CONTINUE) and a record still to append (APPENDRECORD) only in
    // append mode, a form for viewing never editable. The checked build
    // checks it when showing, saving, appending and cancelling return.
    std::string state_faults() const;
    rt::Value self() { return rt::Value(this); }
    rt::Value hook(rt::Symbol name, rt::Args a = {}) { return rt::send(self(), name, a); }
    rt::Value server_value();
    // The word of a refused record that names no fault of its own.
    std::string CDEFMSGSTRING() { return "Invalid Record or InSufficiant Information"; }
    // The form's caption, for the boxes it shows.
    std::string box_caption() { return caption(); }
    // Edit-change events off, remembering whether they were already.
    bool stop_edit_change();
    void restore_edit_change(bool was_off);
};

// The entry form's class, and SETCONTROLSIZE(window, x, by screen), which
// gives the window's controls the program's font when the screen-resolution
// setting is on (the form calls it at each record shown).
void register_form_classes();

namespace formbase {
rt::Value set_control_size(rt::Args a);
// The point size of the controls' font scaled to a screen width: n = 8 x
// width / 800 without its fraction; 8 points when n is below 8, else n - 2
// (1024 pixels give 8 points, 1280 give 10, 1440 give 12).
int scaled_control_points(double screen_width);
}  // namespace formbase

}  // namespace ui
