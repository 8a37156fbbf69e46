/*
 * Carries settings between GOGLOBALCONST and a parameter table by way of rows described by Key
 * constants. The array functions copy the present settings into rows, the UPDATE functions trade
 * those rows with the table, and read_back() puts element 4 of each matching row into the settings
 * again. Loaders do all three steps in that order; savers stop after the second and pass true. KN
 * functions use the CONSTDBF of GOKNCONST as the rows' group and QX functions that of GOQXCONST,
 * yet both read and write the same GOGLOBALCONST fields.
 */
#include "app/comsettings.h"

#include <cstdlib>
#include <span>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "settings/knconst.names.h"
#include "settings/qxconst.names.h"
#include "settings/sysconst.names.h"
#include "util/context.h"

using rt::Value;

namespace app {
namespace {

// Whole and Decimal are both stored as type "N"; the difference matters only in read_back(), where
// one is parsed as an integer and the other as a floating-point number.
enum class Kind { Whole, Decimal, Text };

// The key and the field are kept apart because they can differ. Rows are matched by key, so
// changing a key's text means rows stored under the old text are no longer found.
struct Key {
    const char* key;
    rt::NameConstant field;
    Kind kind;
};

// Each key of the company-level and VELT settings: the key its row is
// stored under, the global setting it holds and how its text is read.
constexpr Key kBHNOWIDTH{"BHNOWIDTH", &names::GLOBALCONSTCLASS::Msg::BHNOWIDTH, Kind::Whole};
constexpr Key kREBATEAC{"REBATEAC", &names::GLOBALCONSTCLASS::Msg::REBATEAC, Kind::Text};
constexpr Key kINTRAC{"INTRAC", &names::GLOBALCONSTCLASS::Msg::INTRAC, Kind::Text};
constexpr Key kLASTYEARCOIS{"LASTYEARCOIS", &names::GLOBALCONSTCLASS::Msg::LASTYEARCOIS, Kind::Text};
// From here to LAST5YEARCOIS the row key counts the years in digits while the setting spells them
// differently: LAST2YEARCOIS fills SECLASTYEARCOIS.
constexpr Key kLAST2YEARCOIS{"LAST2YEARCOIS", &names::GLOBALCONSTCLASS::Msg::SECLASTYEARCOIS, Kind::Text};
constexpr Key kLAST3YEARCOIS{"LAST3YEARCOIS", &names::GLOBALCONSTCLASS::Msg::THILASTYEARCOIS, Kind::Text};
constexpr Key kLAST4YEARCOIS{"LAST4YEARCOIS", &names::GLOBALCONSTCLASS::Msg::FOULASTYEARCOIS, Kind::Text};
constexpr Key kLAST5YEARCOIS{"LAST5YEARCOIS", &names::GLOBALCONSTCLASS::Msg::FIVLASTYEARCOIS, Kind::Text};
constexpr Key kSLASTYEARCO{"SLASTYEARCO", &names::GLOBALCONSTCLASS::Msg::SLASTYEARCO, Kind::Text};
constexpr Key kSSECLASTYEARCO{"SSECLASTYEARCO", &names::GLOBALCONSTCLASS::Msg::SSECLASTYEARCO, Kind::Text};
constexpr Key kSTHILASTYEARCO{"STHILASTYEARCO", &names::GLOBALCONSTCLASS::Msg::STHILASTYEARCO, Kind::Text};
constexpr Key kSFOULASTYEARCO{"SFOULASTYEARCO", &names::GLOBALCONSTCLASS::Msg::SFOULASTYEARCO, Kind::Text};
constexpr Key kSFIVLASTYEARCO{"SFIVLASTYEARCO", &names::GLOBALCONSTCLASS::Msg::SFIVLASTYEARCO, Kind::Text};
// Stored as TXRATE1 but held as TAXRATE1. The rates need Decimal: read as Whole, "12.5" would come
// back as 12.
constexpr Key kTXRATE1{"TXRATE1", &names::GLOBALCONSTCLASS::Msg::TAXRATE1, Kind::Decimal};
constexpr Key kTXRATE4{"TXRATE4", &names::GLOBALCONSTCLASS::Msg::TAXRATE4, Kind::Decimal};
constexpr Key kTXRATE12{"TXRATE12", &names::GLOBALCONSTCLASS::Msg::TAXRATE12, Kind::Decimal};
constexpr Key kGPCDWIDTH{"GPCDWIDTH", &names::GLOBALCONSTCLASS::Msg::GPCDWIDTH, Kind::Whole};
constexpr Key kPDCODEWIDTH{"PDCODEWIDTH", &names::GLOBALCONSTCLASS::Msg::PDCDWIDTH, Kind::Whole};

// The company-level keys, in the order of their rows.
constexpr const Key* kCompanyKeys[] = {&kBHNOWIDTH,      &kLASTYEARCOIS,   &kLAST2YEARCOIS,  &kLAST3YEARCOIS,
                                       &kLAST4YEARCOIS,  &kLAST5YEARCOIS,  &kSLASTYEARCO,    &kSSECLASTYEARCO,
                                       &kSTHILASTYEARCO, &kSFOULASTYEARCO, &kSFIVLASTYEARCO, &kGPCDWIDTH};
// The VELT keys, in the order of their rows.
constexpr const Key* kVeltKeys[] = {&kREBATEAC, &kINTRAC, &kTXRATE1, &kTXRATE4, &kTXRATE12};
// The keys a VELT table's rows are read back for.
constexpr const Key* kVeltReadKeys[] = {
    &kBHNOWIDTH,      &kREBATEAC,      &kINTRAC,      &kLASTYEARCOIS,   &kLAST2YEARCOIS,  &kLAST3YEARCOIS,
    &kLAST4YEARCOIS,  &kLAST5YEARCOIS, &kSLASTYEARCO, &kSSECLASTYEARCO, &kSTHILASTYEARCO, &kSFOULASTYEARCO,
    &kSFIVLASTYEARCO, &kTXRATE1,       &kTXRATE4,     &kTXRATE12,       &kGPCDWIDTH};

// The value fills elements 2, 3 and 4 alike. Element 4 is the one read back, so it starts as the
// held value and gives that same value back if the update leaves it alone.
Value row(const char* key, const Value& value, const char* type, const Value& principal, const Value& group) {
    return Value(rt::Array{Value(key), value, value, value, Value(type), principal, group});
}

// Reads the setting at the moment of the call; a later change to GOGLOBALCONST does not alter a
// row already built.
Value setting_row(const Key& k, const Value& principal, const Value& group) {
    return row(k.key, core::setting(GOGLOBALCONST, k.field()), k.kind == Kind::Text ? "S" : "N", principal, group);
}

// The principal is taken from GOKNCONST for both editions; only the group differs between them.
rt::Array company_rows(const Value& group) {
    Value principal = core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP());
    rt::Array rows;
    for (const Key* k : kCompanyKeys) rows.add(setting_row(*k, principal, group));
    return rows;
}

// Takes the principal as a parameter, unlike company_rows(), because the two editions pass
// different ones.
rt::Array velt_rows(const Value& principal, const Value& group) {
    rt::Array rows;
    for (const Key* k : kVeltKeys) rows.add(setting_row(*k, principal, group));
    return rows;
}

// Appends to the caller's array. This value lives in GOSYSCONST and has type "L", which
// setting_row() cannot produce, so the row is built directly. No key list names MULTIPCOMP, so
// read_back() passes over it.
void add_multi_principal(rt::Array& rows) {
    rows.add(row("MULTIPCOMP", core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTIPCOMP()), "L",
                 core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()),
                 core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::CONSTDBF())));
}

