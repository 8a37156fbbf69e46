// The bills of one account still outstanding on a date, for formats and
// reports that print an account's unpaid bills or their ageing. Format
// lines call them by name ("PrintOsDtl", "PrintOsDtlWin", "OsAgeingArray");
// register_bill_functions enters them.
//
// The walk: the account's latest ledger line is found with one seek (order
// GL_AC, the key just past the account), and the lines are read back from
// there, newest first, never more than the account's own lines. Lines dated
// after the date are taken off the account's current balance, which leaves
// its balance at the end of the date. Each earlier line counts with its
// open amount (amount + link + linked; the links counted as of the date
// when later lines exist). Two ideas of outstanding:
//   - link based: every line that links have not settled;
//   - balance only: the balance is explained by the newest lines on its own
//     side (a debit balance by debit lines), the oldest of them counting only
//     with what the balance still covers; the walk stops when it is used up.
//
// Amounts are signed as in the ledger (below zero a debit). Tables the
// caller hands over get their order and record back; pending window events
// run after every ledger line.
#pragma once

#include "platform/runtime/value.h"

namespace formats {

// PRINTOSDTL(ledger, account, links, mode, @balance, @rows, series filter,
// date, totals, call back, block, ageing, thresholds, balance only, minimum
// age, minimum amount): the ledger (GRLEDGER) in order GL_AC, the account
// (ACCOUNT) on the account, the links (LINK, order LINKD_SR). The balance
// comes back as the account's balance on the date less the due amount of
// every line taken; rows as a new array.
//   mode 1: each line taken adds its due amount to totals[N+1] and its bill
//     amount to totals[N+2] (N the number of thresholds when ageing, else
//     0); with ageing a line goes to the first threshold (day counts,
//     highest first) its age reaches, adding to totals[bucket], and a line
//     that reaches none is left out; with call back the block gets (rows,
//     absolute due, bucket).
//   other modes: a line at least the minimum age old and with an absolute
//     due amount of at least the minimum amount adds to totals[1] and [2]
//     and appends its 41-character text row to rows (reference 9, blank,
//     date 10, bill amount "99999999.99", due "9999999.99"); every line
//     passing the tests reduces the balance, listed or not.
// TRUE when a line was taken or listed.
rt::Value PRINTOSDTL(rt::Args a);

// PRINTOSDTLWIN(ledger, account, links, mode, @balance, @rows, series
// filter, date, call back, block, ageing, buckets, balance only, minimum
// age, minimum amount, age reference, -, @post-dated, @discount): the same
// walk, for formats that lay out their own columns. Each line examined
// gives back its post-dated cheque amount (links from "Rp " and "Ip ") and
// the invoice discount read from its narration (GETDISCAMT). Without later
// lines a line's linked amount leaves its post-dated cheques out (they have
// not settled it yet). Ages count from the bill date when the age reference
// is "GLDATE", else from the due date (GLPRNDUEDATE); NIL takes the
// setting REPAGEINGBYDATE.
//   mode 1 or 3: each line taken goes to the first bucket ({day count,
//     ...}, highest first) its age reaches when ageing (none: left out),
//     and the block gets (rows, absolute due, bucket, due, absolute
//     post-dated amount, discount).
//   other modes: rows get {reference for display, date, absolute bill,
//     absolute due, bill, due, GLREFVNO, GLVTSERIES, absolute post-dated
//     amount, discount} for the lines old and large enough.
// TRUE when a line was taken or listed.
rt::Value PRINTOSDTLWIN(rt::Args a);

// OSAGEINGARRAY(account code, date, balance only = TRUE, day counts =
// "121,91,61,31,0", @bucket 1 .. @bucket 5, @total due, @total bill): the
// ageing of a debit balance as rows of 11 texts: a heading, one row per
// bill (oldest first, an "Op. Bal. " row first for a debit the bills do not
// explain), a total row; its own tables, read only. The bucket totals and
// the total due are signed, the total bill amount absolute. An empty array
// when there is nothing to age (no account, no debit balance).
rt::Value OSAGEINGARRAY(rt::Args a);

// Enters the functions above under the names stored text calls them by.
void register_bill_functions();

}  // namespace formats
