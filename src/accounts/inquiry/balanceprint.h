// What the balance inquiry hands its prints: the accounts its grid lists,
// as an account list ({ACISNO, TRUE, ACOPBAL, ACCURBAL, ACNAME} a row) and a
// name list ({print name cut to 30 and trimmed, then "," and the station
// when there is one} a row); and ACBAL, the "Account Balances" report of
// such an account list under a heading text.
#pragma once

#include "accounts/inquiry/balanceprint.names.h"
#include "reports/kit.h"
#include "reports/tbwinreport.h"

namespace accounts::inquiry {

struct PrintLists {
    rt::Array names;
    rt::Array accounts;
};

// Every row of the account server from its top to its end, with its
// notifications held off so that a grid on it does not follow the pass;
// the server is left past its last row.
PrintLists print_lists(const rt::Value& accounts);

}  // namespace accounts::inquiry

class ACBAL : public TBWINREPORT {
    RT_CLASS(ACBAL)
    RT_IVAR(ACARRAY, HEADERLINE)
    RT_METHOD(EXPOSE, START)
public:
    rt::Array ACARRAY;       // the account list
    std::string HEADERLINE;  // the heading text

    // EXPOSE(account list, heading text).
    rt::Value EXPOSE(rt::Args a);
    rt::Value START(rt::Args a) override;

    // The heading comes with the first account and the totals after the
    // last: an empty list prints neither.
    const reports::ReportDecl* declared_report() const override;
    void produce(reports::Rows& rows) override;
};
