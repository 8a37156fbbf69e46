/*
 * Turns a nested format array into table rows and swaps them for the rows a format already has.
 * The array is first flattened into pieces, one per row; a Writer then notes the old rows, appends
 * what is lacking, overwrites, and deletes the surplus. Its trap holds back runtime errors so that
 * undo can finish before anyone hears of them. The text file path only regroups its lines into the
 * same array shape and then takes the same route.
 */
#include "formats/store/writer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/dbf/classes.names.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "settings/format.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace formats {

namespace writer_cpp {

constexpr size_t kPiece = 255;  // FMTLINE's width

// True for an empty string too, which is what ends the cutting loop in pieces_of.
bool blank(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }

double number_of(const Value& v) { return v.is_number() ? v.number_value() : 0.0; }

// One row to write: a piece of a line.
struct Piece {
    Value block;
    int32_t line;
    int32_t piece;
    std::string text;
};

// The rows of the format array in writing order; each block's lines are
// sorted by number first, in place (lines of equal number keep their order).
std::vector<Piece> pieces_of(const Value& format) {
    std::vector<Piece> out;
    if (!format.is_array()) return out;
    for (const Value& b : format.array_value()) {
        if (!b.is_array()) continue;
        const rt::Array block = b.array_value();
        if (!block.get(2).is_array()) continue;
        rt::Array lines = block.get(2).array_value();
        // The sort reaches the caller's own array through the shared handle. An entry that is not
        // an array, or has no numeric first element, sorts as 0.
        std::stable_sort(lines.items().begin(), lines.items().end(), [](const Value& x, const Value& y) {
            return number_of(x.is_array() ? x.array_value().get(1) : Value()) <
                   number_of(y.is_array() ? y.array_value().get(1) : Value());
        });
        const Value name(rt::string_or_name(block.get(1)));
        int32_t position = 0;
        for (const Value& l : lines) {
            // Counted before the blank test, so a blank line leaves a gap: of three lines with the
            // second blank, the stored numbers are 1 and 3.
            ++position;
            const std::string text = l.is_array() ? rt::string_or_empty(l.array_value().get(2)) : std::string();
            if (blank(text)) continue;
            int32_t piece = 1;
            std::string_view rest(text);
            // A text of 600 characters gives pieces 1, 2 and 3 of 255, 255 and 90. A rest of only
            // white space ends the loop, so 255 characters followed by CR LF make a single piece
            // and the line break is not stored.
            do {
                out.push_back({name, position, piece++, std::string(rest.substr(0, kPiece))});
                rest.remove_prefix(std::min(kPiece, rest.size()));
            } while (!blank(rest));
        }
    }
    return out;
}

// The order matters: OldRow::values runs parallel to it, and write() reads the line number as
// values[3].
const std::array<rt::Symbol, 7>& fields() {
    static const std::array<rt::Symbol, 7> f{names::FORMAT::Fld::FMTSR(),      names::FORMAT::Fld::FMTID(),
                                             names::FORMAT::Fld::FMTBLOCK(),   names::FORMAT::Fld::FMTLINENO(),
                                             names::FORMAT::Fld::FMTLINEINO(), names::FORMAT::Fld::FMTLINE(),
                                             names::FORMAT::Fld::FMTACTIVE()};
    return f;
}

// A line row of the format as it stood before the write.
struct OldRow {
    long recno;
    std::array<Value, 7> values;
    bool touched = false;
};

// The first runtime error of the write, kept from the error handler until
// the old lines are back; the library's methods answer FALSE meanwhile.
class ErrorTrap {
public:
    // Only the first error is kept; later ones, including those met while undoing, are swallowed
    // because the first is the cause worth reporting.
    ErrorTrap()
        : scope_([this](rt::Error& e) {
              if (!first_) first_ = e;
              return Value(false);
          }) {}
    bool failed() const { return first_.has_value(); }
    std::optional<rt::Error> take() { return std::move(first_); }

private:
    std::optional<rt::Error> first_;
    // Declared after first_, so the handler is gone before the optional it writes to is destroyed.
    rt::ErrorHandlerScope scope_;
};

// Call read_old_rows once, then write, then error. The table must stay open for as long as the
// Writer works on it, and the error trap is active for the Writer's whole life.
class Writer {
public:
    Writer(FORMAT& table, const Value& doc_type, int32_t id)
        : f_(table), doc_type_(rt::string_or_name(doc_type)), id_(id) {}

