#include "settings/rezu.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "core/appinfo.h"
#include "core/companyfile.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "platform/dbf/files.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/colour.h"
#include "settings/knparam.names.h"
#include "settings/names.msg.h"
#include "settings/names.setting.h"
#include "settings/paramtable.h"
#include "settings/paramtext.h"
#include "settings/printer.h"
#include "settings/version.h"
#include "util/context.h"
#include "util/files.h"
#include "util/params.h"

namespace settings {

namespace {

const RezuRow kCatalogue[] = {
    {"SOUND", 'S', &names::GLOBALCONSTCLASS::Msg::SOUND, RezuKind::Text, true},
    {"MSG_TIME", 'N', &names::GLOBALCONSTCLASS::Msg::MSG_TIME, RezuKind::Whole, true},
    {"HELPFILE", 'S', &names::GLOBALCONSTCLASS::Msg::HELPFILE, RezuKind::Text, true},
    {"SDATE", 'D', &names::GLOBALCONSTCLASS::Msg::SDATE, RezuKind::Date, true},
    {"CASH  ", 'S', &names::GLOBALCONSTCLASS::Msg::CASH, RezuKind::Text, true},
    {"SUSOB", 'S', &names::GLOBALCONSTCLASS::Msg::SUSOB, RezuKind::Text, true},
    {"CLSTKSNO", 'N', &names::GLOBALCONSTCLASS::Msg::CLSTKSNO, RezuKind::Whole, true},
    {"OPSTKSNO", 'N', &names::GLOBALCONSTCLASS::Msg::OPSTKSNO, RezuKind::Whole, true},
    {"PURCHSNO", 'N', &names::GLOBALCONSTCLASS::Msg::PURCHSNO, RezuKind::Whole, true},
    {"SALESNO", 'N', &names::GLOBALCONSTCLASS::Msg::SALESNO, RezuKind::Whole, true},
    {"EXPSNO", 'N', &names::GLOBALCONSTCLASS::Msg::EXPSNO, RezuKind::Whole, true},
    {"LOCKDATE", 'D', &names::GLOBALCONSTCLASS::Msg::LOCKDATE, RezuKind::Date, true},
    {"LOCKDAYS", 'N', &names::GLOBALCONSTCLASS::Msg::LOCKDAYS, RezuKind::Whole, true},
    {"CHECKSD", 'L', &names::GLOBALCONSTCLASS::Msg::CHECKSD, RezuKind::Logic, true},
    {"WITHCODES", 'L', &names::GLOBALCONSTCLASS::Msg::WITHCODES, RezuKind::Logic, true},
    {"REBATEAC", 'S', &names::GLOBALCONSTCLASS::Msg::REBATEAC, RezuKind::Text, true},
    {"INTRAC", 'S', &names::GLOBALCONSTCLASS::Msg::INTRAC, RezuKind::Text, true},
    {"EDUCESSAC", 'S', &names::GLOBALCONSTCLASS::Msg::EDUCESSAC, RezuKind::Text, true},
    {"HEDUCESSAC", 'S', &names::GLOBALCONSTCLASS::Msg::HEDUCESSAC, RezuKind::Text, true},
    {"DIRECTADDMODE", 'L', &names::GLOBALCONSTCLASS::Msg::DIRECTADDMODE, RezuKind::Logic, true},
    {"LASTYEARCOIS", 'S', &names::GLOBALCONSTCLASS::Msg::LASTYEARCOIS, RezuKind::Text, false},
    {"LAST2YEARCOIS", 'S', &names::GLOBALCONSTCLASS::Msg::SECLASTYEARCOIS, RezuKind::Text, false},
    {"LAST3YEARCOIS", 'S', &names::GLOBALCONSTCLASS::Msg::THILASTYEARCOIS, RezuKind::Text, false},
    {"LAST4YEARCOIS", 'S', &names::GLOBALCONSTCLASS::Msg::FOULASTYEARCOIS, RezuKind::Text, false},
    {"LAST5YEARCOIS", 'S', &names::GLOBALCONSTCLASS::Msg::FIVLASTYEARCOIS, RezuKind::Text, false},
    {"SLASTYEARCO", 'S', &names::GLOBALCONSTCLASS::Msg::SLASTYEARCO, RezuKind::Text, false},
    {"SSECLASTYEARCO", 'S', &names::GLOBALCONSTCLASS::Msg::SSECLASTYEARCO, RezuKind::Text, false},
    {"STHILASTYEARCO", 'S', &names::GLOBALCONSTCLASS::Msg::STHILASTYEARCO, RezuKind::Text, false},
    {"SFOULASTYEARCO", 'S', &names::GLOBALCONSTCLASS::Msg::SFOULASTYEARCO, RezuKind::Text, false},
    {"SFIVLASTYEARCO", 'S', &names::GLOBALCONSTCLASS::Msg::SFIVLASTYEARCO, RezuKind::Text, false},
    {"SHOWCASHBOOK", 'L', &names::GLOBALCONSTCLASS::Msg::SHOWCASHBOOK, RezuKind::Logic, true},
    {"TXRATE1", 'N', &names::GLOBALCONSTCLASS::Msg::TAXRATE1, RezuKind::Decimal, true},
    {"TXRATE4", 'N', &names::GLOBALCONSTCLASS::Msg::TAXRATE4, RezuKind::Decimal, true},
    {"TXRATE12", 'N', &names::GLOBALCONSTCLASS::Msg::TAXRATE12, RezuKind::Decimal, true},
    {"ENABLEMAIL", 'L', &names::GLOBALCONSTCLASS::Msg::ENABLEMAIL, RezuKind::Logic, true},
    {"SHOWMAILWIN", 'L', &names::GLOBALCONSTCLASS::Msg::SHOWMAILWIN, RezuKind::Logic, true},
    {"SHOWREMIND", 'L', &names::GLOBALCONSTCLASS::Msg::SHOWREMIND, RezuKind::Logic, true},
    {"EDITACOPBAL", 'L', &names::GLOBALCONSTCLASS::Msg::EDITACOPBAL, RezuKind::Logic, true},
    {"GPCDWIDTH", 'N', &names::GLOBALCONSTCLASS::Msg::GPCDWIDTH, RezuKind::Whole, false},
    {"PDCDWIDTH", 'N', &names::GLOBALCONSTCLASS::Msg::PDCDWIDTH, RezuKind::Whole, false},
    {"BHNOWIDTH", 'N', &names::GLOBALCONSTCLASS::Msg::BHNOWIDTH, RezuKind::Whole, true},
    {"SALESINBOX", 'L', &names::GLOBALCONSTCLASS::Msg::SALESINBOX, RezuKind::Logic, true},
    {"PURCHINBOX", 'L', &names::GLOBALCONSTCLASS::Msg::PURCHINBOX, RezuKind::Logic, true},
    {"STQTYWIDTH", 'N', &names::GLOBALCONSTCLASS::Msg::STQTYWIDTH, RezuKind::Whole, true},
    {"PDBOXWIDTH", 'N', &names::GLOBALCONSTCLASS::Msg::PDBOXWIDTH, RezuKind::Whole, true},
    {"DISCWIDTH", 'N', &names::GLOBALCONSTCLASS::Msg::DISCWIDTH, RezuKind::Whole, true},
    {"INVREMWIDTH", 'N', &names::GLOBALCONSTCLASS::Msg::INVREMWIDTH, RezuKind::Whole, true},
    {"CARGOWIDTH", 'N', &names::GLOBALCONSTCLASS::Msg::CARGOWIDTH, RezuKind::Whole, true},
    {"DISCTYPE", 'S', &names::GLOBALCONSTCLASS::Msg::DISCTYPE, RezuKind::Text, true},
    {"EDTDISCTYPE", 'L', &names::GLOBALCONSTCLASS::Msg::EDTDISCTYPE, RezuKind::Logic, true},
    {"PURCHSNO", 'N', &names::GLOBALCONSTCLASS::Msg::PURCHSNO, RezuKind::Whole, true},
    {"SALESNO", 'N', &names::GLOBALCONSTCLASS::Msg::SALESNO, RezuKind::Whole, true},
    {"EXPSNO", 'N', &names::GLOBALCONSTCLASS::Msg::EXPSNO, RezuKind::Whole, true},
    {"STRATEWIDTH", 'N', &names::GLOBALCONSTCLASS::Msg::STRATEWIDTH, RezuKind::Whole, true},
    {"DELLPTPORT", 'S', &names::GLOBALCONSTCLASS::Msg::DELLPTPORT, RezuKind::Text, true},
    {"ADDLPTPORT", 'S', &names::GLOBALCONSTCLASS::Msg::ADDLPTPORT, RezuKind::Text, true},
    {"ACTRNLOGSR", 'S', &names::GLOBALCONSTCLASS::Msg::ACTRNLOGSR, RezuKind::Text, true},
    {"LSETRESOLUTION", 'L', &names::GLOBALCONSTCLASS::Msg::LSETRESOLUTION, RezuKind::Logic, true},
    {"OMBRELFLAG", 'L', &names::GLOBALCONSTCLASS::Msg::OMBRELFLAG, RezuKind::Logic, true},
    {"MAILURADD", 'S', &names::GLOBALCONSTCLASS::Msg::MAILURADD, RezuKind::Text, true},
    {"MAILURPASS", 'S', &names::GLOBALCONSTCLASS::Msg::MAILURPASS, RezuKind::Text, true},
    {"MAILSERVER", 'S', &names::GLOBALCONSTCLASS::Msg::MAILSERVER, RezuKind::Text, true},
    {"SMSSENDMSG", 'S', &names::GLOBALCONSTCLASS::Msg::SMSSENDMSG, RezuKind::Text, true},
    {"SMSBALANCE", 'S', &names::GLOBALCONSTCLASS::Msg::SMSBALANCE, RezuKind::Text, true},
    {"SMSSENDORIDKEY", 'S', &names::GLOBALCONSTCLASS::Msg::SMSSENDORIDKEY, RezuKind::Text, true},
    {"SMSMESSAGEKEY", 'S', &names::GLOBALCONSTCLASS::Msg::SMSMESSAGEKEY, RezuKind::Text, true},
    {"SMSRECEIPTIDKEY", 'S', &names::GLOBALCONSTCLASS::Msg::SMSRECEIPTIDKEY, RezuKind::Text, true},
    {"SMSUSERIDKEY", 'S', &names::GLOBALCONSTCLASS::Msg::SMSUSERIDKEY, RezuKind::Text, true},
    {"SMSPASSWORD", 'S', &names::GLOBALCONSTCLASS::Msg::SMSPASSWORD, RezuKind::Text, true},
    {"SMSSENDERIDINFO", 'S', &names::GLOBALCONSTCLASS::Msg::SMSSENDERIDINFO, RezuKind::Text, true},
    {"SMSUSERIDINFO", 'S', &names::GLOBALCONSTCLASS::Msg::SMSUSERIDINFO, RezuKind::Text, true},
    {"SMSPWD", 'S', &names::GLOBALCONSTCLASS::Msg::SMSPWD, RezuKind::Text, true},
    {"SMSMETHOD", 'S', &names::GLOBALCONSTCLASS::Msg::SMSMETHOD, RezuKind::Text, true},
    {"OBRIXCODE", 'S', &names::GLOBALCONSTCLASS::Msg::OBRIXCODE, RezuKind::Text, true},
    {"OBRIXDEVID", 'S', &names::GLOBALCONSTCLASS::Msg::OBRIXDEVID, RezuKind::Text, true},
    {"OBRIXUSERNAME", 'S', &names::GLOBALCONSTCLASS::Msg::OBRIXUSERNAME, RezuKind::Text, true},
    {"OBRIXPASSWORD", 'S', &names::GLOBALCONSTCLASS::Msg::OBRIXPASSWORD, RezuKind::Text, true},
    {"OBRIXISSUEDT", 'D', &names::GLOBALCONSTCLASS::Msg::OBRIXISSUEDT, RezuKind::Date, true},
    {"OMBRELTEST", 'L', &names::GLOBALCONSTCLASS::Msg::OMBRELTEST, RezuKind::Logic, true},
    {"STARTTIMER", 'L', &names::GLOBALCONSTCLASS::Msg::STARTTIMER, RezuKind::Logic, true},
    {"STOCKTIMER", 'N', &names::GLOBALCONSTCLASS::Msg::STOCKTIMER, RezuKind::Whole, true},
    {"ORDERDOWNLOADTIMER", 'N', &names::GLOBALCONSTCLASS::Msg::ORDERDOWNLOADTIMER, RezuKind::Whole, true},
    {"INVOICEUPLOADTIMER", 'N', &names::GLOBALCONSTCLASS::Msg::INVOICEUPLOADTIMER, RezuKind::Whole, true},
    {"PRICELISTTIMER", 'N', &names::GLOBALCONSTCLASS::Msg::PRICELISTTIMER, RezuKind::Whole, true},
    {"SCHEMETIMER", 'N', &names::GLOBALCONSTCLASS::Msg::SCHEMETIMER, RezuKind::Whole, true},
    {"PARTNERCATTIMER", 'N', &names::GLOBALCONSTCLASS::Msg::PARTNERCATTIMER, RezuKind::Whole, true},
    {"EMAILSMSTIMER", 'N', &names::GLOBALCONSTCLASS::Msg::EMAILSMSTIMER, RezuKind::Whole, true},
    {"DOWNLOADPURCHCSVTIMER", 'N', &names::GLOBALCONSTCLASS::Msg::DOWNLOADPURCHCSVTIMER, RezuKind::Whole, true},
    {"DOWNLOADPELLUCORCSVTIMER", 'N', &::names::settings::setting::DOWNLOADPELLUCORCSVTIMER, RezuKind::Whole, true},
    {"AUTOPRODUPC", 'N', &names::GLOBALCONSTCLASS::Msg::AUTOPRODUPC, RezuKind::Whole, true},
    {"MEDONLYMAST", 'L', &names::GLOBALCONSTCLASS::Msg::MEDONLYMAST, RezuKind::Logic, true},
    {"QTYFMT", 'S', &names::GLOBALCONSTCLASS::Msg::QTYFMT, RezuKind::Text, true},
    {"STOREID", 'S', &names::GLOBALCONSTCLASS::Msg::STOREID, RezuKind::Text, true},
    {"STORENAME", 'S', &names::GLOBALCONSTCLASS::Msg::STORENAME, RezuKind::Text, true},
    {"SHOWOPBALDIFF", 'L', &names::GLOBALCONSTCLASS::Msg::SHOWOPBALDIFF, RezuKind::Logic, true},
    {"IDATE", 'D', &names::GLOBALCONSTCLASS::Msg::IDATE, RezuKind::Date, false},
    {"_PRINTVNO", 'L', &names::GLOBALCONSTCLASS::Msg::PRINTVNO, RezuKind::Logic, true},
    {"_INTRATE", 'N', &names::GLOBALCONSTCLASS::Msg::INTRATE, RezuKind::Decimal, true},
    {"_COMMODITY", 'S', &names::GLOBALCONSTCLASS::Msg::COMMODITY, RezuKind::Text, true},
    {"_VATSCHNAME", 'S', &names::GLOBALCONSTCLASS::Msg::VATSCHNAME, RezuKind::Text, true},
    {"_VATSCHSRNO", 'S', &names::GLOBALCONSTCLASS::Msg::VATSCHSRNO, RezuKind::Text, true},
    {"UIDASMACHID", 'L', &names::GLOBALCONSTCLASS::Msg::USERCODEASMACHINEID, RezuKind::Logic, true},
    {"ACTXCDDWIDTH", 'N', &names::GLOBALCONSTCLASS::Msg::TXCDWIDTH, RezuKind::Whole, true},
    {"PARTYNMWIDTH", 'N', &names::GLOBALCONSTCLASS::Msg::PARTYNAMEWIDTH, RezuKind::Whole, true},
    {"MAILATTACHMENT", 'S', &names::GLOBALCONSTCLASS::Msg::MAILATTACHMENT, RezuKind::Text, true},
};

constexpr const char* kGroup = "REZU.DBF";

// The member behind a catalogue row. The store-data export interval is
// known to the settings object under one of two names.
rt::Symbol setting_symbol(const RezuRow& r) {
    rt::Symbol s = r.setting();
    if (s == ::names::settings::setting::DOWNLOADPELLUCORCSVTIMER() && GOGLOBALCONST.is_object() &&
        !rt::is_access(*GOGLOBALCONST.object_value(), s))
        return names::GLOBALCONSTCLASS::Msg::DOWNLOADMEDICSVTIMER();
    return s;
}

rt::Value get_setting(rt::Symbol name) { return rt::access(GOGLOBALCONST, name); }
void set_setting(rt::Symbol name, const rt::Value& v) { rt::assign(GOGLOBALCONST, name, v); }

rt::Value read_back(std::string_view text, RezuKind kind) {
    switch (kind) {
        case RezuKind::Text: return rt::Value(text);
        case RezuKind::Whole: return rt::Value(param_whole(text));
        case RezuKind::Decimal: return param_value(text, "N");
        case RezuKind::Date: return rt::Value::date(rt::ctod(text));
        case RezuKind::Logic: return rt::Value(text == "T");
    }
    return rt::Value();
}

bool file_here(const core::CompanyFile& file) { return dbf::file_exists(DEFAULTDIR(file)); }

std::string row_text(const rt::Array& row, int element) {
    const rt::Value& type = row.get(5);
    return CONVERTINTOSTR(row.get(element), type.is_string() ? type.string_value() : std::string_view());
}

std::string row_name(const rt::Array& row) {
    const rt::Value& n = row.get(1);
    return n.is_string() ? std::string(n.string_value()) : std::string();
}

std::string row_group(const rt::Array& row) {
    const rt::Value& g = row.get(7);
    return g.is_string() ? std::string(g.string_value()) : std::string();
}

void append_catalogue_copies(rt::Array& rows) {
    ADDFASTPARAMETERS();
    rt::Value copy = get_setting(names::GLOBALCONSTCLASS::Msg::SYSCONSTARRAY());
    if (!copy.is_array()) return;
    for (const rt::Value& r : copy.array_value()) rows.add(r.is_array() ? rt::Value(r.array_value().clone()) : r);
}

// Stores every row as a new record (a new or empty table).
void append_all(ParamTable& t, rt::Array& rows, bool old_file) {
    append_catalogue_copies(rows);
    for (const rt::Value& v : rows) {
        if (!v.is_array()) continue;
        rt::Array row = v.array_value();
        std::string text = row_text(row, old_file ? 2 : 3);
        if (t.append(row_group(row), " ", row_name(row), text)) row.at(4) = rt::Value(text);
    }
}

}  // namespace

const RezuRow* rezu_catalogue(size_t* count) {
    if (count) *count = sizeof kCatalogue / sizeof kCatalogue[0];
    return kCatalogue;
}

const RezuRow* rezu_row(std::string_view row) {
    for (const RezuRow& r : kCatalogue)
        if (row == r.row) return &r;
    return nullptr;
}

rt::Symbol rezu_setting(const RezuRow& r) { return setting_symbol(r); }

}  // namespace settings

