// The removal of corrupt records chosen in a list (TEMPCLASS:REMOVECORRUPTION):
// each row of the selection that is ticked names a record of the table by its
// number, and that record is marked deleted. Nothing is packed, so a record
// removed by mistake can still be recalled; the user is told how many records
// were marked.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace core {
class UndoLog;
}

namespace corruption {

struct Removed {
    long deleted = 0;     // records marked deleted now
    long not_locked = 0;  // ticked records another station held: left as they are
    bool opened = true;   // FALSE: the table could not be opened (another station holds it alone)
};

// selection: the list's array server (a BARRAYSERVER, fields SELECTED and
// RECORD); table: the class name of the table (blanks around it ignored).
// A selection of another class, or a name that is no table class, is raised
// as a runtime error and nothing is touched. With `log` each mark goes
// through it (the caller commits the marks or gives them back).
Removed remove_corrupt_records(const rt::Value& selection, const std::string& table, core::UndoLog* log = nullptr);

// The command: removes under the maintenance lock, every mark in one undo
// log (a stop or a failed write gives them all back), says how many
// records were marked deleted (and how many could not be locked), or that
// none was, and answers TRUE.
bool REMOVECORRUPTION(const rt::Value& selection, const rt::Value& table);

}  // namespace corruption
