// The rezu settings: the program-wide settings of the accounting system,
// of mail and SMS sending and of the online ordering service that live in
// the global settings object (GOGLOBALCONST) and are stored as the rows of
// group "REZU.DBF" (blank principal code) in the company's parameter table.
//
// A setting row is the seven-element array {row name, current value, value
// to store, stored text, type letter, principal code, group}.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/runtime/value.h"

// FASTTABARRAY: the 105 catalogue rows, built afresh from the settings as
// they are now (a setting the object lacks raises the runtime's error).
rt::Array FASTTABARRAY();
// ADDFASTPARAMETERS: keeps a copy of the catalogue in the settings object's
// SYSCONSTARRAY. Answers TRUE.
bool ADDFASTPARAMETERS();
// GETFASTPARAM: reads the stored rezu rows into the settings (92 reads;
// the rows that other loaders fill are not read back). A setting whose row
// is missing keeps its value. Answers TRUE.
bool GETFASTPARAM();
// UPDATEFASTPARAMETERS(rows, update = TRUE): writes rows into the
// parameter table, creating it when missing (a new or empty table also
// receives the whole catalogue). Element 4 of each row receives the text
// stored before (row found) or the text just written (row appended).
rt::Array UPDATEFASTPARAMETERS(rt::Array rows, bool update = true);
// SAVEFASTPARAM: stores the whole catalogue. Answers TRUE.
bool SAVEFASTPARAM();
// SAVEFASTCONST(write rows = TRUE): stores the catalogue (when asked), then
// lets the main window save the editions' company-level settings.
void SAVEFASTCONST(bool write_rows = true);
// RESFASTCONST(old file = "WINFAST.DBF"): restores the rezu settings from
// the parameter table, or once from the old settings file of data last used
// by a program older than 13.2 (which is then erased and its values saved);
// then the printer settings, the editions' company-level settings (through
// the main window) and the colour scheme.
void RESFASTCONST(const rt::Value& old_file = {});

namespace settings {

// Kinds of the rezu settings: how a stored text reads back.
enum class RezuKind { Text, Whole, Decimal, Date, Logic };

struct RezuRow {
    const char* row;      // stored row name (PNAME)
    char type;            // type letter of the stored text
    rt::NameConstant setting;  // member of GLOBALCONSTCLASS
    RezuKind kind;
    bool read_back;       // read by GETFASTPARAM
};

// The catalogue in the order FASTTABARRAY builds it (105 rows).
const RezuRow* rezu_catalogue(size_t* count);
// The catalogue row stored under `row` (compared exactly); nullptr when none.
const RezuRow* rezu_row(std::string_view row);
// The member of the global settings object that a catalogue row stores.
rt::Symbol rezu_setting(const RezuRow& r);

}  // namespace settings