using namespace settings;

rt::Array FASTTABARRAY() {
    rt::Array rows;
    for (const RezuRow& r : kCatalogue) {
        rt::Value v = rt::access(GOGLOBALCONST, setting_symbol(r));
        rows.add(rt::Array{rt::Value(r.row), v, v, v, rt::Value(std::string(1, r.type)), rt::Value(" "),
                           rt::Value(kGroup)});
    }
    return rows;
}

bool ADDFASTPARAMETERS() {
    set_setting(names::GLOBALCONSTCLASS::Msg::SYSCONSTARRAY(), rt::Value(FASTTABARRAY()));
    return true;
}

bool GETFASTPARAM() {
    knparam_check_orders();
    std::unique_ptr<ParamTable> t = ParamTable::open();
    if (!t) return true;
    for (const RezuRow& r : kCatalogue) {
        if (!r.read_back) continue;
        // The cash row's name carries two blanks; the search compares whole
        // names, so it finds the row stored with or without them.
        if (!t->find(" ", r.row)) continue;
        std::string text = t->value_text();
        if (r.setting() == names::GLOBALCONSTCLASS::Msg::CASH()) {
            set_setting(names::GLOBALCONSTCLASS::Msg::CASH(), rt::Value(rt::padr(rt::alltrim(text), 7)));
            continue;
        }
        rt::assign(GOGLOBALCONST, setting_symbol(r), read_back(text, r.kind));
    }
    return true;
}

