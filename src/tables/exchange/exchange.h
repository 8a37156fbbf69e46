// The exchange tables of the second edition: the files of the head office's
// purchase transfer (invoice headers EXPIHDR, lines EXSTOCK, products
// EXPDMST), the retail product's document export (LPEXPO, one row per
// value), the column links of suppliers' exports (COLLINK) and the sale
// invoice export layout (EXINVHDR, EXINVDTL); and the retail product's own
// shapes of purchase headers, stock lines and note lines (PIHDRLP, STOCKLP,
// CNDTLLP), whose captions are the column ids of its export.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/exchange/exchange.names.h"

class EXPIHDR : public DBFSERVER {
    RT_CLASS(EXPIHDR)
    RT_ACCESS(PARTYCD, INVSSR, INVSEQNO)
    RT_METHOD(PRECHANGE, POSTCHANGE)
public:
    // The names through which code that handles several kinds of invoice
    // header reads and writes the party, series and number.
    rt::Value PARTYCD();
    rt::Value SET_PARTYCD(const rt::Value& v);
    rt::Value INVSSR();
    rt::Value SET_INVSSR(const rt::Value& v);
    rt::Value INVSEQNO();
    rt::Value SET_INVSEQNO(const rt::Value& v);

    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

class EXSTOCK : public DBFSERVER {
    RT_CLASS(EXSTOCK)
    RT_METHOD(PRECHANGE, POSTCHANGE)
public:
    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

class EXPDMST : public DBFSERVER {
    RT_CLASS(EXPDMST)
    RT_ACCESS(FIELDDESC)
    RT_METHOD(POSTCHANGE)
public:
    rt::Value FIELDDESC();
    rt::Array fielddesc() override { return rows_of(FIELDDESC()); }
    rt::Value POSTCHANGE(rt::Args a);
};

class LPEXPO : public DBFSERVER {
    RT_CLASS(LPEXPO)
};

class COLLINK : public DBFSERVER {
    RT_CLASS(COLLINK)
};

class EXINVHDR : public DBFSERVER {
    RT_CLASS(EXINVHDR)
};

class EXINVDTL : public DBFSERVER {
    RT_CLASS(EXINVDTL)
};

class PIHDRLP : public DBFSERVER {
    RT_CLASS(PIHDRLP)
};

// STOCKLP: the discount-type columns only when discount types are edited,
// the extra line column (captioned as the settings name it) only when it
// has a width.
class STOCKLP : public DBFSERVER {
    RT_CLASS(STOCKLP)
    RT_ACCESS(FIELDDESC)
public:
    rt::Value FIELDDESC();
    rt::Array fielddesc() override { return rows_of(FIELDDESC()); }
};

class CNDTLLP : public DBFSERVER {
    RT_CLASS(CNDTLLP)
};
