// The transaction message window MAILMESSAGEWIN: announces a saved document
// to its party by e-mail and/or SMS as the mail schedule asks, from the
// schedule rows' templates; shown for checking or sent at once.
#pragma once

#include "mail/windows/msgwin.names.h"
#include "platform/runtime/object.h"
#include "ui/framework/dialogwin.h"

class MAILMESSAGEWIN : public ui::TBDATADIALOG {
    RT_CLASS(MAILMESSAGEWIN)
    RT_IVAR(FORMID, TOMAIL, MPARTY, MPARTYNAME, INVOICENO, INVOICEDATE, AMOUNT, DUEDATE, MMOBILENO, MSUBJECT, MLRNO)
    RT_IVAR(MLRDATE, MTRANS, MCASES)
    RT_METHOD(INIT, POSTINIT, SHOW, PBSEND, PBDONOTSEND)
public:
    rt::Value FORMID, TOMAIL, MPARTY, MPARTYNAME, INVOICENO, INVOICEDATE, AMOUNT = rt::Value(0.0), DUEDATE, MMOBILENO,
                                                                          MSUBJECT, MLRNO, MLRDATE, MTRANS, MCASES;

    rt::Value INIT(rt::Args a);
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBSEND(rt::Args a);
    rt::Value PBDONOTSEND(rt::Args a);

private:
    void close_window();
};
