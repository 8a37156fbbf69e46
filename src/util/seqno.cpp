#include "util/seqno.h"

#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/text.h"
#include "util/args.h"
#include "util/context.h"
#include "util/names.msg.h"
#include "util/names.setting.h"

namespace {

struct Names {
    rt::Symbol suspend{names::util::msg::SUSPENDNOTIFICATION()}, reset{names::util::msg::RESETNOTIFICATION()},
        filter{names::util::msg::FILTER()}, filter_usual{names::util::msg::FILTERUSUAL()},
        set_filter{names::util::msg::SETFILTER()}, clear_filter{names::util::msg::CLEARFILTER()},
        indexord{names::util::msg::INDEXORD()}, set_order{names::util::msg::SETORDER()},
        gobottom{names::util::msg::GOBOTTOM()}, seek{names::util::msg::SEEK()}, recno{names::util::msg::RECNO()},
        go_to{names::util::msg::GOTO()}, children{names::util::msg::RELATIONCHILDREN()},
        owner{names::util::msg::OWNER()}, caption{names::util::msg::CAPTION()},
        isappendmode{names::util::msg::ISAPPENDMODE()}, appendrecord{names::util::msg::APPENDRECORD()},
        startfy{names::util::setting::STARTFY()}, endfy{names::util::setting::ENDFY()},
        hyperlabel{names::util::msg::HYPERLABEL()};
};

const Names& seq_names() {
    static const Names n;
    return n;
}

// A property of an object, whether the class offers it as an access or as a
// method without arguments.
rt::Value get(const rt::Value& target, rt::Symbol name) {
    rt::Object* o = target.is_object() ? target.object_value() : nullptr;
    if (o && !rt::is_access(*o, name) && rt::is_method(*o, name)) return rt::send(*o, name);
    return rt::access(target, name);
}

// Goes to a record: through the RECNO assign, or the GOTO method.
void go_record(const rt::Value& server, const rt::Value& recno) {
    rt::Object* o = server.object_value();
    if (rt::is_assign(*o, seq_names().recno)) rt::assign(*o, seq_names().recno, recno);
    else rt::send(*o, seq_names().go_to, {recno});
}

rt::Object& server_arg(const rt::Value& server, const char* fn) {
    if (!server.is_object() || !server.object_value()) {
        rt::Error e = rt::Error::arg(fn, {server}, "Argument error: a data server expected");
        throw e;
    }
    return *server.object_value();
}

// Runs the restoring step whether or not the work raised an error.
template <class Work, class Restore>
auto guarded(Work work, Restore restore) {
    try {
        auto r = work();
        restore();
        return r;
    } catch (...) {
        restore();
        throw;
    }
}

}  // namespace

rt::Value GENSEQNO(const rt::Value& server, const rt::Value& rule, const rt::Value& order, const rt::Value& filter) {
    if (rule.is_empty()) return rt::Value();
    rt::Object& s = server_arg(server, "GENSEQNO");
    const Names& n = seq_names();
    rt::send(s, n.suspend);
    rt::Value old_filter = get(server, n.filter);
    rt::Value old_recno = get(server, n.recno);
    rt::Value old_order = get(server, n.indexord);

    rt::Value result = guarded(
        [&] {
            if (!filter.is_nil()) rt::send(s, n.set_filter, {filter});
            else rt::send(s, n.clear_filter);
            if (!order.is_nil()) rt::send(s, n.set_order, {order});
            rt::send(s, n.gobottom);
            if (rule.is_block()) return rt::eval(rule, {server});
            return rt::add(rt::macro(rule.as_string("GENSEQNO")), rt::Value(1));
        },
        [&] {
            if (old_filter.is_string() && !old_filter.is_empty()) rt::send(s, n.set_filter, {old_filter});
            else rt::send(s, n.clear_filter);
            rt::send(s, n.set_order, {old_order});
            go_record(server, old_recno);
            rt::send(s, n.reset);
        });
    if (result.is_number() && result.number_value() < 1) return rt::Value(1);
    return result;
}

std::string NEXTISNO(const rt::Value& key) {
    std::string k(util::text_arg(key, "NEXTISNO"));
    int carry = 1;
    for (size_t i = k.size(); i-- > 0;) {
        int c = static_cast<unsigned char>(k[i]);
        if (c < 128) c = 128;
        else c += carry;
        carry = 0;
        if (c > 254) {
            c = 128;
            carry = 1;
        }
        k[i] = static_cast<char>(c);
    }
    return k;
}

