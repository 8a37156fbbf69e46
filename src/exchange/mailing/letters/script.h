// A letter template compiled into its print script: one code block a line,
// {|| oTBR:Qout(...)}, whose argument joins the line's text (double-quoted
// literals) and the expressions that fetch its placeholders: the type's
// parameters "&_F01_&" from the letter's row of the type's data table
// (DATAFILE), the party's details "&_CSCSPNAME____&" from the address book
// (oName), the letter's own values (oLetMast, mLmRefNo, mSendBy) and the
// printer codes "&_EXP_&" ... from the report's escape texts (oFONT); one
// empty row ends every letter.
//
// The script is a stored text: the letter print loads it through the
// format loader, which compiles it with the restricted function set. Only
// names of known fields ever become code: a placeholder that names no
// parameter of the type or no party detail (or whose name is not a plain
// field name) stays in the letter as the text it is, and a text never
// leaves its literal (its double quotes print as apostrophes, apostrophes
// as themselves).
#pragma once

#include <string>
#include <vector>

namespace mailing::letters {

// One party detail a template may name: the ten-character name padded with
// "_" ("CSPNAME___"), its type, width and decimals.
struct ClientField {
    std::string name, type;
    int width = 0, decimals = 0;
};
// The twelve details of the pick list, in its order (PACLDTLFIELDNAME).
const std::vector<ClientField>& client_fields();
// Their captions, 16 characters each (PACLDTLFIELDPROMPT).
const std::vector<std::string>& client_prompts();
// The prefix of the party details' placeholders (PACLFIELDPREFIX).
inline constexpr const char* kClientPrefix = "CS";

// The picture of a numeric field: 9s of its width, with the point.
std::string number_picture(int width, int decimals);

// GETNEWVER: the expression of one field. A prefix "CL" or "CS" names a
// party detail, looked up in `clients`; any other prefix is a letter code
// and the field one of its parameters. "" when the field is not known: the
// caller leaves the placeholder as text.
std::string GETNEWVER(const std::string& field, const std::string& prefix, const std::vector<ClientField>& clients);

// GETCODESTR: the print script of a template, every line ended by CR LF.
std::string GETCODESTR(const std::string& text, const std::string& code, const std::vector<ClientField>& clients);

}  // namespace mailing::letters
