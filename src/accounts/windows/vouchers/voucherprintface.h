// VOUCHERPRINT: the parameter window of the voucher print (VOUCHERREPORT,
// accounts/vouchers/voucherprint.h). EXPOSE(series, voucher number) opens
// it with the number as the range and the print settings last kept
// ("Vouch.REP"): the range of numbers, the account (its name's lookup), the
// reference column captioned with the type's prompt, the adjustments. OK
// keeps the print settings, fills the report's request and runs it. The
// voucher list's Print makes it.
#pragma once

#include "accounts/vouchers/voucherprint.h"
#include "accounts/windows/vouchers/voucherprintface.names.h"

class VOUCHERPRINT : public VOUCHERREPORT {
    RT_CLASS(VOUCHERPRINT)
    RT_METHOD(EXPOSE_, DRAWWINDOW_, UPDATEPARAM_)
public:
    // EXPOSE(series, voucher number).
    rt::Value EXPOSE_(rt::Args a);
    rt::Value DRAWWINDOW_(rt::Args a);
    rt::Value DRAWWINDOW(rt::Args a) override { return DRAWWINDOW_(a); }
    rt::Value UPDATEPARAM_(rt::Args a);

    std::vector<core::ParamRow> request_rows() override;
    void take_request(const reports::Request& q) override;
};
