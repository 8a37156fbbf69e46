// The online service's answers are data. Every field the program takes
// from an answer is checked before anything of the answer reaches a table
// or a choice: a text for control characters and for the length of the
// column it is stored in, a number for being one and for the width and
// decimals of its column, a date for being a day. An answer with one field
// that fails is refused whole: one message names the service's operation,
// the line and the field, and nothing of the answer is stored.
#pragma once

#include <cstddef>
#include <string>

#include "platform/runtime/symbol.h"

namespace exchange_online {

// The most lines an answer of the service is taken with: far more than the
// offers of every supplier for the products of any order. A longer answer
// is refused before its lines are split.
inline constexpr size_t kMaxAnswerLines = 200000;

// How a field of an answer line is read (orders.h: offer_number and
// offer_date).
enum class AnswerKind { Text, Number, Date };

// One field the program takes from an answer line: its place (from 1), its
// name in messages, how it is read and the column it is stored in (a table
// class and a field of its declaration). A field kept in no column (the
// partners' names, written to a file) has no table; its text is checked for
// control characters only.
struct AnswerField {
    int number;
    const char* what;
    AnswerKind kind;
    rt::NameConstant table = nullptr;
    rt::NameConstant column = nullptr;
};

// Why the field's text (as PROCESSARRAY leaves it) cannot be taken, "" when
// it can: "holds 41 characters, more than the 40 of SUPPDNAME", "is no
// number", "is 1234567890 and RATE holds at most 999999999.99", "is no date
// (dd/mm/yyyy)", "holds a control character". An empty text is always taken
// (an empty text, 0, the empty date).
std::string answer_fault(const AnswerField& field, const std::string& text);

// The message of a refused answer: "COMPARESUPPLIERSSTR: the online
// service's answer was refused, nothing of it was taken: line 3, field 6
// (the price) is no number". `line` counts from 1.
std::string refused_answer(const std::string& operation, size_t line, const std::string& what);
// The same for a field: "line 3, field 6 (the price) " and the fault.
std::string refused_field(const std::string& operation, size_t line, const AnswerField& field,
                          const std::string& fault);
// The same for a line of another number of fields than `fields`.
std::string refused_shape(const std::string& operation, size_t line, size_t held, size_t fields);

}  // namespace exchange_online
