// The company set-up's routines called by name and its commands: the
// command class's (TEMPCLASS) CREATEACDATA, CREATEQXDATANEW, CREATEUNITMASTER,
// UNITMASTERUPDATED, ADDDEFAULTCB and CREATEHEADERFILES, and the main
// window's forwarders of the same names with UNZIPMASTERDATA,
// BRASKVATPARAMS and CREATEKNDATA of its own.
#pragma once

namespace rt {
class Class;
}

namespace company_setup {

// Registers the converters, CONVERTFORMAT, STRFORMATTRAN, GETSRDATA, MYTIME
// and the first edition's new-company routines (newcompany.h) as functions
// (and the seeds, the tables and the neighbouring libraries' functions they
// call first).
void register_setup();
// Adds the commands to the two classes; a command either class has
// already is left as it is.
void add_setup_commands(const rt::Class& main_window, const rt::Class& command_class);

}  // namespace company_setup
