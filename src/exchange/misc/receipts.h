// The receipts of a period for Tally, the outside accounting package: one
// import envelope per receipt, each holding one "Receipt" voucher with its
// ledger entries (the party's, rebate and interest of the first edition,
// and the cash or bank account's), written line by line (CR LF) to a file
// the caller has opened. The file has no declaration and no outer element:
// it is the envelopes one after the other, in Tally's import layout.
//
// Names and other texts are written as XML text: the code page 437 bytes
// of the tables in UTF-8, "&", "<" and ">" as references, so that the file
// is well-formed and Tally reads the names as they were typed.
//
// CHKSPLCHAR is the punctuation filter the party names go through.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace exchange_misc {

// The text without the punctuation and symbol characters 33-43, 45, 47,
// 58-64, 91-96 and 123-126, and without any Chr(26); the blank, the comma,
// the full stop, letters, digits, control characters and the 8-bit
// characters stay, in their order.
std::string CHKSPLCHAR(const rt::Value& text);

// EXPTALLYRECEIPT(from, to, file handle): writes the receipts dated from
// `from` to `to` (both included) for the edition running (second edition:
// CEXPTALLYRECEIPT, else UEXPTALLYRECEIPT). The tables are opened shared
// and only read. False when a line could not be written whole.
bool EXPTALLYRECEIPT(const rt::Value& from, const rt::Value& to, int handle);
// The first edition's receipt entries (RCHDR, RCDTL1, RCDTL2).
bool UEXPTALLYRECEIPT(const rt::Value& from, const rt::Value& to, int handle);
// The second edition's receipts (C_RCHDR, C_RCDTL).
bool CEXPTALLYRECEIPT(const rt::Value& from, const rt::Value& to, int handle);

// The lines the two write, without their line ends.
std::vector<std::string> first_edition_receipt_lines(const rt::Value& from, const rt::Value& to);
std::vector<std::string> second_edition_receipt_lines(const rt::Value& from, const rt::Value& to);

}  // namespace exchange_misc
