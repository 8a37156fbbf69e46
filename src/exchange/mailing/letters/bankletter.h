// The bank covering letter's template: a plain text file "WBankLT.DBF" in
// the data folder (a text despite its name), written with the default text
// at the first use and then edited by the user in the system's text editor.
#pragma once

#include <string>

namespace mailing::letters {

// The default text, 46 lines, each ended by CR LF.
std::string default_bank_letter();
// DEFBANKLET: writes the default text into the file, replacing it; FALSE
// when it could not be written.
bool DEFBANKLET(const std::string& file);
// EDITBANKLETTER: the default text written when the file is missing, then
// the file opened in the text editor. TRUE.
bool EDITBANKLETTER();

}  // namespace mailing::letters
