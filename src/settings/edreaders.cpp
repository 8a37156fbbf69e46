// The readers of both editions: the stored rows of the parameter table
// back into the settings objects. Each row is sought by its principal code
// and exact name; a row that is not found leaves its setting as it is,
// except where a default is named. Stored texts are read back by the kind
// of the setting: a logical is TRUE exactly for "T", a number is the number
// the text begins with (0 for none), a date the date it spells (the empty
// date for none), a text stays as stored.
#include <optional>

#include "platform/runtime/strfuncs.h"
#include "settings/constfiles.h"
#include "settings/edconst.h"
#include "settings/edgroups.h"
#include "settings/edrows.h"
#include "settings/knparam.names.h"
#include "settings/paramtable.h"

namespace settings::ed {

namespace {

// How a row's text is taken beyond its kind.
enum class Rule : uint8_t {
    Plain,
    Pad7,          // an account code: padded with blanks or cut to 7 characters
    VatDefault,    // an empty text gives "/SV0/SV1/SV2/SV3/"
    MissingFalse,  // a missing row sets FALSE
    MissingC,      // a missing row sets "C"
};

// A row read into one setting, or into two with the same value. first: a
// row sought before this one, whose value is taken when it exists.
struct ReadRow {
    const char* name;
    Setting setting;
    Setting also = {};
    Rule rule = Rule::Plain;
    const char* first = nullptr;
};

// The rows of the table, found through the order "PP_FP".
class Rows {
public:
    Rows() : table_(ParamTable::open()) {
        if (table_) table_->set_order(names::KNPARAM::Tag::PP_FP());
    }
    std::optional<std::string> text(const std::string& code, std::string_view name) {
        if (!table_ || !table_->find(code, name)) return std::nullopt;
        return table_->value_text();
    }

private:
    std::unique_ptr<ParamTable> table_;
};

void put(const Setting& s, const std::string& text) { s.set(read_text(s.kind, text)); }

void read_row(Rows& rows, const std::string& code, const ReadRow& r) {
    std::optional<std::string> text;
    if (r.first) text = rows.text(code, r.first);
    if (!text) text = rows.text(code, r.name);
    if (!text) {
        if (r.rule == Rule::MissingFalse) r.setting.set(rt::Value(false));
        if (r.rule == Rule::MissingC) r.setting.set(rt::Value("C"));
        return;
    }
    std::string t = *text;
    if (r.rule == Rule::Pad7) t = rt::padr(t, 7);
    if (r.rule == Rule::VatDefault && t.empty()) t = "/SV0/SV1/SV2/SV3/";
    put(r.setting, t);
    if (r.also) put(r.also, t);
}

// ---- First edition -----------------------------------------------------------

// Group rows that the first edition reads otherwise than into their own setting alone.
const ReadRow kKnGroupRules[] = {
    {"SALESINBOX", {}, ED_GLOB(SALESINBOX, Logic)},
    {"PURCHINBOX", {}, ED_GLOB(PURCHINBOX, Logic)},
    {"PDBOXWIDTH", {}, ED_GLOB(PDBOXWIDTH, Whole)},
    {"INVREMWIDTH", {}, ED_GLOB(INVREMWIDTH, Whole)},
    {"CARGOWIDTH", {}, ED_GLOB(CARGOWIDTH, Whole)},
    {"STQTYWIDTH", {}, ED_GLOB(STQTYWIDTH, Whole)},
    {"DISCWIDTH", {}, ED_GLOB(DISCWIDTH, Whole)},
    {"DISCTYPE", {}, ED_GLOB(DISCTYPE, Text)},
    {"VATINVTXSEQNO", {}, {}, Rule::VatDefault},
    {"MULTISERIES", {}, {}, Rule::MissingFalse},
    {"EDTDISCTYPE", {}, ED_GLOB(EDTDISCTYPE, Logic)},
    {"PEDTLOTDISC", {}, {}, Rule::Plain, "EDTLOTDISCP"},
    {"PEDTSCHDISCP", {}, {}, Rule::Plain, "EDTSCHDISCP"},
    {"DISC_AC", {}, {}, Rule::Pad7},
    {"CDISC_AC", {}, {}, Rule::Pad7},
    {"ROUND_AC", {}, {}, Rule::Pad7},
    {"OTH_AC", {}, {}, Rule::Pad7},
    {"FREIGHT_AC", {}, {}, Rule::Pad7},
    {"OCT_AC", {}, {}, Rule::Pad7},
    {"TXDIFAC", {}, {}, Rule::Pad7},
};

// Read after the standard message: the server quantity type and the
// company-level settings the global settings object holds.
const ReadRow kKnCompanyRows[] = {
    {"MRWLSERVERQTYTYPE", ED_SYS(MRWLSERVERQTYTYPE), {}, Rule::MissingC},
    {"BHNOWIDTH", ED_GLOB(BHNOWIDTH, Whole), ED_SYS(BHNOWIDTH)},
    {"LASTYEARCOIS", ED_GLOB(LASTYEARCOIS, Text), ED_SYS(LASTYEARCOIS)},
    {"LAST2YEARCOIS", ED_GLOB(SECLASTYEARCOIS, Text), ED_SYS(SECLASTYEARCOIS)},
    {"LAST3YEARCOIS", ED_GLOB(THILASTYEARCOIS, Text), ED_SYS(THILASTYEARCOIS)},
    {"LAST4YEARCOIS", ED_GLOB(FOULASTYEARCOIS, Text), ED_SYS(FOULASTYEARCOIS)},
    {"LAST5YEARCOIS", ED_GLOB(FIVLASTYEARCOIS, Text), ED_SYS(FIVLASTYEARCOIS)},
    {"SLASTYEARCO", ED_GLOB(SLASTYEARCO, Text), ED_SYS(SLASTYEARCO)},
    {"SSECLASTYEARCO", ED_GLOB(SSECLASTYEARCO, Text), ED_SYS(SSECLASTYEARCO)},
    {"STHILASTYEARCO", ED_GLOB(STHILASTYEARCO, Text), ED_SYS(STHILASTYEARCO)},
    {"SFOULASTYEARCO", ED_GLOB(SFOULASTYEARCO, Text), ED_SYS(SFOULASTYEARCO)},
    {"SFIVLASTYEARCO", ED_GLOB(SFIVLASTYEARCO, Text), ED_SYS(SFIVLASTYEARCO)},
    {"GPCDWIDTH", ED_GLOB(GPCDWIDTH, Whole)},
};

// The company-level rows every edition reads under the blank principal
// code, where the rezu settings keep them.
const ReadRow kBlankCodeRows[] = {
    {"REBATEAC", ED_GLOB(REBATEAC, Text), ED_SYS(REBATEAC)},
    {"INTRAC", ED_GLOB(INTRAC, Text), ED_SYS(INTRAC)},
    {"TXRATE1", ED_GLOB(TAXRATE1, Decimal)},
    {"TXRATE4", ED_GLOB(TAXRATE4, Decimal)},
    {"TXRATE12", ED_GLOB(TAXRATE12, Decimal)},
};

ReadRow group_row(const RowDef& def, const ReadRow* rules, size_t rule_count) {
    for (size_t i = 0; i < rule_count; ++i)
        if (std::string_view(rules[i].name) == def.name) {
            ReadRow r = rules[i];
            r.setting = def.setting;
            return r;
        }
    return ReadRow{def.name, def.setting};
}

// ---- Second edition -----------------------------------------------------------

// Read after the second edition's own rows: the company-level settings the
// global settings object holds, and the system constants' copies of them.
const ReadRow kQxCompanyRows[] = {
    {"BHNOWIDTH", ED_GLOB(BHNOWIDTH, Whole), ED_SYS(BHNOWIDTH)},
    {"GPCDWIDTH", ED_GLOB(GPCDWIDTH, Whole)},
    {"LASTYEARCOIS", ED_GLOB(LASTYEARCOIS, Text), ED_SYS(LASTYEARCOIS)},
    {"LAST2YEARCOIS", ED_GLOB(SECLASTYEARCOIS, Text), ED_SYS(SECONDLASTYEARCOIS)},
    {"LAST3YEARCOIS", ED_GLOB(THILASTYEARCOIS, Text), ED_SYS(THIRDLASTYEARCOIS)},
    {"LAST4YEARCOIS", ED_GLOB(FOULASTYEARCOIS, Text), ED_SYS(FOURTHLASTYEARCOIS)},
    {"LAST5YEARCOIS", ED_GLOB(FIVLASTYEARCOIS, Text), ED_SYS(FIFTHLASTYEARCOIS)},
    {"SLASTYEARCO", ED_GLOB(SLASTYEARCO, Text), ED_SYS(LASTYEARFY)},
    {"SSECLASTYEARCO", ED_GLOB(SSECLASTYEARCO, Text), ED_SYS(SECONDLASTYEARFY)},
    {"STHILASTYEARCO", ED_GLOB(STHILASTYEARCO, Text), ED_SYS(THIRDLASTYEARFY)},
    {"SFOULASTYEARCO", ED_GLOB(SFOULASTYEARCO, Text), ED_SYS(FOURTHLASTYEARFY)},
    {"SFIVLASTYEARCO", ED_GLOB(SFIVLASTYEARCO, Text), ED_SYS(FIFTHLASTYEARFY)},
};

}  // namespace

}  // namespace settings::ed

