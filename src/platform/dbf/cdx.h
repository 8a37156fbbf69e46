// CDX compound index files (FoxPro compact format).
//
// What this module does, for the table layer that drives it:
//
//   CdxFile      one open .CDX file. open() (read-only or read-write),
//                create() (an empty compound file), tag list in tag order
//                (the order the tags were created in), add_tag() (bulk build
//                from collected keys; creates or replaces), remove_tag(),
//                reindex() (the whole file rebuilt from a tag list),
//                refresh() (drop cached pages when another process changed
//                the file), sync().
//   CdxTag       one tag: name, key and FOR expression texts, key length and
//                type, unique and descending flags; insert(key, recno),
//                remove(key, recno), key_count(). The file does not record
//                the key type: the table layer knows it from the key
//                expression and sets it with set_type() before using keys of
//                a numeric or date tag (it decides the pad byte of keys).
//   CdxKeys      (key, recno) pairs collected for a bulk build, already
//                filtered by the FOR condition; add_tag() sorts and packs them.
//   CdxCursor    a position in one tag, walking in the tag's order (reversed
//                storage order for descending tags): first, last, next, prev,
//                seek (exact prefix / soft / last / soft last), seek_record
//                (key, recno), key bytes, record number, bof, eof. Record
//                filtering (deleted rows, filters, scopes) is the caller's.
//                A cursor stays valid across changes of its tag: it finds its
//                place again by (key, recno), and when that entry is gone the
//                next move lands on the neighbour in the walking direction.
//   cdx_*_key    key encodings: character keys are the bytes padded with
//                blanks to the key length; numbers and dates are 8-byte
//                doubles (dates as Julian day numbers, 0 for the empty date)
//                whose unsigned byte order is numeric order. Collation is
//                unsigned byte order.
//
// Multi-user contract. A file opened with CdxShare::Shared takes the open
// mode's locks and answers to the index lock (byte 1,000,000,000 of the
// file, files.h), which other programs take too. Another process may change
// the file whenever it holds that lock exclusively; the caller takes it
// (lock_index), this module takes it only while open() reads the tag list:
//   - reading (tag list, cursor moves and seeks, key_count): hold it shared
//     and call refresh() after taking it; or, where other stations' writes
//     are seen at once (a local disk), read without it from the cache alone
//     while unchanged() says the file is as the cache shows it
//     (set_cache_only: a page missing from the cache is asked of the
//     caller's CdxMissAnswer, which takes the lock and lets the read go on
//     from the file when nothing changed; otherwise the read stops);
//   - writing (insert, remove, add_tag, remove_tag): hold it exclusive and
//     call refresh() after taking it;
//   - a file opened for exclusive use needs neither.
// Every change bumps the change counter at byte 8 of the file header (and of
// a tag header when that is rewritten); refresh() compares it (and the root
// and free list) with what this handle last saw and drops every cached page
// when it moved. Cursors notice and find their place again.
//
// Crash safety. An operation computes its new pages in memory and writes only
// at the end: pages it allocated first, then the pages it changed, then the
// headers, the counter last. An operation that splits, frees or re-roots
// pages first writes an "update in progress" mark into the file header
// (byte 24) and clears it with the counter; a file opened (or refreshed) with
// the mark set is reported as corrupt (open_interrupted() reads it for a
// rebuild), so a crash can lose the operation in progress but never leaves a
// tree that silently reads wrong. A caller whose own changes (records of the
// table) run ahead of the index holds the mark for as long as they do
// (begin_changes / end_changes): a crash in between is found the same way. A change of a leaf's highest key only, which
// touches the pages above it too, is written in an order that keeps every
// separator at or above the keys below it (readers accept that) and needs no
// mark. A failed write leaves the mark set and the handle refusing all work.
//
// Errors are rt::Error: EG_OPEN / EG_CREATE / EG_READ / EG_WRITE for the file
// system, EG_CORRUPTION for a damaged file (filename set, the fault and the
// tag described, "Run Indexing" asked for; no walk or search goes on for
// longer than the file's pages allow), EG_ARG for bad arguments (tag names, key lengths), EG_READONLY for writes on
// a read-only handle, EG_NOORDER for a tag removed meanwhile. A corruption
// found during an operation is reported before anything is written. A free
// page list that does not look right is dropped (its pages are lost), never
// trusted.
//
// Layout written: as FoxPro compact CDX files: 512-byte pages, the compound
// header with the tag directory at 0, each tag's 1024-byte header appended at
// the end of the file when the tag is made (tag order = header order), leaf
// entries packed in at least 3 bytes, trailing blanks (character) or NULs
// (numeric, date) cut; bulk builds fill leaves completely.
//
// One CdxFile (with its tags and cursors) is used by one thread at a time;
// each work area opens its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/files.h"

