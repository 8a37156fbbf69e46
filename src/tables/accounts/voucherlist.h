// VOUCHERBROWSER, the list of all vouchers (VHEADER in series and number
// order) through which a ledger line opens its voucher for viewing; and the
// ledger line's drill-down GRLEDGER:OPENBROWSER that opens it.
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

namespace tables {

// GRLEDGER:OPENBROWSER(calling window) on the ledger line a server stands
// on: FALSE for a line without series, else TRUE.
bool open_voucher_of_line(DBFSERVER& ledger, const rt::Value& window);

}  // namespace tables
