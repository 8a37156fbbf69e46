// TAXCALCWINDOW ("Tax Calculation BreakUp"): the tax break-up of one
// first-edition document, read from its entry form (the header window) and
// that form's tax system: a grid row per tax type with its values, a
// "  Rtn" row for the returns adjusted against a type, column totals in the
// footers, the credit-note amount taken on account and, for a purchase,
// whether the tax system's net amount agrees with the form's. It writes
// nothing.
//
// The header window offers TAXSYSTEM (a SITAXSYSTEM or PITAXSYSTEM); for a
// sale the totals MINVSALEAMT, MINVCDAMT, MINVTOTAMT, MINVGROSSAMT,
// MINVLOTDISC, MINVTAXAMT, MINVSCAMT, MINVADSCAMT; for a purchase the
// controls ODCMPIDISCOUNT, ODCMPIFREIGHT, ODCMPIOTHADJ and ODCMPINETAMT.
// Calling order: INIT(owner, header window), INITSITAXLIST or
// INITPITAXLIST, SHOW, which answers the row current when it closed.
#pragma once

#include "trade/windows/taxcalcwin.names.h"
#include "ui/framework/dialogwin.h"
#include "ui/grid/arrays.h"

// The break-up grid's rows, an array server of its own structure for each
// side: the tax type, then the amounts of a sale (sales, product discount,
// notes, balance, invoice discount, taxable, tax, surcharge, lot discount,
// total) or of a purchase (gross, product discount, notes, discount,
// taxable, tax, surcharge, lot discount, net).
class TAXSALESBREAKUP : public ui::MRWLBARRAYSERVER {
    RT_CLASS(TAXSALESBREAKUP)
};
class TAXPURCHASEBREAKUP : public ui::MRWLBARRAYSERVER {
    RT_CLASS(TAXPURCHASEBREAKUP)
};

class TAXCALCWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(TAXCALCWINDOW)
    RT_IVAR(OHDR, RTNVAL)
    RT_METHOD(INIT, POSTINIT, INITSITAXLIST, INITPITAXLIST, SHOW, RESIZEBROWSER, DESTROY)
public:
    rt::Value OHDR;
    int32_t RTNVAL = 0;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value INITSITAXLIST(rt::Args a);
    rt::Value INITPITAXLIST(rt::Args a);
    rt::Value SHOW(rt::Args a) override;
    rt::Value RESIZEBROWSER(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
};
