#include "tables/kn-masters/padbfserver.h"

#include "core/tabledecl.h"

using rt::Value;

namespace NAME_decl {

constexpr core::FieldDecl kFields[] = {
    {"CSCD", "CSCD", "CHARACTER5", "Alias"},
    {"CSPFCD", "CSPFCD", "CHARACTER5", "Category"},
    {"CSNAME", "CSNAME", "CHARACTER40", "Name"},
    {"CSPNAME", "CSPNAME", "CHARACTER40", "Name to Print"},
    {"CSADDR1", "CSADDR1", "CHARACTER35", "Address 1"},
    {"CSADDR2", "CSADDR2", "CHARACTER35", "Address 2"},
    {"CSADDR3", "CSADDR3", "CHARACTER35", "Address 3"},
    {"CSADDR4", "CSADDR4", "CHARACTER35", "Address 4"},
    {"CSPLNAME", "CSPLNAME", "CHARACTER20", "Station"},
    {"CSPIN", "CSPIN", "CHARACTER7", "Pin Code"},
    {"CSPHONE1", "CSPHONE1", "CHARACTER20", "Phone (O)"},
    {"CSPHONE2", "CSPHONE2", "CHARACTER20", "Phone (R)"},
    {"CSFAX", "CSFAX", "CHARACTER20", "Fax"},
    {"CSPAGER", "CSPAGER", "CHARACTER15", "Pager"},
    {"CSMOBILE", "CSMOBILE", "CHARACTER15", "Mobile"},
    {"CSEMAIL", "CSEMAIL", "CHARACTER30", "E-mail"},
    {"CSWEB", "CSWEB", "CHARACTER30", "Web"},
};
constexpr core::TagDecl kTags[] = {
    {"NM_CD", "CSCD"},
    {"NM_NM", "UPPER(CSNAME)"},
    {"NM_PF", "CSPFCD"},
};
constexpr core::IndexDecl kIndexes[] = {{"NAME.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace NAME_decl

Value PADBFSERVER::PREINIT(rt::Args a) { return DBFSERVER::PREINIT(a); }

// The view keeps to the address book's file whatever its own name.
Value PAMAILINGLIST::PREINIT(rt::Args) {
    CNAME = Value("NAME.DBF");
    return NAME::PREINIT({});
}

const rt::Class& PADBFSERVER::static_class() {
    static const rt::Class& c = rt::ClassDef<PADBFSERVER>("PADBFSERVER", DBFSERVER::static_class())
                                    .creatable()
                                    .method("PREINIT", &PADBFSERVER::PREINIT)
                                    .build();
    return c;
}

const rt::Class& NAME::static_class() {
    static const rt::Class& c = core::table_class<NAME>("NAME", PADBFSERVER::static_class(), NAME_decl::kTable).build();
    return c;
}

const rt::Class& PAMAILINGLIST::static_class() {
    static const rt::Class& c = rt::ClassDef<PAMAILINGLIST>("PAMAILINGLIST", NAME::static_class())
                                    .creatable()
                                    .method("PREINIT", &PAMAILINGLIST::PREINIT)
                                    .build();
    return c;
}
