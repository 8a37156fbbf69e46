// The fields an export reads and writes line by line, found once by name
// and then read in place from the record the table stands on, or written
// straight into it with what the data-server base does around each write
// (DBFSERVER::FIELDPUT): a number rounded to its field's decimals and
// checked by its field spec, a value the field spec refuses handed to FIELDPUT
// itself (which tells the user and leaves the field), a failed write to
// the server's error handling. An export's lines are many and its fields
// few: finding each field by its name and sending the library a message
// for every field of every line cost far more than the line's own work.
//
// A field is found in the table as it is open; the table stays open, in
// the same server, while its fields are used.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/dbfserverfwd.h"
#include "platform/runtime/byteshash.h"
#include "platform/runtime/value.h"

namespace rt {
class MethodFn;
class GetterFn;
}  // namespace rt
namespace dbf {
class Table;
}  // namespace dbf

namespace transfer {

// A field of a table open in a server: its place (0 when the table has no
// field of that name) and type letter.
struct FieldRef {
    size_t pos = 0;
    char type = 0;
    int len = 0, dec = 0;
    rt::Symbol name;
};

// The fields of a source table, read from the record it stands on (its
// blank record at the end of the file), as the server's get() reads them.
class SourceRow {
public:
    explicit SourceRow(DBFSERVER& t) : t_(t) {}
    FieldRef field(rt::Symbol name) const;
    // The value get() gives.
    rt::Value value(const FieldRef& f);
    // The text tables::field_text() gives: a character field's bytes as
    // stored (valid until the table moves), "" for a field that is no text.
    std::string_view text(const FieldRef& f);
    // tables::num() of the value: 0 for a field that is no number.
    double number(const FieldRef& f);
    // The day number of a date field (0 when blank or no date).
    int32_t day(const FieldRef& f);
    // The value get() gives of a number field whose number was read already
    // (number()), made from that number.
    rt::Value value_of(const FieldRef& f, double number);
    // The record the table stands on, found once for the several fields of
    // a line read from it: number(), text() and day() of a record give what
    // they give of the table. Valid until the table moves.
    struct Record {
        const char* bytes = nullptr;
        const dbf::Table* table = nullptr;
    };
    Record record();
    double number(const Record& r, const FieldRef& f);
    std::string_view text(const Record& r, const FieldRef& f);
    int32_t day(const Record& r, const FieldRef& f);
    // The field's bytes as the record holds them, whatever its type ("" for
    // a field the table lacks).
    std::string_view bytes(const Record& r, const FieldRef& f);
    DBFSERVER& table() { return t_; }

private:
    DBFSERVER& t_;
    std::string scratch_;
};

// An ACCESS of a table class (rt::access), its entry found once.
class Access {
public:
    Access(rt::Symbol name, DBFSERVER& t);
    rt::Value operator()();

private:
    DBFSERVER& t_;
    rt::Symbol name_;
    const rt::GetterFn* getter_ = nullptr;
};

// The fields of a table a run writes, put as DBFSERVER::put() puts them.
class OutputRow {
public:
    explicit OutputRow(DBFSERVER& t);
    struct Field {
        FieldRef ref;
        bool numeric = false;  // its spec's value type is N: rounded and checked
        int decimals = 0;
        rt::Value spec;
        const rt::MethodFn* validate = nullptr;
        // What is known of the numbers of the field, by the number's bits:
        // whether its field spec takes a number, when that check depends on
        // the value alone (`pure`: no validation block of its own); the
        // bytes a number is written as. An export writes the same few
        // quantities and rates row after row.
        bool pure = false;
        mutable std::unordered_map<uint64_t, bool> takes;
        mutable std::unordered_map<uint64_t, std::string> written;
    };
    Field field(rt::Symbol name) const;
    // Puts a value into the current record.
    void put(const Field& f, const rt::Value& v);
    DBFSERVER& table() { return t_; }