namespace dbf {

enum class CdxKeyType : uint8_t { Character, Numeric, Date };

constexpr uint16_t kCdxMaxKeyLen = 240;
constexpr size_t kCdxMaxTagName = 10;
constexpr uint32_t kCdxPageSize = 512;

// Key encodings.
std::string cdx_char_key(std::string_view text, uint16_t key_len);
std::string cdx_num_key(double value);
void cdx_num_key_to(double value, char out[8]);  // the same eight bytes, into out
std::string cdx_date_key(int32_t day_number);
double cdx_key_to_num(std::string_view key);      // inverse of cdx_num_key
int32_t cdx_key_to_date(std::string_view key);    // inverse of cdx_date_key
// The byte that pads keys of this type (blank for character, NUL otherwise).
inline char cdx_pad_byte(CdxKeyType t) { return t == CdxKeyType::Character ? ' ' : '\0'; }

// Raises the error of a damaged index file: EG_CORRUPTION naming the file,
// with what was found, where (" in tag CODE", or "" for the file itself) and
// that the indexing must be run.
[[noreturn]] void cdx_corrupt(const std::string& path, const std::string& what, const std::string& where);

// Thrown by a read on a handle set to use its cache alone
// (CdxFile::set_cache_only) when a page would have to come from the file
// and no answer lets it; the read has changed nothing.
struct CdxCacheMiss {};

// What a handle reading from its cache alone does when a page is missing
// from it: go_to_file() answers true when the read may go on from the file
// (the answer took the index lock, found the file as the cache shows it and
// turned cache-only off), false to stop the read with CdxCacheMiss (the
// file changed since the caller looked, or the lock could not be had).
class CdxMissAnswer {
public:
    virtual bool go_to_file() = 0;

protected:
    ~CdxMissAnswer() = default;
};

struct CdxTagSpec {
    std::string name;       // 1..10 characters, stored upper case
    std::string key_expr;   // stored as given
    std::string for_expr;   // "" for none
    CdxKeyType type = CdxKeyType::Character;
    uint16_t key_len = 0;   // 1..240; numeric and date keys are 8
    bool unique = false;
    bool descending = false;
};

// Keys collected for a bulk build. Keys shorter than the key length are
// padded with the type's pad byte, longer ones cut.
//
// A collection may be bounded (spill_past): once it holds that many keys,
// they are sorted and written as a run to a temporary file and the memory
// serves the next run; the build merges the runs as it writes the tag, and
// the tag comes out as it would from the keys held in memory. The file has
// no name (or loses it as soon as it is made), so it is gone when the
// collection is, however the process ends.
class CdxKeys {
public:
    explicit CdxKeys(const CdxTagSpec& spec);
    void reserve(size_t n);
    // Adds a key; a bounded collection that is full writes its run first.
    void add(std::string_view key, uint32_t recno);
    // Room for n entries after those held, each then set once by put (from
    // any thread, no two threads setting the same entry); put's i counts
    // from the first of them.
    void size_for(size_t n);
    void put(size_t i, std::string_view key, uint32_t recno) noexcept;
    // Every key collected, held or written out.
    size_t size() const { return spilled_ + recs_.size(); }
    uint16_t key_len() const { return key_len_; }

    // Bounds the collection to `run` keys held at once (0: no bound). The
    // runs go to a temporary file in `folder` (the table's), else in the
    // system's temporary folder.
    void spill_past(size_t run, std::string folder);
    // Whether a bounded collection holds as many keys as it may.
    bool full() const { return run_ != 0 && recs_.size() >= run_; }
    // A bounded collection writes the keys it holds as a run; `last`: no
    // more keys come, and the memory is let go of. Errors: EG_CREATE,
    // EG_WRITE naming the folder.
    void spill(bool last = false);
    // Runs written so far.
    size_t runs() const { return runs_.size(); }

