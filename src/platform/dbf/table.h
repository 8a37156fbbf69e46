// One open DBF table file: header, field descriptors, records, memo file,
// record count and locks. The work-area layer (workarea.h) puts cursors,
// orders and the runtime's semantics on top; this layer knows bytes.
//
// Layout written: version 0x03 (no memo) or 0xF5 (FPT memo), header length
// 32 + 32 x fields + 1, descriptors with upper-case names, 0x0D after the
// descriptors, records with a deletion flag byte, 0x1A after the last
// record, reserved bytes and table flags 0, no code-page mark. A character
// field wider than 255 keeps its length's high byte in the decimals byte.
//
// Shared tables: the record count is taken from the file's size (the
// whole records it holds), which every program sharing the file keeps right;
// the header's count is written after each append for programs that read
// it. Records are written before the index changes that make them known,
// under the index files' own locks and marks (cdx.h). The header's byte 14
// (dBase's incomplete-transaction flag) is not used: other programs rewrite
// the header from their own copy. A table found with it set was left by an
// earlier version of this engine in the middle of a change; its indexes are
// rebuilt once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/files.h"
#include "platform/runtime/value.h"

namespace dbf {

class MemoFile;

struct Field {
    std::string name;    // upper case
    char type = 'C';     // type letter as stored
    uint32_t len = 0;    // true length (a C field's high byte comes from the decimals byte)
    uint8_t dec = 0;     // decimals (0 for C)
    uint32_t offset = 0; // offset in the record; byte 0 is the deletion flag
};

// A column of a table to create: {name, type, length, decimals}.
struct FieldDef {
    std::string name;
    char type = 'C';
    int len = 0;
    int dec = 0;
};

class Table {
public:
    static constexpr uint8_t kVersionPlain = 0x03;
    static constexpr uint8_t kVersionFptMemo = 0xF5;
    static constexpr char kLive = ' ';
    static constexpr char kDeleted = '*';

    // Opens a table. Shared: other handles may open it shared too; else the
    // handle has it exclusively. A handle refused by another handle's use of
    // the file raises EG_OPEN with OS code 32 (sharing violation). A damaged
    // header raises EG_CORRUPTION; a file shorter than its record count is
    // reported through the error handler (EG_CORRUPTION, can default) and,
    // when defaulted, opened with the records present and refusing writes.
    // Records past the header's count are taken when they are whole records
    // (deletion flag blank or '*'); space reserved ahead by a writer that
    // died is cut off when the handle may write.
    static std::unique_ptr<Table> open(const std::string& path, bool shared, bool readonly);
    // Creates a table (and its FPT memo file when it has memo fields),
    // replacing files of those names. Bad definitions raise EG_CREATE
    // naming the field.
    static void create(const std::string& path, const std::vector<FieldDef>& fields);

    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // Flushes the header and releases every lock. Safe to call twice.
    void close();

    const std::string& path() const noexcept { return file_.path(); }
    // The open file's descriptor (-1 when closed), for a look at its state.
    int descriptor() const noexcept { return file_.fd(); }
    const std::vector<Field>& fields() const noexcept { return fields_; }
    size_t field_count() const noexcept { return fields_.size(); }
    // 1-based position of a field by name (any case, blanks ignored); 0 when none.
    size_t field_pos(std::string_view name) const noexcept;
    // ... by a name the code declares (a table's field constant).
    size_t field_pos(const rt::Symbol& name) const noexcept { return field_pos(name.view()); }
    uint32_t record_length() const noexcept { return reclen_; }
    uint32_t header_length() const noexcept { return hdrlen_; }
    uint8_t version() const noexcept { return version_; }
    bool has_memo() const noexcept { return memo_ != nullptr; }
    bool shared() const noexcept { return shared_; }
    bool readonly() const noexcept { return readonly_; }
    bool damaged() const noexcept { return damaged_; }
    // The header carried the incomplete-update mark of an earlier version
    // of this engine when the table was opened: its indexes may lack
    // changes. The caller rebuilds them in an update section and calls
    // finish_recovery(); the mark is cleared when the section ends.
    bool header_marked() const noexcept { return header_mark_; }
    void finish_recovery();

    // Record count as last known, and looked up again (shared: from the
    // file's size).
    uint32_t count() const noexcept { return count_; }
    uint32_t refresh_count();

