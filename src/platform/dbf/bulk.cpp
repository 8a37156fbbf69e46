#include "platform/dbf/bulk.h"

#include <algorithm>
#include <atomic>

#include "platform/dbf/files.h"

#include "platform/dbf/table.h"
#include "platform/runtime/error.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/text.h"

namespace dbf {

namespace {

std::vector<FieldDef> chosen_fields(const Table& t, const std::vector<std::string>& names, std::vector<size_t>& src_pos) {
    std::vector<FieldDef> defs;
    src_pos.clear();
    auto add = [&](size_t i) {
        const Field& f = t.fields()[i];
        defs.push_back({f.name, f.type, static_cast<int>(f.len), f.dec});
        src_pos.push_back(i + 1);
    };
    if (names.empty()) {
        for (size_t i = 0; i < t.field_count(); ++i) add(i);
    } else {
        for (const std::string& n : names)
            if (size_t p = t.field_pos(n)) add(p - 1);
    }
    if (defs.empty()) throw rt::Error::make(rt::EG_ARG, "DBCOPY", "Argument error: none of the fields exists");
    return defs;
}

bool same_kind(char a, char b) {
    auto cls = [](char t) {
        switch (t) {
            case 'N': case 'F': case 'I': case 'B': case 'Y': return 'N';
            case 'D': case 'T': return 'D';
            case 'M': case 'G': case 'P': return 'C';
            default: return t;
        }
    };
    return cls(a) == cls(b);
}

// An area that closes itself and leaves its thread's table at the end.
struct TempArea {
    std::shared_ptr<WorkArea> area;
    TempArea(std::string_view file, const OpenOptions& o) {
        area = WorkArea::open(file, o);
        Areas::current().add(area, Areas::current().free_number());
    }
    ~TempArea() {
        try {
            if (area) area->close();
        } catch (...) {
        }
    }
};

std::string unique_alias(const char* base) {
    static std::atomic<unsigned> n{0};
    return std::string(base) + std::to_string(++n);
}

}  // namespace

std::vector<std::string> field_list(const rt::Value& v) {
    std::vector<std::string> out;
    if (!v.is_array()) return out;
    for (const rt::Value& e : v.array_value()) {
        if (e.is_string()) out.push_back(rt::upper_ascii(rt::trim_view(e.string_value())));
        else if (e.is_symbol()) out.push_back(e.symbol_value().name());
    }
    return out;
}

void copy_structure(WorkArea& source, std::string_view target, const std::vector<std::string>& fields) {
    std::vector<size_t> pos;
    std::string path = table_path(target, ".DBF");
    Table::create(path, chosen_fields(source.table(), fields, pos));
    erase_file(companion_path(path, ".CDX"));
}

uint64_t copy_to(WorkArea& source, std::string_view target, const std::vector<std::string>& fields, const Scope& given) {
    // Conditions that do not compile fail before the target is made.
    const Scope scope = compiled_scope(given, source);
    std::vector<size_t> pos;
    std::string path = table_path(target, ".DBF");
    Table::create(path, chosen_fields(source.table(), fields, pos));
    erase_file(companion_path(path, ".CDX"));
    OpenOptions o;
    o.shared = false;
    o.alias = unique_alias("__COPY");
    TempArea out(path, o);
    uint64_t n = source.each(scope, [&] {
        out.area->append();
        for (size_t i = 0; i < pos.size(); ++i) out.area->put(i + 1, source.get(pos[i]));
        if (source.deleted()) out.area->delete_record();
        return true;
    });
    out.area->commit();
    return n;
}

uint64_t append_from(WorkArea& target, std::string_view source, const std::vector<std::string>& fields,
                     const Scope& scope) {
    OpenOptions o;
    o.shared = true;
    o.readonly = true;
    o.production_index = false;
    o.alias = unique_alias("__APPEND");
    TempArea in(table_path(source, ".DBF"), o);
    Table& src = in.area->table();
    Table& dst = target.table();
    std::vector<std::pair<size_t, size_t>> map;  // target position, source position
    for (size_t i = 0; i < dst.field_count(); ++i) {
        const Field& f = dst.fields()[i];
        if (!fields.empty() && std::find(fields.begin(), fields.end(), f.name) == fields.end()) continue;
        size_t p = src.field_pos(f.name);
        if (p && same_kind(f.type, src.fields()[p - 1].type)) map.emplace_back(i + 1, p);
    }
    // Each row is added with its values: on a shared table it is written
    // once, whole.
    std::vector<std::pair<size_t, rt::Value>> values(map.size());
    uint64_t n = in.area->each(scope, [&] {
        for (size_t i = 0; i < map.size(); ++i) values[i] = {map[i].first, in.area->get(map[i].second)};
        if (!target.append_values(values, in.area->deleted())) {
            rt::Error e = rt::Error::make(rt::EG_APPENDLOCK, "DBAPP", "Append lock refused");
            e.filename = message_name(dst.path());
            throw e;
        }
        return true;
    });
    target.commit();
    return n;
}

}  // namespace dbf
