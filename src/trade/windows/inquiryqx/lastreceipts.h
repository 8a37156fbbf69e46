// LASTRCPTBROWSER: the grid a purchase entry window lays over its group box
// ODCLASTRCPTGROUP to show the product's last two or three purchase
// receipts (GETLASTPIDTL), newest first; hidden with the group box when
// there are none.
//
// Created as any grid (owner, id, origin, size, style); SHOWLASTPIDTL(the
// product code, the owner's series, its invoice headers, challan headers,
// stock table and suppliers, free lines only := TRUE) fills it.
#pragma once

#include "trade/windows/inquiryqx/lastreceipts.names.h"
#include "ui/grid/browser.h"

class LASTRCPTBROWSER : public ui::TBBROWSER {
    RT_CLASS(LASTRCPTBROWSER)
    RT_METHOD(INIT, SHOWLASTPIDTL)
public:
    rt::Value INIT(rt::Args a) override;
    bool SHOWLASTPIDTL(rt::Args a);
};
