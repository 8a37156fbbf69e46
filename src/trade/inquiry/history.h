// The sales history HISTORY (per customer, product and batch: sold,
// returned, broken and expired quantities) built day by day from the first
// edition's stock ledger and credit/debit-note lines, with the marker
// HISTORYDT of the system settings telling how far it is complete.
//
// Each day is written as one unit: its changes are worked out first and
// kept in a day journal (HISTORY.JNL beside the table) before the table is
// touched, so that a run stopped half way (a crash, a killed process) is
// finished from the journal by the next run and no day is counted twice or
// half.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/value.h"

namespace trade {

struct HistoryUpdate {
    // Direct (after posting): the period first..last over the current
    // company's folder. Otherwise the chosen year's folder (default folder
    // for the run) from its first stock day up to `last`, the year's end.
    bool direct = true;
    rt::Value first, last;
    std::string folder;
    // Asked with the number of records of the ledger and the notes once
    // both are open, before any day is read; false leaves without writing.
    std::function<bool(double records)> confirm;
};

struct HistoryResult {
    int32_t last_done = 0;  // the last day written, 0 when none
    long days = 0;          // days walked
    bool declined = false;  // the confirmation answered false
    // Another run (another station, or another window) is updating the
    // same history: nothing was read or written, `refusal` says so.
    bool refused = false;
    std::string refusal;
};

HistoryResult update_history(const HistoryUpdate& u);

// The estimate of the question: (records of the ledger and the notes) /
// 10000 minutes, whole, 1 when it is exactly 0; and the question's text.
long history_minutes(double records);
std::string history_question(double records);

// One run at a time updates a company's history (a lock beside the table,
// across stations); a second is refused at once. The first day step is also
// reported as the fault step "history day".
//
// Tests only: called at the steps of a day's writing (1 journal written,
// 2 half the rows written, 3 rows written, 4 marker saved), and with 0 for
// a day that writes nothing.
extern void (*history_step_hook)(int step, int32_t day);

}  // namespace trade

namespace trade {

// NETSOLDQTY(strip size, sold, returned, expired, broken): the sold
// quantity net of the returned, expired and broken ones, all in the
// box-and-loose form (3.07 is 3 boxes and 7 loose units); loose units taken
// away break boxes open.
double NETSOLDQTY(const rt::Value& strip, const rt::Value& sold, const rt::Value& returned, const rt::Value& expired,
                  const rt::Value& broken);

}  // namespace trade