    // Records (buffers of record_length() bytes, flag byte first).
    void read_record(uint32_t recno, char* buf) const;
    // Hints that a record is about to be read (an exclusive handle's
    // mapping starts fetching its bytes); nothing else changes.
    void prefetch_record(uint32_t recno) const noexcept;
    // Reads up to n records from `first` into buf (n x record_length()
    // bytes); answers how many were read (fewer only at the end of the file).
    uint32_t read_records(uint32_t first, uint32_t n, char* buf) const;
    // Records first..first+n-1 (all there) in the mapping of a table held
    // exclusively, which threads may read side by side until the table
    // next changes; nullptr when shared or not mapped.
    const char* mapped_records(uint32_t first, uint32_t n) const;
    void write_record(uint32_t recno, const char* buf);
    // Adds a record at the end. A shared handle must hold the append lock
    // (lock_append); the header's count is written at once, or when the
    // update section in progress ends.
    uint32_t append_record(const char* buf);
    // An exclusive handle that writes a table front to back which no one
    // reads before it is whole (an export's output under its working
    // name): its appends are gathered here and written a stretch at a time
    // by write calls, each stretch's blocks taken before it is gathered,
    // without the mapping. Records gathered are in the file before any
    // other call reads, writes or counts records, and by commit() and
    // close(); a process killed meanwhile leaves the file without them. A
    // disk without room for a stretch takes the appends one by one, as
    // without gathering. A shared handle ignores it.
    void gather_appends(bool on);
    // Whether a record is deleted, without copying it. An exclusive handle
    // keeps the flags of blocks of records it read (a walk in key order asks
    // for them in no order of the file, and reads no record itself).
    bool deleted(uint32_t recno) const {
        // The flags already read answer without a call: one test of the
        // word of 64 records the record falls in.
        const uint32_t i = recno - 1;  // record 0 wraps and is refused below
        if (!shared_ && i < count_) {
            const uint32_t w = i >> 6;
            if ((w >> 6) < del_known_.size() && ((del_known_[w >> 6] >> (w & 63)) & 1) && w < del_bits_.size())
                return (del_bits_[w] >> (i & 63)) & 1;
        }
        return read_deleted(recno);
    }
    void blank_record(char* buf) const;

    // Field values of a record buffer (field index 0-based).
    rt::Value get(const char* rec, size_t field) const;
    // The value a field reads as at end of file: blanks, 0, empty date, FALSE, "".
    rt::Value empty_value(size_t field) const;
    // Writes a value into the buffer: text is cut or padded, numbers are
    // rounded to the field's decimals and written right-aligned (asterisks
    // when too wide), memo text goes to the memo file at once. A value of
    // another kind raises EG_DATATYPE naming the field.
    void put(char* rec, size_t field, const rt::Value& v);
    // The number the text of an N or F field reads as (the value get() gives).
    static double number_of(std::string_view text) noexcept;
    // The number of an N, F, I, B or Y field and the day number of a D or T
    // field of a record buffer, as get() reads them, without making a
    // value; false for a field of another type.
    bool number_in(const char* rec, size_t field, double& out) const noexcept;
    bool day_in(const char* rec, size_t field, int32_t& out) const noexcept;
    // The sign (-1, 0 or 1) of the number an N or F field's text reads as
    // (number_of), told from its digits without reading the number; false
    // for a field of another type.
    static int sign_of(std::string_view text) noexcept;
    bool sign_in(const char* rec, size_t field, int& out) const noexcept;
    // The raw bytes of a field.
    std::string_view raw(const char* rec, size_t field) const noexcept {
        return {rec + fields_[field].offset, fields_[field].len};
    }

    // Locks. Results are what the caller sees: false when refused. A
    // record lock with `tries` 0 is tried once, without waiting.
    bool lock_record(uint32_t recno, int tries);
    void unlock_record(uint32_t recno);
    bool lock_file(int tries);
    void unlock_all();
    bool record_locked(uint32_t recno) const noexcept;
    bool file_locked() const noexcept { return file_locked_; }
    // The tables whose records (or whole file) the calling thread's
    // handles hold locked now, their paths joined by ", " ("" when none):
    // the lock order's watch asks it (core/locktable.h), as no lock of the
    // company folder may be waited for under a row's.
    static std::string rows_held_here();
    const std::vector<uint32_t>& locked_records() const noexcept { return locked_; }
    // The header byte, taken to add records: the record count is looked up
    // again under it.
    bool lock_append(int tries);
    void unlock_append();
    // The header byte held across many appends (of a handle that holds the
    // file lock, in an update section): each append then takes and gives
    // up nothing, and the byte goes when release_append is called.
    bool hold_append(int tries);
    void release_append();

    // Update section: changes of records and index files that belong
    // together (the caller holds the index files' locks). The header's
    // record count of a shared table is written when the outermost section
    // ends.
    void begin_update();
    void end_update();
    bool in_update() const noexcept { return update_depth_ > 0; }
    int update_depth() const noexcept { return update_depth_; }

    // Writes the header (record count, date) after the caller has flushed
    // its index files.
    void commit();
    void sync();

