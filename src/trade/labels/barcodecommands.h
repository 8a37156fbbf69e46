// The bar-code maintenance runs: the update of "Update Lot No" under the
// maintenance lock (its dialog UPDATEBARCODEINBATCH and the change window of
// one batch's bar code are in trade/windows/labels/lotupdate.h) and the
// renumbering of every batch (TEMPCLASS:CRESEQUENCEBARCODE for the second
// edition's stock lines, TEMPCLASS:RESEQUENCEBARCODE for the first's), with the product
// picker of "Update Lot No" (GETPRODLISTOFBARCODE).
#pragma once

#include "platform/runtime/object.h"

// The thirteen arguments of the picker, by position (see the command file).
bool GETPRODLISTOFBARCODE(rt::Args a);
// The company picker by position: (group table, @names, @codes, initial
// tick, show, reduce, what else to list (anything given lists nothing),
// caption, position, rows, width, owner); the groups by name.
bool UGETGPARR(rt::Args a);
// The ticked rows of a copy of the pick list (nested rows copied too); the
// list passed stays as it was. None ticked: "No Item Selected.".
rt::Array REMOVE_UNSELECTED(const rt::Value& rows);

namespace labels {

// "Update Lot No": the chosen products' numbers into their batches.
struct LotUpdate {
    rt::Value products{};  // the product table, open
    rt::Array chosen{};    // the product pick rows, ticked ones written
};
// Under the maintenance lock (refused with its message), the batches
// rewritten and "Completed" said with the rows another station held. TRUE;
// FALSE when the lock is refused, the batches or the product list cannot be
// opened, or nothing could be written (said in a box).
bool update_lot_numbers(const LotUpdate& req);

// The body of TEMPCLASS:CRESEQUENCEBARCODE (C_STOCK) and, for the first
// edition, of TEMPCLASS:RESEQUENCEBARCODE (STOCK): asks, renumbers, says
// "Completed" (with the rows another station held), or why nothing was
// written. TRUE.
bool resequence_command(bool first_edition = false);

// Adds CRESEQUENCEBARCODE and RESEQUENCEBARCODE to the main window
// (through the command class). A method the class has already is left as
// it is.
void add_barcode_commands(const rt::Class& main_window, const rt::Class& command_class);

}  // namespace labels
