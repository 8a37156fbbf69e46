// The address book's two masters, each a list with its entry form: the
// categories (PROF: code and name) in PROFBROWSER and PROFWINDOW, the
// stations (PLACE: name and STD code) in PLACEBROWSER and PLACEWINDOW. The
// lists are also the pick lists of the lookup edits EPROFCODESLE,
// EPROFNAMESLE and EPLACESLE. Category code, category name and station name
// are unique in their tables and, while a form holds them, between
// stations (the number table, series "PFCD", "PFNM" and "PLNM"). A category
// or station that parties of the address book name is removed only after
// the user has been told how many and has agreed.
#pragma once

#include <string>
#include <vector>

#include "exchange/windows/mailing/masters.names.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

namespace mailing_windows {

// The values a form holds in the number table, each given back when the
// form unloads (saved only when it is still the one shown).
class HeldValues {
public:
    bool claim(ui::TBFORM& form, const std::string& series, const std::string& value, const rt::Value& control);
    void release(ui::TBFORM& form, const std::vector<std::pair<std::string, std::string>>& shown, bool saved);

private:
    struct Held {
        std::string series, value;
        bool adding;
    };
    std::vector<Held> held_;
};

}  // namespace mailing_windows

class PROFWINDOW : public ui::TBFORM {
    RT_CLASS(PROFWINDOW)
    RT_METHOD(TBVALID_MPFCD, TBVALID_MPFNAME, TBDEL)
    RT_ACCESS(GLOBALPFCD, GLOBALPFNM)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    bool TBVALID_MPFCD(rt::Args a);
    bool TBVALID_MPFNAME(rt::Args a);
    // Delete: a category parties name is removed only when the user agrees.
    rt::Value TBDEL(rt::Args a) override;
    std::string GLOBALPFCD() { return "PFCD"; }
    std::string GLOBALPFNM() { return "PFNM"; }

private:
    rt::Value ctl(const rt::Symbol& member);
    std::string text(const rt::Symbol& member);
    mailing_windows::HeldValues held_;
};

class PROFBROWSER : public ui::TBTABLE {
    RT_CLASS(PROFBROWSER)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

class PLACEWINDOW : public ui::TBFORM {
    RT_CLASS(PLACEWINDOW)
    RT_METHOD(TBVALID_MPLNAME, TBDEL)
    RT_ACCESS(GLOBALPLNM)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    bool TBVALID_MPLNAME(rt::Args a);
    // Delete: a station parties name is removed only when the user agrees.
    rt::Value TBDEL(rt::Args a) override;
    std::string GLOBALPLNM() { return "PLNM"; }

private:
    rt::Value ctl(const rt::Symbol& member);
    std::string text(const rt::Symbol& member);
    mailing_windows::HeldValues held_;
};

class PLACEBROWSER : public ui::TBTABLE {
    RT_CLASS(PLACEBROWSER)
public:
    rt::Value POSTINIT(rt::Args a) override;
};
