// The main-window utility commands that are more than a row of the command
// table: the user-report variables and the analysis component, the bank and
// covering letter templates, the letter field tables, the company-list,
// entry-mode and leaving commands, the pick-list-to-invoice window with its
// argument by reference, the second edition's log, reminders, balance
// recalculation and closing.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace app {

// The default texts of the letter templates: kind "Bank" or "Cov", part
// "HDR", "DTL" or "FTR"; each line ended by CR LF.
std::string letter_template(const std::string& kind, const std::string& part);
// The letter's fields {name, type, width, decimals} and their captions
// {caption, row}: new arrays each call.
rt::Value PACLDTLFIELDNAME();
rt::Value PACLDTLFIELDPROMPT();

void add_util_commands();

}  // namespace app
