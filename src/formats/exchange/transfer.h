// The transfer of old format descriptions into a new format table. Before
// formats lived in the format table, each document type's layout was an old
// text format file, found through other records: the first edition's table
// of format descriptions (FmtDesc.Dbf, one per principal in multi-principal
// use) or the saved print settings (".REP" files) of its printing windows;
// the second edition's ".REP" files and pairs of saved arrays. Each old
// format becomes a new format: a master row with the next free number, and
// its lines converted from the old file (textimport.h). Formats already in
// the table are not touched.
#pragma once

#include <string>

#include "formats/exchange/transfer.names.h"
#include "platform/runtime/object.h"

// The first edition's transfer.
class TRANSFERFORMATDESC : public rt::Object {
    RT_CLASS(TRANSFERFORMATDESC)
    RT_IVAR(OFORMAT)
    RT_METHOD(INIT, START, TRANSFERDESC)
public:
    rt::Value OFORMAT;

    rt::Value INIT(rt::Args a);
    rt::Value START(rt::Args a);
    // TRANSFERDESC(.REP file, description, document type, format file, kind
    // text, from the description table).
    rt::Value TRANSFERDESC(rt::Args a);
};

// The second edition's transfer.
class CTRANSFERFORMATDESC : public rt::Object {
    RT_CLASS(CTRANSFERFORMATDESC)
    RT_IVAR(OFORMAT, MDESCARR, MFILEARR)
    RT_METHOD(INIT, START, TRANSFERDESC, TRANSFERARRDESC, UPDATEFMTDESC)
public:
    rt::Value OFORMAT;
    rt::Array MDESCARR;
    rt::Array MFILEARR;

    rt::Value INIT(rt::Args a);
    rt::Value START(rt::Args a);
    // TRANSFERDESC(.REP file, caption, document type).
    rt::Value TRANSFERDESC(rt::Args a);
    // TRANSFERARRDESC(description array file, file-name array file,
    // document type, .REP file).
    rt::Value TRANSFERARRDESC(rt::Args a);
    // UPDATEFMTDESC(document type): the collected entries as formats.
    rt::Value UPDATEFMTDESC(rt::Args a);
};

namespace formats::exchange {

// The document type of a code of the old description table: a code ending
// in "S", "C", "A" or "O" is an invoice ("SI"), one ending in "K" a packing
// slip ("PK"); others stay.
std::string old_description_type(const std::string& code);

}  // namespace formats::exchange
