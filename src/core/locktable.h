// The locks of a company folder in one place: every turn, lock and hold a
// station takes beside the others, the file and byte it lives at, its rank,
// and who takes it. The code that takes a lock reads its file and byte from
// here; the tests that set each recount beside each writer of what it sums
// read their pairs from here; a test counts the places in the sources that
// take a turn against the takers listed, so that a writer added without its
// row fails.
//
// The rank is the order of taking: a process that holds a lock takes only
// locks of a higher rank, so that no two stations each hold what the other
// waits for. The checked build (VRQ_CHECKED) asserts it at every take it
// watches (`tracked`), with these allowances:
//   - a lock the process holds already is kept, not taken again (a write
//     nested in another of the same voucher, a writer inside a recount of
//     its own process): only a take that locks is watched;
//   - `many`: several of the row at once (two vouchers' keys, the holds of
//     two entry windows);
//   - two takes may come inside a lock of a higher rank, as neither can
//     wait on a station that waits on it: a give-back of a dead writer's
//     work (core::Turn::Kind::GiveBack), which waits a few seconds at most
//     and leaves the work for the next one (the stock's give-back inside a
//     cheque write's change log), and a take only if free at once: the
//     maintenance lock and the document hold, always, and a voucher's key
//     or a day's turn so taken (the deposit's finish inside a voucher's
//     removal, a dead writer's voucher finished inside a day's run);
//   - `under_alone`: the row may be taken inside that turn held alone by the
//     same process (a recount that writes vouchers: their writers outside
//     wait at the turn's door, asked after each round whether to wait on).
// The number table and the rows of the tables are watched as they are
// held:
//   - the number table's shared open, which every station keeps from the
//     company's opening for its whole session, is outside the order
//     (everything else is taken inside it); held alone (a whole-company
//     writer, the first station's cleaning of it, a company opened alone)
//     it is watched, as a take tried once;
//   - the rows are the table layer's record and file locks of the
//     thread's shared handles (dbf::Table::rows_held_here), the number
//     table's among them (a claim's lock of the whole table, a window's
//     row): they come last, so that any other lock of this table taken
//     while a row is held stops the program, but for the two takes let in
//     below a higher lock above. The short locks of the table layer itself
//     (a table's header byte while it adds records, an index's, a memo's)
//     are bounded waits inside it and are not watched. The rows are
//     watched unless the environment sets VRQ_LOCK_ORDER_ROWS to "0".
//     A row is never kept past a failed write (a commit the disk refuses
//     lets its row go, and so does a voucher's write or removal refused
//     half way). The links window takes the balances' turn before its
//     form locks its link row (accounts/vouchers/billlinks.h,
//     link_write_turn): a document hold would not keep it apart from the
//     recounts that lock link rows without the maintenance lock (the
//     change of a voucher's number, the renumbering of a series, the
//     finish of a dead writer's voucher); inside the turn its adjustment
//     tries a voucher's key for a few seconds, never asking. A row taken
//     first by a writer holding the maintenance lock is let through (the
//     recounts that lock rows inside a turn held alone hold it too, but for
//     those three); a document hold lets no row through, as it does not
//     keep those three out.
//   - `RowsFirst`: an account's row, which the account window's Delete
//     locks before it tries the balances' turn alone to test the account's
//     use again: a recount holding the turn may lock account rows (a
//     voucher's number copied posts the copy, a dead writer's voucher
//     finished rebuilds its accounts' balances), but the deletion tries the
//     turn for a few seconds only, then refuses and lets the row go
//     (accounts/windows/masters/accountwindow.cpp).
//   - `RowsFirst`: a receipt's row, which the first edition's receipts'
//     re-posting locks as its claim on the receipt before the balances'
//     turn and the receipt's voucher key: every taker of a receipt's row
//     (the re-posting, the receipt window) takes it before those, and no
//     holder of the turn or of a voucher's key waits for one.
//   - `RowsFirst`: a cheque's row, which its writers lock before the
//     balances' turn and a voucher's key (a cheque saved, removed or
//     cancelled, a deposit of the cheques' list), where neither a document
//     hold nor the maintenance lock keeps them apart from the cheques'
//     re-posting, which locks cheque rows, their lines and links inside
//     that turn held alone. The re-posting waits for such a row a few
//     seconds at most and never asks (it refuses "could not be locked:
//     nothing was changed" and lets the turn go), so the writer waiting at
//     the turn's door for it goes on (accounts/bank/pdcrepost.cpp).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace core::locks {

