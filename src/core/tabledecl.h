// Table classes declared as data. A table class states its columns and its
// index tags in constant tables; the accesses FIELDDESC and INDEXLIST that
// core::table_class registers build the arrays the data-server base works
// with from them, anew on every call (so field specs and keys that read the
// settings follow the settings of the moment).
//
//   namespace fsc = names::core::cls;  // the field spec classes' constants
//
//   namespace TRTABLE_decl {  // one namespace per class: files are compiled in batches
//   constexpr core::FieldDecl kFields[] = {
//       {"TRNID", &fsc::CHARACTER1, "Type"},           // {name, field spec, caption}
//       {"QTY", {&fsc::QTYWIDTHFS, "3"}},              // no caption: a row of three elements
//       {"DESC", "TXDESC", &fsc::CHARACTER10},         // {symbol, stored name, ...}: stored apart
//   };
//   constexpr core::TagDecl kTags[] = {
//       {"TR_ID", "TRNID+STR(QTY,8)"},                 // {tag, key text, FOR text, flags}
//       {"TR_QT", "STR(QTY,8)", "QTY>0", core::kUnique | core::kKeyBlock},
//       {"TR_PB", tr_pb_key},                          // key text built by a function
//   };
//   constexpr core::IndexDecl kIndexes[] = {{"TRTABLE.CDX", kTags}};
//   constexpr core::TableDecl kTable{kFields, kIndexes};
//   }  // namespace TRTABLE_decl
//
//   const rt::Class& TRTABLE::static_class() {
//       static const rt::Class& c =
//           core::table_class<TRTABLE>("TRTABLE", DBFSERVER::static_class(), TRTABLE_decl::kTable).build();
//       return c;
//   }
//
// The arrays built:
//   FIELDDESC  {{#TRNID, "TRNID", CHARACTER1 object, "Type"}, {#QTY, "QTY", QTYWIDTHFS object}}
//   INDEXLIST  {{"TRTABLE.CDX", "", {{"TR_ID", .T., .T., "TRNID+STR(QTY,8)", ""},
//               {"TR_QT", .F., .T., "STR(QTY,8)", "QTY>0", {|| STR(QTY,8)}}, ...}}}
// A tag row has a sixth element (the key block, compiled from the key text)
// only with kKeyBlock, and a seventh (.T.) only with kDescending (its sixth
// is then the block or NIL).
//
// An empty field or index list in a declaration registers no access: the
// class answers its base class's list (a subclass with the same fields and
// other indexes declares only indexes).
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/dbfserver.h"
#include "core/fieldtypes.h"
#include "platform/runtime/object.h"

namespace core {

// Refuses a field row that names no field spec class.
[[noreturn]] void field_without_spec(const char* symbol);

// One column: {field symbol, stored name, field spec, caption}, or {name,
// field spec, caption} for a column stored under the name it is read by. A
// new spec object is made on every build.
struct FieldDecl {
    const char* symbol;
    const char* stored;
    SpecDecl spec;
    const char* caption;  // nullptr: the row has no caption element

    constexpr FieldDecl(const char* sym, const char* name, SpecDecl spec_decl, const char* cap = nullptr)
        : symbol(sym), stored(name), spec(spec_decl), caption(cap) {
        if (!spec) field_without_spec(sym);  // not constant: a declared row without one does not compile
    }
    constexpr FieldDecl(const char* name, SpecDecl spec_decl, const char* cap = nullptr)
        : FieldDecl(name, name, spec_decl, cap) {}
};

// Refuses a row list asked to leave out a field it does not declare.
[[noreturn]] void field_not_declared(const char* symbol);

namespace tabledecl_detail {
constexpr size_t row_of(std::span<const FieldDecl> rows, const char* symbol) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (std::string_view(rows[i].symbol) == symbol) return i;
    field_not_declared(symbol);  // not constant: a row list without it does not compile
}
template <size_t... I>
constexpr std::array<FieldDecl, sizeof...(I)> rows_without(std::span<const FieldDecl> rows, size_t gone,
                                                           std::index_sequence<I...>) {
    return {rows[I < gone ? I : I + 1]...};
}
constexpr size_t stored_row_of(std::span<const FieldDecl> rows, const char* stored) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (std::string_view(rows[i].stored) == stored) return i;
    field_not_declared(stored);  // not constant: a row list without it does not compile
}
constexpr const FieldDecl& row_or_change(const FieldDecl& row, std::span<const FieldDecl> changed) {
    for (const FieldDecl& c : changed)
        if (std::string_view(c.stored) == row.stored) return c;
    return row;
}
template <size_t... I>
constexpr std::array<FieldDecl, sizeof...(I)> rows_changed(std::span<const FieldDecl> rows,
                                                           std::span<const FieldDecl> changed,
                                                           std::index_sequence<I...>) {
    return {row_or_change(rows[I], changed)...};
}
template <size_t Count, size_t N>
constexpr std::array<FieldDecl, (Count ? Count : N)> changed_rows(std::span<const FieldDecl, N> rows,
                                                                  std::span<const FieldDecl> changed) {
    static_assert(Count <= N, "more rows asked for than declared");
    for (const FieldDecl& c : changed)
        if (stored_row_of(rows, c.stored) >= (Count ? Count : N)) field_not_declared(c.stored);
    return rows_changed(rows, changed, std::make_index_sequence<(Count ? Count : N)>());
}
}  // namespace tabledecl_detail

