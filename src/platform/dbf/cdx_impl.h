// Internal: the state behind a CdxFile (page cache, file I/O, tree
// operations). Only the cdx*.cpp files include this.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dbf/cdx.h"
#include "platform/dbf/cdx_node.h"
#include "platform/dbf/files.h"

namespace dbf {

// Counts a run of sorted keys written to disk (cdx_runs_written).
void note_run_written();

// A page of the file as read, with its decoded entries.
struct CdxPage {
    uint32_t off = 0;
    bool leaf = false;
    uint16_t attr = 0;
    uint16_t key_len = 0;   // the key length it was decoded with
    uint8_t pad = ' ';
    uint32_t left = cdxfmt::kNone;
    uint32_t right = cdxfmt::kNone;
    int n = 0;
    std::vector<uint8_t> keys;
    std::vector<uint32_t> recs;
    std::vector<uint32_t> childs;
    // Bookkeeping of the operation that changes it.
    bool touched = false;
    bool fresh = false;
    bool dirty = false;     // changed, not yet written (write-back)
    bool encoded = true;    // raw holds the entries (else they are coded before the page is written)
    bool streamed = false;  // read by a walk from leaf to leaf, used by nothing else since
    int used = -1;          // leaf: key bytes the entries take when coded (-1: not counted yet)
    uint32_t max_rec = 0;   // leaf: highest record number (valid when used >= 0)
    uint8_t raw[cdxfmt::kPage];   // last, so the fields above share a cache line

    const uint8_t* key(int i) const { return keys.data() + size_t(i) * key_len; }
    uint8_t* key(int i) { return keys.data() + size_t(i) * key_len; }
    size_t bytes() const { return sizeof(CdxPage) + keys.capacity() + 4 * (recs.capacity() + childs.capacity()); }
};

// Cached pages by page number (offset / 512).
class CdxPageTable {
public:
    CdxPage* find(uint32_t off) const {
        const size_t i = off / cdxfmt::kPage;
        const size_t g = i >> kGroupBits;
        return g < groups_.size() && groups_[g] ? (*groups_[g])[i & kGroupMask].get() : nullptr;
    }
    CdxPage* put(std::unique_ptr<CdxPage> pg) {
        const size_t i = pg->off / cdxfmt::kPage;
        const size_t g = i >> kGroupBits;
        if (g >= groups_.size()) groups_.resize(g + 1);
        if (!groups_[g]) groups_[g] = std::make_unique<Group>();
        std::unique_ptr<CdxPage>& slot = (*groups_[g])[i & kGroupMask];
        slot = std::move(pg);
        return slot.get();
    }
    void erase(uint32_t off) {
        if (std::unique_ptr<CdxPage>* slot = slot_of(off)) slot->reset();
    }
    std::unique_ptr<CdxPage> take(uint32_t off) {
        std::unique_ptr<CdxPage>* slot = slot_of(off);
        return slot ? std::move(*slot) : nullptr;
    }
    void clear() { groups_.clear(); }

private:
    // The slots in groups of 256 pages (128 KB of the file), a group made
    // when a page of it is first read: what the table costs follows the
    // parts of the file a handle reads, not the file's size (a seek into a
    // large index reads a few pages far apart).
    static constexpr size_t kGroupBits = 8;
    static constexpr size_t kGroupMask = (size_t(1) << kGroupBits) - 1;
    using Group = std::array<std::unique_ptr<CdxPage>, size_t(1) << kGroupBits>;
    std::unique_ptr<CdxPage>* slot_of(uint32_t off) {
        const size_t i = off / cdxfmt::kPage;
        const size_t g = i >> kGroupBits;
        return g < groups_.size() && groups_[g] ? &(*groups_[g])[i & kGroupMask] : nullptr;
    }
    std::vector<std::unique_ptr<Group>> groups_;
};

// A place in the leaves of a tag: page and index (pg == nullptr: none).
struct CdxPos {
    CdxPage* pg = nullptr;
    int idx = 0;
    bool valid() const { return pg != nullptr; }
};

// The pages met on one way down from the root. A tree is never deeper than
// this; a page met twice means the pointers run in a loop.
struct CdxTrail {
    static constexpr int kMaxDepth = 64;
    uint32_t offs[kMaxDepth];
    int n = 0;
    explicit CdxTrail(const CdxPage* root) : n(1) { offs[0] = root->off; }
};

// One step of a path from the root down: the page and the entry taken.
struct CdxStep {
    CdxPage* pg;
    int idx;
};

struct CdxImpl {
    CdxFile* self = nullptr;
    std::string path;
    int fd = -1;
    bool writable = false;
    bool broken = false;          // a write failed half way; nothing more is trusted
    uint64_t file_end = 0;        // where new pages go
    uint8_t fh[32] = {};          // the first bytes of the file header as last read or written
    uint32_t counter = 0;
    uint32_t free_head = 0;
    bool keep_busy = false;       // reindex: keep the busy mark until the end
    bool keep_mark = false;       // begin_changes: every flush keeps the busy mark
    bool marked_on_disk = false;  // read with the busy mark: it stays until a rebuild
    CdxShare share = CdxShare::None;
    int index_lock = 0;           // index lock held: 1 shared, 2 exclusive
    // Writes inside the file go through a shared mapping (no system call
    // each) when map_writes is on; disk_size is the file's size as this
    // handle knows it (from the last load, grown by its own writes): only
    // bytes below it are ever touched through the mapping.
    bool map_writes = false;
    uint8_t* map = nullptr;
    uint64_t map_len = 0;
    uint64_t disk_size = 0;
    bool stale = false;           // the tag list must be read again before use
    // The header as unchanged() looks at it without the lock: a view of the
    // file's first page (head_off: the system refused the mapping).
    FileView head;
    bool head_off = false;
    bool local = false;           // on a disk of this machine (the view shows what a read would)
    // The first n bytes of the header through the view when the file is
    // local; false when they cannot be had so (the caller reads them).
    bool view_header(uint8_t* h, size_t n);

