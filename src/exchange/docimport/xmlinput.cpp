/*
 * Runs one XML-to-table conversion through XMLBASE and words its outcome for the user. The outcome
 * of the read is what import_report turns into a message, together with a path its caller
 * supplies.
 */
#include "exchange/docimport/xmlinput.h"

#include "exchange/consolidation/transactions/xmlexport.h"
#include "platform/runtime/strfuncs.h"

namespace docimport {

xmlset::XMLBASE::Outcome IMPORTTOXML(const std::string& table_folder, const std::string& xml_folder, const std::string&,
                                     const rt::Array&, const std::string& xml_file) {
    consolidation::PUTINISTRING("XMLConvert", "ConvType", "CONVERTXML.ini", "1");
    rt::Ref<xmlset::XMLBASE> x(new xmlset::XMLBASE());
    x->INIT({rt::Value(table_folder), rt::Value(xml_folder), rt::Value(), rt::Value(rt::alltrim(xml_file))});
    x->CCONVTYPE = "2";
    x->READPAGE({});
    x->CLOSE({});
    return x->outcome();
}

std::string import_report(const xmlset::XMLBASE::Outcome& o, const std::string& xml_path) {
    if (o.done)
        return "Completed\r\n" + std::to_string(o.records) + " record(s) of " + xml_path + " read into " + o.file;
    std::string where;
    // The place is given only for a line above 0, so a problem without a position ends after its
    // own text.
    if (o.line > 0) where = " (line " + std::to_string(o.line) + ", column " + std::to_string(o.column) + ")";
    return xml_path + ": " + o.problem + where + "\r\nNo table was written.";
}

}  // namespace docimport
