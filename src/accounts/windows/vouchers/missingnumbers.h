// MISSINGVOUCHERNO: the numbers missing from one voucher type's series
// between a From and an UpTo number (numbertools.h). It only reads the
// voucher headers. The list shows after a search and goes again as soon as
// an input is returned to.
#pragma once

#include "accounts/windows/vouchers/missingnumbers.names.h"
#include "ui/framework/dialogwin.h"

class MISSINGVOUCHERNO : public ui::TBDATADIALOG {
    RT_CLASS(MISSINGVOUCHERNO)
    RT_METHOD(PBSHOW, PBCANCEL)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    // The search: FALSE when no voucher type is chosen.
    bool PBSHOW();
    rt::Value PBCANCEL();

private:
    // The list hidden and emptied, the dialog at its small size.
    void shrink();
};
