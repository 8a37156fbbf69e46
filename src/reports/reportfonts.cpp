#include "reports/reportdef.h"

namespace reports_engine {

void add_font_methods(ReportDef& d) {
    (void)d;
}

}  // namespace reports_engine
