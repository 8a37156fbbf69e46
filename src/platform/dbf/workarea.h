// Work areas: an open table with its cursor, record buffer, orders, filter,
// scopes and relations, as the runtime's work-area functions and the data
// server classes see it. Each thread has its own numbered work areas and its
// own selected area (job threads do not disturb the window thread).
//
// Positioning follows the xBase rules: GOTOP/GOBOTTOM/SKIP visit only the
// records the deleted switch, the filter and the scopes let through; GOTO
// lands on any physical record, and on the blank phantom record
// LASTREC()+1 when out of range; at end of file every field reads as its
// empty value. Changes go into the record buffer and are written (with the
// index keys) when the cursor moves, on COMMIT, UNLOCK or close.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/value.h"

namespace dbf {

class Table;
class Areas;
struct OrderSet;
struct Relation;

struct OpenOptions {
    bool shared = true;
    bool readonly = false;
    // Attach the production index (the file's stem + ".CDX") when it exists.
    bool production_index = true;
    // Alias; empty: the file's stem in upper case.
    std::string alias;
    // The name is the path table_path() gave for it: not resolved again.
    bool resolved = false;
};

// Bounds and conditions of a bulk pass (DBEVAL, COUNT, LOCATE, COPY ...):
// FOR and WHILE conditions, NEXT n records, one RECORD, or REST from the
// current record. Without NEXT, RECORD, REST and WHILE the pass starts at
// the top. A condition is a block, a text (compiled once for the pass,
// through the restricted set for stored and typed texts: see
// compiled_scope), or NIL (blank text too) for none.
struct Scope {
    rt::Value for_cond;
    rt::Value while_cond;
    int64_t next = 0;      // 0: no limit
    uint32_t record = 0;   // 0: none
    bool rest = false;
};

class WorkArea : public rt::FieldSource, public std::enable_shared_from_this<WorkArea> {
public:
    // Opens a table (resolved without regard to case). Failures raise
    // rt::Error: EG_OPEN (OS code 32 when another handle's use excludes
    // this one), EG_CORRUPTION for damage.
    static std::shared_ptr<WorkArea> open(std::string_view file, const OpenOptions& options = {});
    ~WorkArea() override;
    WorkArea(const WorkArea&) = delete;
    WorkArea& operator=(const WorkArea&) = delete;

    // Writes pending changes, releases locks and closes the files. The area
    // leaves its thread's table of work areas. Safe to call twice.
    void close();
    bool is_open() const noexcept { return table_ != nullptr; }

    Table& table() const;
    const std::string& alias() const noexcept { return alias_; }
    rt::Symbol alias_symbol() const noexcept { return alias_sym_; }
    // The number in its thread's table (0 when not in one).
    int number() const noexcept { return number_; }
    const std::string& path() const noexcept { return path_; }
    bool shared() const noexcept;
    bool readonly() const noexcept;

    // ---- Position --------------------------------------------------------------
    // At end of file LASTREC()+1, counted when it is first asked after the
    // area got there (on a shared table the count asks the file's size,
    // and most moves that end there, a seek that finds nothing above all,
    // never ask).
    uint32_t recno() {
        if (phantom_unnumbered_) number_phantom();
        return recno_;
    }
    bool eof() const noexcept { return eof_; }
    bool bof() const noexcept { return bof_; }
    bool found() const noexcept { return found_; }
    void set_found(bool f) noexcept { found_ = f; }
    // The record count, re-read first when the table is shared.
    uint32_t lastrec();
    void go_top();
    void go_bottom();
    void go_to(uint32_t recno);
    void skip(int64_t n = 1);
    // After a move that failed and whose error was let pass: the area stands
    // on the blank record past the end, at the end and the beginning alike,
    // so that a walk in either direction that goes on regardless ends there
    // instead of meeting the failed row again.
    void stand_outside();
    // Seeks in the controlling order: partial match of text keys, soft
    // (stand on the next key on a miss), last (the last matching key). With
    // no controlling order: EG_NOORDER. Answers FOUND().
    bool seek(const rt::Value& key, bool soft, bool last = false);
    // True when the current record is visible (deleted switch, filter).
    bool visible();

