// The VAT and MRP invoice numbers of the first edition's sale invoices: the
// part of an invoice's value that belongs to the VAT/composition tax types
// is a VAT invoice with a number of its own per series, the rest an MRP
// invoice; both numbers and amounts are kept in VINVHDR, one row per invoice.
#pragma once

#include "platform/runtime/value.h"

namespace trade {

// UPDVIHTBL(tax types, batches, note headers, note lines, stock ledger, tax
// system or NIL, VINVHDR, type letter, invoice number, invoice amount,
// posted, remove, ask (TRUE when NIL), series): the numbers and amounts of
// one invoice. FALSE only after the negative-amount message.
bool UPDVIHTBL(rt::Args a);

// UPDALLVIHTBL(): every sale invoice dated from a year before the start to a
// year after the end of the financial year, in date order, given its
// numbers and amounts. All or nothing: FALSE (with a message) when a table
// is missing or in use or a row could not be written, and VINVHDR is then
// as it was.
bool UPDALLVIHTBL();

}  // namespace trade