rt::Array UPDATEFASTPARAMETERS(rt::Array rows, bool update) {
    bool old_file = file_here(core::CompanyFiles::WINFAST_DBF);
    if (!knparam_exists()) {
        create_knparam(names::KNPARAM::Tag::PP_FP());
        std::unique_ptr<ParamTable> t = ParamTable::open();
        if (t) append_all(*t, rows, old_file);
        return rows;
    }
    std::unique_ptr<ParamTable> t = ParamTable::open();
    if (!t) return rows;
    if (t->reccount() == 0) {
        append_all(*t, rows, old_file);
        return rows;
    }
    if (rows.empty()) append_catalogue_copies(rows);
    for (const rt::Value& v : rows) {
        if (!v.is_array()) continue;
        rt::Array row = v.array_value();
        if (row.size() < 7) row.resize(7);
        std::string name = row_name(row);
        if (t->find(" ", name)) {
            row.at(4) = rt::Value(t->value_text());
            if (update) t->write_value(row_text(row, 3));
        } else {
            std::string text = row_text(row, old_file ? 2 : 3);
            if (t->append(row_group(row), " ", name, text)) row.at(4) = rt::Value(text);
        }
    }
    return rows;
}

bool SAVEFASTPARAM() {
    UPDATEFASTPARAMETERS(FASTTABARRAY());
    return true;
}

