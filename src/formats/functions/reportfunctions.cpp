// The table that enters the register entries, the ledger document opener
// and the statement and profit report functions under their names.
#include "formats/functions/reportfunctions.h"

#include "formats/print/callables.h"

namespace reportfunctions_cpp {

const formats::Callable kReportFunctions[] = {
    {"CMSALEREG", &formats::CMSALEREG, 6},
    {"CMPURCREG", &formats::CMPURCREG, 6},
    {"CMVATSUMMARY", &formats::CMVATSUMMARY, 6},
    {"SISALEREG", &formats::SISALEREG, 6},
    {"QXSALEREG", &formats::QXSALEREG, 6},
    {"QXWSALEREG", &formats::QXWSALEREG, 6},
    {"QXPURCREG", &formats::QXPURCREG, 6},
    {"QXVATSUMMARY", &formats::QXVATSUMMARY, 6},
    {"OPENGLQXBROWSER", &formats::OPENGLQXBROWSER, 6},
    {"PRINTBOTTOM", &formats::PRINTBOTTOM, 8},
    {"CHKMONTH", &formats::CHKMONTH, 2},
    {"RATIOSCAN", &formats::RATIOSCAN, 2},
    {"GETSLCSVAL", &formats::GETSLCSVAL, 6},
    {"SALESAMT", &formats::SALESAMT, 16},
    {"PRINTPFDTL", &formats::PRINTPFDTL, 10},
};

}  // namespace reportfunctions_cpp

namespace formats {

void register_report_functions() { add_callables(reportfunctions_cpp::kReportFunctions); }

}  // namespace formats
