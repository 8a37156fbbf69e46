// The seed routines called by name: the company set-up of both editions,
// the schedule table's first creation and the settings' system page run them.
#pragma once

namespace seed {

// Registers CREATSCHEDULE, UPDGENMASTER, UPDBRAND, UPDBRAND2, UPDBRAND3,
// UPDBRAND4, UPDBRANDMAS, UPDATEFROMBRAND, UPDATEPRODUCT and the location
// functions UPDATESERIESLOCATION, FILLSERIESLOCATION, GETLOCNAME and
// UPDBHLOCATION with the runtime (the tables first).
void register_seeds();

}  // namespace seed
