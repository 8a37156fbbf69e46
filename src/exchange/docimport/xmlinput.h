// An exported document list that arrives as an XML data set (with its
// table description) made into a table beside it, for the exported
// document list to read.
#pragma once

#include <string>

#include "exchange/xml/xmlbase.h"

namespace docimport {

// IMPORTTOXML(table folder, XML folder, table name, structure, XML file):
// records the conversion in CONVERTXML.ini and reads the XML file of the
// XML folder into a table of the table folder, named by the file's table
// description (XMLBASE). The table name and the structure the caller
// offers are not the reader's to choose. Says how the read ended.
xmlset::XMLBASE::Outcome IMPORTTOXML(const std::string& table_folder, const std::string& xml_folder,
                                     const std::string& table_name, const rt::Array& structure,
                                     const std::string& xml_file);

// What a read tells the user: the records read and the table they went
// into, or what stopped it and where, and that no table was written.
std::string import_report(const xmlset::XMLBASE::Outcome& o, const std::string& xml_path);

}  // namespace docimport
