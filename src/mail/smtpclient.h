// The mail message CEMAIL and the SMTP client MYSMTP as the program's
// scripts and windows use them by name: MYSMTP(owner, message, server)
// with MAILAPPLICATION, SECURESMTP, USERNAME, PASSWORD, TIMEOUT and
// SENDMAIL; its progress reports go to the owner's INTERNETSTATUS.
#pragma once

#include "mail/smtpclient.names.h"
#include "platform/runtime/object.h"

class CEMAIL : public rt::Object {
    RT_CLASS(CEMAIL)
    RT_IVAR(SUBJECT, DESTLIST, CCLIST, BCCLIST, MAILBODY, FROMADDRESS, FROMNAME, REPLYTO, ATTACHMENTS)
    RT_METHOD(ADDATTACHMENT, SETHEADERINFO)
public:
    rt::Value SUBJECT = rt::Value(""), DESTLIST = rt::Value(""), CCLIST = rt::Value(""), BCCLIST = rt::Value(""),
              MAILBODY = rt::Value(""), FROMADDRESS = rt::Value(""), FROMNAME = rt::Value(""), REPLYTO = rt::Value(""),
              ATTACHMENTS = rt::Value(rt::Array());
    // "" when the file can be attached, else the reason.
    std::string ADDATTACHMENT(const rt::Value& path);
    bool SETHEADERINFO();
};

class MYSMTP : public rt::Object {
    RT_CLASS(MYSMTP)
    RT_IVAR(MAILAPPLICATION, SECURESMTP, USERNAME, PASSWORD, TIMEOUT)
    RT_METHOD(INIT, SENDMAIL, INTERNETSTATUS)
public:
    rt::Value OWNER, MESSAGE, SERVER;
    rt::Value MAILAPPLICATION = rt::Value("VRQ Mail");
    rt::Value SECURESMTP = rt::Value(false);
    rt::Value USERNAME = rt::Value(""), PASSWORD = rt::Value("");
    rt::Value TIMEOUT = rt::Value(5000);  // connection time-out, milliseconds
    rt::Value INIT(rt::Args a);
    // Secure on: implicit TLS; off: STARTTLS. Never without TLS.
    bool SENDMAIL();
    bool INTERNETSTATUS(rt::Args a);
};
