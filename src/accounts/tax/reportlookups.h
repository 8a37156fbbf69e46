// The tax lookups the VAT forms and registers call on their report by name:
// a party's TIN, a tax type's item description, rates and schedule numbers
// for the forms, a principal's print alias, the accounts of the tax types,
// the rate rows of a kind of tax type, the quantity of an invoice in the VAT
// classes, and the selection lists of every principal's tax types. Each
// opens the table it reads and closes it again; a key not found gives blank
// or zero results (and the setting's default where there is one).
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace rt {
class Class;
}

namespace accounts::taxlookups {

std::string customer_tin(const rt::Value& code);
std::string supplier_tin(const rt::Value& code);
// TXITEMDESC of the tax type, else the COMMODITY setting.
std::string item_description(const rt::Value& tax_type);
// TXRSTRATE of the tax type (0 when it is not found).
double rate(const rt::Value& tax_type);
// TXSCHNO, else the VATSCHNAME setting; TXSCHSRNO, else VATSCHSRNO.
rt::Value schedule_no(const rt::Value& tax_type);
rt::Value schedule_serial(const rt::Value& tax_type);
double surcharge_rate(const rt::Value& tax_type);
// The principal's alias when the company keeps several principals and the
// code is found; nothing otherwise.
bool print_alias(const rt::Value& principal, std::string& alias);
// {TXSEQNO, TXPOSTAC, TXTAXAC, TXFLAG} of every tax type whose flag is one
// of the flag letters, appended to rows.
void tax_accounts(const std::string& flags, rt::Array& rows);
// {0, 0, 0, "rate%", "", "VAT"/"MRP"/""} of every tax type of the flag whose
// second code character is one of the kind letters.
rt::Array rate_rows(const std::string& flag, const std::string& kinds);
// The charged quantities of one invoice's stock lines of the VAT classes of
// the transaction type ("PI" purchases, "SI" sales; nothing for others).
double invoice_quantity(const std::string& principal, const std::string& letter, const rt::Value& number,
                        const std::string& type, const std::string& series);
// The six selection lists of every principal's tax types (sales display
// and rows, others' display and rows, rated display and rows).
void tax_type_lists(rt::Array (&lists)[6]);

// The report base's methods GETCUTIN, GETSUTIN, GETTXITEM, GETTXRATE,
// GETTXSCH, GETTXSCHSRNO, GETSCRATE, CODETOPRINT, GETTAXAC, TAXELEARRAY,
// GETTOTINVQTY and GETTAXTYPEARRVAT added to the class; results by
// reference as the report code passes them. A method the class has already
// is left as it is.
void add_report_lookups(const rt::Class& report_class);

}  // namespace accounts::taxlookups