// The declared rows without the one of `symbol`, for a table whose columns
// are another's but one: constexpr auto kFields = core::fields_without(OTHER_decl::kFields, "NAME");
template <size_t N>
constexpr std::array<FieldDecl, N - 1> fields_without(const FieldDecl (&rows)[N], const char* symbol) {
    return tabledecl_detail::rows_without(rows, tabledecl_detail::row_of(rows, symbol),
                                          std::make_index_sequence<N - 1>());
}
template <size_t N>
constexpr std::array<FieldDecl, N - 1> fields_without(const std::array<FieldDecl, N>& rows, const char* symbol) {
    return tabledecl_detail::rows_without(rows, tabledecl_detail::row_of(rows, symbol),
                                          std::make_index_sequence<N - 1>());
}

// The declared rows (the first `Count` of them, all when 0) with each of
// `changed` in place of the row stored under its stored name, for a table
// whose columns are another's, or the first of them, with a few declared
// otherwise (or read by another symbol):
// constexpr auto kFields = core::fields_changed(OTHER_decl::kFields, kChanged);
template <size_t Count = 0, size_t N, size_t M>
constexpr std::array<FieldDecl, (Count ? Count : N)> fields_changed(const FieldDecl (&rows)[N],
                                                                    const FieldDecl (&changed)[M]) {
    return tabledecl_detail::changed_rows<Count>(std::span<const FieldDecl, N>(rows), changed);
}
template <size_t Count = 0, size_t N, size_t M>
constexpr std::array<FieldDecl, (Count ? Count : N)> fields_changed(const std::array<FieldDecl, N>& rows,
                                                                    const FieldDecl (&changed)[M]) {
    return tabledecl_detail::changed_rows<Count>(std::span<const FieldDecl, N>(rows), changed);
}

// One column put elsewhere: the row of `field` taken out and put just
// before the row of `before`.
struct FieldMove {
    const char* field;
    const char* before;
};

// The declared rows in another order, the moves made one after another,
// for a table whose columns are another's stored in another order:
// constexpr auto kFields = core::fields_moved(OTHER_decl::kFields, {{"B", "NAME"}, {"A", "NAME"}});
template <size_t N, size_t M>
constexpr std::array<FieldDecl, N> fields_moved(const FieldDecl (&rows)[N], const FieldMove (&moves)[M]) {
    std::array<size_t, N> order{};
    for (size_t i = 0; i < N; ++i) order[i] = i;
    auto at = [&order](size_t row) {
        size_t k = 0;
        while (order[k] != row) ++k;
        return k;
    };
    for (const FieldMove& m : moves) {
        const size_t row = tabledecl_detail::row_of(rows, m.field), before = tabledecl_detail::row_of(rows, m.before);
        if (row == before) field_not_declared(m.before);
        for (size_t k = at(row); k + 1 < N; ++k) order[k] = order[k + 1];  // the last slot left as it was
        const size_t to = at(before);                                      // found before that slot
        for (size_t k = N - 1; k > to; --k) order[k] = order[k - 1];
        order[to] = row;
    }
    return [&]<size_t... I>(std::index_sequence<I...>) {
        return std::array<FieldDecl, N>{rows[order[I]]...};
    }(std::make_index_sequence<N>());
}

// The first `Count` declared rows stored under the names of `stored`, row
// for row (each a struct with a `name`), for a table whose columns are
// another's stored under other names:
// constexpr auto kFields = core::fields_stored_as<12>(OTHER_decl::kFields, NAMES_decl::kFields);
template <size_t Count, size_t N, class Stored, size_t S>
constexpr std::array<FieldDecl, Count> fields_stored_as(const std::array<FieldDecl, N>& rows,
                                                        const Stored (&stored)[S]) {
    static_assert(Count <= N && Count <= S, "more rows asked for than declared");
    return [&]<size_t... I>(std::index_sequence<I...>) {
        return std::array<FieldDecl, Count>{
            FieldDecl(rows[I].symbol, stored[I].name, rows[I].spec, rows[I].caption)...};
    }(std::make_index_sequence<Count>());
}

