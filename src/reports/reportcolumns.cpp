#include "reports/reportdef.h"

namespace reports_engine {

void add_column_methods(ReportDef& d) {
    (void)d;
}

}  // namespace reports_engine
