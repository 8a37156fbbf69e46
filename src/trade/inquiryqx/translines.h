// The second edition's transaction lines of one product, for the
// transaction query's grid or as text lines.
//
// Series of the supplier side: P purchase, K purchase challan, M/m and T/t
// purchase-side notes; of the customer side: I wholesale invoice, H sale
// challan, N/n and o/i sale-side notes. A note line's stock line carries
// its reason in STISEQSR: R return, B breakage, E expiry, b/e own breakage
// and expiry, P price difference, M replacement.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace trade {

// (code, note line := FALSE, note series := " ", supplier side := TRUE): the
// short caption of a document series or of a note line's reason code; four
// blanks for a code it does not know.
std::string CGETSR(const rt::Value& code, const rt::Value& note_line = {}, const rt::Value& note_series = {},
                   const rt::Value& supplier = {});

// (supplier side := TRUE, kind "ST"/"PK"/"CD", array server or NIL, text
// lines, line table on the line, product code, product name, amount): one
// line as a row of a CSTARRAYSERVER, or without a server as a 79-character
// text line appended to the text lines. "ST" takes a C_STOCK line, "PK" a
// challan line, "CD" a note line, whose stock line is read through a
// C_STOCK of its own. TRUE.
rt::Value FILLSTARRSERVER(rt::Args a);

// (supplier side, product code, row of the product in the summary, series
// letters, reason codes of note lines, batch filter := "", summary rows,
// text lines, product table, note-line table in order CD_NO, stock table in
// order St_no, array server, show message := TRUE): the stock and note lines
// of the product in the documents that its summary row lists (element 8),
// in list order and within a document in line order. FALSE, with a message
// when asked, for a row number below 1.
rt::Value PDTRANSDTL(rt::Args a);

}  // namespace trade
