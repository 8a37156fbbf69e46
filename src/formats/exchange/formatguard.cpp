/*
 * Wraps the rewrite of one format's rows so that a write which breaks off does not leave them half
 * changed. The rows are first read into a snapshot with their record numbers, then a short file
 * lock shows whether another station is in the way, and only then does the caller's writer run.
 * Afterwards the table is read again and reduced to block names and joined line texts, the same
 * form array_content gives a format held in memory, so the two can be compared. If they differ,
 * the snapshot is written back record by record and checked.
 */
#include "formats/exchange/formatguard.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/ui.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "settings/format.names.h"
#include "util/context.h"

namespace formats::exchange {

namespace formatguard_cpp {

using rt::Value;

using FormatField = rt::NameConstant;
// The order matters: stored_content takes block, line number and text from positions 2, 3 and 5 of
// a snapshot row, and put_back writes each value to the field at the same position.
constexpr FormatField kFields[] = {names::FORMAT::Fld::FMTSR,      names::FORMAT::Fld::FMTID,
                                   names::FORMAT::Fld::FMTBLOCK,   names::FORMAT::Fld::FMTLINENO,
                                   names::FORMAT::Fld::FMTLINEINO, names::FORMAT::Fld::FMTLINE,
                                   names::FORMAT::Fld::FMTACTIVE};

// A value that is not a number counts as 0.
int whole(const Value& v) { return v.is_number() ? static_cast<int>(v.as_int()) : 0; }

// Number 7 becomes "007", the form in which the FMT_DTL order is searched.
std::string id_key(int id) { return rt::padl(std::to_string(id), 3, '0'); }

// Block names are compared trimmed and in upper case, so "Topline" and "TOPLINE " are one block.
std::string block_key(const Value& v) { return rt::upper(rt::alltrim(rt::string_or_empty(v))); }

// A line's text without the blanks and line breaks a write leaves off.
std::string normalized(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.pop_back();
    return s;
}

// Both sides of a comparison pass through here, so equality depends on which lines a block holds
// and not on their order.
void sort_content(FormatContent& c) {
    for (auto& b : c) std::sort(b.second.begin(), b.second.end());
    std::sort(c.begin(), c.end());
}

FormatContent from_map(std::map<std::string, std::vector<std::string>>& blocks) {
    FormatContent out(blocks.begin(), blocks.end());
    sort_content(out);
    return out;
}

rt::Ref<FORMAT> open_format() {
    rt::Ref<rt::Object> o = FORMAT::static_class().create({});
    return rt::ref_cast<FORMAT>(o);
}

// The record numbers must agree too: the same text in another record counts as a difference.
bool same_rows(const std::vector<StoredRow>& a, const std::vector<StoredRow>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].recno != b[i].recno || a[i].fields.size() != b[i].fields.size()) return false;
        for (size_t f = 0; f < a[i].fields.size(); ++f)
            if (!rt::exact_equal(a[i].fields[f], b[i].fields[f])) return false;
    }
    return true;
}

// The file lock, with the waits and the question every table asks before
// it gives up; let go at once: it only shows that no other station holds a
// row or the table.
bool table_free(FORMAT& t) {
    if (t.flock()) {
        t.unlock();
        return true;
    }
    for (;;) {
        core::ui().status_text("Waiting to Lock record");
        // Five tries with a second's wait after each, so about five seconds pass before the
        // question; Yes starts another round.
        for (int i = 0; i < 5; ++i) {
            if (t.flock()) {
                t.unlock();
                core::ui().status_text("");
                return true;
            }
            core::ui().sleep_ms(1000);
        }
        if (!core::ui().yes_no_box(GOMAINWINDOW, "Network Error", "Keep Trying to lock record ?")) break;
    }
    core::ui().status_text("");
    return false;
}

