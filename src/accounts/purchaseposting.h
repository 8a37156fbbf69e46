// Re-posting of the first edition's purchase invoices ("P") and
// transfer-in documents ("I") of a date range and the chosen series: each
// document's taxes worked out again from its stock lines and the supplier
// notes adjusted in it, its stock lines re-dated, its voucher rebuilt.
// Beside it the routines that open the purchase and note re-postings; the
// parameter window PURCHPOST is in accounts/windows/postings.
#pragma once

#include <string>

#include "platform/runtime/object.h"

namespace accounts {

struct PurchaseReposting {
    std::string letter = "P";  // "P" or "I"
    rt::Value from{}, to{};
    rt::Value edit_voucher{};  // TRUE: nothing is done while vouchers are editable
    // The series, {series} rows, and their ranges, {series, ticked,
    // location} rows; with a parameter window and one series kept the
    // user picks them, else the default series is added.
    rt::Array series{}, series_ranges{};
    bool direct = true;  // a direct run says nothing at its end
    rt::Value owner{};  // the parameter window, NIL for a direct run
};
bool repost_purchases(PurchaseReposting& r);
// The last date a re-posting offers: the company's end date, or the
// financial year's.
rt::Value default_repost_upto(const rt::Value& from);

}  // namespace accounts

// PURCHASEPOST(letter, direct, from, up-to, edit-voucher flag, series) and
// CRDRREPOST(letter, direct, from, up-to, series): the window shown, or the
// run made at once for one series.
rt::Value PURCHASEPOST(rt::Args a);
rt::Value CRDRREPOST(rt::Args a);
// The re-posting commands of the purchase kinds: refused while purchase
// vouchers may be edited by hand ("P", "I", "t"), else the window of the kind.
bool repost_command(const std::string& letter);