    // A new row given field by field and added in one step (append), as
    // APPEND and a put of each field would add it: a row of a table held
    // exclusively is made whole and added at once.
    void set(const Field& f, rt::Value v);
    // TRUE when the row was added (it is the current record); FALSE when the
    // table refused it (DBFSERVER::APPEND, which has asked and told the user).
    bool append();

private:
    bool whole() const;
    DBFSERVER& t_;
    // Whether the table has clients to tell of each change: then every put
    // goes through the server, which tells them.
    bool direct_ = true;
    // The row: the fields given, with their values as they are to be written
    // (`values_`, numbers rounded), and the numbers their specs refuse.
    std::vector<const Field*> fields_;
    std::vector<std::pair<size_t, rt::Value>> values_;
    std::vector<std::pair<const Field*, rt::Value>> refused_;
    bool plain_ = true;  // every value one the table layer takes as it is
};

// The rows of a table a run writes alone (held exclusively, the run's claim
// keeping other stations from its file): each row made
// whole in a buffer as APPEND and FIELDPUT would make it (a text copied and
// padded or cut, a number rounded to its field's decimals and checked by its
// field spec, written once for each value the field has not written before)
// and added to the file in one write, its index tags built once the rows
// are all there (finish).
class TableRows {
public:
    using Field = OutputRow::Field;
    // The table open in the server, exclusively.
    explicit TableRows(DBFSERVER& t);
    Field field(rt::Symbol name) const { return out_.field(name); }
    // The bytes of a text as a character field holds them (another type of
    // field: set()).
    void text(const Field& f, std::string_view bytes);
    void set(const Field& f, const rt::Value& v);
    // The row made so far kept in `part`, to start later rows from, the
    // fields in `vary` blank in it as a new row has them; FALSE (nothing
    // kept) when a put of the row waits for the server.
    bool keep(std::string& part, std::initializer_list<const Field*> vary);
    // A new row started from a kept part: its fields as they were kept.
    void start_from(const std::string& part);
    // Adds the row; FALSE when it could not be written (the failure told to
    // the server's error handling).
    bool append();
    // The bytes a field of the last row added holds.
    std::string_view stored(const Field& f) const;
    long rows() const { return rows_; }
    // Writes the rows whole: commits them and builds the table's index
    // tags over them (REINDEX: the index as an indexing run makes it).
    // FALSE when either failed (told to the server's error handling).
    bool finish();

private:
    // The row being made (started blank when new), and the table it is for,
    // looked up once a row.
    char* record() { return started_ ? rec_.data() : start(); }
    char* start();
    DBFSERVER& t_;
    OutputRow out_;
    dbf::Table* table_ = nullptr;
    std::vector<char> rec_, last_;
    // Puts FIELDPUT is to make once the row is added: a number its spec
    // refuses (FIELDPUT tells of it and leaves the field), a value of a
    // field taken no other way.
    std::vector<std::pair<const Field*, rt::Value>> deferred_;
    long rows_ = 0;
    bool started_ = false;
};

// A date field's value as get() gives it on the lines of a walk, made again
// only when the field's bytes differ from those it was made of last: the
// lines of a document mostly share their date.
class DateMemo {
public:
    const rt::Value& of(SourceRow& row, const SourceRow::Record& r, const FieldRef& f);

private:
    std::string bytes_;
    rt::Value value_;
    bool held_ = false;
};

// The rows a run looks up again and again in a table it does not change
// (tax types, batches, customers): the table's own seek made the first time
// a key is asked, and what it found kept for the run (whether the seek
// found a row, whether the table then stood at its end, and the fields
// wanted of that row, as get() reads them). A key is asked by a text of the
// run's own that tells it apart (`memo`), the seek's key made only when
// that text is new; the table is left where its last seek put it.
class SeekMemo {
public:
    SeekMemo(DBFSERVER& t, std::initializer_list<rt::Symbol> fields);
    struct Row {
        bool found = false, at_end = true;
        std::vector<rt::Value> values;  // the fields' values; NIL when the table stood at its end
    };
    template <class MakeKey>
    const Row& find(std::string_view memo, MakeKey&& make_key) {
        if (auto it = rows_.find(memo); it != rows_.end()) return it->second;
        return rows_.emplace(std::string(memo), seek(make_key())).first->second;
    }

private:
    Row seek(const rt::Value& key);
    DBFSERVER& t_;
    SourceRow row_;
    std::vector<FieldRef> fields_;
    std::unordered_map<std::string, Row, rt::BytesHash, std::equal_to<>> rows_;
};

// The texts of numbers as rt::format_number(v, 0, decimals) makes them,
// each made once: an export writes the same few quantities and rates line
// after line. A text stays valid for the next 31 asked for at least (the
// numbers of a line).
class NumberTexts {
public:
    NumberTexts() = default;
    NumberTexts(const NumberTexts&) = delete;  // its recent texts point into its own maps
    NumberTexts& operator=(const NumberTexts&) = delete;
    const std::string& fixed(double v, int decimals);

private:
    const std::string& made(double v, int decimals);
    std::array<std::unordered_map<uint64_t, std::string>, 16> texts_;
    std::array<std::string, 32> scratch_;
    size_t next_ = 0;
    // The texts last found, by the number's bits and decimals: a place
    // holds the last one that fell on it.
    struct Recent {
        uint64_t bits = 0;
        int decimals = -1;
        const std::string* text = nullptr;
    };
    std::array<Recent, 256> recent_{};
};

}  // namespace transfer
