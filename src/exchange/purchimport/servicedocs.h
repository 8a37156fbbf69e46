// Purchase documents that reached the company through the online ordering
// service: the lines the service program wrote into INV_DTL and nobody has
// verified yet (the order book's verified lines, series "PORD", aside), one
// document per series, number and supplier. The supplier is named by its
// code at the service (SUPCODE), which the supplier master keeps in ESUP.
//
// Importing them goes as the document export's import does
// (docpurchase.h): the documents become bills, the sender's product codes
// mapping rows, and write_bills writes each bill whole or not at all, the
// lines of its document marked verified in the same unit, so that a
// document written is offered no more, whatever stops the run.
#pragma once

#include <string>
#include <vector>

#include "exchange/purchimport/docpurchase.h"

namespace purchimport {

struct ServiceDocument {
    std::string series, number;  // as the service wrote them, trimmed
    std::string supplier;        // the supplier's service code, trimmed
    std::string supplier_name;   // as the service wrote it
    rt::Value date, due;
    int lines = 0;
    double amount = 0;          // the document's net amount
    std::vector<long> records;  // its lines in INV_DTL
};

// The documents of the lines not verified, in the order of their first
// line; none when the company has no INV_DTL. `problem` says why the table
// could not be read.
std::vector<ServiceDocument> pending_service_documents(std::string& problem);

// The own supplier (SUCODE) whose service code is `service`, the code
// whole; empty when none.
std::string supplier_of_service_code(const std::string& service);

// The bill number a document is booked under: its series and number
// ("SI/101"), so that two documents of one supplier with the same number
// in different series are two bills; the number alone when it has no
// series.
std::string service_bill_number(const ServiceDocument& d);

// The documents as bills, every head ticked: the head {BILLNO (the
// service bill number), BILLDT, DUEDT, NETAMT}, the lines {PDCD, PDNAME,
// PACKING, BHNO, EXPIRY, TOTQTY1, SCHBASEQTY, SCHFREEQTY, RATE, MRP,
// CONVFACTOR, DISCRT}; free goods are added to the quantity and given as
// the line's scheme.
Bills service_bills(const std::vector<const ServiceDocument*>& documents);

// One document written as write_bills writes a bill, its lines marked
// verified in the bill's own unit of the undo log. Decided under the
// import's lock: a document whose lines are verified already (another
// station imported it meanwhile) is passed over as there already; so is
// one whose bill is there already (written by a run that stopped before
// it marked the lines), and its lines are marked verified now.
WriteOutcome write_service_document(const WriteRequest& r, const ServiceDocument& d, const rt::Array& mapping);

// The mapping rows of the bills' codes not in `mapping` yet: {code, name,
// packing, own code, own name, "", service code}, the own product from the
// link of `own_supplier` when there is one.
void collect_service_products(const Bills& bills, const std::string& service, const std::string& own_supplier,
                              rt::Array& mapping);

// The lines of the documents marked verified; empty when all were, else
// the documents not marked and why.
std::vector<std::string> mark_verified(const std::vector<const ServiceDocument*>& documents);

}  // namespace purchimport
