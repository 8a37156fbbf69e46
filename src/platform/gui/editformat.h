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

// The template of an edit whose text has a fixed shape: dates (the date
// format of the runtime's switches, with or without century), "@R" pictures
// and pictures made only of template characters. Each position is a slot
// that takes a kind of character or a literal the user types over.
struct EditTemplate {
    // Per position: '9' a digit, 'A' a letter, 'N' a letter or digit, 'X'
    // anything, 'L' a logical (T F Y N), or 0 for a literal.
    std::string kinds;
    std::string literals;  // the literal at each position (blank at a slot)
    bool upper = false;    // letters are taken in capitals ("!", "@!")
    bool empty() const { return kinds.empty(); }
    size_t size() const { return kinds.size(); }
    bool slot(size_t i) const { return i < kinds.size() && kinds[i] != 0; }
    // The text with every slot blank.
    std::string blank() const;
};

// The template of a format (empty when the edit types freely).
EditTemplate edit_template(const EditFormat& f);
// A character as a slot of a template takes it, or 0 when the slot refuses it.
uint32_t slot_accepts(const EditTemplate& t, size_t pos, uint32_t ch);
// Puts a value's text into a template's shape: a text of the template's
// size is kept; another one fills the kinds in order with its characters.
std::string shape_text(const EditTemplate& t, std::string_view text);

// How many digits a number edit takes before and after its decimal point
// (from the picture's 9s and #s, else from length and decimals; -1 for no
// limit), and whether a typed number text fits.
struct NumberRoom {
    int integers = -1;
    int decimals = -1;
};
NumberRoom number_room(const EditFormat& f);
bool number_fits(std::string_view text, const NumberRoom& r);

}  // namespace gui
