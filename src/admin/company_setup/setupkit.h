// What the company set-up's routines share: the company's tables opened by
// class name, the main window's status line, and the forwarding of a
// main-window command to the command class.
#pragma once

#include <string>

#include "core/companyfile.h"
#include "core/dbfserverfwd.h"
#include "core/order.h"
#include "platform/runtime/object.h"

namespace company_setup {

// A table of the company by class, shared (or exclusive), in the order
// given (none: the class's own); with `create` a missing table is made
// first (the structure check). Null when it did not open.
rt::Ref<DBFSERVER> open_table(rt::Symbol cls, const core::Order& order = core::natural_order, bool exclusive = false,
                              bool create = false);
// The record count of an open table, deleted records included.
long record_count(DBFSERVER& t);
// A file of the company folder exists (its name completed by DEFAULTDIR).
bool in_company(const core::CompanyFile& file);
// The main window's status line; an empty text clears it.
void status(const std::string& text, int kind = 1);
// A code padded with blanks to a field's width.
std::string padded(const std::string& code, size_t width);
// A value as trimmed text (a number as its text), and as a number (0 for
// anything else).
std::string trimmed(const rt::Value& v);
double number(const rt::Value& v);
// Writes the field unless the value is NIL.
void put_given(DBFSERVER& t, const rt::Symbol& field, const rt::Value& v);
// The default location of the system settings (DEFLOCATION).
rt::Value default_location();
// The key a voucher type's list orders its vouchers by: the series' last
// letter and the number padded to six.
inline constexpr const char* kVoucherNumberKey = "RIGHT(GL:FIELDGET('GLVTSERIES'),1)+PadL(GL:FieldGet('GLVHNO'),6,'0')";
// A voucher type's browse block: the list class opened over the key.
std::string open_browser_block(const char* browser, const std::string& key = kVoucherNumberKey);

}  // namespace company_setup
