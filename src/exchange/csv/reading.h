// What the document writers of both editions share: a company table opened
// for reading, and a document file written with its outcome recorded.
#pragma once

#include <string>

#include "core/dbfserverfwd.h"
#include "core/order.h"
#include "exchange/csv/export.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/value.h"

namespace csvexport {

class DocumentFile;

// A table of the company folder opened shared and read-only in an order,
// closed when it goes. A table whose file is missing stays closed: it has
// no rows, and every field of it reads as NIL.
class Table {
public:
    Table(rt::Symbol cls, const core::Order& order);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    bool open() const { return t_ != nullptr; }
    // Exact search (a shorter key finds the first key that begins so), or
    // soft: the first key not less.
    bool seek(const rt::Value& key, bool soft = false);
    void top();
    void skip();
    // One row back; from past the end, to the last row.
    void back();
    // Not past the last row.
    bool more();
    rt::Value field(rt::Symbol name);
    // A text field as stored (NIL and other kinds as empty).
    std::string text(rt::Symbol name);
    rt::Value access(rt::Symbol name);
    DBFSERVER* server() const { return t_.get(); }
    // The table as a value (NIL when closed).
    rt::Value value() const;

private:
    rt::Ref<DBFSERVER> t_;
};

// Writes the document into the folder and records it as written or failed,
// with the values it changed.
bool write_recorded(const std::string& folder, const DocumentFile& d, ExportOutcome& out);

}  // namespace csvexport
