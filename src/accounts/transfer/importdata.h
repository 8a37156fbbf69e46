// The import from another company of the company list (as a rule last
// year's): the checks of the source, the confirmation and the operation of
// each kind of data, run from an ImportRequest; the renumbering of
// imported bills (NEWVHNOTOIMPORT, GETGLISNO). Its parameter dialog
// IMPORTDATA and the main window's sixteen import commands are in
// accounts/windows/transfer/importdata.h.
//
// Source tables are opened shared and read-only in the source folder, so a
// source company another station works in is read under its shared locks.
// Every operation holds the company's maintenance lock for its whole run
// (core/maintlock.h): it is refused, with a box naming the tool that runs,
// while another station's maintenance tool or import runs or documents are
// open for entry. Every operation writes the current company through one undo log: it is
// written whole or, when it fails or its process dies half way, not at all
// (the log left behind is rolled back by the next operation and when the
// company is opened). Rows whose key the current company has already are
// left as they are; those that differ from the source are listed at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/order.h"
#include "platform/runtime/value.h"

namespace accounts::transfer {

// One import as its dialog gathered it.
struct ImportRequest {
    // The kind: "A" accounts, "S" schedules, "V" voucher types, "B" day
    // books, "N" narrations, "D" addresses, "E" areas, "T" stations, "R"
    // regions, "L" localities, "O" opening balances, "I" input VAT credit,
    // "K" bank reconciliation, "P" pending bills, "C" post-dated cheques,
    // "X" the opening-difference check.
    std::string kind{};
    rt::Value folder{};                 // the source company's folder
    rt::Value schedule = rt::Value(0);  // "A", "S": the (master) schedule, 0 for all
    rt::Value from{}, upto{};           // "P": the bills' dates; "I", "K": upto is the closing date
    rt::Value series{};                 // "P": the voucher type's series
    // "C": the end of the question's title (the dialog's status line as it
    // stands: the command's caption).
    std::string cheques_title = "Post Dated Cheques";
    // The owner of the series picker; none: the main window.
    std::optional<rt::Value> owner{};
    // The dialog's status line; the program's status bar is told too.
    std::function<void(const std::string&)> status{};
    // Closes the dialog once an operation that ends it has ended.
    std::function<void()> close{};
    // The keys of the last operation that the current company had already
    // with other contents (left unchanged), as "code name".
    std::vector<std::string> clashes{};
};

// The question of the request's kind, then its operation; FALSE when the
// user says no ("A" and "S" ask nothing).
bool run_import(ImportRequest& r);

// The operations, each without its question.
bool import_accounts(ImportRequest& r);
bool import_schedules(ImportRequest& r);
bool import_voucher_types(ImportRequest& r);
bool import_narrations(ImportRequest& r);
bool import_day_books(ImportRequest& r);
bool import_vat_credit(ImportRequest& r);
bool import_bank_lines(ImportRequest& r);
// The rows of a named list (addresses, areas, stations, regions,
// localities) whose key the current company lacks.
bool import_named_rows(ImportRequest& r, const rt::Value& cls, const core::Order& tag, const rt::Value& key_field);
bool import_opening_balances(ImportRequest& r);
bool import_pending_bills(ImportRequest& r);
bool import_cheques(ImportRequest& r);
// The opening bills of every balance-sheet account rebuilt from last
// year's ledger by spreading its closing balance over its latest bills
// of the series the user picks.
bool carry_outstanding(ImportRequest& r);
bool check_opening_differences(ImportRequest& r);

// The company list's row of a code (the list in the program's folder): the
// folder of its data, "" when there is none; its code into found_code.
std::string company_folder(const std::string& code, std::string* found_code);

}  // namespace accounts::transfer

// One blank followed by the last five characters of the voucher number.
std::string NEWVHNOTOIMPORT(const rt::Value& number);
// The item number of an imported line: unchanged below code 128, else its
// first character moved down by 100 + the last digit of the year the
// line's financial year begins in.
std::string GETGLISNO(const rt::Value& date, const rt::Value& item);
