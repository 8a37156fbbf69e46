// VOUCHERBROWSER, the list of all vouchers (VHEADER in series and number
// order) through which a ledger line opens its voucher for viewing
// (GRLEDGER:OPENBROWSER, tables/accounts/drilldown.h).
//
// The list here is what the drill-down needs: the vouchers in their
// columns, found by series and number, shown in view mode through the
// voucher form VOUCHERWINDOW; Add, Modify and Remove are off.
#pragma once

#include "ui/window/table.h"

class VOUCHERBROWSER : public ui::TBTABLE {
    RT_CLASS(VOUCHERBROWSER)
public:
    std::string DEFAULTVTSERIES;
    // POSTINIT(owner, -, VHEADER server or nil, default series).
    rt::Value POSTINIT(rt::Args a) override;
};
