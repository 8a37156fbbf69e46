#include "core/tabledecl.h"

#include <cctype>
#include <unordered_map>
#include <vector>

#include "core/dbfserver.h"
#include "core/fieldclasses.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/error.h"

using rt::Value;

namespace {

[[noreturn]] void bad_spec(std::string_view text, const char* what) {
    rt::Error e = rt::Error::arg("field spec", {Value(std::string(text))},
                                 "Argument error: field spec " + std::string(text) + ": " + what);
    throw e;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// One creation argument: a whole number, a quoted text, a #symbol, .T., .F.
// or nothing (NIL).
Value spec_argument(std::string_view text, std::string_view a) {
    a = trimmed(a);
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

Value make_field_spec(std::string_view text) {
    std::string_view t = trimmed(text);
    size_t open = t.find('(');
    std::string_view cls = trimmed(t.substr(0, open));
    if (cls.empty()) bad_spec(text, "no class name");
    std::vector<Value> args;
    if (open != std::string_view::npos) {
        if (t.back() != ')') bad_spec(text, "no closing bracket");
        std::string_view inside = t.substr(open + 1, t.size() - open - 2);
        // Arguments are split at commas outside quotes.
        size_t start = 0;
        char quote = 0;
        for (size_t k = 0; k <= inside.size(); ++k) {
            char c = k < inside.size() ? inside[k] : ',';
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == ',') {
                if (!trimmed(inside).empty()) args.push_back(spec_argument(text, inside.substr(start, k - start)));
                start = k + 1;
            }
        }
        if (quote) bad_spec(text, "unclosed quote");
    }
    register_field_specs();
    return Value(rt::create(rt::Symbol(cls), rt::Args(args)));
}

rt::Array build_fields(std::span<const FieldDecl> fields) {
    rt::Array out;
    for (const FieldDecl& f : fields) {
        rt::Array row{Value(rt::Symbol(f.symbol)), Value(f.stored), make_field_spec(f.spec)};
        if (f.caption) row.add(Value(f.caption));
        out.add(Value(std::move(row)));
    }
    return out;
}

rt::Array build_indexes(DBFSERVER& server, std::span<const IndexDecl> indexes) {
    rt::Array out;
    for (const IndexDecl& file : indexes) {
        rt::Array tags;
        for (const TagDecl& t : file.tags) {
            std::string key = t.key_fn ? t.key_fn(server) : std::string(t.key ? t.key : "");
            rt::Array row{Value(t.name), Value((t.flags & kUnique) == 0), Value(true), Value(key),
                          Value(t.condition ? t.condition : "")};
            if (t.flags & kKeyBlock) row.add(Value(rt::compile(key)));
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
    return Value(core::build_fields(declared(&rt_class(), &core::TableDecl::fields)));
}

Value DBFSERVER::declared_indexlist() {
    return Value(core::build_indexes(*this, declared(&rt_class(), &core::TableDecl::indexes)));
}