    // The format's line rows, in the order FMT_DTL gives them.
    void read_old_rows() {
        // All rows are gathered before anything is changed; from then on they are addressed by
        // record number, not by walking the index.
        f_.lib_setorder(names::FORMAT::Tag::FMT_DTL());
        for (bool found = f_.seek(key(), false);
             found && !f_.eof() && id_of(f_.get(names::FORMAT::Fld::FMTID())) == id_; f_.skip(1)) {
            OldRow row{f_.recno(), {}};
            for (size_t i = 0; i < fields().size(); ++i) row.values[i] = f_.get(fields()[i]);
            old_.push_back(std::move(row));
        }
    }

    // Writes the pieces; false, with the old rows restored, when a step
    // could not be done.
    bool write(const std::vector<Piece>& pieces) {
        // The rows the format lacks are added first, kept deleted until the
        // rest is written: a refused append leaves the format untouched.
        for (size_t k = old_.size(); k < pieces.size(); ++k) {
            const bool appended = f_.APPEND(Value());
            // Noted before the trap is checked, so undo also drops a row whose append succeeded
            // but raised an error.
            if (appended) added_.push_back(f_.recno());
            if (!appended || trap_.failed()) return undo();
            f_.put(names::FORMAT::Fld::FMTSR(), doc_type_);
            f_.put(names::FORMAT::Fld::FMTID(), Value(id_));
            fill(pieces[k]);
            f_.delete_record();
            if (!f_.COMMITANDUNLOCK() || trap_.failed()) return undo();
        }
        // With 3 old rows and 5 pieces, pieces 0 to 2 overwrite old rows and pieces 3 and 4 recall
        // added_[0] and added_[1], which were filled above. Overwritten rows keep their FMTSR, as
        // fill does not set it.
        for (size_t k = 0; k < pieces.size(); ++k) {
            if (k < old_.size()) {
                OldRow& row = old_[k];
                if (!lock(row.recno)) return undo();
                // Set before the first field changes, so a row that is only half filled is
                // restored as well.
                row.touched = true;
                fill(pieces[k]);
            } else {
                if (!lock(added_[k - old_.size()])) return undo();
                f_.recall();
            }
            if (!f_.COMMITANDUNLOCK() || trap_.failed()) return undo();
        }
        for (size_t k = pieces.size(); k < old_.size(); ++k) {
            OldRow& row = old_[k];
            // A negative line number, as a master row carries, keeps the row from being deleted as
            // surplus.
            if (number_of(row.values[3]) < 0) continue;
            if (!lock(row.recno)) return undo();
            row.touched = true;
            f_.delete_record();
            if (!f_.COMMITANDUNLOCK() || trap_.failed()) return undo();
        }
        return true;
    }

    std::optional<rt::Error> error() { return trap_.take(); }

    // Puts the rows changed so far back as they were and drops the rows
    // added; answers false (the write did not happen).
    bool undo() {
        // Works by best effort: a row that cannot be reached or locked is passed over and the rest
        // still handled. The touched marks stay set, so a second call simply writes the same old
        // values again.
        for (auto it = old_.rbegin(); it != old_.rend(); ++it) {
            if (!it->touched || !lock_again(it->recno)) continue;
            for (size_t i = 0; i < fields().size(); ++i) f_.put(fields()[i], it->values[i]);
            if (f_.deleted()) f_.recall();
            f_.COMMITANDUNLOCK();
        }
        for (auto it = added_.rbegin(); it != added_.rend(); ++it) {
            if (!lock_again(*it)) continue;
            if (f_.area() && !f_.area()->deleted()) f_.delete_record();
            f_.COMMITANDUNLOCK();
        }
        return false;
    }

private:
    // The id as three digits with leading zeros: 7 seeks "007".
    Value key() const { return Value(rt::padl(std::to_string(id_), 3, '0')); }
    static int32_t id_of(const Value& v) { return v.is_number() ? static_cast<int32_t>(v.as_int()) : 0; }

    void fill(const Piece& p) {
        f_.put(names::FORMAT::Fld::FMTBLOCK(), p.block);
        f_.put(names::FORMAT::Fld::FMTLINENO(), Value(p.line));
        f_.put(names::FORMAT::Fld::FMTLINEINO(), Value(p.piece));
        f_.put(names::FORMAT::Fld::FMTLINE(), Value(p.text));
    }

    // A file lock covers the record as well. Asking first spares a second RECLOCK on a row still
    // locked from a step that failed before its unlock.
    bool holds_lock(long recno) const {
        dbf::WorkArea* a = f_.area();
        if (!a) return false;
        if (a->file_locked()) return true;
        const std::vector<uint32_t> locked = a->locked_records();
        return std::find(locked.begin(), locked.end(), static_cast<uint32_t>(recno)) != locked.end();
    }