    // Exclusive only: removes every record / the deleted ones (records are
    // renumbered from 1 without gaps).
    // Exclusive use only: the table's file replaced at once by one holding
    // no records (ZAP: the memo file is emptied after it) or its live ones.
    void zap();
    void pack();

    // Raises EG_READONLY / EG_CORRUPTION when the handle may not write.
    void check_writable() const;

    // Sets bit 0 of the header's table flags (byte 28): the table has a
    // structural index (its production CDX). FoxPro-family programs open and
    // update the CDX only when it is set.
    void mark_production_index();

private:
    Table() = default;
    // An exclusive handle reads and writes records through a shared memory
    // mapping of the file: no system call per record, and what is written
    // is in the operating system's cache at once (a killed process loses
    // nothing it wrote). Space for growth is reserved ahead (a full disk is
    // an error then, not a fault) and given back at commit and close.
    bool map_covers(uint64_t end, bool for_write) const;
    void unmap();
    // Writes zeros over the space reserved ahead of the appends, a stretch
    // at a time, before the mapping writes there (below).
    void zero_ahead(uint64_t end);
    // Writes the records gathered (gather_appends) and the end mark after
    // them, and gives back what the stretch's reserve holds past the mark.
    // A write that fails takes the records back: the file, the count and
    // the end mark as they were before the first of them, and EG_WRITE.
    void write_gathered();
    // The same from a reading call (the handle itself is never const).
    void settle_gathered() const {
        if (!gathered_.empty() || reserved_end_) const_cast<Table*>(this)->write_gathered();
    }
    // A full stretch written (its reserve kept for the next).
    void write_stretch();
    bool reserve_stretch(uint32_t recno);
    void trim_reserve();
    [[noreturn]] void take_back_from(uint32_t first, int err);
    static constexpr size_t kGatherBytes = size_t(256) << 10;
    // The deletion flags an exclusive handle keeps: one bit a record, read a
    // block of records at a time; a block read is kept up to date by this
    // handle's own writes (no other handle writes). Blocks are small: a
    // list opening over a table of some thousand rows asks about a second
    // record of many of them, and a small block costs about what one
    // record's read does.
    static constexpr uint32_t kFlagBlockBytes = 8u << 10;
    // Mapped at the first read up to this size (one fault maps it all);
    // above it, after this many records read one by one.
    static constexpr uint64_t kMapAtOnceBytes = 64u << 10;
    static constexpr uint32_t kReadsBeforeMap = 256;
    // A shared handle's view of the file, after this many records read one
    // by one: a read call costs about what the first read of a page through
    // the view does, and every read of a page after it costs no call.
    static constexpr uint32_t kReadsBeforeView = 8;
    uint32_t flag_block_records() const noexcept;
    bool read_deleted(uint32_t recno) const;
    void mark_flags_known(uint32_t block, uint32_t blocks) const;
    void rewrite(bool keep_live);

    void note_flag(uint32_t recno, char flag) noexcept;
    void forget_flags() noexcept;
    uint64_t data_end() const noexcept { return record_offset(count_ + 1) + 1; }
    void read_header();
    // Whole records the file's size leaves room for (at most the largest
    // count).
    uint64_t room(uint64_t size) const noexcept;
    // The last record up to `room` that is a whole record (its deletion flag
    // is a flag), at least `from`.
    uint32_t whole_records(uint32_t from, uint64_t room) const;
    // Takes records the file holds past the count; cuts off what is not
    // records when the handle may write (a shared one under the append lock).
    void take_tail(uint64_t room);
    // Writes the date and record count.
    void write_count();
    uint64_t record_offset(uint32_t recno) const noexcept {
        return uint64_t(hdrlen_) + uint64_t(recno - 1) * reclen_;
    }
    [[noreturn]] void datatype_error(size_t field, const rt::Value& v) const;

