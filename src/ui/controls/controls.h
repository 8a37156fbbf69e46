// The program's controls: thin heirs of the window layer's controls that
// every window creates instead of the layer's own, so that each carries the
// shared members below and the program's focus rules.
//
// Shared members (the "mix-in"), the same on every class that carries them:
//  - layout and tab order: DATAAWARE (assign), DIALOGOWNERHANDLE,
//    ENABLEWHEN(condition, hide), FIRSTCONTROLINTABORDER, ISSHOWED,
//    NEXTCONTROLINTABORDER / PREVCONTROLINTABORDER (the next tab stop, as
//    Tab goes: hidden, disabled and non-tab-stop controls skipped, wrapping),
//    NEXTEDITCONTROLINTABORDER / PREVEDITCONTROLINTABORDER (the very next
//    sibling, none at the ends), ORIGINNEW(dx, dy), SIZENEW(dw, dh),
//    ORIGINSIZE(other), SETTABORDERAFTER(other), SETTABSTOP(on);
//  - text controls: DISABLE (a focused control that is no push button posts
//    itself a Tab first, so the focus moves on), VALUE assign (VALUECHANGED
//    is TRUE only when the value's text changed; the row and the C++
//    assign_value are one, assign_value_tracked). A key-down is offered to
//    the owner window first by the window layer's text-control rules; an
//    answer of 0 keeps it from the control.
//
// Focus rule of text controls: gaining the focus, a control takes the
// current-control background of the global settings and becomes its data
// window's LASTFOCUS; losing it, it drops the background and becomes its
// data window's NEXTCONTROL (a radio button stands for its group in both).
#pragma once

#include "platform/gui/control.h"
#include "platform/gui/edit.h"
#include "platform/gui/listbox.h"
#include "ui/controls/controls.names.h"

