/*
 * Turns the print settings of earlier editions into rows of the format table and has their old
 * text files imported as the formats' lines. Two transfer classes do this for different sets of
 * old files, and both end in add_format, which writes the master row before the import looks for
 * it by number. Each START opens the FORMAT server into OFORMAT, runs the transfers and closes it
 * again, so the transfer methods rely on START having filled that field. The second class also
 * passes descriptions and file names between its methods in MDESCARR and MFILEARR, which have to
 * be set before UPDATEFMTDESC runs.
 */
#include "formats/exchange/transfer.h"

#include <vector>

#include "admin/names.cls.h"
#include "admin/pcompany.names.h"
#include "core/companyfile.h"
#include "core/companyfiles.h"
#include "formats/exchange/names.file.h"
#include "formats/exchange/restparams.h"
#include "formats/exchange/textimport.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/dbf/openserver.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/files.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/kit/settings.h"
#include "util/arrays.h"
#include "util/context.h"
#include "util/files.h"

using rt::Value;

namespace transfer_cpp {

using rt::Value;

rt::Ref<FORMAT> open_format() { return rt::ref_cast<FORMAT>(FORMAT::static_class().create({})); }

// Null for NIL, for other non-object values and for an object of another class, so callers test
// the result instead of the value's type.
FORMAT* format_of(const Value& v) { return v.is_object() ? dynamic_cast<FORMAT*>(v.object_value()) : nullptr; }

// Does nothing when the value holds no FORMAT. The value itself is not cleared and goes on
// referring to the closed server.
void close_format(Value& v) {
    if (FORMAT* f = format_of(v)) f->CLOSE();
}

// The saved values of a .REP set (the user's or the company's), NIL where
// the set has none; empty when there is no set.
std::vector<Value> saved_values(const std::string& rep, size_t count) {
    // Sized before the restore, so a caller may index anything below count without checking; count
    // is therefore one more than the highest index read, as 5 for v[4].
    std::vector<Value> v(count);
    if (!formats::exchange::restore_user_params(Value(rep), v)) return {};
    return v;
}

// A new format of the type: its master row, then its lines from the old file.
void add_format(FORMAT& f, const std::string& doc_type, const std::string& description, const std::string& file,
                int kind, const Value& import_file) {
    // A number of zero or less means no row was added, and the import is skipped because it needs
    // a format number to store under.
    const int32_t id = f.APPENDRECORD(Value(doc_type), Value(description), Value(file), Value(kind));
    if (id <= 0) return;
    // The master row is committed and released before the import starts. It stays even if the
    // import stores nothing, because the import's result does not undo it.
    f.COMMITANDUNLOCK();
    formats::exchange::import_text_format(Value(doc_type), Value(id), import_file);
}

// With principal set, the current principal's code is put before the file name; otherwise the name
// is used as it stands.
struct RepFile {
    const char* file;
    const char* doc_type;
    bool principal;
};

// The first edition's print settings of the documents not named by a
// description table.
const RepFile kKnOtherFiles[] = {
    {"WPPIPRN.REP", "PI", true},   {"WIPIPRN.REP", "PI", true},    {"WFFFPRN.REP", "OF", true},
    {"WPOPRN.REP", "OG", true},    {"WHFFPRN.REP", "SH", true},    {"WtCNPRN.REP", "PR", true},
    {"WmCNPRN.REP", "SR", true},   {"WoCNPRN.REP", "SR", true},    {"RCDFMT.REP", "RC", false},
    {"DBKNVSUM.REP", "VS", false}, {"WRemPrint.REP", "RL", false}, {"WCHQPRN.REP", "CH", true},
    {"WLOCPRN.REP", "LC", true},   {"WSample.REP", "SL", true},    {"WShortage.REP", "HR", true},
    {"WSurplus.REP", "SU", true},  {"WBreak.REP", "EB", true},     {"WHold.REP", "HD", true},
};

// The caption becomes the format's description when the saved set gives no file name.
struct QxRepFile {
    const char* file;
    const char* caption;
    const char* doc_type;
};

const QxRepFile kQxRepFiles[] = {
    {"WSALEFMT.REP", "Counter Sales", "CS"},     {"WRCPRINT.REP", "Receipt", "RC"},
    {"CPURFMT.REP", "Counter Purchase", "CP"},   {"PCHLNFMT.REP", "Purchase Challan", "PK"},
    {"PINVFMT.REP", "Purchase Invoice", "PI"},   {"RETTFMT.REP", "Purchase Return", "PR"},
    {"RETMFMT.REP", "Purchase Repl.Note", "PL"}, {"WFFPRINT.REP", "Purchase Order", "PO"},
    {"SCHLNFMT.REP", "Sales Challan", "WK"},     {"WSINVFMT.REP", "Wholesale Invoice", "WS"},
    {"RETOFMT.REP", "Wholesale Return", "WR"},   {"RETNFMT.REP", "Wholesale Repl.Note", "WL"},
    {"WDBQXVSM.REP", "VAT Summary", "VS"},
};

// The first two name files holding parallel arrays: entry i of the descriptions belongs to entry i
// of the files. The rep set may add one more pair.
struct QxArrays {
    const char* descriptions;
    const char* files;
    const char* doc_type;
    const char* rep;
};

const QxArrays kQxArrays[] = {
    {"wDesc.dbf", "wFmt.dbf", "SI", "WINVPRN.REP"},
    {"wNaDesc.dbf", "wNaFmt.dbf", "NA", "WNACPRN.REP"},
    {"wPeDesc.dbf", "wPeFmt.dbf", "PF", "WPERPRN.REP"},
    {"wRtnDesc.dbf", "WRtnFmt.dbf", "SR", "WRTNPRN.REP"},
};

std::string in_company(const core::CompanyFile& file) { return rt::name_in_default(file.name()); }

}  // namespace transfer_cpp

