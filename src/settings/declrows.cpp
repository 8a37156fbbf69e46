// The rows the setting groups declare, looked up by group and row name for
// the pages that show them.
#include <string_view>

#include "settings/edconst.h"
#include "settings/edgroups.h"

namespace settings {

namespace {

const ed::GroupDef* group_named(std::string_view group) {
    static const ed::KnGroups kn = ed::kn_groups();
    static const ed::QxGroups qx = ed::qx_groups();
    struct Named {
        const char* name;
        const ed::GroupDef* def;
    };
    const Named groups[] = {
        {"SYSTEMKNTABARRAY", &kn.system},   {"DEFAULTKNTABARRAY", &kn.standard}, {"EDITKNTABARRAY", &kn.edit},
        {"POSTINGKNTABARRAY", &kn.posting}, {"PROMPTKNTABARRAY", &kn.prompt},    {"OTHERSKNTABARRAY", &kn.others},
        {"FASTKNTABARRAY", &kn.fast},       {"SYSTEMQXTABARRAY", &qx.system},    {"DEFAULTQXTABARRAY", &qx.standard},
        {"POSTINGQXTABARRAY", &qx.posting}, {"SALESQXTABARRAY", &qx.sales},      {"PURCHASEQXTABARRAY", &qx.purchase},
        {"FASTQXTABARRAY", &qx.fast},
    };
    for (const Named& g : groups)
        if (group == g.name) return g.def;
    return nullptr;
}

RowKind row_kind(ed::Kind k) {
    switch (k) {
        case ed::Kind::Logic:
            return RowKind::Logic;
        case ed::Kind::Whole:
            return RowKind::Whole;
        case ed::Kind::Decimal:
        case ed::Kind::Single:
            return RowKind::Decimal;
        case ed::Kind::Date:
            return RowKind::Date;
        case ed::Kind::Text:
            return RowKind::Text;
    }
    return RowKind::Text;
}

}  // namespace

std::optional<DeclaredRow> declared_row(std::string_view group, std::string_view row) {
    const ed::GroupDef* g = group_named(group);
    if (!g) return std::nullopt;
    for (const ed::RowDef& r : *g)
        if (row == r.name) return DeclaredRow{row_kind(r.setting.kind), r.setting.get, r.setting.set};
    return std::nullopt;
}

}  // namespace settings
