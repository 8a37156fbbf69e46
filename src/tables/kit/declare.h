// Declarations of plain tables (base DBFSERVER) and the field rows whose
// caption or rule is known only when the list is built.
#pragma once

#include <span>

#include "core/dbfserver.h"
#include "core/tabledecl.h"

namespace tables {

// The class of a plain table (base DBFSERVER) declared by `decl`, ready for
// its methods; build() registers it.
template <class T>
rt::ClassDef<T> dbf_table_class(const char* name, const core::TableDecl& decl) {
    return core::table_class<T>(name, DBFSERVER::static_class(), decl);
}
// The field rows of a declaration with the caption of one field given at
// the time the list is built (the remark prompt of the settings, say).
rt::Array fields_with_caption(std::span<const core::FieldDecl> rows, const rt::Symbol& field, const rt::Value& caption);
// The remark prompt INVREMPROMPT of the system settings, the caption of the
// remark fields of document lines.
rt::Value remark_prompt();
// The block {|o| o:<field> + 1}: the line number after the one on the
// server's current (last) record, the rule of a line-number field.
rt::Value next_number_rule(const rt::Symbol& field);

}  // namespace tables
