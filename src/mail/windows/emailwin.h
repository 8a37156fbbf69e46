// The e-mail window EMAILWINDOW: From (the account a Send goes by,
// mail::sending_account), To, CC,
// Subject, Attachment and the body; Send queues the message (the outside
// mail sender delivers it). A direct send over SMTP, and a silent mode that
// mails an error report without showing the window.
#pragma once

#include <string>
#include <vector>

#include "mail/queue.h"
#include "mail/windows/emailwin.names.h"
#include "platform/runtime/object.h"
#include "ui/framework/dialogwin.h"

class EMAILWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(EMAILWINDOW)
    RT_IVAR(LCHANGECAPTION, EMAIL_ADDRESS, EMAIL_SMTPSERVER, EMAIL_FULLNAME, EMAIL_SMTPPASSWORD, EMAIL_SMTPUSERNAME)
    RT_IVAR(EMAIL_SMTPAUTHENTICATION, DELIVERY, DELIVERED)
    RT_METHOD(INIT, POSTINIT, SHOW, SETTITLE, SETFILES, GETFILE, PBATTACHFILES, PBTOBOOK, PBCCBOOK, PBADDRESSBOOK)
    RT_METHOD(PBEMAILCONFIG, UPDATEFROMREG, SENDEMAIL, SENDEMAILOLD, SENDDIRECTMAIL)
public:
    rt::Value LCHANGECAPTION = rt::Value(true);
    rt::Value EMAIL_ADDRESS = rt::Value("");
    rt::Value EMAIL_SMTPSERVER = rt::Value("");
    rt::Value EMAIL_FULLNAME = rt::Value("");
    rt::Value EMAIL_SMTPPASSWORD = rt::Value("");
    rt::Value EMAIL_SMTPUSERNAME = rt::Value("");
    rt::Value EMAIL_SMTPAUTHENTICATION = rt::Value(false);
    // What Send did with the mail: "" nothing (Cancel, the close box, a
    // refusal), "QUEUED" queued and not sent, "SENT" accepted by the server.
    rt::Value DELIVERY = rt::Value("");
    // What the sender delivered while Send waited: {receiver, attachment}
    // a mail, the mail itself and any that waited in the queue before it.
    rt::Value DELIVERED = rt::Value(rt::Array());

    // (owner, extra): extra absent for the window, the error text for the
    // silent mode.
    rt::Value INIT(rt::Args a);
    rt::Value POSTINIT(rt::Args a) override;
    // (title, subject, attachment, body, to)
    rt::Value SHOW(rt::Args a) override;
    rt::Value SETTITLE(const rt::Value& title);
    rt::Value SETFILES(const rt::Value& files);
    rt::Value GETFILE(const rt::Value& files, const rt::Value& target);
    rt::Value PBATTACHFILES(rt::Args a);
    rt::Value PBTOBOOK(rt::Args a);
    rt::Value PBCCBOOK(rt::Args a);
    bool PBADDRESSBOOK(const rt::Value& target);
    rt::Value PBEMAILCONFIG(rt::Args a);
    // The account a Send goes by into From and the window's copy of it.
    bool UPDATEFROMREG();
    // Queues the mail and sends it at once through the user's mail server;
    // when it does not go, a box says why. Refuses a mail without a valid
    // receiver, or with an attachment it cannot queue (the window stays
    // open). An earlier send of the same attachment that waits in the queue
    // is replaced when it goes to the same receivers (the file goes once),
    // and kept or dropped as the user says when it goes to others. A mail
    // no account could send is said before the internet connection is
    // offered (the window stays open).
    bool SENDEMAIL();
    bool SENDEMAILOLD();
    // Before a send of the attachment to these receivers: the waiting sends
    // it replaces (those to the same receivers, and those to others the
    // user does not want sent as well).
    std::vector<mail::WaitingMail> replaced_waiting(const std::string& to, const std::string& cc,
                                                    const std::string& attach);
    // Once the send is queued as `entry`: takes the replaced ones out of the
    // queue. False (the new row taken out again, the user told) when one of
    // them is being sent right now, or went meanwhile and the user does not
    // want the file sent again.
    bool withdraw_replaced(const std::vector<mail::WaitingMail>& replaced, const std::string& to,
                           const std::string& cc, const std::string& attach, long entry);
    bool SENDDIRECTMAIL(const rt::Value& error_text);
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    // Files dropped on the body (the first existing file's content) or on
    // the Attachment edit (the existing files' paths joined by ";").
    rt::Value DROP(gui::EVENT* e) override;
    // A click on a link of the body opens the link.
    rt::Value DISPATCH(gui::EVENT* e) override;
};

// CONV2ARRAY(text, delimiter = ","): the parts between the delimiters.
rt::Array CONV2ARRAY(const std::string& text, const std::string& delimiter);