// Puts the rows back as they were read: rows the write changed or deleted
// get their fields back, rows it added are deleted. Answers whether every
// row is back.
bool put_back(FORMAT& t, int id, const std::vector<StoredRow>& before) {
    std::set<long> kept;
    for (const StoredRow& r : before) {
        kept.insert(r.recno);
        t.go_to(r.recno);
        // A record that can't be reached or locked is passed over here; the comparison at the end
        // then makes the answer false.
        if (t.eof()) continue;
        const bool deleted = t.deleted();
        // A deleted row counts as changed even if its fields still match, because it has to be
        // recalled.
        bool changed = deleted;
        for (size_t f = 0; f < r.fields.size() && !changed; ++f)
            changed = !rt::exact_equal(t.get(kFields[f]()), r.fields[f]);
        if (!changed) continue;
        if (!t.RECLOCK(Value())) continue;
        if (deleted) t.recall();
        for (size_t f = 0; f < r.fields.size(); ++f) t.put(kFields[f](), r.fields[f]);
        t.COMMITANDUNLOCK();
    }
    // The list is complete before the first deletion, so moving to and deleting records does not
    // disturb the reading. Rows whose record number is not in the snapshot were added by the
    // write.
    for (const StoredRow& r : format_line_rows(t, id)) {
        if (kept.count(r.recno)) continue;
        t.go_to(r.recno);
        if (!t.RECLOCK(Value())) continue;
        t.delete_record();
        t.COMMITANDUNLOCK();
    }
    return same_rows(format_line_rows(t, id), before);
}

}  // namespace formatguard_cpp

std::vector<StoredRow> format_line_rows(FORMAT& t, int id) {
    using namespace formatguard_cpp;
    std::vector<StoredRow> rows;
    // The caller's order is set again before returning, but the record pointer is left where the
    // reading ended.
    const Value order = Value(t.indexord());
    t.lib_setorder(names::FORMAT::Tag::FMT_DTL());
    if (t.seek(Value(id_key(id)), false)) {
        for (; !t.eof() && whole(t.get(names::FORMAT::Fld::FMTID())) == id; t.skip(1)) {
            StoredRow r;
            r.recno = t.recno();
            for (FormatField f : kFields) r.fields.push_back(t.get(f()));
            rows.push_back(std::move(r));
        }
    }
    t.lib_setorder(order);
    return rows;
}

FormatContent stored_content(FORMAT& t, int id) {
    using namespace formatguard_cpp;
    // Pieces of one line share block and line number; they follow each
    // other in record order.
    std::map<std::pair<std::string, long>, std::string> lines;
    std::vector<std::pair<std::string, long>> order;
    for (const StoredRow& r : format_line_rows(t, id)) {
        // Rows ("Topline", 2, piece 1) and ("Topline", 2, piece 2) share the key {"TOPLINE", 2}
        // and become one text. Trimming waits until all pieces are joined, so blanks where two
        // pieces meet stay part of the line.
        std::pair<std::string, long> key{block_key(r.fields[2]), whole(r.fields[3])};
        auto [it, fresh] = lines.try_emplace(key);
        if (fresh) order.push_back(key);
        it->second += rt::string_or_empty(r.fields[5]);
    }
    // A row of blanks holds no line, as an empty line writes none.
    std::map<std::string, std::vector<std::string>> blocks;
    for (const auto& key : order)
        if (std::string text = normalized(lines[key]); !text.empty()) blocks[key.first].push_back(std::move(text));
    return from_map(blocks);
}

// Each entry holds the block name first and then an array of lines, each a number and a text; the
// number is not used. Entries of another shape are skipped, and a value that is no array gives
// empty content.
FormatContent array_content(const rt::Value& format_array) {
    using namespace formatguard_cpp;
    std::map<std::string, std::vector<std::string>> blocks;
    if (!format_array.is_array()) return {};
    for (const Value& b : format_array.array_value()) {
        if (!b.is_array()) continue;
        const rt::Array block = b.array_value();
        std::vector<std::string>& texts = blocks[block_key(block.get(1))];
        if (!block.get(2).is_array()) continue;
        for (const Value& l : block.get(2).array_value()) {
            if (!l.is_array()) continue;
            std::string text = normalized(rt::string_or_empty(l.array_value().get(2)));
            if (!text.empty()) texts.push_back(std::move(text));
        }
    }
    // A block whose lines are all empty writes no row at all.
    for (auto it = blocks.begin(); it != blocks.end();) it = it->second.empty() ? blocks.erase(it) : std::next(it);
    return from_map(blocks);
}