enum class Id {
    NumberTable,
    Maintenance,
    Documents,
    PurchaseImport,
    ProductList,
    CashBookDay,
    PostingDay,
    VoucherKey,
    StockTurn,
    BalanceTurn,
    ChangeLog,
    Rows,
};

// How a taker holds a turn (core/turn.h): a writer shares it, a recount
// (or a deletion or merge that tests and removes inside it) holds it
// alone, a give-back of dead work shares it for a few seconds at most; a
// whole-company writer holds the number table alone (Alone), which the
// company's opening shares (Writer).
enum class Role { Writer, Recount, Deletion, Merge, GiveBack, Alone };

struct Taker {
    const char* name;
    Role role;
    const char* source;  // the file under src/ that takes it
    int sites;           // the places in that file that take it for this taker (0: through another's)
    // The family of tests that sets it beside the other side's takers (a
    // recount beside each writer, a writer beside each recount), or null.
    const char* trial;
};

struct Lock {
    Id id;
    const char* name;
    const char* file;  // in the company folder ("" : the table's own files)
    std::uint64_t byte;
    const char* bytes;  // what is locked at and past `byte`, in words
    int rank;
    bool tracked;
    bool many;
    // The turn this row may be taken inside when held alone by the process
    // (Id::Rows: none).
    Id under_alone;
    const char* takers_text;     // who takes it, in words
    std::span<const Taker> takers;  // named one by one for a turn
};

// The trials of the turns (the test families that read their pairs here).
inline constexpr const char* kBalanceTrial = "Recounts";
inline constexpr const char* kStockTrial = "StockRecounts";
inline constexpr const char* kDeletionTrial = "DeletionBesidePostings";
inline constexpr const char* kLateOpeningTrial = "LateOpening";

// Held alone through the table layer's exclusive open, asked for by
// GLOBALISUSEDBYOTHERNODE (the places counted are those calls); their
// trials open the company at another station at each step of each.
inline constexpr Taker kNumberTableTakers[] = {
    {"the company's opening", Role::Writer, "core/curcompany.cpp", 0, kLateOpeningTrial},
    {"the year closing", Role::Alone, "admin/closing/yearclosing.cpp", 1, kLateOpeningTrial},
    {"the finish of a year closing cut short", Role::Alone, "admin/closing/yearclosing.cpp", 1, nullptr},
    {"the second edition's year closing", Role::Alone, "admin/closing/qxrun.cpp", 1, kLateOpeningTrial},
    {"the repair of every principal", Role::Alone, "core/filesystem.cpp", 1, kLateOpeningTrial},
    {"the code change commands", Role::Alone, "accounts/windows/codecommands.cpp", 1, nullptr},
};

