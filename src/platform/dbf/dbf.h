// The table engine's entry points for the rest of the program.
#pragma once

namespace dbf {

// Registers the work-area functions (FIELDGET, DBSEEK, DBUSEAREA, ...) in
// the runtime's function table and the database classes (DBSERVER,
// FIELDSPEC and kin, FILESPEC, DBFILESPEC, ORDERSPEC). Safe to call more
// than once.
void register_library();

// The network-error flag of the calling thread (NETERR()): set when an open
// was refused because another station holds the file, or an append lock was
// refused.
bool neterr() noexcept;
void set_neterr(bool on) noexcept;

// Whether opening a table attaches its production index (on by default);
// process-wide.
bool auto_open() noexcept;
void set_auto_open(bool on) noexcept;

}  // namespace dbf