bool UNIQUECHECKNEW(const rt::Value& value, const rt::Value& control, const rt::Value& server,
                    const rt::Value& order, const rt::Value& show) {
    const Names& n = seq_names();
    const bool show_messages = util::flag_arg(show, false, "UNIQUECHECKNEW");
    auto caption = [&] {
        std::string t = rt::string_or_text(get(control, n.caption));
        if (t.find_first_not_of(' ') != std::string::npos) return t;
        // An edit has no caption of its own on screen: its label's.
        rt::Object* o = control.is_object() ? control.object_value() : nullptr;
        if (!o || !(rt::is_access(*o, n.hyperlabel) || rt::is_method(*o, n.hyperlabel))) return t;
        rt::Value label = get(control, n.hyperlabel);
        rt::Object* l = label.is_object() ? label.object_value() : nullptr;
        if (!l || !(rt::is_access(*l, n.caption) || rt::is_method(*l, n.caption))) return t;
        return rt::string_or_text(get(label, n.caption));
    };
    auto owner = [&] { return get(control, n.owner); };
    if (value.is_empty()) {
        if (show_messages) util::error_box("Empty " + caption() + "\r\n" + " Not Allowed", owner());
        return false;
    }

    rt::Object& s = server_arg(server, "UNIQUECHECKNEW");
    rt::send(s, n.suspend);
    std::vector<std::pair<rt::Value, rt::Value>> children;  // {child, its record}
    rt::Value list = rt::is_access(s, n.children) || rt::is_method(s, n.children) ? get(server, n.children) : rt::Value();
    if (list.is_array()) {
        for (const rt::Value& child : list.array_value()) {
            if (!child.is_object()) continue;
            rt::send(child, n.suspend);
            children.emplace_back(child, get(child, n.recno));
        }
    }
    // The filter as the data-server base keeps it; a library server has only its text.
    rt::Value kept = rt::is_access(s, n.filter_usual) || rt::is_method(s, n.filter_usual) ? get(server, n.filter_usual)
                                                                                          : get(server, n.filter);
    rt::Value old_recno = get(server, n.recno);
    rt::Value old_order = get(server, n.indexord);
    const bool kept_empty_text = kept.is_string() && kept.string_value().empty();

    return guarded(
        [&] {
            if (!kept_empty_text) rt::send(s, n.clear_filter);
            if (!order.is_nil()) rt::send(s, n.set_order, {order});
            if (!rt::is_true(rt::send(s, n.seek, {value}))) return true;
            rt::Value form = owner();
            bool appending = rt::is_true(get(form, n.isappendmode)) && rt::is_true(get(form, n.appendrecord));
            if (appending || !rt::equal(get(server, n.recno), old_recno)) {
                if (show_messages) util::error_box("Duplicate " + caption() + "\r\n" + "Not Allowed", form);
                return false;
            }
            return true;
        },
        [&] {
            if (!kept.is_empty()) rt::send(s, n.set_filter, {kept});
            rt::send(s, n.set_order, {old_order});
            go_record(server, old_recno);
            rt::send(s, n.reset);
            for (auto& [child, recno] : children) {
                rt::send(child, n.reset);
                go_record(child, recno);
            }
        });
}

bool CHECKCODE(const rt::Value& server, const rt::Value& order, const rt::Value& value, const rt::Value& stay) {
    const Names& n = seq_names();
    rt::Object& s = server_arg(server, "CHECKCODE");
    rt::Value old_order = get(server, n.indexord);
    rt::Value old_recno = get(server, n.recno);
    rt::send(s, n.set_order, {order});
    bool found = rt::is_true(rt::send(s, n.seek, {value}));
    rt::send(s, n.set_order, {old_order});
    if (!(found && util::flag_arg(stay, false, "CHECKCODE"))) go_record(server, old_recno);
    return found;
}

bool VALIDDATE(const rt::Value& date) {
    int32_t d = date.is_date() ? date.date_value() : 0;
    rt::Value start = util::setting_of(GOGLOBALCONST, seq_names().startfy, rt::Value());
    rt::Value end = util::setting_of(GOGLOBALCONST, seq_names().endfy, rt::Value());
    if (d != 0 && start.is_date() && end.is_date() && d >= start.date_value() && d <= end.date_value()) return true;
    util::error_box("Invalid Date. Date out of financial year.");
    return false;
}

bool CANCELED(const rt::Value& status, const rt::Value& message) {
    std::string s = rt::upper_ascii(rt::trim_view(util::text_arg(status, "CANCELED")));
    if (s != "CANCL") return false;
    if (message.is_string() && !message.string_value().empty()) util::error_box(std::string(message.string_value()));
    return true;
}

std::string EAN13(const rt::Value& code) {
    static const char* const kPatterns[10] = {"AAAAAACCCCCC", "AABABBCCCCCC", "AABBABCCCCCC", "AABBBACCCCCC",
                                              "ABAABBCCCCCC", "ABBAABCCCCCC", "ABBBAACCCCCC", "ABABABCCCCCC",
                                              "ABABBACCCCCC", "ABBABACCCCCC"};
    std::string c(rt::trim_view(util::text_arg(code, "EAN13")));
    if (c.size() > 12) c.resize(12);
    auto digit = [](char ch) { return ch >= '0' && ch <= '9' ? ch - '0' : 0; };

    int sum = 0;
    int weight = 3;
    for (size_t i = c.size(); i-- > 0;) {
        sum += digit(c[i]) * weight;
        weight = weight == 3 ? 1 : 3;
    }
    const int check = sum % 10 == 0 ? 0 : 10 - sum % 10;
    const int first = c.empty() ? 0 : digit(c[0]);
    const char* pattern = kPatterns[first];

    std::string symbols = c.size() > 1 ? c.substr(1) : std::string();
    symbols += static_cast<char>('0' + check);
    std::string out;
    for (size_t i = 0; i < symbols.size() && i < 12; ++i) {
        const int ch = static_cast<unsigned char>(symbols[i]);
        switch (pattern[i]) {
            case 'A': out += static_cast<char>(ch + 17); break;
            case 'B': out += static_cast<char>(ch + 33); break;
            default: out += static_cast<char>(ch); break;
        }
        if (i == 0) out.insert(out.begin(), static_cast<char>(33 + first));
        if (i == 5) out += '|';
        if (i == 11) out += ']';
    }
    return out;
}
