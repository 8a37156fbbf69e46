#include "util/arrays.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_set>
#include <vector>

#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/date.h"
#include "platform/runtime/files.h"
#include "platform/runtime/names.fn.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "util/arrayscan.h"
#include "util/args.h"
#include "util/context.h"
#include "util/rtcall.h"

namespace {

size_t count_arg(const rt::Value& v, const char* fn) {
    if (v.is_nil()) return 0;
    double d = std::trunc(v.as_number(fn));
    return d > 0 ? static_cast<size_t>(std::min(d, 4e9)) : 0;
}

// The block to evaluate: the given one, or the text compiled when asked.
rt::Value block_of(const rt::Value& b, bool compile) { return compile ? CTOB(b) : b; }

std::vector<rt::Value> with_first(const rt::Value& first, rt::Args extras) {
    std::vector<rt::Value> args;
    args.reserve(extras.size() + 1);
    args.push_back(first);
    args.insert(args.end(), extras.begin(), extras.end());
    return args;
}

std::string right(long n, int width) { return rt::format_number(static_cast<double>(n), width, 0); }

// The date as the array file keeps it: day, month and two-digit year.
constexpr const char* kFileDateFormat = "DD/MM/YY";

// Each array's elements in turn from a list of the arrays open, so that a
// nesting of any depth is written on a shallow stack; an array within itself
// is written as NIL in its place (it has no end to write).
void write_array(std::string& out, const rt::Array& top) {
    struct Open {
        rt::Array a;
        size_t next;
    };
    std::vector<Open> open;
    std::unordered_set<const rt::ArrayRep*> on_path;
    auto begin = [&](const rt::Array& a) {
        out += 'A';
        out += right(static_cast<long>(a.size()), 4);
        on_path.insert(a.rep());
        open.push_back({a, 1});
    };
    begin(top);
    while (!open.empty()) {
        if (open.back().next > open.back().a.size()) {
            on_path.erase(open.back().a.rep());
            open.pop_back();
            continue;
        }
        const rt::Value v = open.back().a.get(open.back().next++);
        switch (v.kind()) {
            case rt::Kind::String:
                out += 'C';
                out += right(static_cast<long>(v.string_value().size()), 5);
                out += v.string_value();
                break;
            case rt::Kind::Long:
            case rt::Kind::Float: {
                std::string n = rt::default_number_text(v);
                out += 'N';
                out += right(static_cast<long>(n.size()), 2);
                out += n;
                break;
            }
            case rt::Kind::Date: out += 'D'; out += rt::dtoc(v.date_value(), kFileDateFormat); break;
            case rt::Kind::Logical: out += 'L'; out += v.logical_value() ? 'T' : 'F'; break;
            case rt::Kind::Array:
                if (on_path.count(v.array_value().rep())) out += 'U';
                else begin(v.array_value());
                break;
            case rt::Kind::Block:
                util::error_box("CANNOT SAVE A CODE BLOCK");
                out += 'U';
                break;
            default: out += 'U'; break;  // read back as NIL in its place
        }
    }
}

// Reads the stream after an array's "A": count, then the elements.
class TextReader {
public:
    explicit TextReader(std::function<std::string(size_t)> next) : next_(std::move(next)) {}

    rt::Array read_array(int depth) {
        size_t count = length(4, 9999);
        rt::Array a(count);
        for (size_t i = 1; i <= count; ++i) {
            std::string type = next_(1);
            if (type.empty()) break;  // end of the file: the rest stays NIL
            switch (type[0]) {
                case 'A':
                    // Nesting deeper than any saved array is a damaged file.
                    if (depth < 4096) a.at(i) = rt::Value(read_array(depth + 1));
                    break;
                case 'C': a.at(i) = rt::Value(next_(length(5, 99999))); break;
                case 'D': a.at(i) = rt::Value::date(rt::ctod(next_(8), kFileDateFormat)); break;
                case 'L': a.at(i) = rt::Value(next_(1) == "T"); break;
                case 'N': a.at(i) = rt::val(next_(length(2, 99))); break;
                default: break;
            }
        }
        return a;
    }

private:
    size_t length(size_t width, double most) {
        rt::Value v = rt::val(next_(width));
        double d = v.is_number() ? std::trunc(v.number_value()) : 0;
        return d > 0 ? static_cast<size_t>(std::min(d, most)) : 0;
    }