bool GETKNPARAM() {
    using namespace settings::ed;
    SYSCONSTCLASS& s = sys();
    KNCONSTCLASS& k = kn();
    settings::knparam_check_orders();
    Rows rows;

    // The multi-principal switch decides under which code the rows are sought.
    std::string code = "1";
    if (std::optional<std::string> t = rows.text("1", "MULTIPCOMP")) {
        s.MULTIPCOMP = *t == "T";
        code = s.MULTIPCOMP ? k.PCOMP : "1";
    }
    if (std::optional<std::string> t = rows.text("1", "ENABLEPCUST")) s.ENABLEPCUST = *t == "T";

    const KnGroups g = kn_groups();
    for (const GroupDef* group : {&g.system, &g.standard, &g.edit, &g.posting, &g.prompt, &g.others})
        for (const RowDef& def : *group) {
            std::string_view name = def.name;
            if (name == "MULTIPCOMP" || name == "ENABLEPCUST") continue;
            read_row(rows, code, group_row(def, kKnGroupRules, std::size(kKnGroupRules)));
        }
    for (const RowDef& def : kn_own_rows()) read_row(rows, code, ReadRow{def.name, def.setting});
    // The message file replaces what the row STD_MSG gave.
    s.STD_MSG = read_standard_message(k.WITHSTOCK);
    for (const ReadRow& r : kKnCompanyRows) read_row(rows, code, r);
    for (const ReadRow& r : kBlankCodeRows) read_row(rows, " ", r);
    return true;
}

bool GETQXPARAM() {
    using namespace settings::ed;
    const std::string code = kn().PCOMP;
    settings::knparam_check_orders();
    Rows rows;
    const QxGroups g = qx_groups();
    for (const GroupDef* group : {&g.system, &g.standard, &g.posting, &g.sales, &g.purchase})
        for (const RowDef& def : *group) read_row(rows, code, ReadRow{def.name, def.setting});
    for (const ReadRow& r : kBlankCodeRows) read_row(rows, " ", r);
    for (const RowDef& def : qx_own_rows()) read_row(rows, code, ReadRow{def.name, def.setting});
    for (const ReadRow& r : kQxCompanyRows) read_row(rows, code, r);
    return true;
}
