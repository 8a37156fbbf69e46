// BALANCEVALIDATION, the second edition's balance validation: an option
// window (start product, check batches against the master, correct
// duplicate batches, validate balances or book the differences as
// adjustment quantities), then the chosen steps in their order under one
// progress window (admin/validation/batchcheck.h). Batches the stock
// ledger names but the master lacks are shown in BALANCEVALIDWINDOW, whose
// "Ok" re-creates them.
#pragma once

#include <string>

#include "admin/validation/windows/balancevalidation.names.h"
#include "platform/runtime/object.h"
#include "ui/framework/dialogwin.h"

namespace validation_windows {

class BALANCEVALIDATION : public rt::Object {
    RT_CLASS(BALANCEVALIDATION)
    RT_IVAR(MSTARTPDCD, MCHECKBHNO, MCHECKDBHNO, MCHECKBAL, MUPDATEADJQTY, OSBWINDOW, OPARAMWIN)
    RT_METHOD(SHOW, INITALIZEVALUES, POSTINIT, BUTTONCLICK, UPDATEPARAM, BALVALIDATION, REMOVELEDINGSPACE)
    RT_METHOD(SHOWDIFFERENCES)
public:
    std::string MSTARTPDCD = std::string(12, ' ');
    bool MCHECKBHNO = false;
    bool MCHECKDBHNO = false;
    bool MCHECKBAL = false;
    bool MUPDATEADJQTY = false;
    rt::Value OSBWINDOW;
    rt::Value OPARAMWIN;

    // (owner): the option window; its result.
    rt::Value SHOW(rt::Args a);
    bool INITALIZEVALUES();
    rt::Value POSTINIT(rt::Args a);
    // (event, control, window): the balance boxes exclude each other.
    rt::Value BUTTONCLICK(rt::Args a);
    // (window): the options read; FALSE (the window stays) when none is
    // ticked, else the run and TRUE.
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value BALVALIDATION();
    bool REMOVELEDINGSPACE();
    // (display rows, batch rows, other rows, caption, mode letter).
    bool SHOWDIFFERENCES(rt::Args a);
};

class BALANCEVALIDWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(BALANCEVALIDWINDOW)
    RT_IVAR(BHDATAARRAY, EXDATAARRAY, CFLAG)
    RT_METHOD(INIT, USESERVER, CORRECTBALANCES)
public:
    rt::Value BHDATAARRAY;
    rt::Value EXDATAARRAY;
    std::string CFLAG;

    rt::Value INIT(rt::Args a) override;
    // (display rows, batch rows, other rows, caption, mode letter): TRUE.
    bool USESERVER(rt::Args a);
    // "Ok": the batch rows re-created in mode "N", then the window closes.
    bool CORRECTBALANCES();
};

// The main window's command BALANCEVALIDATION: the command object kept in
// CALLCLASS and shown with the main window as owner.
void add_balance_commands(const rt::Class& main_window);

void register_classes();

}  // namespace validation_windows