// Deals one flat list of lines out to the blocks, the cursor running on from block to block. A row
// gives the block's name in element 1 and its line count in element 3. With a count of 2, the
// lines "* a", "X", "Y" become {0, "* a"}, {1, "X"}, {2, "Y"}.
rt::Array regroup_lines(const rt::Value& block_rows, const rt::Value& lines) {
    using namespace formatguard_cpp;
    rt::Array out;
    const rt::Array all = lines.is_array() ? lines.array_value() : rt::Array();
    size_t cursor = 1;
    if (!block_rows.is_array()) return out;
    for (const Value& r : block_rows.array_value()) {
        if (!r.is_array()) continue;
        const rt::Array row = r.array_value();
        rt::Array block_lines;
        const long count = whole(row.get(3));
        for (long k = 1; k <= count;) {
            if (cursor <= all.size()) {
                const std::string text = rt::string_or_empty(all.get(cursor));
                ++cursor;
                // A comment line gets number 0 and does not use up the count, so k stays. One that
                // follows a block's last counted line goes to the head of the next block.
                if (!text.empty() && text[0] == '*') {
                    block_lines.add(Value(rt::Array{Value(0), Value(text)}));
                    continue;
                }
                block_lines.add(Value(rt::Array{Value(static_cast<int32_t>(k)), Value(text)}));
            } else {
                // With the list used up, k still advances, so the loop ends and the block simply
                // holds fewer lines.
                ++cursor;
            }
            ++k;
        }
        out.add(Value(rt::Array{row.get(1), Value(block_lines)}));
    }
    return out;
}

WriteOutcome guarded_write(int id, const FormatContent& expected, const std::function<bool()>& write) {
    using namespace formatguard_cpp;
    rt::Ref<FORMAT> t = open_format();
    if (!t || !t->used()) {
        // The table did not open (the open's own error was reported): no write.
        return WriteOutcome::Busy;
    }
    // Must be read before the writer runs, since every way back depends on it.
    const std::vector<StoredRow> before = format_line_rows(*t, id);
    if (!table_free(*t)) {
        t->CLOSE();
        core::ui().error_box(GOMAINWINDOW, "Format Table is in use at another station\r\nFormat not changed");
        return WriteOutcome::Busy;
    }
    auto recover = [&] {
        // Another handle wrote: read the table as it is now.
        t->refresh();
        const bool back = put_back(*t, id, before);
        t->CLOSE();
        if (back) {
            core::ui().error_box(GOMAINWINDOW, "Format could not be written completely\r\nThe earlier Format is kept");
            return WriteOutcome::Restored;
        }
        core::ui().error_box(GOMAINWINDOW,
                             "Format could not be written completely\r\nand the earlier Format could not be put back."
                             "\r\nPlease check Format No. " +
                                 std::to_string(id));
        return WriteOutcome::Damaged;
    };
    bool answered = true;
    try {
        answered = write();
    } catch (...) {
        // The rows are put back before the error travels on; a box is shown only if that did not
        // succeed.
        t->refresh();
        const bool back = put_back(*t, id, before);
        t->CLOSE();
        if (!back)
            core::ui().error_box(GOMAINWINDOW,
                                 "Format could not be written completely\r\nand the earlier Format could not be put "
                                 "back.\r\nPlease check Format No. " +
                                     std::to_string(id));
        throw;
    }
    t->refresh();
    // The table decides, not the writer's answer: matching content is Written even when the writer
    // returned false.
    if (stored_content(*t, id) == expected) {
        t->CLOSE();
        return WriteOutcome::Written;
    }
    // Nothing changed, so there is nothing to put back; the writer's answer tells a deliberate no
    // from a write that gave up.
    if (same_rows(format_line_rows(*t, id), before)) {
        t->CLOSE();
        if (answered) return WriteOutcome::Declined;
        // The writer gave up and kept the earlier lines itself.
        core::ui().error_box(GOMAINWINDOW, "Format could not be written completely\r\nThe earlier Format is kept");
        return WriteOutcome::Restored;
    }
    // The rows match neither the wanted content nor the snapshot.
    return recover();
}

}  // namespace formats::exchange
