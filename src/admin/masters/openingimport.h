// The first edition's import of opening balances: last year's closing
// stock, batch by batch, becomes this year's opening stock.
//
// For each principal chosen and each product of the current company: the
// closing quantity of each of last year's batches (those whose expiry date,
// plus 365 days, is not before the day before this year begins) becomes the
// opening quantity of the same batch this year; a batch of last year only
// is added as a copy of last year's record; a batch of this year only gets
// an opening quantity of 0. A product of which any batch would go below
// zero with this year's movements is left whole and reported. With stock
// locations, the opening quantities by location are carried over to the
// location rows this year already has.
//
// Each principal's writes hold the company's maintenance lock and go
// through the undo log (core/undolog.h): they are whole or absent, also
// when the process is killed half-way. `after_batches` runs once a
// principal's batches are in, still under the lock (the balance
// validation, whole or absent by its own log).
#pragma once

#include <functional>
#include <string>
#include <vector>

class DBFSERVER;

namespace masters {

struct OpeningImport {
    bool done = false;     // every principal's rows are written
    long written = 0;      // batches given a new opening quantity
    long added = 0;        // batches added from last year
    long locations = 0;    // location rows given last year's closing quantities
    std::vector<std::string> refused;  // report lines, one per product refused
    std::string error;     // why nothing more was written (shown already)
};

// `source_folder`: last year's data folder (as the program names folders);
// `principals`: the principal codes to import, in order ("1" alone without
// several principals).
OpeningImport import_opening_balances(const std::string& source_folder, const std::vector<std::string>& principals,
                                      const std::function<void(const std::string& principal)>& after_batches = {});

// The report line of a refused product: code (12), "-", name (25), packing
// (10), "Batch No:" and the batch that failed.
std::string refused_product_line(const std::string& code, const std::string& name, const std::string& packing,
                                 const std::string& batch);

// "IMPPD.PRN" in the company folder with the heading and the lines; its
// path, or empty when it could not be written (said).
std::string write_opening_report(const std::vector<std::string>& lines);

// This year's charged, free and replacement quantities of one batch in the
// stock table (order ST_PB), received (series of the receipt series) and
// issued (every other series), from the first to the last day of the year.
void PDQTYISRD(DBFSERVER& stock, const std::string& code, const std::string& batch, double& issued, double& received);

}  // namespace masters
