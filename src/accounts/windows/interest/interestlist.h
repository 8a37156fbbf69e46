// INTERESTCALCBROWSER: the list of interest statements (IHEADER), opened
// on the last one; its Print asks the print of the current statement
// (INTRPRINT).
// Opened from the bank reconciliation with TRUE as fourth argument, its
// statements read the bank-reconciliation copy of the ledger.
#pragma once

#include "accounts/windows/interest/interestlist.names.h"
#include "ui/window/table.h"

class INTERESTCALCBROWSER : public ui::TBTABLE {
    RT_CLASS(INTERESTCALCBROWSER)
    RT_IVAR(LBANKRECON)
    RT_METHOD(POSTINIT, TBPRINT)
public:
    bool LBANKRECON = false;

    // POSTINIT(owner, id, server, bank flag).
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBPRINT(rt::Args a);
};
