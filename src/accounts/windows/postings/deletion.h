// The parameter windows of the deletion of postings (accounts/deletion.h
// runs them): the second edition's DELETEPOSTING asks for the dates and the
// kind of posting, the first edition's DELPOSTING for the dates and the
// series of wholesale invoices.
#pragma once

#include <string>

#include "accounts/windows/postings/deletion.names.h"
#include "platform/runtime/object.h"

class DELETEPOSTING : public rt::Object {
    RT_CLASS(DELETEPOSTING)
    RT_IVAR(MDATEFROM, MDATEUPTO, MSR, OPARAMWIN)
    RT_METHOD(SHOW, POSTINIT, UPDATEPARAM, DELETEGRPOSTING)
public:
    rt::Value MDATEFROM, MDATEUPTO;
    std::string MSR = "rS";
    rt::Value OPARAMWIN;

    rt::Value SHOW();
    rt::Value POSTINIT(const rt::Value& window);
    bool UPDATEPARAM(const rt::Value& window);
    bool DELETEGRPOSTING();
};

class DELPOSTING : public rt::Object {
    RT_CLASS(DELPOSTING)
    RT_IVAR(OPARAMWIN, IDATE, LDATE, OOWNER, MSRARRAY, MSRRNGARRAY)
    RT_METHOD(SHOW, UPDATEPARAM, UPDATEPOSTTBL, CHECKPAYSTATUS, PBSERIES)
public:
    rt::Value OPARAMWIN, IDATE, LDATE, OOWNER;
    rt::Array MSRARRAY, MSRRNGARRAY;

    rt::Value SHOW(const rt::Value& owner);
    bool UPDATEPARAM(const rt::Value& window);
    // The deletion of the range IDATE..LDATE; FALSE when the data lock
    // refuses the first date.
    bool run();
    bool UPDATEPOSTTBL(const rt::Value& date);
    bool CHECKPAYSTATUS(const rt::Value& series, const rt::Value& number);
    // The series button: every series of the master, picked by the user.
    bool PBSERIES(const rt::Value& window);
};
