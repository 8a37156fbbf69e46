/*
 * Turns one work table into an XML data set by taking an XMLBASE object through INIT, OPENDBF,
 * CREATEPAGE and CLOSE in that order, after noting the conversion in an INI file; success or
 * failure is read from the object's outcome at the end.
 */
#include "exchange/consolidation/transactions/xmlexport.h"

#include "platform/os/config.h"
#include "platform/os/ini.h"
#include "platform/runtime/strfuncs.h"

namespace consolidation {

bool PUTINISTRING(const std::string& section, const std::string& key, const std::string& file,
                  const std::string& value) {
    // A name without a slash, backslash or colon is bare: "CONVERTXML.ini" goes to the Windows
    // folder, "C:\X.ini" is used as given.
    const bool bare = file.find_first_of("\\/:") == std::string::npos;
    return static_cast<bool>(
        os::write_profile_string(bare ? os::windows_dir() + "\\" + file : file, section, key, value));
}

xmlset::XMLBASE::Outcome EXPORTTOXML(const std::string& source_folder, const std::string& xml_folder,
                                     const std::string& table, const rt::Array& structure,
                                     const std::string& xml_name) {
    PUTINISTRING("XMLConvert", "ConvType", "CONVERTXML.ini", "1");
    rt::Ref<xmlset::XMLBASE> x(new xmlset::XMLBASE());
    x->INIT({rt::Value(source_folder), rt::Value(xml_folder), rt::Value(rt::alltrim(table) + ".Dbf"),
             rt::Value(rt::alltrim(xml_name) + ".xml")});
    x->CCONVTYPE = "1";
    x->OPENDBF({rt::Value(structure)});
    x->CREATEPAGE({});
    x->CLOSE({});
    return x->outcome();
}

}  // namespace consolidation
