// The main-window commands whose rows in the command table are of the hand
// form: what they do depends on values read when they run, or passes an
// argument by reference.
#pragma once

#include "platform/runtime/value.h"

namespace app {

// VIHLIST(kind, owner): the MRP ("M") or VAT ("V") list VIHBROWSER made
// with the owner, kept in the owner's CALLCLASS and shown; SHOW's answer,
// NIL without the class.
rt::Value VIHLIST(const rt::Value& kind, const rt::Value& owner);

// TODAYREMAINDER, CUAGBILLREP, PDWISEHUBLD_TROUT, ORDERFROMMOBILE,
// SYSCONSTINVBROWSER, MRPLISTBROWSER, VATLISTBROWSER, the state VAT forms
// that depend on the edition, Bihar's DXI; the function VIHLIST.
void add_hand_commands();

}  // namespace app
