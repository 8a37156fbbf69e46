// The main window's commands of the code and number changes:
// CHANGEVOUCHERNO, COPYVOUCHERNO, RESEQUENCEVOUCHERNO, CHANGEACCOUNTCODE,
// CHANGESCHEDULENO (each only while no other station has the company open:
// the number table GLOBAL.DBF is held exclusively until the window
// closes) and MISSINGVOUCHERNO; the masters' code changes CHANGECUSTCODE,
// CHANGECUSTOMERCODE and CHANGESUPPLIERCODE (the account code change under
// a customer's or supplier's captions, also only for a station alone),
// CHANGESUPCODE, CHANGEGROUPCODE, CHANGEMASTERGROUPCODE, CHANGEPRODUCTCODE,
// CHANGEATTRIBUTESCODE, CHANGEGROUPDISC, CHANGEDOCTORCODE (its captions
// from the doctor label), CCHANGEGROUPCODE and CCHANGEPRODUCTCODE. A
// command whose class is absent does nothing.
#pragma once

#include "platform/runtime/object.h"

namespace accounts_windows {

// Adds the commands to the main window's class; a method it has already
// is left as it is.
void add_code_change_commands(const rt::Class& main_window);

}  // namespace accounts_windows