    CdxTag dir;                                    // the tag directory (header at 0)
    std::vector<std::unique_ptr<CdxTag>> tags;     // in tag order
    std::vector<std::unique_ptr<CdxTag>> removed;  // kept for handles that still point at them

    CdxPageTable cache;
    size_t cache_bytes = 0;
    size_t cache_limit = cdx_cache_limit();
    uint64_t epoch = 1;   // changes whenever cached pages are dropped
    // Seeks that go on from leaf to leaf (a report seeking the narration of
    // every line, in rising order in each of a few series at once): the
    // leaves the last seeks reached, a few. A run keeps the leaf its last
    // seek reached and the one before it (seeks that go back and forth over
    // the boundary of two leaves, as a look-up that tries two keys of one
    // voucher does). A seek that reaches the neighbour of either, or a leaf
    // a few on from them (seeks that pass over a leaf or two), lets go of
    // the older one, as a walk lets go of what it passed; seeks at random
    // seldom do, and keep their leaves.
    struct SeekRun {
        const CdxTag* tag = nullptr;
        uint32_t leaf = 0, before = 0;
        double at = -1, before_at = -1;  // where each lies along the tag (-1: not known)
    };
    // The leaf the last descent from the root reached and where it lies
    // along its tag: the share of the tag's leaves before it, from the
    // entries taken on the way down, and the share one leaf takes there.
    uint32_t descent_leaf = 0;
    double descent_at = 0, descent_width = 1;
    static constexpr double kSeekNear = 4;  // leaves on that still count as a run
    std::array<SeekRun, 8> seek_runs{};
    size_t next_seek_run = 0;
    // The leaves let go of so, the latest: one read again means the seeks
    // were not such runs (a small tag sought at random); after a few the
    // handle keeps what its seeks read.
    std::array<uint32_t, 64> seek_dropped{};
    size_t next_seek_dropped = 0;
    int seek_mistakes = 0;
    static constexpr int kSeekMistakes = 4;
    void seek_reached(const CdxTag& t, const CdxPage* pg);

