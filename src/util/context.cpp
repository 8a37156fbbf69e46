#include "util/context.h"

#include <cstdio>

#include "platform/runtime/date.h"
#include "platform/runtime/object.h"

rt::Value GOSYSCONST;
rt::Value GOGLOBALCONST;
rt::Value GOMAINWINDOW;

namespace util {

rt::Value setting_of(const rt::Value& holder, rt::Symbol name, const rt::Value& fallback) {
    if (!holder.is_object() || !holder.object_value()) return fallback;
    rt::Object& o = *holder.object_value();
    if (!rt::is_access(o, name)) return fallback;
    return rt::access(o, name);
}

bool multi_principal() {
    rt::Value v = setting_of(GOSYSCONST, "MULTIPCOMP"_sym, rt::Value(false));
    return v.is_logical() && v.logical_value();
}

int32_t current_date() {
    rt::Value v = setting_of(GOGLOBALCONST, "CURRENTDATE"_sym, rt::Value());
    return v.is_date() ? v.date_value() : rt::today();
}

double epsilon() {
    rt::Value v = setting_of(GOGLOBALCONST, "EPSILON"_sym, rt::Value());
    return v.is_number() ? v.number_value() : 0.01;
}

namespace {

BoxHandler& handler() {
    static BoxHandler h;
    return h;
}

void default_box(const Box& box) {
    rt::Symbol cls = box.kind == BoxKind::Error ? "TBERRORBOX"_sym : box.kind == BoxKind::Info ? "TBINFOBOX"_sym : "TBWARNINGBOX"_sym;
    if (rt::is_class(cls)) {
        rt::Ref<rt::Object> o = box.kind == BoxKind::Error
                                    ? rt::create(cls, {box.owner, rt::Value(box.text)})
                                    : rt::create(cls, {box.owner, rt::Value(box.caption), rt::Value(box.text)});
        rt::send(*o, "SHOW"_sym);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", box.caption.c_str(), box.text.c_str());
}

}  // namespace

BoxHandler set_box_handler(BoxHandler h) {
    BoxHandler prev = std::move(handler());
    handler() = std::move(h);
    return prev;
}

void show_box(const Box& box) {
    if (handler()) handler()(box);
    else default_box(box);
}

void error_box(const std::string& text) { error_box(text, GOMAINWINDOW); }

void error_box(const std::string& text, const rt::Value& owner) {
    show_box(Box{BoxKind::Error, owner, "Error", text});
}

}  // namespace util
