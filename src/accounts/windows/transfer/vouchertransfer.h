// FASTIMPORT: the dialog of the voucher transfer between companies
// (accounts/transfer/vouchertransfer.h runs it), for export or import: the
// series, the dates, whether vouchers already transferred go again, the
// transfer folder (kept per user with the series in "RezuExp.Rep") and a
// status line of the run's progress.
//
// The main window's commands EXPORTTRAN and IMPORTTRAN each create the
// dialog (kept in the main window's CALLCLASS when it has one) and show it
// for export ("E", "Export Transaction") or import ("I", "Import
// Transaction"); nothing when the class is absent. A method the class has
// already is left as it is.
#pragma once

#include "accounts/transfer/vouchertransfer.h"
#include "accounts/windows/transfer/vouchertransfer.names.h"
#include "platform/runtime/object.h"

// The dialog both directions share; SHOW("E" or "I", caption, owner).
class FASTIMPORT : public rt::Object {
    RT_CLASS(FASTIMPORT)
    RT_IVAR(MVTSERIES, IDATE, LDATE, MIMPORTED, MEXPORTED, MFILENAME, CCAPTION, OPARAMWINDOW, SR)
    RT_METHOD(SHOW, POSTINIT, UPDATEPARAM, EXPORTTRANSACTION, IMPORTTRANSACTION)
public:
    rt::Value MVTSERIES, IDATE, LDATE, MIMPORTED = rt::Value(false), MEXPORTED = rt::Value(false), MFILENAME, CCAPTION,
                                       OPARAMWINDOW, SR;

    bool SHOW(const rt::Value& direction, const rt::Value& caption, const rt::Value& owner);
    rt::Value POSTINIT(const rt::Value& dialog);
    bool UPDATEPARAM(const rt::Value& dialog);
    rt::Value EXPORTTRANSACTION();
    rt::Value IMPORTTRANSACTION();

private:
    accounts::transfer::TransferChoice choice();
    void status(const std::string& text);
};

namespace accounts_windows {

void add_transfer_commands(const rt::Class& main_window);

}  // namespace accounts_windows
