// The transaction consolidation's run: the period checked, then the
// branch's data sent to the head office as XML data sets, one procedure
// call each, and the closing calls.
//
// Opening run (both dates the opening date): the head office's opening
// rows removed, the masters and opening balances, the opening stock in
// parts of 1000 lines. Run of the accounts user: the accounts, their
// opening balances and each day's vouchers. Any other run: the adjustment
// documents when asked, then each day's vouchers, stock documents and
// stock lines; after a day the head office took whole, the users' lock
// dates are raised to the day before and the day is kept as the last one
// sent ("WVCONS.REP").
//
// The run stops at the first step the head office did not take, or whose
// data could not be made: that day is neither locked nor kept as sent, the
// report names it and says why, and the next run starts from it. The
// closing calls run only after a run that went through.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/consolidation/transactions/headoffice.h"
#include "platform/runtime/value.h"

namespace consolidation {

// What the window's checks decided.
struct PeriodCheck {
    enum class Kind { Run, Error, Information, Question };
    Kind kind = Kind::Run;
    std::string title;  // of the box to show ("" for Run)
    std::string text;
    rt::Value from;     // the first day the run sends (continuity applied)
    rt::Value upto;
    bool opening = false;
};

// The checks of the window's OK before anything is sent: the financial
// year, the working date, the opening mode, the continuity from the last
// day sent. `last_sent` empty counts as the first day of the year. A
// Question is to be asked; Yes runs with the `from` and `upto` it gives.
PeriodCheck check_period(const rt::Value& from_edit, const rt::Value& upto_edit, const rt::Value& last_sent,
                         bool accounts_user);

// Exports the run calls that can be given in place of its own; each fills
// its work tables and answers "" or why it could not.
struct RunExports {
    // M3 and T1: a day's stock documents (EXPORT_STOCK when none is given).
    std::function<std::string(const rt::Value&)> stock;
};

struct RunReport {
    bool completed = false;
    std::string problem;                 // what stopped the run
    rt::Value failed_day;                // the day that was not taken (empty when none)
    std::vector<int32_t> days_sent;      // the days the head office took whole
    std::string start_time, end_time;    // hh:mm:ss
    // The closing box's text: start and end times and "Process Completed".
    std::string completed_text() const;
};

class TransactionRun {
public:
    using Status = std::function<void(const std::string&)>;
    TransactionRun(HeadOffice& head_office, RunExports exports, Status status);

    // Runs a checked period. `last_sent` is PDATE as it was when the run
    // began; `collect_adjustments` is the window's check box.
    RunReport run(const PeriodCheck& period, const rt::Value& last_sent, bool accounts_user,
                  bool collect_adjustments);

private:
    std::string send(const std::string& table, const std::string& xml, const std::string& procedure,
                     bool with_day, const rt::Value& day);
    std::string opening();
    std::string opening_stock_in_parts();
    std::string accounts_and_balances();
    std::string day_of_accounts_user(const rt::Value& day);
    std::string day(const rt::Value& day);
    std::string closing();

    HeadOffice& ho_;
    RunExports exports_;
    Status status_;
    std::string branch_;
    rt::Value upto_;
};

// The users' lock dates raised to the day before `day`: every user but
// ADMIN and ACCNT whose lock date lies before it. "" or why not.
std::string lock_users_before(const rt::Value& day);
// The last day sent, as the window keeps it ("WVCONS.REP"); empty when none.
rt::Value last_day_sent();
void keep_last_day_sent(const rt::Value& day);

}  // namespace consolidation
