// The OBRIX sales file: for a period, one text file in the export folder,
// "S" + day from + day to + month from + last digit of the year from +
// ".TXT", of a product section (H1, T1 lines, F1), a batch section (H2,
// T2, F2), a purchase section (H3, T3, F3) and the closing FF line, fields
// joined by "|"; zipped in the process beside it, then removed. And the
// second edition's stock helpers the export uses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/dbfserverfwd.h"
#include "platform/runtime/value.h"

namespace transfer {

// A number with the decimals it carries.
struct Num {
    double value = 0;
    int decimals = 0;
    void add(double v, int d) {
        value += v;
        if (d > decimals) decimals = d;
    }
};

std::string obrix_sales_file_name(int32_t from, int32_t upto);

// The field forms of the sales file.
std::string sales_text(const rt::Value& v, int width);   // commas, "|" and line breaks to blanks, trimmed, padded or cut
std::string sales_raw(const std::string& s, int width);  // as stored but "|" and line breaks, padded or cut
std::string sales_serial(long n);                        // right-aligned in five
std::string sales_date(int32_t day, int width);          // ddmmyyyy, padded
std::string sales_number(const Num& n, int width);       // decimal text, padded or cut

// The lines of one file, written whole by write().
struct SalesFile {
    std::string stockist;
    int32_t from = 0, upto = 0;
    std::vector<std::string> t1, t2, t3;
    // The file's text, lines ending in CR LF.
    std::string text() const;
};

// What a sales file without product lines (no product in the chosen
// groups) says: "No product of the chosen groups found for the period
// 01/03/2024 to 31/03/2024".
std::string no_products_text(const SalesFile& f);
// Whether the sales file may take the place of `existing`, the file of the
// period that the export writes (its archive, or its CSV file): always when
// it has product lines or nothing of that name is on disk; a file without
// product lines replaces one on disk only when the user answers Yes.
bool sales_file_may_replace(const SalesFile& f, const std::string& existing);
// The box at the end of a written sales file: where it went (`where`, its
// archive or folder) and its product lines (`name`: "S0130044.TXT: 3
// rows"), or for a file without product lines what it lacks.
void tell_sales_file_written(const SalesFile& f, const std::string& where, const std::string& name);

// Writes the file into the folder and zips it (folder\S0130044.zip holding
// S0130044.TXT); its product lines told (tell_sales_file_written) and the text file
// removed when the archive is whole; otherwise the reason is shown and
// FALSE answered. A file without product lines asks before it replaces the
// period's archive (sales_file_may_replace).
bool write_and_zip_sales_file(const SalesFile& f, const std::string& folder);

// The stock of a product (or one batch) of the second edition as on a
// date, in packs and loose units: batch openings (and adjustments) plus
// the ledger's movements of the financial year before the date, then
// normalised. TRUE.
// What CALCOPQTYBRASK starts from: the openings (and adjustments) of a
// product's batch, or of all its batches for a blank number, added to the
// packs and loose units, read on the batch table open in the order BH_PB.
// A move the walk cannot make raises UnfitIndexError.
void batch_openings(DBFSERVER& batches, const std::string& code, const std::string& batch, bool adjustments,
                    double& packs, double& loose);
bool CALCOPQTYBRASK(const rt::Value& product, const rt::Value& batch, const rt::Value& date, rt::Value& packs,
                    rt::Value& loose, bool adjustments);
// Normalises (packs, loose units) to whole packs and a remainder below one
// pack, the factor the product's strip size unless given; FALSE (pair
// unchanged) when there are no loose units or no usable factor.
bool NCONV_STRIP_TABBRASK(const rt::Value& product, rt::Value& packs, rt::Value& loose, const rt::Value& factor = {});

}  // namespace transfer
