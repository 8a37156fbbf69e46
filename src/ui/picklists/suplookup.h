// The preferred-supplier lookups: a short list of the suppliers that have
// a purchase-discount entry for a product group, plus up to two suppliers
// the form names (FILLSUPPLIERS), picked or typed by code
// (EPREFEREDSUPCDARRSLE) or by name (EPREFEREDSUPNAMEARRSLE); letter case
// and trailing blanks do not count in the search.
#pragma once

#include <string>

#include "ui/lookups/tablesle.h"
#include "ui/picklists/suplookup.names.h"

namespace ui {

class EPREFEREDSUPARRSLE : public EMPTYTBTABLESLE {
    RT_CLASS(EPREFEREDSUPARRSLE)
    RT_IVAR(DISCMSTTBL, PGPCD, PSUPCD)
    RT_METHOD(SETORDER, TBSEEK, PREINIT, DESTROY, FILLSUPPLIERS, SERVERSEEK)
    RT_ACCESS(ORDERKEYVAL)
public:
    rt::Value DISCMSTTBL;
    std::string PGPCD = "EMPTY";
    std::string PSUPCD = "EMPTY";

    rt::Value SETORDER(rt::Args a) override;
    rt::Value set_TAG(const rt::Value& v) override;
    rt::Value set_TBFILTER(const rt::Value& v) override;
    bool TBSEEK() override;
    rt::Value PREINIT(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value FILLSUPPLIERS(rt::Args a);
    rt::Value ORDERKEYVAL() override;
    rt::Value SERVERSEEK(rt::Args a) override;

protected:
    // The field the lookup shows and searches, and its width.
    virtual const char* key_field() const { return "SUCODE"; }
    virtual int key_width() const { return 7; }
};

class EPREFEREDSUPCDARRSLE : public EPREFEREDSUPARRSLE {
    RT_CLASS(EPREFEREDSUPCDARRSLE)
    RT_METHOD(PREINIT)
public:
    rt::Value PREINIT(rt::Args a) override;
};

class EPREFEREDSUPNAMEARRSLE : public EPREFEREDSUPARRSLE {
    RT_CLASS(EPREFEREDSUPNAMEARRSLE)
    RT_METHOD(PREINIT)
public:
    rt::Value PREINIT(rt::Args a) override;

protected:
    const char* key_field() const override { return "SUNAME"; }
    int key_width() const override;
};

}  // namespace ui
