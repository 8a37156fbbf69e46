// INTCRDRBROWSER ("Interest Debit Calculation List"): the late-payment
// interest rows (INTCRDR), held for this list's use alone while it is open.
// In the grid the user ticks the rows to charge and may correct a row's
// cheque date or rate; OK turns each ticked row into an interest debit note
// of the list's series (accounts/interest/debitnotes.h) and marks the rows
// left unticked "_NO_INT". Rows with a note are read-only, shaded, and
// cannot be removed.
#pragma once

#include "accounts/windows/interest/intcrdrlist.names.h"
#include "ui/window/table.h"

class INTCRDRBROWSER : public ui::TBTABLE {
    RT_CLASS(INTCRDRBROWSER)
    RT_IVAR(VNTYPE, OINTCRDR)
    RT_METHOD(SHOW, ADDTOOLBAR, CELLEDIT, PBOK, TBREMOVE_)
public:
    rt::Value VNTYPE{std::string()};  // the series of the debit notes
    rt::Value OINTCRDR;               // the list's own INTCRDR table

    rt::Value POSTINIT(rt::Args a) override;
    // SHOW(show state, series).
    rt::Value SHOW(rt::Args a) override;
    rt::Value ADDTOOLBAR(rt::Args a) override;
    rt::Value CELLEDIT(rt::Args a);
    rt::Value PBOK(rt::Args a);
    rt::Value TBREMOVE_(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;
};
