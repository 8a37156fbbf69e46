// The mail schedule's choice lists (transaction kinds, reports, kinds of
// party, by edition) and the picking of a rule's recipients; declared on the
// entry-form base TBFORM so that any form can ask for them.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace mail {

// Rows {shown text, value}.
rt::Array CREATEKNARRAY();
rt::Array CREATEQXARRAY();
rt::Array transaction_list();
rt::Array report_list();
rt::Array send_list();

// PBLISTARRAY(kind, shown rows, selection rows, rule number, owner): the
// parties of the kind in a selection window, ticked where the rule links
// them; the two arrays are filled in place (emptied first).
bool pick_recipients(const std::string& kind, rt::Array& shown, rt::Array& selection, long rule,
                     const rt::Value& owner);

// Adds GETTRANSACTIONARRAY, GETREPORTARRAY, GETSENDARRAY and PBLISTARRAY
// to the entry-form base.
void add_form_methods();

}  // namespace mail
