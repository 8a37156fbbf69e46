// VOUCHERBROWSER, the list of all vouchers (VHEADER in series and number
// order) and the way into voucher entry: Add, Modify, Remove and View open
// the voucher form VOUCHERWINDOW. A default series (two characters, the
// fourth creation argument) is the type a new voucher starts with; the
// main-window commands VOUCHERBROWSERWD, ...PY, ...JV and ...EX open it with
// theirs. A ledger line's drill-down (GRLEDGER:OPENBROWSER) opens it on one
// voucher in view mode.
//
// In the Type and Voucher No. columns the search asks for series and
// number at once; Print prints the current voucher (VOUCHERPRINT); a
// voucher a TDS entry refers to is not removed.
//
// add_voucher_commands gives the main window those four commands.
#pragma once

#include <string>

#include "accounts/windows/vouchers/voucherlist.names.h"
#include "ui/window/table.h"

class VOUCHERBROWSER : public ui::TBTABLE {
    RT_CLASS(VOUCHERBROWSER)
    RT_IVAR(DEFAULTVTSERIES, OGLPART)
    RT_METHOD(POSTINIT, TBSEARCH_, TBPRINT_, TBREMOVE_)
public:
    std::string DEFAULTVTSERIES;
    rt::Value OGLPART;

    // POSTINIT(owner, -, VHEADER server or nil, default series).
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value TBSEARCH_(rt::Args a);
    rt::Value TBPRINT_(rt::Args a);
    rt::Value TBREMOVE_(rt::Args a);
};

namespace accounts_windows {

void add_voucher_commands(const rt::Class& main_window);

}  // namespace accounts_windows
