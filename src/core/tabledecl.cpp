#include "core/tabledecl.h"

#include <cctype>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/dbfserver.h"
#include "core/fieldclasses.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/error.h"
#include "platform/runtime/stored.h"

using rt::Value;

namespace {

[[noreturn]] void bad_spec(std::string_view text, const char* what) {
    rt::Error e = rt::Error::arg("field spec", {Value(std::string(text))},
                                 "Argument error: field spec " + std::string(text) + ": " + what);
    throw e;
}

std::string_view trim_view(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// One creation argument: a whole number, a quoted text, a #symbol, .T., .F.
// or nothing (NIL).
Value spec_argument(std::string_view text, std::string_view a) {
    a = trim_view(a);
    if (a.empty()) return Value();  // FOO(1,,2): the second argument NIL
    if (a.size() >= 2 && (a.front() == '\'' || a.front() == '"') && a.back() == a.front())
        return Value(std::string(a.substr(1, a.size() - 2)));
    if (a.size() >= 2 && a.front() == '#') return Value(rt::Symbol(a.substr(1)));
    if (a == ".T." || a == ".t.") return Value(true);
    if (a == ".F." || a == ".f.") return Value(false);
    size_t i = a.front() == '-' ? 1 : 0;
    if (i == a.size()) bad_spec(text, "argument is not a whole number, text, symbol or logical");
    int64_t n = 0;
    for (size_t k = i; k < a.size(); ++k) {
        if (!std::isdigit(static_cast<unsigned char>(a[k])) || k - i > 15)
            bad_spec(text, "argument is not a whole number, text, symbol or logical");
        n = n * 10 + (a[k] - '0');
    }
    return Value(i ? -n : n);
}

}  // namespace

namespace core {

namespace {

// The creation arguments written inside the brackets of a spec; text is
// the whole field spec, for the errors. They are split at commas outside quotes.
std::vector<Value> spec_arguments(std::string_view text, std::string_view inside) {
    std::vector<Value> args;
    size_t start = 0;
    char quote = 0;
    for (size_t k = 0; k <= inside.size(); ++k) {
        char c = k < inside.size() ? inside[k] : ',';
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ',') {
            if (!trim_view(inside).empty()) args.push_back(spec_argument(text, inside.substr(start, k - start)));
            start = k + 1;
        }
    }
    if (quote) bad_spec(text, "unclosed quote");
    return args;
}

}  // namespace

Value make_field_spec(std::string_view text) {
    std::string_view t = trim_view(text);
    size_t open = t.find('(');
    std::string_view cls = trim_view(t.substr(0, open));
    if (cls.empty()) bad_spec(text, "no class name");
    if (!rt::is_plain_name(cls)) bad_spec(text, "the class name is not a plain name");
    std::vector<Value> args;
    if (open != std::string_view::npos) {
        if (t.back() != ')') bad_spec(text, "no closing bracket");
        args = spec_arguments(text, t.substr(open + 1, t.size() - open - 2));
    }
    register_field_specs();
    return Value(rt::create(rt::Symbol(cls), rt::Args(args)));
}

void field_without_spec(const char* symbol) {
    rt::Error e = rt::Error::arg("field spec", {Value(std::string(symbol ? symbol : ""))},
                                 "Argument error: field " + std::string(symbol ? symbol : "") + " has no field spec");
    throw e;
}

void field_not_declared(const char* symbol) {
    rt::Error e = rt::Error::arg("field rows", {Value(std::string(symbol ? symbol : ""))},
                                 "Argument error: field " + std::string(symbol ? symbol : "") + " is not declared");
    throw e;
}

std::string SpecDecl::text() const {
    if (!cls) return "";
    std::string out = cls().name();
    if (args) out += "(" + std::string(args) + ")";
    return out;
}

Value make_field_spec(const SpecDecl& spec) {
    if (!spec || !spec.cls) bad_spec("", "no class");
    if (!spec.args) return make_field_spec(spec.cls());
    std::vector<Value> args = spec_arguments(spec.text(), spec.args);
    return make_field_spec(spec.cls(), rt::Args(args));
}

Value make_field_spec(const rt::Symbol& spec_class, rt::Args args) {
    register_field_specs();
    return Value(rt::create(spec_class, args));
}

namespace {

// What the builds of one list of declared rows have in common: the texts,
// symbols and captions, and of each field description a pattern to copy, made as
// its class makes it under the settings noted (a description whose class cannot be
// copied so is made by its class at each build). A table is opened many
// times in a run, and each open builds its rows again.
struct MadeRow {
    std::string symbol, stored, caption;
    rt::Symbol spec_class;
    rt::NameConstant spec_class_fn = nullptr;
    std::string spec_args;
    bool has_args = false, has_caption = false;
    Value symbol_value, stored_value, caption_value;
    rt::Ref<rt::Object> pattern;
};

struct MadeRows {
    std::vector<MadeRow> rows;
    SpecSettingsReads settings;

