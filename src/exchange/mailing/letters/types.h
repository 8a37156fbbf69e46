// Letter types and their files. A letter type (LETHDR) has parameters
// (LETDTL rows, fields F01 to F99) and, in the data folder, four files
// named by its code: the data table code.DBF (FLMNO, the letter number,
// then one field per parameter) with its index code.CDX (one tag named like
// the code, on FLMNO), the template code.TXT and its print script code.DBT.
// A letter is a LETMAST row whose parameter values are the row of its
// type's data table with its number, and whose rendered text is the letter
// file nnnnn.LET.
//
// Codes become file names: a code that could name a file outside the data
// folder (a path separator, a drive colon, "..") is refused wherever a file
// is made or erased from it.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

namespace mailing::letters {

// What keeps the trimmed code from naming files of the data folder; "" when
// nothing does.
std::string code_path_fault(const std::string& code);
// The full name of one of the type's files: the trimmed code and the
// extension (".DBF", ".CDX", ".TXT", ".DBT") in the data folder; "" when the
// code is refused by code_path_fault.
std::string type_file(const std::string& code, const char* extension);
// The letter file of a letter number: five digits, ".LET", in the data folder.
std::string letter_file(long number);

// The check of a new type's code when its edit is left: at least three
// characters, a letter first, no path, and no file of the type there yet.
// The message, "" when the code passes.
std::string code_check(const std::string& code);

// The record check of a type on saving: the message and the field it is
// about, by its table's constant (LETHDR's LHCODE or LHNAME here, LETDTL's
// LDPROMPT, LDTYPE, LDWIDTH or LDDEC for a parameter), whose edit takes the
// focus; no message and no field when it passes.
struct Refusal {
    std::string message;
    rt::NameConstant field = nullptr;
    explicit operator bool() const { return !message.empty(); }
};
Refusal type_record_check(const std::string& code, const std::string& description);

// One parameter of a type.
struct Parameter {
    std::string field, prompt, type;
    int width = 0, decimals = 0;
};
// The type's parameters in the order they were added (LD_CD order).
std::vector<Parameter> parameters(const std::string& code);
// The type rules of a parameter row: the width and decimals a type fixes,
// and which of the two the user may enter.
struct TypeRule {
    bool width_open, decimals_open;
};
TypeRule apply_type_rule(const std::string& type, int& width, int& decimals);
// The row check of a parameter: name, type, width, and what the data
// table's format can hold.
Refusal parameter_check(const std::string& prompt, const std::string& type, int width, int decimals);
// The field name of the type's next parameter row ("F01" for the first,
// one past the highest number in use); "" when the type holds 99 already.
std::string next_field_name(const std::vector<std::string>& fields_in_use);

// The letters of a type: the live rows of its data table; 0 when there is
// no table.
long letters_of_type(const std::string& code);
// CHANGEABLE: TRUE when the type has no letter; otherwise the user is told
// and FALSE.
bool CHANGEABLE(const std::string& code, const rt::Value& owner = {});

// Builds the type's data table anew from its parameters: the old table and
// index erased, the table made (FLMNO N 5, then the parameters), opened
// alone and indexed. "" when it is made; otherwise what stopped it, the old
// table left as it was where it could not be erased (another station has
// it open, say).
std::string build_data_table(const std::string& code);
// Whether the type's data table is there and another station (or window)
// has it open, so that it cannot be erased now.
bool data_table_in_use(const std::string& code);
// Erases the type's four files; "" when none is left, else the names of
// those that could not be erased.
std::string erase_type_files(const std::string& code);

}  // namespace mailing::letters
