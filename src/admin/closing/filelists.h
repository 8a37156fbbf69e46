// The closing file lists: which files of the closing company's folder the
// new financial year's folder receives, and how. A row is {name, missing in
// source, present in target, spare, copy kind}: kind 0 is only checked, 1
// copied whole, 2 created empty with the source's structure, 3 copied when
// present. A name without a point is a table (".DBF" implied); trailing
// blanks are trimmed by every user.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

// The first edition's common masters (without WUCONST when no_constants).
rt::Array GETMASTERFILESKN(const rt::Value& list = {}, const rt::Value& no_constants = {});
// Each appends its rows to the list and answers it.
rt::Array GETACCOUNTSFILES(rt::Array list);
rt::Array GETCOMMANFILES(rt::Array list);
rt::Array GETMASTERFILESQX(rt::Array list);
rt::Array GETDATAFILESQX(rt::Array list);
// One principal's first-edition tables, under its prefix.
rt::Array GETDATAFILESKN(const rt::Value& prefix, const rt::Value& no_constants = {});
// The principal's print formats, the address book's files and the report,
// memo and XML files of the old folder (the address book's files and the
// fixed ones on the first pass only).
rt::Array GETOTHERFILESKN(const rt::Value& first_pass, const rt::Value& prefix, const rt::Value& old_folder);
// TRUE when the parameter table holds fewer than two rows of the principal.
bool CHKDEFCONST(const rt::Value& code = {});

namespace closing {

// Copies a list from the old folder into the new one (both without a
// trailing backslash) row by row; the last row naming a file decides. A
// source of kind 1 or 3 that is absent gives no file. The tables to be
// made empty whose old table is missing are named in one notice (they are
// made when first opened). A file that is there but cannot be copied (or a
// table whose structure cannot be made) stops the copy: the answer is then
// the message naming it, else "".
std::string transfer_files(const rt::Array& list, const std::string& old_folder, const std::string& new_folder,
                           std::vector<std::string>* notices = nullptr);

}  // namespace closing
