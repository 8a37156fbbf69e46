// The twelve company tables the retail product takes over in layouts of its
// own: each written under a temporary name in the export folder, filled
// from the company table (records marked deleted left out, fields matched
// by name), corrected, and put in place of the final file. The corrections
// raise dates before 01/01/1900 to that date, give the two-character
// sequence keys and the patient codes their numbers, and give each sales,
// sales-return and receipt header the number of the patient its code names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/retail/outcome.h"
#include "platform/dbf/table.h"
#include "platform/runtime/symbol.h"

namespace exchange_retail {

// The number of the two characters of a key at `pos` (0-based) and pos + 1:
// (a - 128) * 128 + (b - 128) * 16384 + 2 of their codes, so that Chr(128)
// Chr(128) is 2 and two blanks give -1,585,150. A key too short for the
// two counts the missing characters as blanks.
int64_t key_number(std::string_view key, size_t pos = 0);

// The number of a patient code of five characters drawn from Chr(128) to
// Chr(254), or Chr(255) for a digit of 0: 1 + d1 + d2 + 128 d3 + 128^2 d4 +
// 128^3 d5. A code with any other character (typed or blank) is no code of
// the patient table's generator and gets 0: no number.
int64_t patient_number(std::string_view code);

// One table of the data set: its final and temporary file names, the
// company table's class and its layout in the data set.
struct RetailTable {
    std::string final_name;  // "C_PatMst.dbf"
    std::string temp_name;   // "tPatMst.dbf"
    rt::Symbol cls;          // the company table's class, C_PATMST
    std::string status;      // the status text shown before it ("" for none)
    std::vector<dbf::FieldDef> layout;
};

// The twelve tables in the order they are written; the layouts of the
// challan-line tables carry PART only when the extra-field width setting
// is above 0.
std::vector<RetailTable> retail_tables();

// Writes the twelve tables into `folder` (an export folder already checked,
// with its closing separator) from the company folder, the default folder.
// A company table that is missing gives an empty table; one that cannot be
// read, a file that cannot be written or put in place, or a value too wide
// for its field in the data set is recorded in `out` and the run goes on
// with the next table.
void convert_tables(const std::string& folder, StepOutcome& out);

}  // namespace exchange_retail
