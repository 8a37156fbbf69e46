// REPORTPARAWIN: the first edition's small report option window with the
// check box "Include Challan Quantity" and the buttons "Set Default"
// (hidden), "&OK" and "&Cancel", all in a bold face. It declares its layout
// only; what its buttons do is its owner's.
#pragma once

#include "reports/windows/kn/reportparawin.names.h"
#include "ui/framework/datawin.h"

class REPORTPARAWIN : public ui::TBDATAWINDOW {
    RT_CLASS(REPORTPARAWIN)
public:
    // (owner, control id, data server, extra): the window on its layout.
    rt::Value INIT(rt::Args a) override;
};
