// The transaction consolidation's shared state and its work files.
//
// A branch sends its data to the head office through ten flat work tables
// in the company folder (M1 accounts, M2 patients, M3 document headers, M4
// doctors, M5 products (never filled), M6 customers or vendors, T1 stock
// lines and T1Temp its opening-stock copy, T2 ledger amounts, T3 tax
// codes), each turned into an XML data set for a stored procedure of the
// head office. Their layouts are declared once here: the tables are
// created from them and the structure servers the XML export takes its
// element names from declare the same columns in the same order.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace consolidation {

// The branch id: the last two characters of the trimmed code (ISNO) of the
// current company.
std::string branch_id();
// The opening date: the day before the financial year's first (STARTFY).
rt::Value opening_date();
// The folder of the run's XML files, with its final backslash, and its
// making (TRUE when it is there afterwards).
std::string xml_folder();
bool make_xml_folder();

// The work tables in the order they are created.
const std::vector<std::string>& work_tables();
// A work table's layout, {name, type, width, decimals} per field in file
// order ("T1" and "T1Temp" alike, the batch field B as wide as BHNOWIDTH
// says now); empty for a name that is none.
rt::Array work_structure(const std::string& table);

// CREATEFILES: the ten tables made new and empty in the default folder.
// "" when all were made, else which could not be and why.
std::string CREATEFILES();
// DELETEFILES: the work tables but T1Temp, their ".Imp" copies and the
// run's XML files (each name followed by the branch id and ".xml").
void DELETEFILES();
// The names the run gives its XML files, before the branch id.
const std::vector<std::string>& xml_names();

}  // namespace consolidation
