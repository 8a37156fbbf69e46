/*
 * Gives a reader a table it can scan without asking whether it opened, and writes finished
 * documents to disk while noting the outcome. The constructor sets t_ only when the open
 * succeeded; the reading methods test t_ first and answer false, NIL or nothing when it is null.
 * write_recorded stands apart from Table and adds its result to the caller's ExportOutcome.
 */
#include "exchange/csv/reading.h"

#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/order.h"
#include "exchange/csv/document.h"
#include "platform/dbf/messages.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "tables/kit/byname.h"

namespace csvexport {

using rt::Value;

Table::Table(rt::Symbol cls, const core::Order& order) {
    // File, shared, read-only, driver, order, prefix, pre-init value, open:
    // made closed, opened only when its file is there.
    auto t = core::make_table(cls, {.shared = true, .readonly = true, .order = order, .open = core::Opening::Closed});
    if (!t) return;
    std::string folder = t->DBFPATH();
    if (folder.empty()) folder = rt::settings().default_dir;
    // Looked for before OPEN is called, so a missing file is passed over without an open being
    // tried.
    if (!os::is_file(t->pcomp_file(folder + rt::string_or_name(t->CNAME)))) return;
    t->DBFSERVER::OPEN({order.value(), Value(true), Value(true)});
    // An open that fails leaves t_ null, the same state as a missing file.
    if (t->used()) t_ = t;
}

Table::~Table() { tables::close_table(t_); }

bool Table::seek(const Value& key, bool soft) { return t_ && t_->seek(key, soft); }
void Table::top() {
    if (t_) t_->go_top();
}
void Table::skip() {
    if (t_) t_->skip(1);
}
void Table::back() {
    if (!t_) return;
    if (t_->eof())
        t_->go_bottom();
    else
        t_->skip(-1);
}
bool Table::more() { return t_ && !t_->eof(); }
Value Table::field(rt::Symbol name) { return t_ ? t_->get(name) : Value(); }
std::string Table::text(rt::Symbol name) { return rt::string_or_empty(field(name)); }
Value Table::access(rt::Symbol name) { return t_ ? rt::access(Value(t_), name) : Value(); }
Value Table::value() const { return t_ ? Value(t_) : Value(); }

bool write_recorded(const std::string& folder, const DocumentFile& d, ExportOutcome& out) {
    const std::string path = file_path(folder, d.name());
    const std::string problem = write_document(path, d.bytes());
    // Added before the problem is looked at, so a document that fails still reports the values it
    // changed.
    out.changed.insert(out.changed.end(), d.changes().begin(), d.changes().end());
    if (problem.empty()) {
        out.written.push_back(path);
        return true;
    }
    out.failed.push_back(path + ": " + problem);
    return false;
}

}  // namespace csvexport