namespace formats::exchange {

// The last letter of the trimmed code decides, in capitals only: "WS" gives "SI", "WK" gives "PK",
// and "PI" comes back unchanged. Trimming matters because a padded field would otherwise end in a
// blank and match no case.
std::string old_description_type(const std::string& code) {
    using namespace transfer_cpp;
    const std::string c = rt::alltrim(code);
    if (c.empty()) return c;
    switch (c.back()) {
        case 'S':
        case 'C':
        case 'A':
        case 'O':
            return "SI";
        case 'K':
            return "PK";
        default:
            return c;
    }
}

}  // namespace formats::exchange

// ---- TRANSFERFORMATDESC --------------------------------------------------------------------

const rt::Class& TRANSFERFORMATDESC::static_class() {
    using T = TRANSFERFORMATDESC;
    static const rt::Class& c = rt::ClassDef<T>("TRANSFERFORMATDESC")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

Value TRANSFERFORMATDESC::INIT(rt::Args) { return Value(this); }

// Works in two ways. With a[5] true, the file and kind come straight from a[3] and a[4]; otherwise
// a[0] names a saved set and they are picked out of its values. FALSE means nothing was added: no
// open format, no set or no file name.
Value TRANSFERFORMATDESC::TRANSFERDESC(rt::Args a) {
    using namespace transfer_cpp;
    FORMAT* f = format_of(OFORMAT);
    if (!f) return Value(false);
    const std::string doc_type = rt::string_or_empty(a[2]);
    std::string file;
    std::string kind_text;
    bool plain_always = false;
    if (rt::is_true(a[5])) {
        file = rt::alltrim(rt::string_or_empty(a[3]));
        kind_text = rt::string_or_empty(a[4]);
    } else {
        std::vector<Value> v = saved_values(rt::string_or_empty(a[0]), 5);
        if (v.empty()) return Value(false);
        if (doc_type == "RL" || doc_type == "VS" || doc_type == "RC") {
            // These three types keep the file name at different places: the fifth value for "RL",
            // the second for "VS", the first for "RC". No kind is read for them, so plain_always
            // fixes it at 0.
            file = rt::alltrim(rt::string_or_empty(v[doc_type == "RL" ? 4 : doc_type == "VS" ? 1 : 0]));
            plain_always = true;
        } else {
            kind_text = rt::string_or_empty(v[0]);
            file = rt::alltrim(rt::string_or_empty(v[2]));
        }
    }
    if (file.empty()) return Value(false);
    // The description of the new format is the old file's name.
    const int kind = plain_always || (!kind_text.empty() && kind_text[0] == 'P') ? 0 : 1;
    // A kind text beginning with 'P' gives kind 0, any other, an empty one included, gives 1. The
    // row keeps the bare file name, while the import receives the one DEFAULTDIR returns.
    add_format(*f, doc_type, file, file, kind, Value(DEFAULTDIR(Value(file))));
    return Value(true);
}

Value TRANSFERFORMATDESC::START(rt::Args) {
    using namespace transfer_cpp;
    OFORMAT = Value(open_format());
    FORMAT* f = format_of(OFORMAT);
    if (!f || !f->used()) return Value(false);
    const std::string current = GETPCODE(Value(rt::alltrim(tables::kn_text(names::KNCONSTCLASS::Msg::PCOMP()))));
    // Fallback for a missing description table: the invoice settings are read from the current
    // principal's sets. A set that does not exist only makes TRANSFERDESC return FALSE, and the
    // loop goes on.
    auto invoice_files = [&] {
        // WAINVPRN.REP is passed over while PKINVNAME is blank.
        const bool named_agent = !rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::PKINVNAME())).empty();
        for (const char* rep : {"WSINVPRN.REP", "WCINVPRN.REP", "WAINVPRN.REP", "WOINVPRN.REP", "WPKPRN.REP"}) {
            if (std::string(rep) == "WAINVPRN.REP" && !named_agent) continue;
            TRANSFERDESC({Value(current + rep), Value(), Value(std::string(rep) == "WPKPRN.REP" ? "PK" : "SI")});
        }
    };
    auto description_table = [&](const std::string& prefix) {
        const std::string file = in_company(core::CompanyFile(core::CompanyFiles::FmtDesc_Dbf).prefixed(prefix));
        if (rt::find_file(file).empty()) {
            invoice_files();
            return;
        }
        Value table(dbf::open_server(file, {.shared = false, .readonly = true}));
        for (rt::send(table, dbf::msg::GOTOP()); !rt::is_true(rt::access(table, dbf::msg::EOF_()));
             rt::send(table, dbf::msg::SKIP())) {
            auto field = [&](const rt::Symbol& name) { return rt::send(table, dbf::msg::FIELDGET(), {Value(name)}); };
            // The closing TRUE makes TRANSFERDESC take file and kind from this row, which is why
            // the set name in front can be NIL.
            TRANSFERDESC({Value(), field(names::formats_exchange::file::FMTDESC::FMTDESC()),
                          Value(formats::exchange::old_description_type(
                              rt::string_or_empty(field(names::formats_exchange::file::FMTDESC::FMTSR())))),
                          field(names::formats_exchange::file::FMTDESC::FMTFILE()),
                          field(names::formats_exchange::file::FMTDESC::FMTTYPE()), Value(true)});
        }
        rt::send(table, dbf::msg::CLOSE());
    };
    if (util::multi_principal()) {
        Value principals(rt::create(names::admin::cls::PCOMPANY()));
        // The codes are collected first so that the principals' table is closed before the
        // description tables are opened one after another.
        std::vector<std::string> codes;
        for (rt::send(principals, dbf::msg::GOTOP()); !rt::is_true(rt::access(principals, dbf::msg::EOF_()));
             rt::send(principals, dbf::msg::SKIP()))
            codes.push_back(rt::string_or_empty(
                rt::send(principals, dbf::msg::FIELDGET(), {Value(names::PCOMPANY::Fld::PCCODE())})));
        rt::send(principals, dbf::msg::CLOSE());
        for (const std::string& code : codes) description_table(GETPCODE(Value(code)));
    } else {
        // Without several principals there is one description table, looked for under its name
        // without a prefix.
        description_table("");
    }
    for (const RepFile& r : kKnOtherFiles)
        TRANSFERDESC({Value((r.principal ? current : std::string()) + r.file), Value(), Value(r.doc_type)});
    close_format(OFORMAT);
    return Value(true);
}

