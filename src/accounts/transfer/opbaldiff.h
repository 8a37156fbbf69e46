// The opening-balance check between last year's company and this one: the
// balance-sheet accounts of last year whose closing balance differs from
// this year's opening balance, and the copy of the closing balances into
// the opening balances of the accounts the user marked.
//
// Last year's company is the company list's row of the code in the setting
// LASTYEARCOIS; its tables are read shared and read-only from its own
// folder, with the process's default folder left as it is.
#pragma once

#include <string>
#include <vector>

namespace accounts::transfer {

// One listed account, as the check's grid shows it.
struct OpeningDifference {
    bool selected = true;
    std::string old_code;  // ACISNO in last year's company
    std::string old_name;  // ACNAME there
    double closing = 0;    // last year's ACCURBAL
    double opening = 0;    // this year's ACOPBAL
    std::string new_code;  // ACISNO in the current company
};

// The data folder of a company of the company list (CODIR, made absolute
// against the program folder); empty when the code is blank or not listed.
std::string company_folder(const std::string& code);

// The balance-sheet accounts (their group's SCCODE "B") of the company in
// the folder whose code is also in the current company and whose closing
// balance is not exactly this year's opening balance, in the order last
// year's account table is read; all marked.
// A walk over last year's accounts that meets a move it cannot make
// throws core::UnfitIndex naming the table.
std::vector<OpeningDifference> opening_differences(const std::string& last_year_folder);

// Copies each marked row's closing balance into the current company's
// ACOPBAL of that code, each account under its record lock. The count of
// marked rows whose account was found (also when its lock was refused).
int copy_closing_balances(const std::vector<OpeningDifference>& rows);

}  // namespace accounts::transfer
