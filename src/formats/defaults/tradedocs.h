// The default formats of the trade documents: the second edition's sales
// and proforma invoice (CCREATESIFMT), the packing slip and the sales
// challan (CREATEPKFMT) and the purchase challan (CCREATEPKFMT), the
// purchase invoice (CREATEPRFMT) and the second edition's purchase return
// and replacement note (CCREATEPRFMT), and the second edition's wholesale
// layouts (CREATEWSFMT, CREATEWKFMT, CREATESOFMT, CREATEWRFMT).
#pragma once

#include <span>
#include <string_view>

#include "formats/defaults/writers.h"

namespace formats {

// Enters the writers of the group as methods of the format table.
void register_trade_document_formats();

// Each file's table of writers.
std::span<const DefaultWriter> sales_invoice_qx_writers();
std::span<const DefaultWriter> challan_writers();
std::span<const DefaultWriter> purchase_document_writers();
std::span<const DefaultWriter> wholesale_writers();

// The boxed challan of the second edition under its title ("PURCHASE
// CHALLAN", "SALES CHALLAN"): FirstLine, HeadLines, ItemLines, FootLines.
void write_boxed_challan(std::string_view title);
// Its header rows 2 to 5 (the box top, the firm's name, address and
// phones), which the sales order shares.
void write_firm_box(std::string_view block);

// The return notes with carry-forward, brought-forward, replacement and
// received/replaced footer blocks: the purchase return or replacement
// note to the supplier, and the wholesale credit or replacement note.
enum class NoteParty { Supplier, Customer };
enum class NoteKind { Note, Replacement, Neither };
void write_return_note(NoteParty party, NoteKind kind);

}  // namespace formats
