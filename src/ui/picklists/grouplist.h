// GETMGLIST(table, display rows, data rows, caption, kind, show, position,
// rows, width, owner, initial mark, selected codes): the picker of product
// groups (kind 1, a GROUP table: GPCODE, GPNAME) or master groups (kind 2
// or none, an MSGROUP table: MGCODE, MGNAME).
//
// When either array is empty, both are filled from the open table (read
// from its first row in its current order): data rows {code, mark, name}
// sorted by name and display rows {name} in the same order; a row is
// marked when "/code/" occurs in the selected codes (e.g. "/01/07/"), or
// with the initial mark when no codes are given. Arrays already filled are
// shown as they are, with the user's earlier ticks. With show TRUE the
// multi-selection window (SELECTIONWINDOW) lets the user tick groups and
// the answer is whether the user confirmed; otherwise TRUE. A table of the
// wrong class for the kind is a runtime error.
#pragma once

#include "platform/runtime/value.h"

namespace ui {

bool GETMGLIST(rt::Args a);

// Said in place of a group picker when the company has no product groups:
// "No Item Exist" and, on a line of its own, where the groups come from.
extern const char* const kNoProductGroups;
void tell_no_product_groups(const rt::Value& owner);
// Whether the company's product group table (GROUP) holds a group; a
// table that cannot be opened holds none to offer.
bool company_has_product_groups();

// The master lists of the same family, each over its own table of code and
// name: (table, display rows, data rows, caption, show, position, rows,
// width, owner, initial mark, selected codes), filled, marked and shown as
// above (sorted by name; the second edition's products by their name in
// capitals, which is also what they show):
//   GETPCLIST       principals        PCCODE, PCNAME   "Principle List"
//   GETACLIST       accounts          ACISNO, ACNAME   "Account List"
//   GETCUSTLIST     customers         CUCODE, CUNAME   "Customer List"
//   GETDOCTORLIST   doctors           DTCD,   DTNAME   "Doctor List"
//   GETGROUPLISTQX  groups            GPCODE, GPNAME   "Group List"
//   GETPATIENTLIST  patients          PTCD,   PTNAME   "Patient List"
//   GETPDLISTC      products          PDCODE, PDNAME   "Product List"
//   GETSUPPLIERLIST suppliers         SUCODE, SUNAME   "Supplier List"
// The picker is shown only when show is TRUE; the answer is then the
// user's, otherwise TRUE. A table that is not an open table is a runtime
// error.
enum class MasterListKind { Principals, Accounts, Customers, Doctors, Groups, Patients, Products, Suppliers };
bool master_list(MasterListKind kind, rt::Args a);

// Enters GETMGLIST and the master lists in the functions expressions can call.
void register_group_list();

}  // namespace ui
