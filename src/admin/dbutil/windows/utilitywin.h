// UTILITYWINDOW: the DBF utility's copy ("C"), append ("A") and replace
// ("R") dialog over the table selected in the utility's file tree: the
// target or source file (or, to replace, the field and its new value),
// For and While conditions as typed and the scope, all records or the
// next n. The conditions compile through the restricted set; a copy onto
// the table's own file is refused.
#pragma once

#include "admin/dbutil/windows/utilitywin.names.h"
#include "ui/framework/dialogwin.h"

class UTILITYWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(UTILITYWINDOW)
    RT_IVAR(OSERVER, LFLAG)
    RT_METHOD(PBOK, PBCANCEL)
public:
    rt::Value OSERVER;
    rt::Value LFLAG;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    // SHOW(show state, file text, entry, code)
    rt::Value SHOW(rt::Args a) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    bool PBOK();
    bool PBCANCEL();
};
