// TBDATAWINDOW: the base of the program's data windows (entry forms, browse
// lists, parameter data windows and the plain data windows), over the
// window layer's DATAWINDOW.
//
// Creation runs PREINIT(owner, id, server, extra), the layer's creation on
// the window's layout, the controls (each registered through
// __SETUPDATACONTROL into ACONTROLSDATA or __SETUPNONDATACONTROL into
// ACONTROLSNONDATA, and added to the form frame), caption and hyperlabel,
// USE of a given server, then POSTINIT(owner, id, server, extra). A window
// created with a dialog (or data dialog) as owner takes the dialog's owner
// and runs as a modal dialog ("dialog style", ASDIALOG); any other owner
// shows the busy pointer until the window is first shown or goes away.
//
// The validation chain, LASTCONTROLVALIDATION(control, got focus, target):
// a control that loses the focus is checked by the target's method
// "TBValid_" + the control's name (value, control, FALSE), a lookup edit by
// its own SLEVALIDATION, the first-date control by the target's
// FIRSTDATEVALIDATION; a refused control gets the focus back and the chain
// holds it there (LASTCONTROLOK FALSE, LASTINVALIDCONTROL its name): other
// controls the focus passes meanwhile are not checked. A control that loses
// the focus to a modal window opening above the window (a box shown by a
// check or by OK) is not checked: the user has not left it, and gets it
// back when the box closes. Heirs run the chain
// from their EDITFOCUSCHANGE. Edit events (EDITCHANGE, EDITFOCUSCHANGE)
// are off while the window is not shown, while it closes and between
// STOPEDITCHANGE and STARTEDITCHANGE.
//
// The window's own toolbar: a row of push buttons along the bottom of the
// window (TBTOOLBARADD, TBTOOLBARADDGAP, TBTOOLBARSHOW), each running the
// window's method of its name, switched by name (TBTOOLBARENABLE,
// TBTOOLBARDISABLE, TBTOOLBARISACTIVE ...), with a black line above it.
#pragma once

#include <functional>

#include "platform/gui/datawindow.h"
#include "ui/framework/datawin.names.h"
#include "ui/windecl.h"

namespace ui {

class TBDATAWINDOW : public gui::DATAWINDOW {
    RT_CLASS(TBDATAWINDOW)
    RT_IVAR(ACONTROLSDATA, ACONTROLSNONDATA, LNOTSHOWN, LCLOSING, LEDITCHANGEOFF, LLASTCONTROLOK, SYMLASTINVALID)
    RT_IVAR(ONEXTCONTROL, OFIRSTDATECONTROL, ACHECKINGCONTROLS, NCHECKINGCONTROLS, ASDIALOG, ATBBUTTONS, ATBENABLED)
    RT_IVAR(NTBBUTTONS, NTBGAPS, TBTBWIDTH, TBTBHEIGHT, TBTBGAPSIZE)
    RT_METHOD(INIT, SHOWDIALOG, ENABLEDISABLEEDITCONTROLS, CLEARALL, LASTCONTROLVALIDATION, ADDCHECKINGCONTROL)
    RT_METHOD(ENABLECHECKINGCONTROLS, CHANGEPOINTER, ORIGINASDIALOG, SHOWINCENTER, SETRESIZEABLE, UPDATESCROLLPOS)
    RT_METHOD(REMOVEKEYEVENTS, TBTOOLBARADD, TBTOOLBARADDGAP, TBTOOLBARSHOW, TBTOOLBARENABLE, TBTOOLBARDISABLE)
    RT_METHOD(TBTOOLBARISACTIVE, TBTOOLBARSETFOCUS, TBTOOLBARCONTROL, TBTOOLBARCAPTION, TBTOOLBARDESTROY, ADDMISSINGTB)
    RT_METHOD(ADDTRANSQRYTB)
public:
    // ---- members ---------------------------------------------------------------
    rt::Array ACONTROLSDATA;
    rt::Array ACONTROLSNONDATA;
    bool LNOTSHOWN = true;
    bool LCLOSING = false;
    bool LEDITCHANGEOFF = false;
    bool LLASTCONTROLOK = true;
    rt::Symbol SYMLASTINVALID;
    rt::Value ONEXTCONTROL;
    rt::Value OFIRSTDATECONTROL;
    rt::Array ACHECKINGCONTROLS;
    int32_t NCHECKINGCONTROLS = 0;
    bool ASDIALOG = false;
    rt::Array ATBBUTTONS;
    rt::Array ATBENABLED;
    int32_t NTBBUTTONS = 0;
    int32_t NTBGAPS = 0;
    int32_t TBTBWIDTH = 45;
    int32_t TBTBHEIGHT = 20;
    int32_t TBTBGAPSIZE = 8;

