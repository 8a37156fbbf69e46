// LETTEXTWINDOW, "Letter Format": the template editor of a letter type. The
// user writes the letter's text and inserts placeholders from a pick list
// (the type's parameters, the party's details, the printer codes); Save
// writes the template code.TXT and its print script code.DBT (compiled by
// mailing/letters/script.h) in the data folder, or erases both for an empty
// text. SHOW answers TRUE after Save, FALSE when the editor was left any
// other way. The text area's right-click menu cuts, copies and pastes.
#pragma once

#include <string>

#include "exchange/windows/mailing/lettext.names.h"
#include "platform/gui/menu.h"
#include "ui/framework/dialogwin.h"

// The text area's right-click menu: "&Edit " with Cut, Copy and Paste,
// each sent to the editor.
class LETTERMENU : public gui::MENU {
    RT_CLASS(LETTERMENU)
public:
    rt::Value INIT(rt::Args a) override;
};

class LETTEXTWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(LETTEXTWINDOW)
    RT_IVAR(MFILENAME, PRINTCL, DPROMPTARR, PPROMPTARR, CSPROMPTARR, CSFIELDARR, CSTR, RTNVAL)
    RT_METHOD(PBCLIENTDTL, PBPARAMETER, PBPRINTERCODE, PBSAVE, PBEXIT, GETLETTXT, CUT, COPY, PASTE)
public:
    std::string MFILENAME, CSTR;
    bool PRINTCL = false, RTNVAL = false;
    rt::Array DPROMPTARR, PPROMPTARR, CSPROMPTARR, CSFIELDARR;

    rt::Value INIT(rt::Args a) override;
    // SHOW(show state, print client's name, not used, letter code).
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBCLIENTDTL(rt::Args a);
    rt::Value PBPARAMETER(rt::Args a);
    rt::Value PBPRINTERCODE(rt::Args a);
    rt::Value PBSAVE(rt::Args a);
    rt::Value PBEXIT(rt::Args a);
    // A click on a row of the pick list: its placeholder inserted at the
    // caret, in place of the selection.
    rt::Value LISTBOXCLICK(gui::EVENT* e) override;
    rt::Value GETLETTXT(rt::Args a);
    // The menu's commands, on the text area.
    rt::Value CUT(rt::Args a);
    rt::Value COPY(rt::Args a);
    rt::Value PASTE(rt::Args a);
    // The placeholder of the pick list's current row inserted.
    void insert_current();

    // The editor made ready for a code without being shown (SHOW's first
    // step): the lists, and the template's text in the text area.
    void prepare(bool print_client, const std::string& code);

private:
    rt::Value ctl(const rt::Symbol& member);
    void fill(const rt::Array& pairs);
};
