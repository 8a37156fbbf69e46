// The conversion of post-dated cheques into vouchers: one voucher per
// cheque (bank, party, rebate and interest lines), its header, the cheque's
// bill links moved onto the voucher's party line and the cheque marked
// presented.
//
// A cheque's conversion is all or nothing, also when the process dies half
// way. Its PDCHDR row stays locked while it is converted and first names
// the voucher (PDCGLVTSR, PDCGLVHNO, PDCGLISNO) with PDCPRESENT still
// FALSE; the voucher's lines are written whole by the ledger writer; the
// header, the links and the presented mark follow. A row that names a
// voucher but is not presented, and that nobody holds locked, belongs to a
// conversion that was cut short (or to a removal of the voucher in voucher
// entry, which marks its cheque so before it moves the links back):
// finish_cut_short_conversions() completes it when the voucher's lines are
// there under a header naming the cheque and otherwise takes the voucher's
// name off the row again, so the cheque is pending with its links. A write
// that fails on the way (a full disk, passed over as handled) stops the
// cheque the same way: refused before its voucher stands (the claim's
// header out again, or the row left naming it while the header cannot go
// yet), and after it left to that finishing, which the clerk is told the
// next opening completes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace accounts::pdc {

// One row of the cheque selection (the six values the selection rows carry).
struct Selection {
    std::string account;  // the party (PDCACISNO)
    bool selected = true;
    long entry = 0;  // PDCSEQNO
    bool presented = false;
    double amount = 0;  // the amount to convert
    std::string bank;   // the bank account of the voucher
    long row = 0;       // the cheque's row as the list read it (0: not known)
};

Selection selection_of(const rt::Value& row);
rt::Value row_of(const Selection& s);

struct Settings {
    std::string pdc_series;  // "Rp " deposit, "Ip " clearing
    std::string vt_series;   // the vouchers' series
    rt::Value date;          // the posting date
    std::string rebate_ac, interest_ac;
};

// +1 for cheques received, -1 for cheques issued.
int side_factor(const std::string& pdc_series);
// The entry number as references and links write it: six characters,
// "-" and five digits for a negative number.
std::string entry_text(long n);
// The cheque's key in PDCHDR and PDCDTL: series + entry number in six digits.
std::string cheque_key(const std::string& pdc_series, long n);

struct Outcome {
    std::vector<std::string> numbers;   // "series-number" of each voucher written
    std::vector<long> entries;          // the entry numbers converted
    std::vector<std::string> problems;  // cheques passed over, one text each
};

// Reserves a voucher number of the series (0: none could be had); frees a
// reservation once the voucher is written (used TRUE) or not (FALSE).
using Reserve = std::function<long()>;
using Release = std::function<void(long number, bool used)>;

// Converts every selected, not presented row in order (see the top of this
// file). A row without a bank account, whose cheque is not found, is held by
// another station or was presented meanwhile, or for which no number can be
// reserved, is passed over with a problem text; nothing of it is written.
Outcome convert(const Settings& s, const std::vector<Selection>& rows, const Reserve& reserve, const Release& release);

// Completes or undoes the conversions whose process died (see above); the
// number of cheques dealt with.
int finish_cut_short_conversions();
// The same when a company is made current (after the ledger's own
// journals): nothing when the company keeps no cheques.
int finish_cut_short_conversions_on_opening();

}  // namespace accounts::pdc
