// The company set-up of a new company of either edition: the default chart
// of accounts (CREATEACDATA), the unit master and the products' units
// (CREATEUNITMASTER, UNITMASTERUPDATED), the second edition's default masters
// (CREATEQXDATANEW with GETSRDATA), the update of stored print formats
// (CONVERTFORMAT) and the default code blocks of voucher and day-book types
// (ADDDEFAULTCB, CADDDEFAULTCB). Every routine adds only what is missing,
// unless it says otherwise, so it may run again on a company in use.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace company_setup {

// The schedules (into an empty table), the cash and bank accounts (into an
// empty table), the cess, round-off, VAT-payable and depreciation accounts,
// the cash, bank, journal and note voucher types and the journal, cash and
// bank books.
void CREATEACDATA();

// The built-in units that are missing; TRUE.
bool CREATEUNITMASTER();
// The unit a product's name and packing text give (the pack unit, contents
// unit, factor and whether it is sold loose), as UNITMASTERUPDATED chooses it.
struct DerivedUnit {
    std::string pack, contents;
    double factor = 1;
    bool loose = false;
};
DerivedUnit derive_unit(const std::string& name, const std::string& packing, double lower_units);
// Every product without a unit code gets the unit derived from its name
// and packing; the walk shows a wait window and stops at its Quit. TRUE.
bool UNITMASTERUPDATED();

// {letter, series} pairs of the company's stock lines, without repeats.
rt::Array GETSRDATA();
// The second edition's default masters; with replace, the browse block of
// every listed voucher type that exists is rewritten. TRUE.
bool CREATEQXDATANEW(const rt::Value& replace = {});

// The line text with the occurrences of the old form replaced by the new
// one (upper case) up to the first one already wrapped in PADL.
std::string STRFORMATTRAN(const std::string& text, const std::string& old_form, const std::string& new_form);
// Every stored print format brought to the current expressions. TRUE.
bool CONVERTFORMAT();

// The first edition's default code blocks: asks first; FALSE when the user
// declines, else TRUE once the blocks are written. (The second edition's,
// CADDDEFAULTCB, asks its two questions and runs CREATEQXDATANEW.)
bool ADDDEFAULTCB();

}  // namespace company_setup
