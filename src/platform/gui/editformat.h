// The one place where edits and grid cells turn values into text and text
// into values: the value type, length and decimals of the field spec and a
// picture ("@!", "@Z", "@R 99:99", "999.99%", "@D", "@L" ...).
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/value.h"

namespace gui {

struct EditFormat {
    char type = 0;  // 'C', 'N', 'D', 'L'; 0 when untyped (the value decides)
    int length = 0;
    int decimals = 0;
    std::string picture;
};

// The format of a field spec object (VALTYPE, LENGTH, DECIMALS, PICTURE by
// name) with a picture that overrides the field spec's. Without a field
// spec the type follows the current value.
EditFormat edit_format_of(const rt::Value& fieldspec, const std::string& picture, const rt::Value& current);

// The text an edit shows for a value.
std::string format_for_edit(const rt::Value& v, const EditFormat& f);
// The value an edit's text stands for.
rt::Value parse_from_edit(std::string_view text, const EditFormat& f);
// A typed character as the format takes it (upper case for "@!"); 0 when
// the format refuses it (letters in a number).
uint32_t accept_char(uint32_t ch, const EditFormat& f);

}  // namespace gui