    // A bounded collection filled by several threads side by side, each
    // over records of its own, its keys written out in runs as they come:
    // slice_room() makes room for `slices` slices of `per` keys (put's i is
    // slice * per + the key's place in it); spill_slice() sorts a slice's
    // first `count` keys and writes them as a run at the place of the
    // collection's key `first` (a slice's run of no key is none), the runs
    // of its threads together within `room` places;
    // slices_done(room, total) then takes the runs, `total` keys in all, as
    // the collection's. spill_slice() may be called from the slice's
    // thread, one slice per thread; its errors are EG_WRITE naming the
    // folder.
    void slice_room(size_t slices, size_t per);
    void spill_slice(size_t slice, size_t per, size_t count, uint64_t first);
    void slices_done(size_t room, size_t total);

    // The keys put after size_for(n) kept where they were filled, each
    // stretch (its first place counted from the first of the n, and its
    // length) in turn, the places left over dropped.
    void close_gaps(const std::vector<std::pair<size_t, size_t>>& filled);

    // Keys held now (not yet written out).
    size_t held() const { return recs_.size(); }

    // A run in the file: `count` entries from `off` on, each the key and
    // then the record number big-endian, in key and record order.
    struct Run {
        uint64_t off;
        uint64_t count;
    };

private:
    friend class CdxFile;
    friend struct CdxImpl;
    uint16_t key_len_;
    char pad_;
    size_t base_ = 0;  // the first entry of the room size_for made
    std::vector<uint8_t> keys_;
    std::vector<uint32_t> recs_;
    size_t run_ = 0;
    std::string folder_;
    File file_;
    std::unique_ptr<std::byte[]> room_;  // the sort's memory, kept from run to run
    size_t room_bytes_ = 0;
    uint64_t end_ = 0;
    size_t spilled_ = 0;
    std::vector<Run> runs_;
    std::vector<std::vector<Run>> slice_runs_;  // the runs of each slice while they are written
    void sort_room(size_t n);                   // room to sort n keys, and the file for the runs
};

// The memory the key collections of one build (the tags of one pass over a
// table) may hold at once; past it, their keys are sorted in runs on disk.
// The default is 8 MB.
size_t cdx_build_memory();
void set_cdx_build_memory(size_t bytes);
// The bytes of pages read that each index file opened from then on keeps
// for its later seeks (the least used let go past it). The default is 64 MB.
size_t cdx_cache_limit();
void set_cdx_cache_limit(size_t bytes);
// The keys each collection of such a build may hold: 0 when n keys each,
// held and sorted at once, fit in the build memory; else the build memory
// shared out by what a key takes while it is held and sorted in a run (at
// least 256).
size_t cdx_run_keys(const std::vector<CdxKeys>& keys, size_t n);
// Runs written to disk by the builds of this process so far.
uint64_t cdx_runs_written();

// The threads a bulk job over n items (a tag's build) takes: as many as the
// process may run at once, at most four; one for fewer than 65,536 items.
unsigned cdx_build_ways(size_t n);
// Runs job(0) .. job(count - 1) side by side, job(0) on this thread, and
// returns when all are done. A thread that cannot be started leaves its job
// to this thread. The jobs must not throw.
void cdx_side_by_side(size_t count, const std::function<void(size_t)>& job);

class CdxFile;
struct CdxImpl;
struct CdxCursorOps;

class CdxTag {
public:
    const std::string& name() const { return name_; }
    const std::string& key_expr() const { return key_expr_; }
    const std::string& for_expr() const { return for_expr_; }
    uint16_t key_len() const { return key_len_; }
    CdxKeyType type() const { return type_; }
    bool unique() const { return unique_; }
    bool descending() const { return descending_; }
    // False once the tag was removed from the file (by this or another handle).
    bool alive() const { return alive_; }
    CdxFile& file() const { return *file_; }

    // Tells the key type the key expression gives; the file does not store it.
    void set_type(CdxKeyType t);

