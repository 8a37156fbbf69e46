// Internal to the work-area layer: the index files attached to an area,
// their tags and the cursor of the controlling order, and relations.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/dbf/workarea.h"

namespace dbf {

struct Relation {
    std::weak_ptr<WorkArea> child;
    rt::Value key;
    std::string text;
    bool selective = false;
};

struct OrderSet {
    OrderSet();
    ~OrderSet();

    bool has_tags() const noexcept;
    size_t count() const noexcept;
    // Attaches the table's production index when it exists.
    void attach_production(WorkArea& a);
    void attach(WorkArea& a, const std::string& path);
    void detach_all();
    // Rebuilds every tag of every attached file from the records on disk.
    void rebuild_all(WorkArea& a);
    // After the record buffer was written: moves the record's keys from
    // those of the old image (when they are in the indexes) to the new one.
    void update_keys(WorkArea& a, bool old_in_index);
    void go_edge(WorkArea& a, bool top);
    // Puts the controlling order's cursor on the current record.
    void sync_cursor(WorkArea& a);
    void skip(WorkArea& a, int64_t n);
    bool seek(WorkArea& a, const rt::Value& key, bool soft, bool last);
    void commit();
    void close();

    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace dbf
