/*
 * Turns two constant tables into runtime classes: lookup edits over the master tables, and the
 * browse lists those edits open. One C++ class serves all the edit rows and another the list rows;
 * a rule chosen from the row's name changes how four of the edits seek, order or scope their data.
 * Registration gives each class a factory that hands the new object its row and its runtime class,
 * so it has to run before such a class is created by name. When a list opens, it takes the server
 * it was given or creates its own table, sets the order and fills the grid with a code and a name
 * column.
 */
#include "ui/picklists/masterlookups.h"

#include <iterator>
#include <string_view>

#include "core/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/group.names.h"
#include "tables/common/medicine.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/settings.h"
#include "tables/qx-masters/card.names.h"
#include "tables/qx-masters/doctor.names.h"
#include "tables/qx-masters/groups.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/patient.names.h"
#include "ui/classdef.h"
#include "ui/grid/browser.h"
#include "ui/picklists/names.cls.h"
#include "ui/picklists/names.tag.h"

namespace ui {

namespace masterlookups {

using R = LookupRow;
using Rule = MasterLookup::Rule;

// {name, list, second edition's list, spec, search, search number, return, CALLWINDOW, flags, key length}
// The rows are declared as the family's classes (kClasses in a NAME_decl
// namespace): the build gives each row's class its name constant and the
// layer check knows it for a window class.
namespace MasterLookup_decl {

// Code and name edits over the same master mirror each other: ECATEGORYCODESLE searches CAT_CD and
// returns CAT_NM, ECATEGORYNAMESLE the reverse. A null return tag means the row names no second
// value. The row's name is also what rule_of compares, so renaming one of the four special rows
// there without changing rule_of would turn its rule off with no error.
constexpr LookupRow kClasses[] = {
    {"EBATCHNOSLE", &names::ui_picklists::cls::CBATCHBROWSER, nullptr, &names::core::cls::BNOWIDTHFS,
     &names::ui_picklists::tag::BH_NO, 0, nullptr, 1, 0, 0},
    {"ECATEGORYCODESLE", &names::ui_picklists::cls::CATEGORYBROWSER, nullptr, &names::core::cls::CHARACTER2,
     &names::ui_picklists::tag::CAT_CD, 0, &names::ui_picklists::tag::CAT_NM, -1, 0, 0},
    {"ECATEGORYNAMESLE", &names::ui_picklists::cls::CATEGORYBROWSER, nullptr, &names::core::cls::CHARACTER40,
     &names::ui_picklists::tag::CAT_NM, 0, &names::ui_picklists::tag::CAT_CD, -1, 0, 0},
    {"ECUSTNAMESLE", &names::ui_picklists::cls::CCUSTOMERBROWSER, nullptr, &names::core::cls::CHARACTER40,
     &names::ui_picklists::tag::CU_NM, 0, &names::ui_picklists::tag::CU_CD, -1, 0, 0},
    {"EDOCTORCODESLE", &names::ui_picklists::cls::DOCTORBROWSER, nullptr, &names::core::cls::CHARACTER7,
     &names::ui_picklists::tag::DT_CD, 0, &names::ui_picklists::tag::DT_NM, -1, 0, 0},
    {"EDOCTORNAMESLE", &names::ui_picklists::cls::DOCTORBROWSER, nullptr, &names::core::cls::CHARACTER35,
     &names::ui_picklists::tag::DT_NM, 0, &names::ui_picklists::tag::DT_CD, 0, 0, 0},
    {"EGENERICMSTSLE", &names::ui_picklists::cls::GENERICBROWSER, nullptr, &names::core::cls::CHARACTER50,
     &names::ui_picklists::tag::GEN_NM, 0, &names::ui_picklists::tag::GEN_CD, -1, 0, 0},
    {"EGROUPCODESLE", &names::ui_picklists::cls::CGROUPBROWSER, nullptr, &names::core::cls::CHARACTER7,
     &names::ui_picklists::tag::GP_CD, 0, &names::ui_picklists::tag::GP_NM, -1, 0, 0},
    {"EGROUPNAMESLE", &names::ui_picklists::cls::CGROUPBROWSER, nullptr, &names::core::cls::CHARACTER30,
     &names::ui_picklists::tag::GP_NM, 0, &names::ui_picklists::tag::GP_CD, -1, 0, 0},
    {"ENACPDNAMESLE", &names::ui_picklists::cls::NACPDBROWSER, nullptr, &names::core::cls::CHARACTER40,
     &names::ui_picklists::tag::PD_NM, 0, &names::ui_picklists::tag::PD_CD, 0, 0, 0},
    {"EPATIENTNAMESLE", &names::ui_picklists::cls::PATIENTBROWSER, nullptr, &names::core::cls::CHARACTER40,
     &names::ui_picklists::tag::PT_NM, 0, &names::ui_picklists::tag::PT_CD, -1, 0, 0},
    {"EPATIENTREGNOSLE", &names::ui_picklists::cls::PATIENTBROWSER, nullptr, &names::core::cls::CHARACTER20,
     &names::ui_picklists::tag::PT_REG, 0, nullptr, 0, R::kTabOnEnter, 0},
    {"EPRESCRIPTIONNAMESLE", &names::ui_picklists::cls::PRESCRIPTIONBROWSER, nullptr, &names::core::cls::CHARACTER20,
     &names::ui_picklists::tag::CTH_NM, 0, &names::ui_picklists::tag::CTH_CD, -1, 0, 0},
    {"EPRODUCTCODEBYBATCHSLE", &names::ui_picklists::cls::PRODUCTBYBATCHBROWSER, nullptr,
     &names::core::cls::CHARACTER12, &names::ui_picklists::tag::BH_BP, 0, nullptr, 0, 0, 0},
    {"EPRODUCTCODENACSLE", &names::ui_picklists::cls::CPRODUCTBROWSER, nullptr, &names::core::cls::CHARACTER12,
     &names::ui_picklists::tag::PD_CD, 0, &names::ui_picklists::tag::PD_NM, 0, 0, 0},
    {"ESALESPERSONNAMESLE", &names::ui_picklists::cls::CSPMASBROWSER, nullptr, &names::core::cls::CHARACTER30,
     &names::ui_picklists::tag::SP_NM, 0, &names::ui_picklists::tag::SP_CD, -1, 0, 0},
    {"ESUPNAMESLE", &names::ui_picklists::cls::CSUPPLIERBROWSER, nullptr, &names::core::cls::CHARACTER40,
     &names::ui_picklists::tag::SU_NM, 0, &names::ui_picklists::tag::SU_CD, -1, 0, 0},
};

}  // namespace MasterLookup_decl

// A reference to the array, not a pointer, so std::size still knows the number of rows.
constexpr auto& kRows = MasterLookup_decl::kClasses;

// Picks the special behaviour by exact name. A row not named here gets None and acts as a plain
// CatalogueLookup.
Rule rule_of(const char* name) {
    // Copied into a string so that == compares the characters and not the pointers.
    const std::string n = name;
    if (n == "EDOCTORCODESLE") return Rule::DoctorCode;
    if (n == "EDOCTORNAMESLE") return Rule::DoctorName;
    if (n == "EPATIENTNAMESLE") return Rule::PatientName;
    if (n == "EPRODUCTCODEBYBATCHSLE") return Rule::ProductByBatch;
    return Rule::None;
}

// The lists no other part of the program provides (a list some other part
// has registered by the time these are is left as it is).
// Declared as the family's classes, as the lookups' rows are.
namespace MasterList_decl {

// Each row gives the table, the caption, the code field, the heading of the second column and that
// column's field. The two lists over BATCH show the same two fields in opposite order:
// CBATCHBROWSER puts BHNO first, PRODUCTBYBATCHBROWSER puts BHPDCODE first. The CPRODUCTBROWSER
// row is also read by that class's own constructor, so it must stay even when the registration
// loop passes over it.
constexpr MasterList::Spec kClasses[] = {
    {"CBATCHBROWSER", &names::tables_common::cls::BATCH, "Batch List", &names::BATCH::Fld::BHNO, "Product",
     &names::BATCH::Fld::BHPDCODE},
    {"CATEGORYBROWSER", &names::tables_qx_masters::cls::C_PATCAT, "Patient Category List", &names::C_PATCAT::Fld::CATCD,
     "Name", &names::C_PATCAT::Fld::CATNAME},
    {"DOCTORBROWSER", &names::tables_qx_masters::cls::C_DOCTOR, "Doctor List", &names::C_DOCTOR::Fld::DTCD, "Name",
     &names::C_DOCTOR::Fld::DTNAME},
    {"CGROUPBROWSER", &names::tables_common::cls::GROUP, "Company List", &names::GROUP::Fld::GPCODE, "Name",
     &names::GROUP::Fld::GPNAME},
    {"NACPDBROWSER", &names::tables_common::cls::PRODUCT, "Product List", &names::PRODUCT::Fld::PDCODE, "Name",
     &names::PRODUCT::Fld::PDNAME},
    {"PATIENTBROWSER", &names::tables_qx_masters::cls::C_PATMST, "Patient List", &names::C_PATMST::Fld::PTCD, "Name",
     &names::C_PATMST::Fld::PTNAME},
    {"PRESCRIPTIONBROWSER", &names::tables_qx_masters::cls::C_CATHDR, "Prescription List", &names::C_CATHDR::Fld::CTCD,
     "Name", &names::C_CATHDR::Fld::CTNAME},
    {"PRODUCTBYBATCHBROWSER", &names::tables_common::cls::BATCH, "Product List", &names::BATCH::Fld::BHPDCODE, "Batch",
     &names::BATCH::Fld::BHNO},
    {"CSPMASBROWSER", &names::tables_qx_masters::cls::C_SPMAS, "Salesperson List", &names::C_SPMAS::Fld::SPCD, "Name",
     &names::C_SPMAS::Fld::SPNAME},
    {"CCUSTOMERBROWSER", &names::tables_common::cls::CUSTOMER, "Customer List", &names::CUSTOMER::Fld::CUCODE, "Name",
     &names::CUSTOMER::Fld::CUNAME},
    {"GENERICBROWSER", &names::tables_common::cls::GENMAST, "Generic List", &names::GENMAST::Fld::GENCODE, "Name",
     &names::GENMAST::Fld::GENNAME},
    {"CPRODUCTBROWSER", &names::tables_common::cls::PRODUCT, "Product List", &names::PRODUCT::Fld::PDCODE, "Name",
     &names::PRODUCT::Fld::PDNAME},
    {"CSUPPLIERBROWSER", &names::tables_common::cls::SUPPLIER, "Supplier List", &names::SUPPLIER::Fld::SUCODE, "Name",
     &names::SUPPLIER::Fld::SUNAME},
};

}  // namespace MasterList_decl

constexpr auto& kLists = MasterList_decl::kClasses;

// Both arrays run parallel to their tables by index, and a null entry means the row has not been
// registered here. The factories read these entries whenever they create an object.
const rt::Class* g_lookup_classes[std::size(kRows)] = {};
const rt::Class* g_list_classes[std::size(kLists)] = {};

}  // namespace masterlookups

using namespace masterlookups;

// For the patient name the settings replace the CALLWINDOW value of the row. This happens before
// the base PREINIT runs, so the base already works with the new value.
rt::Value MasterLookup::PREINIT(rt::Args a) {
    // The patient list opens on typing when patients come from the master
    // or cash bills use registration numbers (fixed at construction).
    if (rule_ == Rule::PatientName) {
        CALLWINDOW = tables::sys_flag(names::SYSCONSTCLASS::Msg::DIRECTPTLIST()) ||
                     tables::sys_flag(names::SYSCONSTCLASS::Msg::USECASHREGNO());
        FIREOK = false;
    }
    return CatalogueLookup::PREINIT(a);
}

// Returning true early accepts the typed text without a search in the master. A rule that does not
// apply breaks out of the switch and leaves the decision to the base class.
bool MasterLookup::TBSEEK() {
    switch (rule_) {
        case Rule::DoctorCode:
            // The comparison is exact: a lower-case or shorter run of Z goes through the normal
            // search.
            if (rt::string_or_text(value()) == "ZZZZZZZ") return true;
            break;
        case Rule::DoctorName:
            if (!CALLWINDOW) return true;
            break;
        case Rule::PatientName:
            // The setting is read again at each seek, unlike CALLWINDOW. With only USECASHREGNO
            // on, the list can open on typing and yet a name not in the master is accepted.
            if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::DIRECTPTLIST())) return true;
            break;
        default:
            break;
    }
    return CatalogueLookup::TBSEEK();
}

