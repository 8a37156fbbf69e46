// The mail schedule's choice lists (transaction kinds, reports, kinds of
// party, by edition) and the picking of a rule's recipients. The mail
// windows declare them on the entry-form base TBFORM so that any form can
// ask for them (mail/windows/scheduleform.h).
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
// parties of the kind shown for picking (the recipient picker below),
// ticked where the rule links them; the two arrays are filled in place
// (emptied first).
bool pick_recipients(const std::string& kind, rt::Array& shown, rt::Array& selection, long rule,
                     const rt::Value& owner);

// The window in which the user ticks the parties: rows {shown text}, picks
// {code, ticked, name} whose ticks it changes in place, its owner and
// caption. The mail windows (mail/windows/register.h) install the program's
// selection window SELECTIONWINDOW when registered; without a picker
// nothing is asked and the parties keep the rule's links.
using RecipientPicker = void (*)(const rt::Value& owner, const rt::Array& rows, const rt::Array& picks,
                                 const std::string& caption);
void set_recipient_picker(RecipientPicker picker);

}  // namespace mail
