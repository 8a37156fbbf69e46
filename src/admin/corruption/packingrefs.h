// The check of the packing-slip lines' invoice references (UPDPACKINGSLIP):
// a line converted into a sale invoice keeps the invoice it went into
// (PKSTSR, PKSTSERIES, PKSTSEQNO) and the invoice's stock line keeps the
// line it came from (STCHSERIES, STCHSEQNO, STOSEQNO). Lines whose stored
// invoice number disagrees with their invoice line's (0 when there is none)
// are listed in "PackErr.Txt" in the company folder, shown, and on
// confirmation lose their invoice reference.
//
// The clearing holds the company's maintenance lock and writes through the
// undo log (core/undolog.h): whole or absent, also when the process is
// killed part way. Only the lines the list showed are cleared.
#pragma once

#include <string>

namespace rt {
class Class;
}

namespace corruption {

struct PackingRefs {
    long listed = 0;        // lines whose reference disagrees
    long cleared = 0;       // lines whose reference was cleared
    std::string list_file;  // "PackErr.Txt" when written
    std::string error;      // why nothing was cleared (shown already)
};

// The whole command: list, question, clearing, closing box.
PackingRefs UPDATESTISNO();

// Adds UPDPACKINGSLIP to the command class and the main window (a command
// either class has already stays).
void add_packing_reference_commands(const rt::Class& main_window, const rt::Class& command_class);

}  // namespace corruption