    // Adds an entry; false when the tag is unique and already holds the key
    // (the first record of a key stays). The key is padded or cut to the key
    // length.
    bool insert(std::string_view key, uint32_t recno);
    // Adds many entries as one write: keys[i] (padded or cut to the key
    // length) with recnos[i]. They go in sorted by key and record number,
    // and an entry that lands in the leaf the one before it went to is put
    // there without a search from the root. A unique tag keeps the first
    // record of a key, as insert() one by one in record order does. The
    // number added.
    size_t insert_many(const std::vector<std::string_view>& keys, const std::vector<uint32_t>& recnos);
    // Removes the entry (key, recno); false when it is not there.
    bool remove(std::string_view key, uint32_t recno);
    // Number of entries (walks the leaves).
    uint64_t key_count();
    // Changes whenever the tree may have changed (this handle's writes,
    // another handle's seen at a refresh).
    uint64_t version() const { return stamp_; }

private:
    friend class CdxFile;
    friend class CdxCursor;
    friend struct CdxImpl;
    friend struct CdxCursorOps;
    CdxTag() = default;
    // Inserts or removes one entry (op) as a whole write: committed, or on a
    // failure the file's state is read again.
    bool change_entry(std::string_view key, uint32_t recno, bool (CdxImpl::*op)(CdxTag&, const uint8_t*, uint32_t));

    CdxFile* file_ = nullptr;
    std::string name_, key_expr_, for_expr_;
    uint16_t key_len_ = 0;
    CdxKeyType type_ = CdxKeyType::Character;
    bool unique_ = false;
    bool descending_ = false;
    bool alive_ = true;
    uint8_t options_ = 0;
    uint32_t header_off_ = 0;
    uint32_t root_ = 0;
    uint32_t counter_ = 0;
    uint64_t stamp_ = 1;   // changes whenever the tree may have changed
};

// How a handle takes part in the table's locks (files.h): not at all (a
// file of its own), as a shared opener (the caller takes the index lock
// around reads and writes), or as an exclusive opener.
enum class CdxShare : uint8_t { None, Shared, Exclusive };

class CdxFile {
public:
    // Opens an existing file; throws rt::Error (EG_OPEN, EG_CORRUPTION). A
    // shared or exclusive opener takes the open mode's locks (tried `tries`
    // rounds; refused: EG_OPEN with OS code 32); a shared one reads the tag
    // list under the index lock.
    static std::unique_ptr<CdxFile> open(const std::string& path, bool writable, CdxShare share = CdxShare::None,
                                         int tries = 1);
    // Creates (or truncates to) an empty compound file with no tags.
    static std::unique_ptr<CdxFile> create(const std::string& path, CdxShare share = CdxShare::None);
    // Opens, writable, a file whose last update was interrupted (the "update
    // in progress" mark is set), so that the table layer can read its tag
    // list and rebuild it with reindex(); nothing else should be done with it.
    static std::unique_ptr<CdxFile> open_interrupted(const std::string& path, CdxShare share = CdxShare::None);
    // Whether the file's header carries the "update in progress" mark (read
    // from the file now).
    static bool interrupted(const std::string& path);
    // Reads the tag list again as it stands in a file whose last update was
    // interrupted (as open_interrupted() does), for its rebuild.
    void reload_interrupted();
    ~CdxFile();
    CdxFile(const CdxFile&) = delete;
    CdxFile& operator=(const CdxFile&) = delete;

    const std::string& path() const;
    bool writable() const;
    // The open file's descriptor, for a look at its state.
    int descriptor() const;

    // Tags in tag order.
    size_t tag_count() const;
    CdxTag* tag(size_t i) const;
    // Case-insensitive; nullptr when missing.
    CdxTag* find_tag(std::string_view name) const;

    // Builds a tag from collected keys (they are used up). A tag of the same
    // name is replaced in place (it keeps its place in the tag order); a new
    // tag goes last.
    CdxTag* add_tag(const CdxTagSpec& spec, CdxKeys& keys);
    // Removes a tag and frees its pages; false when there is no such tag.
    bool remove_tag(std::string_view name);
    // Rebuilds the whole file with exactly these tags, in this order (needs
    // exclusive use). keys[i] belongs to specs[i].
    void reindex(const std::vector<CdxTagSpec>& specs, std::vector<CdxKeys>& keys);

    // The index lock of a shared opener: exclusive to change the file,
    // shared to read it; waits. Other openers take none.
    void lock_index(bool exclusive);
    void unlock_index();

    // Re-reads the file header; when another handle changed the file, drops
    // every cached page and re-reads the tag list. True when it changed.
    bool refresh();
    // Flushes written data to the disk.
    void sync();

    // Cache limit in bytes (default 64 MiB); the cache is emptied between
    // operations when it grows past it (held changes are written first).
    void set_cache_limit(size_t bytes);
    // Writes into the file's present extent through a shared memory mapping
    // (what is written is in the operating system's cache at once, as with
    // a write call, and seen by every process on this machine). Only for a
    // local disk that writes in place: elsewhere a full disk would be a
    // fault rather than an error.
    void set_mapped_writes(bool on);

