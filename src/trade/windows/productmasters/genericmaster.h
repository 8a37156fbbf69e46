// The generic (salt) names of medicines: the list GENERICBROWSER (also the
// pick list of the generic lookup edits) and the entry form GENERICWINDOW
// "Generic Information". Code and name (without regard to case) are unique
// in the table and, while a form holds them, between stations (the number
// table, series "GENCD" and "GENNM").
#pragma once

#include <string>
#include <vector>

#include "trade/windows/productmasters/genericmaster.names.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class GENERICBROWSER : public ui::TBTABLE {
    RT_CLASS(GENERICBROWSER)
    RT_METHOD(POSTINIT)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

class GENERICWINDOW : public ui::TBFORM {
    RT_CLASS(GENERICWINDOW)
    RT_METHOD(FILLCOMBO, TBVALID_MGENCODE, TBVALID_MGENNAME)
    RT_ACCESS(GLOBALGENCD, GLOBALGENNM)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBSETFOCUS(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    bool FILLCOMBO();
    bool TBVALID_MGENCODE(rt::Args a);
    bool TBVALID_MGENNAME(rt::Args a);
    std::string GLOBALGENCD() { return "GENCD"; }
    std::string GLOBALGENNM() { return "GENNM"; }

private:
    rt::Value ctl(const rt::Symbol& member);
    rt::Value get(const rt::Symbol& member);
    void put(const rt::Symbol& member, const rt::Value& v);
    std::string upper_of(const rt::Symbol& member);
    bool claim(const std::string& series, const std::string& value, const rt::Symbol& member);
    bool release(const std::string& series, const std::string& current, bool saved);
    struct Held {
        std::string series, value;
        bool adding;
    };
    std::vector<Held> held_;
};
