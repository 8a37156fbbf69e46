// "Update Lot No": the dialog's event target UPDATEBARCODEINBATCH (its
// company and product lists, the update run by trade/labels/barcodecommands.h)
// and its twin UUPDATEBARCODEINBATCH; the main window's commands that open
// them and the change window of one batch's bar code (CHANGELOTNOWINDOW).
#pragma once

#include "platform/runtime/object.h"
#include "trade/windows/labels/lotupdate.names.h"

class UPDATEBARCODEINBATCH : public rt::Object {
    RT_CLASS(UPDATEBARCODEINBATCH)
    RT_IVAR(OPARAMWIN, MPDCDARR, MGPCDARR, MGPNMARR, PD1MSTTBL, GROUPTBL)
    RT_METHOD(SHOW, PBCOMPLIST, PBPRODLIST, UPDATEPARAM, UPDATELOT)
public:
    rt::Value OPARAMWIN{};
    rt::Array MPDCDARR{};
    rt::Array MGPCDARR{};
    rt::Array MGPNMARR{};
    rt::Value PD1MSTTBL{};
    rt::Value GROUPTBL{};

    rt::Value SHOW();
    bool PBCOMPLIST(const rt::Value& dialog);
    bool PBPRODLIST(const rt::Value& dialog);
    bool UPDATEPARAM(const rt::Value& dialog);
    bool UPDATELOT();
    // Closes the tables when the dialog is left without the update.
    void close_tables();
};

// The same command under the name the bar-code maintenance menu uses.
class UUPDATEBARCODEINBATCH : public UPDATEBARCODEINBATCH {
    RT_CLASS(UUPDATEBARCODEINBATCH)
};

namespace trade_windows {

// Adds CHANGEBATCHLOTNO, UPDATEBARCODEINBATCH and UUPDATEBARCODEINBATCH to
// the main window. A method the class has already is left as it is.
void add_lot_commands(const rt::Class& main_window);

}  // namespace trade_windows
