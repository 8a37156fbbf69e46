// The consolidation's hand-over of work tables to the head office as XML
// data sets, and the INI key both XML conversions record.
#pragma once

#include <string>

#include "exchange/xml/xmlbase.h"

namespace consolidation {

// Writes one key of an INI file; a file named without a folder is the
// Windows folder's. TRUE when written.
bool PUTINISTRING(const std::string& section, const std::string& key, const std::string& file,
                  const std::string& value);

// EXPORTTOXML(source folder, XML folder, work table, structure, XML name):
// the work table (its name + ".Dbf" in the source folder) written as the
// XML data set XML name + ".xml" of the XML folder, one element per row
// named by the table, one per field of the structure (the fields of the
// table in its order: element names from the structure, values from the
// table by position). CONVERTXML.ini records the conversion first. Says
// how the write ended: a table that cannot be opened, a file that cannot
// be written or a value XML cannot carry leaves the earlier file as it was.
xmlset::XMLBASE::Outcome EXPORTTOXML(const std::string& source_folder, const std::string& xml_folder,
                                     const std::string& table, const rt::Array& structure, const std::string& xml_name);

}  // namespace consolidation
