// The depreciation chart's reckoning: the next entry number of a series
// (GENDEPNO), the year's additions and deductions of an asset account read
// from the ledger with the depreciation they carry (GETACCRDRAMT, skipping
// vouchers that touch the depreciation account, CHKCONTRAACEXIST), and the
// closing values of a chart line (the line form's CALCBALAMT without its
// window). Charts are kept in two series, "BK" for the books and "IT" for
// income tax, numbered each on its own.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/value.h"

class DBFSERVER;

// The next entry number of the series: its highest number plus 1, or 1.
int64_t GENDEPNO(const rt::Value& series);

// Whether no line of the voucher is posted to the account.
bool CHKCONTRAACEXIST(const rt::Value& series, const rt::Value& number, const rt::Value& account);

namespace accounts::depreciation {

// What the ledger walk adds to: the year's additions (debits, as positive
// amounts), deductions (credits) and the depreciation on the deductions.
struct Movements {
    double additions = 0;
    double deductions = 0;
    double deduction_depreciation = 0;
};

// GETACCRDRAMT: every ledger line of the asset account (the ledger in order
// GL_AC), except those of vouchers that also post to the depreciation
// account, added to `m`; with a rate above 0 each amount's depreciation at
// the rate, halved (to 2 decimals) unless the line is dated in months 1 to
// 10 of the financial year's first calendar year. Returns the depreciation
// on the additions.
double ledger_movements(DBFSERVER& ledger, const std::string& asset, const std::string& depreciation_account,
                        Movements& m, double rate);

// The values of one chart line, as its form holds them.
struct Line {
    double opening = 0;       // MOPBAL, DPDOPBAL
    double additions = 0;     // MADDITION, DPDDR
    double deductions = 0;    // MDEDUCTION, DPDCR
    double upto = 0;          // MIT, DPDDPOPBAL: depreciation to the previous year's end
    double rate = 0;          // MDEPRATE, DPDDPRATE
    double depreciation = 0;  // MDEPAMT, DPDDPPROV: the year's
    double adjustment = 0;    // MDEDADJ, DPDDEDADJ
    double balance = 0;       // MBALAMT, DPDBALAMT
    double total = 0;         // MDEPTOTAMT, DPDTDPAMT
    double wdv = 0;           // MCURWDV, DPDCURBAL
    double block_wdv = 0;     // MLASTWDV, DPDLCURBAL
};

// The rate below which the year's depreciation is left as typed.
constexpr double kEpsilon = 0.01;

// CALCBALAMT: with a rate of at least 0.01 the year's depreciation is the
// opening less deductions and depreciation up to, at the rate, plus
// `on_additions`, rounded to rupees; then the balance, the total
// depreciation, the WDV and the block's WDV before the adjustment.
void calculate(Line& l, double on_additions);

// The line's values with the depreciation on additions taken from the
// ledger (the additions and deductions themselves are left as they are).
void calculate(Line& l, DBFSERVER& ledger, const std::string& asset, const std::string& depreciation_account);

}  // namespace accounts::depreciation
