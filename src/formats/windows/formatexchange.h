// The windows of the format exchange (formats/exchange/exformat.h runs
// what they ask for): the export window of the format lists, a parameter
// data window "Export Format" over the list (EXPORTFORMAT, its OK
// EXPORTUPDATEPARAM, EXPORTSTART, and the text export's GETBLOCKID and
// GETONEBLOCK, entered into a list's class by add_list_exchange_methods),
// and the import window, the class IMPORTFORMAT, the event target of a
// parameter data window "Import Format" it opens.
#pragma once

#include <cstdint>
#include <string>

#include "formats/lookups.h"
#include "formats/windows/formatexchange.names.h"
#include "platform/runtime/object.h"

// The import of a format from an exchange table or an old text format
// file, on a parameter data window "Import Format".
class IMPORTFORMAT : public rt::Object {
    RT_CLASS(IMPORTFORMAT)
    RT_IVAR(OWNER, OPARAMWINDOW, MFILENAME, MFMTDESC, MFORMATTYPE, MFMTSR, MFMTID, BLOCKSARRAY)
    RT_METHOD(INIT, SHOW, PUSHOKBUTTON, TBSLEVALID_MFMTDESC)
public:
    rt::Value OWNER;
    rt::Value OPARAMWINDOW;
    std::string MFILENAME;
    std::string MFMTDESC;
    std::string MFORMATTYPE;
    std::string MFMTSR;
    int32_t MFMTID = 0;
    rt::Array BLOCKSARRAY;
    // The lookup edit of the "Import As" row and the format list it opens
    // (null: a plain edit).
    rt::NameConstant description_lookup = formats::format_lookup(formats::FormatBook::Print).edit;
    rt::NameConstant description_list = formats::format_lookup(formats::FormatBook::Print).list;
    // A text file goes in as an accounts format (IMPORTTEXTFORMATAC).
    bool accounts_text = false;

    // INIT(owner).
    rt::Value INIT(rt::Args a);
    // Draws the rows and shows the window (which returns at once).
    rt::Value SHOW(rt::Args a);
    // The window's OK: FALSE keeps it open.
    bool PUSHOKBUTTON(const rt::Value& window);
    // The chosen format's master row gives the target.
    rt::Value TBSLEVALID_MFMTDESC(rt::Args a);
};

namespace formats_windows {

// Adds EXPORTFORMAT, EXPORTUPDATEPARAM, EXPORTSTART, GETBLOCKID, GETONEBLOCK
// and IMPORTFORMAT to a format list's class. The list keeps the folder
// and file name in its MPATH and MFILENAME and the window in OPARAMWINDOW;
// the format is its server's current row.
void add_list_exchange_methods(rt::Class& list_class);

}  // namespace formats_windows
