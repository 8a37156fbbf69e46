// The deletion of masters that nothing in the company's data refers to:
// customers, suppliers, accounts, groups, master groups, products and
// principals of the first edition; customers, suppliers, accounts, groups,
// products, patients and doctors of the second.
//
// A run takes the chosen rows of the deletion window ({code, tick, name}
// ...), tests each ticked master for use, offers the free ones once more
// ticked in the selection list and deletes those left ticked. Postings
// and imports go on at other stations while the clerk reads the list: the
// run then takes alone the turns of the writers that name the kind's
// masters (the balances' turn, accounts/ledgerpost.h, for accounts,
// parties, patients and doctors; the stock's turn, core/turn.h, for
// products and their batches, parties, patients and doctors), tests each
// confirmed master again inside them and deletes only those still free,
// naming the others as used at another station meanwhile (nothing is
// deleted, and no "Completed" said, when none is left). A turn that cannot
// be had refuses the deletion with its reason, nothing deleted. Only the
// master's own row is deleted (for a product also its batches); a row that
// refers to a master is never touched and no table is packed. The deletions
// of one run are written through one journal (accounts/rewrite.h): a run
// that fails or is killed part way is undone whole, so a product never
// loses its batches without losing its row. A deleted principal's own table
// files are moved into a folder of the company folder that the closing
// message names, never erased.
//
// Usage lists hold one label per use found, centred in 50 characters; an
// empty list means the master is free.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace masters {

enum class Edition { First, Second };

// The kinds of master, by their code in the deletion window.
enum class Kind : char {
    Account = 'A',
    Product = 'P',
    MasterGroup = 'M',
    Group = 'G',
    Supplier = 'S',
    Customer = 'C',
    Principal = 'R',
    Patient = 'T',
    Doctor = 'D',
};

// Where the run shows its selection list: the owner window and the list's
// top-left corner (a point; NIL lets the list place itself).
struct Place {
    rt::Value owner;
    rt::Value origin;
};

// Runs the deletion of the kind over the chosen rows, holding the company's
// maintenance lock from the first usage test to the last deletion (refused
// with a warning while documents are open for entry anywhere), and the
// kind's turns from the second usage test to the last deletion. FALSE when
// the kind is not one of the edition's.
bool delete_masters(Edition edition, Kind kind, const rt::Array& chosen, const Place& place);

// The usage checks, each by the code as the master table stores it. An
// account is used also when a patient names it as its ledger account.
rt::Array supplier_uses(Edition edition, const std::string& code, const std::vector<std::string>& principals);
rt::Array account_uses(const std::string& account);
// The second edition's reduced check looks at the product groups only.
rt::Array master_group_uses(const std::string& code, bool groups_only = false);
rt::Array patient_uses(const std::string& code);
rt::Array doctor_uses(const std::string& code);

// The folder a principal's files go to when it is deleted: "DELPRIN<code>"
// in the company folder, or with "-2", "-3" ... when that one is taken.
std::string principal_backup_folder(const std::string& code);

}  // namespace masters
