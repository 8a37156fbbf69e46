// OMBRELWIN, "Ombrel Verification": every line of the order book listed as
// a purchase-order line of series "PORD" with a tick (online/verify.h);
// Verify appends the ticked lines to the service's INV_DTL as verified and
// says how many it wrote and which it could not. The order book is not
// changed; Verify may be pressed again. Opened by the main window's command
// OMBRELVERIFYPURCHASEORDER with the mode "O".
#pragma once

#include "exchange/windows/onlinewin.names.h"
#include "ui/framework/datawin.h"

namespace gui {
class KEYEVENT;
}

namespace exchange_windows {

class OMBRELWIN : public ui::TBDATAWINDOW {
    RT_CLASS(OMBRELWIN)
    RT_METHOD(INIT, POSTINIT, SHOW, PBSELECT, PBSELECTALL, PBDESELECTALL, PBINVERTALL, PBOK, PBEXIT)
    RT_METHOD(CELLDOUBLECLICK, VERIFYPURCHASEORDER)
    RT_IVAR(AOMBRELARRAY, MSR)
public:
    rt::Value AOMBRELARRAY;  // the rows the grid shows (the server works on this array)
    std::string MSR;         // the mode: "O" lists the order book

    rt::Value INIT(rt::Args a);
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value PBSELECT();
    rt::Value PBSELECTALL();
    rt::Value PBDESELECTALL();
    rt::Value PBINVERTALL();
    rt::Value CELLDOUBLECLICK(rt::Args a);
    rt::Value PBOK();
    rt::Value PBEXIT();
    // The order book's rows (arrays of the 44 values); sets the caption.
    rt::Value VERIFYPURCHASEORDER();
};

}  // namespace exchange_windows
