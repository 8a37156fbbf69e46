// C_NOTE: the free-text remark of a second-edition document (series,
// invoice series, invoice number), kept in consecutive records of 80
// characters. Its upgrade carries invoice numbers over from the older
// layout that kept them as text.
#pragma once

#include "core/dbfserver.h"
#include "tables/qx-masters/note.names.h"

class C_NOTE : public DBFSERVER {
    RT_CLASS(C_NOTE)
    RT_METHOD(GETNOTE, UPDATENOTE, PRECHANGE, POSTCHANGE)
public:
    // (series, invoice series, invoice number): the remark, 80 characters a
    // record; 80 blanks when the document has none.
    std::string GETNOTE(const rt::Value& series, const rt::Value& inv_series, const rt::Value& number);
    // (series, invoice series, invoice number, text): replaces the remark,
    // reusing the document's records, appending or deleting the rest.
    rt::Value UPDATENOTE(const rt::Value& series, const rt::Value& inv_series, const rt::Value& number,
                         const rt::Value& text);
    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};
