// Re-posting of the first edition's purchase invoices ("P") and
// transfer-in documents ("I") of a date range and the chosen series: each
// document's taxes worked out again from its stock lines and the supplier
// notes adjusted in it, its stock lines re-dated, its voucher rebuilt.
// Beside it the routines that open the purchase and note re-postings.
#pragma once

#include <string>

#include "platform/runtime/object.h"

class PURCHPOST : public rt::Object {
    RT_CLASS(PURCHPOST)
    RT_IVAR(OPARAMWIN, MSR, IDATE, LDATE, LDIRECTFLAG, LEDITVOUCHER, MSRARRAY, MSRRNGARRAY)
    RT_METHOD(SHOW, PBOK, UPDATEPARAM, PBSERIES)
public:
    rt::Value OPARAMWIN;
    std::string MSR = "P";
    rt::Value IDATE, LDATE;
    bool LDIRECTFLAG = true;
    rt::Value LEDITVOUCHER;
    rt::Array MSRARRAY, MSRRNGARRAY;

    rt::Value SHOW(const rt::Value& letter);
    bool PBOK(rt::Args a);
    bool UPDATEPARAM(const rt::Value& window);
    bool PBSERIES(const rt::Value& window);
};

// PURCHASEPOST(letter, direct, from, up-to, edit-voucher flag, series) and
// CRDRREPOST(letter, direct, from, up-to, series): the window shown, or the
// run made at once for one series.
rt::Value PURCHASEPOST(rt::Args a);
rt::Value CRDRREPOST(rt::Args a);
// The re-posting commands of the purchase kinds: refused while purchase
// vouchers may be edited by hand ("P", "I", "t"), else the window of the kind.
bool repost_command(const std::string& letter);
