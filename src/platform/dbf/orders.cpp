#include "platform/dbf/orders.h"

#include "platform/dbf/table.h"
#include "platform/runtime/error.h"

namespace dbf {

// Natural order only until the compound index module is attached.
struct OrderSet::Impl {};

OrderSet::OrderSet() = default;
OrderSet::~OrderSet() = default;
bool OrderSet::has_tags() const noexcept { return false; }
size_t OrderSet::count() const noexcept { return 0; }
void OrderSet::attach_production(WorkArea&) {}
void OrderSet::attach(WorkArea& a, const std::string& path) {
    rt::Error e = rt::Error::make(rt::EG_UNSUPPORTED, "DBSETINDEX", "Index files are not supported yet");
    e.filename = path;
    (void)a;
    throw e;
}
void OrderSet::detach_all() {}
void OrderSet::rebuild_all(WorkArea&) {}
void OrderSet::update_keys(WorkArea&, bool) {}
void OrderSet::go_edge(WorkArea&, bool) {}
void OrderSet::sync_cursor(WorkArea&) {}
void OrderSet::skip(WorkArea&, int64_t) {}
bool OrderSet::seek(WorkArea&, const rt::Value&, bool, bool) { return false; }
void OrderSet::commit() {}
void OrderSet::close() {}

// ---- Order queries of the work area ---------------------------------------------

size_t WorkArea::order_count() const { return orders_->count(); }
bool WorkArea::set_order(const rt::Value& order, std::string_view) {
    if (order.is_nil()) return true;
    if (order.is_number() && order.number_value() == 0) {
        order_ = 0;
        return true;
    }
    return false;
}
size_t WorkArea::order_pos(std::string_view, std::string_view) const { return 0; }
std::string WorkArea::order_name(size_t) const { return {}; }
std::string WorkArea::order_key(size_t) const { return {}; }
std::string WorkArea::order_for(size_t) const { return {}; }
bool WorkArea::order_descending(size_t) const { return false; }
bool WorkArea::order_unique(size_t) const { return false; }
std::string WorkArea::order_bag(size_t) const { return {}; }
rt::Value WorkArea::order_key_value() { return rt::Value(); }
uint64_t WorkArea::order_key_no() { return 0; }
uint64_t WorkArea::order_key_count() { return 0; }
void WorkArea::set_scope(int, const rt::Value&) {}
rt::Value WorkArea::scope(int) const { return rt::Value(); }
void WorkArea::set_index(std::string_view file) { orders_->attach(*this, std::string(file)); }
void WorkArea::clear_indexes() {
    orders_->detach_all();
    order_ = 0;
}
void WorkArea::create_order(std::string_view, std::string_view index_file, std::string_view, const rt::Value&, bool) {
    orders_->attach(*this, std::string(index_file));
}
bool WorkArea::delete_order(std::string_view, std::string_view) { return false; }
void WorkArea::reindex() {}

rt::Value compile_condition(std::string_view text, WorkArea*) {
    rt::Error e = rt::Error::make(rt::EG_UNSUPPORTED, "COMPILE", "Expression text cannot be compiled yet: " + std::string(text));
    throw e;
}

}  // namespace dbf
