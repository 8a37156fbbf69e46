#include "formats/functions/valuefunctions.h"

#include "formats/print/callables.h"
#include "util/words.h"

namespace valuefunctions_cpp {

using namespace formats;

// The general utilities' amount with its "Dr" or "Cr", entered again here
// with the two parameters format text gives it (amount, picture).
rt::Value CACTTRAN(rt::Args a) { return rt::Value(::CACTTRAN(a[0], a[1])); }

// Names and declared parameters as stored text calls them.
const Callable kValueFunctions[] = {
    {"SI_ADSCAMT", &SI_ADSCAMT, 1},
    {"SI_CRNOTEAMT", &SI_CRNOTEAMT, 1},
    {"SI_FMRPVALUE", &SI_FMRPVALUE, 1},
    {"SI_FTAXABLEAMT", &SI_FTAXABLEAMT, 1},
    {"SI_FTAXAMT", &SI_FTAXAMT, 1},
    {"SI_INVDISCAMT", &SI_INVDISCAMT, 1},
    {"SI_MRPVALUE", &SI_MRPVALUE, 1},
    {"SI_NETAMT", &SI_NETAMT, 1},
    {"SI_PRODDISCAMT", &SI_PRODDISCAMT, 1},
    {"SI_SALEAMT", &SI_SALEAMT, 1},
    {"SI_SCAMT", &SI_SCAMT, 1},
    {"SI_TAXABLEAMT", &SI_TAXABLEAMT, 1},
    {"SI_TAXAMT", &SI_TAXAMT, 1},
    {"MRNAME", &MRNAME, 7},
    {"GETPDDESC", &GETPDDESC, 3},
    {"PRINTDESC", &PRINTDESC, 3},
    {"GETPYMTCOMM", &GETPYMTCOMM, 18},
    {"PRINTSTENTRY", &PRINTSTENTRY, 8},
    {"ADVINT", &ADVINT, 1},
    {"ZEROVAL", &ZEROVAL, 1},
    {"EPADL", &EPADL, 3},
    {"CACTTRAN", &CACTTRAN, 2},
    {"EXPIRYPRINT", &EXPIRYPRINT, 2},
};

}  // namespace valuefunctions_cpp

namespace formats {

void register_value_functions() { add_callables(valuefunctions_cpp::kValueFunctions); }

}  // namespace formats