    // ---- Fields ----------------------------------------------------------------
    size_t field_count() const noexcept;
    // 1-based position of a field by stored name or alias; 0 when none.
    size_t field_pos(std::string_view name) const noexcept;
    size_t field_pos(const rt::Symbol& name) const noexcept { return field_pos(name.view()); }
    size_t field_pos_sym(rt::Symbol name) const noexcept;
    std::string field_name(size_t pos) const;
    // Gives a field a second name (FIELDINFO's alias kind).
    void set_field_alias(size_t pos, rt::Symbol alias);
    rt::Symbol field_alias(size_t pos) const;
    // 1-based. At end of file: the field's empty value. A bad position: EG_ARG.
    rt::Value get(size_t pos);
    // Writes into the record buffer. Refused with EG_READONLY, EG_UNLOCKED
    // (shared table, record not locked), EG_DATATYPE; at end of file nothing
    // is written.
    void put(size_t pos, const rt::Value& v);
    // Writes the field blank, as APPEND leaves it (spaces, zero bytes for the
    // binary types): a blank number or logical, which no value puts back.
    // Refused as put() refuses; a memo field (its blocks would be lost):
    // EG_DATATYPE.
    void put_blank(size_t pos);
    // A field read in place, without making a value (a scan that reads many
    // records): the bytes the current record holds for it (the blank field
    // at end of file), valid until the area moves, its record changes or it
    // closes. They are the stored bytes of any type: a number's digits as
    // written, a date as YYYYMMDD, a memo's block pointer (its text only
    // through get()). A bad position: EG_ARG.
    std::string_view field_bytes(size_t pos);
    // The whole current record read in place, its deletion flag first
    // (record_length() bytes; the blank record at end of file), on the same
    // terms as field_bytes(): a scan that reads several fields of every
    // record finds each at its offset once instead of asking for each.
    std::string_view record_bytes();
    // The number an N, F, I, B or Y field reads as, and the day number of a
    // D or T field (0 when blank), as get() gives them, without text. A
    // field of another type: EG_DATATYPE; a bad position: EG_ARG.
    double field_number(size_t pos);
    int32_t field_day(size_t pos);
    bool deleted();
    void delete_record();
    void recall();
    rt::Array structure() const;

    // ---- Records and locks -------------------------------------------------------
    // Adds a blank record, makes it current and locks it (releasing the
    // handle's other record locks). False when the append lock was refused.
    bool append();
    // Adds a record whose fields are known: the values (1-based field
    // positions) over a blank record, deleted when asked; the area is then
    // as after append() and puts of the values. A shared table's record is
    // written once, whole, under the append lock (append() writes it blank
    // and again at the next commit), with the keys of what is written.
    // False when the append lock was refused; a value that cannot be put
    // raises its error before anything is locked or added.
    bool append_values(const std::vector<std::pair<size_t, rt::Value>>& values, bool deleted = false);
    // Locks a record (0: the current one); false when refused. Without
    // `wait` it is tried once: a record another station holds even for a
    // moment refuses it.
    bool rlock(uint32_t recno = 0, bool wait = true);
    bool flock();
    // Releases one record lock (0: every lock), writing pending changes first.
    void unlock(uint32_t recno = 0);
    std::vector<uint32_t> locked_records() const;
    bool file_locked() const;
    // Writes the record buffer, index changes and header.
    void commit();
    // An update section over a run of writes (appends, records written):
    // the index files are locked and marked "update in progress" once at
    // its start, each write within it keeps its index changes in the
    // handle's cache, and they are written once when it ends, with the
    // table header's record count. A process killed inside leaves the
    // marks, so the next user rebuilds the indexes from the records;
    // every record written is kept. Sections nest; one in which a write
    // failed ends with the marks left for that rebuild. Other stations
    // wait for the index files meanwhile: a section is for one run of
    // writes, not for a dialogue with the user. UpdateSection (below) is
    // the scoped form.
    void begin_update_section();
    void end_update_section(bool clean = true);
    // A run of appends inside an update section whose index keys are put
    // into each tag at the run's end, sorted, rather than with a search of
    // every tag for each record: for many rows added at once. A read of the
    // orders before the end puts them in first. A section that ends before
    // the run does ends as one in which a write failed. Outside a section
    // the keys go in with each record as ever.
    void begin_append_run();
    void end_append_run();
    // What is wrong with the area's record buffer and locks, one fault a
    // line; empty when sound. A changed buffer stands on a record, its bytes
    // read, and (shared) under a lock of that record or of the file; an
    // exclusive append not yet written is the record after the last; an
    // exclusive area holds no locks; the record locks are distinct records
    // of the table. The checked build checks it after each change of state.
    std::string state_faults() const;
    // Exclusive use only (EG_SHARED otherwise); indexes are rebuilt.
    void zap();
    void pack();

