#include "tables/accounts/series.h"

#include <cmath>

#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/dbf/files.h"
#include "platform/dbf/table.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "util/context.h"

using rt::Value;

namespace tables {

bool old_has_field(const Value& structure, std::string_view name) { return !old_field(structure, name).is_nil(); }

bool old_field_has_length(const Value& structure, std::string_view name, int length) {
    Value row = old_field(structure, name);
    return row.is_array() && row.array_value().get(3).is_number() && row.array_value().get(3).as_int() == length;
}

std::string old_field_type(const Value& structure, std::string_view name) {
    Value row = old_field(structure, name);
    return row.is_array() ? rt::upper(rt::alltrim(rt::string_or_name(row.array_value().get(2)))) : std::string();
}

OldFile::OldFile(const std::string& path, bool writable) {
    try {
        table_ = dbf::Table::open(dbf::resolve_path(path), !writable, !writable);
        row_.assign(table_->record_length(), ' ');
    } catch (const rt::Error&) {
        table_.reset();
    }
}

OldFile::~OldFile() { close(); }

bool OldFile::next() {
    if (!table_) return false;
    while (++recno_ <= table_->count()) {
        table_->read_record(recno_, row_.data());
        if (!(rt::settings().deleted_hidden && row_[0] == dbf::Table::kDeleted)) return true;
    }
    return false;
}

bool OldFile::go_to(uint32_t recno) {
    if (!table_ || recno < 1 || recno > table_->count()) return false;
    recno_ = recno;
    table_->read_record(recno_, row_.data());
    return true;
}

Value OldFile::get(std::string_view field) const {
    if (!table_ || recno_ < 1 || recno_ > table_->count()) return Value();
    size_t pos = table_->field_pos(field);
    return pos ? table_->get(row_.data(), pos - 1) : Value();
}

std::string OldFile::text(std::string_view field) const { return rt::string_or_empty(get(field)); }

void OldFile::pack() {
    if (!table_) return;
    table_->pack();
    table_->commit();
    recno_ = 0;
}

void OldFile::close() {
    if (table_) table_->close();
    table_.reset();
}

void widen_document_series(DBFSERVER& table, rt::Symbol field) {
    const std::string transactions = series::transaction_list(), returns = series::return_list();
    table.OPEN({});
    table.SETORDER(Value(0), Value());
    auto pass = [&](const std::string& list, auto widened) {
        table.go_top();
        while (!table.eof()) {
            const std::string code = rt::alltrim(rt::string_or_empty(table.get(field)));
            if (series::in_list(code, list)) table.put(field, Value(widened(code)));
            table.skip(1);
        }
    };
    pass(returns, [](const std::string& code) { return code + "A"; });
    pass(transactions, [](const std::string& code) { return rt::left(code, 2) + rt::substr(code, 2, 1); });
    table.commit();
    table.CLOSE();
}

std::string digits_text(const Value& n) {
    if (!n.is_number()) return std::string();
    double d = n.number_value();
    if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    return rt::alltrim(rt::str(n));
}

namespace series {

std::string transaction_list() { return rt::string_or_empty(core::setting(GOGLOBALCONST, "TRANSERIES"_sym)); }

std::string return_list() { return rt::string_or_empty(core::setting(GOGLOBALCONST, "TRANRETSR"_sym)); }

bool second_edition() {
    Value app = core::setting(GOGLOBALCONST, "APPID"_sym);
    std::string version = rt::alltrim(rt::string_or_empty(core::setting(app, "CVERSION"_sym)));
    return !version.empty() && version[0] == 'C';
}

bool agent_flag() { return core::flag(core::setting(GOGLOBALCONST, "APPID"_sym), "YOMFLAG"_sym); }

bool in_list(std::string_view series, std::string_view list) {
    const std::string code = rt::alltrim(series);
    return !code.empty() && list.find(code + "\\") != std::string_view::npos;
}

std::vector<std::string> entries(std::string_view list) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t slash = list.find('\\'); slash != std::string_view::npos; slash = list.find('\\', start)) {
        out.emplace_back(list.substr(start, slash - start));
        start = slash + 1;
    }
    return out;
}

bool starts_with_capital(std::string_view text) { return !text.empty() && text[0] >= 'A' && text[0] <= 'Z'; }

}  // namespace series

}  // namespace tables