namespace ui {

// ---- shared members as C++ helpers ----------------------------------------------------
// The element whose children give the tab order of a control or window.
gui::Element* tab_container(gui::Element& e);
// The control after (before) e as Tab goes; null when none.
gui::Element* next_tab_stop(gui::Element& e, bool backwards);
// The sibling right after (before) e; null at the end.
gui::Element* next_sibling(gui::Element& e, bool backwards);
// Puts e right behind other in the tab order; false when they are no siblings.
bool set_tab_order_after(gui::Element& e, gui::Element& other);
// DISABLE of the shared members: the Tab post, then the control's own.
void disable_moving_focus(gui::CONTROL& c);
// The VALUE assign of the shared members.
rt::Value assign_value_tracked(gui::CONTROL& c, const rt::Value& v);
// The focus rule above, for a text control's FOCUSCHANGE.
void text_focus_change(gui::CONTROL& c, gui::EVENT* e);
// The name a message gives a control: the caption of its hyperlabel (the
// edit's own caption, which the forms give as their fields' labels)
// without a closing colon, else its caption; empty when it has neither.
std::string control_name(gui::CONTROL& c);
// A fault of a control's value as a message that names the control:
// "Data Dir: Value is longer than 10"; the fault alone when the control
// has no name or the fault already begins with it.
std::string named_fault(gui::CONTROL& c, const std::string& fault);

// ---- controls ----------------------------------------------------------------------

class TBCHECKBOX : public gui::CHECKBOX {
    RT_CLASS(TBCHECKBOX)
public:
    rt::Value DISABLE(rt::Args a) override;
    rt::Value FOCUSCHANGE(gui::EVENT* e) override;
    rt::Value assign_value(const rt::Value& v) override;
};

class TBRADIOBUTTON : public gui::RADIOBUTTON {
    RT_CLASS(TBRADIOBUTTON)
public:
    rt::Value DISABLE(rt::Args a) override;
    rt::Value FOCUSCHANGE(gui::EVENT* e) override;
    rt::Value assign_value(const rt::Value& v) override;
};

// The base of every edit of the framework. A left click into an empty date
// edit (or into an empty edit that does not have the focus) puts the caret
// at the start; releasing the left button in a numeric edit selects its
// whole text.
class TBSINGLELINEEDIT : public gui::SINGLELINEEDIT {
    RT_CLASS(TBSINGLELINEEDIT)
public:
    rt::Value DISABLE(rt::Args a) override;
    rt::Value FOCUSCHANGE(gui::EVENT* e) override;
    rt::Value MOUSEBUTTONUP(gui::EVENT* e) override;
    rt::Value DISPATCH(gui::EVENT* e) override;
    // VALUE assign: stores the value; VALUECHANGED tells whether its text
    // changed.
    rt::Value assign_value(const rt::Value& v) override;
    // Text pasted too wide for the field spec is refused with the field
    // spec's message in an error box; the text stays as it was. (A key
    // typed into a full edit is refused with a beep alone.)
    void refused_too_wide() override;
    // The value type letter of the field spec ("" when none).
    std::string valtype() const;
    // BADFIELDSPEC := spec: gives the edit the field spec and a picture (its
    // own, else the spec's, else one made from the spec's type and size),
    // shows the type's empty value and marks the edit not modified.
    rt::Value SET_BADFIELDSPEC(const rt::Value& spec);
};

// FOCUSSELECT 0 to 4 (anything else is 1): what gaining the focus selects.
class TBMULTILINEEDIT : public gui::MULTILINEEDIT {
    RT_CLASS(TBMULTILINEEDIT)
public:
    TBMULTILINEEDIT() { focus_select = 0; }
    rt::Value DISABLE(rt::Args a) override;
    rt::Value FOCUSCHANGE(gui::EVENT* e) override;
    rt::Value assign_value(const rt::Value& v) override;
};

class TBLISTBOX : public gui::LISTBOX {
    RT_CLASS(TBLISTBOX)
public:
    rt::Value DISABLE(rt::Args a) override;
    rt::Value FOCUSCHANGE(gui::EVENT* e) override;
    rt::Value assign_value(const rt::Value& v) override;
};

// Margins in twips (0: not set), given in millimetres through TOPMARGIN,
// LEFTMARGIN, BOTTOMMARGIN, RIGHTMARGIN; PRINTWITHMARGIN(printer, range)
// prints the text on pages of a printer with them, with "Page No: n" at the
// top left of each page when PRINTPAGENO is set.
class TBRICHEDIT : public gui::RICHEDIT {
    RT_CLASS(TBRICHEDIT)
    RT_IVAR(TOP, LEFT, BOTTOM, RIGHT, PRINTPAGENO)
    RT_METHOD(PRINTWITHMARGIN)
public:
    rt::Value DISABLE(rt::Args a) override;
    rt::Value FOCUSCHANGE(gui::EVENT* e) override;
    rt::Value PRINTWITHMARGIN(rt::Args a);
    rt::Value assign_value(const rt::Value& v) override;
    int32_t TOP = 0, LEFT = 0, BOTTOM = 0, RIGHT = 0;
    bool PRINTPAGENO = false;
};

// Millimetres in twips, truncated.
int32_t MMTOTWIPS(double mm);

class TBFIXEDTEXT : public gui::FIXEDTEXT {
    RT_CLASS(TBFIXEDTEXT)
public:
    rt::Value DISABLE(rt::Args a) override;
    rt::Value assign_value(const rt::Value& v) override;
};

// A click runs the owner's method of the button's name once the focus has
// moved to the button (the window layer's command dispatch).
class TBPUSHBUTTON : public gui::PUSHBUTTON {
    RT_CLASS(TBPUSHBUTTON)
public:
    rt::Value DISABLE(rt::Args a) override;
    rt::Value assign_value(const rt::Value& v) override;
};

// Runs the owner's method of its name already on the left mouse button's
// press, when the owner has one: the button takes no focus, so the control
// the user is in is not left and not validated.
class TBPUSHBUTTONNOVALIDATION : public TBPUSHBUTTON {
    RT_CLASS(TBPUSHBUTTONNOVALIDATION)
public:
    rt::Value DISPATCH(gui::EVENT* e) override;
};

// Runs the owner's method of its name as soon as it receives the focus
// (the focus goes back to the control before it first, and keys typed
// ahead are dropped).
class TBPUSHBUTTONONFOCUS : public TBPUSHBUTTON {
    RT_CLASS(TBPUSHBUTTONONFOCUS)
public:
    rt::Value DISPATCH(gui::EVENT* e) override;
};

// A date edit: a date field spec, nothing selected on focus.
class TBDATESLE : public TBSINGLELINEEDIT {
    RT_CLASS(TBDATESLE)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

// Reports every key release to the owner's "TBValid_" + name + "KeyPress"
// (value so far, the edit, FALSE, the key event).
class TBSINGLELINEEDITKEYPRESS : public TBSINGLELINEEDIT {
    RT_CLASS(TBSINGLELINEEDITKEYPRESS)
public:
    rt::Value KEYUP(gui::KEYEVENT* e) override;
};

class RICHEDIT20 : public gui::RICHEDIT {
    RT_CLASS(RICHEDIT20)
};

// Drops every keyboard message waiting for the window thread; TRUE.
bool REMOVEKEYDOWN();

// A push button or radio-button group of the framework's rows.
class TBRADIOBUTTONGROUP : public gui::RADIOBUTTONGROUP {
    RT_CLASS(TBRADIOBUTTONGROUP)
public:
    rt::Value assign_value(const rt::Value& v) override;
};

// A group box acting on the controls of its window whose origin lies
// strictly inside its frame: SHOW, HIDE, ENABLE, DISABLE (fixed texts of the
// window are never enabled or disabled with it) and MOVETO(origin), each
// with optional name lists (leave out, act only on) and extra controls.
class TBGROUPBOX : public gui::GROUPBOX {
    RT_CLASS(TBGROUPBOX)
    RT_METHOD(MOVETO, CONTROLALL)
public:
    rt::Value SHOW(rt::Args a) override;
    rt::Value HIDE(rt::Args a) override;
    rt::Value ENABLE(rt::Args a) override;
    rt::Value DISABLE(rt::Args a) override;
    rt::Value MOVETO(rt::Args a);
    // CONTROLALL(on, leave out, only, extra, enable mode, new origin).
    rt::Value CONTROLALL(rt::Args a);
};

// Registers the classes of this header (with the window layer's).
void register_control_classes();

}  // namespace ui
