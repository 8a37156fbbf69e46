// Old files read directly, without their index and whatever class declares
// them: the file an upgrade keeps as ".IMP", or one about to be replaced.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/value.h"

namespace dbf {
class Table;
}

namespace tables {

// The rows of a table's file read directly, without its index and whatever
// class declares it: the old file an upgrade keeps as ".IMP", or the old
// file itself before it is replaced. Deleted rows are passed over when the
// runtime hides them.
class OldFile {
public:
    // The file by its name (a Windows-style path); read-only unless asked.
    explicit OldFile(const std::string& path, bool writable = false);
    ~OldFile();
    OldFile(const OldFile&) = delete;
    OldFile& operator=(const OldFile&) = delete;

    bool is_open() const { return table_ != nullptr; }
    // Moves to the first (then the next) row; FALSE past the last.
    bool next();
    // Moves to a record by its number; FALSE when there is none.
    bool go_to(uint32_t recno);
    // A field of the current row by a name the code declares (a table's field
    // or an old file's column); NIL when the file has no such field.
    rt::Value get(const rt::Symbol& field) const { return get(field.view()); }
    std::string text(const rt::Symbol& field) const { return text(field.view()); }
    // Removes the deleted rows (the file must have been opened writable).
    void pack();
    void close();

private:
    rt::Value get(std::string_view field) const;
    std::string text(std::string_view field) const;

    std::unique_ptr<dbf::Table> table_;
    std::string row_;
    uint32_t recno_ = 0;
};

}  // namespace tables