    // Write-back (CdxFile::hold_writes): changes kept in the cache.
    bool hold = false;
    bool pending = false;                 // changes not yet in the file, which carries the busy mark
    std::vector<uint32_t> dirty;          // offsets of changed pages (may repeat; see CdxPage::dirty)
    std::vector<CdxTag*> dirty_headers;   // tags whose root changed
    std::unordered_map<uint32_t, uint32_t> held_free;  // freed pages not yet written: offset -> next free
    uint64_t disk_reads = 0;              // pages read from the file
    bool cache_only = false;              // reads must not go to the file (CdxCacheMiss)
    CdxMissAnswer* miss_answer = nullptr; // asked first when such a read needs a page
    // Whether a read under cache-only may fetch a page from the file now.
    bool may_read_file() { return !cache_only || (miss_answer && miss_answer->go_to_file() && !cache_only); }

    // The operation in progress.
    std::vector<CdxPage*> op_pages;
    std::vector<uint32_t> op_freed;
    std::vector<CdxTag*> op_headers;
    bool op_rising = false;   // an insert: a leaf's highest key can only rise
    bool op_reshaped = false; // the insert or removal split a page or took one out
    bool op_many = false;     // many entries in one operation: several pages change at once
    std::vector<CdxStep> op_path;   // the path of an insert or removal (kept for its memory)

    // --- errors
    [[noreturn]] void corrupt(const CdxTag* t, const std::string& what) const;
    [[noreturn]] void io_error(int gencode, const char* what, int err) const;
    std::string tag_label(const CdxTag* t) const;

    // --- opening: the descriptor and the open mode's locks; the tag list
    // (under the index lock for a shared opener)
    void open_file(const std::string& p, int flags, CdxShare how, int tries, int gencode);
    void load_locked();

    // --- file I/O
    void read_at(uint64_t off, void* buf, size_t n, const CdxTag* t) const;
    void write_at(uint64_t off, const void* buf, size_t n);
    bool map_covers(uint64_t end);
    void unmap();
    uint64_t file_size() const;

    // --- header and tag list
    // A file that defines the given tags, each without keys, made on a
    // scratch file in memory: its first page (the header, with the counter
    // and the mark of a rebuild, and the directory) and the tags' headers
    // and empty trees, which start at `base` (a page boundary from the end
    // of the first page on); nothing lies between the two.
    struct Layout {
        std::vector<uint8_t> head, tail;
        uint64_t base = 0;
        uint64_t end() const { return base + tail.size(); }
    };
    Layout defined_layout(const std::vector<CdxTagSpec>& specs, uint32_t counter, uint64_t base);
    void load_all();   // file header, directory, tag headers
    void read_tag_header(CdxTag& t, uint32_t off);
    void write_tag_header(const CdxTag& t);   // the whole 1024 bytes
    void init_dir_tag();

    // --- cache
    // The page at off, decoded for tag t. stream: asked for by a walk from
    // leaf to leaf; a page the cache lacks is then read into the page
    // object a walk let go of last, and marked to be let go of in turn
    // (see let_go), so that a walk over the whole tag keeps no more pages
    // than it started with. Pages found in the cache stay as they are.
    CdxPage* page(uint32_t off, const CdxTag& t, bool stream = false);
    // Drops a page a walk read and moved past, when nothing else used or
    // changed it since; its object serves the walk's next read.
    void let_go(CdxPage* pg);
    std::unique_ptr<CdxPage> spare;  // the page object let go of last
    // Such a walk reads the file ahead in runs of pages (a bulk build lays
    // the leaves out one after the other): ahead holds ahead_len bytes of
    // the file from ahead_off on, as they were read; any write or drop of
    // the cache empties it.
    std::vector<uint8_t> ahead;
    uint64_t ahead_off = 0;
    size_t ahead_len = 0;
    void read_streamed(uint32_t off, uint8_t* raw, const CdxTag& t);
    bool in_ahead(uint32_t off) const { return off >= ahead_off && uint64_t(off) + cdxfmt::kPage <= ahead_off + ahead_len; }
    void drop_cache();
    void trim_cache();
    void enter_read(const CdxTag* t);
    void enter_write(const CdxTag* t);

