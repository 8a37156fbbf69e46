/*
 * Enters writer functions into the FORMAT class as methods and gives them one shared way to add
 * text to FMTARRAY. The array nests as rows of {block name, lines}, with lines of {number, text}.
 * fwrite edits it in place: copies of an rt::Array share their contents, so a change made through
 * a local array reaches the declared variable without being set again.
 */
#include "formats/defaults/writers.h"

#include <string>

#include "formats/names.var.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"

using rt::Value;

namespace formats {

void add_default_writers(std::span<const DefaultWriter> rows) {
    rt::Class& cls = const_cast<rt::Class&>(FORMAT::static_class());
    for (const DefaultWriter& w : rows) {
        // Copied out so that the stored method keeps the function pointer itself and no reference
        // to the caller's row.
        auto write = w.write;
        cls.add_method(w.method(), [write](rt::Object& o, rt::Args a) { return write(static_cast<FORMAT&>(o), a); });
    }
}

namespace {

std::string block_key(std::string_view name) { return rt::upper(rt::alltrim(name)); }

// The size test must come first: size() - 3 would wrap round on a shorter text.
bool continued(const std::string& text) {
    return text.size() >= 3 && text.compare(text.size() - 3, 3, ";\r\n") == 0;
}

}  // namespace

void fwrite(std::string_view block, std::string_view text) {
    // The array is declared by CREATEFMT; reading it elsewhere raises the
    // runtime's "Variable does not exist".
    Value arr = rt::dyn::get(names::formats::var::FMTARRAY());
    if (!arr.is_array()) {
        arr = Value(rt::Array());
        rt::dyn::set(names::formats::var::FMTARRAY(), arr);
    }
    rt::Array blocks = arr.array_value();
    const std::string key = block_key(block);
    rt::Array lines;
    bool found = false;
    for (size_t i = 1; i <= blocks.size(); ++i) {
        const Value& b = blocks.get(i);
        if (!b.is_array()) continue;
        const rt::Array entry = b.array_value();
        if (block_key(rt::string_or_empty(entry.get(1))) == key) {
            lines = entry.get(2).is_array() ? entry.get(2).array_value() : rt::Array();
            found = true;
            break;
        }
    }
    // The block keeps the name as first given, and lines goes in while still empty, so the add at
    // the end reaches it.
    if (!found) {
        rt::Array entry;
        entry.add(Value(std::string(block)));
        entry.add(Value(lines));
        blocks.add(Value(entry));
    }
    if (lines.size() > 0) {
        rt::Array last = lines.get(lines.size()).array_value();
        const std::string prev = rt::string_or_empty(last.get(2));
        if (continued(prev)) {
            last.at(2) = Value(prev + std::string(text));
            return;
        }
    }
    rt::Array line;
    line.add(Value(static_cast<int32_t>(lines.size() + 1)));
    line.add(Value(std::string(text)));
    lines.add(Value(line));
}

}  // namespace formats
