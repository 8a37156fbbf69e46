// An output table of a VRQ export, written whole or not at all. The table
// is created and filled under a working name beside its final name ("~"
// in front) and takes its final name only when the export has finished;
// an export that stops early (an error, a table that cannot be read, a
// full disk) leaves the earlier file of that name as it was and no
// half-written file behind.
#pragma once

#include <string>

#include "core/dbfserver.h"

namespace transfer {

class OutputTable {
public:
    // The table of class `cls` named `name` in the default folder (the
    // company's data folder).
    OutputTable(rt::Symbol cls, std::string name);
    ~OutputTable();
    OutputTable(const OutputTable&) = delete;
    OutputTable& operator=(const OutputTable&) = delete;

    // Creates the empty table with its indexes; on failure shows "Can not
    // Create " + folder + name and answers FALSE.
    bool create();
    // The new table opened as its class (null when it cannot be opened).
    rt::Ref<DBFSERVER> open();
    // Closes the table and gives it (and its index) the final name,
    // replacing an earlier file of that name. FALSE, with a message, when
    // the rename fails.
    bool finish();

    const std::string& folder() const { return folder_; }
    const std::string& name() const { return name_; }

private:
    void discard();

    rt::Symbol cls_;
    std::string name_;
    std::string folder_;
    rt::Ref<DBFSERVER> table_;
    bool created_ = false;
};

}  // namespace transfer
