// A field-spec object made from its text: the one thing most windows and
// helpers need of the data-server base, without the base itself.
#pragma once

#include <string_view>

#include "platform/runtime/value.h"

namespace core {

// A field-spec object from its text in a declaration, a class named by
// symbol ("CHARACTER10") with its creation arguments in brackets when it
// takes any ("QTYWIDTHFS(3)"); an argument error for text that does not
// read as one. DBFSERVER::spec is the same for table classes.
rt::Value make_field_spec(std::string_view text);
// The same made from the class's own constant and its creation arguments
// (make_field_spec(cls::QTYWIDTHFS(), {3})): a misspelt class does not compile.
rt::Value make_field_spec(const rt::Symbol& spec_class, rt::Args args = {});

}  // namespace core