    // Goes to the row and locks it (the data server's tries and question).
    bool lock(long recno) {
        if (f_.recno() != recno) f_.go_to(recno);
        // The position is checked after the move, since a failed go_to would otherwise let the
        // wrong record be locked and overwritten.
        if (trap_.failed() || f_.recno() != recno) return false;
        return holds_lock(recno) || (f_.RECLOCK(Value()) && !trap_.failed());
    }

    // The same for the undoing, which goes on whatever failed before.
    bool lock_again(long recno) {
        if (f_.recno() != recno) f_.go_to(recno);
        return f_.recno() == recno && (holds_lock(recno) || f_.RECLOCK(Value()));
    }

    FORMAT& f_;
    Value doc_type_;
    int32_t id_;
    std::vector<OldRow> old_;
    std::vector<long> added_;
    ErrorTrap trap_;
};

int32_t whole(const Value& v) { return v.is_number() ? static_cast<int32_t>(v.as_int()) : 0; }

}  // namespace writer_cpp

FormatWrite write_format(const Value& cFmtSr, const Value& nFmtId, const Value& aFormat, const Value& lAsk) {
    using namespace writer_cpp;
    const bool ask = rt::is_true(lAsk);
    // Done before the table is opened, so the caller's lines end up sorted even when the write is
    // declined or fails.
    const std::vector<Piece> pieces = pieces_of(aFormat);
    const int32_t id = whole(nFmtId);

    rt::Ref<rt::Object> o = FORMAT::static_class().create({});
    auto* f = dynamic_cast<FORMAT*>(o.get());
    if (!f || !f->used()) return FormatWrite::Failed;
    f->lib_setorder(names::FORMAT::Tag::FMT_DTL());
    if (ask && f->ISFORMATEXIST(Value(id)) &&
        !util::ui().yes_no_box(GOMAINWINDOW, "Format", "Format allready exist\r\nDo you want to overwrite it")) {
        f->CLOSE();
        return FormatWrite::Declined;
    }
    std::optional<rt::Error> error;
    bool written = false;
    {
        Writer w(*f, cFmtSr, id);
        try {
            w.read_old_rows();
            written = w.write(pieces);
        } catch (...) {
            // A C++ exception does not pass through the trap, so the old rows are put back here
            // before it travels on.
            w.undo();
            f->CLOSE();
            throw;
        }
        error = w.error();
    }
    f->CLOSE();
    // Raised only after the block above has ended the Writer; inside it, the Writer's own trap
    // would catch the error again. The table is closed by then too.
    if (error) rt::handle_error(*error);
    return written ? FormatWrite::Written : FormatWrite::Failed;
}

bool UPDATEFORMAT(const Value& cFmtSr, const Value& nFmtId, const Value& aFormat, const Value& lAsk) {
    return write_format(cFmtSr, nFmtId, aFormat, lAsk) == FormatWrite::Written;
}

rt::Array regroup_format(const Value& aBlockCounts, const Value& aLines) {
    rt::Array out;
    if (!aBlockCounts.is_array()) return out;
    const rt::Array lines = aLines.is_array() ? aLines.array_value() : rt::Array();
    // Runs on across blocks, so each block starts where the previous one stopped.
    size_t cursor = 1;
    for (const Value& r : aBlockCounts.array_value()) {
        const rt::Array row = r.is_array() ? r.array_value() : rt::Array();
        rt::Array block_lines;
        const int64_t count = row.get(3).is_number() ? row.get(3).as_int() : 0;
        // k advances only for lines that fill a slot. With a count of 2 and the lines "* note",
        // "A", "B", the block gets numbers 0, 1, 2 and the cursor moves by three. Past the last
        // line k still advances, so too large a count ends the loop with a shorter block.
        for (int64_t k = 1; k <= count;) {
            if (cursor <= lines.size()) {
                const std::string text = rt::string_or_empty(lines.get(cursor));
                // A comment after a block's last counted line is left for the next block. Number 0
                // also makes pieces_of sort comments ahead of the block's other lines.
                if (!text.empty() && text[0] == '*') {
                    // A comment takes no slot of the block.
                    block_lines.add(Value(rt::Array{Value(0), Value(text)}));
                    ++cursor;
                    continue;
                }
                block_lines.add(Value(rt::Array{Value(static_cast<int32_t>(k)), Value(text)}));
            }
            ++cursor;
            ++k;
        }
        out.add(Value(rt::Array{row.get(1), Value(block_lines)}));
    }
    return out;
}

bool UPDATEFMTFILE(const Value& cFmtSr, const Value& nFmtId, const Value& aBlockCounts, const Value& aLines,
                   const Value& lAsk) {
    return write_format(cFmtSr, nFmtId, Value(regroup_format(aBlockCounts, aLines)), lAsk) != FormatWrite::Failed;
}

}  // namespace formats
