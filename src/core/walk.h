// A walk over the rows of a table that looks at the answer of every move.
// A move that fails (a row that cannot be read, a write the move had to
// make first refused by a full disk) goes to the error handler; when the
// handler answers "default" the server stands outside its rows, so a loop
// that goes on regardless ends there as if the rows were read to the end.
// The walk ends at such a move too, and tells it from the end:
//
//   core::Walk w(table);
//   for (; w.on(); w.next()) { ... }
//   if (w.failed()) ...   // the walk stopped at w.stopped_at()
//
// A walk whose caller has no words of its own for a short result (what it
// read is shown or used as it is) leaves that to the table's server, which
// names the table and Indexing in one box, once for the open table:
//
//   for (core::Walk w(table, core::server_tells); w.on(); w.next()) { ... }
#pragma once

#include "core/dbfserver.h"

namespace core {

// Given to a walk whose end at a failed move the table's server tells.
struct ServerTells {};
inline constexpr ServerTells server_tells{};

class Walk {
public:
    // From the first row in the table's order; with `from_top` FALSE from
    // the row the table stands on (after a seek).
    explicit Walk(DBFSERVER& t, bool from_top = true) : t_(t), ok_(!from_top || top(t, false)) {
        if (!ok_) at_ = 0;
    }
    Walk(DBFSERVER& t, ServerTells) : Walk(t, true, server_tells) {}
    Walk(DBFSERVER& t, bool from_top, ServerTells) : t_(t), ok_(!from_top || top(t, true)), server_tells_(true) {
        if (!ok_) at_ = 0;
    }
    // On a row: no move failed and the end is not reached.
    bool on() { return ok_ && !t_.eof(); }
    // To the next row.
    void next() {
        at_ = t_.recno();
        if (server_tells_) {
            ok_ = t_.skip(1);
            return;
        }
        dbf::WalksTellTheirEnd own;
        ok_ = t_.skip(1);
    }
    // A move failed and the walk ended there.
    bool failed() const { return !ok_; }
    // The row the failed move started from (0 when the walk could not
    // begin).
    long stopped_at() const { return at_; }

private:
    // The walk tells its end itself (failed()), not the server, unless the
    // server is to tell it.
    static bool top(DBFSERVER& t, bool server_tells) {
        if (server_tells) return t.go_top();
        dbf::WalksTellTheirEnd own;
        return t.go_top();
    }

    DBFSERVER& t_;
    bool ok_;
    long at_ = 0;
    bool server_tells_ = false;
};

}  // namespace core
