#include "tables/accounts/ledgertexts.h"

#include "tables/accounts/ledger.h"

namespace tables::accounts {

GRLEDGER* as_ledger(DBFSERVER& table) { return dynamic_cast<GRLEDGER*>(&table); }

std::string line_narration(DBFSERVER& ledger) {
    GRLEDGER* gl = as_ledger(ledger);
    return gl ? gl->GLNARRATION() : std::string();
}

std::string voucher_narration(DBFSERVER& ledger, rt::Args a) {
    GRLEDGER* gl = as_ledger(ledger);
    return gl ? gl->GETNARRATION(a) : std::string();
}

std::string line_reference(DBFSERVER& ledger) {
    GRLEDGER* gl = as_ledger(ledger);
    return gl ? gl->GLREFVNOELSEVNO() : std::string();
}

rt::Value print_due_date(DBFSERVER& ledger) {
    GRLEDGER* gl = as_ledger(ledger);
    return gl ? gl->GLPRNDUEDATE() : rt::Value();
}

}  // namespace tables::accounts