    File file_;
    std::unique_ptr<MemoFile> memo_;
    std::vector<Field> fields_;
    uint8_t version_ = kVersionPlain;
    uint32_t hdrlen_ = 0;
    uint32_t reclen_ = 0;
    uint32_t count_ = 0;
    bool shared_ = true;
    bool readonly_ = false;
    bool damaged_ = false;
    bool header_mark_ = false;   // byte 14 set when opened (an earlier version's mark)
    bool clear_mark_ = false;    // the mark is to be cleared when the update section ends
    bool count_dirty_ = false;   // count_ not yet in the header
    bool changed_ = false;       // records written this session (the header date follows)
    bool file_locked_ = false;
    bool append_locked_ = false;
    bool append_held_ = false;
    int update_depth_ = 0;
    std::vector<uint32_t> locked_;
    bool rows_noted_ = false;  // among the thread's holders of rows (rows_held_here)
    void note_rows() noexcept;
    mutable char* map_ = nullptr;
    mutable uint64_t map_len_ = 0;
    mutable bool map_off_ = false;  // mapping refused by the system: plain reads and writes
    // The space this handle reserved past the file's end and has not yet
    // written ([zeroed_, zero_end_)). A first write through a mapping into
    // reserved blocks costs the system some microseconds a page; a page
    // written through the file first (zeros, as the reserve reads) takes
    // the mapping's write for a fraction of that.
    mutable uint64_t zeroed_ = 0, zero_end_ = 0;
    bool gather_ = false;
    // The records gathered, from record gathered_from_ up to count_ (the
    // count takes them at once).
    std::vector<char> gathered_;
    uint32_t gathered_from_ = 0;
    uint64_t reserved_end_ = 0;  // the end of the blocks taken for the stretch being gathered (0: none)
    mutable std::vector<uint64_t> del_bits_;  // deleted records (exclusive handle)
    mutable std::vector<bool> del_read_;      // blocks of del_bits_ read from the file
    mutable std::vector<uint64_t> del_known_;  // the same per word of del_bits_: one bit a word
    mutable std::vector<uint64_t> del_seen_;  // per block, the one record asked about and its flag (0: none)
    // An exclusive handle on a large file reads its first records one by
    // one from the system's cache and maps the file once reads grow many:
    // a fault on a fresh mapping costs several plain reads, and a list
    // that opens reads only a page of scattered records.
    mutable uint32_t single_reads_ = 0;
    // The last record read whole for its deletion flag (0: none), kept
    // for the read of its fields that usually follows.
    mutable std::vector<char> lone_;
    mutable uint32_t lone_recno_ = 0;
    // Records read for their flag alone; past a few hundred a walk is
    // under way, and the flags are read by runs of blocks into flag_buf_.
    mutable uint32_t lone_reads_ = 0;
    mutable std::vector<char> flag_buf_;
    // A shared handle on a local disk reads records through a read-only
    // view of the file once it has read many one by one (a walk): each is
    // then what a read call would give at that moment, without the call.
    // A record the view cannot give (the file was cut short, or grew past
    // the view and the view cannot follow) is read with a system call.
    bool read_view(uint64_t off, char* buf) const noexcept;
    static constexpr uint64_t kViewHeadroom = 64u << 20;
    bool local_ = false;
    // A shared handle on a local disk that writes in place writes the
    // header's date and count after each append through a shared mapping
    // of the header: what a write call would do (the page is the system's
    // cache), without the call. The record written just before dates the
    // file and tells those watching it.
    unsigned char* head_ = nullptr;
    std::vector<char> append_buf_;  // a shared append's record and end mark
    bool head_off_ = false;
    unsigned char* count_head();
    mutable FileView view_;
    mutable bool view_off_ = false;
};

// A table file looked at without opening it: what its header gives and
// whether the file holds what the header says. Nothing is locked, raised
// or handed to the error handler, so a caller can judge a file that came
// from outside, or one a writer may have left half-written, before it
// opens it or instead. The header is read and checked as Table::open
// reads and checks it.
struct FileCheck {
    bool read = false;          // the file could be read
    uint64_t size = 0;          // its size in bytes
    bool has_header = false;    // it holds a table header's 32 bytes; the numbers below are read from them
    uint8_t version = 0;
    uint32_t count = 0;         // the records the header counts
    uint32_t header_length = 0;
    uint32_t record_length = 0;
    std::vector<Field> fields;  // the field descriptors, as an open reads them (those before a fault)
    bool terminated = false;    // the descriptors end with their end mark inside the header
    std::string fault;          // what an open finds wrong with the header (its message); empty when nothing
    bool exact = false;         // the file is its header and the counted records, with the end mark or without
    bool flags_ok = false;      // looked for: every counted record is there and starts with a deletion flag

    // A header an open reads without a fault.
    bool table() const noexcept { return has_header && fault.empty(); }
    // The whole records the file holds after its header.
    uint64_t whole_records() const noexcept;
    // Whether a field of that name is described.
    bool has_field(std::string_view name) const noexcept;
    bool has_field(const rt::Symbol& name) const noexcept { return has_field(name.view()); }
};

// The check of the table file at `path` (resolved as resolve_path does),
// or of a table's bytes held in memory. With `flags`, the deletion flag of
// every counted record is looked at too (flags_ok), which reads the whole
// file. A file that cannot be read gives read false and nothing else.
FileCheck check_file(const std::string& path, bool flags = false);
FileCheck check_bytes(std::string_view bytes, bool flags = false);

// The structure of a field list as a runtime array of {name, type, len, dec}.
rt::Array structure_array(const std::vector<Field>& fields);
// Field definitions from such an array; bad rows raise EG_ARG.
std::vector<FieldDef> field_defs(const rt::Array& structure);

}  // namespace dbf