    // ---- creation ------------------------------------------------------------------
    // The creation of a declared window class (windecl.h): PREINIT with the
    // creation arguments, the layer's creation on the layout, the controls.
    void begin(const WindowDecl& w, rt::Args a);
    // Then caption and hyperlabel (the declaration's caption, the class
    // name), USE of a server given as third argument, POSTINIT.
    void finish(const WindowDecl& w, rt::Args a);

    rt::Value INIT(rt::Args a) override;
    rt::Value PREINIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SETUPDATACONTROL(rt::Args a) override;
    rt::Value SETUPNONDATACONTROL(rt::Args a) override;

    // ---- life ------------------------------------------------------------------------
    rt::Value SHOW(rt::Args a) override;
    rt::Value SHOWDIALOG(rt::Args a);
    rt::Value HIDE(rt::Args a) override;
    rt::Value CLOSE(gui::EVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value ENDWINDOW(rt::Args a) override;
    rt::Value ACTIVATE(gui::EVENT* e) override;
    rt::Value EXPOSE(gui::EVENT* e) override;
    rt::Value RESIZE(gui::EVENT* e) override;
    rt::Value ENABLE(rt::Args a) override;
    rt::Value DISABLE(rt::Args a) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value STATUSMESSAGE(rt::Args a) override;
    rt::Value ENABLEBORDER(rt::Args a) override;
    rt::Value ENABLESYSTEMMENU(rt::Args a) override;
    void set_menu(const rt::Value& m) override;
    rt::Value LOADUNLOADDATA(rt::Args a) override;

    // ---- focus and validation ----------------------------------------------------------
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value EDITCHANGE(gui::EVENT* e) override;
    rt::Value CONTROLFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    bool edit_events_off() const { return LCLOSING || LNOTSHOWN || LEDITCHANGEOFF; }
    rt::Value LASTCONTROLVALIDATION(rt::Args a);
    // The focus is leaving this window for a modal window opened above it
    // (a message box, a question): the user has not left the control.
    bool focus_taken_by_modal() const;
    rt::Value ENABLECHECKINGCONTROLS(rt::Args a);
    rt::Value ADDCHECKINGCONTROL(rt::Args a);
    void set_last_control_ok(bool ok);

    // ---- operations ---------------------------------------------------------------------
    rt::Array all_controls();
    rt::Value ENABLEDISABLEEDITCONTROLS(rt::Args a);
    rt::Value CLEARALL(rt::Args a);
    rt::Value CHANGEPOINTER(rt::Args a);
    rt::Value ORIGINASDIALOG(rt::Args a);
    rt::Value SHOWINCENTER(rt::Args a);
    // The control that last had the focus on the window's surface (NIL: none left).
    rt::Value LASTFOCUS();
    rt::Value SETRESIZEABLE(rt::Args a);
    rt::Value UPDATESCROLLPOS(rt::Args a);
    rt::Value REMOVEKEYEVENTS(rt::Args a);

    // ---- toolbar ------------------------------------------------------------------------
    rt::Value TBTOOLBARADD(rt::Args a);
    rt::Value TBTOOLBARADDGAP(rt::Args a);
    rt::Value TBTOOLBARSHOW(rt::Args a);
    rt::Value TBTOOLBARENABLE(rt::Args a);
    rt::Value TBTOOLBARDISABLE(rt::Args a);
    rt::Value TBTOOLBARISACTIVE(rt::Args a);
    rt::Value TBTOOLBARSETFOCUS(rt::Args a);
    rt::Value TBTOOLBARCONTROL(rt::Args a);
    rt::Value TBTOOLBARCAPTION(rt::Args a);
    rt::Value TBTOOLBARDESTROY(rt::Args a);
    rt::Value ADDMISSINGTB(rt::Args a);
    rt::Value ADDTRANSQRYTB(rt::Args a);
    // The slot (1-based) of the first button of that name, 0 when none.
    int toolbar_slot(rt::Symbol name) const;
    bool toolbar_active(rt::Symbol name) const;

protected:
    // Keeps the form surface at least as large as the window's client area.
    void fit_surface();
    rt::Value dialog_owner_;  // the owner a dialog-style window takes
};

// Runs a check (a validation hook); a runtime error in it is shown in an
// error box owned by the window and counts as a refusal.
bool guarded_check(gui::WINDOW& owner, const std::function<bool()>& check);

}  // namespace ui
