// The retail product's documents written straight into the second
// edition's purchase tables: the export table LPEXPO.DBF of the company
// folder, one row per value (series, number, item number, column id,
// value), becomes one C_PIHDR row per header group (item number 0) and one
// C_STOCK row of series "P" per line group, each value stored by its
// column id through a fixed list (no field map; a column the list does not
// name is passed over). Dates are read month first, as the retail product
// writes them.
//
// `IMPORTINVOICELP` runs it for the main window's command of that name
// and shows nothing when every group was written; the groups that could
// not be written, or a table that could not be opened, are said in an
// error box.
#pragma once

#include <string>
#include <vector>

#include "exchange/docimport/lpimport.names.h"
#include "platform/runtime/object.h"

// The two-character item code of an item number n (0 <= n < 16384): the
// characters 128 + n / 128 and 128 + n % 128.
std::string DECTO128(const rt::Value& n);

namespace docimport {

struct LpImportOutcome {
    int headers = 0, lines = 0;
    // The groups not written ("series number item"), and why nothing could
    // be read at all.
    std::vector<std::string> failed;
    std::string refused;
};

// The import itself; what it wrote and what it could not.
LpImportOutcome import_lp_documents();

}  // namespace docimport

class IMPORTINVOICELP : public rt::Object {
    RT_CLASS(IMPORTINVOICELP)
    RT_METHOD(IMPORTINVOICE)
public:
    // Runs the import; TRUE, FALSE when something was not written (said).
    rt::Value IMPORTINVOICE();
};
