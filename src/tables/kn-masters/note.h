// The first edition's document remarks NOTE (kept per principal): a remark
// of any length as consecutive rows of 80 characters under the document's
// series, sub-series and number.
#pragma once

#include <string>

#include "core/pdbfserver.h"
#include "tables/kn-masters/note.names.h"

class NOTE : public PDBFSERVER {
    RT_CLASS(NOTE)
    RT_METHOD(POSTCHANGE, GETNOTE, UPDATENOTE)
public:
    // The remark of a document (series, number, sub-series): its rows of
    // 80 characters joined; 80 blanks when it has none.
    std::string GETNOTE(const rt::Value& series, const rt::Value& number, const rt::Value& sub_series);
    // Stores the text as the document's remark: its rows rewritten, surplus
    // ones deleted, further ones appended (committed at once). The rows it
    // rewrites or deletes are written as they stand: the caller holds the
    // table for itself or has locked them, and commits them.
    void UPDATENOTE(const rt::Value& series, const rt::Value& number, const rt::Value& text,
                    const rt::Value& sub_series);
    rt::Value POSTCHANGE(rt::Args a);

private:
    bool row_of_document(const rt::Value& series, const rt::Value& number, const rt::Value& sub_series);
};
