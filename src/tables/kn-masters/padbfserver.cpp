/*
 * Declares the address book NAME with its lookup and letter tables, and lets rows of NameExt.DBF
 * extend the address book's structure at run time. `definitions` reads and filters those rows;
 * `FIELDDESC` and `INDEXLIST` build the fixed description first and then pass it through
 * `APPENDSTRU` and `APPENDINDEX`, which change the arrays in place. Two further functions go
 * through the letter types in LETHDR, whose codes double as names of data files: one lists the
 * files to close, the other indexes them.
 */
#include "tables/kn-masters/padbfserver.h"

#include <cctype>
#include <string>

#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tabledecl.h"
#include "core/ui.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/os/files.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/byname.h"
#include "tables/kit/oldfile.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/padbfserver.names.h"
#include "util/context.h"
#include "util/files.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace NAME_decl {

// The fixed part of the address book. A row of NameExt.DBF with one of these names can change the
// caption, and the size if the type agrees; other names add fields after these.
constexpr core::FieldDecl kFields[] = {
    {"CSCD", &fsc::CHARACTER5, "Alias"},
    {"CSPFCD", &fsc::CHARACTER5, "Category"},
    {"CSNAME", &fsc::CHARACTER40, "Name"},
    {"CSPNAME", &fsc::CHARACTER40, "Name to Print"},
    {"CSADDR1", &fsc::CHARACTER35, "Address 1"},
    {"CSADDR2", &fsc::CHARACTER35, "Address 2"},
    {"CSADDR3", &fsc::CHARACTER35, "Address 3"},
    {"CSADDR4", &fsc::CHARACTER35, "Address 4"},
    {"CSPLNAME", &fsc::CHARACTER20, "Station"},
    {"CSPIN", &fsc::CHARACTER7, "Pin Code"},
    {"CSPHONE1", &fsc::CHARACTER20, "Phone (O)"},
    {"CSPHONE2", &fsc::CHARACTER20, "Phone (R)"},
    {"CSFAX", &fsc::CHARACTER20, "Fax"},
    {"CSPAGER", &fsc::CHARACTER15, "Pager"},
    {"CSMOBILE", &fsc::CHARACTER15, "Mobile"},
    {"CSEMAIL", &fsc::CHARACTER30, "E-mail"},
    {"CSWEB", &fsc::CHARACTER30, "Web"},
};
constexpr core::TagDecl kTags[] = {
    {"NM_CD", "CSCD", "", core::kKeyBlock},
    {"NM_NM", "UPPER(CSNAME)", "", core::kKeyBlock},
    {"NM_PF", "CSPFCD", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"NAME.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace NAME_decl

namespace NAMEEXT_decl {

// Each row of this table describes one field of the address book, and NEINDEX asks for a tag on
// it.
constexpr core::FieldDecl kFields[] = {
    {"NENAME", &fsc::CHARACTER8, "Field Name"},
    {"NETYPE", &fsc::CHARACTER1, "Data Type"},
    {"NEWIDTH", &fsc::NUMERIC3, "Width"},
    {"NEDECIMAL", &fsc::NUMERIC2, "Decimals"},
    {"NEDESC", &fsc::CHARACTER20, "Description"},
    {"NEDEFAULT", &fsc::LOGICALFS, "Is Default Field"},
    {"NEINDEX", &fsc::LOGICALFS, "Is Index Key"},
};
constexpr core::TagDecl kTags[] = {{"NE_NM", "UPPER(NENAME)", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"NAMEEXT.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace NAMEEXT_decl

namespace PLACE_decl {

// PLNAME has the same specification as CSPLNAME in the address book, and PFCD below the same as
// CSPFCD; change them in pairs so that the values keep fitting.
constexpr core::FieldDecl kFields[] = {
    {"PLNAME", &fsc::CHARACTER20},
    {"PLSTDCD", &fsc::CHARACTER10},
};
constexpr core::TagDecl kTags[] = {{"PL_NM", "UPPER(PLNAME)", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"PLACE.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PLACE_decl

namespace PROF_decl {

constexpr core::FieldDecl kFields[] = {
    {"PFCD", &fsc::CHARACTER5},
    {"PFNAME", &fsc::CHARACTER30},
};
constexpr core::TagDecl kTags[] = {
    {"PF_CD", "PFCD", "", core::kKeyBlock},
    {"PF_NM", "UPPER(PFNAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"PROF.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PROF_decl

namespace LETHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"LHCODE", &fsc::CHARACTER8},
    {"LHNAME", &fsc::CHARACTER25},
    {"LHCLDTL", &fsc::LOGICALFS},
    {"LHEDITDTL", &fsc::LOGICALFS},
};
constexpr core::TagDecl kTags[] = {
    {"LH_CD", "LHCODE", "", core::kKeyBlock},
    {"LH_NM", "LHNAME", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"LETHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace LETHDR_decl

namespace LETDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"LDLHCODE", &fsc::CHARACTER8},  {"LDFIELD", &fsc::CHARACTER3},
    {"LDPROMPT", &fsc::CHARACTER20}, {"LDTYPE", &fsc::CHARACTER1},
    {"LDWIDTH", &fsc::NUMERIC3},      {"LDDEC", &fsc::NUMERIC2},
};
// LD_CD gathers all fields of a letter type, while LD_CD_FN adds the field's own code to reach a
// single one.
constexpr core::TagDecl kTags[] = {
    {"LD_CD", "LDLHCODE", "", core::kKeyBlock},
    {"LD_CD_FN", "LDLHCODE+LDFIELD", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"LETDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace LETDTL_decl

namespace LETMAST_decl {

constexpr core::FieldDecl kFields[] = {
    {"LMNO", &fsc::NUMERIC5},           {"LMDATE", &dbfsc::DATEFS},
    {"LMLHCODE", &fsc::CHARACTER8}, {"LMSENDBY", &fsc::CHARACTER5},
    {"LMCLCODE", &fsc::CHARACTER6}, {"LMREMARK", &fsc::CHARACTER40},
};
// LM_NO is built on a numeric field, so a search through it takes a number and not padded text.
constexpr core::TagDecl kTags[] = {
    {"LM_NO", "LMNO", "", core::kKeyBlock},
    {"LM_CU", "LMCLCODE", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"LETMAST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace LETMAST_decl

namespace tables {

// Accepts 1 to 10 characters after trimming, the length a DBF field name can have: a letter first,
// then letters, digits or underscores. "ZONE_2" passes; "2ZONE" and "MY-ZONE" do not.
// `APPENDINDEX` depends on this, as it places the name in source text that gets compiled.
bool plain_field_name(std::string_view name) {
    std::string n = rt::alltrim(std::string(name));
    // The cast is needed because `isalpha` is undefined for negative values, which a plain `char`
    // above 127 can have.
    if (n.empty() || n.size() > 10 || !std::isalpha(static_cast<unsigned char>(n[0]))) return false;
    for (char c : n)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// Starts with seven fixed tables and adds three file names per letter type. The type "OFFER" gives
// OFFER.DBT, OFFER.TXT and OFFER.DBF, all of kind 3.
rt::Array address_book_closing_list() {
    rt::Array list;
    auto row = [&](const std::string& name, int kind) {
        list.add(Value(rt::Array{Value(name), Value(false), Value(false), Value(false), Value(kind)}));
    };
    for (auto [name, kind] : {std::pair{"NAMEEXT", 1}, {"NAME", 1}, {"PLACE", 1}, {"PROF", 1}, {"LETMAST", 2},
                              {"LETHDR", 1}, {"LETDTL", 1}})
        row(name, kind);
    // Without a table of letter types, or when it can't be opened, the fixed rows alone are the
    // answer.
    if (!os::is_file(DEFAULTDIR(core::CompanyFile::dbf(::names::tables_kn_masters::cls::LETHDR())))) return list;
    rt::Ref<DBFSERVER> types = table_by_name(names::tables_kn_masters::cls::LETHDR());
    if (!types || !types->used()) return list;
    for (types->go_top(); !types->eof(); types->skip(1)) {
        const std::string code = rt::alltrim(rt::string_or_empty(types->get(names::LETHDR::Fld::LHCODE())));
        // The code becomes a file name, so one that holds a path separator, a colon or two dots in
        // a row is passed over: it could point outside the folder.
        if (code.empty() || code.find_first_of("\\/:") != std::string::npos || code.find("..") != std::string::npos)
            continue;
        for (const char* ext : {".DBT", ".TXT", ".DBF"}) row(code + ext, 3);
    }
    types->CLOSE();
    return list;
}

// Rebuilds the index of each letter type's data file while a progress window is shown. The result
// is true whichever way the run goes.
bool index_letter_data_tables() {
    core::ui().run_progress(GOMAINWINDOW, "Indexing (Data Files)", true, [](core::Progress& p) {
        if (!os::is_file(DEFAULTDIR(core::CompanyFile::dbf(::names::tables_kn_masters::cls::LETHDR())))) return;
        rt::Ref<DBFSERVER> types = table_by_name(names::tables_kn_masters::cls::LETHDR());
        if (!types || !types->used()) return;
        types->lib_setorder(names::LETHDR::Tag::LH_CD());
        long total = 0;
        // The rows are counted in a walk of their own, since the progress display needs the total
        // before the first file is handled.
        for (types->go_top(); !types->eof(); types->skip(1)) ++total;
        long n = 1;
        // The walk also ends as soon as `p.ok()` turns false; the table of types is still closed
        // after it.
        for (types->go_top(); !types->eof() && p.ok(); types->skip(1), ++n) {
            const std::string code = rt::alltrim(rt::string_or_empty(types->get(names::LETHDR::Fld::LHCODE())));
            p.update(n, total, "Indexing Data File " + code, false);
            // The same test of the code as in `address_book_closing_list`; keep the two alike, or
            // a file could be indexed that is not on the closing list.
            const bool plain = !code.empty() && code.find_first_of("\\/:") == std::string::npos &&
                               code.find("..") == std::string::npos;
            // An unsuitable code is reported just like a missing file, and its name never reaches
            // the file check. The `continue` still moves to the next row and advances the counter.
            if (!plain || !os::is_file(DEFAULTDIR(Value(code + ".DBF")))) {
                core::ui().info_box(p.window(), "Error", code + "Not Found");
                continue;
            }
            // Opened unshared for the building of the index. A file that can't be had this way is
            // skipped without a message.
            rt::Ref<DBFSERVER> data =
                core::make_table(names::core::cls::DBFSERVER(), {.file = code + ".dbf", .shared = false});
            if (!data || !data->used()) continue;
            // For "OFFER" this writes the tag OFFER to OFFER.CDX, keyed on FLMNO; the key is given
            // twice, as text and as a compiled block.
            data->create_order(Value(code), DEFAULTDIR(Value(code + ".CDX")), "FLMNO", Value(rt::compile("FLMNO")));
            data->CLOSE();
        }
        types->CLOSE();
    });
    return true;
}

}  // namespace tables

namespace {

// One field definition of NAMEEXT.DBF.
struct Definition {
    std::string name;     // as stored
    std::string type;     // "C", "D", "N" or "L"
    // From 1 to 254 in every definition that `definitions` returns.
    int width = 0;
    int decimals = 0;
    std::string caption;  // as stored
    bool index = false;
};

// The definitions of the default folder's NameExt.DBF that may shape the
// address book, in record order; none when the file is absent. A definition
// whose name is not a plain field name, or whose type or size no field can
// take, is passed over: it never reaches the structure or the index.
std::vector<Definition> definitions() {
    // Nothing is kept between calls: each call reads the file again, so structure and index both
    // follow its present contents.
    std::vector<Definition> out;
    const std::string path = DEFAULTDIR(core::CompanyFiles::NameExt_DBF);
    if (!os::is_file(path)) return out;
    tables::OldFile file(path);
    if (!file.is_open()) return out;
    while (file.next()) {
        Definition d;
        d.name = file.text(names::NAMEEXT::Fld::NENAME());
        d.type = rt::upper(rt::alltrim(file.text(names::NAMEEXT::Fld::NETYPE())));
        Value w = file.get(names::NAMEEXT::Fld::NEWIDTH()), dec = file.get(names::NAMEEXT::Fld::NEDECIMAL());
        // A width that is not a number becomes 0 and is thus dropped by the range check below.
        // Missing decimals also become 0, which is allowed.
        d.width = w.is_number() ? static_cast<int>(w.as_int()) : 0;
        d.decimals = dec.is_number() ? static_cast<int>(dec.as_int()) : 0;
        d.caption = file.text(names::NAMEEXT::Fld::NEDESC());
        Value ix = file.get(names::NAMEEXT::Fld::NEINDEX());
        d.index = ix.is_logical() && ix.logical_value();
        // The name is tested trimmed but kept as stored, so users of the list trim it themselves
        // where blanks matter.
        if (!tables::plain_field_name(d.name)) continue;
        if (d.type != "C" && d.type != "D" && d.type != "N" && d.type != "L") continue;
        if (d.width < 1 || d.width > 254 || d.decimals < 0 || d.decimals > 15) continue;
        out.push_back(std::move(d));
    }
    return out;
}

// A numeric definition of width 8 with 2 decimals becomes a CONDITIONFS specification made from
// "N", 8 and 2.
Value condition_spec(const Definition& d) {
    return DBFSERVER::spec(names::core::cls::CONDITIONFS(), {Value(d.type), Value(static_cast<int64_t>(d.width)),
                                                           Value(static_cast<int64_t>(d.decimals))});
}

// Anything but an object gives an empty text, which equals none of the four type letters, so such
// a field is never resized.
std::string spec_type(const Value& spec) {
    return spec.is_object() ? rt::string_or_empty(rt::access(spec, names::FIELDSPEC::Msg::VALTYPE())) : std::string();
}

}  // namespace

Value PADBFSERVER::PREINIT(rt::Args a) { return DBFSERVER::PREINIT(a); }

Value NAME::FIELDDESC() { return APPENDSTRU(Value(core::build_fields(NAME_decl::kFields))); }

// The first file is the address book's single index file and its third element the list of tags.
// The result relies on arrays being shared: tags added to that list must show up in `files`.
Value NAME::INDEXLIST() {
    rt::Array files = core::build_indexes(*this, NAME_decl::kIndexes);
    Value tags = files.get(1).array_value().get(3);
    APPENDINDEX(tags);
    return Value(files);
}

// Merges the definitions into the field rows, each of which holds symbol, name, specification and
// caption. The rows handed in are changed themselves and returned; anything that is not an array
// comes back untouched.
Value NAME::APPENDSTRU(const Value& rows) {
    if (!rows.is_array()) return rows;
    rt::Array list = rows.array_value();
    // Taken before the loop lengthens the list, to tell built-in fields from added ones. If two
    // definitions name the same new field, the second changes its caption but not its type or
    // size.
    const size_t declared = list.size();
    for (const Definition& d : definitions()) {
        const std::string name = rt::upper(rt::alltrim(d.name));
        size_t found = 0;
        // Positions count from 1, which leaves 0 free to mean that no field has this name. Names
        // are compared trimmed and in capitals, so "csname" meets CSNAME.
        for (size_t i = 1; i <= list.size() && !found; ++i)
            if (rt::upper(rt::alltrim(rt::string_or_empty(list.get(i).array_value().get(2)))) == name) found = i;
        if (found) {
            // A row may come without a caption, so it is filled up to four elements before the
            // fourth is set.
            rt::Array row = list.get(found).array_value();
            while (row.size() < 4) row.add(Value(""));
            row.at(4) = Value(d.caption);
            // The type of a built-in field is fixed: CSNAME defined as "C" with width 60 gets that
            // width, but defined as "N" it gets the caption alone.
            if (found <= declared && spec_type(row.get(3)) == d.type) row.at(3) = condition_spec(d);
        } else {
            const std::string trimmed = rt::alltrim(d.name);
            list.add(Value(rt::Array{Value(rt::Symbol(trimmed)), Value(trimmed), condition_spec(d),
                                     Value(rt::alltrim(d.caption))}));
        }
    }
    return rows;
}

// Adds one tag for each definition marked as an index key, directly into the list it is given. The
// return value is true in every case and does not show whether a tag was added.
Value NAME::APPENDINDEX(const Value& tags) {
    if (!tags.is_array()) return Value(true);
    rt::Array list = tags.array_value();
    for (const Definition& d : definitions()) {
        if (!d.index) continue;
        // The tag's key: read as a key of an index is, fields and computing alone.
        rt::CompileOptions options;
        options.stored =
            rt::stored_origin("the address book's field definition " + rt::alltrim(d.name), rt::StoredUse::Key);
        // A definition ZONE yields a tag ZONE with the key text ZONE and the block `{||ZONE}`.
        // Since the name has passed `plain_field_name`, the block can hold nothing but that one
        // identifier.
        list.add(Value(rt::Array{Value(d.name), Value(true), Value(true), Value(d.name), Value(""),
                                 Value(rt::compile("{||" + d.name + "}", options))}));
    }
    return Value(true);
}

// Together with `PANAME` it gives code and name of the current row without the caller knowing the
// fields of this table.
Value NAME::PACODE() { return get(names::NAME::Fld::CSCD()); }
Value NAME::PANAME() { return get(names::NAME::Fld::CSNAME()); }

// The view keeps to the address book's file whatever its own name.
Value PAMAILINGLIST::PREINIT(rt::Args) {
    // Set before the inherited PREINIT runs, so that it finds the name in place. The caller's
    // arguments are not passed on; the parent receives an empty list.
    CNAME = Value("NAME.DBF");
    return NAME::PREINIT({});
}

// Built once on the first call, with the parent's class fetched first. The table classes below
// name this one as their parent.
const rt::Class& PADBFSERVER::static_class() {
    static const rt::Class& c = rt::ClassDef<PADBFSERVER>("PADBFSERVER", DBFSERVER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// The declaration passed here covers the fixed fields and tags; those from NameExt.DBF come in
// through `FIELDDESC` and `INDEXLIST`.
const rt::Class& NAME::static_class() {
    static const rt::Class& c =
        core::table_class<NAME>("NAME", PADBFSERVER::static_class(), NAME_decl::kTable).declared().build();
    return c;
}

const rt::Class& NAMEEXT::static_class() {
    static const rt::Class& c =
        core::table_class<NAMEEXT>("NAMEEXT", PADBFSERVER::static_class(), NAMEEXT_decl::kTable).build();
    return c;
}

const rt::Class& PLACE::static_class() {
    static const rt::Class& c =
        core::table_class<PLACE>("PLACE", PADBFSERVER::static_class(), PLACE_decl::kTable).build();
    return c;
}

const rt::Class& PROF::static_class() {
    static const rt::Class& c = core::table_class<PROF>("PROF", PADBFSERVER::static_class(), PROF_decl::kTable).build();
    return c;
}

const rt::Class& LETHDR::static_class() {
    static const rt::Class& c =
        core::table_class<LETHDR>("LETHDR", PADBFSERVER::static_class(), LETHDR_decl::kTable).build();
    return c;
}

const rt::Class& LETDTL::static_class() {
    static const rt::Class& c =
        core::table_class<LETDTL>("LETDTL", PADBFSERVER::static_class(), LETDTL_decl::kTable).build();
    return c;
}

const rt::Class& LETMAST::static_class() {
    static const rt::Class& c =
        core::table_class<LETMAST>("LETMAST", PADBFSERVER::static_class(), LETMAST_decl::kTable).build();
    return c;
}

// Has no table declaration of its own: its parent NAME supplies fields and tags, the user-defined
// ones included.
const rt::Class& PAMAILINGLIST::static_class() {
    static const rt::Class& c = rt::ClassDef<PAMAILINGLIST>("PAMAILINGLIST", NAME::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
