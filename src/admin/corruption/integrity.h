// The checks of the first edition's stock ledger against its delivery
// documents: the purchase challans' reposting (PCHALLANREPOSTING) and the
// packing slips' reposting (PACKINGREPOSTING), each run with its parameter
// dialog or directly over a range of dates. The repostings are found by
// class name; a program that does not carry one leaves its command without
// effect.
#pragma once

#include "platform/runtime/value.h"

namespace rt {
class Class;
}

namespace corruption {

// PCHALLANREPOST(direct (TRUE), from (STARTFY), to (ENDFY), series ("A")):
// directly, the reposting's PBOK over the range; otherwise its dialog,
// which keeps its own range. NIL.
rt::Value PCHALLANREPOST(const rt::Value& direct = {}, const rt::Value& from = {}, const rt::Value& to = {},
                         const rt::Value& series = {});
// PACKINGREPOST(direct (FALSE), from (STARTFY), to (ENDFY), series): the
// same for the packing slips of the current principal, the dialog unless
// told otherwise. NIL.
rt::Value PACKINGREPOST(const rt::Value& direct = {}, const rt::Value& from = {}, const rt::Value& to = {},
                        const rt::Value& series = {});

// Registers PCHALLANREPOST and PACKINGREPOST by name, and adds
// CHKCHLNINTEGRITY and CHKPKINTEGRITY to the command class with the main
// window's forwarders (a command either class has already stays).
void add_integrity_commands(const rt::Class& main_window, const rt::Class& command_class);

}  // namespace corruption