    bool made_from(std::span<const FieldDecl> fields) const {
        if (fields.size() != rows.size()) return false;
        for (size_t i = 0; i < rows.size(); ++i) {
            const FieldDecl& f = fields[i];
            const MadeRow& r = rows[i];
            if (r.symbol != f.symbol || r.stored != f.stored || r.spec_class != f.spec.cls() ||
                r.has_args != (f.spec.args != nullptr) || (f.spec.args && r.spec_args != f.spec.args) ||
                r.has_caption != (f.caption != nullptr) || (f.caption && r.caption != f.caption))
                return false;
        }
        return true;
    }
};

// The lists are found by their texts (a class may build its list at run
// time from declared rows), kept for the process; the lock guards the
// table only: the lists themselves are not changed once made.
struct MadeLists {
    std::mutex lock;
    std::unordered_map<uint64_t, std::vector<std::shared_ptr<const MadeRows>>> by_text;
    size_t count = 0;
};

MadeLists& made_lists() {
    static auto* m = new MadeLists;
    return *m;
}

// Lists of the same texts but others too many to keep (an unbounded run-
// time variety): the table is emptied and starts again.
constexpr size_t kMostLists = 4096;

uint64_t declared_text_hash(std::span<const FieldDecl> fields) {
    uint64_t h = 1469598103934665603ull;
    auto add = [&h](const char* t) {
        if (t)
            for (; *t; ++t) h = (h ^ static_cast<unsigned char>(*t)) * 1099511628211ull;
        h = (h ^ (t ? 0x1f : 0x1e)) * 1099511628211ull;
    };
    for (const FieldDecl& f : fields) {
        add(f.symbol);
        add(f.stored);
        add(f.spec.cls().name().c_str());
        add(f.spec.args);
        add(f.caption);
    }
    return h;
}

Value made_spec_of(const MadeRow& r) {
    if (r.pattern)
        if (rt::Ref<rt::Object> copy = copy_of_made_spec(*r.pattern)) return Value(copy);
    return make_field_spec(SpecDecl(r.spec_class_fn, r.has_args ? r.spec_args.c_str() : nullptr));
}

rt::Array made_rows_array(const MadeRows& made) {
    std::vector<Value> out;
    out.reserve(made.rows.size());
    for (const MadeRow& r : made.rows)
        out.push_back(Value(r.has_caption ? rt::Array{r.symbol_value, r.stored_value, made_spec_of(r), r.caption_value}
                                          : rt::Array{r.symbol_value, r.stored_value, made_spec_of(r)}));
    return rt::Array(std::move(out));
}

}  // namespace

namespace {

// The rows of the fields made as the declaration says, or as the list kept
// for the same texts when the settings its descriptions read are as they
// were; the list made is kept for the next build.
std::shared_ptr<const MadeRows> made_rows(std::span<const FieldDecl> fields, rt::Array& out) {
    const uint64_t hash = declared_text_hash(fields);
    MadeLists& lists = made_lists();
    std::shared_ptr<const MadeRows> found;
    {
        std::lock_guard<std::mutex> held(lists.lock);
        auto it = lists.by_text.find(hash);
        if (it != lists.by_text.end())
            for (const auto& m : it->second)
                if (m->made_from(fields)) found = m;
    }
    if (found && found->settings.unchanged()) {
        out = made_rows_array(*found);
        return found;
    }

    // Made as the declaration says, noting the settings the descriptions read.
    auto made = std::make_shared<MadeRows>();
    out = rt::Array();
    {
        NoteSpecSettings note(made->settings);
        for (const FieldDecl& f : fields) {
            MadeRow r;
            r.symbol = f.symbol;
            r.stored = f.stored;
            r.spec_class = f.spec.cls();
            r.spec_class_fn = f.spec.cls;
            r.has_args = f.spec.args != nullptr;
            if (f.spec.args) r.spec_args = f.spec.args;
            r.has_caption = f.caption != nullptr;
            if (f.caption) r.caption = f.caption;
            r.symbol_value = Value(rt::Symbol(f.symbol));
            r.stored_value = Value(f.stored);
            if (f.caption) r.caption_value = Value(f.caption);
            Value spec = make_field_spec(f.spec);
            if (spec.is_object()) r.pattern = copy_of_made_spec(*spec.object_value());
            rt::Array row{r.symbol_value, r.stored_value, spec};
            if (f.caption) row.add(r.caption_value);
            out.add(Value(std::move(row)));
            made->rows.push_back(std::move(r));
        }
    }
    std::lock_guard<std::mutex> held(lists.lock);
    if (lists.count >= kMostLists) {
        lists.by_text.clear();
        lists.count = 0;
    }
    auto& same = lists.by_text[hash];
    if (found)
        std::erase(same, found);
    else
        ++lists.count;
    same.push_back(made);
    return made;
}

// The lists of the classes' declarations by the address of their rows: a
// declaration's rows are constant tables kept for the whole process (a class
// declared again names other rows), so their texts need not be read again to
// find the list. A list whose settings have changed since is made again.
struct DeclaredLists {
    std::mutex lock;
    std::unordered_map<const FieldDecl*, std::pair<size_t, std::shared_ptr<const MadeRows>>> by_rows;
};

DeclaredLists& declared_lists() {
    static auto* m = new DeclaredLists;
    return *m;
}

}  // namespace

rt::Array build_fields(std::span<const FieldDecl> fields) {
    rt::Array out;
    made_rows(fields, out);
    return out;
}

namespace {

// build_fields for the rows of a class's declaration, found again by their
// address.
rt::Array build_declared_fields(std::span<const FieldDecl> fields) {
    DeclaredLists& lists = declared_lists();
    std::shared_ptr<const MadeRows> found;
    {
        std::lock_guard<std::mutex> held(lists.lock);
        auto it = lists.by_rows.find(fields.data());
        if (it != lists.by_rows.end() && it->second.first == fields.size()) found = it->second.second;
    }
    if (found && found->settings.unchanged()) return made_rows_array(*found);
    rt::Array out;
    std::shared_ptr<const MadeRows> made = made_rows(fields, out);
    std::lock_guard<std::mutex> held(lists.lock);
    if (lists.by_rows.size() >= kMostLists) lists.by_rows.clear();
    lists.by_rows[fields.data()] = {fields.size(), std::move(made)};
    return out;
}

}  // namespace

namespace {

// The block of a declared key, compiled once in the process (a compiled
// tree is never changed) for every open that declares the same text. Where
// a stored text runs, the key compiles as that text's and is not kept.
Value key_block(const std::string& key) {
    if (rt::stored_text_running()) return Value(rt::compile(key));
    static auto* blocks = new std::pair<std::mutex, std::unordered_map<std::string, Value>>;
    {
        std::lock_guard<std::mutex> held(blocks->first);
        auto it = blocks->second.find(key);
        if (it != blocks->second.end()) return it->second;
    }
    Value block(rt::compile(key));
    std::lock_guard<std::mutex> held(blocks->first);
    if (blocks->second.size() >= kMostLists) blocks->second.clear();
    blocks->second.emplace(key, block);
    return block;
}

}  // namespace

rt::Array build_indexes(DBFSERVER& server, std::span<const IndexDecl> indexes) {
    rt::Array out;
    for (const IndexDecl& file : indexes) {
        rt::Array tags;
        for (const TagDecl& t : file.tags) {
            std::string key = t.key_fn ? t.key_fn(server) : std::string(t.key ? t.key : "");
            rt::Array row{Value(t.name), Value((t.flags & kUnique) == 0), Value(true), Value(key),
                          Value(t.condition ? t.condition : "")};
            if (t.flags & kKeyBlock) row.add(key_block(key));
            if (t.flags & kDescending) {
                if (row.size() < 6) row.add(Value());
                row.add(Value(true));
            }
            tags.add(Value(std::move(row)));
        }
        out.add(Value(rt::Array{Value(file.file), Value(""), Value(std::move(tags))}));
    }
    return out;
}

namespace {

// Declarations by class name, written while the classes are registered.
std::unordered_map<rt::Symbol, const TableDecl*>& declarations() {
    static auto* m = new std::unordered_map<rt::Symbol, const TableDecl*>;
    return *m;
}

}  // namespace

void declare_table(rt::Symbol class_name, const TableDecl& decl) { declarations()[class_name] = &decl; }

const TableDecl* declaration_of(rt::Symbol class_name) {
    auto it = declarations().find(class_name);
    return it == declarations().end() ? nullptr : it->second;
}

}  // namespace core

namespace {

// The nearest class of the object's chain whose declaration gives the list.
template <class List>
List declared(const rt::Class* c, List core::TableDecl::*list) {
    for (; c; c = c->base())
        if (const core::TableDecl* d = core::declaration_of(c->name()); d && !(d->*list).empty()) return d->*list;
    return {};
}

}  // namespace

Value DBFSERVER::declared_fielddesc() {
    return Value(core::build_declared_fields(declared(&rt_class(), &core::TableDecl::fields)));
}

Value DBFSERVER::declared_indexlist() {
    return Value(core::build_indexes(*this, declared(&rt_class(), &core::TableDecl::indexes)));
}
