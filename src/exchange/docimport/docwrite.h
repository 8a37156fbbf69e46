// The chosen exported documents written into the second edition's own
// tables: proforma invoices (kind 'O': headers C_PERHDR, lines PERDTL) or
// sales returns (kind 'R': headers C_SRHDR of kind "R", lines in the stock
// ledger C_STOCK of series "R").
//
// Each ticked header row becomes a new document in the series the user
// gave (RecSSR), dated as the user gave (RecDate), for the party chosen
// (PARTYCD), numbered after the last document of that series; its header
// and line values are those the export carried for the tables' fields, the
// document's keys excepted. Each line takes the own product its sender's
// code is mapped to for that party; a line without a product code is left
// out, and a line whose product has no own code stops the import before
// anything is written.
//
// The numbering holds the header table's file lock, so that two stations
// importing at once never take the same number; every row goes through
// the undo log, so an import stopped half-way leaves no document behind.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace docimport {

struct WrittenDocuments {
    int documents = 0, lines = 0;
    // The first and last numbers given; 0 when none was written.
    long first_number = 0, last_number = 0;
    std::string series;
    // Why nothing was written (empty when the import went through, or when
    // there was nothing ticked).
    std::string refused;
};

// `headers` over `header_structure` and `lines` over `line_structure` as
// the exported-document reader made them; `product_map` the product-link
// list's rows {sender's code, name, packing, own code, ..., party (7)}.
WrittenDocuments write_documents(char kind, const rt::Array& headers, const rt::Array& header_structure,
                                 const rt::Array& lines, const rt::Array& line_structure,
                                 const rt::Array& product_map);

}  // namespace docimport
