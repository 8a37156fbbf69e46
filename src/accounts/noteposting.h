// Re-posting of the first edition's notes of one letter over a date range
// and the chosen series: credit and debit notes to customers ("o"),
// replacement notes ("m") and returns to suppliers ("t"). Every note's
// voucher is rebuilt from its lines, or removed when the note is marked as
// not posted; credit/debit and replacement notes get their stored net
// amount corrected to the voucher's. Shown as a parameter window, or run at
// once for one series (CRDRREPOST).
#pragma once

#include <string>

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
