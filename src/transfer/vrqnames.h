// The values every transfer window shares for the run (the stockist code
// and which transfer is current) and the names of the VRQ files: a type
// letter, the stockist code fitted to four characters, the two-digit month
// and the last digit of the year, then ".Dbf" (S0123044.Dbf).
//
// The run's values are public variables of the runtime, so that every
// window of the transfers (and compiled text) reads the same ones by name:
// GCSTOCKISTSEP (text, up to 15 characters), GLSALETRANSFER (TRUE at
// start) and GLPURCHASETRANSFER (FALSE at start).
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/value.h"

namespace transfer {

std::string stockist_code();                      // GCSTOCKISTSEP ("" when unset)
void set_stockist_code(const std::string& code);  // stored padded to 15
bool sale_transfer();                             // GLSALETRANSFER
bool purchase_transfer();                         // GLPURCHASETRANSFER
void set_transfer(bool sale, bool purchase);
// Puts the run's values at their start values (start-up, tests).
void reset_transfer_state();

// How a stockist code is fitted to four characters.
enum class StockistPad {
    kZerosLeft,    // trimmed, "0" on the left (sales and MRP/PTR transfer)
    kBlanksRight,  // trimmed, blanks on the right (purchase transfer)
};

// The stockist part of a VRQ file name: four characters (a longer code
// keeps its first four).
std::string stockist_part(const std::string& code, StockistPad pad);

// The name without its type letter: stockist part, month, year digit,
// ".Dbf". `day` is a date of the month (days since the runtime's epoch).
std::string vrq_name(const std::string& code, int32_t day, StockistPad pad);

// VRQFILENAMESEP(date): the name without its type letter for the current
// transfer (sales and MRP/PTR: zeros on the left; purchase: blanks on the
// right).
std::string VRQFILENAMESEP(const rt::Value& date);

}  // namespace transfer
