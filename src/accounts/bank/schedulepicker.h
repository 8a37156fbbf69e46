// The account picker of the reports that can be limited to chosen
// accounts: the accounts of one schedule, and on request of all its
// sub-schedules, as a check-box list in which the user marks the accounts
// to report.
#pragma once

#include <string>

#include "platform/runtime/value.h"

// The arguments of SCSUBSCARRAY after the two lists and the schedules.
struct ScheduleAccountPick {
    rt::Value filter;     // block over the ACCOUNT server; NIL accepts every account
    bool gl_only = true;  // without a schedule: only accounts of general-ledger schedules
    bool show = true;     // show the picker
    std::string caption = "ACCOUNT LIST";
    rt::Value origin;  // the picker's place (NIL: 200, 15)
    int rows = 20, width = 40;
    rt::Value owner;
    bool initial_mark = false;
    bool sub_schedules = false;
};

// SCSUBSCARRAY: texts (rows {print name[, station]}) and flags (rows
// {ACISNO, mark, ACOPBAL}) built anew for the schedule (0: every schedule)
// and shown; `previous` receives the schedule. With the schedule equal to
// `previous`, texts not empty and gl_only, the lists stay as they are and
// the answer is TRUE at once. Answers the picker's OK (TRUE without it).
// A table cut short (a walk meets a move it cannot make) shows one box
// naming it and Indexing, leaves both lists empty and answers FALSE.
bool SCSUBSCARRAY(rt::Array& texts, rt::Array& flags, double schedule, double& previous,
                  const ScheduleAccountPick& how = {});

// POPSCSUBSC: appends the numbers of every sub-schedule of the schedule at
// any depth (each before its own sub-schedules, siblings in SC_SC order),
// then the schedule itself; with `tag` each as the pair {number, TRUE}. A
// schedule met again on the way (a cycle of master numbers) is not walked
// a second time.
// Throws core::UnfitIndex at a move of its walk it cannot make.
void POPSCSUBSC(double schedule, rt::Array& list, bool tag = false);
