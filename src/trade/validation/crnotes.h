// The credit-note re-posting of the item balance validation: the stock
// lines of every credit note and every return to supplier rebuilt from the
// note's own lines (rows reused in order, new ones appended, the surplus
// deleted), the headers of notes that lost them made again from their
// lines, and references to adjusted documents that no longer exist
// cleared. Under the maintenance lock and through the undo log.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/symbol.h"

class DBFSERVER;

namespace trade {

// The note type's field of a note-line table of either kind of note, as
// that table declares it.
const rt::Symbol& note_type_field(const DBFSERVER& lines);

// `show` receives the progress texts; FALSE when refused or undone (said).
bool repost_credit_notes(const std::function<void(const std::string&)>& show);

}  // namespace trade
