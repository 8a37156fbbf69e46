// The first edition's VAT work data (VATHDR, one row per document, with its
// tax lines VATDTL, one per tax type) rebuilt for a period: the report
// base's KNTRNDATATOVATHDR, which asks for the series of each kind, keeps
// the choice in "VatFrmSR.REP", empties the period and runs the builders;
// the builders of sale invoices (UPDVATSIDATA), of purchase invoices and
// transfer-ins (UPDVATPIDATA) and of credit and debit notes
// (UPDVATCRDRDATA), the last two matched against the document's own ledger
// lines; and the accounts of the tax types of a kind (GETTAXAC).
#pragma once

#include "platform/runtime/object.h"

namespace accounts {

// KNTRNDATATOVATHDR(first date, last date, ask sales, ask purchases, ask
// sales returns, ask purchase returns, surcharge as tax = FALSE, -, build)
// added to the report base class; a method it has already is left alone.
// FALSE when the work file is held by another station (told in a box,
// nothing saved), else TRUE.
void add_vat_work_methods(const rt::Class& report_base);

}  // namespace accounts

// UPDVATSIDATA(first date, last date, series list, -, include non-posted,
// surcharge as tax): a row per sale invoice (of each VAT and MRP part of a
// split invoice) of the listed series with its tax per tax type worked out
// again from its stock lines and adjusted note lines. TRUE.
bool UPDVATSIDATA(rt::Args a);
// UPDVATPIDATA(first date, last date, series list, -, include non-posted,
// surcharge as tax): a row per purchase invoice and transfer-in, each tax
// type's goods value and tax capped by what its voucher posted to the tax
// type's accounts, and what the voucher holds beyond them added back. TRUE.
bool UPDVATPIDATA(rt::Args a);
// UPDVATCRDRDATA(first date, last date, series list, -, surcharge as tax):
// a row per posted note with a tax line per tax type and rate, and an "SC" /
// "PC" row per invoice its sales VAT lines refer to. TRUE.
bool UPDVATCRDRDATA(rt::Args a);
// GETTAXAC(kinds, rows): {TXSEQNO, TXPOSTAC, TXTAXAC, TXFLAG} appended to
// rows for every tax type whose TXFLAG occurs in kinds, in table order.
bool GETTAXAC(const rt::Value& kinds, rt::Array& rows);
