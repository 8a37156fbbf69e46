// The checks of the first edition's stock ledger against its delivery
// documents: the purchase challans' reposting (PCHALLANREPOSTING) and the
// packing slips' reposting (PACKINGREPOSTING), each run with its parameter
// dialog or directly over a range of dates. The windows that carry the
// repostings install their runner (admin/corruption/windows/register.h); a
// program without one leaves the commands without effect.
#pragma once

#include "platform/runtime/value.h"

namespace rt {
class Class;
}

namespace corruption {

// One reposting asked of the windows: directly (the reposting's PBOK over
// from, to and series) or through its dialog, which keeps its own range.
struct Reposting {
    enum class Of { Challans, PackingSlips };
    Of of = Of::Challans;
    bool direct = false;
    rt::Value from{}, to{}, series{};
};
using reposting_runner = void (*)(const Reposting&);
// Installs the runner (null: none); the one installed before.
reposting_runner set_reposting_runner(reposting_runner r);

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