inline constexpr Taker kStockTakers[] = {
    // Recounts: the stock's quantities set from its lines, or the openings they start from.
    {"the balance validation", Role::Recount, "trade/validation/balances.cpp", 1, kStockTrial},
    {"the balance command's narrower validation", Role::Recount, "trade/validation/balances.cpp", 0, nullptr},
    {"the expired batches' validation", Role::Recount, "trade/validation/balances.cpp", 0, kStockTrial},
    {"one product's recount", Role::Recount, "trade/productinfo/revalidate.cpp", 1, kStockTrial},
    {"the rebuild of stock by location", Role::Recount, "tables/kn-stock/stklocbal.cpp", 1, kStockTrial},
    {"the import of last year's closing stock", Role::Recount, "admin/masters/openingimport.cpp", 1, nullptr},
    {"the give-back of a dead recount of stock", Role::Recount, "core/turn.cpp", 1, nullptr},
    // Deletions and merges: the usage test taken again and the removal.
    {"the master deletion's removal", Role::Deletion, "admin/masters/deletion.cpp", 1, nullptr},
    {"the product code change", Role::Merge, "exchange/purchimport/productcode.cpp", 1, nullptr},
    // Writers: what moves the stock with the lines it stands for.
    {"an import of bills", Role::Writer, "exchange/purchimport/docpurchase.cpp", 1, kStockTrial},
    {"an import's links and new batches", Role::Writer, "exchange/purchimport/docpurchase.cpp", 1, nullptr},
    {"an import of sales returns", Role::Writer, "exchange/docimport/docwrite.cpp", 1, nullptr},
    {"a stock transfer", Role::Writer, "trade/stocktransfer/stocktransfer.cpp", 1, kStockTrial},
    {"a move of stock by location", Role::Writer, "tables/kn-stock/location.cpp", 1, kStockTrial},
    {"a killed transfer put back", Role::GiveBack, "trade/stocktransfer/stocktransfer.cpp", 1, kStockTrial},
    {"a killed import given back", Role::GiveBack, "core/undolog.cpp", 1, kStockTrial},
    {"this station's own change tried again after a failed give-back", Role::GiveBack, "core/undolog.cpp", 1, nullptr},
};

inline constexpr Taker kBalanceTakers[] = {
    // Recounts: balances, link totals or links set from the ledger, or what was read of them written.
    {"the balance validation", Role::Recount, "accounts/bank/balvalid.cpp", 2, kBalanceTrial},
    {"the cheques' re-posting", Role::Recount, "accounts/bank/pdcrepost.cpp", 1, kBalanceTrial},
    {"the finish of a voucher whose writer died", Role::Recount, "accounts/journal.cpp", 1, nullptr},
    {"the link rebuild", Role::Recount, "admin/validation/ledgerlinks.cpp", 1, nullptr},
    {"the link pointer repairs", Role::Recount, "admin/validation/ledgerlinks.cpp", 1, nullptr},
    {"the fill of the link summaries", Role::Recount, "accounts/links.cpp", 1, kBalanceTrial},
    {"the voucher import", Role::Recount, "accounts/transfer/vouchertransfer.cpp", 1, nullptr},
    {"the change of a voucher's number", Role::Recount, "accounts/vouchers/numbertools.cpp", 2, nullptr},
    {"the renumbering of a series", Role::Recount, "accounts/vouchers/numbertools.cpp", 1, kBalanceTrial},
    {"the undo of a rewrite whose writer died", Role::Recount, "accounts/rewrite.cpp", 2, nullptr},
    // Deletions and merges.
    {"the account code merge", Role::Merge, "accounts/masters/codechange.cpp", 1, kBalanceTrial},
    {"the master deletion's removal", Role::Deletion, "admin/masters/deletion.cpp", 1, kDeletionTrial},
    {"the account form's deletion", Role::Deletion, "accounts/windows/masters/accountwindow.cpp", 1, nullptr},
    // Writers: what moves balances with their lines, or links with the totals they make.
    {"a voucher written again", Role::Writer, "accounts/ledgerpost.cpp", 1, kBalanceTrial},
    {"a voucher removed", Role::Writer, "accounts/ledgerpost.cpp", 1, kBalanceTrial},
    {"a posting of the day's sales", Role::Writer, "accounts/ledgerpost.cpp", 0, kDeletionTrial},
    {"a line's links taken off", Role::Writer, "accounts/links.cpp", 1, nullptr},
    {"a link saved, changed or removed in the links window", Role::Writer, "accounts/vouchers/billlinks.cpp", 1,
     nullptr},
    {"a cheque saved", Role::Writer, "accounts/bank/pdccheque.cpp", 2, kBalanceTrial},
    {"a cheque removed", Role::Writer, "accounts/bank/pdccheque.cpp", 2, kBalanceTrial},
    {"a cheque cancelled", Role::Writer, "accounts/bank/pdccheque.cpp", 1, kBalanceTrial},
    {"a cheque deposited", Role::Writer, "accounts/bank/pdcconvert.cpp", 1, kBalanceTrial},
    {"a deposit finished", Role::GiveBack, "accounts/bank/pdcconvert.cpp", 1, nullptr},
    {"a deposit's voucher removed", Role::Writer, "accounts/vouchers/entry.cpp", 1, kBalanceTrial},
    {"the receipts' re-posting", Role::Writer, "accounts/fereceipts.cpp", 2, nullptr},
    {"an opening balance set", Role::Writer, "accounts/masters/openingbills.cpp", 1, kBalanceTrial},
    {"the account form's save", Role::Writer, "accounts/windows/masters/accountwindow.cpp", 1, nullptr},
    {"an import of last year's data", Role::Writer, "accounts/transfer/importdata.cpp", 1, nullptr},
    {"the opening balances carried forward from last year's accounts", Role::Writer,
     "accounts/transfer/opbalance.cpp", 3, nullptr},
    {"the patients' openings imported with their accounts", Role::Writer, "admin/closing/openings.cpp", 1, nullptr},
    {"a killed cheque save rolled back", Role::GiveBack, "accounts/register.cpp", 1, kBalanceTrial},
};

