// Row access by direct calls, for a client that reads many rows at a time
// (a list paging through a table) and would otherwise send SKIP, EOF,
// RECNO and FIELDGET by name for every row.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/runtime/value.h"

namespace rt {

class Object;

class DirectRows {
public:
    // Whether the calls below answer as the row messages of this object's
    // class do: false when its class has a SKIP, GOTO, EOF, BOF, RECNO or
    // FIELDGET of its own, which a client then sends by name.
    virtual bool rows_direct() const = 0;
    // SKIP and GOTO: the clients are told of the move as by the messages,
    // all but `quiet` (the reader itself, which knows). False when the
    // move failed and the failure went to the server's error handling.
    virtual bool rows_skip(int64_t n, const Object* quiet) = 0;
    virtual bool rows_goto(uint32_t recno, const Object* quiet) = 0;
    virtual bool rows_eof() const = 0;
    virtual bool rows_bof() const = 0;
    virtual uint32_t rows_recno() const = 0;
    // FIELDGET by position (NIL for a position without a field).
    virtual Value rows_field(size_t pos) = 0;

protected:
    ~DirectRows() = default;
};

}  // namespace rt