// Sets each listed key's setting from element 4 of its first row.
void read_back(const rt::Array& rows, std::span<const Key* const> keys) {
    // Rows are found by key, not by position, so their order may change freely. A key without a
    // row keeps its present setting, which lets one key list serve arrays that hold only some of
    // its keys.
    for (const Key* k : keys) {
        // rt::Array counts from 1, hence the inclusive upper bound.
        for (size_t i = 1; i <= rows.size(); ++i) {
            rt::Array r = rows.get(i).array_value();
            if (rt::string_or_empty(r.get(1)) != k->key) continue;
            std::string text = rt::string_or_text(r.get(4));
            // Text is kept exactly as stored, so "00007" keeps its zeros. Numbers are trimmed
            // first, and text that does not begin with a number becomes 0, as atof and atol define
            // it.
            Value v = k->kind == Kind::Text      ? Value(text)
                      : k->kind == Kind::Decimal ? Value(std::atof(rt::alltrim(text).c_str()))
                                                 : Value(static_cast<int32_t>(std::atol(rt::alltrim(text).c_str())));
            rt::assign(GOGLOBALCONST, k->field(), v);
            // Stops at the first match, so a later row with the same key has no effect.
            break;
        }
    }
}

}  // namespace

rt::Array VELTKNCOMTABARRAY() { return company_rows(core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::CONSTDBF())); }

