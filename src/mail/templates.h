// Message templates: "&" references to published named variables expanded
// line by line (the document's values, the company's texts), the report
// period of a schedule row, and the first edition's message expansion.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/value.h"

namespace mail {

// The template without its last character, broken into lines of 79 columns
// with word wrap, each line expanded, trimmed on the right and ended by
// CR LF.
std::string expand_lines(const std::string& tmpl);

// CREATEMRWLMESSAGE(template, party, document no, date, amount, due date,
// LR no, LR date, transport, cases) -> the finished text.
std::string CREATEMRWLMESSAGE(rt::Args a);
// KNCRMRWLMSG(template, account name, invoice no, invoice date, amount,
// due date, name, use the name, LR no, LR date, cases, transport).
std::string KNCRMRWLMSG(rt::Args a);

// GETREPORTDATE(from day, to day, @from, @to, option): the period of a
// report row; `to` comes in as today. Always TRUE.
bool GETREPORTDATE(const std::string& from_day, const std::string& to_day, int32_t& from, int32_t& to,
                   const std::string& option);

}  // namespace mail
