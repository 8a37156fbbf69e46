// Ready-made prompts of the application core: the file-open and file-save
// dialogs with the program's defaults (FILEOPENDIALOG, FILESAVEDIALOG), the
// company chooser (SELECTCOMPANY) and the date-range prompt
// (DATERANGEWINDOW).
#pragma once

#include <string>

#include "platform/gui/commondlg.h"
#include "platform/runtime/object.h"
#include "ui/core/prompts.names.h"

namespace ui {

class FILEOPENDIALOG : public gui::OPENDIALOG {
    RT_CLASS(FILEOPENDIALOG)
    RT_METHOD(INIT_, SHOW)
public:
    // FILEOPENDIALOG(owner): initial name "*.PRN".
    rt::Value INIT_(rt::Args a);
    // SHOW(x, caption "Open File", folder, filters {"*.Prn"}, names {"Output
    // File"}): the full name of an existing file, or "".
    rt::Value SHOW(rt::Args a) override;
};

class FILESAVEDIALOG : public gui::SAVEASDIALOG {
    RT_CLASS(FILESAVEDIALOG)
    RT_METHOD(INIT_, SHOW)
public:
    // FILESAVEDIALOG(owner, file "*.PRN").
    rt::Value INIT_(rt::Args a);
    // SHOW(x, caption "Save As", folder, filters {"*.PRN"}, names {"Output
    // File"}): the name to write, or "" (cancelled, wildcards, or an
    // existing file the user would not overwrite).
    rt::Value SHOW(rt::Args a) override;
};

class SELECTCOMPANY : public rt::Object {
    RT_CLASS(SELECTCOMPANY)
    RT_IVAR(MCOISNO, LALLOWBLANK, CBCOND, OPARAMWINDOW, OCOMPANY)
    RT_METHOD(INIT, POSTINIT, UPDATEPARAM, DESTROY, SHOW)
public:
    rt::Value MCOISNO;
    bool LALLOWBLANK = false;
    rt::Value CBCOND;
    rt::Value OPARAMWINDOW;
    rt::Value OCOMPANY;

    // SELECTCOMPANY(owner, position, caption, code, allow blank, condition).
    rt::Value INIT(rt::Args a);
    rt::Value POSTINIT(const rt::Value& window);
    rt::Value UPDATEPARAM(const rt::Value& window);
    rt::Value DESTROY(rt::Args a);
    // TRUE after OK, OCOMPANY on the chosen company; FALSE after Exit.
    bool SHOW();
};

class DATERANGEWINDOW : public rt::Object {
    RT_CLASS(DATERANGEWINDOW)
    RT_IVAR(DATEFROM, DATEUPTO)
    RT_METHOD(UPDATEPARAM)
public:
    rt::Value DATEFROM;
    rt::Value DATEUPTO;

    // SHOW(from, upto, position (0, 428), caption "Enter Date Range", no
    // owner): TRUE after OK with both dates in the variables.
    bool show(rt::Value& from, rt::Value& upto, const rt::Value& position = {}, const rt::Value& caption = {},
              const rt::Value& no_owner = {});
    rt::Value UPDATEPARAM(const rt::Value& window);
};

}  // namespace ui
