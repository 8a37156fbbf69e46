// Amounts and dates in words and the number texts of printed documents:
// amounts in words in the Indian places (crore, lakh, thousand, hundred)
// with paise, dates in words and with two-digit years, debit/credit marks of
// signed balances ("Dr" below zero, "Cr" otherwise) and blank-for-zero
// pictures. Print formats call these by name, so their widths are fixed.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/value.h"

// The amount in words, each word after one blank, "(-)" first for a
// negative amount, " Rupees" after the rupee words when asked for, then
// " and Paise" and the paise in words when there are any. A text amount is
// read with VAL.
std::string AMTW(const rt::Value& amount, const rt::Value& rupees = {});
// A whole number 0..99 in words, each word after one blank; empty for 0.
std::string NTOW(const rt::Value& n);
// The remainder of a by b with the sign of b; a itself when b is 0.
rt::Value ADVMOD(const rt::Value& a, const rt::Value& b);
rt::Value NMOD(const rt::Value& a, const rt::Value& b);
// "Jan  5,2024": month, blank, day in two places, comma, year; 11 blanks for an empty date.
std::string DTWORDS(const rt::Value& date);
// The date in the current date format with a two-digit year; "  /  /  " when empty.
std::string DTOC2(const rt::Value& date);
// "Dr" below zero, else "Cr".
std::string ACCRDRPROMPT(const rt::Value& amount);
// The absolute amount formatted with the picture, a blank and "Dr"/"Cr".
std::string ACTTRANS(const rt::Value& amount, const rt::Value& picture);
// The absolute amount with "Dr"/"Cr" fitted into the picture's width (the
// decimals give way to a wider amount).
std::string CACTTRAN(const rt::Value& amount, const rt::Value& picture);
// The absolute amount (empty for zero), in brackets or not, right-aligned to
// the width. With the bracket flag NIL the style of the amount's side decides
// ("B": brackets); otherwise amounts above zero use the flag and the others
// its negation.
std::string AMTSTR(const rt::Value& amount, const rt::Value& bracket, const rt::Value& width,
                   const rt::Value& style_low, const rt::Value& style_high);
// The runtime's TRANSFORM.
std::string TRAN(const rt::Value& v, const rt::Value& picture);
// Blanks of the picture's length for zero, else TRANSFORM.
std::string TRANSFORMZ(const rt::Value& n, const rt::Value& picture);
// Blanks when the number is below EPSILON and the picture has "@Z", else TRANSFORM.
std::string TRANSFORMN(const rt::Value& n, const rt::Value& picture);
// The number with up to two decimals, trailing zeros and point dropped.
std::string NTOCDEC(const rt::Value& n);
// The value of the number written at the end of the text.
rt::Value RVAL(const rt::Value& text);
// The fractional part of the number rounded to 2 decimals (-0.25 for -1.25).
rt::Value DECPART(const rt::Value& n);
// The runtime's PROPER.
std::string NPROPER(const rt::Value& text);
// The debit column of a signed amount: its absolute value below zero, else 0.
rt::Value ABSIFNEGATIVE(const rt::Value& n);
// The credit column: the amount above zero, else 0.
rt::Value ABSIFPOSITIVE(const rt::Value& n);
// Days of the month (a year divisible by 4 has a 29-day February).
int32_t NOOFDAYS(const rt::Value& month, const rt::Value& year);
// Every character, trailing blanks removed, is a digit or a point.
bool ISDIGITALL(const rt::Value& text);
