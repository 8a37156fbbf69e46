// The default formats of the trade documents: the wholesale invoice of both
// editions (FORMAT:CREATECMFMT), the first edition's sales invoice of the
// distribution and transfer-out series (FORMAT:CREATESIFMT), the order form
// and the sales order (FORMAT:CREATEFMTORD, FORMAT:CREATEFMTSORD), the
// scheme circular (FORMAT:CREATEFMTSCH) and the stock location transfer
// (FORMAT:CREATESTKLOCFMT).
//
// Each writer is a method of the format table, sent while the table stands
// on the master row of the format being created; it fills the format array
// that CREATEFMT declared, piece by piece, and answers TRUE.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/value.h"

class FORMAT;

namespace formats {

// Enters the writers above as methods of the format table.
void register_trade_formats();

namespace tradeformats {

rt::Value CREATECMFMT(FORMAT& table, rt::Args a);
rt::Value CREATESIFMT(FORMAT& table, rt::Args a);
rt::Value CREATEFMTORD(FORMAT& table, rt::Args a);
rt::Value CREATEFMTSORD(FORMAT& table, rt::Args a);
rt::Value CREATEFMTSCH(FORMAT& table, rt::Args a);
rt::Value CREATESTKLOCFMT(FORMAT& table, rt::Args a);

// One block of the format array: each call writes one piece, closed with
// carriage return and line feed (a piece ending in ";" continues in the
// next piece of the block).
class Block {
public:
    explicit Block(std::string name) : name_(std::move(name)) {}
    void operator()(std::string_view piece) const;
    // Writes the text as given, without a line end.
    void raw(std::string_view text) const;

private:
    std::string name_;
};

// Whether the master row the table stands on is of pre-printed stationery
// (FMTLINEINO not 0).
bool pre_printed(FORMAT& table);

// The invoice kind of an invoice format, asked in the combo box over the
// main window ("Invoice Format"): "I" INVOICE, "V" VAT INVOICE, "M" MRP
// INVOICE. Leaving the box answers "I", an empty answer is "V". The label
// is 80 wide and `label_height` high.
std::string ask_invoice_kind(int label_height);

// The commented example of the sales-return section that the invoice
// formats carry in SiRetHLine, SiRetDtl and SiRetFLine; its first line is
// the note given.
void write_return_example(std::string_view note);

}  // namespace tradeformats

}  // namespace formats
