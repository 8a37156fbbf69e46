// The turn of the writers of a company's totals and of the recounts that
// set those totals from a walk of what they stand for. A writer that moves
// totals with the rows they sum holds its turn shared from its first move
// to its last; a recount that sums the rows and writes the totals holds it
// alone for its walk and its writes, so that no live writer stands half way
// while the rows are summed (its move counted by the walk and then made
// again, or made and then overwritten). The ledger's balances have one
// (accounts/ledgerpost.h, BalanceTurn), the stock of batches, products and
// locations another (StockTurn below).
//
// Two bytes of a lock file of the company folder, past any other byte the
// file is locked at (core/locktable.h gives each place's file, bytes and
// rank): the turn itself and a door the recount closes first, so that new
// writers wait while those inside finish. Each is a lock of its
// own open file description, seen by every station that shares the folder
// and gone with the process that held it. Taken again by the process that
// holds it, it is kept (a writer inside a recount of its own process writes
// as part of it).
//
// A writer waits at the door in rounds of the table layer's lock wait,
// asked after each whether to wait on (held() is FALSE when it gave up); a
// give-back of a dead writer's work (Kind::GiveBack) waits a few seconds
// and leaves that work for the next one; a recount waits a few seconds and
// is refused (a process writing already cannot take it alone): none waits
// for ever on another that waits on it.
//
// A recount that dies half way leaves its tables half written, and once it
// is gone its turn is free: what it left (a place's `left_behind`) is given
// back before any writer goes on. Every recount therefore writes through a
// change log on disk (core/undolog.h) or a journal its place gives back. A writer's first entry in its process
// looks for it once inside (where no recount can be under way, so what it
// finds stays until given back); it then leaves, has it given back in the
// turn alone and enters again. While that cannot be done (the turn alone
// not had, a row held elsewhere, a write refused) the writer is kept out:
// held() is FALSE, and the next one tries again. (A recount's library has
// it given back as the recount's turn is taken.) So is a writer of a station
// whose own kept change log (core/undolog.h) cannot be given back first:
// the station writes nothing beside its half change.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/locktable.h"

namespace core {

// Where a turn lives and what its waits say.
struct TurnPlace {
    locks::Id lock;             // its row of core/locktable.h: the lock file and its bytes
    const char* waiting;        // the status line while a writer waits at the door
    const char* caption;        // the caption of the question after each round
    const char* question;       // the question ("... Keep waiting?")
    const char* writer_stop;    // the stop point of a writer finding the door shut
    const char* recount_stop;   // the stop point of a recount waiting for writers inside
    // What a dead recount left in the company folder (given with its
    // trailing '/'): whether there is any, at a quick look; and its
    // give-back, which takes the turn alone itself, FALSE when it is not all
    // back. Null for a place whose recounts leave nothing behind.
    bool (*left_behind)(const std::string& folder) = nullptr;
    bool (*give_back)() = nullptr;
    // Whether only a writer looks for it: a give-back (Kind::GiveBack) of
    // dead work that gives back what it finds itself enters at once.
    bool writers_look = false;
};

class Turn {
public:
    enum class Kind { Writer, Recount, GiveBack };
    Turn(const TurnPlace& place, Kind kind);
    ~Turn();
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    bool held() const { return held_; }

private:
    const TurnPlace& place_;
    Kind kind_;
    bool held_ = false;
};

// Every turn this process holds as a writer, held once more until the
// holder goes: a writer whose change log could not be given back (a full
// disk) keeps its turns past its own end, so that no recount sums what it
// left half written while its station tries again (core/undolog.h). Null
// when it holds none.
std::shared_ptr<void> keep_writer_turns();

// The stock's turn. A writer that moves the stock of batches, products or
// locations with the lines or transfers it stands for, or adds lines a
// recount sums, holds it shared; a recount that sets those quantities from
// the lines, or the openings they start from, holds it alone. Its file and
// bytes, its rank among the other locks and its takers, writers, recounts,
// deletions and merges one by one, are its row of core/locktable.h.
//
// What a dead recount (or writer) of stock left is a change log of a dead
// process naming a table of stock (STKLOC, BATCH, PRODUCT, EXBATCH,
// STOCK): a writer's first entry finds it and has it given back in the
// turn alone, with the installed give-backs, before it moves anything.
// The entry windows, the stock repairs and the repostings hold a document
// hold or the maintenance lock, which every recount but one product's
// recount (run from its product's window) holds too.
const TurnPlace& stock_turn_place();
class StockTurn : public Turn {
public:
    explicit StockTurn(Kind kind) : Turn(stock_turn_place(), kind) {}
};

// A stock recount's turn: the stock's turn alone, and then what dead
// writers left half done given back (the change logs no station is giving
// back now, and what the libraries above install), so that the recount sums
// none of it. Null when the turn could not be had: stock_recount_refused(task)
// says why (the kept log's cause while a station keeps a change it could not
// give back, whose writer's turns it keeps; else that stock is being moved).
std::unique_ptr<StockTurn> stock_recount_turn();
std::string stock_recount_refused(const std::string& task);
// What a writer refused the turn says of its document ("the transfer was
// not saved"): the recount at another station, or this station's own kept
// change while it cannot be given back (the turn refuses its writers then).
std::string stock_recounted(const std::string& what);
// That cause alone, as a clause ("the stock is being recounted at another
// station").
std::string stock_recount_cause();
// A give-back of dead writers' stock work that a recount runs first, once
// its turn is held (installed at registration by the library that owns the
// work: the location transfers' journals).
void add_stock_give_back(std::function<void()> give_back);

}  // namespace core
