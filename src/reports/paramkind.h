// The control class of a parameter row's kind, for the rows that the report
// engine and the designer's runners hand to ADDPARAM with measures of their
// own (fractions of a column, of a caption): the kind's class as the
// parameter rows give it (core/paramrows.h), so that no row names a control.
#pragma once

#include "core/paramrows.h"

namespace reports {

inline rt::Value param_kind(core::ParamKind kind) { return core::param_args(core::ParamRow{.kind = kind})[8]; }

}  // namespace reports
