// The parameter window of the notes' re-posting (accounts/noteposting.h
// runs it): the dates, a line that shows the note at work, and the series.
#pragma once

#include <string>

#include "accounts/windows/postings/noteposting.names.h"
#include "platform/runtime/object.h"

class CRDRREPOSTING : public rt::Object {
    RT_CLASS(CRDRREPOSTING)
    RT_IVAR(OPARAMWIN, MSR, IDATE, LDATE, LDIRECTFLAG, MSRARRAY, MSRRNGARRAY, MINVSERIES)
    RT_METHOD(INIT, SHOW, PBOK, UPDATEPARAM, PBSERIES)
public:
    rt::Value OPARAMWIN;
    std::string MSR = "o";
    rt::Value IDATE, LDATE;
    bool LDIRECTFLAG = true;
    rt::Array MSRARRAY, MSRRNGARRAY;
    std::string MINVSERIES;

    rt::Value INIT(rt::Args a);
    rt::Value SHOW(const rt::Value& letter);
    bool PBOK(rt::Args a);
    bool UPDATEPARAM(const rt::Value& window);
    bool PBSERIES(const rt::Value& window);

private:
    void progress(const rt::Value& window, const std::string& text);
};
