// The edition constants: the company-level settings of both editions as
// rows of the company's parameter table "KNPARAM.DBF" and as each edition's
// constants file, and their restore, save and migration.
//
// Definition rows and setting groups. A definition row is the seven-element
// array {row name, value for a new row, value to store, stored text, type
// letter, principal code, constants file name}; a setting group is a new
// array of such rows built from the current settings (elements 2 to 4 hold
// the setting's value in its own kind). The system-parameter dialogs show a
// page by building its group, passing it to the edition's writer alone and
// reading element 4 of each row (edition_row_text finds it by name); they
// save a page by copying the controls into the settings objects, building
// the group again and passing it to the writer with overwrite TRUE.
//
// Every routine runs on the window thread, opens the parameter table for
// the length of its call and reports no failure of its own: readers,
// writers and saves answer TRUE. Errors of the table engine (a table that
// cannot be opened, a damaged file) pass as runtime errors.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/value.h"

// First edition's setting groups (39, 43, 31, 7, 21, 22 and 5 rows).
rt::Array SYSTEMKNTABARRAY();
rt::Array DEFAULTKNTABARRAY();
rt::Array EDITKNTABARRAY();
rt::Array POSTINGKNTABARRAY();
rt::Array PROMPTKNTABARRAY();
rt::Array OTHERSKNTABARRAY();
rt::Array FASTKNTABARRAY();

// Second edition's setting groups (19, 33, 17, 54, 33 and 5 rows).
rt::Array SYSTEMQXTABARRAY();
rt::Array DEFAULTQXTABARRAY();
rt::Array POSTINGQXTABARRAY();
rt::Array SALESQXTABARRAY();
rt::Array PURCHASEQXTABARRAY();
rt::Array FASTQXTABARRAY();

// The readers: every stored row of the edition (under the current
// principal, "1" or the blank code, as each row is kept) into the settings
// objects. A setting whose row is missing keeps its value, except where the
// first edition's reader names a default (MULTISERIES FALSE,
// MRWLSERVERQTYTYPE "C"). The first edition's reader also reads the
// standard message file. Both answer TRUE.
bool GETKNPARAM();
bool GETQXPARAM();

// The setting-group writers. Each row is searched under its principal code
// and name: a stored row hands its text back in element 4 and, with
// overwrite, takes the value of element 3; a missing row is added (element
// 4 then holds the text stored). An empty list stores every setting of the
// edition and comes back holding all its rows. A missing table is created
// and, like an empty one, filled with every setting of the edition (the
// first edition: for every principal of the company, each from its own
// constants file). Both answer TRUE.
bool UPDATEKNSYSPARAMETERS(rt::Array rows, bool overwrite = true);
bool UPDATEQXSYSPARAMETERS(rt::Array rows, bool overwrite = true);
// Rebuild GLOBALCONSTCLASS.SYSCONSTARRAY with a copy of every definition
// row of the edition. Answer TRUE.
bool ADDKNSYSPARAMETERS();
bool ADDQXSYSPARAMETERS();

// The migrations: each edition's constants file (named by the edition's
// CONSTDBF) into the settings objects, with defaults for what the file
// lacks. full (first edition): records 71 on and the closing step as well;
// rezu: carry the migrated values on into the rezu settings and save those.
// FALSE when the file does not exist (nothing changes), TRUE otherwise. A
// record of a kind its setting cannot take raises the runtime's conversion
// error naming the file and the record.
bool COPYCONSTANTFROMKNCONSTFILE(bool full = true, bool rezu = true);
bool COPYCONSTANTFROMQXCONSTFILE(bool full = true, bool rezu = true);

// The saves: a dated backup copy of the constants file, the constants file
// (fifty values), the first edition's message file and, with rows, every
// parameter row of the edition. Answer TRUE.
bool SAVEKNCONST(bool rows = true);
bool SAVEQXCONST(bool rows = true);
bool SAVEKNPARAM();
bool SAVEQXPARAM();

// The restores: the edition's settings from the parameter table, the
// constants file or the first edition's oldest constants file; a company
// without any of these gets its constants file written from the settings in
// memory and the edition's system-parameter dialog (the one the settings
// pages install, settings::set_parameter_dialog). The answer is TRUE, or
// the dialog's (FALSE while none is installed).
bool RESKNCONST(bool full = true);
bool RESQXCONST(bool full = true);

namespace settings {

// The editions' system-parameter dialogs the restores show: modal, without
// owner; TRUE for OK. first_edition picks the dialog, first_time tells it
// that the company has no settings yet.
using parameter_dialog = bool (*)(bool first_edition, bool first_time);
// Installs the dialogs (null: none); the one installed before.
parameter_dialog set_parameter_dialog(parameter_dialog d);

// Element 4 of the row of a definition-row list whose name (element 1)
// is the given one, compared without blanks at the ends and in upper case;
// nullopt when the list holds no such row. For the dialog pages: after a
// writer call element 4 holds the setting's stored text.
std::optional<std::string> edition_row_text(const rt::Array& rows, std::string_view name);

// The setting a group declares for one of its rows (the group tables of
// kngroups.cpp and qxgroups.cpp): its kind, and the setting read and
// written through the declaration (a value of another kind is made into
// the setting's kind).
enum class RowKind : uint8_t { Logic, Whole, Decimal, Date, Text };
struct DeclaredRow {
    RowKind kind;
    rt::Value (*get)();
    void (*set)(const rt::Value&);
};
// The row named `row` of the group that the routine `group` builds
// ("EDITKNTABARRAY", "SALESQXTABARRAY"); nullopt when the group declares
// no such row or there is no such group.
std::optional<DeclaredRow> declared_row(std::string_view group, std::string_view row);

// Names of the edition constants' files.
std::string kn_backup_name(const std::string& pcomp, int32_t working_date);  // "WU40903.DBF", "2WU40903.DBF"
std::string qx_backup_name(int32_t working_date);                            // "WC140903.DBF"

// Enters the routines above into the runtime's function table.
void register_edition_constants();

}  // namespace settings
