#include "reports/reportdef.h"

rt::Value TBWINREPORT::PARAMWINDOW() { return LPARAMDATAWINDOW ? OPARAMDATAWINDOW : OPARAMDIALOG; }

namespace reports_engine {

void add_run_methods(ReportDef& d) {
    using T = TBWINREPORT;
    d.access("PARAMWINDOW", &T::PARAMWINDOW);
}

}  // namespace reports_engine
