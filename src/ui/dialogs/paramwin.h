// Parameter windows: windows without a designed layout whose controls are
// described row by row at run time and laid out by one drawing routine.
// The export windows of the transfers, report options and utilities are
// built on them.
//
// The protocol, in the order a caller follows it:
//  1. create the window with its owner;
//  2. add rows with ADDPARAM(row, column, caption, caption width, field
//     name, field width, default value, field spec, kind, extra, extra
//     lines, position in the list, actual class, help context) (paramrow.h);
//  3. draw with DRAWPARAM(caption, origin, event target, buttons, handler
//     prefix, help context, font): the window sizes itself to its rows,
//     creates their controls (ids from 5000, two per row) and the buttons
//     "&Ok" (PUSHOKBUTTON) and "E&xit" (PUSHEXITBUTTON), finds the event
//     target's handlers and places itself;
//  4. SHOW it;
//  5. OK (button, Alt+O) runs PUSHOKBUTTON: the target's UpdateParam
//     handler (or a subclass's PUSHOKBUTTON) reads the values with
//     GETPARAMVALUE or GETCONTROL and may refuse (FALSE); Exit (button,
//     Alt+X, Esc) runs PUSHEXITBUTTON and closes the window with FALSE.
//
// Handlers are methods of the event target named by the prefix and a
// suffix: EditFocusChange(window, control, got focus, event), ButtonClick
// (event, control, window), ListBoxSelect(window, control, event),
// CellDoubleClick(window, event), PostInit(window), UpdateParam(window) and
// Destroy(window); a push-button row calls the target's method of its own
// name with the window instead, when the target has one. The window calls
// only the handlers the target has.
//
// PARAMETERWINDOW is a modal dialog: SHOW returns RETURNVAL once closed
// (TRUE after an accepted OK). PARAMETERDATAWINDOW is a data window of its
// owner: SHOW returns at once, its work is done by its own PUSHOKBUTTON;
// a control that loses the focus is validated by the framework's chain
// (TBValid_ + name on the event target), and lookup edits on it report to
// TBSLEVALID and TBSLECELLDOUBLECLICK, which call the target's methods
// prefix + "TbSLEValid_" + name and prefix + "TbSLECellDoubleClick_" + name.
#pragma once

#include <string>

#include "ui/dialogs/paramwin.names.h"
#include "ui/framework/datawin.h"
#include "ui/framework/dialogwin.h"

namespace ui {

// The state and protocol both parameter windows share.
class ParamProtocol {
public:
    enum Handler {
        kEditFocusChange,
        kButtonClick,
        kListBoxSelect,
        kCellDoubleClick,
        kPostInit,
        kUpdateParam,
        kDestroy,
        kHandlers
    };

    rt::Value EVENTTARGET;
    std::string HANDLERPREFIX;
    bool RETURNVAL = false;
    rt::Value OKBUTTON;
    rt::Value EXITBUTTON;
    int32_t AUTOACTION = 0;
    rt::Array PARAMARR;
    int32_t MAXROW = 0;
    int32_t MAXCOL = 0;
    bool has_handler[kHandlers] = {};
    rt::Symbol handler_name[kHandlers];
    rt::Array ALLEDITCONTROL;
    rt::Array MYCONTROLS;
    int32_t LINEHEIGHT = 20;

    // The window's Exit button (each window's own, which its heirs replace).
    virtual rt::Value PUSHEXITBUTTON(rt::Args a) = 0;

    // Calls a handler of the event target when it has it (NIL otherwise).
    rt::Value call(Handler h, rt::Args a);
    // The first control of MYCONTROLS with that name (NIL when none).
    rt::Value control_named(const rt::Value& name) const;
    // The VALUE of that control (GETPARAMVALUE; NIL when none).
    rt::Value param_value(const rt::Value& name) const;
    // Whether a control is the OK or the Exit button (by name).
    bool is_own_button(const rt::Value& control) const;
    // The window is leaving the model: its rows, which it holds, let go of
    // it as their owner (they keep their other fields for a caller that
    // reads them after the close).
    void release_rows();
};

class PARAMETERWINDOW : public TBDIALOGWINDOW, public ParamProtocol {
    RT_CLASS(PARAMETERWINDOW)
    RT_METHOD(INIT, ADDPARAM, SHIFTALLROWS, DRAWPARAM, SHOW, PUSHOKBUTTON, PUSHEXITBUTTON, GLOBALUNIQUECHECK)
    RT_METHOD(CELLDOUBLECLICK, DESTROY)
public:
    // INIT(owner, extra): the modal dialog "ParameterWindow".
    rt::Value INIT(rt::Args a) override;
    rt::Value ADDPARAM(rt::Args a);
    rt::Value SHIFTALLROWS(rt::Args a);
    rt::Value DRAWPARAM(rt::Args a);
    // SHOW(show state): modal; RETURNVAL once closed.
    rt::Value SHOW(rt::Args a) override;
    virtual rt::Value PUSHOKBUTTON(rt::Args a);
    virtual rt::Value PUSHEXITBUTTON(rt::Args a);
    rt::Value GLOBALUNIQUECHECK(rt::Args a);
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value CELLDOUBLECLICK(rt::Args a);
    rt::Value EXPOSE(gui::EVENT* e) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;

protected:
    void on_detach() override;
};

class PARAMETERDATAWINDOW : public TBDATAWINDOW, public ParamProtocol {
    RT_CLASS(PARAMETERDATAWINDOW)
    RT_METHOD(TBSLEVALID, TBSLECELLDOUBLECLICK)
    RT_METHOD(INIT, ADDPARAM, SHIFTALLROWS, DRAWPARAM, SHOW, PUSHOKBUTTON, PUSHEXITBUTTON, GLOBALUNIQUECHECK)
    RT_METHOD(CELLDOUBLECLICK, DESTROY)
public:
    // INIT(owner, control id, server, extra): a data window of the owner on
    // "ParameterDataWindow".
    rt::Value INIT(rt::Args a) override;
    rt::Value ADDPARAM(rt::Args a);
    rt::Value SHIFTALLROWS(rt::Args a);
    rt::Value DRAWPARAM(rt::Args a);
    // SHOW(): shows the window and returns at once (RETURNVAL, FALSE).
    rt::Value SHOW(rt::Args a) override;
    virtual rt::Value PUSHOKBUTTON(rt::Args a);
    virtual rt::Value PUSHEXITBUTTON(rt::Args a);
    virtual rt::Value GLOBALUNIQUECHECK(rt::Args a);
    rt::Value TBSLEVALID(rt::Args a);
    rt::Value TBSLECELLDOUBLECLICK(rt::Args a);
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value CELLDOUBLECLICK(rt::Args a);
    rt::Value EXPOSE(gui::EVENT* e) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;

protected:
    void on_detach() override;
};

// SETCONTROLSIZE(window, first flag, second flag): with the screen
// resolution setting (LSETRESOLUTION) on, every control of the window's
// data and non-data lists gets the face "Microsoft Sans Serif": with the
// second flag a size scaled to the screen width
// (formbase::scaled_control_points), else 10 points. TRUE.
bool SETCONTROLSIZE(const rt::Value& window, const rt::Value& first = {}, const rt::Value& second = {});

}  // namespace ui
