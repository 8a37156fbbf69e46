// CASHBOOKPRINT: the parameter window of the cash book print
// (CASHBOOKREPORT, accounts/cashbook/cashbookprint.h), opened by the cash
// book form's Print. EXPOSE(date) asks the range from that one date and
// whether each date goes on a page of its own; OK fills the report's
// request and runs it.
#pragma once

#include "accounts/cashbook/cashbookprint.h"
#include "accounts/windows/cashbook/cashbookprint.names.h"
#include "core/paramrows.h"

class CASHBOOKPRINT : public CASHBOOKREPORT {
    RT_CLASS(CASHBOOKPRINT)
    RT_METHOD(EXPOSE, POSTINIT)
public:
    std::vector<core::ParamRow> request_rows() override;
    void take_request(const reports::Request& q) override;

    // EXPOSE(date): the range is that one date; the parameter window asks.
    rt::Value EXPOSE(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
};
