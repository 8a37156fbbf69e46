#include "settings/paramtable.h"

#include <functional>

#include "core/ui.h"
#include "platform/dbf/files.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/paramtext.h"
#include "settings/secrets.h"
#include "settings/version.h"
#include "util/context.h"
#include "util/files.h"

namespace settings {

namespace {

constexpr const char* kIndexFile = "KNPARAM.CDX";

const char* order_key(std::string_view order) {
    return order == "PP_FF" ? "Upper(FNAME)+PPCODE+PNAME" : "PPCODE+PNAME";
}

// Waits out a refused lock or append the way the data server does: a
// status text, five tries a second apart, then the user decides whether to
// go on; giving up is logged with the record's contents.
bool with_retries(const char* waiting, const char* question, const std::function<bool()>& attempt,
                  const std::function<std::string()>& record_text) {
    if (attempt()) return true;
    core::Ui& ui = core::ui();
    ui.status_text(waiting);
    for (;;) {
        for (int i = 0; i < 5; ++i) {
            if (attempt()) {
                ui.status_text("");
                return true;
            }
            ui.sleep_ms(1000);
        }
        if (!ui.yes_no_box(GOMAINWINDOW, "Network Error", question)) break;
    }
    ui.log_error_box(GOMAINWINDOW,
                     "Transaction not Saved properly.Please Check the transaction Table " + record_text());
    return false;
}

// The record's contents for the log: alias, record number, field values.
std::string record_text(dbf::WorkArea& a) {
    std::string s = "'" + a.alias() + "' Record No. " + std::to_string(a.recno()) + " ";
    for (size_t i = 1; i <= a.field_count(); ++i) {
        rt::Value v = a.get(i);
        s += std::string(rt::trim_view(v.is_string() ? v.string_value() : std::string_view())) + " ; ";
    }
    return s;
}

// What a value field receives: the value text trimmed, cut to the field's
// width (so that what is stored reads back as that text), scrambled.
rt::Value stored_field(std::string_view value_text) {
    std::string_view t = rt::trim_view(value_text);
    if (t.size() > static_cast<size_t>(kParamValueWidth)) t = rt::trim_view(t.substr(0, kParamValueWidth));
    return rt::Value(scramble_param_text(t));
}

}  // namespace

std::string knparam_dbf() { return DEFAULTDIR(rt::Value("KNPARAM.DBF")); }
std::string knparam_cdx() { return DEFAULTDIR(rt::Value(kIndexFile)); }
bool knparam_exists() { return dbf::file_exists(knparam_dbf()); }
bool knparam_cdx_exists() { return dbf::file_exists(knparam_cdx()); }

void create_knparam(std::string_view order) {
    std::string dbf_path = dbf::resolve_path(knparam_dbf());
    // An index left behind by a table that no longer exists would point at
    // rows the new table does not have.
    dbf::erase_file(knparam_cdx());
    dbf::Table::create(dbf_path, {{"FNAME", 'C', kParamGroupWidth, 0},
                                  {"PPCODE", 'C', 1, 0},
                                  {"PNAME", 'C', kParamNameWidth, 0},
                                  {"PVALUE", 'C', kParamValueWidth, 0}});
    auto area = dbf::WorkArea::open(dbf_path);
    area->create_order(order, dbf::resolve_path(knparam_cdx()), order_key(order), rt::Value(), false);
    area->close();
}

std::unique_ptr<ParamTable> ParamTable::open() {
    if (!knparam_exists()) return nullptr;
    std::shared_ptr<dbf::WorkArea> area = dbf::WorkArea::open(dbf::resolve_path(knparam_dbf()));
    return std::unique_ptr<ParamTable>(new ParamTable(std::move(area)));
}

ParamTable::ParamTable(std::shared_ptr<dbf::WorkArea> area) : area_(std::move(area)) {
    fname_ = area_->field_pos("FNAME");
    ppcode_ = area_->field_pos("PPCODE");
    pname_ = area_->field_pos("PNAME");
    pvalue_ = area_->field_pos("PVALUE");
    if (!fname_ || !ppcode_ || !pname_ || !pvalue_) {
        std::string path = area_->path();
        area_->close();
        throw rt::Error::file(rt::EG_CORRUPTION, path,
                              "The parameter table lacks one of the fields FNAME, PPCODE, PNAME, PVALUE");
    }
}

ParamTable::~ParamTable() {
    if (area_) area_->close();
}

bool ParamTable::has_order(std::string_view order) const { return area_->order_pos(order) != 0; }

bool ParamTable::set_order(std::string_view order) { return area_->set_order(rt::Value(order)); }

void ParamTable::create_order(std::string_view order) {
    size_t keep = area_->order();
    std::string keep_name = keep ? area_->order_name(keep) : std::string();
    area_->create_order(order, dbf::resolve_path(knparam_cdx()), order_key(order), rt::Value(), false);
    area_->set_order(keep_name.empty() ? rt::Value(0) : rt::Value(keep_name));
}

bool ParamTable::find(std::string_view ppcode, std::string_view name) {
    if (!set_order("PP_FP")) {
        create_order("PP_FP");
        set_order("PP_FP");
    }
    std::string key = rt::padr(ppcode, 1) + rt::padr(rt::upper(name), kParamNameWidth);
    return area_->seek(rt::Value(key), false);
}

bool ParamTable::find_in_group(std::string_view group, std::string_view ppcode, std::string_view name) {
    if (!set_order("PP_FF")) {
        create_order("PP_FF");
        set_order("PP_FF");
    }
    std::string key = rt::padr(rt::upper(group), kParamGroupWidth) + rt::padr(ppcode, 1) +
                      rt::padr(rt::upper(name), kParamNameWidth);
    return area_->seek(rt::Value(key), false);
}

bool ParamTable::any_of_principal(std::string_view ppcode) {
    if (!set_order("PP_FP")) {
        create_order("PP_FP");
        set_order("PP_FP");
    }
    return area_->seek(rt::Value(rt::padr(ppcode, 1)), false);
}

std::string ParamTable::field(size_t pos) const {
    if (area_->eof()) return {};
    rt::Value v = area_->get(pos);
    return v.is_string() ? std::string(v.string_value()) : std::string();
}

std::string ParamTable::group() const { return field(fname_); }
std::string ParamTable::ppcode() const { return field(ppcode_); }
std::string ParamTable::name() const { return field(pname_); }
std::string ParamTable::value_text() const {
    std::string pp = ppcode(), nm = name();
    if (is_secret_row(pp, nm))
        if (std::optional<std::string> s = secret_store().get(param_secret_key(pp, nm))) return *s;
    return stored_param_text(field(pvalue_));
}

std::string ParamTable::field_text(std::string_view ppcode, std::string_view name, std::string_view value_text) {
    std::string t(rt::trim_view(value_text));
    if (is_secret_row(ppcode, name) && secret_store().put(param_secret_key(ppcode, name), t)) t.clear();
    return t;
}

bool ParamTable::lock_current() {
    if (area_->eof()) return false;
    uint32_t rec = area_->recno();
    return with_retries(
        "Waiting to Lock record", "Keep Trying to lock record ?", [&] { return area_->rlock(rec); },
        [&] { return record_text(*area_); });
}

void ParamTable::release_current() {
    area_->commit();
    area_->unlock(area_->recno());
}

bool ParamTable::write_value(std::string_view value_text) {
    if (!lock_current()) return false;
    area_->put(pvalue_, stored_field(field_text(ppcode(), name(), value_text)));
    release_current();
    return true;
}

bool ParamTable::append(std::string_view group, std::string_view ppcode, std::string_view name,
                        std::string_view value_text) {
    bool ok = with_retries(
        "Waiting to Append record", "Keep Trying to add record ?", [&] { return area_->append(); },
        [&] { return record_text(*area_); });
    if (!ok) return false;
    area_->put(fname_, rt::Value(group));
    area_->put(ppcode_, rt::Value(ppcode));
    area_->put(pname_, rt::Value(rt::upper(name)));
    area_->put(pvalue_, stored_field(field_text(ppcode, name, value_text)));
    release_current();
    return true;
}

uint32_t ParamTable::reccount() { return area_->lastrec(); }
void ParamTable::go_top() { area_->go_top(); }
void ParamTable::skip() { area_->skip(1); }
bool ParamTable::eof() const { return area_->eof(); }

void knparam_check_orders() {
    if (!knparam_cdx_exists() || CHKVERINFO("013002004")) KNPARAMCREATEORDER();
}

}  // namespace settings

bool KNPARAMCREATEORDER() {
    auto t = settings::ParamTable::open();
    if (!t) return true;
    t->create_order("PP_FP");
    t->create_order("PP_FF");
    return true;
}
