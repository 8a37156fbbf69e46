// The default data of a new first-edition company: CREATEKNDATA, run by the
// company-open checks when the company has no accounts or the principal no
// products (and from the main window's command of the same name), adds
// what is missing and never deletes: the seeds of the other areas, the
// default accounts, the tax types, series and voucher types, the purchase
// types and the import format. ACNAMEPOST writes one account of the chart.
// The main window answers CREATEKNDATA (add_setup_commands, register.h).
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace company_setup {

// ACNAMEPOST(account table or NIL, code, name, group, station, credit days, print name).
void ACNAMEPOST(const rt::Value& table, const rt::Value& code, const rt::Value& name, const rt::Value& group,
                const rt::Value& station, const rt::Value& days, const rt::Value& print_name);

// CREATEKNDATA(show = TRUE): TRUE; with show, "Master Data Information" /
// "Completed" at the end.
bool CREATEKNDATA(const rt::Value& show = {});

// The default product categories and the first invoice-lock row of the
// current principal; only what is missing is added.
bool CREATEPDCATAGORY();
// The built-in interchange-CSV import format "MRWL FORMAT", when missing.
bool CREATEMRWLFORMAT();

// The voucher types of every principal, document kind and series (or of
// the one series given); existing ones keep their blocks and get their names.
void UPDATEVNTYPE(const rt::Value& only_series = {});
// Remarks without a sub-series get their document's series, else the
// default sale series.
void UPDNOTESR();

// A principal of the company: its code and its alias (trimmed).
struct Principal {
    std::string code, alias;
};
// The principals as GETPCOMPANYARRAY lists them; one {"1", ""} without
// that function.
std::vector<Principal> principal_list();

// The registers of every principal (only the missing ones, with their
// columns; found ones get their names again) and, into an empty format
// store, the default print-format names. The tables are open.
void seed_day_books(const rt::Value& bktype, const rt::Value& bkdetail);
void seed_print_formats(const rt::Value& format);

// Registers CREATEKNDATA, ACNAMEPOST, CREATEPDCATAGORY, CREATEMRWLFORMAT,
// UPDATEVNTYPE and UPDNOTESR with the runtime (register_setup() does).
void register_new_company();
void register_voucher_types();

}  // namespace company_setup