    // ---- Filter ----------------------------------------------------------------
    void set_filter(const rt::Value& block, std::string text);
    void clear_filter();
    const std::string& filter_text() const noexcept { return filter_text_; }
    const rt::Value& filter_block() const noexcept { return filter_; }

    // ---- Orders ----------------------------------------------------------------
    size_t order_count() const;
    // 0: natural order.
    size_t order() const noexcept { return order_; }
    // By number (0 = natural), tag name (any case) or NIL (unchanged); an
    // index file name narrows the name lookup to that file. False when there
    // is no such order (the order is then unchanged).
    bool set_order(const rt::Value& order, std::string_view index_file = {});
    // 1-based order number of a tag name; 0 when none.
    size_t order_pos(std::string_view tag, std::string_view index_file = {}) const;
    std::string order_name(size_t n) const;
    std::string order_key(size_t n) const;
    std::string order_for(size_t n) const;
    bool order_descending(size_t n) const;
    bool order_unique(size_t n) const;
    std::string order_bag(size_t n) const;
    // Key of the current record in the controlling order (NIL without one).
    rt::Value order_key_value();
    // Position of the current record in the controlling order (1-based, 0 at
    // end of file), and the number of keys visible in it.
    uint64_t order_key_no();
    uint64_t order_key_count();
    // The records whose keys in the controlling order lie in the ranges
    // given, each from its first key (as a soft seek finds it) up to, not
    // including, the first key at or after its second (compared as seeks
    // compare keys), read in the file's order rather than the order's: a
    // pass over many keys scattered through a large file reads each page
    // once, through the file and not a mapping of it. `body` gets each
    // record a walk of the order would stand on (the deleted switch applied;
    // the scopes not), by number and bytes (record_length(), valid during
    // the call), once however many ranges hold its key. The area stays where
    // it stood; its own changes not yet written are not seen. Answers 1;
    // 0, with nothing handed over, when there is no controlling order, it
    // is not a character order walked upward, or a filter is set; -1 when a
    // key names a record the table does not hold (a table cut short), after
    // the records before it.
    int records_in_key_ranges(const std::vector<std::pair<std::string, std::string>>& ranges,
                              const std::function<void(uint32_t recno, const char* record)>& body);
    // The records whose keys in order `n` (numbered as order_pos() numbers
    // it, whichever order controls the area) begin with `key`, in that
    // order's order, at most `most` of them, deleted ones too and no record
    // read; the area stays where it stood. Answers 1; 0, with none given,
    // when that order is not a character order walked upward or `key` is
    // empty or longer than its keys; -1 when a key names a record the table
    // does not hold.
    int records_of_key(size_t n, std::string_view key, size_t most, std::vector<uint32_t>& out);
    // Scope bounds of the controlling order (0 top, 1 bottom); NIL clears.
    void set_scope(int which, const rt::Value& bound);
    rt::Value scope(int which) const;

    // Attaches an index file (its tags come after those already attached).
    void set_index(std::string_view file);
    void clear_indexes();
    // Condition for the next order created: FOR block and text, descending.
    struct OrderCondition {
        rt::Value for_block;
        std::string for_text;
        bool descending = false;
    };
    void set_order_condition(OrderCondition c) { cond_ = std::move(c); }
    // Creates or replaces a tag in an index file (empty: the production
    // index) and makes it the controlling order. The key block may be NIL
    // (the text is compiled).
    void create_order(std::string_view tag, std::string_view index_file, std::string_view key_text,
                      const rt::Value& key_block, bool unique);
    // Removes a tag; false when there is none.
    bool delete_order(std::string_view tag, std::string_view index_file = {});
    // Rebuilds every tag of every attached index file.
    void reindex();

