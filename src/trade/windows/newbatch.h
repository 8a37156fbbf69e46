// The second edition's new-batch windows, opened by a purchase entry for a
// batch it does not know yet.
//
// CNEWBATCHWINDOW (a data dialog): the batch number comes from the owner
// window; the user confirms MRP, manufacturing month, expiry, local-tax
// mode and rate, TPR, trade, purchase, sale, net and wholesale rates and
// the purchase tax code. Leaving an edit derives the dependent rates from
// the rate bases of the settings (PURRTBASIS, SALRTBASIS) in proportion to
// the rates the window was filled with (INITRATES), and the VAT of one
// unit from the purchase rate. A manufacturing month after the working
// month is refused. Close or Page Down hand the batch to the owner window
// (INITFROMBHWINDOW), warning first of an expired or nearly expired batch.
//
// QZNEWBATCHWINDOW (a modal dialog, one line): the VAT variant with expiry,
// MRP, CST suffered, purchase rate, VAT suffered and sale rate; it derives
// only the sale rate and the VAT per unit (into its "VAT Suffered:" edit),
// and its "Ok" button hands the batch over as soon as the focus reaches it.
#pragma once

#include "platform/runtime/value.h"
#include "trade/windows/newbatch.names.h"
#include "ui/framework/dialogwin.h"

class CNEWBATCHWINDOW : public ui::TBDATADIALOG {
    RT_CLASS(CNEWBATCHWINDOW)
    RT_IVAR(MPDCD, OWNERWINDOW, LUPDATEMRPRATIO, PMRP, PTPR, PPURRT, PNETRT, PSALRT, PWSALRT, PLTRT, PTRADERT, PTXCD, PLT)
    RT_IVAR(RTNVAL, BATCHTBL, PD1MSTTBL, TAXMSTTBL)
    RT_METHOD(INIT, POSTINIT, INITRATES, SHOW, RETURNTOOWNER, GLOBALUNIQUECHECK, DESTROY)
    RT_IVAR(MVATPERUNIT)
    RT_METHOD(CALCPURCHRATE)
public:
    rt::Value MPDCD, OWNERWINDOW, LUPDATEMRPRATIO;
    rt::Value PMRP{0.0}, PTPR{0.0}, PPURRT{0.0}, PNETRT{0.0}, PSALRT{0.0}, PWSALRT{0.0}, PLTRT{0.0}, PTRADERT{0.0};
    rt::Value PTXCD, PLT;
    rt::Value MVATPERUNIT{0.0};
    rt::Value RTNVAL;
    rt::Value BATCHTBL, PD1MSTTBL, TAXMSTTBL;

    // (owner, construction value, data server or NIL, owner window)
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    // (product, batch no, MRP, TPR, sale, purchase, net, wholesale rate,
    // local-tax mode, local tax rate, expiry, tax code, trade rate)
    rt::Value INITRATES(rt::Args a);
    // (ten flags keeping MRP ... expiry editable, take the rates again, -,
    // tax code editable): TRUE once the batch went to the owner window.
    rt::Value SHOW(rt::Args a) override;
    rt::Value RETURNTOOWNER(rt::Args a);
    rt::Value CALCPURCHRATE(rt::Args a);
    rt::Value GLOBALUNIQUECHECK(rt::Args a);
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;
};

class QZNEWBATCHWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(QZNEWBATCHWINDOW)
    RT_IVAR(MPDCD, OWNERWINDOW, LUPDATEMRPRATIO, PMRP, PTPR, PPURRT, PNETRT, PSALRT, PWSALRT, PLTRT, PTRADERT, PTXCD, PLT)
    RT_IVAR(RTNVAL, BATCHTBL, PD1MSTTBL, TAXMSTTBL)
    RT_METHOD(INIT, POSTINIT, INITRATES, SHOW, RETURNTOOWNER, GLOBALUNIQUECHECK, DESTROY)
public:
    rt::Value MPDCD, OWNERWINDOW, LUPDATEMRPRATIO;
    rt::Value PMRP{0.0}, PTPR{0.0}, PPURRT{0.0}, PNETRT{0.0}, PSALRT{0.0}, PWSALRT{0.0}, PLTRT{0.0}, PTRADERT{0.0};
    rt::Value PTXCD, PLT;
    rt::Value RTNVAL;
    rt::Value BATCHTBL, PD1MSTTBL, TAXMSTTBL;

    // (owner, extra value)
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value INITRATES(rt::Args a);
    rt::Value SHOW(rt::Args a) override;
    rt::Value RETURNTOOWNER(rt::Args a);
    rt::Value GLOBALUNIQUECHECK(rt::Args a);
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;
};