    // --- operation
    uint32_t alloc_offset();
    CdxPage* alloc_page(const CdxTag& t, bool leaf);
    void mark_busy();
    void touch(CdxPage* pg);
    void free_page(CdxPage* pg);
    void header_changed(CdxTag* t);
    void commit();
    void hold_commit();   // commit() while writes are held back
    void flush();         // writes every held change, then the header without the mark
    void discard();       // drops the held changes (the file keeps its mark)
    void abandon();   // after a failure in the compute phase: reload from the file

    // --- reading the tree
    CdxPos descend_first(const CdxTag& t);
    CdxPos descend_last(const CdxTag& t);
    // First entry with key[0..m) >= v (upper: > v) in prefix order.
    CdxPos lower(const CdxTag& t, const uint8_t* v, int m, bool upper);
    // First entry >= (key, rec); key has the full key length.
    CdxPos lower_rec(const CdxTag& t, const uint8_t* key, uint32_t rec, std::vector<CdxStep>* path);
    CdxPos next(const CdxTag& t, CdxPos p);
    CdxPos prev(const CdxTag& t, CdxPos p);
    CdxPage* right_leaf(const CdxTag& t, CdxPage* pg, bool stream = false);
    CdxPage* left_leaf(const CdxTag& t, CdxPage* pg, bool stream = false);
    // The page entry i of parent points to, taken onto the trail.
    CdxPage* child(const CdxTag& t, CdxPage* parent, int i, CdxTrail& trail);
    // A leaf met after another on the way right (after: its left
    // neighbour with entries) must hold only higher entries.
    void check_rising(const CdxTag& t, const CdxPage* after, const CdxPage* pg);
    uint64_t count_keys(const CdxTag& t);
    // What is wrong with the tag's tree as the cache holds it: a separator
    // that is not the highest entry below it, leaves at different depths, an
    // empty page that is not the root, the root's marks, a leaf chain that
    // is not the leaves in order, entries out of order. Empty when sound.
    std::string tree_faults(const CdxTag& t);
    // After a change that split a page or took one out (the checked build
    // calls it): the corruption error when the tree is not sound.
    void check_reshaped(const CdxTag& t);

    // --- changing the tree
    bool insert(CdxTag& t, const uint8_t* key, uint32_t rec);
    // Entries of full-length keys (n of them, side by side), sorted by key
    // and record, in one operation; the number added.
    size_t insert_sorted(CdxTag& t, const uint8_t* keys, const uint32_t* recs, size_t n);
    bool remove(CdxTag& t, const uint8_t* key, uint32_t rec);
    void store_leaf(CdxTag& t, std::vector<CdxStep>& path, CdxPage* leaf, bool append);
    void store_interior(CdxTag& t, std::vector<CdxStep>& path, CdxPage* pg, bool append);
    void split(CdxTag& t, std::vector<CdxStep>& path, CdxPage* pg, bool append);
    void link_new_sibling(CdxTag& t, std::vector<CdxStep>& path, CdxPage* left, CdxPage* right);
    void propagate_max(CdxTag& t, std::vector<CdxStep>& path, CdxPage* pg);
    void unlink_node(CdxTag& t, std::vector<CdxStep>& path, CdxPage* pg);
    void collapse_root(CdxTag& t);
    void set_link(const CdxTag& t, uint32_t off, bool left_side, uint32_t value);
    bool encode(CdxPage* pg);
    // Whether the entries fit in the page when coded (leaves: counted
    // incrementally as entries come and go).
    bool fits(CdxPage* pg);
    // Codes a changed page before it is written.
    void ready(CdxPage* pg);
    void collect_pages(const CdxTag& t, std::vector<uint32_t>& out);

    // --- bulk build
    uint32_t build_tree(const CdxTag& t, CdxKeys& keys);
    CdxTag* add_tag(const CdxTagSpec& spec, CdxKeys& keys);
    bool remove_tag(std::string_view name);
};

}  // namespace dbf