    std::function<std::string(size_t)> next_;
};

}  // namespace

rt::Array ARRAYCREATE2D(const rt::Value& rows, const rt::Value& columns) {
    size_t r = count_arg(rows, "ARRAYCREATE2D");
    size_t c = count_arg(columns, "ARRAYCREATE2D");
    // The whole of it weighed against a stored run's budget before a row is made.
    const size_t row_bytes = sizeof(rt::ArrayRep) + c * sizeof(rt::Value);
    rt::stored_reserve(r > SIZE_MAX / row_bytes ? SIZE_MAX : r * row_bytes);
    rt::Array a;
    for (size_t i = 0; i < r; ++i) a.add(rt::Array(c));
    return a;
}

rt::Value AEVALRANGE(const rt::Value& array, const rt::Value& block, const rt::Value& start, const rt::Value& count) {
    rt::Array a = array.as_array("AEVALRANGE");
    size_t from = start.is_nil() ? 1 : count_arg(start, "AEVALRANGE");
    if (from < 1) from = 1;
    size_t n = count.is_nil() ? (a.size() >= from ? a.size() - from + 1 : 0) : count_arg(count, "AEVALRANGE");
    for (size_t i = from; i < from + n && i <= a.size(); ++i)
        rt::eval(block, {a.get(i), rt::Value(static_cast<int32_t>(i))});
    return array;
}

int32_t AEVAL2D(const rt::Value& array, const rt::Value& row_block, const rt::Value& cell_block,
                const rt::Value& compile, rt::Args extras) {
    const bool compiled = rt::is_true(compile);
    rt::Array a = array.as_array("AEVAL2D");
    for (size_t i = 1; i <= a.size(); ++i) {
        rt::Value row = a.get(i);
        std::vector<rt::Value> args = with_first(row, extras);
        rt::eval(block_of(row_block, compiled), rt::Args(args));
        if (cell_block.is_empty() || !row.is_array()) continue;
        rt::Array cells = row.array_value();
        for (size_t j = 1; j <= cells.size(); ++j) {
            args[0] = cells.get(j);
            rt::eval(block_of(cell_block, compiled), rt::Args(args));
        }
    }
    return static_cast<int32_t>(a.size());
}

int32_t NEVAL(const rt::Value& count, const rt::Value& block, const rt::Value& compile, rt::Args extras) {
    const bool compiled = rt::is_true(compile);
    size_t n = count_arg(count, "NEVAL");
    for (size_t i = 0; i < n; ++i) rt::eval(block_of(block, compiled), extras);
    return static_cast<int32_t>(n);
}

rt::Value CTOB(const rt::Value& text) {
    std::string t(util::text_arg(text, "CTOB"));
    if (t.rfind("{|", 0) == 0) return rt::Value(rt::compile(t));
    return rt::Value(rt::compile("{|x1,x2,x3,x4,x5,x6,x7,x8,x9| " + t + "}"));
}

rt::Value NEVALUATE(const rt::Value& text) {
    std::string t(util::text_arg(text, "NEVALUATE"));
    static const std::string kFind = "FIELDGET(#";
    for (size_t at = rt::upper_ascii(t).find(kFind); at != std::string::npos; at = rt::upper_ascii(t).find(kFind)) {
        t.replace(at, kFind.size(), "FIELDGET(\"");
        size_t close = t.find(')', at + kFind.size());
        if (close != std::string::npos) t.insert(close, "\"");
    }
    return rt::macro(t);
}

