// The block order of a format held in a text file. A text format has no
// block markers: after its layout line come the lines of each block, one
// block after the other, in the order its document type gives. The import
// of old text formats reads files in that order and the text export writes
// them in it.
//
// For the second edition the lists are those of the stored formats (and
// the sales order "SO" besides); for the first edition they are the older
// layout, in which invoices, packing slips, returns with their notes and
// purchase invoices have coarser blocks than the stored formats, and a
// document family may also be named by the current principal's prefix and
// one letter ("2S" for the invoices of principal 2).
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace formats::exchange {

// GETFMTBLOCKS(document type, cash-memo value): the block list as rows
// {caption, block name}, a new array on every call; the first row is
// always {"First Line", "FirstLine"}. The cash-memo value matters only for
// the first edition's invoices: 0 (or none) the invoice list, any other
// number the cash-memo list. A code no list names answers an empty array.
rt::Array text_format_blocks(const rt::Value& doc_type, const rt::Value& cash_memo = {});

// Whether the running edition is the second ("QX" in PACKAGE of the system
// settings).
bool second_edition();

// The current principal's prefix of principal-specific document codes:
// PCOMP of the first edition's settings, as it stands.
std::string principal_prefix();

void register_block_lists();

}  // namespace formats::exchange
