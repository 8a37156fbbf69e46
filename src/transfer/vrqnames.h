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

// The stockist code in effect for the transfers (up to 15 characters,
// padded with blanks; see transfer::set_stockist_code).
extern rt::Value GCSTOCKISTSEP;

namespace transfer {

std::string stockist_code();                      // GCSTOCKISTSEP ("" when unset)
void set_stockist_code(const std::string& code);  // stored padded to 15
bool sale_transfer();                             // GLSALETRANSFER
bool purchase_transfer();                         // GLPURCHASETRANSFER
void set_transfer(bool sale, bool purchase);
// Puts the run's values at their start values (start-up, tests).
void reset_transfer_state();

// The stockist part of every VRQ file and archive name, one rule for every
// kind of file and every writer and reader of it: the code without its outer
// blanks, cut to its first four characters, a blank among them made "0" (so
// is a character that has no place in a file name: a path separator, a dot,
// a wildcard, a control character), padded on the left with "0" to four
// ("A12" gives 0A12, "" gives 0000). So the name an export writes is the one
// the viewer and the transfer window look for, whatever the code's length,
// and no name holds a blank or leaves the folder it is meant for.
std::string stockist_part(const std::string& code);

// What keeps a code from being written as the VRQ files' stockist code as
// it is: "" when the code serves, else the message that names the rule. A
// VRQ code (without its outer blanks) is 1 to 4 characters, the width of the
// files' STK_CODE and of the stockist part of their names; it holds no
// blank and no character that a file name cannot hold (a path separator,
// a dot, a wildcard, a control character), and it is not 9999, the mark of
// every file's closing row.
std::string stockist_code_problem(const std::string& code);

// Stockist part, two-digit month and last digit of the year (0A12034);
// `day` is a date of the month (days since the runtime's epoch). The
// archives are named by it.
std::string vrq_stem(const std::string& code, int32_t day);

// The name without its type letter: the stem and ".Dbf".
std::string vrq_name(const std::string& code, int32_t day);

// VRQFILENAMESEP(date): the name without its type letter, for the stockist
// code in effect (the same for every transfer).
std::string VRQFILENAMESEP(const rt::Value& date);

}  // namespace transfer
