/*
 * Reads the rows of one stored print format and builds an array of {block name, lines} from them.
 * LOADONEFORMAT walks the rows in index order, puts the pieces of each line together and either
 * compiles the line or hands its text on unchecked. load_format_lines takes the unchecked way to
 * get {number, text} pairs, and all_blocks flattens such pairs in the order of a given block list.
 * Compiling goes through one helper that ties each text to its origin, so a refusal can name the
 * format and block.
 */
#include "formats/store/loader.h"

#include <algorithm>
#include <string>

#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "settings/format.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace formats {

namespace loader_cpp {

constexpr int64_t kBlockWidth = 40;  // FMTBLOCK's width

// Counted per thread, and before compiling, so a line that fails counts too.
thread_local uint64_t g_compiled = 0;

// The table being read, through its messages (the format table or any
// open table of its layout).
class Rows {
public:
    explicit Rows(const Value& server) : s_(server) {}
    bool eof() const { return rt::is_true(rt::send(s_, dbf::msg::EOF_())); }
    void skip() const { rt::send(s_, dbf::msg::SKIP(), {Value(1)}); }
    void seek(const std::string& key) const { rt::send(s_, dbf::msg::SEEK(), {Value(key), Value(true)}); }
    Value get(rt::Symbol field) const { return rt::send(s_, dbf::msg::FIELDGET(), {Value(field)}); }
    double id() const { return number(get(names::FORMAT::Fld::FMTID())); }
    double line() const { return number(get(names::FORMAT::Fld::FMTLINENO())); }
    std::string block_key() const { return key_of(rt::string_or_empty(get(names::FORMAT::Fld::FMTBLOCK()))); }

    // NIL or a value of another type counts as 0, so the comparisons of ids and line numbers never
    // meet a non-number.
    static double number(const Value& v) { return v.is_number() ? v.number_value() : 0.0; }
    // Capitals and a fixed width make names equal whatever their case or trailing blanks:
    // "HeadLines" and "HEADLINES  " give the same key.
    static std::string key_of(std::string_view block) { return rt::padr(rt::upper(block), kBlockWidth); }

private:
    Value s_;
};

void status(const Value& window, const std::string& text) {
    // The window may be NIL or of a class without this message; the text then goes to the general
    // status line instead.
    if (window.is_object() && rt::is_method(*window.object_value(), gui::msg::STATUSMESSAGE())) {
        rt::send(window, gui::msg::STATUSMESSAGE(), {Value(text), Value(1)});
        return;
    }
    util::ui().status_text(text);
}

// The text without its continuation marks (";" CR LF).
std::string joined(std::string text) {
    // The search goes on at the place of the removal, so marks that follow each other directly all
    // go. "Space(1),;" CR LF "X" becomes "Space(1),X".
    for (size_t at = text.find(";\r\n"); at != std::string::npos; at = text.find(";\r\n", at)) text.erase(at, 3);
    return text;
}

// The code block a line's text stands for; NIL when it does not compile.
// A line is either a code block of its own ("{|| ...}", the block itself)
// or an expression list (the default formats' rows: "ROut(...), RROut(...)"),
// which becomes a block of no parameters. Compiling runs nothing of it.
// A format is a stored text: it compiles through the restricted set under
// the format's name, and a line calling a routine outside it is a line in
// error like any other.
Value compiled(const std::string& text, rt::Ref<rt::StoredOrigin> origin, rt::Error* error = nullptr) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    // A blank text gives NIL without filling in the error, so LOADONEFORMAT treats a blank line as
    // one that did not compile.
    if (first == std::string::npos) return Value();
    const size_t last = text.find_last_not_of(" \t\r\n");
    rt::CompileOptions options;
    options.stored = std::move(origin);
    rt::Ref<rt::Block> block = rt::try_compile(std::string_view(text).substr(first, last - first + 1), options, error);
    return block ? Value(block) : Value();
}

rt::Ref<rt::StoredOrigin> format_origin(double id, const std::string& block) {
    // The cast drops the decimals of the double: id 40 and block Lines give "print format 40,
    // block Lines".
    return rt::stored_origin("print format " + std::to_string(static_cast<int64_t>(id)) + ", block " +
                             rt::alltrim(block));
}

std::string syntax_message(const std::string& text, const Value& line, const std::string& block,
                           const rt::Error& error) {
    std::string msg = "Syntex Error : Line No. " +
                      rt::padl(std::to_string(static_cast<int64_t>(Rows::number(line))), 4) + "of " +
                      rt::alltrim(block) + "\r\n\r\n";
    // A refused routine is named, with where the line came from.
    if (error.gencode == rt::EG_UNSUPPORTED) msg += error.description + "\r\n\r\n";
    // The line's text follows, wrapped at 80 columns; memoline counts its lines from 1.
    const int64_t n = rt::mlcount(text, 80);
    for (int64_t k = 1; k <= n; ++k) msg += rt::memoline(text, 80, k) + "\r\n";
    return msg;
}

}  // namespace loader_cpp

