// The party-product summary of the second edition's purchase and sales
// query: invoices with their stock lines, challan lines not billed yet and
// returns of one party (or of all) over a period, summed per product or
// handed line by line to the query's grid.
#pragma once

#include "platform/runtime/value.h"

namespace trade {

// (rows, product code, main group, packs, loose, value, document type,
// series, document number, date, product name, main total, return total):
// adds the line to the product's summary row, a new one when the product
// has none yet ({code, packs, loose, value, return packs, return loose,
// return value, documents, name}); the pair is normalised by the product's
// strip size before it is added to an existing row; the document joins the
// row's list once. The totals are numbers by reference. TRUE.
rt::Value ADDDISPARRAY(rt::Args a);

// The walk of the query, 23 arguments: (supplier side, rows, party or "",
// main total, return total (both by reference), summary := TRUE, document
// types, return sub-types, from date, to date, bill list wanted, bill list,
// cash total, credit total, product code, batch, stock table (order St_no),
// product table (PD_CD), invoice headers, challan lines, return headers,
// return lines (CD_NO), array server). The invoice headers and challan
// lines of the party and period are reached through temporary tags
// (PHSUP/SICU, LDSUP/PKCU) in the default folder. TRUE.
rt::Value GETSUPCUSTPDDTLS(rt::Args a);

}  // namespace trade
