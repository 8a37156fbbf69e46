#include "exchange/csv/reading.h"

#include "exchange/csv/document.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "tables/kit/byname.h"

namespace csvexport {

using rt::Value;

Table::Table(rt::Symbol cls, const char* order) {
    // File, shared, read-only, driver, order, prefix, pre-init value, open.
    t_ = tables::open_table(cls, {Value(), Value(true), Value(true), Value(), Value(order), Value(), Value(), Value(true)});
}

Table::~Table() { tables::close_table(t_); }

bool Table::seek(const Value& key, bool soft) { return t_ && t_->seek(key, soft); }
void Table::top() {
    if (t_) t_->go_top();
}
void Table::skip() {
    if (t_) t_->skip(1);
}
bool Table::more() { return t_ && !t_->eof(); }
Value Table::field(rt::Symbol name) { return t_ ? t_->get(name) : Value(); }
std::string Table::text(rt::Symbol name) { return rt::string_or_empty(field(name)); }
Value Table::access(rt::Symbol name) { return t_ ? rt::access(Value(t_), name) : Value(); }
Value Table::value() const { return t_ ? Value(t_) : Value(); }

bool write_recorded(const std::string& folder, const DocumentFile& d, ExportOutcome& out) {
    const std::string path = file_path(folder, d.name());
    const std::string problem = write_document(path, d.bytes());
    out.changed.insert(out.changed.end(), d.changes().begin(), d.changes().end());
    if (problem.empty()) {
        out.written.push_back(path);
        return true;
    }
    out.failed.push_back(path + ": " + problem);
    return false;
}

}  // namespace csvexport
