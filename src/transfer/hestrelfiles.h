// The Hestrel manufacturer export's files: for a period the transaction
// files "Sales.TXT", "Inventory.TXT" and "Disteffe.TXT" or the scheme file
// "OrdSche.TXT", and the master files "SalesTeam.TXT", "Routmast.TXT" and
// "Custmast.TXT" (the windows that ask for them are
// transfer/windows/hestrel.h). The files are plain text, fields of fixed
// widths right-aligned and joined by TAB, lines ended by CR LF. A run
// writes its files under working names and gives them their names only
// when all of them are complete; a run that stops (a table that cannot be
// read, a failed write) says why and leaves the folder as it was.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "core/order.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

namespace transfer {

// The day of the year (1 January = 1; every fourth year has 29 days in
// February), and the week of the year: weeks run Sunday to Saturday, week 1
// holds 1 January. 0 for the empty date.
int GETDAYOFYEAR(int32_t day);
int WEEKOFYEAR(int32_t day);

namespace hestrel {

// A kind of sale invoice the month's files read: its header table and date
// order, the letter its rows carry in the files, and the setting whose text
// names it in the progress window.
struct InvoiceKind {
    rt::NameConstant header;
    core::Order order;
    const char* letter;
    rt::NameConstant caption;
};
// The cash memos, the sales invoices and the second invoices, in the order
// the files read them.
std::span<const InvoiceKind> invoice_kinds();

// A text right-aligned in the width with the fill in front, or cut to its
// first characters; its tabs and line breaks written as blanks.
std::string field(const std::string& text, size_t width, char fill = ' ');
// The same field added to the end of a line.
void append_field(std::string& line, std::string_view text, size_t width, char fill = ' ');
// The stockist-code field: trimmed, upper case, "0" in front to 10, cut to 10.
std::string stockist_field(const std::string& code);
// YYYYMM, YYYYMMDD and YYYYMMWW of a date.
std::string month_text(int32_t day);
std::string date_text(int32_t day);
std::string week_text(int32_t day);

// The same field written at `to`, which has room for `width` characters;
// the end of what was written. A tab or a line break in a name would split
// its line or shift the fields after it.
inline char* put_field(char* to, std::string_view given, size_t width, char fill = ' ') {
    const std::string_view text = given.substr(0, std::min(given.size(), width));
    const size_t pad = width - text.size();
    std::memset(to, fill, pad);
    to += pad;
    std::memcpy(to, text.data(), text.size());
    // Eight bytes at a time: whether any is below 14 (a tab or line break
    // may be there); only then each byte looked at.
    bool control = false;
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, text.data() + i, 8);
        if ((w - 0x0E0E0E0E0E0E0E0EULL) & ~w & 0x8080808080808080ULL) {
            control = true;
            break;
        }
    }
    for (; !control && i < text.size(); ++i) control = static_cast<unsigned char>(text[i]) < 14;
    if (control)
        for (size_t k = 0; k < text.size(); ++k)
            if (to[k] == '\t' || to[k] == '\r' || to[k] == '\n') to[k] = ' ';
    return to + text.size();
}

}  // namespace hestrel

// A Hestrel run's entries, read in place (the export window's fields): the
// period and the folder. Each run answers whether its files were written.
struct HestrelExport {
    const rt::Value& DATEFROM;
    const rt::Value& DATEUPTO;
    const std::string& PATH;
    // The period's sales, inventory and distributor-effectiveness files.
    bool export_transaction();
    // The period's scheme file.
    bool export_scheme();
    // The sales-team, route and customer files.
    bool export_master_data();
};

}  // namespace transfer