inline constexpr Lock kLocks[] = {
    {Id::NumberTable, "the number table", "GLOBAL.DBF", 2147483647,
     "the table's open mode (the file's flock and this byte): shared by every station from its opening, "
     "alone by a whole-company writer",
     10, true, false, Id::Rows,
     "shared: the company's opening (core/curcompany.h), held for the session; alone: the year closings of both "
     "editions, the repairs and the code change commands, which a station opening the company meanwhile is "
     "refused beside (core/globaltable.h, GLOBALHELDALONE)",
     kNumberTableTakers},
    {Id::Maintenance, "the maintenance lock", "MAINTAIN.LCK", 0x40000000,
     "this byte alone, and the documents' byte after it alone; the holder's station and task at the file's start",
     20, true, false, Id::Rows,
     "every maintenance tool for its whole run (core/maintlock.h, core/maintrun.h): the validations, the "
     "repostings, the repairs, the bulk updates, the master deletions and code changes; taken once, never "
     "waited for",
     {}},
    {Id::Documents, "the document hold", "MAINTAIN.LCK", 0x40000001,
     "the documents' byte shared (the maintenance lock holds it alone)", 21, true, true, Id::Rows,
     "every window that enters or edits documents while it is open for entry (core/maintlock.h, "
     "ui/framework/form.h); taken once, never waited for",
     {}},
    {Id::PurchaseImport, "the purchase import's lock", "PURCHIMP.LCK", 0x40000000,
     "this byte alone; the holder's station at the file's start", 30, true, false, Id::Rows,
     "a purchase import of bills, from documents or the head office (exchange/purchimport/stocklines.h, "
     "ImportLock), waited for as a record is",
     {}},
    {Id::ProductList, "the product list writers' turn", "<table>.LCK", 0,
     "this byte alone, of the file beside the product table", 35, true, false, Id::Rows,
     "the product list's writes (trade/productmasters/productwrite.cpp), from before they look for a dead run's "
     "journal until their own is gone",
     {}},
    {Id::CashBookDay, "the cash book's turn", "CASHBOOK.LCK", 0, "the whole file (flock) alone", 40, true, false,
     Id::Rows, "a cash-book entry saved or removed (accounts/cashbook/cashbook.h), for about 15 s at most", {}},
    {Id::PostingDay, "a day's posting turn", "LEDGER.LCK", 0,
     "one byte below 0x7FFFFFFF for each day, as a voucher's key (of the series \"\\x01PD\")", 50, true, false,
     Id::Rows,
     "a run that posts or removes a day's documents in the ledger (the sales posting by day and bill by bill, "
     "the cash memos, their removal: accounts/ledgerpost.h, PostingDay); the finish of a dead writer's voucher, "
     "only when no other station holds it",
     {}},
    {Id::VoucherKey, "a voucher's key", "LEDGER.LCK", 0,
     "one byte below 0x7FFFFFFF for each series and number (their hash)", 60, true, true, Id::BalanceTurn,
     "every write and removal of a voucher (LEDGERPOST, DELETEGLVOUCHER, the cash book's day, bill links, the "
     "cheque return, the deposit's finish, LINKLEDDEL: accounts/ledgerpost.h, VoucherLock); inside the "
     "balances' turn held alone, the voucher import and the undo of a rewrite post and remove vouchers each "
     "under its key",
     {}},
    {Id::StockTurn, "the stock's turn", "STOCK.LCK", 0x7FFFFFFF,
     "the door at this byte and the turn at the next: writers share both, a recount holds both alone",
     70, true, false, Id::Rows, "the stock's recounts alone, its writers shared (core/turn.h, StockTurn)",
     kStockTakers},
    {Id::BalanceTurn, "the balances' turn", "LEDGER.LCK", 0x7FFFFFFF,
     "the door at this byte and the turn at the next, past every voucher key's byte: writers share both, a "
     "recount holds both alone",
     80, true, false, Id::Rows,
     "the ledger's recounts alone, the writers of balances and links shared (accounts/ledgerpost.h, BalanceTurn)",
     kBalanceTakers},
    {Id::ChangeLog, "a change log's claim", "<log>", 0, "the whole file of the log (flock) alone", 90, false, false,
     Id::Rows,
     "every writer over the change log (core/undolog.h) and the posting and rewrite journals (accounts/journal.h, "
     "accounts/rewrite.h): each its own file, claimed once and never waited for; a recovery claims a dead "
     "writer's",
     {}},
    {Id::Rows, "the rows", "", 1000000000,
     "the table layer's record, header and index bytes (platform/dbf/files.h)", 100, true, true, Id::Rows,
     "every writer, last, inside everything above", {}},
};

