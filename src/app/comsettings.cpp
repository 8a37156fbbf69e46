#include "app/comsettings.h"

#include <cstdlib>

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

enum class Kind { Whole, Decimal, Text };

struct Key {
    const char* key;
    rt::NameConstant field;
    Kind kind;
};

// Every key of the company-level and VELT settings, in their order.
constexpr Key kKeys[] = {
    {"BHNOWIDTH", &names::GLOBALCONSTCLASS::Msg::BHNOWIDTH, Kind::Whole},
    {"REBATEAC", &names::GLOBALCONSTCLASS::Msg::REBATEAC, Kind::Text},
    {"INTRAC", &names::GLOBALCONSTCLASS::Msg::INTRAC, Kind::Text},
    {"LASTYEARCOIS", &names::GLOBALCONSTCLASS::Msg::LASTYEARCOIS, Kind::Text},
    {"LAST2YEARCOIS", &names::GLOBALCONSTCLASS::Msg::SECLASTYEARCOIS, Kind::Text},
    {"LAST3YEARCOIS", &names::GLOBALCONSTCLASS::Msg::THILASTYEARCOIS, Kind::Text},
    {"LAST4YEARCOIS", &names::GLOBALCONSTCLASS::Msg::FOULASTYEARCOIS, Kind::Text},
    {"LAST5YEARCOIS", &names::GLOBALCONSTCLASS::Msg::FIVLASTYEARCOIS, Kind::Text},
    {"SLASTYEARCO", &names::GLOBALCONSTCLASS::Msg::SLASTYEARCO, Kind::Text},
    {"SSECLASTYEARCO", &names::GLOBALCONSTCLASS::Msg::SSECLASTYEARCO, Kind::Text},
    {"STHILASTYEARCO", &names::GLOBALCONSTCLASS::Msg::STHILASTYEARCO, Kind::Text},
    {"SFOULASTYEARCO", &names::GLOBALCONSTCLASS::Msg::SFOULASTYEARCO, Kind::Text},
    {"SFIVLASTYEARCO", &names::GLOBALCONSTCLASS::Msg::SFIVLASTYEARCO, Kind::Text},
    {"TXRATE1", &names::GLOBALCONSTCLASS::Msg::TAXRATE1, Kind::Decimal},
    {"TXRATE4", &names::GLOBALCONSTCLASS::Msg::TAXRATE4, Kind::Decimal},
    {"TXRATE12", &names::GLOBALCONSTCLASS::Msg::TAXRATE12, Kind::Decimal},
    {"GPCDWIDTH", &names::GLOBALCONSTCLASS::Msg::GPCDWIDTH, Kind::Whole},
    {"PDCODEWIDTH", &names::GLOBALCONSTCLASS::Msg::PDCDWIDTH, Kind::Whole},
};

const Key* key_of(const char* key) {
    for (const Key& k : kKeys)
        if (std::string(k.key) == key) return &k;
    return nullptr;
}

Value row(const char* key, const Value& value, const char* type, const Value& principal, const Value& group) {
    return Value(rt::Array{Value(key), value, value, value, Value(type), principal, group});
}

Value setting_row(const char* key, const Value& principal, const Value& group) {
    const Key* k = key_of(key);
    return row(key, core::setting(GOGLOBALCONST, k->field()), k->kind == Kind::Text ? "S" : "N", principal, group);
}

rt::Array company_rows(const Value& group) {
    static const char* const keys[] = {"BHNOWIDTH",      "LASTYEARCOIS",   "LAST2YEARCOIS",  "LAST3YEARCOIS",
                                       "LAST4YEARCOIS",  "LAST5YEARCOIS",  "SLASTYEARCO",    "SSECLASTYEARCO",
                                       "STHILASTYEARCO", "SFOULASTYEARCO", "SFIVLASTYEARCO", "GPCDWIDTH"};
    Value principal = core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP());
    rt::Array rows;
    for (const char* k : keys) rows.add(setting_row(k, principal, group));
    return rows;
}

rt::Array velt_rows(const Value& principal, const Value& group) {
    rt::Array rows;
    for (const char* k : {"REBATEAC", "INTRAC", "TXRATE1", "TXRATE4", "TXRATE12"})
        rows.add(setting_row(k, principal, group));
    return rows;
}

void add_multi_principal(rt::Array& rows) {
    rows.add(row("MULTIPCOMP", core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTIPCOMP()), "L",
                 core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()),
                 core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::CONSTDBF())));
}

