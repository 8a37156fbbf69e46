// IMPPDBAL, "Import Product Op. Balance": the parameter window of the first
// edition's import of opening balances (admin/masters/openingimport.h). The
// user picks last year's company (the companies whose year ends the day
// before this one begins), with several principals the principals to
// import ("Principle List...", every one ticked at first), and confirms;
// the import then runs under the maintenance lock, the balance validation
// after each principal's batches, and the products refused are listed in
// "IMPPD.PRN", shown in the text viewer. The main window's command
// IMPORTPDBAL keeps it in CALLCLASS.
#pragma once

#include <string>

#include "admin/masters/windows/openingimport.names.h"
#include "platform/runtime/object.h"

class IMPPDBAL : public rt::Object {
    RT_CLASS(IMPPDBAL)
    RT_IVAR(OWNERWIN, STOCKTBL, OPARAMWINDOW, MZEROBALANCE, MNEGATIVEBAL, MCOMPANY, MOLDCOMP, MOLDCOALIAS, MOLDDIR)
    RT_IVAR(PCOMPANY, PCRNGARRAY, PCARRAY)
    RT_METHOD(SHOW, POSTINIT, EDITFOCUSCHANGE, PBPRINCIPLELIST, UPDATEPARAM, IMPPDBAL_, DISPAERROR)
public:
    rt::Value OWNERWIN, STOCKTBL, OPARAMWINDOW;
    bool MZEROBALANCE = false;
    bool MNEGATIVEBAL = false;
    std::string MCOMPANY, MOLDCOMP, MOLDCOALIAS, MOLDDIR;
    rt::Value PCOMPANY;
    rt::Value PCRNGARRAY{rt::Array()};
    rt::Value PCARRAY{rt::Array()};

    // (owner): the parameter window shown.
    rt::Value SHOW(rt::Args a);
    rt::Value POSTINIT(const rt::Value& window);
    // (window, control, got focus, event): the source company checked when
    // its list loses the focus; FALSE after refusing it.
    bool EDITFOCUSCHANGE(rt::Args a);
    rt::Value PBPRINCIPLELIST(const rt::Value& window);
    // OK: TRUE closes the window.
    bool UPDATEPARAM(const rt::Value& window);
    // The import itself; TRUE.
    bool IMPPDBAL_();
    // (report lines): "IMPPD.PRN" written and shown.
    bool DISPAERROR(const rt::Value& lines);

private:
    bool check_source(const rt::Value& window);
    void close_principals();
};
