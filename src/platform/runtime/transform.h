// Number and picture texts for C++ callers: STR, STRZERO, VAL and TRANSFORM
// with the same behaviour as the functions of those names in stored
// expressions. Numbers round half away from zero (rt::round_half_away); a
// number that does not fit its width shows asterisks.
//
// The picture language of TRANSFORM
// ---------------------------------
// A picture is an optional function string ("@" and function letters, ended
// by one blank) followed by a template.
//
// Templates for numbers: 9 and # are digit positions (the minus sign takes
// the position just left of the first digit), $ and * are digit positions
// whose leading blanks show as "$" or "*", the first "." is the decimal
// point (the number of positions after it gives the decimals), "," shows
// when a digit stands to its left and is blank otherwise; every other
// character is copied as it stands. Leading zeros are blanks; a lone zero
// before the point shows when there is a position for it (0.5 through
// "999.99" gives "  0.50", through ".99" gives ".50"). A number too wide for
// its positions shows "*" in every digit position ("***,***.**"). Without a
// template a number keeps its default text (as STR without a width).
//
// Templates for strings: A N X 9 # L Y take the next character of the
// string, ! takes it upper-cased; other characters are copied into the
// result and, without @R, replace the character at that place. The result
// is as long as the template (blanks where the string ran out).
// Logicals: "T"/"F" ("Y"/"N" when the first template position is Y).
// Dates: the date text in the current date format, then the template as for
// strings.
//
// Functions: @B numbers left-justified; @C " CR" after numbers above zero;
// @X " DB" after numbers below zero, which then show without a sign; @(
// negative numbers in parentheses, "(" in the leftmost blank position; @)
// the same with "(" just before the first digit; ")" follows in both cases;
// @D dates in the current format; @E dates as DD/MM/YY[YY] and numbers with
// "." and "," exchanged; @L numbers padded with leading zeros (the sign
// first), and for a logical the plain "T"/"F"; @R characters of the
// template that are not template characters are inserted into strings; @Z a
// number equal to zero gives blanks as wide as its text; @! strings upper
// case; @A, @K and @S<n> concern input only and change nothing here.
#pragma once

#include <string>
#include <string_view>

namespace rt {

class Value;

// TRANSFORM(value, picture) for numbers, strings, dates and logicals; other
// kinds raise the argument error of TRANSFORM.
std::string transform(const Value& v, std::string_view picture);

// STR(n): the default number text (ten integer positions plus the value's
// decimals, or the width of the table field the value came from).
std::string str(const Value& n);
// STR(n, width): right-aligned in width, rounded to whole units.
std::string str(const Value& n, int width);
// STR(n, width, decimals).
std::string str(const Value& n, int width, int decimals);
// STRZERO: as STR with leading zeros in place of the leading blanks, the
// minus sign first ("-0012").
std::string strzero(const Value& n, int width, int decimals = 0);

// VAL: leading blanks (spaces only, as ALLTRIM trims) skipped, an optional
// sign, digits and one decimal point; reading stops at the first character
// that cannot continue the number, and the digits, however many, give the
// double nearest the decimal number. A text without a point gives a long (a
// float when too large); a text with one a float with as many decimals as
// digits follow the point. No number gives the long 0.
Value val(std::string_view text);

}  // namespace rt
