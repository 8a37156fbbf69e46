// The area, region and locality masters: plain name lists that stations
// (area, region) and account addresses (locality) name. Each has its entry
// form and its list, which is also the pick list of its lookup edit
// (EAREASLE, EREGIONSLE, ELOCALITYSLE). A name is unique in any letter case
// and held in the number table while a form enters or shows it; a changed
// area or region name is carried into the stations that held the old one,
// and an area or region a station names is not deleted.
#pragma once

#include <string>

#include "accounts/windows/masters/masterkeys.h"
#include "accounts/windows/masters/places.names.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

namespace accounts_windows {
struct NameMaster;
}

// What the three name forms share: one name edit, its checks and its
// registration under the master's series id.
class NAMEMASTERFORM : public ui::TBFORM {
public:
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBSETFOCUS(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    // TBValid_ of the name edit: unique (upper-cased, in the name's tag),
    // then held in the number table.
    rt::Value TBVALID_NAME(rt::Args a);
    std::string GLOBALSR() const;

protected:
    virtual const accounts_windows::NameMaster& master() const = 0;
    // The area's or region's name in the stations follows a changed name
    // (before the record is committed); the base's TBUPDATE follows.
    rt::Value update_name(rt::Args a, const std::string& read);
    // TBDEL: refused while a station names the area or region as read.
    rt::Value delete_unless_named(rt::Args a, const std::string& read);
    rt::Value name_edit();
    std::string name_text();
    // The name as read from the record (empty while adding).
    std::string read_name_;
    accounts_windows::HeldKeys keys_;
};

class AREAWINDOW : public NAMEMASTERFORM {
    RT_CLASS(AREAWINDOW)
    RT_IVAR(EAREA)
    RT_METHOD(TBDEL)
public:
    rt::Value EAREA{std::string()};

    rt::Value INIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDEL(rt::Args a) override;

protected:
    const accounts_windows::NameMaster& master() const override;
};

class REGIONWINDOW : public NAMEMASTERFORM {
    RT_CLASS(REGIONWINDOW)
    RT_IVAR(EREGION)
    RT_METHOD(TBDEL)
public:
    rt::Value EREGION{std::string()};

    rt::Value INIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDEL(rt::Args a) override;

protected:
    const accounts_windows::NameMaster& master() const override;
};

class LOCALITYWINDOW : public NAMEMASTERFORM {
    RT_CLASS(LOCALITYWINDOW)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;

protected:
    const accounts_windows::NameMaster& master() const override;
};

class AREABROWSER : public ui::TBTABLE {
    RT_CLASS(AREABROWSER)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

class REGIONBROWSER : public ui::TBTABLE {
    RT_CLASS(REGIONBROWSER)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

class LOCALITYBROWSER : public ui::TBTABLE {
    RT_CLASS(LOCALITYBROWSER)
public:
    rt::Value POSTINIT(rt::Args a) override;
};
