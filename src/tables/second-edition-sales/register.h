// The second edition's sales tables: retail and wholesale sale invoice
// headers, purchase invoice headers, returns and notes with their lines,
// receipts, sales orders, proforma invoices, counter tokens and cash lists,
// and issues not charged.
#pragma once

namespace tables {

// Registers every class of the group. Part of register_classes().
void register_second_edition_sales();

}  // namespace tables
