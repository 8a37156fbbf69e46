// The rows of the transaction grids of the inquiry windows, held in memory:
// STSERVER (one row per past line of a product: a sale, purchase, return,
// packing slip, note or history line) and PDLINKARRAYSERVER (a supplier's
// products paired with the firm's own), and the builder that turns one
// line of a first-edition transaction table into a row or a text line.
#pragma once

#include "platform/gui/arrayserver.h"
#include "trade/inquiry/rows.names.h"

namespace trade {

// UPDATEDATA takes 26 arguments in a fixed order (append flag, series
// letter, entry number, date, kind text, product code, product name and
// pack, batch, charged, free and replacement quantity, rate, amount,
// discount text, net discount, extra reference, party code and name, box
// size, tax type, MRP, scheme and lot discount, document series, number and
// date); every array the builder fills answers it.
class STSERVER : public gui::BARRAYSERVER {
    RT_CLASS(STSERVER)
    RT_METHOD(INIT, UPDATEDATA)
public:
    rt::Value INIT(rt::Args a) override;
    // Writing STDISCTPR fills it on the left with blanks to 8 characters.
    rt::Value NOIVARPUT(rt::Symbol name, const rt::Value& v) override;
    rt::Value UPDATEDATA(rt::Args a);
};

// The rows of the last-transactions grid: the columns it shows first, then
// the rest of a transaction row; UPDATEDATA as STSERVER's (writes to the
// columns it does not carry are dropped).
class LASTTRNARRSERVER : public STSERVER {
    RT_CLASS(LASTTRNARRSERVER)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

// GETLASTSIPIDTL(party, product (full width), -, rows, kind SALES or
// PURCHASE): the latest sale or purchase lines of the product (of the
// party, or of any party when ANYCUST / ANYSUP is on) into rows, newest
// first, at most four; from the stock history when the ledger gives fewer
// than three. The texts array handed to the builder (empty with rows).
rt::Array GETLASTSIPIDTL(rt::Args a);

// Rows of seven character fields; asked for an order it keeps the rows in
// the order they were added.
class PDLINKARRAYSERVER : public gui::BARRAYSERVER {
    RT_CLASS(PDLINKARRAYSERVER)
    RT_METHOD(INIT, SETORDER)
public:
    rt::Value INIT(rt::Args a) override;
    bool SETORDER(rt::Args a);
};

// KNFILLSTARRSERVER, by name _FILLSTARRSERVER (kind, rows, texts, line, product code, product name,
// pack, amount, extra reference, stock table, party code, party name):
// kind "ST" (a STOCK line), "HI" (STHIST), "PK" (PACKING), "CD" (CRDRDTL)
// or "CD2" (CR2DTL). With rows given, one UPDATEDATA of the rows; without,
// one text line added to texts (a new array when none is given). Any other
// kind writes nothing. TRUE.
bool KNFILLSTARRSERVER(rt::Args a);

// Text mode's line of the positioned line, for the caller that keeps texts.
std::string transaction_text(rt::Args a);

}  // namespace trade
