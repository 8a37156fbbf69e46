// The change of a product's own code in the second edition's data: the
// product master, its batches, the stock ledger and its proforma lines,
// the note, challan, order, scheme and short-stock lines, the order book,
// the opening stock and the suppliers' product links (which then name the
// product by its new code). Tables the company does not have are passed
// over. All or nothing, also when the process is killed part way: the rows
// are changed through the undo log, every one logged before any is written.
//
// The new code must fit the product code (12 characters) and name no
// other product: a change into a code in use would merge two products'
// stock and history, which this change does not do.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace util {
class Progress;
}

namespace purchimport {

// The tables and columns that carry the own product code, as {class,
// field}; the product master's code first.
const std::vector<std::pair<const char*, const char*>>& product_code_columns();

// Why the change of `old_code` into `new_code` cannot be made; empty when
// it can.
std::string product_code_refusal(const std::string& old_code, const std::string& new_code);

// Changes the code under the company's maintenance lock and the stock's
// turn held alone (core/turn.h: no import or other stock writer half way),
// held from the check of the new code to the last row written; FALSE with
// the reason
// when nothing was changed (the refusal, another station's maintenance or
// documents open for entry, a table that could not be opened, a row that
// could not be locked). The progress window shows each table as it is read.
bool change_product_code(const std::string& old_code, const std::string& new_code, util::Progress* progress,
                         std::string& problem);

// What a walk over a supplier's links changed: "OWN1" into "P1" for each
// product whose code became the supplier's, and each link left as it was
// with the reason.
struct LinkChanges {
    std::vector<std::pair<std::string, std::string>> changed;
    std::vector<std::string> refused;
    long links = 0;        // links of the supplier read
    bool stopped = false;  // the progress window's Quit
};

// The own products of the supplier's links (PDLINK, in order of the
// supplier's product code) take the supplier's product codes, one product
// at a time, each change whole or not at all; a link that names its
// product by the supplier's code already is passed over. Links of other
// suppliers are not read. The maintenance lock is held for the whole walk
// (refused, its refusal is the one thing refused). The progress window's caption names each
// product as it is changed.
LinkChanges change_codes_by_link(const std::string& supplier, util::Progress* progress);

}  // namespace purchimport
