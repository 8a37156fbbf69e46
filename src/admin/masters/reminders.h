// The second edition's patient reminders (C_PATREM).
//
// update_reminders writes for every patient of C_PATMST with a date of
// birth a yearly "Happy BirthDay" row and with an anniversary a yearly
// "Happy Anniversary" row (year 0, "11:00:00 AM", entry flag "P"); a row
// of the patient whose remarks begin with that text, in any letter case,
// is refreshed in place (day, month, year and flag only). The run holds the
// maintenance lock and writes through the undo log (core/undolog.h), so it
// is whole or absent, also when killed half-way; the patient's rows are
// found in memory, so no tag is added to the index other stations use.
//
// due_reminders lists the reminders that fall due in one second: a row of
// that day and month whose year is 0 (every year) or that year, and whose
// time, read as "hh:mm:ss AM" or "hh:mm:ss PM" (or 24-hour "hh:mm:ss"),
// is that second. reminder_text is the message the watch shows for one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DBFSERVER;

namespace masters {

struct ReminderUpdate {
    bool written = false;
    long added = 0, refreshed = 0;
    std::string error;  // why nothing was written (shown already)
};

ReminderUpdate update_reminders();

// The seconds since midnight of a reminder's time text; -1 when it is no
// time.
int reminder_seconds(const std::string& time);

// The record numbers of the rows of `reminders` (a C_PATREM table) due at
// the day (the runtime's day number) and second of the day given.
std::vector<long> due_reminders(DBFSERVER& reminders, int32_t day, int second);

// The text shown for the current row of `reminders`, with the patient
// prompt as stored.
std::string reminder_text(DBFSERVER& reminders, const std::string& patient_prompt);

}  // namespace masters
