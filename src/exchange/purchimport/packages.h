// Invoice packages: named sets of field-mapping rules kept in FILEMAP, one
// row per rule. A rule says that a field of a table written on import (the
// import file and field) takes the value of a field of the exporting side's
// table (the export file and field) or of an expression (the export block).
// A package has no row of its own: it exists while one rule carries its id.
// Nothing here applies a package; these are the list, the checks and the
// writes its windows make.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class DBFSERVER;

namespace purchimport {

// One rule as its form holds it; texts as typed (blanks are trimmed where
// a rule is judged or looked up).
struct MapRule {
    std::string packid, impfile, impfield, expfile, expfield, expblock;
};

// FILLFIELDLIST: the field names of the table class named (blanks removed)
// as combo-box items {text, value}, in the table's field order, led by an
// empty item when asked. A name that is no table class gives no items; no
// other kind of class is ever made from the name.
rt::Array FILLFIELDLIST(const std::string& table, bool blank_first = false);

// The package ids of FILEMAP in order "MAP_NO", each once, in the order of
// their first rule. The table's order and record are given back.
std::vector<std::string> package_ids(DBFSERVER& filemap);

// The first thing wrong with a rule, with the field it is about by FILEMAP's
// constant (IMPFILE, EXPFILE, IMPFIELD or EXPFIELD), whose control takes the
// focus; an empty message and no field when the rule may be saved.
struct RuleProblem {
    std::string message;
    rt::NameConstant field = nullptr;
};
RuleProblem check_rule(const MapRule& rule);
// The package form's own check: "Empty Package Id" for an empty id.
std::string check_package(const std::string& packid);

// Whether another rule of the package already replaces the field of the
// import file (case and trailing blanks aside). `own_recno` is the record
// of the rule being changed (0 for a new rule): a hit on it is no clash.
// An empty field clashes with nothing. The table's order and record are
// given back.
bool import_field_taken(DBFSERVER& filemap, const MapRule& rule, long own_recno);

// Writes the rule: a new row when `append`, else into the current row.
// The rule is checked first (its own check, then the clash with another
// rule of the package); the answer is what stopped it, or empty when it
// was written.
std::string save_rule(DBFSERVER& filemap, const MapRule& rule, bool append);

// Deletes every rule of the package, whole through the undo log: the number
// deleted, or why none was (then every rule stays), in the words that
// follow "was not deleted: " ("a rule of it is in use on another station";
// "FILEMAP.DBF: the index does not fit the table; run Indexing" when the
// rules cannot all be read or removed; a disk full; the change log that
// could not be written).
struct PackageDeletion {
    long deleted = 0;
    std::string refusal;  // "" when the rules were deleted
};
PackageDeletion delete_package(DBFSERVER& filemap, const std::string& packid);

}  // namespace purchimport
