// The login sessions' rows (admin/logtables.h): a login's rows added, the
// stale sessions of this workstation and computer finished, and the live
// sessions of other session identities listed. What the login shows and
// asks about them is the admin windows' (admin/windows/sessions.h).
#pragma once

#include <cstdint>
#include <string>

#include "core/dbfserver.h"
#include "core/order.h"
#include "platform/runtime/value.h"

namespace admin {

// This run's session identity (GOGLOBALCONST's SESSIONID) and the working
// date (its CURRENTDATE, today without one).
std::string session_id();
rt::Value session_date();
// A session table of the company, opened in the order given (created when missing).
rt::Ref<DBFSERVER> open_session_log(rt::Symbol cls, const core::Order& order);
// Marks the current session row finished at the working date and time now.
bool finish_session_row(DBFSERVER& t);
// Finishes the session row of that log id, when the table (in order LG_ID) has it.
bool end_session(DBFSERVER& log, double id);

// The next log id: one more than the last row's, 1 for none.
int32_t GENLOGID();
// The login's rows: a connected LOGDTL row (and the run's USERLOGID) and a
// LOGHIS row.
bool ADDRECURLOG(const rt::Value& user);
// Finishes the user's stale sessions on this session identity and, on each
// computer, the connected rows more than 120 seconds or a day older than
// its newest.
bool UPDFLOGSTATUS(const rt::Value& user);
// The connected sessions of other session identities as rows {USERID,
// LOGMACHID, LASTUPDDT, LASTUPDTM, LOGID, days to date, seconds apart};
// answers the number of distinct identities.
int32_t URLOGCOUNT(const rt::Value& user, const rt::Value& date, double seconds, rt::Array& list);

// "hh:mm:ss" as seconds since midnight.
long time_seconds(const std::string& t);

}  // namespace admin
