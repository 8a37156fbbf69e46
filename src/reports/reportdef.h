// Inside the report engine: each source file of TBWINREPORT adds its own
// methods to the class's definition.
#pragma once

#include "platform/runtime/object.h"
#include "reports/tbwinreport.h"

namespace reports_engine {

using ReportDef = rt::ClassDef<TBWINREPORT>;

void add_target_methods(ReportDef& d);   // reporttargets.cpp
void add_page_methods(ReportDef& d);     // reportpages.cpp
void add_line_methods(ReportDef& d);     // reportlines.cpp
void add_column_methods(ReportDef& d);   // reportcolumns.cpp
void add_font_methods(ReportDef& d);     // reportfonts.cpp

// A page length a format or note set past what a page holds (kMostPageLines)
// is an error before a page is filled to it (reportpages.cpp).
constexpr int32_t kMostPageLines = 99999;
void check_page_length(int32_t lines);

}  // namespace reports_engine
