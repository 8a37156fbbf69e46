#include "settings/paramtable.h"

#include <sys/stat.h>

#include <map>
#include <mutex>
#include <optional>

#include "core/companypath.h"
#include "core/order.h"
#include "core/ui.h"
#include "platform/dbf/files.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/os/paths.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/knparam.h"
#include "settings/knparam.names.h"
#include "settings/names.cls.h"
#include "settings/paramtext.h"
#include "settings/secrets.h"
#include "settings/version.h"
#include "util/context.h"
#include "util/files.h"

namespace settings {

namespace {

constexpr const char* kIndexFile = "KNPARAM.CDX";

// An order's name as the index file spells it.
std::string order_text(const core::Order& order) { return rt::string_or_empty(order.value()); }

const char* order_key(const core::Order& order) {
    return order_text(order) == order_text(names::KNPARAM::Tag::PP_FF()) ? "Upper(FNAME)+PPCODE+PNAME" : "PPCODE+PNAME";
}

// What a value field receives: the value text trimmed, cut to the field's
// width (so that what is stored reads back as that text), scrambled. A
// text of the full width whose scrambled form needs the whole form's mark
// gives up its last byte for it.
rt::Value stored_field(std::string_view value_text) {
    constexpr size_t width = kParamValueWidth;
    std::string_view t = rt::trim_view(value_text);
    if (t.size() > width) t = rt::trim_view(t.substr(0, width));
    std::string stored = scramble_param_text(t);
    if (stored.size() > width) stored = scramble_param_text(t.substr(0, width - 1));
    return rt::Value(stored);
}

}  // namespace

std::string knparam_dbf() { return DEFAULTDIR(core::CompanyFile::dbf(::names::settings::cls::KNPARAM())); }
std::string knparam_cdx() { return DEFAULTDIR(rt::Value(kIndexFile)); }
bool knparam_exists() { return dbf::file_exists(knparam_dbf()); }
bool knparam_cdx_exists() { return dbf::file_exists(knparam_cdx()); }

void create_knparam(const core::Order& order) {
    std::string dbf_path = dbf::resolve_path(knparam_dbf());
    // An index left behind by a table that no longer exists would point at
    // rows the new table does not have.
    dbf::erase_file(knparam_cdx());
    dbf::Table::create(dbf_path, {{"FNAME", 'C', kParamGroupWidth, 0},
                                  {"PPCODE", 'C', 1, 0},
                                  {"PNAME", 'C', kParamNameWidth, 0},
                                  {"PVALUE", 'C', kParamValueWidth, 0}});
    auto area = dbf::WorkArea::open(dbf_path);
    area->create_order(order_text(order), dbf::resolve_path(knparam_cdx()), order_key(order), rt::Value(), false);
    area->close();
}

namespace {

// What a file looked like: identity, size and last change. A file that
// does not exist has no stamp.
struct paramtable_FileStamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    int64_t mtime_ns = 0;
    bool operator==(const paramtable_FileStamp&) const = default;
};

std::optional<paramtable_FileStamp> paramtable_stamp(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return paramtable_FileStamp{st.st_dev, st.st_ino, st.st_size,
                                int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// The table and its index as the last rebuild in this process left them,
// per index file. Rebuilding orders over the same rows gives the same index,
// so while neither file has changed since, a rebuild has nothing to mend.
struct paramtable_Built {
    paramtable_FileStamp dbf, cdx;
};

std::mutex& paramtable_built_mutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, paramtable_Built>& paramtable_built() {
    static std::map<std::string, paramtable_Built> m;
    return m;
}

bool paramtable_unchanged_since_rebuild(const std::string& dbf_path, const std::string& cdx_path) {
    std::optional<paramtable_FileStamp> d = paramtable_stamp(dbf_path), c = paramtable_stamp(cdx_path);
    if (!d || !c) return false;
    std::lock_guard<std::mutex> lock(paramtable_built_mutex());
    auto it = paramtable_built().find(cdx_path);
    return it != paramtable_built().end() && it->second.dbf == *d && it->second.cdx == *c;
}

void paramtable_note_rebuild(const std::string& dbf_path, const std::string& cdx_path) {
    std::optional<paramtable_FileStamp> d = paramtable_stamp(dbf_path), c = paramtable_stamp(cdx_path);
    std::lock_guard<std::mutex> lock(paramtable_built_mutex());
    if (d && c)
        paramtable_built()[cdx_path] = paramtable_Built{*d, *c};
    else
        paramtable_built().erase(cdx_path);
}

}  // namespace

std::unique_ptr<ParamTable> ParamTable::open() {
    if (!knparam_exists()) return nullptr;
    rt::Ref<KNPARAM> server = rt::ref_cast<KNPARAM>(KNPARAM::static_class().create({}));
    if (!server->used()) return nullptr;  // the failure went to the error handler
    return std::unique_ptr<ParamTable>(new ParamTable(std::move(server)));
}

ParamTable::ParamTable(rt::Ref<KNPARAM> server)
    : server_(std::move(server)),
      dbf_path_(dbf::resolve_path(knparam_dbf())),
      cdx_path_(dbf::resolve_path(knparam_cdx())) {
    dbf::WorkArea* a = server_->area();
    if (!a->field_pos(names::KNPARAM::Fld::FNAME()) || !a->field_pos(names::KNPARAM::Fld::PPCODE()) ||
        !a->field_pos(names::KNPARAM::Fld::PNAME()) || !a->field_pos(names::KNPARAM::Fld::PVALUE())) {
        std::string path = a->path();
        server_->CLOSE();
        throw rt::Error::file(rt::EG_CORRUPTION, os::to_windows(path),
                              "The parameter table lacks one of the fields FNAME, PPCODE, PNAME, PVALUE");
    }
}

ParamTable::~ParamTable() {
    server_->CLOSE();
    // What this use wrote went through the table's index, so an index that
    // was the last rebuild's before the first write is still sound.
    if (rebuilt_before_writes_ == 1) paramtable_note_rebuild(dbf_path_, cdx_path_);
}

void ParamTable::before_write() {
    if (rebuilt_before_writes_ < 0)
        rebuilt_before_writes_ = paramtable_unchanged_since_rebuild(dbf_path_, cdx_path_) ? 1 : 0;
}

bool ParamTable::has_order(const core::Order& order) const {
    return server_->area()->order_pos(order_text(order)) != 0;
}

bool ParamTable::set_order(const core::Order& order) { return server_->lib_setorder(order); }

void ParamTable::create_order(const core::Order& order) {
    dbf::WorkArea* a = server_->area();
    size_t keep = a->order();
    std::string keep_name = keep ? a->order_name(keep) : std::string();
    server_->CREATEORDER({order.value(), rt::Value(dbf::resolve_path(knparam_cdx())), rt::Value(order_key(order))});
    server_->lib_setorder(keep_name.empty() ? rt::Value(0) : rt::Value(keep_name));
}

bool ParamTable::use_order(const core::Order& order) {
    if (set_order(order)) return true;
    create_order(order);
    return set_order(order);
}

bool ParamTable::find(std::string_view ppcode, std::string_view name) {
    use_order(names::KNPARAM::Tag::PP_FP());
    std::string key = rt::padr(ppcode, 1) + rt::padr(rt::upper(name), kParamNameWidth);
    return server_->seek(rt::Value(key), false);
}

bool ParamTable::find_in_group(std::string_view group, std::string_view ppcode, std::string_view name) {
    use_order(names::KNPARAM::Tag::PP_FF());
    std::string key = rt::padr(rt::upper(group), kParamGroupWidth) + rt::padr(ppcode, 1) +
                      rt::padr(rt::upper(name), kParamNameWidth);
    return server_->seek(rt::Value(key), false);
}

bool ParamTable::any_of_principal(std::string_view ppcode) {
    use_order(names::KNPARAM::Tag::PP_FP());
    return server_->seek(rt::Value(rt::padr(ppcode, 1)), false);
}

std::string ParamTable::field(rt::Symbol name) const {
    if (server_->eof()) return {};
    rt::Value v = server_->get(name);
    return v.is_string() ? std::string(v.string_value()) : std::string();
}

std::string ParamTable::group() const { return field(names::KNPARAM::Fld::FNAME()); }
std::string ParamTable::ppcode() const { return field(names::KNPARAM::Fld::PPCODE()); }
std::string ParamTable::name() const { return field(names::KNPARAM::Fld::PNAME()); }

std::string ParamTable::value_text() const {
    std::string pp = ppcode(), nm = name();
    if (is_secret_row(pp, nm))
        if (std::optional<std::string> s = secret_store().get(param_secret_key(pp, nm))) return *s;
    return stored_param_text(field(names::KNPARAM::Fld::PVALUE()));
}

std::string ParamTable::field_text(std::string_view ppcode, std::string_view name, std::string_view value_text) {
    std::string t(rt::trim_view(value_text));
    if (!is_secret_row(ppcode, name)) return t;
    // A password never goes into the shared table: when this user's store
    // cannot take it, the user is told and the row stays empty (the value
    // is kept for this session only).
    if (!secret_store().put(param_secret_key(ppcode, name), t))
        core::ui().warning_box(rt::Value(), "Warning",
                               "The password \"" + std::string(rt::trim_view(name)) +
                                   "\" could not be saved in this user's protected settings file. "
                                   "It will have to be entered again the next time.");
    return {};
}

bool ParamTable::write_value(std::string_view value_text) {
    if (server_->eof()) return false;
    before_write();
    if (!server_->RECLOCK(rt::Value())) return false;
    server_->put(names::KNPARAM::Fld::PVALUE(), stored_field(field_text(ppcode(), name(), value_text)));
    server_->COMMITANDUNLOCK();
    return true;
}

bool ParamTable::append(std::string_view group, std::string_view ppcode, std::string_view name,
                        std::string_view value_text) {
    before_write();
    if (!server_->APPEND(rt::Value())) return false;
    server_->put(names::KNPARAM::Fld::FNAME(), rt::Value(group));
    server_->put(names::KNPARAM::Fld::PPCODE(), rt::Value(ppcode));
    server_->put(names::KNPARAM::Fld::PNAME(), rt::Value(rt::upper(name)));
    server_->put(names::KNPARAM::Fld::PVALUE(), stored_field(field_text(ppcode, name, value_text)));
    server_->COMMITANDUNLOCK();
    return true;
}

uint32_t ParamTable::reccount() { return static_cast<uint32_t>(server_->reccount()); }
void ParamTable::go_top() { server_->go_top(); }
void ParamTable::skip() { server_->skip(1); }
bool ParamTable::eof() const { return server_->eof(); }

namespace {

// Both orders created anew; false when there is no table or it could not
// be opened.
bool paramtable_create_orders() {
    auto t = ParamTable::open();
    if (!t) return false;
    t->create_order(names::KNPARAM::Tag::PP_FP());
    t->create_order(names::KNPARAM::Tag::PP_FF());
    return true;
}

}  // namespace

void knparam_check_orders() {
    if (knparam_cdx_exists() && !CHKVERINFO("013002004")) return;
    const std::string dbf_path = dbf::resolve_path(knparam_dbf());
    const std::string cdx_path = dbf::resolve_path(knparam_cdx());
    // The version check still runs on every read; only a rebuild that would
    // write back the very index already there is left out.
    if (paramtable_unchanged_since_rebuild(dbf_path, cdx_path)) return;
    if (paramtable_create_orders()) paramtable_note_rebuild(dbf_path, cdx_path);
}

}  // namespace settings

bool KNPARAMCREATEORDER() {
    settings::paramtable_create_orders();
    return true;
}
