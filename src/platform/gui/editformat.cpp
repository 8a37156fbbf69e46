#include "platform/gui/editformat.h"

#include <cctype>

#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"

namespace gui {

namespace {

rt::Value read(rt::Object& o, const rt::Symbol& name) {
    if (!rt::is_access(o, name)) return rt::Value();
    return rt::access(o, name);
}

// The function letters of a picture ("@R! 99:99" gives "R!") and its template.
void split_picture(const std::string& pic, std::string& functions, std::string& tmpl) {
    functions.clear();
    tmpl.clear();
    if (pic.empty() || pic[0] != '@') {
        tmpl = pic;
        return;
    }
    size_t sp = pic.find(' ');
    functions = pic.substr(1, sp == std::string::npos ? std::string::npos : sp - 1);
    if (sp != std::string::npos) tmpl = pic.substr(sp + 1);
    for (char& c : functions) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool template_char(char c) {
    switch (c) {
        case 'A': case 'N': case 'X': case '9': case '#': case 'L': case 'Y': case '!':
        case 'a': case 'n': case 'x': case 'l': case 'y': return true;
        default: return false;
    }
}

}  // namespace

EditFormat edit_format_of(const rt::Value& fieldspec, const std::string& picture, const rt::Value& current) {
    EditFormat f;
    if (fieldspec.is_object()) {
        rt::Object& fs = *fieldspec.object_value();
        rt::Value t = read(fs, "VALTYPE"_sym);
        if (t.is_string() && !t.string_value().empty())
            f.type = static_cast<char>(std::toupper(static_cast<unsigned char>(t.string_value()[0])));
        rt::Value len = read(fs, "LENGTH"_sym);
        if (len.is_number()) f.length = static_cast<int>(len.as_long());
        rt::Value dec = read(fs, "DECIMALS"_sym);
        if (dec.is_number()) f.decimals = static_cast<int>(dec.as_long());
        rt::Value pic = read(fs, "PICTURE"_sym);
        if (pic.is_string()) f.picture = std::string(pic.string_value());
    }
    if (!picture.empty()) f.picture = picture;
    if (f.type == 'F' || f.type == 'I' || f.type == 'Y' || f.type == 'B') f.type = 'N';
    if (f.type == 'M') f.type = 'C';
    if (!f.type) {
        if (current.is_number()) {
            f.type = 'N';
            f.decimals = current.decimals();
        } else if (current.is_date()) {
            f.type = 'D';
        } else if (current.is_logical()) {
            f.type = 'L';
        } else {
            f.type = 'C';
        }
    }
    return f;
}

std::string format_for_edit(const rt::Value& v, const EditFormat& f) {
    if (v.is_nil()) return {};
    if (!f.picture.empty()) {
        try {
            return rt::transform(v, f.picture);
        } catch (const rt::Error&) {
            // A picture that does not fit the value: fall back to the type.
        }
    }
    if (v.is_number()) {
        if (f.length > 0) return rt::str(v, f.length, f.decimals);
        return std::string(rt::trim_view(rt::str(v)));
    }
    if (v.is_date()) return rt::dtoc(v.date_value());
    if (v.is_logical()) return v.logical_value() ? "T" : "F";
    if (v.is_string()) return std::string(v.string_value());
    return v.to_text();
}

rt::Value parse_from_edit(std::string_view text, const EditFormat& f) {
    std::string functions, tmpl;
    split_picture(f.picture, functions, tmpl);
    std::string t(text);
    switch (f.type) {
        case 'N': {
            std::string digits;
            for (char c : t)
                if (c != ',' && c != '%') digits += c;
            rt::Value n = rt::val(rt::trim_view(digits));
            double x = n.is_number() ? n.number_value() : 0.0;
            if (f.decimals > 0 || n.is_float()) return rt::Value::number(x, f.decimals, f.length);
            if (n.is_long()) return n;
            return rt::Value::number(x, 0, f.length);
        }
        case 'D': return rt::Value::date(rt::ctod(rt::trim_view(t)));
        case 'L': {
            std::string_view s = rt::trim_view(t);
            char c = s.empty() ? 'F' : static_cast<char>(std::toupper(static_cast<unsigned char>(s[0] == '.' && s.size() > 1 ? s[1] : s[0])));
            return rt::Value(c == 'T' || c == 'Y');
        }
        default: {
            if (functions.find('R') != std::string::npos && !tmpl.empty() && t.size() == tmpl.size()) {
                // Literals that the picture inserted are not part of the value.
                std::string raw;
                for (size_t i = 0; i < t.size(); ++i)
                    if (template_char(tmpl[i])) raw += t[i];
                return rt::Value(raw);
            }
            return rt::Value(t);
        }
    }
}

uint32_t accept_char(uint32_t ch, const EditFormat& f) {
    if (ch < 32) return 0;
    std::string functions, tmpl;
    split_picture(f.picture, functions, tmpl);
    bool upper = functions.find('!') != std::string::npos;
    if (!tmpl.empty() && tmpl.find_first_not_of('!') == std::string::npos) upper = true;
    switch (f.type) {
        case 'N':
            if ((ch >= '0' && ch <= '9') || ch == '-' || ch == '.' || ch == ',' || ch == ' ' || ch == '+') return ch;
            return 0;
        case 'D':
            if ((ch >= '0' && ch <= '9') || ch == '/' || ch == '-' || ch == '.' || ch == ' ') return ch;
            return 0;
        default:
            if (upper && ch >= 'a' && ch <= 'z') return ch - 32;
            return ch;
    }
}

}  // namespace gui
