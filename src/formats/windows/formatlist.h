// FORMATDESCBROWSER, the format list: one row per stored format (the
// master rows of the format table, removed ones too), from which the user
// adds, describes, removes or recalls a format (the description form),
// edits its lines (the block editor), fills it with the default lines,
// copies, exports and imports it, and looks up the variables of its
// document type. Of its two forms one at a time is the current form.
#pragma once

#include <string>

#include "formats/windows/formatlist.names.h"
#include "ui/window/table.h"

class FORMATDESCBROWSER : public ui::TBTABLE {
    RT_CLASS(FORMATDESCBROWSER)
    RT_IVAR(FORMATDESCWINDOW, FORMATEDITWINDOW, MCAPTION, MPATH, OPARAMWINDOW, MFILENAME)
    RT_METHOD(POSTINIT, ADDTOOLBAR, CHANGEWINDOW, EDITFORMAT_, DEFAULTFMT, COPYFORMAT, VARLIST, TBEXIT)
public:
    rt::Value FORMATDESCWINDOW;
    rt::Value FORMATEDITWINDOW;
    std::string MCAPTION;
    std::string MPATH;
    rt::Value OPARAMWINDOW;
    std::string MFILENAME;

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value ADDTOOLBAR(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    // CHANGEWINDOW(#FORMATEDIT): the block editor becomes the current form;
    // any other symbol: the description form.
    void CHANGEWINDOW(const rt::Value& which);
    bool EDITFORMAT_();
    bool DEFAULTFMT();
    bool COPYFORMAT();
    bool VARLIST();
    rt::Value TBEXIT(rt::Args a) override;
};
