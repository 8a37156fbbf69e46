// TRANSFERFORMATS: every stored print format imported again from its text
// format file (FMTFILE completed with the default folder and "PRN"), in the
// format table's order "FMT_MST". A file that cannot be converted is said
// by the import itself and the run goes on with the next format; the
// command says nothing of its own.
#pragma once

namespace rt {
class Class;
}

namespace formats::exchange {

// TRUE.
bool TRANSFERFORMATS();

// TEMPCLASS:TRANSFERFORMATS and the main window's forwarder of the same name.
void add_transfer_formats_command(const rt::Class& main_window, const rt::Class& command_class);

}  // namespace formats::exchange