    // ---- Relations -------------------------------------------------------------
    // Child areas follow this one: after each move the child seeks the key
    // on its controlling order (GOTO the number when it has none); a
    // selective relation scopes the child to the key as well.
    void set_relation(const std::shared_ptr<WorkArea>& child, const rt::Value& key_block, std::string text,
                      bool selective);
    void clear_relations();
    std::vector<std::shared_ptr<WorkArea>> relation_children() const;

    // ---- Stored texts ------------------------------------------------------------
    // Before the area moves, or its controlling order, filter, a scope or
    // the relations change while a stored text runs: the run is given how
    // the area stands now, and sets it back so when it ends
    // (rt::stored_keep). The record, order, filter, scopes and relations a
    // stored text was handed are the program's; those of an area closed
    // meanwhile are left.
    void keep_for_stored_run();

    // ---- Bulk passes -------------------------------------------------------------
    // Runs `body` on each record of the pass (this area selected meanwhile);
    // `body` returns false to stop. Answers the number of records visited.
    template <class F>
    uint64_t each(const Scope& s, F&& body);

    // Evaluates a block or value with this area selected.
    rt::Value eval_here(const rt::Value& block);

    // Compiled text reads and writes fields through these (rt::FieldSource).
    int field_index(rt::Symbol name) override { return static_cast<int>(field_pos_sym(name)); }
    rt::Value get_field(int index) override { return get(static_cast<size_t>(index < 0 ? 0 : index)); }
    void put_field(int index, const rt::Value& v) override { put(static_cast<size_t>(index < 0 ? 0 : index), v); }

private:
    friend class Areas;
    friend struct OrderSet;
    friend struct OrderOps;
    friend struct Nav;
    WorkArea();

    // Stands on a record; its bytes are read when something needs them.
    void load(uint32_t recno);
    void load_phantom();
    void number_phantom();
    // The current record's bytes in rec_ (read now when they were not).
    void need_record() {
        if (!loaded_) read_record();
    }
    void read_record();
    // The buffer a field is read from in place (checked position).
    const char* field_record(size_t pos, const char* operation);
    void recover();
    void sync_relation(Relation& r);
    void flush();
    void after_move();
    // The shared or exclusive append of a record image (filled: made from
    // values rather than blank).
    bool append_image(std::vector<char> image, bool filled);
    bool hidden();
    bool next_visible(uint32_t from, int dir);
    void natural_edge(bool top);
    void natural_skip(int64_t n);
    void check_put(size_t pos);
    uint64_t each_impl(const Scope& s, const std::function<bool()>& body);

    std::unique_ptr<Table> table_;
    std::string path_;
    std::string alias_;
    rt::Symbol alias_sym_;
    int number_ = 0;
    std::weak_ptr<Areas> owner_;

    std::vector<char> rec_;     // current record (when loaded_)
    bool loaded_ = true;        // rec_ holds record recno_ (or the blank phantom)
    std::vector<char> orig_;    // the record as it was before this change
    const char* eval_buf_ = nullptr;  // fields read from here while keys are computed
    uint32_t recno_ = 0;
    // At end of file on a shared table: recno_ is the count last known + 1,
    // not yet looked up again.
    bool phantom_unnumbered_ = false;
    bool eof_ = true;
    bool bof_ = true;
    bool found_ = false;
    bool dirty_ = false;
    bool pending_append_ = false;  // exclusive append not yet written
    bool keys_in_index_ = true;    // the record's keys are in the indexes
    std::vector<std::pair<rt::Symbol, size_t>> field_aliases_;
    // Names asked lately (a row read field by field asks the same names over
    // and over, and an expression's memory variables are first looked for
    // among the current area's fields): the name's symbol and its position,
    // 0 for a name that is no field here. A name has one place, by its
    // symbol; another name of that place takes it over.
    struct NamedField {
        const void* sym;
        uint32_t pos;
    };
    static constexpr size_t kNamedPlaces = 128;
    mutable NamedField named_[kNamedPlaces] = {};
    void forget_names() const noexcept;

