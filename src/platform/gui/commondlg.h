// Common dialogs and the system message boxes. Each is one request to the
// backend (Backend::run_common_dialog), answered by the user, or by the
// robot in tests, and remembered for the accesses that read the answer.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/backend.h"
#include "platform/gui/commondlg.names.h"
#include "platform/runtime/object.h"

namespace gui {

// The base of the dialogs: owner, caption, SHOW and the answer.
class STANDARDDIALOG : public rt::Object {
    RT_CLASS(STANDARDDIALOG)
    RT_METHOD(SHOW)
public:
    // SHOW(): TRUE when the user answered OK.
    virtual rt::Value SHOW(rt::Args a);
    CommonDialogRequest request;
    CommonDialogAnswer answer;
    bool shown = false;

protected:
    void set_owner(const rt::Value& owner);
};

// OPENDIALOG(owner, initial file name) and SAVEASDIALOG: FILENAME after
// SHOW ("" when cancelled); INITIALDIRECTORY, CAPTION, SETFILTER(patterns,
// descriptions [, index]), DEFEXTENSION. A name saved without extension
// gets the chosen filter's (or the default extension).
class OPENDIALOG : public STANDARDDIALOG {
    RT_CLASS(OPENDIALOG)
    RT_METHOD(INIT, SHOW, SETFILTER)
public:
    rt::Value INIT(rt::Args a);
    rt::Value SHOW(rt::Args a) override;
    rt::Value SETFILTER(rt::Args a);
    std::string file_name() const;
};

class SAVEASDIALOG : public OPENDIALOG {
    RT_CLASS(SAVEASDIALOG)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a);
};

// STANDARDFOLDERDIALOG(owner, caption, start folder, flags): FOLDERNAME.
class STANDARDFOLDERDIALOG : public STANDARDDIALOG {
    RT_CLASS(STANDARDFOLDERDIALOG)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a);
};

// STANDARDFONTDIALOG(owner): FONT (assign a preset; read the choice).
class STANDARDFONTDIALOG : public STANDARDDIALOG {
    RT_CLASS(STANDARDFONTDIALOG)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a);
};

// STANDARDCOLORDIALOG(owner [, colour]): COLOR.
class STANDARDCOLORDIALOG : public STANDARDDIALOG {
    RT_CLASS(STANDARDCOLORDIALOG)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a);
};

// The system message box: TEXTBOX(owner, caption, text, buttons and icon
// (MB_...)); SHOW answers the button's id (IDOK, IDYES, ...). ERRORBOX
// (owner, text), INFOBOX and WARNINGBOX (owner, caption, text) have one OK
// button.
class TEXTBOX : public STANDARDDIALOG {
    RT_CLASS(TEXTBOX)
    RT_METHOD(INIT, SHOW)
public:
    rt::Value INIT(rt::Args a);
    rt::Value SHOW(rt::Args a) override;
};

class ERRORBOX : public TEXTBOX {
    RT_CLASS(ERRORBOX)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a);
};

class INFOBOX : public TEXTBOX {
    RT_CLASS(INFOBOX)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a);
};

class WARNINGBOX : public TEXTBOX {
    RT_CLASS(WARNINGBOX)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a);
};

// The help display over a help file: SHOW(keyword or context).
class HELPDISPLAY : public rt::Object {
    RT_CLASS(HELPDISPLAY)
    RT_METHOD(INIT, SHOW)
public:
    rt::Value INIT(rt::Args a);
    rt::Value SHOW(rt::Args a);
    std::string file;
};

}  // namespace gui
