// The queue sending window SENDMAILSMSWIN: today's unsent queued e-mails and
// SMS messages in two lists; the chosen e-mails are sent through the SMTP
// account of "MAILSET.TXT" and each one the server accepts is marked sent.
#pragma once

#include "mail/windows/sendwin.names.h"
#include "platform/runtime/object.h"
#include "ui/framework/datawin.h"
#include "ui/grid/arrays.h"

// The two lists' rows, each an array server of its own structure: the
// e-mails (mark, subject, receiver, copy, message, attachment) and the SMS
// messages (mark, mobile number, message).
class SENDMAILSERVER : public ui::MRWLBARRAYSERVER {
    RT_CLASS(SENDMAILSERVER)
};
class SENDSMSSERVER : public ui::MRWLBARRAYSERVER {
    RT_CLASS(SENDSMSSERVER)
};

class SENDMAILSMSWIN : public ui::TBDATAWINDOW {
    RT_CLASS(SENDMAILSMSWIN)
    RT_IVAR(OMRWLMAIL, OMRWLSMS, AMAILARRAY, ASMSARRAY)
    RT_METHOD(INIT, POSTINIT, SHOW, GETMRWLARRAY, GETMAILCOLS, PBEMAIL, PBEXIT, PBSELECT, PBSELECTALL, PBDESELECTALL)
    RT_METHOD(PBINVERTALL, PBSELECT1, PBSELECTALL1, PBDESELECTALL1, PBINVERTALL1)
public:
    rt::Value OMRWLMAIL, OMRWLSMS;
    rt::Value AMAILARRAY = rt::Value(rt::Array());
    rt::Value ASMSARRAY = rt::Value(rt::Array());

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Array GETMRWLARRAY(const rt::Value& mail);
    rt::Array GETMAILCOLS(const rt::Value& mail);
    rt::Value PBEMAIL(rt::Args a);
    rt::Value PBEXIT(rt::Args a);
    rt::Value PBSELECT(rt::Args a);
    rt::Value PBSELECTALL(rt::Args a);
    rt::Value PBDESELECTALL(rt::Args a);
    rt::Value PBINVERTALL(rt::Args a);
    rt::Value PBSELECT1(rt::Args a);
    rt::Value PBSELECTALL1(rt::Args a);
    rt::Value PBDESELECTALL1(rt::Args a);
    rt::Value PBINVERTALL1(rt::Args a);

private:
    void mark(bool mail_list, int how);  // 0 current row, 1 all, 2 none, 3 invert
};