// For the product-by-batch edit the key is the product code of the current batch record, although
// the records are scoped by TAG. Past the end there is no record to read, so the result is an
// empty string.
rt::Value MasterLookup::ORDERKEYVAL() {
    if (rule_ != Rule::ProductByBatch) return CatalogueLookup::ORDERKEYVAL();
    if (at_end()) return rt::Value("");
    return rt::send(OSERVER, dbf::msg::FIELDGET(), {rt::Value(::names::BATCH::Fld::BHPDCODE())});
}

// The product-by-batch edit answers with order 4 whatever is asked for and does not call the base.
// The scopes set in set_TAG hold values for the server's order, so the two must be changed
// together.
rt::Value MasterLookup::SETORDER(rt::Args a) {
    if (rule_ == Rule::ProductByBatch) return rt::Value(4);
    return CatalogueLookup::SETORDER(a);
}

// For the product-by-batch edit TAG is a value to filter on. The same value as top and bottom
// scope leaves just the records with that key: going from "B1" to "B2" moves both limits to "B2".
// Other edits pass the tag on to the base class.
rt::Value MasterLookup::set_TAG(const rt::Value& v) {
    if (rule_ == Rule::ProductByBatch) {
        const std::string tag = rt::string_or_text(v);
        // An unchanged tag skips the work, so the server keeps its current record.
        if (tag != CTAG && OSERVER.is_object()) {
            rt::assign(OSERVER, dbf::msg::ORDERTOPSCOPE(), rt::Value(tag));
            rt::assign(OSERVER, dbf::msg::ORDERBOTTOMSCOPE(), rt::Value(tag));
            // Comes after both scopes are set, so that the server lands on the first record of the
            // new range and not on one from the old range.
            rt::send(OSERVER, dbf::msg::GOTOP());
        }
        CTAG = tag;
        return v;
    }
    return CatalogueLookup::set_TAG(v);
}