// Sets each listed key's setting from element 4 of its first row.
void read_back(const rt::Array& rows, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const Key* k = key_of(key);
        for (size_t i = 1; i <= rows.size(); ++i) {
            rt::Array r = rows.get(i).array_value();
            if (rt::string_or_empty(r.get(1)) != key) continue;
            std::string text = rt::string_or_text(r.get(4));
            Value v = k->kind == Kind::Text      ? Value(text)
                      : k->kind == Kind::Decimal ? Value(std::atof(rt::alltrim(text).c_str()))
                                                 : Value(static_cast<int32_t>(std::atol(rt::alltrim(text).c_str())));
            rt::assign(GOGLOBALCONST, k->field(), v);
            break;
        }
    }
}

#define COMPANY_KEYS                                                                                                \
    "BHNOWIDTH", "LASTYEARCOIS", "LAST2YEARCOIS", "LAST3YEARCOIS", "LAST4YEARCOIS", "LAST5YEARCOIS", "SLASTYEARCO", \
        "SSECLASTYEARCO", "STHILASTYEARCO", "SFOULASTYEARCO", "SFIVLASTYEARCO", "GPCDWIDTH"

}  // namespace

rt::Array VELTKNCOMTABARRAY() { return company_rows(core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::CONSTDBF())); }

rt::Array VELTQXCOMTABARRAY() {
    rt::Array rows = company_rows(core::setting(GOQXCONST, names::QXCONSTCLASS::Msg::CONSTDBF()));
    rows.add(setting_row("PDCODEWIDTH", core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()),
                         core::setting(GOQXCONST, names::QXCONSTCLASS::Msg::CONSTDBF())));
    return rows;
}

rt::Array VELTKNTABARRAY() {
    return velt_rows(core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()),
                     core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::CONSTDBF()));
}

rt::Array VELTQXTABARRAY() {
    return velt_rows(Value(""), core::setting(GOQXCONST, names::QXCONSTCLASS::Msg::CONSTDBF()));
}

bool INITKNCOMVELTVAR() {
    rt::Array rows = VELTKNCOMTABARRAY();
    add_multi_principal(rows);
    UPDATEKNSYSPARAMETERS(rows);
    read_back(rows, {COMPANY_KEYS});
    return true;
}

bool INITQXCOMVELTVAR() {
    rt::Array rows = VELTQXCOMTABARRAY();
    UPDATEQXSYSPARAMETERS(rows);
    read_back(rows, {COMPANY_KEYS});
    return true;
}

bool INITKNVELTVAR() {
    rt::Array rows = VELTKNTABARRAY();
    UPDATEKNSYSPARAMETERS(rows);
    read_back(rows, {"BHNOWIDTH", "REBATEAC", "INTRAC", "LASTYEARCOIS", "LAST2YEARCOIS", "LAST3YEARCOIS",
                     "LAST4YEARCOIS", "LAST5YEARCOIS", "SLASTYEARCO", "SSECLASTYEARCO", "STHILASTYEARCO",
                     "SFOULASTYEARCO", "SFIVLASTYEARCO", "TXRATE1", "TXRATE4", "TXRATE12", "GPCDWIDTH"});
    return true;
}

bool INITQXVELTVAR() {
    rt::Array rows = VELTQXTABARRAY();
    UPDATEQXSYSPARAMETERS(rows);
    read_back(rows, {"BHNOWIDTH", "REBATEAC", "INTRAC", "LASTYEARCOIS", "LAST2YEARCOIS", "LAST3YEARCOIS",
                     "LAST4YEARCOIS", "LAST5YEARCOIS", "SLASTYEARCO", "SSECLASTYEARCO", "STHILASTYEARCO",
                     "SFOULASTYEARCO", "SFIVLASTYEARCO", "TXRATE1", "TXRATE4", "TXRATE12", "GPCDWIDTH"});
    return true;
}

bool SAVEKNCOMVELTVAR() {
    rt::Array rows = VELTKNCOMTABARRAY();
    add_multi_principal(rows);
    UPDATEKNSYSPARAMETERS(rows, true);
    return true;
}

bool SAVEQXCOMVELTVAR() {
    UPDATEQXSYSPARAMETERS(VELTQXCOMTABARRAY(), true);
    return true;
}

}  // namespace app
