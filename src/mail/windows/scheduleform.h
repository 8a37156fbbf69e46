// The mail schedule form MAILSCHEDULAR (one rule of MAILSCH with its
// recipient links in MAILLINK) and the mail schedule list
// MAILSCHEDULARBROWSER with its Copy command; the schedule's methods of the
// entry-form base.
#pragma once

#include "mail/windows/scheduleform.names.h"
#include "platform/runtime/object.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class MAILSCHEDULAR : public ui::TBFORM {
    RT_CLASS(MAILSCHEDULAR)
    RT_IVAR(APARTYARR, APARTYRNGARR)
    RT_ACCESS(GLOBALSR)
    RT_METHOD(PBLIST, PBMAILSETUP, PBSMSSETUP, UPDATEINMAILLINK, SALESINVOICEFORMAT, PURCHASEORDERFORMAT, REPORTFORMAT)
    RT_METHOD(BIRTHDAYMESSAGE, ANNIVERSARYMESSAGE)
public:
    rt::Value APARTYARR = rt::Value(rt::Array());
    rt::Value APARTYRNGARR = rt::Value(rt::Array());

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    std::string GLOBALSR() { return "SCH"; }
    bool PBLIST();
    rt::Value PBMAILSETUP();
    bool PBSMSSETUP();
    bool UPDATEINMAILLINK();
    bool SALESINVOICEFORMAT();
    bool PURCHASEORDERFORMAT();
    bool REPORTFORMAT();
    bool BIRTHDAYMESSAGE();
    bool ANNIVERSARYMESSAGE();
};

class MAILSCHEDULARBROWSER : public ui::TBTABLE {
    RT_CLASS(MAILSCHEDULARBROWSER)
    RT_METHOD(POSTINIT, ADDTOOLBAR, COPYMAILSCH)
public:
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value ADDTOOLBAR(rt::Args a) override;
    bool COPYMAILSCH();
};

namespace mail_windows {

// Adds GETTRANSACTIONARRAY, GETREPORTARRAY, GETSENDARRAY and PBLISTARRAY
// (the schedule's choice lists and recipient picking, mail/schedule.h) to
// the entry-form base TBFORM.
void add_form_methods();

}  // namespace mail_windows
