// The upgrade hook's own table (closed while a hook runs): opened, walked
// record by record and filled, the status bar telling the step.
#pragma once

#include <functional>

#include "platform/runtime/value.h"

class DBFSERVER;

namespace tables {

// Opens it exclusively (the upgrade holds the file), in natural order, on
// the first record. FALSE when it cannot be opened.
bool open_self_natural(DBFSERVER& s);
// Opens it exclusively when asked, else in the modes the object was created
// with, in the order its class opens it with, on the first record. FALSE
// when it cannot be opened.
bool open_self_ordered(DBFSERVER& table, bool exclusive);
// Closes it again, its writes committed.
void close_self(DBFSERVER& s);
// One step of an upgrade: the table opened by open_self_natural, the text
// shown in the status bar by send_status (none when null) while the body
// works, then cleared with an empty text of the same kind unless asked to
// leave it standing.
void upgrade_step(DBFSERVER& s, const char* text, int kind, const std::function<void()>& body, bool clear = true);
// Every record from the first in the current order: the body runs on each.
void each_record(DBFSERVER& s, const std::function<void()>& body);
// Every record of an open table, first to last in natural order (a change of
// a key field does not move the walk), holding the file lock of a shared
// table meanwhile; the changes are committed and the order is set back.
void each_record_natural(DBFSERVER& table, const std::function<void()>& fn);
// Writes the value into the field of every record for which the condition
// holds (every record without one), from the first in the current order.
void replace_all(DBFSERVER& s, rt::Symbol field, const std::function<rt::Value()>& value,
                 const std::function<bool()>& condition = {});
// Sets `field` to `value` in every record where it is empty (blanks, 0, an
// empty date) and, when given, `also` holds, as each_record_natural walks.
void fill_empty(DBFSERVER& table, rt::Symbol field, const rt::Value& value,
                const std::function<bool()>& also = nullptr);
// When the old structure lacked `field`: opens the table (open_self_ordered,
// shared), shows the text (status_message, kind 4), runs `fill` on every
// record (each_record_natural), closes the table and clears the text.
void fill_new_field(DBFSERVER& table, const rt::Value& old_structure, const rt::Symbol& field, const char* text,
                    const std::function<void()>& fill);

}  // namespace tables
