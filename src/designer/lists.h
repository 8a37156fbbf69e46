// The list helpers the designers share: the names of a variable text, the
// fields of a table class as qualified names, a comma-separated text as an
// array, and the classes derived from a class (and whether a class is one
// of them). Each is also a function that
// stored texts and other libraries call by name (register_query_functions).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/value.h"

namespace designer {

// The names of a variable text (separated by commas, semicolons or line
// breaks), upper case, trimmed, each once, in order of first appearance.
std::vector<std::string> var_list(std::string_view text);

// One field of a table class: its qualified name (the trimmed table name,
// "->" and the stored field name), the field name, type letter, width and
// decimals.
struct FieldInfo {
    std::string qualified;
    std::string name;
    std::string type;
    int width = 0;
    int decimals = 0;
};
// The fields of the table class named (blanks around the name ignored), in
// the class's field order; none when the name is no class.
std::vector<FieldInfo> field_list(std::string_view table_class);

// The comma-separated items of a text: "NIL" becomes NIL, "NULL_STRING"
// (blanks around it ignored) the empty text, anything else stays as it is.
rt::Array str_extract(std::string_view text);

// The class and every class derived from it, in registration order, as one-
// element rows {class name}; empty when the name is no class.
rt::Array list_of_class(std::string_view class_name);

// Whether the name (blanks around it ignored) is the class base or a class
// derived from it: how the classes a definition's rows name for their
// controls and field specs, which anyone may have written, are held to the
// kind the designer offers for them.
bool is_class_of(std::string_view class_name, rt::Symbol base);

// The part of a qualified name before / after its first "->" (the whole
// text before, nothing after, when it has none).
std::string table_part(std::string_view qualified);
std::string field_part(std::string_view qualified);
bool is_qualified(std::string_view name);

// VARLIST, FIELDLIST, STREXTRACT and LISTOFCLASS by name.
void register_query_functions();

}  // namespace designer
