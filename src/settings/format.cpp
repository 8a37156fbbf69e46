#include "settings/format.h"

#include <algorithm>
#include <cerrno>
#include <map>

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "core/ui.h"
#include "platform/dbf/claim.h"
#include "platform/dbf/files.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.names.h"
#include "settings/names.fn.h"
#include "util/context.h"

namespace fsc = names::core::cls;

namespace {

using rt::Value;

namespace FORMAT_decl {

constexpr core::FieldDecl kFields[] = {
    {"FMTSR", &fsc::CHARACTER2, "Transaction Type"},
    {"FMTID", &fsc::NUMERIC3, "Format ID"},
    {"FMTBLOCK", &fsc::CHARACTER40, "Block ID"},
    {"FMTLINENO", &fsc::NUMERIC3, "Line No."},
    {"FMTLINEINO", &fsc::NUMERIC3, "Line Seq. No."},
    {"FMTLINE", &fsc::CHARACTER255, "Line to Eval"},
    {"FMTACTIVE", &fsc::LOGICALFS, "Format Status"},
};
constexpr core::TagDecl kTags[] = {
    {"FMT_ID", "PadL(FMTID,3,'0')"},
    {"FMT_CD", "PadL(FMTID,3,'0')+Upper(FMTBLOCK)+PadL(FMTLINENO,3,'0')", "FMTLINENO<>-1"},
    {"FMT_MST", "PadL(FMTID,3,'0')", "FMTLINENO=-1"},
    {"FMT_DTL", "PadL(FMTID,3,'0')", "FMTLINENO<>-1"},
    {"FMT_NM", "Upper(FMTBLOCK)", "FMTLINENO=-1"},
};
constexpr core::IndexDecl kIndexes[] = {{"FORMATS.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace FORMAT_decl

namespace EXFORMAT_decl {

// The fields are FORMAT's; the one tag has no condition.
constexpr core::TagDecl kTags[] = {
    {"FMT_CD", "PadL(FMTID,3,'0')+Upper(FMTBLOCK)+PadL(FMTLINENO,3,'0')"},
};
constexpr core::IndexDecl kIndexes[] = {{"ExFormat.CDX", kTags}};
constexpr core::TableDecl kTable{{}, kIndexes};

}  // namespace EXFORMAT_decl

constexpr int32_t kMaxFormatId = 999;  // FMTID is three digits wide

int32_t whole_of(const Value& v) { return v.is_number() ? static_cast<int32_t>(v.as_int()) : 0; }

// The order number, filter text and record of a server, put back when the
// scope ends.
class KeepPosition {
public:
    explicit KeepPosition(FORMAT& f) : f_(f), order_(f.area() ? f.area()->order() : 0), filter_(f.FILTERUSUAL()) {
        if (!filter_.is_nil()) f_.CLEARFILTER();
    }
    ~KeepPosition() {
        f_.lib_setorder(Value(static_cast<int32_t>(order_)));
        if (!filter_.is_nil()) {
            long rec = f_.recno();
            f_.SETFILTER(Value(), filter_);
            f_.go_to(rec);
        }
    }
    KeepPosition(const KeepPosition&) = delete;
    KeepPosition& operator=(const KeepPosition&) = delete;

private:
    FORMAT& f_;
    size_t order_;
    Value filter_;
};

}  // namespace

const rt::Class& FORMAT::static_class() {
    static const rt::Class& c = core::table_class<FORMAT>("FORMAT", DBFSERVER::static_class(), FORMAT_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& EXFORMAT::static_class() {
    static const rt::Class& c =
        core::table_class<EXFORMAT>("EXFORMAT", FORMAT::static_class(), EXFORMAT_decl::kTable).build();
    return c;
}

namespace {
FORMAT::Created g_created = nullptr;
}  // namespace

void FORMAT::set_created(Created fn) { g_created = fn; }

Value FORMAT::POSTCHANGENEWDBF(rt::Args a) {
    return g_created ? Value(g_created(*this)) : DBFSERVER::POSTCHANGENEWDBF(a);
}

int32_t FORMAT::APPENDRECORD(const Value& doc_type, const Value& description, const Value& file, const Value& layout) {
    KeepPosition keep(*this);
    settings::FormatIdClaim claim(*this);
    if (!claim.held()) return 0;
    int32_t id = rt::is_function(names::settings::fn::GEN_FMTID())
                     ? whole_of(rt::call_function(names::settings::fn::GEN_FMTID(), {}))
                     : settings::next_format_id();
    // A number of four digits would be stored as asterisks and its lines
    // could not be told from another format's.
    if (id < 1 || id > kMaxFormatId) return 0;
    lib_setorder(Value(0));
    if (!APPEND(Value())) return 0;
    put(names::FORMAT::Fld::FMTID(), Value(id));
    put(names::FORMAT::Fld::FMTSR(), doc_type);
    put(names::FORMAT::Fld::FMTBLOCK(), description);
    put(names::FORMAT::Fld::FMTLINENO(), Value(-1));
    put(names::FORMAT::Fld::FMTLINEINO(), layout);
    put(names::FORMAT::Fld::FMTLINE(), file);
    put(names::FORMAT::Fld::FMTACTIVE(), Value(true));
    // In the index before the claim goes: the next station's highest
    // number is this one.
    commit();
    return id;
}

bool FORMAT::ISFORMATEXIST(const Value& number) {
    long rec = recno();
    bool found;
    {
        KeepPosition keep(*this);
        lib_setorder(names::FORMAT::Tag::FMT_DTL());
        found = seek(Value(rt::padl(std::to_string(whole_of(number)), 3, '0')), false);
    }
    go_to(rec);
    return found;
}

std::string FORMAT::FMTDESC() { return rt::string_or_empty(get(names::FORMAT::Fld::FMTBLOCK())); }

std::string FORMAT::FMTFILE() { return rt::left(rt::string_or_empty(get(names::FORMAT::Fld::FMTLINE())), 40); }

std::string FORMAT::FMTTYPEDESC() {
    return whole_of(get(names::FORMAT::Fld::FMTLINEINO())) == 0 ? "Plain" : "Pre-Printed";
}

namespace settings {

int32_t next_format_id() {
    rt::Ref<rt::Object> o = FORMAT::static_class().create({});
    auto* f = dynamic_cast<FORMAT*>(o.get());
    int32_t id = 1;
    if (f && f->used()) {
        if (f->lib_setorder(names::FORMAT::Tag::FMT_MST())) {
            f->go_bottom();
            if (!f->eof()) id = whole_of(f->get(names::FORMAT::Fld::FMTID())) + 1;
        }
        f->CLOSE();
    }
    return id;
}

namespace {

// The format id claims this thread holds, by claim file: taken again, the
// one held is shared.
std::map<std::string, std::weak_ptr<dbf::FileClaim>>& claims_of_thread() {
    thread_local std::map<std::string, std::weak_ptr<dbf::FileClaim>> held;
    return held;
}

// Takes the claim file, waiting as the data server waits for a record lock
// (RECLOCK): rounds of the lock tries a second apart, and after five of
// them the question whether to keep trying. Nothing when another holder
// keeps it and the user stops, or when the file cannot be made.
std::shared_ptr<dbf::FileClaim> take_claim(const std::string& path) {
    auto claim = std::make_shared<dbf::FileClaim>();
    const int tries = std::max(1, rt::settings().lock_tries);
    if (claim->take(path, tries)) return claim;
    if (errno != EWOULDBLOCK) return nullptr;
    bool taken = false;
    for (bool waiting = true; waiting && !taken;) {
        core::ui().status_text("Waiting to Lock record");
        for (int round = 0; round < 5 && waiting && !taken; ++round) {
            core::ui().sleep_ms(1000);
            taken = claim->take(path, tries);
            waiting = taken || errno == EWOULDBLOCK;
        }
        if (!taken && waiting)
            waiting = core::ui().yes_no_box(GOMAINWINDOW, "Network Error", "Keep Trying to lock record ?");
    }
    core::ui().status_text("");
    return taken ? claim : nullptr;
}

}  // namespace

FormatIdClaim::FormatIdClaim(DBFSERVER& table) {
    dbf::WorkArea* area = table.used() ? table.area() : nullptr;
    if (!area) return;
    path_ = dbf::companion_path(area->table().path(), ".LCK");
    auto& held = claims_of_thread();
    if (auto mine = held[path_].lock()) {
        claim_ = std::move(mine);
        return;
    }
    claim_ = take_claim(path_);
    if (claim_)
        held[path_] = claim_;
    else
        held.erase(path_);
}

FormatIdClaim::~FormatIdClaim() {
    if (!claim_) return;
    claim_.reset();
    auto& held = claims_of_thread();
    auto it = held.find(path_);
    if (it != held.end() && it->second.expired()) held.erase(it);
}

}  // namespace settings
