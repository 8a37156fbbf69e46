// The first edition's invoice export and import layouts: sale-invoice
// headers of the four kinds (SIEXPORT, S2EXPORT, TOEXPORT, CMEXPORT), credit
// and debit note lines and headers (CDEXPORT, CD2EXPORT, CHEXPORT,
// CH2EXPORT), batches (BHEXPORT, EXBHEXPO), purchase and transfer-in
// headers, stock lines and products (PEXPORT, TIEXPORT, STEXPORT, PDEXPORT),
// and the remark kept per invoice (CSVMSG). Each keeps its tags in its own
// index file. The distributor, third and transfer-out kinds' headers, the
// note headers' and the stock ledger's copies (SIEXPORT, S2EXPORT, TOEXPORT,
// CHEXPORT, CH2EXPORT, STEXPORT) are declared beside their working tables
// (kn-documents/invoice.cpp, kn-stock/notes.cpp, stock.cpp) over the same
// columns; the others repeat the layout of the working table of their kind
// with widths of their own.
#pragma once

#include "core/dbfserver.h"
#include "core/pdbfserver.h"
#include "tables/common/party.h"
#include "tables/exchange/exports.names.h"

class SIEXPORT : public DBFSERVER {
    RT_CLASS(SIEXPORT)
    RT_ACCESS(SIHDRDISC)
public:
    // The combined header discount: the three header discounts applied one
    // after the other, each to what the earlier ones left.
    double SIHDRDISC();
};

class S2EXPORT : public DBFSERVER {
    RT_CLASS(S2EXPORT)
    RT_ACCESS(SIHDRDISC)
public:
    // The combined header discount: the three header discounts applied one
    // after the other, each to what the earlier ones left.
    double SIHDRDISC();
};

class TOEXPORT : public DBFSERVER {
    RT_CLASS(TOEXPORT)
    RT_ACCESS(SIHDRDISC)
public:
    // The combined header discount: the three header discounts applied one
    // after the other, each to what the earlier ones left.
    double SIHDRDISC();
};

// CMEXPORT: stored names begin with CM; code reaches them by the SI names.
class CMEXPORT : public DBFSERVER {
    RT_CLASS(CMEXPORT)
    RT_ACCESS(SIHDRDISC)
public:
    // The combined header discount: the three header discounts applied one
    // after the other, each to what the earlier ones left.
    double SIHDRDISC();
};

// The note-line layouts: the remark column's caption, and the decimals of
// the amount and price, follow the settings.
class CDEXPORT : public DBFSERVER {
    RT_CLASS(CDEXPORT)
    RT_ACCESS(FIELDDESC)
    RT_METHOD(ALLCRDRNOARRAYOFINVOICE)
public:
    rt::Value FIELDDESC();
    rt::Array fielddesc() override { return rows_of(FIELDDESC()); }
    // ALLCRDRNOARRAYOFINVOICE(series, number, sub-series): the keys (series +
    // sub-series + number in six digits) of the notes adjusted in the sale
    // invoice, each once, in the order first met.
    rt::Array ALLCRDRNOARRAYOFINVOICE(const rt::Value& series, const rt::Value& no, const rt::Value& sub);
};

class CD2EXPORT : public DBFSERVER {
    RT_CLASS(CD2EXPORT)
    RT_ACCESS(FIELDDESC)
public:
    rt::Value FIELDDESC();
    rt::Array fielddesc() override { return rows_of(FIELDDESC()); }
};

class CHEXPORT : public DBFSERVER {
    RT_CLASS(CHEXPORT)
};

class CH2EXPORT : public DBFSERVER {
    RT_CLASS(CH2EXPORT)
};

class BHEXPORT : public DBFSERVER {
    RT_CLASS(BHEXPORT)
};

class EXBHEXPO : public BHEXPORT {
    RT_CLASS(EXBHEXPO)
};

class PEXPORT : public DBFSERVER {
    RT_CLASS(PEXPORT)
};

class TIEXPORT : public DBFSERVER {
    RT_CLASS(TIEXPORT)
};

class STEXPORT : public DBFSERVER {
    RT_CLASS(STEXPORT)
};

class PDEXPORT : public DBFSERVER {
    RT_CLASS(PDEXPORT)
};

// SUEXPORT: the supplier master's fields and tags on a file of its own.
class SUEXPORT : public SUPPLIER {
    RT_CLASS(SUEXPORT)
};

class CSVMSG : public PDBFSERVER {
    RT_CLASS(CSVMSG)
    RT_METHOD(POSTCHANGE)
public:
    rt::Value POSTCHANGE(rt::Args a);
};
