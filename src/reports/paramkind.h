// The control classes of a parameter row's kind and editor, for the rows
// that the report engine and the designer's runners hand to ADDPARAM with
// measures of their own (fractions of a column, of a caption): the classes
// as the parameter rows give them (core/paramrows.h), so that no row names
// a control.
#pragma once

#include "core/paramrows.h"

namespace reports {

inline rt::Value param_kind(core::ParamKind kind) { return core::param_args(core::ParamRow{.kind = kind})[8]; }

// The class of the framework's edit (a date edit, ...) a row makes instead
// of its kind's own; NIL for the kind's own.
inline rt::Value param_editor(core::ParamEditor editor) {
    return core::param_args(core::ParamRow{.editor = editor})[12];
}

}  // namespace reports
