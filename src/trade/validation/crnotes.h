// The credit-note re-posting of the item balance validation: the stock
// lines of every credit note and every return to supplier rebuilt from the
// note's own lines (rows reused in order, new ones appended, the surplus
// deleted), the headers of notes that lost them made again from their
// lines, and references to adjusted documents that no longer exist
// cleared. Under the maintenance lock and through the undo log.
#pragma once

#include <functional>
#include <string>

namespace trade {

// `show` receives the progress texts; FALSE when refused or undone (said).
bool repost_credit_notes(const std::function<void(const std::string&)>& show);

}  // namespace trade
