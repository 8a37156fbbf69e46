// The default formats of the money and accounts documents: credit/debit,
// replacement and return-to-supplier notes (CREATECNFMT and its block
// writers), the receipts of both editions (CREATERCFMT, CCREATERCFMT), the
// reminder letter (CREATEREMLETFMT), the VAT summaries (CREATEVSFMT,
// CCREATEVSFMT) and the cheques (CREATECHQUEFMT, CCREATECHQUEFMT). Each is
// a method of the format table entered by register_money_formats().
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "formats/defaults/writers.h"

namespace formats {

// Enters the writers of this group as methods of the format table.
void register_money_formats();

namespace money_formats {

// The writer rows of each file of the group.
std::span<const DefaultWriter> note_writers();
std::span<const DefaultWriter> receipt_writers();
std::span<const DefaultWriter> letter_writers();
std::span<const DefaultWriter> vat_summary_writers();
std::span<const DefaultWriter> cheque_writers();

// One piece of a format line: the text and the line end.
inline void put(std::string_view block, std::string_view text) {
    std::string piece(text);
    piece += "\r\n";
    fwrite(block, piece);
}

}  // namespace money_formats

}  // namespace formats
