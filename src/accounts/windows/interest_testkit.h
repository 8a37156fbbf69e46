// What the interest windows' tests share: the lines of an interest
// calculation's details (IDETAIL), each a posting or the opening balance,
// with its running balance and the days it ran at 18 per cent.
#pragma once

#include <initializer_list>

#include "core/dbfserver.h"
#include "ui/qtcompany_testkit.h"

namespace interesttest {

using rt::Value;

// A line: its voucher series (empty: the opening balance, which has no
// voucher), the posting's date and the date it takes effect, the
// particulars, the amount, the balance after it and its days.
struct Line {
    const char* series;
    Value gldate, eff;
    const char* part;
    double amount, balance;
    int days;
};

// The lines written to the open details table as those of the calculation
// numbered `no`.
inline void add_lines(DBFSERVER& d, int no, std::initializer_list<Line> lines) {
    for (const Line& l : lines)
        qtcompany::row(d, {{"IDIHNO", Value(no)},
                           {"IDGLSERIES", Value(l.series)},
                           {"IDGLVHNO", Value(*l.series ? "000001" : "")},
                           {"IDGLDATE", l.gldate},
                           {"IDDATE", l.eff},
                           {"IDPART", Value(l.part)},
                           {"IDAMOUNT", Value(l.amount)},
                           {"IDGLAMOUNT", Value(*l.series ? l.amount : 0.0)},
                           {"IDBALANCE", Value(l.balance)},
                           {"IDDAYS", Value(l.days)},
                           {"IDRATE", Value(18.0)}});
}

}  // namespace interesttest
