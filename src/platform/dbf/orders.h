// Internal to the work-area layer: the index files attached to an area,
// their tags and the cursor of the controlling order, and relations.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/dbf/workarea.h"

namespace dbf {

struct Relation {
    std::weak_ptr<WorkArea> child;
    rt::Value key;
    std::string text;
    bool selective = false;
};

struct Nav;
class CdxTag;

// The index changes a record write brings: computed before anything is
// written, so that a key that cannot be computed stops the write.
struct KeyPlan {
    struct Change {
        CdxTag* tag;
        bool remove_old;
        std::string old_key;
        bool insert_new;
        std::string new_key;
    };
    std::vector<Change> changes;
};

struct OrderSet {
    OrderSet();
    ~OrderSet();

    bool has_tags() const noexcept;
    // An attached file was found with its update cut short: recover() before use.
    bool needs_recovery() const noexcept;
    size_t count() const noexcept;
    // Attaches the table's production index when it exists.
    void attach_production(WorkArea& a);
    void attach(WorkArea& a, const std::string& path);
    // The same for a file already resolved to its path; `production` says
    // whether it is the table's production index.
    void attach_resolved(WorkArea& a, const std::string& path, bool production);
    void detach_all();
    // Rebuilds every tag of every attached file from the records on disk.
    void rebuild_all(WorkArea& a);
    // While on, every attached file says on disk that it may lack the
    // records' changes (its "update in progress" mark): a process that dies
    // before the files are rebuilt leaves them to be rebuilt by the next
    // user. Turned off, the files are written and the mark cleared.
    void hold_marks(bool on);
    // The key changes from the old image (when its keys are in the indexes)
    // to the new one, and their application after the record was written.
    KeyPlan plan_keys(WorkArea& a, bool old_in_index);
    void apply_keys(WorkArea& a, const KeyPlan& plan, uint32_t recno);
    // While on (inside an update section), the keys of records added are
    // held, and put into each tag, sorted, by put_held_keys(). An update
    // section that ends with keys still held ends as one that was not
    // clean (the files are rebuilt).
    void hold_keys(bool on);
    void put_held_keys(WorkArea& a);
    // The moves answer false (seek: -1) when the controlling order was
    // removed by another station meanwhile (the area is then in natural
    // order and the caller moves that way).
    bool go_edge(WorkArea& a, bool top);
    // Puts the controlling order's cursor on the current record.
    void sync_cursor(WorkArea& a);
    bool skip(WorkArea& a, int64_t n);
    int seek(WorkArea& a, const rt::Value& key, bool soft, bool last);
    // Writes the index changes held back (exclusive use); a failure leaves
    // the file's "update in progress" mark for a rebuild.
    void commit(WorkArea& a);
    void close(WorkArea& a);

    // Re-reads the files' tag lists after another handle changed them.
    void refresh(WorkArea& a);
    // The same before a rebuild: files whose update was cut short are
    // opened as they stand (answers whether there was one).
    bool refresh_for_rebuild(WorkArea& a);
    // Rebuilds the order list from the files' tags (blocks of known tags kept).
    void resync(WorkArea& a);
    // Starts a change of the table and its indexes: the index files' locks
    // taken (shared table), the files refreshed, a writer that died in the
    // middle recovered from first, and the files marked "update in
    // progress" (cdx.h) while the records run ahead of them. The caller
    // ends it with end_write().
    void begin_write(WorkArea& a);
    // Ends it: on a shared table the changes held back are written (an
    // exclusive handle keeps them until COMMIT) and the locks go. A change
    // that was not clean drops them and leaves the marks for a rebuild.
    void end_write(WorkArea& a, bool clean = true);
    // Recovers from a writer that died in the middle of an update.
    void recover(WorkArea& a);
    void create(WorkArea& a, std::string_view tag, std::string_view index_file, std::string_view key_text,
                const rt::Value& key_block, bool unique);
    bool remove(WorkArea& a, std::string_view tag, std::string_view index_file);
    // Marks the records whose keys in the controlling order lie in the
    // ranges (WorkArea::records_in_key_ranges), a bit a record number in
    // `marked` (grown as needed); 1, 0 when the order cannot be read so,
    // -1 when a key names a record past the table's end.
    int mark_key_ranges(WorkArea& a, const std::vector<std::pair<std::string, std::string>>& ranges,
                        std::vector<uint64_t>& marked);
    // The records of the keys of order `n` that begin with `key`, at most
    // `most` (WorkArea::records_of_key).
    int records_of_key(WorkArea& a, size_t n, std::string_view key, size_t most, std::vector<uint32_t>& out);
    Nav nav(WorkArea& a);
    void place_cursor(WorkArea& a, Nav& n);

    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace dbf