// ---- CTRANSFERFORMATDESC -------------------------------------------------------------------

const rt::Class& CTRANSFERFORMATDESC::static_class() {
    using T = CTRANSFERFORMATDESC;
    static const rt::Class& c = rt::ClassDef<T>("CTRANSFERFORMATDESC")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

Value CTRANSFERFORMATDESC::INIT(rt::Args) { return Value(this); }

Value CTRANSFERFORMATDESC::START(rt::Args) {
    using namespace transfer_cpp;
    OFORMAT = Value(open_format());
    FORMAT* f = format_of(OFORMAT);
    if (!f || !f->used()) return Value(false);
    for (const QxRepFile& r : kQxRepFiles) TRANSFERDESC({Value(r.file), Value(r.caption), Value(r.doc_type)});
    for (const QxArrays& r : kQxArrays)
        TRANSFERARRDESC({Value(r.descriptions), Value(r.files), Value(r.doc_type), Value(r.rep)});
    close_format(OFORMAT);
    return Value(true);
}

// Reduces one saved set to arrays of a single entry, so that UPDATEFMTDESC serves both kinds of
// source. The file is the second value for "VS" and the first otherwise.
Value CTRANSFERFORMATDESC::TRANSFERDESC(rt::Args a) {
    using namespace transfer_cpp;
    const std::string doc_type = rt::string_or_empty(a[2]);
    std::vector<Value> v = saved_values(rt::string_or_empty(a[0]), 2);
    if (v.empty()) return Value(false);
    const std::string file = rt::string_or_empty(v[doc_type == "VS" ? 1 : 0]);
    // A set with a blank file name still yields a format, described by the caption in a[1].
    MDESCARR = rt::Array{Value(rt::alltrim(file).empty() ? rt::string_or_empty(a[1]) : file)};
    MFILEARR = rt::Array{Value(file)};
    return UPDATEFMTDESC({a[2]});
}

Value CTRANSFERFORMATDESC::TRANSFERARRDESC(rt::Args a) {
    using namespace transfer_cpp;
    // Emptied first, or the entries of the preceding call would be added again when this one finds
    // no array files.
    MDESCARR = rt::Array();
    MFILEARR = rt::Array();
    // The arrays' files as the caller names them.
    if (!rt::find_file(rt::name_in_default(rt::string_or_empty(a[0]))).empty()) {
        MDESCARR = RESTARRAY(Value(rt::name_in_default(rt::string_or_empty(a[0]))));
        MFILEARR = RESTARRAY(Value(rt::name_in_default(rt::string_or_empty(a[1]))));
    }
    std::vector<Value> v = saved_values(rt::string_or_empty(a[3]), 3);
    if (!v.empty()) {
        const std::string file = rt::string_or_empty(v[2]);
        // Names are compared trimmed and in capitals, so "abc " counts as already listed beside
        // "ABC" and gets no second format.
        const std::string key = rt::upper(rt::alltrim(file));
        bool known = false;
        for (const Value& e : MFILEARR) known = known || rt::upper(rt::alltrim(rt::string_or_empty(e))) == key;
        if (!key.empty() && !known) {
            // Added to both arrays together, since UPDATEFMTDESC pairs them by position.
            MDESCARR.add(v[0]);
            MFILEARR.add(Value(file));
        }
    }
    return UPDATEFMTDESC({a[2]});
}

Value CTRANSFERFORMATDESC::UPDATEFMTDESC(rt::Args a) {
    using namespace transfer_cpp;
    FORMAT* f = format_of(OFORMAT);
    // Having no descriptions is not a failure: TRUE is returned and nothing is written.
    if (!f || MDESCARR.empty()) return Value(true);
    const std::string doc_type = rt::string_or_empty(a[0]);
    // These arrays count from 1, so the last entry is at size() itself.
    for (size_t i = 1; i <= MDESCARR.size(); ++i) {
        const Value& e = MDESCARR.get(i);
        // An entry may itself be an array, in which case its first element is the text.
        const std::string text = rt::string_or_empty(e.is_array() ? e.array_value().get(1) : e);
        // Tested on the whole text, before the cut to 14 characters: a 20-character text ending in
        // 'P' gets kind 1 although its stored description no longer shows the letter.
        const int kind = !text.empty() && text.back() == 'P' ? 1 : 0;
        // A file array shorter than the descriptions gives the remaining formats an empty file
        // name.
        const std::string file = i <= MFILEARR.size() ? rt::string_or_empty(MFILEARR.get(i)) : std::string();
        add_format(*f, doc_type, rt::left(text, 14), file, kind, Value(rt::alltrim(file)));
    }
    f->commit();
    return Value(true);
}
