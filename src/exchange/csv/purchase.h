// The first edition's purchase documents as interchange CSV files: purchase
// orders (file XA000012.CSV, "KNORDER" numbers), purchase invoices and
// transfers in (PA000012.CSV, IA000012.CSV) and purchase challans
// (pPA000012.CSV), each name led by the principal's prefix, with the first
// edition's columns (the supplier's station, the tax type's flags and rates,
// the batch's prices; the orders' line references). When asked, each file
// is mailed to the document's supplier: the mail is queued only once its
// file is written, so no supplier is sent a mail without its document.
#pragma once

#include <string>
#include <vector>

#include "exchange/csv/export.h"

namespace csvexport {

struct PurchaseRequest {
    std::string type = "O";     // "O" purchase order, "P" purchase invoice, "I" transfer in
    std::string series = "A";   // the series letter
    long first = 1, last = 999999;
    std::string folder;         // the export folder
    bool send_mail = false;     // queue each file to the supplier
    bool export_batch = true;   // write batch numbers (else ".")
};

struct PurchaseOutcome : ExportOutcome {
    std::vector<std::string> mailed;      // "file to address" of each queued mail
    std::vector<std::string> not_mailed;  // documents whose mail was not queued because the file was not written
};

// The series the writers use: with several series per document type the
// one asked for; otherwise "A" for orders and challans, the type letter for
// invoices and transfers in.
std::string purchase_series(const std::string& type, const std::string& asked, bool challan = false);

// The folder given a trailing backslash when it lacks one.
std::string with_backslash(const std::string& folder);

// The writers; each completes the request's folder and series as it uses
// them. The status bar shows each document and is cleared at the end.
PurchaseOutcome export_purchase_orders(PurchaseRequest& r);
PurchaseOutcome export_purchase_invoices(PurchaseRequest& r);  // "P" and "I"
PurchaseOutcome export_purchase_challans(PurchaseRequest& r);

}  // namespace csvexport
