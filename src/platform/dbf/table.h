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
// Shared tables: every change of the record count happens under the append
// lock with the count re-read first, records are written before the count
// that makes them visible, and readers re-read the count before walking
// past what they knew. Changes to index files happen under the index-update
// lock with the header's incomplete-update mark (byte 14) set meanwhile; a
// station that finds the mark set when it gets that lock knows the previous
// writer died in the middle, takes the record count from the file's whole
// records and rebuilds the indexes. An exclusive handle sets the mark at its
// first change and clears it at commit or close, writing the record count
// only then.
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
    const std::vector<Field>& fields() const noexcept { return fields_; }
    size_t field_count() const noexcept { return fields_.size(); }
    // 1-based position of a field by name (any case, blanks ignored); 0 when none.
    size_t field_pos(std::string_view name) const noexcept;
    uint32_t record_length() const noexcept { return reclen_; }
    uint32_t header_length() const noexcept { return hdrlen_; }
    uint8_t version() const noexcept { return version_; }
    bool has_memo() const noexcept { return memo_ != nullptr; }
    bool shared() const noexcept { return shared_; }
    bool readonly() const noexcept { return readonly_; }
    bool damaged() const noexcept { return damaged_; }
    // Set when the table was found with the incomplete-update mark: the
    // record count was taken from the file and the caller must rebuild the
    // indexes and then call finish_recovery().
    bool needs_recovery() const noexcept { return recovering_; }
    // The incomplete-update mark was in the header when last read: a writer
    // died in the middle of a change (or, for an exclusive handle, this
    // handle has unsaved changes).
    bool header_marked() const noexcept { return header_mark_; }
    void finish_recovery();

    // Record count as last known, and re-read from the header (shared).
    uint32_t count() const noexcept { return count_; }
    uint32_t refresh_count();

    // Records (buffers of record_length() bytes, flag byte first).
    void read_record(uint32_t recno, char* buf) const;
    // Reads up to n records from `first` into buf (n x record_length()
    // bytes); answers how many were read (fewer only at the end of the file).
    uint32_t read_records(uint32_t first, uint32_t n, char* buf) const;
    void write_record(uint32_t recno, const char* buf);
    // Adds a record at the end. A shared handle must hold the append lock
    // (lock_append); the count becomes visible at once unless an index
    // update is open, in which case end_update() writes it.
    uint32_t append_record(const char* buf);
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
    // The raw bytes of a field.
    std::string_view raw(const char* rec, size_t field) const noexcept {
        return {rec + fields_[field].offset, fields_[field].len};
    }

    // Locks. Results are what the caller sees: false when refused.
    bool lock_record(uint32_t recno, int tries);
    void unlock_record(uint32_t recno);
    bool lock_file(int tries);
    void unlock_all();
    bool record_locked(uint32_t recno) const noexcept;
    bool file_locked() const noexcept { return file_locked_; }
    const std::vector<uint32_t>& locked_records() const noexcept { return locked_; }
    bool lock_append(int tries);
    void unlock_append();

    // Index update section (see the header comment). begin_update() answers
    // false when the previous writer died in the middle: the record count
    // is then already mended and the caller must rebuild its indexes and
    // call finish_recovery() before going on.
    bool begin_update();
    // Ends the section; clean FALSE when the indexes may not hold what was
    // written: the mark then stays, and the next update (by any station)
    // rebuilds them.
    void end_update(bool clean = true);
    bool in_update() const noexcept { return update_depth_ > 0; }
    int update_depth() const noexcept { return update_depth_; }
    // The index files could not be brought up to date outside an update
    // section (a failed write of changes held back): the mark stays, and
    // the next update or open rebuilds them.
    void index_write_failed() noexcept { abandoned_ = true; }
    // Shared read section over the index files of a shared table; false
    // when a writer died in the middle of an update (recover through an
    // update section, then read).
    bool begin_index_read();
    void end_index_read();

    // Writes the header (record count, date, mark cleared) after the caller
    // has flushed its index files.
    void commit();
    void sync();

    // Exclusive only: removes every record / the deleted ones (records are
    // renumbered from 1 without gaps).
    void zap();
    void pack();

    // Raises EG_READONLY / EG_CORRUPTION when the handle may not write.
    void check_writable() const;

private:
    Table() = default;
    // An exclusive handle reads and writes records through a shared memory
    // mapping of the file: no system call per record, and what is written
    // is in the operating system's cache at once (a killed process loses
    // nothing it wrote). Space for growth is reserved ahead (a full disk is
    // an error then, not a fault) and given back at commit and close.
    bool map_covers(uint64_t end, bool for_write) const;
    void unmap();
    uint64_t data_end() const noexcept { return record_offset(count_ + 1) + 1; }
    void read_header();
    // Writes the date and record count (with_count) and/or the
    // incomplete-update mark (mark 0 or 1; -1 leaves it).
    void write_header(bool with_count, int mark);
    void set_mark();
    void recover_count();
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
    bool recovering_ = false;
    bool header_mark_ = false;   // the mark as last read from the header
    bool abandoned_ = false;     // an update ended unclean: the mark must stay
    unsigned char reserved12_[2] = {0, 0};
    bool mark_set_ = false;      // this handle wrote the incomplete-update mark
    bool count_dirty_ = false;   // count_ not yet in the header
    bool dated_ = false;         // header date written this session
    bool file_locked_ = false;
    bool append_locked_ = false;
    int update_depth_ = 0;
    int read_depth_ = 0;
    std::vector<uint32_t> locked_;
    mutable char* map_ = nullptr;
    mutable uint64_t map_len_ = 0;
    mutable bool map_off_ = false;  // mapping refused by the system: plain reads and writes
};

// The structure of a field list as a runtime array of {name, type, len, dec}.
rt::Array structure_array(const std::vector<Field>& fields);
// Field definitions from such an array; bad rows raise EG_ARG.
std::vector<FieldDef> field_defs(const rt::Array& structure);

}  // namespace dbf
