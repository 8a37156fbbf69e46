// The online service's answers are data. Every field the program takes
// from an answer is checked before anything of the answer reaches a table
// or a choice: a text for control characters and for the length of the
// column it is stored in, a number for being one and for the width and
// decimals of its column, a date for being a day; a key for not being
// empty, an amount or a quantity for not being below 0, a percentage for
// being at most 100, a date for lying within the dates the program takes.
// An answer with one field that fails is refused whole: one message names
// the service's operation, the line and the field, and nothing of the
// answer is stored. Before its lines are read, the body of an answer is
// checked as a whole for being an answer of its call at all: an empty
// body, a web page or an error text is refused with one message saying
// what the service said.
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

// What a field may hold besides what its column takes.
enum AnswerRule : unsigned {
    kAnyValue = 0,
    kKey = 1,          // never empty
    kNotNegative = 2,  // a number not below 0
    kPercentage = 4,   // a number from 0 to 100
};

// The dates an answer may hold: the years the program keeps and reckons
// with. A date outside them is no date of a scheme or of a stock count.
inline constexpr int kFirstAnswerYear = 1900;
inline constexpr int kLastAnswerYear = 2099;

struct OfferDate;
// Whether the date is empty or lies within those years.
bool date_in_answer_range(const OfferDate& d);
// The date as dd/mm/yyyy.
std::string answer_date_text(const OfferDate& d);

// One field the program takes from an answer line: its place (from 1), its
// name in messages, how it is read and the column it is stored in (a table
// class and a field of its declaration). A field kept in no column (the
// partners' names, written to a file) has no table; its text is checked for
// control characters only. `rules` adds what the field may hold beyond its
// column (AnswerRule bits).
struct AnswerField {
    int number;
    const char* what;
    AnswerKind kind;
    rt::NameConstant table = nullptr;
    rt::NameConstant column = nullptr;
    unsigned rules = kAnyValue;
};

// Why the field's text (as PROCESSARRAY leaves it) cannot be taken, "" when
// it can: "holds 41 characters, more than the 40 of SUPPDNAME", "is no
// number", "is 1234567890 and RATE holds at most 999999999.99", "is -5 and
// cannot be below 0", "is 150 and a percentage is at most 100", "is no date
// (dd/mm/yyyy)", "is 01/01/0001, outside the dates 01/01/1900 to
// 31/12/2099", "is empty", "holds a control character". An empty text is
// taken (an empty text, 0, the empty date) unless the field is a key.
std::string answer_fault(const AnswerField& field, const std::string& text);

// What a call answers, for the check of its body as a whole.
enum class BodyForm {
    Code,         // one line, one code (a reference id)
    Lines,        // lines of "|"-joined fields
    LinesOrNone,  // the same, or nothing at all (no row matches the request)
    Unread,       // a confirmation whose text is not read
};
struct AnswerBody {
    BodyForm form;
    const char* what;  // in messages: "list of offers", "reference id"
};
// Why the body is no answer of the call, "" when it may be one: "it was
// empty", "it is a web page: "502 Bad Gateway"", "it is no list of
// offers: "ERROR: Invalid user or password"". A body of blanks and line
// ends is empty; one that begins with "<" or holds an HTML document is a
// page; a body of lines without a single "|" is no list of fields; a code
// holds letters, digits and "-_./" only, on one line; a body that begins
// with the word "error" is an error text whatever the call. `secret` (the
// password sent) is never shown.
std::string body_fault(const AnswerBody& body, const std::string& text, const std::string& secret = "");
// What the service said, for a message: the page's title or its text
// without tags, control characters and runs of blanks made one blank,
// cut to 60 characters with "..." after; `secret` shown as "*****".
std::string said_by_service(const std::string& text, const std::string& secret = "");

// The message of a refused answer: "COMPARESUPPLIERSSTR: the online
// service's answer was refused, nothing of it was taken: line 3, field 6
// (the price) is no number". `line` counts from 1.
std::string refused_answer(const std::string& operation, size_t line, const std::string& what);
// The same for a field: "line 3, field 6 (the price) " and the fault.
std::string refused_field(const std::string& operation, size_t line, const AnswerField& field,
                          const std::string& fault);
// The same for a line of another number of fields than `fields`.
std::string refused_shape(const std::string& operation, size_t line, size_t held, size_t fields);
// The same for the whole answer: "COMPARESUPPLIERSSTR: the online
// service's answer was refused, nothing of it was taken: it was empty".
std::string refused_body(const std::string& operation, const std::string& why);

}  // namespace exchange_online