// The document type is not looked at: the id alone selects the rows. The walk stops at the first
// row of another id, so a table passed in oServer must already be in an order that keeps a
// format's rows together by block and line. It is moved but not closed here.
rt::Array LOADONEFORMAT(const Value&, const Value& nFmtId, const Value& oStatusWindow, const Value& lCompile,
                        const Value& bLine, const Value& oServer) {
    using namespace loader_cpp;
    const Value window = oStatusWindow.is_nil() ? GOMAINWINDOW : oStatusWindow;
    // Leaving lCompile out means compiling.
    const bool check = lCompile.is_nil() || rt::is_true(lCompile);
    const double id = Rows::number(nFmtId);

    Value server = oServer;
    rt::Ref<rt::Object> own;
    if (!server.is_object()) {
        own = FORMAT::static_class().create({});
        auto* f = dynamic_cast<FORMAT*>(own.get());
        // A table that cannot be opened gives the same empty array as a format without rows.
        if (!f || !f->used()) return rt::Array();
        f->lib_setorder(names::FORMAT::Tag::FMT_CD());
        server = Value(own);
    }
    auto close_own = [&] {
        if (own) rt::send(server, dbf::msg::CLOSE());
    };

    rt::Array result;
    try {
        Rows rows(server);
        // The key has the id in three digits: 7 is sought as "007".
        rows.seek(rt::padl(std::to_string(static_cast<int64_t>(id)), 3, '0'));
        while (!rows.eof() && rows.id() == id) {
            const Value block = rows.get(names::FORMAT::Fld::FMTBLOCK());
            const std::string block_name = rt::string_or_empty(block);
            const std::string key = Rows::key_of(block_name);
            rt::Array items;
            // The array is put into the result while still empty; the lines added to items below
            // show up there because both refer to the same array.
            result.add(Value(rt::Array{block, Value(items)}));
            // Only rows that follow each other form a block. The same name coming up again after
            // another block would start a second entry.
            while (!rows.eof() && rows.id() == id && rows.block_key() == key) {
                const Value number = rows.get(names::FORMAT::Fld::FMTLINENO());
                const double line = Rows::number(number);
                std::string text;
                // A long line is spread over several rows with the same line number; their texts
                // are joined in the order read. The skip in this loop is the only one, so it also
                // moves the two outer loops on.
                while (!rows.eof() && rows.id() == id && rows.block_key() == key && rows.line() == line) {
                    text += rt::string_or_empty(rows.get(names::FORMAT::Fld::FMTLINE()));
                    rows.skip();
                }
                // Unchecked, comment lines are kept and nothing is compiled. The item is the text
                // itself, or what bLine makes of text, number and block name.
                if (!check) {
                    items.add(bLine.is_block() ? rt::eval(bLine, {Value(text), number, block}) : Value(text));
                    continue;
                }
                // Comments leave no item, so a block may have fewer items than lines.
                if (is_comment_line(text)) continue;
                const std::string source = joined(text);
                status(window, rt::alltrim(block_name) + " " + std::to_string(static_cast<int64_t>(line)));
                if (source.find_first_not_of(" \t\r\n") != std::string::npos) ++g_compiled;
                rt::Error error;
                Value code = compiled(source, format_origin(id, block_name), &error);
                // One line in error gives up the whole format: the blocks compiled so far are
                // dropped and the caller gets an empty array.
                if (!code.is_block()) {
                    util::ui().error_box(GOMAINWINDOW, syntax_message(source, number, block_name, error));
                    close_own();
                    return rt::Array();
                }
                items.add(code);
            }
        }
    } catch (...) {
        // Reading or bLine may throw; a table opened here is closed before the error goes on to
        // the caller.
        close_own();
        throw;
    }
    close_own();
    status(window, "");
    return result;
}

uint64_t compiled_line_count() { return loader_cpp::g_compiled; }

// Only the very first character counts: a star after a blank does not make a comment.
bool is_comment_line(const std::string& text) { return !text.empty() && text[0] == '*'; }

Value compile_format_line(const std::string& text) {
    // No id or block is known here, so all calls share one general origin.
    static const rt::Ref<rt::StoredOrigin> line = rt::stored_origin("a print format line");
    return loader_cpp::compiled(loader_cpp::joined(text), line);
}

rt::Array load_format_lines(const Value& nFmtId, const Value& oServer) {
    // Swaps what LOADONEFORMAT passes, text first and then number, into the {number, text} pairs
    // all_blocks reads.
    Value pair(rt::make_block(
        [](rt::Args a) {
            return Value(rt::Array{a[1], a[0]});
        },
        "{|cLine,nLine| {nLine,cLine}}", 3));
    return LOADONEFORMAT(Value(), nFmtId, Value(), Value(false), pair, oServer);
}

rt::Array all_blocks(const rt::Array& block_list, const rt::Array& fmtarray) {
    auto key = [](const Value& name) { return rt::upper(rt::alltrim(rt::string_or_name(name))); };
    auto number = [](const Value& l) {
        const Value n = l.is_array() ? l.array_value().get(1) : Value();
        return n.is_number() ? n.number_value() : 0.0;
    };
    rt::Array out;
    for (const Value& row : block_list) {
        const std::string name = key(row.is_array() ? row.array_value().get(2) : Value());
        auto found = std::find_if(fmtarray.begin(), fmtarray.end(),
                                  [&](const Value& e) { return e.is_array() && key(e.array_value().get(1)) == name; });
        // A listed block that the format lacks is passed over, and a block of the format that is
        // not listed never gets into the result.
        if (found == fmtarray.end() || !found->array_value().get(2).is_array()) continue;
        rt::Array lines = found->array_value().get(2).array_value();
        // Stable, so lines with equal numbers keep their order; an entry without a number sorts as
        // 0.
        std::stable_sort(lines.items().begin(), lines.items().end(),
                         [&](const Value& a, const Value& b) { return number(a) < number(b); });
        int32_t position = 0;
        for (const Value& l : lines)
            out.add(Value(rt::Array{Value(++position), l.is_array() ? l.array_value().get(2) : Value()}));
    }
    return out;
}

}  // namespace formats
