// The second edition's lookup edits over its masters (patients, doctors,
// patient categories, customers, suppliers, generic names, product
// groups, products, prescriptions, salespersons, batches), each configured
// by one row (list class, field spec, search and return tags, switches),
// with the seek rules some of them add: the doctor code "ZZZZZZZ" passes,
// a doctor name is free text unless the window opens the list on typing,
// a patient name is free text unless patients come from the master only;
// the product-code-by-batch lookup is scoped to one batch number by TAG.
//
// The browse lists they open (DOCTORBROWSER, PATIENTBROWSER, ...) are
// plain lists of their master in the lookup's search tag, with the code and
// name columns.
#pragma once

#include <string>

#include "platform/runtime/family.h"
#include "ui/lookups/catalogue.h"
#include "ui/picklists/masterlookups.names.h"
#include "ui/window/table.h"

namespace ui {

// One class for every row of the lookups' table; the rows with a rule of
// their own add its set.
class MasterLookup : public CatalogueLookup {
    RT_FAMILY(MasterLookup)
public:
    enum class Rule { None, DoctorCode, DoctorName, PatientName, ProductByBatch };
    MasterLookup(const LookupRow* row, const rt::Class* cls, Rule rule) : CatalogueLookup(row, cls), rule_(rule) {}

    RT_SET(PatientNameMembers, RT_IVAR(FIREOK) RT_METHOD(OPEN))
    RT_SET(ProductByBatchMembers, RT_METHOD(SETORDER))

    bool FIREOK = false;

    rt::Value PREINIT(rt::Args a) override;
    bool TBSEEK() override;
    rt::Value ORDERKEYVAL() override;
    rt::Value SETORDER(rt::Args a) override;
    rt::Value set_TAG(const rt::Value& v) override;
    rt::Value OPEN(rt::Args a);

private:
    Rule rule_;
};

// A master's browse list as the lookups open it: the master (the server
// given, else its own table) in the lookup's search tag, code and name.
class MasterList : public TBTABLE {
    RT_FAMILY(MasterList)
public:
    RT_METHOD(POSTINIT)
    struct Spec {
        const char* name;
        rt::NameConstant table;
        const char* caption;
        rt::NameConstant code;        // field of the table
        const char* label;            // column caption of the name
        rt::NameConstant name_field;
    };
    explicit MasterList(const Spec* spec, const rt::Class* cls) : spec_(spec), cls_(cls) {}
    const rt::Class& rt_class() const override { return cls_ ? *cls_ : TBTABLE::static_class(); }
    rt::Value POSTINIT(rt::Args a) override;

private:
    const Spec* spec_;
    const rt::Class* cls_;
};

// The second edition's product list: the master list over the products,
// with the fields the product windows of that edition set on it (the
// generic-name view, the product detail table, whether batches are listed,
// the item sought, the party code edit, customers' or suppliers' products,
// the detail row, the head office's list, the group table).
class CPRODUCTBROWSER : public MasterList {
    RT_CLASS(CPRODUCTBROWSER)
    RT_IVAR(OPD1_GPGEN, PDDTLTBL, WITHBATCHBROWSER, MITEM, ODCMPARTYCODE, CUSTFLAG, PDDTL, HOPDLIST, GROUPTBL)
public:
    CPRODUCTBROWSER();

    rt::Value OPD1_GPGEN, PDDTLTBL;
    bool WITHBATCHBROWSER = false;
    std::string MITEM;
    rt::Value ODCMPARTYCODE;
    bool CUSTFLAG = true;
    rt::Value PDDTL;
    bool HOPDLIST = false;
    rt::Value GROUPTBL;
};

void register_master_lookups();

}  // namespace ui
