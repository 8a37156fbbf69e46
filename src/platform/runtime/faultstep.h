// The numbered steps of a writer, for the fault trials that stop a process
// between two of them and kill it there.
//
// A writer of shared data reports each step it has done with
// rt::fault_step("name"). In every build this is inert unless the
// environment variable VRQ_STOP_AT names a step when the process reaches
// it:
//
//   VRQ_STOP_AT=journal#3   the third report of the step "journal"
//   VRQ_STOP_AT=#17         the seventeenth step, whatever its name
//   VRQ_STOP_AT=#*          every step, one after the other
//
// The process then stops itself (SIGSTOP) for the trial to kill it; sent
// SIGCONT it goes on as if nothing had happened. The variable is read again
// in a process made by fork, so a trial sets it in its child.
#pragma once

namespace rt {

void fault_step(const char* name);

// A point inside a step where the process stops only when VRQ_STOP_AT
// names it ("name", "name#2", "name#*"): for a trial of one narrow window
// of a writer. It is no step: "#n" and "#*" pass it, and it is not counted
// among the steps reported.
void stop_point(const char* name);

// How many steps this process has reported since it began (or since its
// fork), counted only while VRQ_STOP_AT is set.
long fault_steps_reported();

}  // namespace rt
