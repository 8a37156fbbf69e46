// Post-dated cheques as the books keep them: a cheque row in PDCHDR, one
// row per settled bill in PDCDTL, and one bill link per bill row keyed by
// the cheque line (series + entry number of six digits + line item), which
// reserves that amount of the bill (its ledger line's GLLINKED). Saving,
// deleting and cancelling a cheque change those tables whole or not at all
// (accounts/bank/undolog.h), and a cheque never reserves more of a bill
// than the bill has pending. Each row written is reported as the fault step
// "cheque row" (platform/runtime/faultstep.h) for the kill trials.
#pragma once

#include <string>
#include <vector>

#include "core/dbfserverfwd.h"
#include "core/undolog.h"
#include "platform/runtime/object.h"

namespace accounts::bank {

using core::UndoLog;

// +1 for cheques received ("Rp"), -1 for every other series.
int side_factor(const std::string& series);
// The cheque line's key part: series + entry number of six digits.
std::string cheque_key(const std::string& series, double number);
// The cheque row where `header` stands holds its number and no party: a new
// cheque's save under way (or cut short, until its rollback takes the row
// out), which no walk of the cheques takes for a cheque.
bool claim_only(DBFSERVER& header);

// One bill a cheque settles: the pending-bill row's values.
struct ChequeBill {
    std::string series, voucher, item;  // the bill's ledger line
    rt::Value date;
    double due = 0, amount = 0;
    std::string ref;
    double bill_no = 0;
    double received = 0, rebate = 0, interest = 0;  // signed as the bill-detail form sets them
    bool selected = true;
};

// The cheque's own row.
struct Cheque {
    std::string series = "Rp ";
    double number = 0;
    rt::Value date;
    std::string account;
    double amount = 0;
    std::string cheque_no;
    rt::Value cheque_date;
    std::string bank;
    std::string type = "B";
    double rebate = 0, interest = 0;
    bool presented = false;
};

// A cheque as a window or list read it: the row it stood on and what the
// row held then. A write that names it refuses ("The cheque was changed or
// removed at another station: ...") when that row is no longer the cheque
// read: deleted (its number perhaps given to a new cheque since, on another
// row), cancelled, deposited or changed meanwhile.
struct ChequeRead {
    long row = 0;
    Cheque cheque;
    std::string voucher;  // the deposit's voucher the row names (PDCGLVTSR + PDCGLVHNO)
};
// The cheque where `header` stands, as its row holds it now.
ChequeRead read_cheque(DBFSERVER& header);

// Writes the cheque into the header table's current row (appended or
// locked by the caller; the row is committed, and unlocked once the save is
// whole) and, with
// `bills_too`, its selected bills as further lines: their PDCDTL rows,
// each bill's GLLINKED and its link. An issued cheque marks its cheque
// leaf in the register. `header_appended`: the caller appended the row for
// this save (it is taken out again when the save is refused). FALSE with
// the message in `error` when a bill would be reserved beyond what it has
// pending, is no longer in the ledger or a row cannot be locked: nothing is
// written then; nor when the row is not the cheque `read` (the saved cheque
// the caller's window read; none for a row it appended for this save).
bool post_cheque(DBFSERVER& header, bool header_appended, const Cheque& c, const std::vector<ChequeBill>& bills,
                 bool bills_too, const ChequeRead* read, std::string* error);
// The same on a new PDCHDR row (the number must be free in its series),
// which takes its number first and is held locked to the save's end.
bool save_new_cheque(const Cheque& c, const std::vector<ChequeBill>& bills, std::string* error);
// Removes the cheque's lines, gives each bill back what its link reserved,
// releases an issued cheque's leaf and deletes the cheque row, the row held
// locked from the start. FALSE with the message when a row cannot be locked
// or the cheque is presented ("Can Not Delete ,Entry Exist"): nothing changed.
bool delete_cheque(const std::string& series, double number, std::string* error);
// The same for the cheque row where `header` stands (the entry form's row,
// which it holds locked), which must be the cheque `read`; TRUE, with
// nothing changed, when that row was deleted meanwhile.
bool delete_cheque_at(DBFSERVER& header, const ChequeRead& read, std::string* error);
// Cancels the cheque: its party becomes "CANCL", its cheque number and date
// empty, its lines and their links go and each bill gets back exactly what
// the cheque's link held; links of the bills to other documents stay. An
// issued cheque's leaf is freed. "PDC Already Canceled" for a cancelled one.
bool cancel_cheque(const std::string& series, double number, std::string* error);
// The same for the cheque `read` (a list's row), refused when its row is no
// longer that cheque.
bool cancel_cheque(const ChequeRead& read, std::string* error);
// Marks (release FALSE) or frees (release TRUE) the cheque leaf of an
// issued cheque in the register CHQISSUE; nothing when it is not there.
void update_cheque_register(UndoLog* log, const Cheque& c, bool release);

}  // namespace accounts::bank

// ACCOUNTPNAME(code, station by reference): the account's print name; its
// station into the reference.
std::string ACCOUNTPNAME(const rt::Value& code, rt::Value* station = nullptr);
