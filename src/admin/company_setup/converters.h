// The converters of older second-edition tables: each copies the rows of one
// old table (or a pair) into the current tables under their current field
// names and puts the old table aside, so that it runs once; see
// convertkit.h for the journal that makes a run whole or absent and the
// report. Every converter answers TRUE; the company-open check calls each
// only while its old table is in the company folder.
#pragma once

#include <string>

namespace company_setup {

// Product-side masters.
bool UPDATEDATAINNEWGROUP();    // "C_GROUP.DBF" into GROUP
bool UPDATEDATAINNEWPRODUCT();  // "C_PD1MST.DBF" into PRODUCT
bool UPDATEDATAINNEWBATCH();    // "C_BATCH.DBF" into BATCH
bool UPDATEDATAINNEWGENMAST();  // "C_GENMST.DBF" into GENMAST
bool UPDATEDATAINNEWTAX();      // "C_TAXMST.DBF" into TAXTYPE
bool UPDATEDATAINPDCAT();       // "C_PDTYPE.DBF" into CATMST
// Party and sales masters.
bool UPDATEDATAINNEWCUSTOMER();  // "C_CUMST.DBF" into CUSTOMER
bool UPDATEDATAINNEWSUPPLIER();  // "C_SUPMST.DBF" into SUPPLIER
bool ADDDATATOCOUNTER();         // "C_Counter.DBF" into C_COUNT
bool UPDATEDATAINNEWPERFORMA();  // "C_PerDtl.DBF" into PERDTL
bool UPDATEDATAINKNDISCOUNT();   // "C_DICMST.DBF" into DISCMAS
bool UPDATEDATAINKNSCHEME();     // "C_CSCHMS.DBF" into SCHMAS

// Sales documents: orders, packing slips with their net amounts, invoices
// (TRUE when an invoice line was moved and the invoices re-posted), and
// the master updates that follow the invoices.
bool UPDATEDATAINKNSALEORDER();
bool UPDATEDATAINKNPACKING();
bool UPDATEPACKINGNETAMT();
bool UPDATEDATAINKNINVOICE();
bool UPDATEBATCHTABLE();
bool UPDATECUSTOMER();
bool UPDATEGROUP();

// Returns, notes and receipts, the removal of their old postings and the
// completion of the party masters.
bool UPDATEDATAINKNSRETURN();
bool UPDATEDATAINKNRECEIPT();
bool DELETEFROMGRLEDGER();
bool UPDATEPARTYDATA();

// The repair of sales lines without their invoice header: each gets a
// header of the placeholder patient "MISSING HEAD" and is posted.
bool CREATEHEADERFILES();
// A time text in 24-hour form ("01:05:10 PM" gives "13:05:10 PM").
std::string MYTIME(const std::string& time);

}  // namespace company_setup