// Ignores its arguments and opens through OPENINDIRECT. Registration offers it by name on the
// patient name edit alone.
rt::Value MasterLookup::OPEN(rt::Args) { return OPENINDIRECT({}); }

// The third argument may carry an open server; anything that is not an object makes the list
// create the table named in its row.
rt::Value MasterList::POSTINIT(rt::Args a) {
    rt::Value s = a[2];
    if (!s.is_object()) s = rt::Value(rt::create(spec_->table()));
    // The order is the fourth element of the array argument. Without it the server keeps the order
    // it has.
    if (a[3].is_array() && !a[3].array_value().get(4).is_nil())
        rt::send(s, dbf::msg::SETORDER(), {a[3].array_value().get(4)});
    // Must follow SETORDER, as the first record depends on the order in force.
    rt::send(s, dbf::msg::GOTOP());
    TBWINDOWSYM = rt::Value();
    set_list_caption(spec_->caption);
    // A list without a grid skips the column set-up. Otherwise the grid gets the server and two
    // columns, the first always headed "Code" and the second headed by the row's label.
    if (TBBROWSER* g = grid())
        g->USEWITHFS(
            {s, rt::Value(), rt::Value(), rt::Value(),
             rt::Value(rt::Array{
                 rt::Value(rt::Array{rt::Value("Code"), rt::Value(spec_->code()), rt::Value(12)}),
                 rt::Value(rt::Array{rt::Value(spec_->label), rt::Value(spec_->name_field()), rt::Value(30)})})});
    return TBTABLE::POSTINIT({a[0], a[1], a[2], a[3], rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(),
                              rt::Value(false), rt::Value(false), rt::Value(false)});
}