rt::Array VELTQXCOMTABARRAY() {
    rt::Array rows = company_rows(core::setting(GOQXCONST, names::QXCONSTCLASS::Msg::CONSTDBF()));
    // Added last, as row 13 after the twelve company rows, and only for this edition.
    rows.add(setting_row(kPDCODEWIDTH, core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()),
                         core::setting(GOQXCONST, names::QXCONSTCLASS::Msg::CONSTDBF())));
    return rows;
}

rt::Array VELTKNTABARRAY() {
    return velt_rows(core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()),
                     core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::CONSTDBF()));
}

// Does not use PCOMP, so these rows carry the same principal whichever one is current.
rt::Array VELTQXTABARRAY() {
    return velt_rows(Value(""), core::setting(GOQXCONST, names::QXCONSTCLASS::Msg::CONSTDBF()));
}

// Not repeatable without effect, because each load swaps. With 15 held and 12 stored, one call
// leaves 12 held and 15 stored, and a second call swaps them back. The rows must be built before
// the update, since they carry the held values in.
bool INITKNCOMVELTVAR() {
    rt::Array rows = VELTKNCOMTABARRAY();
    add_multi_principal(rows);
    UPDATEKNSYSPARAMETERS(rows);
    read_back(rows, kCompanyKeys);
    return true;
}

bool INITQXCOMVELTVAR() {
    rt::Array rows = VELTQXCOMTABARRAY();
    UPDATEQXSYSPARAMETERS(rows);
    // Writes the same settings as the KN loader, so when both run, the later one decides what is
    // held.
    read_back(rows, kCompanyKeys);
    return true;
}

bool INITKNVELTVAR() {
    rt::Array rows = VELTKNTABARRAY();
    UPDATEKNSYSPARAMETERS(rows);
    // Only five rows are built above; listed keys that have no row after the update keep their
    // settings.
    read_back(rows, kVeltReadKeys);
    return true;
}

bool INITQXVELTVAR() {
    rt::Array rows = VELTQXTABARRAY();
    UPDATEQXSYSPARAMETERS(rows);
    read_back(rows, kVeltReadKeys);
    return true;
}

// Leaves the settings as they are, since nothing is read back. The true argument is what sets the
// call apart from a load's exchange.
bool SAVEKNCOMVELTVAR() {
    rt::Array rows = VELTKNCOMTABARRAY();
    add_multi_principal(rows);
    UPDATEKNSYSPARAMETERS(rows, true);
    return true;
}

bool SAVEQXCOMVELTVAR() {
    // A temporary array is enough here because the rows are not looked at after the update.
    UPDATEQXSYSPARAMETERS(VELTQXCOMTABARRAY(), true);
    return true;
}

}  // namespace app