constexpr const Lock& lock(Id id) {
    for (const Lock& l : kLocks)
        if (l.id == id) return l;
    return kLocks[0];
}

// Stations of earlier builds share the folder and take these bytes: a row's
// file and byte stay as they are.
static_assert(lock(Id::Maintenance).byte == 0x40000000 && lock(Id::Documents).byte == 0x40000001);
static_assert(lock(Id::PurchaseImport).byte == 0x40000000 && lock(Id::ProductList).byte == 0);
static_assert(lock(Id::StockTurn).byte == 0x7FFFFFFF && lock(Id::BalanceTurn).byte == 0x7FFFFFFF);
static_assert(std::string_view(lock(Id::VoucherKey).file) == lock(Id::BalanceTurn).file &&
              std::string_view(lock(Id::PostingDay).file) == lock(Id::BalanceTurn).file);

// The checked build's watch over the order of taking (see the top of this
// file): a take that succeeded and locked (not one kept from before), and
// its letting go. `alone` for a turn held alone, `bounded` for one of the
// two takes let in below a higher lock (a give-back, a take only if free).
// A take out of rank order stops the program with both locks named. In
// other builds nothing is watched.
void taken(Id id, bool alone = false, bool bounded = false);
void let_go(Id id);
// While it stands, the rows the calling thread holds are not watched (the
// cheque writers' exception at the top of this file; `why` names the
// writer). Nested ones count.
class RowsFirst {
public:
    explicit RowsFirst(const char* why);
    ~RowsFirst();
    RowsFirst(const RowsFirst&) = delete;
    RowsFirst& operator=(const RowsFirst&) = delete;

private:
    [[maybe_unused]] const char* why_;
};
// What the calling thread holds now, in the order taken, for a test
// ("the stock's turn alone, the balances' turn"); "" in other builds.
std::string held_now();

}  // namespace core::locks
