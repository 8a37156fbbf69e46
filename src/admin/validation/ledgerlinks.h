// The ledger-link repairs. A ledger line of GRLEDGER is addressed by series
// (3 characters), voucher number (6) and item number (2); the bill links of
// LINK, the bill lines of receipts (RCDTL2) and of post-dated cheques
// (PDCDTL) point at ledger lines by that triple, and GLLINK keeps each
// line's links packed in one text.
//
// - The rebuild (UPDATEGLLINK) adds the LINK rows of every line whose
//   packed links LINK lacks altogether.
// - The re-pointing (UPDATELINK, UPDATERCDTL2, UPDATEPDC) gives a damaged
//   pointer (voucher number beginning with a blank, item number empty or
//   above code 127) the sound line of the same series, date, account,
//   reference number and amount (or, failing that, the first of the same
//   series, date, account and reference number), which takes the broken
//   line's linked amount; a pointer that cannot be re-pointed and has no
//   item number is marked with two characters of code 127.
//
// Each holds the maintenance lock and writes through the undo log. The
// match goes through a look-up built in memory from one walk of the
// ledger, so no tag is added to the ledger's index file.
#pragma once

#include <string>
#include <vector>

namespace validation {

// One link: the owner line and the line it settles, with the amount.
struct LinkRow {
    std::string series, voucher, item;                      // owner
    std::string linked_series, linked_voucher, linked_item;  // settled
    double amount = 0;
};

// The links packed in a GLLINKDATA text, owned by the triple given.
std::vector<LinkRow> unpack_links(const std::string& data, const std::string& series, const std::string& voucher,
                                  const std::string& item);

// GETGLLINKVHR with a line: that line's links from GLLINK appended to rows.
void line_links(const std::string& series, const std::string& voucher, const std::string& item,
                std::vector<LinkRow>& rows);

struct LinkRepair {
    bool done = false;
    long changed = 0;  // rows added, re-pointed or marked
    long marked = 0;
    long failed = 0;    // link rows the rebuild could not add
    std::string error;  // why nothing was changed (said already)
};

// UPDATEGLLINK: the LINK rows rebuilt from GLLINK; "Link Updated" at the
// end, with the count of rows added (or that nothing needed adding).
LinkRepair rebuild_links();

enum class Pointers { Link, ReceiptBills, ChequeBills };
// UPDATELINK, UPDATERCDTL2, UPDATEPDC: the damaged pointers of the table
// re-pointed, and (with `mark`) the ones left unrepairable marked; a box
// counts them, except inside core::SilentRepairs.
LinkRepair repoint(Pointers which, bool mark = true);

}  // namespace validation
