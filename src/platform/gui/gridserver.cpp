/*
 * Adapts a server object to the record and field calls a grid reads through, using one of two
 * classes picked in grid_server_for. An array server is called straight through its C++ class;
 * another object is driven by messages, or by direct row calls where it offers them. Neither
 * adapter keeps a record position of its own, so a move made here moves the server itself. The
 * message path remembers the field layout and the methods it has looked up for as long as the
 * adapter lives.
 */
#include "platform/gui/gridserver.h"

#include <algorithm>

#include "platform/gui/arrayserver.h"
#include "platform/gui/arrayserver.names.h"
#include "platform/gui/names.msg.h"
#include "platform/gui/registry.h"
#include "platform/gui/values.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/rows.h"

namespace gui {

namespace {

class ArrayServerView : public GridServer {
public:
    // The argument must hold a BARRAYSERVER, because the cast result is dereferenced unchecked;
    // grid_server_for tests this first. s_ points into the object that obj_ holds, so the two
    // belong together.
    explicit ArrayServerView(const rt::Value& v) : obj_(v), s_(*dynamic_cast<BARRAYSERVER*>(v.object_value())) {}
    const rt::Value& object() const override { return obj_; }
    int field_count() override { return static_cast<int>(s_.structure().size()); }
    int field_pos(rt::Symbol name) override { return s_.field_index(name); }
    // Positions count from 1 and the structure from 0, so pos 1 reads structure()[0]. Position 0
    // or one past the last field gives a default FieldInfo: type 'C', length 0.
    FieldInfo field_info(int pos) override {
        return pos >= 1 && pos <= field_count() ? s_.structure()[static_cast<size_t>(pos - 1)] : FieldInfo{};
    }
    rt::Value field_get(int pos) override { return s_.field(pos); }
    void field_put(int pos, const rt::Value& v) override { s_.set_field(pos, v); }
    void go_top() override { s_.go_top(); }
    void go_bottom() override { s_.go_bottom(); }
    bool skip(int n) override { return s_.skip(n); }
    void go_to(int recno) override { s_.go_to(recno); }
    int recno() override { return s_.recno(); }
    int rec_count() override { return s_.visible_count(); }
    bool eof() override { return s_.eof(); }
    bool bof() override { return s_.bof(); }
    void commit() override {}

private:
    rt::Value obj_;
    BARRAYSERVER& s_;
};

// Any other server, through the data-server protocol by name. The array
// server answers the whole protocol, so its names are the ones sent here.
class ProtocolServer : public GridServer {
public:
    explicit ProtocolServer(const rt::Value& v) : obj_(v) {
        // The choice between direct calls and messages is made once, here; a server that changed
        // its rows_direct answer later would still be read the way chosen now.
        auto* d = dynamic_cast<rt::DirectRows*>(v.object_value());
        if (d && d->rows_direct()) direct_ = d;
    }
    const rt::Value& object() const override { return obj_; }
    int field_count() override {
        load();
        return static_cast<int>(fields_.size());
    }
    // The loaded columns are searched first, so a name found there never costs a message.
    // Otherwise the server's own FIELDPOS decides if it has one, and an answer that is not a
    // number counts as 0, no such field.
    int field_pos(rt::Symbol name) override {
        load();
        for (size_t i = 0; i < fields_.size(); ++i)
            if (fields_[i].name == name) return static_cast<int>(i + 1);
        // A server may know its fields by other names than the file's
        // columns (its data fields); it tells where they are.
        rt::Object& o = *obj_.object_value();
        if (!name.is_null() && rt::is_method(o, names::gui::BARRAYSERVER::Msg::FIELDPOS())) {
            rt::Value p = rt::send(o, names::gui::BARRAYSERVER::Msg::FIELDPOS(), {rt::Value(name)});
            if (p.is_number()) return static_cast<int>(p.as_long());
        }
        return 0;
    }
    FieldInfo field_info(int pos) override {
        load();
        return pos >= 1 && pos <= static_cast<int>(fields_.size()) ? fields_[static_cast<size_t>(pos - 1)] : FieldInfo{};
    }
    rt::Value field_get(int pos) override {
        // The clamp matters because the parameter is unsigned: -1 would otherwise turn into a huge
        // position.
        if (direct_) return direct_->rows_field(static_cast<size_t>(std::max(pos, 0)));
        // The class's FIELDGET, looked up once: a grid reads many cells.
        rt::Object& o = *obj_.object_value();
        if (!fieldget_) fieldget_ = o.rt_class().find_method(names::gui::BARRAYSERVER::Msg::FIELDGET());
        // When the class has no such method the pointer stays null, and the read goes through the
        // ordinary send, which does its own dispatch.
        if (!fieldget_) return send(names::gui::BARRAYSERVER::Msg::FIELDGET(), {rt::Value(pos)});
        rt::Value arg(pos);
        return (*fieldget_)(o, rt::Args(&arg, 1));
    }
    void field_put(int pos, const rt::Value& v) override {
        send(names::gui::BARRAYSERVER::Msg::FIELDPUT(), {rt::Value(pos), v});
    }
    void go_top() override { send(names::gui::BARRAYSERVER::Msg::GOTOP()); }
    void go_bottom() override { send(names::gui::BARRAYSERVER::Msg::GOBOTTOM()); }
    // A move the server reports as failed (a damaged index, a read error)
    // ends the walk like an end of the rows: the grid does not go on over
    // the record it stayed on.
    bool skip(int n) override {
        if (direct_) {
            if (!direct_->rows_skip(n, quiet_)) return false;
            // The direction picks which end to test: skip(-1) from the first row asks for the
            // beginning, skip(1) from the last asks for the end. A skip of 0 counts as forward.
            return n >= 0 ? !direct_->rows_eof() : !direct_->rows_bof();
        }
        // Looked up once as well: a page down skips row by row.
        rt::Object& o = *obj_.object_value();
        if (!skip_) skip_ = o.rt_class().find_method(names::gui::BARRAYSERVER::Msg::SKIP());
        rt::Value arg(n);
        rt::Value done = skip_ ? (*skip_)(o, rt::Args(&arg, 1)) : send(names::gui::BARRAYSERVER::Msg::SKIP(), {arg});
        // Only a logical FALSE is a failed move. A SKIP that returns nil or some other value falls
        // through to the end tests below.
        if (done.is_logical() && !done.logical_value()) return false;
        return n >= 0 ? !eof() : !bof();
    }
    void go_to(int recno) override {
        // quiet_ travels only with the direct calls; the message in the other branch carries
        // nothing but the record number.
        if (direct_)
            direct_->rows_goto(static_cast<uint32_t>(std::max(recno, 0)), quiet_);
        else
            send(names::gui::BARRAYSERVER::Msg::GOTO(), {rt::Value(recno)});
    }
    int recno() override {
        return direct_ ? static_cast<int>(direct_->rows_recno()) : number(names::gui::BARRAYSERVER::Msg::RECNO());
    }
    int rec_count() override { return number(names::gui::BARRAYSERVER::Msg::RECCOUNT()); }
    bool eof() override {
        return direct_ ? direct_->rows_eof() : reg::truthy(get(names::gui::BARRAYSERVER::Msg::EOF_()));
    }
    bool bof() override {
        return direct_ ? direct_->rows_bof() : reg::truthy(get(names::gui::BARRAYSERVER::Msg::BOF()));
    }
    void commit() override { send(names::gui::BARRAYSERVER::Msg::COMMIT()); }
    // An object without a USED access counts as open, so servers that have no notion of closing
    // can still be read.
    bool open() override {
        rt::Object& o = *obj_.object_value();
        return !rt::is_access(o, ::names::platform_gui::msg::USED()) ||
               reg::truthy(rt::access(o, ::names::platform_gui::msg::USED()));
    }
    // Success is judged by STATUS still being nil after the put. A server without STATUS is taken
    // to have accepted the value unless the put throws, and why is left untouched when the status
    // object has no DESCRIPTION.
    bool try_put(int pos, const rt::Value& v, std::string& why) override {
        // A table server reports a refused write in STATUS (or raises it
        // when no handler takes it).
        rt::Object& o = *obj_.object_value();
        bool status = rt::is_access(o, ::names::platform_gui::msg::STATUS());
        // Cleared first, so that a status left by an earlier operation is not mistaken for a
        // refusal of this write.
        if (status) rt::assign(o, ::names::platform_gui::msg::STATUS(), rt::Value());
        field_put(pos, v);
        rt::Value st = status ? rt::access(o, ::names::platform_gui::msg::STATUS()) : rt::Value();
        if (st.is_nil()) return true;
        if (st.is_object() && rt::is_access(*st.object_value(), ::names::gui::HYPERLABEL::Msg::DESCRIPTION()))
            why = rt::string_or_empty(rt::access(st, ::names::gui::HYPERLABEL::Msg::DESCRIPTION()));
        return false;
    }

private:
    rt::Value send(rt::Symbol m, rt::Args a = {}) { return rt::send(obj_, m, a); }
    // An access or a method without arguments, whichever the class has
    // (looked up once a name, and then called directly).
    rt::Value get(rt::Symbol m) {
        rt::Object& o = *obj_.object_value();
        for (const Entry& k : kinds_)
            if (k.name == m) {
                if (k.getter) return (*k.getter)(o);
                if (k.method) return (*k.method)(o, {});
                break;
            }
        const rt::Class& c = o.rt_class();
        // The search above also ends up here for a name whose entry has no pointers, so this test
        // keeps kinds_ from gaining a duplicate at each such call.
        if (std::none_of(kinds_.begin(), kinds_.end(), [m](const Entry& k) { return k.name == m; })) {
            bool access = rt::is_access(o, m);
            kinds_.push_back({m, access ? c.find_getter(m) : nullptr, access ? nullptr : c.find_method(m)});
        }
        return rt::is_access(o, m) ? rt::access(o, m) : rt::send(o, m);
    }
    // An answer that is not a number becomes 0, so a caller cannot tell a missing count from a
    // real zero.
    int number(rt::Symbol m) {
        rt::Value v = get(m);
        return v.is_number() ? static_cast<int>(v.as_long()) : 0;
    }
    void load() {
        if (loaded_) return;
        // Set before the request, so a server whose DBSTRUCT is not an array is asked once and
        // from then on has no fields.
        loaded_ = true;
        rt::Value st = get(names::gui::BARRAYSERVER::Msg::DBSTRUCT());
        if (!st.is_array()) return;
        for (const rt::Value& row : st.array_value()) {
            if (!row.is_array()) continue;
            rt::Array r = row.array_value();
            FieldInfo f;
            // Each row holds name, type, length and decimals, counted from 1: {"PRATE", "N", 8, 2}
            // becomes type 'N', length 8, decimals 2. Only the first letter of the type is kept,
            // and an empty or missing one leaves the default 'C'.
            f.name = r.get(1).is_nil() ? rt::Symbol() : r.get(1).as_symbol();
            if (r.get(2).is_string() && !r.get(2).string_value().empty()) f.type = r.get(2).string_value()[0];
            f.length = r.get(3).is_number() ? static_cast<int>(r.get(3).as_long()) : 0;
            f.decimals = r.get(4).is_number() ? static_cast<int>(r.get(4).as_long()) : 0;
            fields_.push_back(f);
        }
    }
    rt::Value obj_;
    std::vector<FieldInfo> fields_;
    bool loaded_ = false;
    // At most one of the two pointers is set, since an access takes precedence over a method of
    // the same name.
    struct Entry {
        rt::Symbol name;
        const rt::GetterFn* getter;
        const rt::MethodFn* method;
    };
    std::vector<Entry> kinds_;
    const rt::MethodFn* fieldget_ = nullptr;
    const rt::MethodFn* skip_ = nullptr;
    // Not owned: it points into the object held by obj_. Null means that everything goes by
    // message.
    rt::DirectRows* direct_ = nullptr;
};

}  // namespace

// The array server is tested first because it would also fit the general adapter. A value that is
// not an object gives null, which callers must check before use.
std::unique_ptr<GridServer> grid_server_for(const rt::Value& server) {
    if (!server.is_object()) return nullptr;
    if (dynamic_cast<BARRAYSERVER*>(server.object_value())) return std::make_unique<ArrayServerView>(server);
    return std::make_unique<ProtocolServer>(server);
}

}  // namespace gui
