// The ledger's texts of its current line for code that holds the ledger as
// a plain table handle (core::TableOf<GRLEDGER>) and needs nothing else of
// its class: a file that includes this instead of tables/accounts/ledger.h
// is not compiled again when the ledger's class changes.
#pragma once

#include <string>
#include <string_view>

#include "core/dbfserverfwd.h"
#include "platform/runtime/value.h"

class GRLEDGER;

// GETDISCAMT(narration): the invoice discount that the posting of a sales
// invoice keeps in the hidden tail of its lines' narration (Chr(26),
// "Inv.Disc.Amt:" and the amount): of the 25 characters after the first
// Chr(26), the value of the (up to 10) characters after the first colon,
// or of the first 10 when there is no colon, to 2 decimals; 0 without
// Chr(26). The bill rows of the ledger (PREPRECARRAY) and the outstanding
// bills of the print formats read it.
double GETDISCAMT(std::string_view narration);

namespace tables::accounts {

// The ledger object behind the handle (a GRLEDGER or a class derived from
// it); nullptr when the table is another.
GRLEDGER* as_ledger(DBFSERVER& table);

// The narration of the ledger's current line (GLNARRATION), its pieces
// joined; empty when the table is not the ledger.
std::string line_narration(DBFSERVER& ledger);

// GETNARRATION(series, number, item, ...) of the ledger; empty when the
// table is not the ledger.
std::string voucher_narration(DBFSERVER& ledger, rt::Args a);

// The reference of the ledger's current line, else its voucher number,
// after its series (GLREFVNOELSEVNO); empty when the table is not the
// ledger.
std::string line_reference(DBFSERVER& ledger);

// The due date the ledger prints for its current line (GLPRNDUEDATE); NIL
// when the table is not the ledger.
rt::Value print_due_date(DBFSERVER& ledger);

}  // namespace tables::accounts