    // Write-back. While on, the changes of insert() and remove() stay in
    // this handle's cache and reach the file at flush(), or when the cache
    // is full; until then the file holds the state before them, so a crash
    // loses them all and leaves the file as it was (the mark the caller
    // keeps with begin_changes() says that the index may lack changes). A flush
    // of more than one page writes the "update in progress" mark first and
    // clears it with the counter, so a crash in the middle of it is found
    // like any interrupted update. The caller holds the index lock
    // (or exclusive use) from the first change to the flush; refresh()
    // leaves a handle with held changes as it is. add_tag(), remove_tag()
    // flush first and write through; reindex() drops held changes. Turning
    // it off flushes.
    void hold_writes(bool on);
    // Writes the held changes: the mark, pages, tag headers, then the file
    // header with the counter advanced and the mark cleared.
    void flush();
    // Drops the held changes and marks the file for a rebuild (the caller
    // rebuilds the index or leaves that to the next writer).
    void discard();
    bool has_held_changes() const;
    // The caller's changes run ahead of the index from now on: the "update
    // in progress" mark is written now and kept by every flush until
    // end_changes(); the first flush after that clears it.
    void begin_changes();
    void end_changes();

    // Reading without the index lock. unchanged() re-reads the file
    // header and answers whether the file is still the one this handle's
    // cache shows (no change since it last looked, none held back, no update
    // in progress): reads served by the cache alone are then as good as
    // reads under the lock (a change under way elsewhere is not complete
    // yet). While cache-only is on, a read that needs a page from the file
    // asks `answer` (when given) whether it may go on from the file, and
    // otherwise throws CdxCacheMiss.
    bool unchanged();
    void set_cache_only(bool on, CdxMissAnswer* answer = nullptr);
    // Pages read from the file so far.
    uint64_t pages_read() const;

private:
    friend class CdxTag;
    friend class CdxCursor;
    friend struct CdxImpl;
    friend struct CdxCursorOps;
    CdxFile();
    std::unique_ptr<CdxImpl> impl_;
};

class CdxCursor {
public:
    explicit CdxCursor(CdxTag& tag);
    CdxTag& tag() const { return *tag_; }

    // Each returns true when the cursor stands on an entry afterwards. On an
    // empty tag first() gives eof and last() bof.
    bool first();
    bool last();
    bool next();   // from bof: the first entry; at the last: eof
    bool prev();   // from eof: the last entry; at the first: bof

    enum class Seek : uint8_t {
        First,      // the first entry that begins with the key; miss: eof
        Soft,       // miss: the first entry after the key (eof when none)
        Last,       // the last entry that begins with the key; miss: eof
        SoftLast,   // miss: the last entry before the key (eof when none)
    };
    // Character keys match as a prefix (a key longer than the key length is
    // cut); numeric and date keys are the 8 encoded bytes. True when found.
    bool seek(std::string_view key, Seek mode = Seek::First);
    // Stands on the entry (key, recno); when it is missing, on the entry that
    // would follow it in the walking order (eof when none) and returns false.
    bool seek_record(std::string_view key, uint32_t recno);
    // Whether the cursor stands on an entry as it found it: the tag and the
    // cached pages unchanged since, so the entries before it are still the
    // ones that were before it then.
    bool unmoved();

    bool eof() const { return state_ == State::Eof; }
    bool bof() const { return state_ == State::Bof; }
    bool on_entry() const { return state_ == State::On; }
    // Key bytes and record number of the current entry ("" and 0 off an entry).
    std::string_view key() const { return state_ == State::On ? std::string_view(key_) : std::string_view(); }
    uint32_t recno() const { return state_ == State::On ? rec_ : 0; }

private:
    friend struct CdxImpl;
    friend struct CdxCursorOps;
    enum class State : uint8_t { Bof, On, Eof };

    CdxTag* tag_;
    State state_ = State::Bof;
    std::string key_;
    uint32_t rec_ = 0;
    // Where the entry was found: leaf page, index, and the stamps that say
    // whether that is still true.
    uint32_t leaf_ = 0;
    int idx_ = 0;
    void* page_ = nullptr;
    uint64_t epoch_ = 0;
    uint64_t stamp_ = 0;
};

}  // namespace dbf
