// Edits with a button at their right end that opens what supplies their
// value: a folder, a file, a font, the side of an amount, or whatever the
// owner's selection method picks.
//
// TBBUTTONSLE: a click on the button or F4 opens the window (OPENWINDOW,
// each kind's own; sent by name, so a class of the program may replace it);
// Enter only moves the focus on. While the window is open the edit is not
// validated; when the focus leaves the edit otherwise, SLEVALIDATION asks
// the owner's "TbSLEValid_" + name (a parameter data window's "TbSLEValid")
// with (value, edit, FALSE), once: after a refusal only Tab or a released
// Delete asks again, and a released Esc skips the next check. On an entry
// form whose last checked control failed (and is not this edit) the button
// does nothing but return the focus to the form.
//   BUTTONTEXT   the text object drawn on a push-button face ("..." in bold
//                10-point Arial); DRAWBUTTON draws the button anew.
//   OPENINDIRECT takes the focus, then opens as F4 does.
//   DIALOGCAPTION (file dialogs), FILTER / FILTERDESC (file patterns and
//   their descriptions), FONTFAMILY / FONTFACE / FONTSIZE (the font edit).
// TBACAMOUNTSLE holds the magnitude of a signed amount and shows its side
// on the button ("Dr." debit, negative; "Cr." credit); the button flips it.
// TBMULTISELECTIONSLE calls the owner's "TbSelect" + name.
#pragma once

#include <string>

#include "platform/gui/names.cls.h"
#include "ui/controls/buttonedit.names.h"
#include "ui/controls/controls.h"

namespace ui {

class TBBUTTONSLE : public TBSINGLELINEEDIT {
    RT_CLASS(TBBUTTONSLE)
    RT_METHOD(INIT, CLOSETABLE, BUTTONTEXT, GETBUTTONAREA, OPENTABLE, SLEVALIDATION, OPENWINDOW, OPENINDIRECT)
    RT_METHOD(DRAWBUTTON, PREINIT, POSTINIT)
public:
    // The message the edit sends or posts itself to open its window
    // (wParam 1) or only to move the focus on (wParam 0).
    static constexpr uint32_t kOpenMessage = 0x1301;

    rt::Value INIT(rt::Args a) override;
    rt::Value DISPATCH(gui::EVENT* e) override;
    void set_hyperlabel(const rt::Value& hl) override;

    rt::Value CLOSETABLE(rt::Args a);
    virtual rt::Value BUTTONTEXT(rt::Args a);
    rt::Value GETBUTTONAREA(rt::Args a);
    rt::Value OPENTABLE(rt::Args a);
    rt::Value SLEVALIDATION(rt::Args a);
    virtual rt::Value OPENWINDOW(rt::Args a);
    rt::Value OPENINDIRECT(rt::Args a);
    rt::Value DRAWBUTTON(rt::Args a);
    // What INIT does before drawing the button and after (nothing here).
    virtual rt::Value PREINIT(rt::Args) { return rt::Value(true); }
    virtual rt::Value POSTINIT(rt::Args) { return rt::Value(); }
    // The value the edit answers as VALUE (an amount edit's carries its side).
    virtual rt::Value given_value() { return value(); }

    std::string DIALOGCAPTION;
    // PUSHBUTTON: a push face with BUTTONTEXT's caption; SCROLLDOWN (or
    // none): a down arrow.
    rt::Symbol button_style = names::platform_gui::cls::PUSHBUTTON();
    bool validation_pending = true;
    rt::Symbol validation_method;
    bool owner_validates = false;

protected:
    // A dialog edit's frame around its dialog: no validation while it is
    // open, the focus back on the edit afterwards.
    void before_dialog() { validation_pending = false; }
    void after_dialog();
};

class TBFOLDERDIALOGSLE : public TBBUTTONSLE {
    RT_CLASS(TBFOLDERDIALOGSLE)
    RT_METHOD(OPENWINDOW)
public:
    rt::Value OPENWINDOW(rt::Args a) override;
};

class TBFILEOPENDIALOGSLE : public TBBUTTONSLE {
    RT_CLASS(TBFILEOPENDIALOGSLE)
    RT_METHOD(OPENWINDOW)
    RT_IVAR(FILTER, FILTERDESC)
public:
    rt::Value OPENWINDOW(rt::Args a) override;
    rt::Value FILTER, FILTERDESC;

protected:
    rt::Value run_file_dialog(rt::Symbol dialog_class);
};

class TBFILESAVEDIALOGSLE : public TBFILEOPENDIALOGSLE {
    RT_CLASS(TBFILESAVEDIALOGSLE)
    RT_METHOD(OPENWINDOW)
public:
    rt::Value OPENWINDOW(rt::Args a) override;
};

class TBFONTDIALOGSLE : public TBBUTTONSLE {
    RT_CLASS(TBFONTDIALOGSLE)
    RT_METHOD(OPENWINDOW)
    RT_METHOD(INIT)
    RT_IVAR(FONTFAMILY, FONTFACE, FONTSIZE)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value OPENWINDOW(rt::Args a) override;
    rt::Value FONTFAMILY, FONTFACE;
    int32_t FONTSIZE = 0;
};

class TBACAMOUNTSLE : public TBBUTTONSLE {
    RT_CLASS(TBACAMOUNTSLE)
    RT_METHOD(OPENWINDOW)
    RT_METHOD(INIT, BUTTONTEXT)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value OPENWINDOW(rt::Args a) override;
    rt::Value BUTTONTEXT(rt::Args a) override;
    rt::Value assign_value(const rt::Value& v) override;
    // Negative for a debit.
    rt::Value given_value() override;
    bool debit = false;
};

class TBMULTISELECTIONSLE : public TBBUTTONSLE {
    RT_CLASS(TBMULTISELECTIONSLE)
    RT_METHOD(OPENWINDOW)
public:
    rt::Value OPENWINDOW(rt::Args a) override;
};

}  // namespace ui
