// The five tables of a stored query: its header QRYMAST, the files it reads
// QRYFILES (one row per level), its result columns QRYDTL, its prompts
// QRYPARAM and its long texts QRYNOTE (the variable list, the click-event
// script and the column scripts, cut into 255-character pieces). The query
// code, padded to six characters, is the only link between them.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "designer/query/tables.names.h"

class QRYMAST : public DBFSERVER {
    RT_CLASS(QRYMAST)
};

class QRYFILES : public DBFSERVER {
    RT_CLASS(QRYFILES)
public:
    std::string INDEXFILENAME() const override { return "QRYFILEDTL.CDX"; }
};

class QRYDTL : public DBFSERVER {
    RT_CLASS(QRYDTL)
};

class QRYPARAM : public DBFSERVER {
    RT_CLASS(QRYPARAM)
};

class QRYNOTE : public DBFSERVER {
    RT_CLASS(QRYNOTE)
    RT_METHOD(GETNOTE, UPDATENOTE)
public:
    // (code, kind, number): the text stored under them, its pieces joined
    // with the blanks at either end of each piece trimmed; 255 blanks when
    // nothing is stored. The table is in tag "Qry_No".
    std::string GETNOTE(const rt::Value& code, const rt::Value& kind, const rt::Value& level);
    // (code, kind, number, text, old number): the text stored under the
    // number, replacing the one under the old number (the number itself when
    // the old one is missing or 0), piece by piece in place; a blank text
    // removes every piece. FALSE when a piece could not be appended.
    bool UPDATENOTE(rt::Args a);
};

namespace designer {

// The key of a text in QRYNOTE: the code padded to six, the kind and the
// number as three digits.
std::string note_key(const std::string& code, const std::string& kind, long level);

}  // namespace designer
