// INTRPRINT: the parameter window of the interest statement's print
// (INTRREPORT, accounts/interest/intrprint.h), opened by the statements'
// list's Print. EXPOSE(statement number) asks the width, 80 or 132
// columns; OK fills the report's request and runs it.
#pragma once

#include "accounts/interest/intrprint.h"
#include "accounts/windows/interest/statementprint.names.h"
#include "core/paramrows.h"

class INTRPRINT : public INTRREPORT {
    RT_CLASS(INTRPRINT)
    RT_METHOD(EXPOSE, POSTINIT)
public:
    rt::Value EXPOSE(rt::Args a);
    rt::Value POSTINIT(rt::Args a);

    std::vector<core::ParamRow> request_rows() override;
    void take_request(const reports::Request& q) override;
};
