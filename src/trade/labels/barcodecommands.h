// The main window's bar-code maintenance commands: the change window of one
// batch's bar code (made by its class name, CHANGELOTNOWINDOW), "Update Lot
// No" (UPDATEBARCODEINBATCH, the event target of a parameter dialog, whose
// update holds the maintenance lock) and the
// renumbering of every batch (TEMPCLASS:CRESEQUENCEBARCODE for the second
// edition's stock lines, TEMPCLASS:RESEQUENCEBARCODE for the first's), with the product
// picker of "Update Lot No" (GETPRODLISTOFBARCODE).
#pragma once

#include "platform/runtime/object.h"

class UPDATEBARCODEINBATCH : public rt::Object {
    RT_CLASS(UPDATEBARCODEINBATCH)
    RT_IVAR(OPARAMWIN, MPDCDARR, MGPCDARR, MGPNMARR, PD1MSTTBL, GROUPTBL)
    RT_METHOD(SHOW, PBCOMPLIST, PBPRODLIST, UPDATEPARAM, UPDATELOT)
public:
    rt::Value OPARAMWIN{};
    rt::Array MPDCDARR{};
    rt::Array MGPCDARR{};
    rt::Array MGPNMARR{};
    rt::Value PD1MSTTBL{};
    rt::Value GROUPTBL{};

    rt::Value SHOW();
    bool PBCOMPLIST(const rt::Value& dialog);
    bool PBPRODLIST(const rt::Value& dialog);
    bool UPDATEPARAM(const rt::Value& dialog);
    bool UPDATELOT();
    // Closes the tables when the dialog is left without the update.
    void close_tables();
};

// The same command under the name the bar-code maintenance menu uses.
class UUPDATEBARCODEINBATCH : public UPDATEBARCODEINBATCH {
    RT_CLASS(UUPDATEBARCODEINBATCH)
};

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

// The body of TEMPCLASS:CRESEQUENCEBARCODE (C_STOCK) and, for the first
// edition, of TEMPCLASS:RESEQUENCEBARCODE (STOCK): asks, renumbers, says
// "Completed" (with the rows another station held), or why nothing was
// written. TRUE.
bool resequence_command(bool first_edition = false);

// Adds CHANGEBATCHLOTNO, UPDATEBARCODEINBATCH (and UUPDATEBARCODEINBATCH),
// CRESEQUENCEBARCODE and
// RESEQUENCEBARCODE to the
// main window (the last through the command class). A method the class has
// already is left as it is.
void add_barcode_commands(const rt::Class& main_window, const rt::Class& command_class);

}  // namespace labels
