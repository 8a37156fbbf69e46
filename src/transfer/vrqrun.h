// The VRQ extractions as plain routines: what the export window's OK runs
// (vrqexport.h), callable without a window by tests and benchmarks. Each
// routine creates the month's files (CREATEFILES), fills them and ends each
// file with its closing row. When a source table cannot be opened or a
// write fails, it says why in an error box and removes the files it made,
// so no file without its closing row is left under a transfer name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace vrq {

// The progress of a run: step of steps, title, text.
using Steps = std::function<void(int step, int steps, const std::string& title, const std::string& text)>;

struct SalesRequest {
    std::string stockist;   // the stockist code (MSTKCODE)
    int32_t month_day = 0;  // a day of the month to extract (DATEFROM)
    bool free_qty = false;  // TRANSFRQTY
    bool discount = false;  // TRANSDISC
    bool address = false;   // TRANSADDR
    std::string groups;     // MGLIST: "/G01/G07/"
    // Every line of the month whatever its product's group (the full
    // products' export, which has no group list); a product missing from
    // the master still gives its rows, with empty product fields.
    bool every_group = false;
};

struct PurchaseRequest {
    std::string stockist;
    int32_t from = 0;  // DATEFROM
    int32_t upto = 0;  // DATEUPTO
};

// The number of days of a month; a year given as text is read as its
// number. February has 29 days in leap years of the Gregorian calendar
// (divisible by 4, centuries only when divisible by 400).
int NOOFDAYS(const rt::Value& month, const rt::Value& year);

// The last day of the month of a day.
int32_t month_end(int32_t day);

// The group codes of a group list "/G01/G07/".
std::vector<std::string> group_codes(const std::string& list);

// Creates the empty files of the mode (sales: "S", "P", "C"; purchase: "T",
// "D") + suffix in the default folder, replacing files of those names;
// FALSE after the error box "Can not Create " + folder + name. With
// `aside` the files are made under their working names (aside_name), and
// the files of the final names are not touched.
bool create_files(bool sales, const std::string& suffix, bool aside = false);
// Removes the files of the mode with their index files (with `aside`, the
// files under their working names).
void remove_files(bool sales, const std::string& suffix, bool aside = false);
// The name a run writes one of its files under until the run is done: "~"
// in front of the file's name.
std::string aside_name(const std::string& name);
// Gives the files of the mode written aside their names, each (with its
// index) replacing the file of that name whole; FALSE after an error box.
bool install_files(bool sales, const std::string& suffix);
// The rows of a table file whose stockist code (`code_field`) is not the
// closing rows' 9999, or every row without a code field named; 0 when
// there is none or it cannot be read.
long rows_of_file(const std::string& file, const rt::Symbol& code_field);

// What a sales run that found no rows says: "No sales found for 03/2024 in
// the chosen groups" (without the groups when every group is read).
std::string no_sales_text(const SalesRequest& r);
// The same for a purchase period.
std::string no_purchases_text(const PurchaseRequest& r);
// What an MRP/PTR run that found no purchase lines says: "No purchases
// found from 01/05/2014 to 31/05/2014".
std::string no_purchase_lines_text(int32_t from, int32_t upto);

// The extractions; each answers TRUE when its files are complete and sets
// `upto` (sales) to the month's last day. A run writes its files aside and
// gives them their names only at its end. A run that found no rows says so;
// when the period's files on disk hold rows, it replaces them only when the
// user answers Yes, and answers FALSE (the files kept as they were) on No.
bool export_sales_kn(const SalesRequest& r, int32_t& upto, const Steps& steps);
bool export_sales_qx(const SalesRequest& r, int32_t& upto, const Steps& steps);
bool export_purchase(const PurchaseRequest& r, const Steps& steps);

}  // namespace vrq
