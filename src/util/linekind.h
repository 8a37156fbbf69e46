// The kind of a first-edition transaction line, named from its series
// letter for the transaction lists and their printed lines, and the test of
// a letter against a set of series letters.
#pragma once

#include <string>

#include "platform/runtime/value.h"

// The kind text of a line from its series letter (case matters), for a
// stock line or, with the note flag (FALSE when not given), a credit/debit
// note line of that note series (one blank when not given): "Wh.Inv",
// "Purc.Inv", "Rtn " and the series, "Pricedif" ...; four blanks for a letter
// of no kind.
std::string GETSR(const rt::Value& letter, const rt::Value& note = {}, const rt::Value& series = {});

// Whether at least one character of the first text occurs in the second
// (FALSE for an empty first text).
bool INCHRSTR(const rt::Value& chars, const rt::Value& text);
