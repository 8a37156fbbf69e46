// The seed routines called by name: the company set-up of both editions and
// the schedule table's first creation run them.
#pragma once

namespace seed {

// Registers CREATSCHEDULE, UPDGENMASTER, UPDBRAND, UPDBRAND2, UPDBRAND3,
// UPDBRAND4, UPDBRANDMAS, UPDATEFROMBRAND and UPDATEPRODUCT with the
// runtime (the tables first).
void register_seeds();

}  // namespace seed
