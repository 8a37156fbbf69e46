// The online-service companion program: OMBRELMAIN builds the job's
// thirteen-field argument line, hands it over in "Test.txt" of the program
// folder and starts the companion "Ombrel" (or "Ombrel.exe") found there,
// never waiting for it. The hand-over file is readable by the user alone
// and is the only place that carries the OBRIX password: the command line,
// which every user of the machine can read, has "*" in that field when a
// password is set.
#pragma once

#include <string>
#include <vector>

#include "exchange/online/companion.h"
#include "platform/runtime/value.h"

namespace app {

// The thirteen fields of a job, from (edition, principal, multi, job, arg1,
// arg2, arg3) and the settings; the companion gets them as thirteen
// arguments, so an empty field or one with blanks keeps its place.
std::vector<std::string> ombrel_fields(rt::Args a, bool hide_password = false);
// The fields joined by single blanks: the hand-over file's line.
std::string ombrel_line(rt::Args a);
// OMBRELMAIN(edition, principal, multi, job, [a1], [a2], [a3], [force]):
// FALSE, with a box, when the hand-over file could not be written; the
// companion is then not started (it would read an earlier job's file).
bool OMBRELMAIN(rt::Args a);
// The same, then a wait of at most wait_ms for the companion's exit, in a
// progress window the user may quit; a companion still running then is
// left to finish; a hand-over that could not be written starts nothing
// (NotHandedOver). The main window's OMBRELMAIN waits so when its ninth
// argument is a number of milliseconds, and answers how the wait ended.
exchange_online::CompanionWait OMBRELMAIN_WAIT(rt::Args a, long wait_ms);
// The registration request after the online-service settings are saved:
// with the service on and connected and no user code yet, the companion is
// asked to register the store ("MRWLREGISTRATION"). TRUE.
bool REGISTEREDXHUB();
// OMBRELMAIN, the six main-window commands that call it and REGISTEREDXHUB.
void add_ombrel_commands();

}  // namespace app