void SAVEFASTCONST(bool write_rows) {
    if (write_rows) SAVEFASTPARAM();
    for (const rt::Symbol& m : {::names::settings::msg::SAVEKNCOMFASTVAR(), ::names::settings::msg::SAVEQXCOMFASTVAR()})
        if (GOMAINWINDOW.is_object()) rt::try_send(GOMAINWINDOW, m);
}

namespace {

bool is_text(const rt::Value& v) { return v.is_string(); }

int32_t whole_number(double x) {
    if (!(x > -2147483648.0)) return INT32_MIN;
    if (!(x < 2147483647.0)) return INT32_MAX;
    return static_cast<int32_t>(x);
}
bool blank(const rt::Value& v) { return !v.is_string() || rt::trim_view(v.string_value()).empty(); }

// The version text of the application object begins with "C" (trimmed).
bool wide_codes() {
    rt::Value app = get_setting(names::GLOBALCONSTCLASS::Msg::APPID());
    if (!app.is_object()) return false;
    std::string t = rt::alltrim(core::version_text(app));
    return !t.empty() && t[0] == 'C';
}

// Sets the rezu settings from the values of the old settings file, by
// position (1-based; a value of another kind than its setting's counts as
// missing).
void apply_old_file(const std::vector<rt::Value>& p) {
    auto at = [&](size_t i) -> const rt::Value& { return i <= p.size() ? p[i - 1] : rt::nil_value(); };
    auto num = [&](size_t i) { return at(i).is_number() ? std::optional<double>(at(i).number_value()) : std::nullopt; };
    auto whole = [&](size_t i) { return rt::Value(whole_number(num(i).value_or(0))); };
    auto logic = [&](size_t i, bool missing) {
        return rt::Value(at(i).is_logical() ? at(i).logical_value() : missing);
    };
    auto text = [&](size_t i) { return is_text(at(i)) ? std::string(at(i).string_value()) : std::string(); };
    auto code7 = [&](size_t i, const char* missing) {
        return rt::Value(is_text(at(i)) ? rt::padr(at(i).string_value(), 7) : std::string(missing));
    };
    auto whole_or = [&](size_t i, int32_t dflt) {  // the default when missing or 0
        std::optional<double> n = num(i);
        return rt::Value(n && whole_number(*n) != 0 ? whole_number(*n) : dflt);
    };
    auto whole_missing = [&](size_t i, int32_t dflt) {  // the default only when missing
        std::optional<double> n = num(i);
        return rt::Value(n ? whole_number(*n) : dflt);
    };
    auto text_or = [&](size_t i, const std::string& dflt) { return rt::Value(is_text(at(i)) ? text(i) : dflt); };
    auto if_empty = [&](rt::Symbol setting, rt::Value v) {
        if (blank(get_setting(setting))) set_setting(setting, v);
    };

    set_setting(names::GLOBALCONSTCLASS::Msg::MSG_TIME(), whole(2));
    set_setting(names::GLOBALCONSTCLASS::Msg::HELPFILE(), rt::Value(text(3)));
    set_setting(names::GLOBALCONSTCLASS::Msg::CASH(), code7(13, "       "));
    set_setting(names::GLOBALCONSTCLASS::Msg::SUSOB(), code7(14, "       "));
    set_setting(names::GLOBALCONSTCLASS::Msg::CLSTKSNO(), whole_or(15, 15));
    set_setting(names::GLOBALCONSTCLASS::Msg::PRINTVNO(), logic(16, false));
    set_setting(names::GLOBALCONSTCLASS::Msg::INTRATE(), num(17) ? at(17) : rt::Value(0));
    set_setting(names::GLOBALCONSTCLASS::Msg::LOCKDATE(), at(18).is_date() ? at(18) : rt::Value::empty_date());
    set_setting(names::GLOBALCONSTCLASS::Msg::CHECKSD(), logic(19, false));
    set_setting(names::GLOBALCONSTCLASS::Msg::LOCKDAYS(), whole(20));

    // The lock date follows the working date at the given distance.
    int32_t days = rt::from_value<int32_t>(get_setting(names::GLOBALCONSTCLASS::Msg::LOCKDAYS()));
    rt::Value lock = get_setting(names::GLOBALCONSTCLASS::Msg::LOCKDATE()),
              today = get_setting(names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    if (days > 0 && lock.is_date() && today.is_date() && today.date_value() - lock.date_value() > days)
        set_setting(names::GLOBALCONSTCLASS::Msg::LOCKDATE(), rt::Value::date(today.date_value() - days));

    set_setting(names::GLOBALCONSTCLASS::Msg::WITHCODES(), logic(22, false));
    set_setting(names::GLOBALCONSTCLASS::Msg::DIRECTADDMODE(), logic(30, false));
    set_setting(names::GLOBALCONSTCLASS::Msg::USERCODEASMACHINEID(), logic(33, false));
    if (is_text(at(34))) set_setting(names::GLOBALCONSTCLASS::Msg::COMMODITY(), at(34));
    set_setting(names::GLOBALCONSTCLASS::Msg::REBATEAC(), code7(35, "REBATE "));
    set_setting(names::GLOBALCONSTCLASS::Msg::INTRAC(), code7(36, "INTREST"));
    const rt::Symbol years[] = {
        names::GLOBALCONSTCLASS::Msg::LASTYEARCOIS(), names::GLOBALCONSTCLASS::Msg::SECLASTYEARCOIS(),
        names::GLOBALCONSTCLASS::Msg::THILASTYEARCOIS(), names::GLOBALCONSTCLASS::Msg::FOULASTYEARCOIS(),
        names::GLOBALCONSTCLASS::Msg::FIVLASTYEARCOIS()};
    const rt::Symbol year_texts[] = {
        names::GLOBALCONSTCLASS::Msg::SLASTYEARCO(), names::GLOBALCONSTCLASS::Msg::SSECLASTYEARCO(),
        names::GLOBALCONSTCLASS::Msg::STHILASTYEARCO(), names::GLOBALCONSTCLASS::Msg::SFOULASTYEARCO(),
        names::GLOBALCONSTCLASS::Msg::SFIVLASTYEARCO()};
    for (size_t k = 0; k < 5; ++k) {
        if_empty(years[k], rt::Value(blank(at(37 + k)) ? std::string(5, ' ') : text(37 + k)));
        if_empty(year_texts[k], rt::Value(blank(at(42 + k)) ? std::string(10, ' ') : text(42 + k)));
    }
    set_setting(names::GLOBALCONSTCLASS::Msg::OPSTKSNO(), whole_or(47, 14));
    set_setting(names::GLOBALCONSTCLASS::Msg::F2PRINTERPORT(), text_or(48, ""));
    set_setting(names::GLOBALCONSTCLASS::Msg::SHOWCASHBOOK(), logic(49, false));
    set_setting(names::GLOBALCONSTCLASS::Msg::VATSCHNAME(), text_or(50, std::string(10, ' ')));
    set_setting(names::GLOBALCONSTCLASS::Msg::VATSCHSRNO(), text_or(51, std::string(10, ' ')));
    if_empty(names::GLOBALCONSTCLASS::Msg::EDUCESSAC(), code7(52, "EDUCAC "));
    if_empty(names::GLOBALCONSTCLASS::Msg::HEDUCESSAC(), code7(53, "HECAC  "));
    set_setting(names::GLOBALCONSTCLASS::Msg::TAXRATE12(), num(56) ? at(56) : rt::Value::number(12.5, 1));
    set_setting(names::GLOBALCONSTCLASS::Msg::TAXRATE1(), num(57) ? at(57) : rt::Value(1));
    set_setting(names::GLOBALCONSTCLASS::Msg::TAXRATE4(), num(58) ? at(58) : rt::Value(4));
    set_setting(names::GLOBALCONSTCLASS::Msg::ENABLEMAIL(), logic(59, false));
    set_setting(names::GLOBALCONSTCLASS::Msg::SHOWMAILWIN(), logic(60, false));
    bool wide = wide_codes();
    set_setting(names::GLOBALCONSTCLASS::Msg::GPCDWIDTH(), whole_or(61, wide ? 7 : 5));
    set_setting(names::GLOBALCONSTCLASS::Msg::TXCDWIDTH(), whole_or(62, wide ? 7 : 5));
    set_setting(names::GLOBALCONSTCLASS::Msg::PDCDWIDTH(), whole_or(63, 7));
    set_setting(names::GLOBALCONSTCLASS::Msg::PARTYNAMEWIDTH(), whole_or(64, wide ? 35 : 30));
    set_setting(names::GLOBALCONSTCLASS::Msg::BHNOWIDTH(), whole_missing(65, 10));
    set_setting(names::GLOBALCONSTCLASS::Msg::SALESINBOX(), logic(67, false));
    set_setting(names::GLOBALCONSTCLASS::Msg::PURCHINBOX(), logic(68, false));
    set_setting(names::GLOBALCONSTCLASS::Msg::STQTYWIDTH(), whole_missing(69, 5));
    set_setting(names::GLOBALCONSTCLASS::Msg::PDBOXWIDTH(), whole_missing(70, 3));
    set_setting(names::GLOBALCONSTCLASS::Msg::DISCWIDTH(), whole_missing(71, 0));
    set_setting(names::GLOBALCONSTCLASS::Msg::INVREMWIDTH(), whole_missing(72, 0));
    set_setting(names::GLOBALCONSTCLASS::Msg::CARGOWIDTH(), whole_missing(73, 0));
    set_setting(names::GLOBALCONSTCLASS::Msg::DISCTYPE(), text_or(74, "%"));
    set_setting(names::GLOBALCONSTCLASS::Msg::EDTDISCTYPE(), logic(75, false));
    set_setting(names::GLOBALCONSTCLASS::Msg::PURCHSNO(), whole_or(76, 12));
    set_setting(names::GLOBALCONSTCLASS::Msg::SALESNO(), whole_or(77, 13));
    set_setting(names::GLOBALCONSTCLASS::Msg::EXPSNO(), whole_or(78, 16));
    set_setting(names::GLOBALCONSTCLASS::Msg::STRATEWIDTH(), whole_or(79, 8));
    set_setting(names::GLOBALCONSTCLASS::Msg::DELLPTPORT(), text_or(80, std::string(80, ' ')));
    set_setting(names::GLOBALCONSTCLASS::Msg::ADDLPTPORT(), text_or(81, std::string(80, ' ')));
    set_setting(names::GLOBALCONSTCLASS::Msg::ACTRNLOGSR(), text_or(82, std::string(20, ' ')));
    set_setting(names::GLOBALCONSTCLASS::Msg::LSETRESOLUTION(), logic(83, true));
    set_setting(names::GLOBALCONSTCLASS::Msg::OMBRELFLAG(), logic(84, true));
    set_setting(names::GLOBALCONSTCLASS::Msg::SHOWOPBALDIFF(), logic(85, false));
}

}  // namespace

void RESFASTCONST(const rt::Value& old_file) {
    std::string old_name = DEFAULTDIR(old_file.is_string() ? old_file : rt::Value("WINFAST.DBF"));
    bool has_versions = false;
    double version = company_data_version(&has_versions);
    rt::Value user = get_setting(names::GLOBALCONSTCLASS::Msg::CUSERCODE());

    if (dbf::file_exists(old_name) && (!has_versions || version < 13002)) {
        std::vector<rt::Value> values(85);
        std::vector<rt::Value*> refs;
        for (rt::Value& v : values) refs.push_back(&v);
        RESTPARAMSREP(rt::Value(old_name), refs);
        apply_old_file(values);
        // The old file goes only once its values are safely in the table.
        SAVEFASTCONST(true);
        dbf::erase_file(old_name);
        RESPRNCONST(user);
    } else {
        GETFASTPARAM();
        GETPRNPARAM(user);
    }

    for (const rt::Symbol& m : {::names::settings::msg::INITKNCOMFASTVAR(), ::names::settings::msg::INITQXCOMFASTVAR()})
        if (GOMAINWINDOW.is_object()) rt::try_send(GOMAINWINDOW, m);

    // The colour scheme: through the main window, which applies it; without
    // one the colour settings are still reloaded.
    if (GOMAINWINDOW.is_object() &&
        rt::is_method(*GOMAINWINDOW.object_value(), ::names::settings::msg::INITIALIZECOLORARRAYS())) {
        rt::send(GOMAINWINDOW, ::names::settings::msg::INITIALIZECOLORARRAYS(), {rt::Value(true)});
        rt::try_send(GOMAINWINDOW, ::names::settings::msg::SETAPPCOLOR(), {rt::Value(true)});
    } else {
        RESCOLORCONST();
    }
}