// Options of a tag; combine with |.
enum TagFlags : unsigned {
    kPlain = 0,
    kUnique = 1,      // a unique order (element 2 of the row FALSE)
    kDescending = 2,  // created descending (element 7 of the row TRUE)
    kKeyBlock = 4,    // the row carries a key block compiled from the key text
};
constexpr TagFlags operator|(TagFlags a, TagFlags b) {
    return static_cast<TagFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// A key text that depends on the settings (or on the server), built each
// time the index list is built.
using KeyFn = std::string (*)(DBFSERVER&);

// One tag: {tag name, key text or key function, FOR text ("" for none), flags}.
struct TagDecl {
    const char* name;
    const char* key;
    KeyFn key_fn;
    const char* condition;
    TagFlags flags;

    constexpr TagDecl(const char* tag, const char* key_text, const char* for_text = "", TagFlags f = kPlain)
        : name(tag), key(key_text), key_fn(nullptr), condition(for_text), flags(f) {}
    constexpr TagDecl(const char* tag, KeyFn fn, const char* for_text = "", TagFlags f = kPlain)
        : name(tag), key(nullptr), key_fn(fn), condition(for_text), flags(f) {}
};

// Tags named `tags` over the key texts `keys`, row for row, each with the
// same FOR text and flags, for families of tables whose tags differ only in
// their names: constexpr auto kTags = core::tags_over({"AB_NO", "AB_DT"}, kKeys, "", core::kKeyBlock);
template <size_t N>
constexpr std::array<TagDecl, N> tags_over(const char* const (&tags)[N], const char* const (&keys)[N],
                                           const char* for_text = "", TagFlags flags = kPlain) {
    return [&]<size_t... I>(std::index_sequence<I...>) {
        return std::array<TagDecl, N>{TagDecl(tags[I], keys[I], for_text, flags)...};
    }(std::make_index_sequence<N>());
}

// One index file and its tags. With the compound-index driver the base
// builds every tag into INDEXFILENAME (the table's name + ".CDX"); the file
// named here then only documents it.
// Another table's tags under the names `tags`, row for row (keys, FOR texts
// and flags kept), for a table whose index file holds the same orders
// named otherwise: constexpr auto kTags = core::tags_renamed(OTHER_decl::kTags, {"AB2_NO", "AB2_DT"}).
template <size_t N>
constexpr std::array<TagDecl, N> tags_renamed(const TagDecl (&rows)[N], const char* const (&tags)[N]) {
    return [&]<size_t... I>(std::index_sequence<I...>) {
        return std::array<TagDecl, N>{
            (rows[I].key_fn ? TagDecl(tags[I], rows[I].key_fn, rows[I].condition, rows[I].flags)
                            : TagDecl(tags[I], rows[I].key, rows[I].condition, rows[I].flags))...};
    }(std::make_index_sequence<N>());
}

struct IndexDecl {
    const char* file;
    std::span<const TagDecl> tags;
};

// The first `Count` of a table's tags, for a table whose index file has
// the first of another's: {"FILE.CDX", core::first_tags<2>(OTHER_decl::kTags)}.
template <size_t Count, size_t N>
constexpr std::span<const TagDecl> first_tags(const TagDecl (&tags)[N]) {
    static_assert(Count <= N, "more tags asked for than declared");
    return std::span<const TagDecl>(tags).first(Count);
}

struct TableDecl {
    std::span<const FieldDecl> fields;   // empty: the base class's FIELDDESC
    std::span<const IndexDecl> indexes;  // empty: the base class's INDEXLIST
};

// The FIELDDESC and INDEXLIST arrays of declared rows. A class whose lists
// change with something no field spec or key function covers registers its
// own access, builds from declared rows with these, and overrides
// DBFSERVER::fielddesc / indexlist to give the same lists.
rt::Array build_fields(std::span<const FieldDecl> fields);
rt::Array build_indexes(DBFSERVER& server, std::span<const IndexDecl> indexes);

// make_field_spec: core/fieldtypes.h.

// Records the declaration of the class of that name (done by table_class,
// at start-up) and finds it again; null for a class that declares nothing.
void declare_table(rt::Symbol class_name, const TableDecl& decl);
const TableDecl* declaration_of(rt::Symbol class_name);

// The class definition of a table class, creatable, with the accesses
// FIELDDESC and INDEXLIST of its declaration (the data-server base's
// declared_fielddesc and declared_indexlist, so nothing is made per
// class); add methods and accesses of the class and call build().
template <class T>
rt::ClassDef<T> table_class(std::string_view name, const rt::Class& base, const TableDecl& decl) {
    declare_table(rt::Symbol(name), decl);
    rt::ClassDef<T> def(name, base);
    def.creatable();
    if (!decl.fields.empty()) def.access("FIELDDESC", static_cast<rt::Value (T::*)()>(&DBFSERVER::declared_fielddesc));
    if (!decl.indexes.empty())
        def.access("INDEXLIST", static_cast<rt::Value (T::*)()>(&DBFSERVER::declared_indexlist));
    return def;
}

}  // namespace core
