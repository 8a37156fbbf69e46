// DEFREPCONST: the "Report Constants" dialog, in which the report
// constants shared by the current principal's users are edited.
#pragma once

#include "settings/pages/repconstdlg.names.h"
#include "ui/framework/dialogwin.h"

namespace settings_pages {

class DEFREPCONST : public ui::TBDIALOGWINDOW {
    RT_CLASS(DEFREPCONST)
    RT_METHOD(INIT, POSTINIT, SHOW, PBOK, PBCANCEL)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBOK();
    rt::Value PBCANCEL();
};

}  // namespace settings_pages
