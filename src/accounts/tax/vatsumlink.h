// The VAT summary drill-down without its window: the amounts an account
// took from the vouchers (GLHDR headers, GLDTL lines) of a principal's sales
// or purchase series, summed month by month, date by date or voucher by
// voucher. The document list a voucher opens is the window's
// (accounts/windows/tax/vatsumlink.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DBFSERVER;

namespace accounts::vatsumlink {

// The series codes searched for a tax class ("SI..." sales, "PI..."
// purchases) of a principal: the principal's code and one document letter.
// None for any other class.
std::vector<std::string> series_codes(const std::string& tax_class, const std::string& principal);

// One summed row. Months: key the month number, label "April-      2008",
// series of the month's first voucher. Dates: key and date the day, series
// of the first voucher. Vouchers: key the voucher text "1S1-000123", date
// the voucher's date, party its header's account.
struct Row {
    int month = 0;
    int32_t date = 0;
    std::string voucher;
    double amount = 0;
    std::string label;
    std::string series;
    std::string party;
};

enum class Kind { Month = 1, Date = 2, Voucher = 3 };

// The account's line amounts of the vouchers dated from `from` to `to` whose
// series begins with one of the codes, summed by the kind's key: rows in
// the order their keys first appear, code by code, then by date. The
// headers are read in order GLHDV, the lines in order GLDNO.
std::vector<Row> summed_rows(Kind kind, const std::string& account, const std::vector<std::string>& codes,
                             DBFSERVER& headers, DBFSERVER& lines, int32_t from, int32_t to);

}  // namespace accounts::vatsumlink
