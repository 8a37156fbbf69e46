// The printer settings: how reports and documents go to the printer (the
// zero-tear facility of dot-matrix printers, 80 or 132 columns, standard or
// draft mode, the underline character, start-up and end strings, the
// default port and seven on/off options). The global settings object holds
// one user's printer settings at a time; the parameter table keeps every
// user's as rows of the group named by the user code (blank principal
// code), found through the order "PP_FF".
#pragma once

#include "platform/runtime/value.h"

// RESPRNCONST(user = CUSERCODE): restores a user's printer settings (from
// the old zero-tear file once, from the parameter table, or from the user's
// saved set "WPRNTYPE.DBF", writing the user's rows when they are missing)
// and derives the printer command strings. Answers TRUE.
bool RESPRNCONST(const rt::Value& user = {});
// RESTDOSZEROTEAR: reads the three zero-tear values of "PRNTYPE.DBF" when
// present and renames it "PRNTYPE.OLD". Answers TRUE.
bool RESTDOSZEROTEAR();
// SAVEPRNCONST(user = CUSERCODE, restore = TRUE): stores the printer
// settings as the user's rows, then (with restore) restores them.
bool SAVEPRNCONST(const rt::Value& user = {}, bool restore = true);
// SAVEPRNPARAM(user): UPDATEPRNPARAMETERS(PRNTABARRAY(user)).
bool SAVEPRNPARAM(const rt::Value& user);
// PRNTABARRAY(user): the seventeen printer rows filled from the settings.
rt::Array PRNTABARRAY(const rt::Value& user);
// UPDATEPRNPARAMETERS(rows, save = TRUE): writes the rows (a missing row is
// added whatever save says; a found one is overwritten only with save);
// element 4 receives each row's stored text. A new or empty table also
// receives the rezu catalogue.
rt::Array UPDATEPRNPARAMETERS(rt::Array rows, bool save = true);
// GETPRNPARAM(user): reads the user's printer rows into the settings; a
// missing row leaves its setting. Answers TRUE.
bool GETPRNPARAM(const rt::Value& user);

namespace settings {

// The seventeen printer rows, in the parameter table's order; each row's
// name there is printer_row_name.
enum class PrinterRow {
    UnderChar,
    MspIbm,
    Deskjet,
    IsMaster,
    PrintMode,
    BubbleJet,
    PrinterCol,
    CheckPrinter,
    PrinterTypeNumber,
    PrnSetupStr,
    PrnResetStr,
    PrinterPort,
    UseDotMatrix,
    PrintDate,
    UseZeroTear,
    FwdLfNos,
    PrinterType,
};
// The row's name in the parameter table ("_PRINTMODE", "lUSEDOTMATRIX", ...).
const char* printer_row_name(PrinterRow row);

// Derives the printer command strings and counts from the settings (the
// last step of every restore).
void derive_printer_values();

}  // namespace settings