    rt::Value filter_;
    std::string filter_text_;

    std::unique_ptr<OrderSet> orders_;
    size_t order_ = 0;
    OrderCondition cond_;

    std::vector<std::unique_ptr<Relation>> relations_;
    bool in_relation_ = false;
};

template <class F>
uint64_t WorkArea::each(const Scope& s, F&& body) {
    return each_impl(s, std::function<bool()>(std::forward<F>(body)));
}

// Compiles a condition or key text for an area (its fields bound when the
// compiler offers it); EG_SYNTAX and the compiler's errors pass through.
rt::Value compile_condition(std::string_view text, WorkArea* area = nullptr);

// Whether the error refuses an index file whose key or FOR condition does
// more than compute ("the index X.CDX holds a key this program will not
// compute: ..."): the file was not attached (EG_CORRUPTION of DBFCDX).
bool is_refused_index(const rt::Error& e) noexcept;

// The pass with its For and While texts compiled for `area` (its fields
// bound) through the restricted set, blank texts as no condition. A text
// that does not compile or calls outside the set raises its error before
// any record is read; a condition that is neither block, text nor NIL is
// an argument error. Every bulk pass (WorkArea::each) runs through it.
Scope compiled_scope(const Scope& s, WorkArea& area);

// The path of a table or index file name: the default extension added when
// the name has none, the default folder when it has no folder, resolved
// without regard to case.
std::string table_path(std::string_view file, std::string_view default_ext);

// What DBORDERINFO answers about order n of an area for a kind: 1 FOR
// condition, 2 key, 3 key number (of the controlling order), 4 record,
// 5 name, 6 position, 7 bag, 8 bag extension, 22 descending; NIL otherwise.
rt::Value order_info(WorkArea& w, int kind, size_t n);

// The work areas of one thread.
class Areas : public std::enable_shared_from_this<Areas> {
public:
    static constexpr int kMaxAreas = 65534;
    // The calling thread's table.
    static Areas& current();
    static std::shared_ptr<Areas> current_shared();

    int selected() const noexcept { return selected_; }
    // Selects an area by number (0: the first free one); returns the previous.
    int select(int n);
    WorkArea* get(int n) const noexcept;
    WorkArea* selected_area() const noexcept { return get(selected_); }
    std::shared_ptr<WorkArea> get_shared(int n) const noexcept;
    // By alias (any case); nullptr when none.
    WorkArea* find(rt::Symbol alias) const noexcept;
    int find_number(rt::Symbol alias) const noexcept;
    // The lowest free number.
    int free_number() const noexcept;
    // Puts an open area at number n (0: the lowest free one, or the selected
    // one when it is free); a used number is closed first. A second area
    // with an alias already in use raises EG_DUPALIAS. Returns the number.
    int add(const std::shared_ptr<WorkArea>& area, int n = 0);
    void remove(WorkArea* area) noexcept;
    void close_all();

private:
    std::vector<std::shared_ptr<WorkArea>> areas_;  // index = number - 1
    int selected_ = 1;
};

// Selects an area for a scope and selects the previous one again at its end.
class SelectScope {
public:
    explicit SelectScope(int n) : prev_(Areas::current().select(n)) {}
    ~SelectScope() { Areas::current().select(prev_); }
    SelectScope(const SelectScope&) = delete;
    SelectScope& operator=(const SelectScope&) = delete;

private:
    int prev_;
};

// An update section of an area for a scope (WorkArea::begin_update_section).
// end() writes the index changes; a scope left without it (an error) drops
// them and leaves the indexes' marks, so that the next user rebuilds them.
class UpdateSection {
public:
    explicit UpdateSection(WorkArea& a) : a_(&a) { a.begin_update_section(); }
    ~UpdateSection() {
        if (!a_) return;
        try {
            a_->end_update_section(false);
        } catch (...) {
            // The marks stay: the indexes are rebuilt by the next user.
        }
    }
    void end() {
        WorkArea* a = a_;
        a_ = nullptr;
        if (a) a->end_update_section(true);
    }
    UpdateSection(const UpdateSection&) = delete;
    UpdateSection& operator=(const UpdateSection&) = delete;

private:
    WorkArea* a_;
};

}  // namespace dbf