namespace masterlookups {

// Returns a pointer into the constant table, valid for the whole run, or null when no row has that
// name.
const MasterList::Spec* list_spec(const rt::Symbol& name) {
    for (const MasterList::Spec& s : kLists)
        if (name.view() == s.name) return &s;
    return nullptr;
}

}  // namespace masterlookups

// Relies on the table having a row of this name, because POSTINIT uses the spec without a null
// check. The class pointer is null, as this class has its own static_class and not an entry in
// g_list_classes.
CPRODUCTBROWSER::CPRODUCTBROWSER() : MasterList(list_spec(names::ui_picklists::cls::CPRODUCTBROWSER()), nullptr) {}

// Built once, on the first call. The runtime parent is TBTABLE, although the C++ base is
// MasterList, which matches the parent given to the other lists.
const rt::Class& CPRODUCTBROWSER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<CPRODUCTBROWSER>("CPRODUCTBROWSER", TBTABLE::static_class()).creatable().declared().build();
    return c;
}

// Can be called again: a row whose class pointer is already set is skipped, so no class is built
// twice.
void register_master_lookups() {
    for (size_t i = 0; i < std::size(kRows); ++i) {
        if (g_lookup_classes[i]) continue;
        const LookupRow* row = &kRows[i];
        const Rule rule = rule_of(row->name);
        rt::ClassDef<MasterLookup> d(row->name, EMPTYTBTABLESLE::static_class());
        // The lambda copies row, i and rule because it outlives the loop. It looks up
        // g_lookup_classes[i] when an object is created, since that entry is still null here and
        // is filled only after build returns.
        d.factory(
            [row, i, rule](rt::Args) { return rt::Ref<rt::Object>(new MasterLookup(row, g_lookup_classes[i], rule)); });
        // Wraps the bool result in a Value, the form in which runtime methods answer.
        d.method("TBSEEK", std::function<rt::Value(MasterLookup&, rt::Args)>(
                               [](MasterLookup& e, rt::Args) { return rt::Value(e.TBSEEK()); }));
        // FIREOK and OPEN become known by name on this class only, even though every MasterLookup
        // object has them in C++.
        if (rule == Rule::PatientName) rt::declared(d, MasterLookup::PatientNameMembers{});
        if (rule == Rule::ProductByBatch) {
            rt::declared(d, MasterLookup::ProductByBatchMembers{});
            // TAG and ORDERKEYVAL are bound by hand to the overrides, so that an access by name
            // from outside reaches the batch scoping too.
            d.assign("TAG", std::function<rt::Value(MasterLookup&, const rt::Value&)>(
                                [](MasterLookup& e, const rt::Value& v) { return e.set_TAG(v); }));
            d.access("ORDERKEYVAL",
                     std::function<rt::Value(MasterLookup&)>([](MasterLookup& e) { return e.ORDERKEYVAL(); }));
        }
        // From here on the factory above can pass a real class to its objects.
        g_lookup_classes[i] = &d.build();
    }
    for (size_t i = 0; i < std::size(kLists); ++i) {
        // A list declared as a class of its own (CPRODUCTBROWSER) keeps it.
        if (g_list_classes[i] || rt::is_class(rt::Symbol(kLists[i].name))) continue;
        const MasterList::Spec* spec = &kLists[i];
        rt::ClassDef<MasterList> d(spec->name, TBTABLE::static_class());
        // As with the edits, the class pointer is read at creation time. Until it is set, rt_class
        // would answer with TBTABLE.
        d.factory([spec, i](rt::Args) { return rt::Ref<rt::Object>(new MasterList(spec, g_list_classes[i])); });
        g_list_classes[i] = &d.declared().build();
    }
}

}  // namespace ui
