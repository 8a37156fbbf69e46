// CLOSEDATA, the first edition's year closing as the main window's command
// CLOSEDATA starts it: the options window "Close Financial Year" (closing
// date and the ten options), the "Continue" question, then the closing
// (admin/closing/yearclosing.h) under a progress window with Quit, its
// texts also on the window's progress line, and at the end what it had to
// say and a summary: documents moved and carried, balances opened, files
// copied. A second OK while a closing runs starts nothing.
#pragma once

#include <string>

#include "admin/closing/windows/closedata.names.h"
#include "platform/runtime/object.h"

namespace closing_windows {

class CLOSEDATA : public rt::Object {
    RT_CLASS(CLOSEDATA)
    RT_IVAR(OPARAMWIN, MCLOSINGDATE, LRECALCPRODBAL, MDISCONTINUED, MTRANSPKSLIP, MTRANSSTOCK, MTRANSPRET, MTRANSHOLD)
    RT_IVAR(MTRANSCRNOTE, MTIME, OLDDIR, NEWDIR, PCOMP, LREINIT, MTRANSUNPAIDBILLS, MDELPACK)
    RT_METHOD(SHOW, UPDATEPARAM, CLOSEFINANCIALYEAR, SHOWMSG)
public:
    rt::Value OPARAMWIN;
    rt::Value MCLOSINGDATE;
    bool LRECALCPRODBAL = false;
    bool MDISCONTINUED = false;
    bool MTRANSPKSLIP = false;
    bool MTRANSSTOCK = true;
    bool MTRANSPRET = false;
    bool MTRANSHOLD = true;
    bool MTRANSCRNOTE = false;
    double MTIME = 0;
    std::string OLDDIR, NEWDIR, PCOMP;
    bool LREINIT = true;
    bool MTRANSUNPAIDBILLS = false;
    bool MDELPACK = false;

    // (owner): the options window; its result.
    rt::Value SHOW(rt::Args a);
    // (window): the options read, the question asked, the closing run.
    rt::Value UPDATEPARAM(rt::Args a);
    // The closing with the options as they stand: TRUE when it completed.
    bool CLOSEFINANCIALYEAR();
    // (text): the text on the window's progress line; TRUE.
    bool SHOWMSG(rt::Args a);
};

void register_classes();

}  // namespace closing_windows
