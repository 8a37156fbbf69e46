// What the grid needs of a data server: record movement, fields by
// position, and the server object itself (for column code blocks and
// colour conditions). The array server is read directly; any other object
// is read through the data-server protocol by name (GOTOP, SKIP, EOF,
// FIELDGET, ...), which the table engine's servers answer; a server that
// offers direct row calls for its row messages is read through those.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/value.h"

namespace gui {

struct FieldInfo {
    rt::Symbol name;
    char type = 'C';
    int length = 0;
    int decimals = 0;
};

class GridServer {
public:
    virtual ~GridServer() = default;
    virtual const rt::Value& object() const = 0;
    virtual int field_count() = 0;
    // 1-based position of a field, 0 when there is none.
    virtual int field_pos(rt::Symbol name) = 0;
    virtual FieldInfo field_info(int pos) = 0;
    virtual rt::Value field_get(int pos) = 0;
    virtual void field_put(int pos, const rt::Value& v) = 0;
    virtual void go_top() = 0;
    virtual void go_bottom() = 0;
    // Moves by n records in the current order; false when it hit an end.
    virtual bool skip(int n) = 0;
    virtual void go_to(int recno) = 0;
    virtual int recno() = 0;
    virtual int rec_count() = 0;
    virtual bool eof() = 0;
    virtual bool bof() = 0;
    virtual void commit() = 0;
    // Whether the server can be read (a table server that was closed
    // cannot).
    virtual bool open() { return true; }
    // Writes a field; false (with the reason when there is one) when the
    // server refused it (a shared table without the record's lock).
    virtual bool try_put(int pos, const rt::Value& v, std::string& why) {
        field_put(pos, v);
        return true;
    }
    // The grid walking its own rows, which needs no notice of each move it
    // makes (null when it is done); other clients are still told.
    void set_quiet(const rt::Object* reader) { quiet_ = reader; }

protected:
    const rt::Object* quiet_ = nullptr;
};

// The grid's view of a server object (null for nil).
std::unique_ptr<GridServer> grid_server_for(const rt::Value& server);

}  // namespace gui