bool ARRAYADD(rt::Args args) {
    const rt::Value& keys = args[0];
    const rt::Value& key = args[1];
    // Positions of the value arrays of pairs 1 to 7; each value follows its array.
    static const size_t kPairs[7] = {2, 4, 6, 8, 10, 13, 15};
    const bool add_always = rt::is_true(args[12]);
    const bool more_values = rt::is_true(args[17]);
    if (args[3].is_empty()) return true;

    rt::Array key_array = keys.as_array("ARRAYADD");
    int32_t row = add_always ? 0 : ARRAYSCAN(keys, key);
    if (row > 0) {
        for (size_t p = 0; p < 7; ++p) {
            const rt::Value& target = args[kPairs[p]];
            const rt::Value& value = args[kPairs[p] + 1];
            if (p > 0 && !target.is_array()) continue;
            if (p >= 3 && !more_values) break;
            rt::Array t = target.as_array("ARRAYADD");
            rt::Value& cell = t.at(static_cast<size_t>(row));
            if (p >= 2 && !(cell.is_number() && value.is_number())) continue;
            cell = rt::add(cell, value);
        }
    } else {
        key_array.add(key);
        for (size_t p = 0; p < 7; ++p) {
            const rt::Value& target = args[kPairs[p]];
            if (p > 0 && !target.is_array()) continue;
            target.as_array("ARRAYADD").add(args[kPairs[p] + 1]);
        }
    }
    return true;
}

bool COMPARRAYS(const rt::Value& a, const rt::Value& b) {
    if (!a.is_array() || !b.is_array()) return false;
    rt::Array x = a.array_value(), y = b.array_value();
    if (x.size() != y.size()) return false;
    auto second = [](const rt::Value& row) { return row.is_array() ? row.array_value().get(2) : rt::Value(); };
    for (size_t i = 1; i <= x.size(); ++i)
        if (!rt::equal(second(x.get(i)), second(y.get(i)))) return false;
    return true;
}

bool EMPTYDEFAULT(rt::Value& var, const rt::Value& dflt) {
    if (var.is_empty()) var = dflt;
    return true;
}

std::string NMEMOLINE(const rt::Value& text, const rt::Value& width, const rt::Value& line, const rt::Value& tab,
                      const rt::Value& wrap) {
    rt::Value r = util::rtc::call(names::platform_runtime::fn::MEMOLINE(), {text, width, line, tab, wrap});
    return r.is_string() ? std::string(r.string_value()) : std::string();
}

namespace util {

std::string array_text(const rt::Array& a) {
    std::string out;
    write_array(out, a);
    return out;
}

rt::Array array_from_text(std::string_view text_after_a) {
    size_t pos = 0;
    TextReader r([&](size_t n) {
        std::string piece(text_after_a.substr(std::min(pos, text_after_a.size()), n));
        pos += piece.size();
        return piece;
    });
    return r.read_array(0);
}

}  // namespace util

rt::Value SAVEARRAY(const rt::Value& array, const rt::Value& file, const rt::Value& handle) {
    std::string text = util::array_text(array.as_array("SAVEARRAY"));
    if (file.is_string()) {
        int h = rt::file_create(file.string_value());
        if (h >= 0) {
            rt::file_write(h, text);
            rt::file_close(h);
        }
    } else if (!handle.is_nil()) {
        rt::file_write(handle.as_long("SAVEARRAY"), text);
    }
    return rt::Value();
}

rt::Array RESTARRAY(const rt::Value& file, const rt::Value& handle) {
    int h = -1;
    bool own = false;
    if (file.is_string()) {
        h = rt::file_open(file.string_value(), rt::FO_READ);
        own = true;
        rt::file_read_str(h, 1);  // the outer array's "A"
    } else if (!handle.is_nil()) {
        h = handle.as_long("RESTARRAY");
    }
    // Reads of a bad handle give nothing: an empty array, or NIL elements.
    TextReader r([h](size_t n) { return n == 0 || h < 0 ? std::string() : rt::file_read_str(h, n); });
    rt::Array a = r.read_array(0);
    if (own && h >= 0) rt::file_close(h);
    return a;
}
