// The retail export table in the company folder (LPEXPO.DBF) rewritten so
// that every adjustment document carries header rows (CREATEHEADER of the
// "Exported Invoice List" window, which none of its own flows runs).
//
// The rows are read in record order; a row without series or of a kind
// other than "InvAdj_Dtl", "Transaction" and "Detail" is left out. At the
// first line row ("InvAdj_Dtl") of each adjustment document the document's
// item-0 rows are put before it as header rows of kind "InvAdj_Hdr". Every
// row kept takes its number as six digits (123 becomes 000123) and keeps its
// kind, column id, value and target field.
//
// The new table is written beside the old one and takes its name only when
// it is whole: a run cut short, or a disk that fills, leaves the old table
// as it was (its index, which the reader builds again, goes just before).
// A table another station has open is left alone, and so is one that is no
// export table.
#pragma once

#include <string>

namespace docimport {

struct HeaderRewrite {
    bool done = false;
    std::string problem;  // why nothing was changed
    long rows = 0;        // rows written
    long headers = 0;     // header rows put before adjustment documents
    long left_out = 0;    // rows without series or of another kind
};

HeaderRewrite create_adjustment_headers();

}  // namespace docimport
