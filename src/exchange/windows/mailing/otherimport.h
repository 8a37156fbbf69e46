// The address book filled from another company of the company list, one
// window (a parameter window, "Import Data") for each kind: IMPORTDATAAC
// the accounts of the schedules ticked, IMPORTDATACUST every customer (and
// first every station), IMPORTDATADT every doctor. The user names the
// folder of the company list and picks the company; OK runs the import
// (mailing/imports.h) and says what it added, brought up to date and could
// not write, or why it read nothing.
#pragma once

#include <string>

#include "exchange/windows/mailing/otherimport.names.h"
#include "platform/runtime/object.h"

namespace mailing_windows {

// What the three windows share: the path and company rows, the company
// list and the folder of the company chosen.
struct OtherCompany {
    std::string& path;
    std::string& company;
    std::string& data_dir;
    rt::Value& window;
    rt::Value& owner;
    rt::Value& companies;
};

}  // namespace mailing_windows

class IMPORTDATAAC : public rt::Object {
    RT_CLASS(IMPORTDATAAC)
    RT_IVAR(PATH, COMPANY, MDATADIR, OPARAMWIN, SCARRAY, SCRNGARRAY, SCTBL, OOWNER, OCOMPANY)
    RT_METHOD(SHOW, POSTINIT, TBSLEVALID_PATH, EDITFOCUSCHANGE, PBSCHEDULE, UPDATEPARAM, DESTROY, IMPORTACDATA)
public:
    std::string PATH = "\\KN", COMPANY, MDATADIR;
    rt::Value OPARAMWIN, SCTBL, OOWNER, OCOMPANY;
    rt::Array SCARRAY, SCRNGARRAY;
    std::string last_report;

    rt::Value SHOW(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    rt::Value TBSLEVALID_PATH(rt::Args a);
    rt::Value EDITFOCUSCHANGE(rt::Args a);
    rt::Value PBSCHEDULE(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value DESTROY(rt::Args a);
    rt::Value IMPORTACDATA(rt::Args a);
    mailing_windows::OtherCompany other() { return {PATH, COMPANY, MDATADIR, OPARAMWIN, OOWNER, OCOMPANY}; }
};

class IMPORTDATACUST : public rt::Object {
    RT_CLASS(IMPORTDATACUST)
    RT_IVAR(PATH, COMPANY, MDATADIR, OPARAMWIN, OCOMPANY, OOWNER)
    RT_METHOD(SHOW, POSTINIT, TBSLEVALID_PATH, UPDATEPARAM, DESTROY, IMPORTCUSTDATA)
public:
    std::string PATH = "\\KN", COMPANY, MDATADIR;
    rt::Value OPARAMWIN, OCOMPANY, OOWNER;
    std::string last_report;

    rt::Value SHOW(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    rt::Value TBSLEVALID_PATH(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value DESTROY(rt::Args a);
    rt::Value IMPORTCUSTDATA(rt::Args a);
    mailing_windows::OtherCompany other() { return {PATH, COMPANY, MDATADIR, OPARAMWIN, OOWNER, OCOMPANY}; }
};

class IMPORTDATADT : public rt::Object {
    RT_CLASS(IMPORTDATADT)
    RT_IVAR(PATH, COMPANY, MDATADIR, OPARAMWIN, OOWNER, OCOMPANY)
    RT_METHOD(SHOW, POSTINIT, TBSLEVALID_PATH, UPDATEPARAM, DESTROY, IMPORTDTDATA)
public:
    std::string PATH = "\\QX", COMPANY, MDATADIR;
    rt::Value OPARAMWIN, OOWNER, OCOMPANY;
    std::string last_report;

    rt::Value SHOW(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    rt::Value TBSLEVALID_PATH(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value DESTROY(rt::Args a);
    rt::Value IMPORTDTDATA(rt::Args a);
    mailing_windows::OtherCompany other() { return {PATH, COMPANY, MDATADIR, OPARAMWIN, OOWNER, OCOMPANY}; }
};
