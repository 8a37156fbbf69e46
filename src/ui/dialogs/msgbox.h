// The program's message boxes: every message shown to the user and every
// Yes/No question goes through them. A box is made with an owner, a caption
// and a text, and its SHOW answers one logical once the user has answered
// (the box is modal): TRUE for the first button (Yes, Ok, Retry), FALSE for
// the second (No, Cancel). A box lives for one question.
//
// DLGTEXTBOX, on the layout "dlgTextBox" (a bold text CTEXT, the buttons
// PBYES and PBNO, the icon ICON), sizes itself to its text in SHOW and
// places itself centred on the screen (no owner, the main window or the
// application object as owner) or at the lower right corner of any other
// owning window. Its style (1 to 6, 11 to 16) chooses the buttons and the
// icon: 1 Yes/No, 2 Ok/Cancel, 3 Retry/Cancel (warning icon), 4 Ok with the
// warning icon, 5 Ok with the information icon, 6 Ok with the error icon;
// a style above 10 is the same with Esc answering TRUE instead of FALSE.
//
// The heirs fix the style: TBYESNOBOX (1 or 11, with free button
// captions), TBOKCANCELBOX (2 or 12), TBRETRYCANCELBOX (3 or 13),
// TBWARNINGBOX (4), TBINFOBOX (5), TBERRORBOX (6, caption "Error"),
// TBLOGERRORBOX (6, caption "Mrwl Log Error", the text appended to the
// error log first) and TBMESSAGEBOX (5, closed by its window timer with the
// answer FALSE). QUESTIONBOX is the window layer's system box with Yes/No,
// OK/Cancel or Retry/Cancel.
#pragma once

#include <string>

#include "platform/gui/commondlg.h"
#include "ui/dialogs/msgbox.names.h"
#include "ui/framework/dialogwin.h"

namespace ui {

class DLGTEXTBOX : public TBDIALOGWINDOW {
    RT_CLASS(DLGTEXTBOX)
    RT_IVAR(NSTYLE, RTNVAL)
    RT_METHOD(INIT, POSTINIT, SHOW, CHANGESIZE, SHOWINCENTER, PBYES, PBNO)
public:
    int32_t NSTYLE = 1;
    rt::Value RTNVAL{false};

    // INIT(owner, caption, text, style); every argument may be missing.
    rt::Value INIT(rt::Args a) override;
    // POSTINIT(owner, caption, text, style): caption, text, style and icon.
    rt::Value POSTINIT(rt::Args a) override;
    // Sizes and places the box, shows it modally and answers RTNVAL.
    rt::Value SHOW(rt::Args a) override;
    // Captions, visibility, focus, sizes and places from style and text.
    virtual rt::Value CHANGESIZE(rt::Args a);
    // The box's origin (see above).
    rt::Value SHOWINCENTER(rt::Args a);
    rt::Value PBYES(rt::Args a);
    rt::Value PBNO(rt::Args a);
    // Esc released without Alt and Ctrl answers as the style says.
    rt::Value KEYUP(gui::KEYEVENT* e) override;

    // The text of CTEXT.
    std::string message();
    void set_message(const std::string& t);

protected:
    // The creation with a caption, a text and a style already fixed.
    void make(const rt::Value& owner, const rt::Value& caption, const rt::Value& text, const rt::Value& style);
};

class TBYESNOBOX : public DLGTEXTBOX {
    RT_CLASS(TBYESNOBOX)
    RT_IVAR(YESCAPTION, NOCAPTION)
    RT_METHOD(INIT, CHANGESIZE)
public:
    std::string YESCAPTION = "&Yes";
    std::string NOCAPTION = "&No";
    // INIT(owner, caption, text, Esc answers Yes, first caption, second caption).
    rt::Value INIT(rt::Args a) override;
    rt::Value CHANGESIZE(rt::Args a) override;
};

class TBOKCANCELBOX : public DLGTEXTBOX {
    RT_CLASS(TBOKCANCELBOX)
    RT_METHOD(INIT)
public:
    // INIT(owner, caption, text, Esc answers Ok).
    rt::Value INIT(rt::Args a) override;
};

class TBRETRYCANCELBOX : public DLGTEXTBOX {
    RT_CLASS(TBRETRYCANCELBOX)
    RT_METHOD(INIT)
public:
    // INIT(owner, caption, text, Esc answers Retry).
    rt::Value INIT(rt::Args a) override;
};

class TBWARNINGBOX : public DLGTEXTBOX {
    RT_CLASS(TBWARNINGBOX)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;  // (owner, caption, text)
};

class TBINFOBOX : public DLGTEXTBOX {
    RT_CLASS(TBINFOBOX)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;  // (owner, caption, text)
};

class TBERRORBOX : public DLGTEXTBOX {
    RT_CLASS(TBERRORBOX)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;  // (owner, text)
};

class TBLOGERRORBOX : public DLGTEXTBOX {
    RT_CLASS(TBLOGERRORBOX)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;  // (owner, text)
};

class TBMESSAGEBOX : public TBINFOBOX {
    RT_CLASS(TBMESSAGEBOX)
    RT_METHOD(TIMER)
public:
    // Closes the box without an answer (FALSE).
    rt::Value TIMER(rt::Args a) override;
};

class QUESTIONBOX : public gui::TEXTBOX {
    RT_CLASS(QUESTIONBOX)
    RT_METHOD(INIT, SHOW)
public:
    // INIT(owner, caption, text, Yes/No = TRUE, OK/Cancel = FALSE, unused).
    rt::Value INIT(rt::Args a);
    // TRUE for Yes, OK, Retry (and Ignore); FALSE otherwise.
    rt::Value SHOW(rt::Args a) override;
};

// Registers the box classes and their layout.
void register_message_boxes();

}  // namespace ui
