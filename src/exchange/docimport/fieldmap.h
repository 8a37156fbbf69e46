// The field map of exported documents: for each column id of an export
// table's rows (DOCEXPO.DBF of the first edition, LPEXPO.DBF of the retail
// product), the second-edition field that receives the value, and the
// structures of the header and line rows the reader fills.
//
// The column ids are the captions of the target tables' field descriptions:
// the second edition's own tables for the first edition's export, the
// retail product's shapes (PIHDRLP, STOCKLP) for the retail export, whose
// map rows also carry the row kind ("Transaction" for a header field,
// "Detail" for a line field). Which tables supply the fields depends on the
// import kind: 'O' proforma invoices, 'R' sales returns, 'P' purchases.
#pragma once

#include "platform/runtime/value.h"

namespace docimport {

struct FieldMap {
    // {field name, type letter, length, decimals, column id [, row kind]}
    rt::Array fields;
    // {name, type letter, length, decimals}: the fixed fields, then the
    // header (line) tables' fields in map order.
    rt::Array head;
    rt::Array lines;
};

// MAPFIELDSKN: the map of the first edition's DOCEXPO.DBF.
FieldMap map_fields_kn(char kind);
// MAPFIELDSLP: the map of the retail product's LPEXPO.DBF.
FieldMap map_fields_lp(char kind);

}  // namespace docimport
