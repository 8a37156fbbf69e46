#include "exchange/mailing/letters/script.h"

#include "exchange/mailing/letters/types.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kn-masters/padbfserver.h"

namespace mailing::letters {

namespace {

void replace_all(std::string& s, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// The name without its padding "_" ("CSPHONE1__" -> "CSPHONE1"), inner "_" kept.
std::string bare(const std::string& name) {
    std::string s = name;
    for (char& c : s)
        if (c == '_') c = ' ';
    s = rt::alltrim(s);
    for (char& c : s)
        if (c == ' ') c = '_';
    return s;
}

std::string expression(const std::string& type, const std::string& source, const std::string& field, int width,
                       int decimals, bool date2) {
    const std::string get = source + "('" + field + "')";
    if (type == "C") return "Padr(" + get + "," + std::to_string(width) + ")";
    if (type == "D") return (date2 ? "Dtoc2(" : "Dtoc(") + get + ")";
    if (type == "L") return "iif(" + get + ",'.T.','.F.')";
    if (type == "N") return "Trans(" + get + ",'" + number_picture(width, decimals) + "')";
    return {};
}

// The letter's own values: fixed expressions.
std::string letter_value(const std::string& name) {
    if (name == "LMNO______") return "Alltrim(Trans(oLetMast:FIELDGET('LmNo'),'99999'))";
    if (name == "LMDATE____") return "Dtoc(oLetMast:FIELDGET('LmDate'))";
    if (name == "LMREMARK__") return "PadR(oLetMast:FIELDGET('LmRemark'),40)";
    if (name == "LMREFNO___") return "PadR(mLmRefNo,10)";
    if (name == "LMSENDBY__") return "PadR(mSendBy,25)";
    return {};
}

// Replaces each placeholder that begins with `start` and is `length`
// characters long by its expression, spliced into the literal; a
// placeholder whose expression is unknown stays as text.
std::string splice(const std::string& text, const std::string& start, size_t length,
                   const std::function<std::string(const std::string&)>& expression_of) {
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(start); at != std::string::npos; at = text.find(start, from)) {
        out.append(text, from, at - from);
        const std::string holder = text.substr(at, length);
        // A placeholder runs over no line end and holds no literal's end.
        const bool whole = holder.size() == length && holder.find_first_of("\"\r\n") == std::string::npos;
        const std::string e = whole ? expression_of(holder) : std::string();
        if (e.empty()) {
            out += start;
            from = at + start.size();
            continue;
        }
        out += "\"+" + e + "+\"";
        from = at + length;
    }
    out.append(text, from, std::string::npos);
    return out;
}

}  // namespace

const std::vector<ClientField>& client_fields() {
    static const std::vector<ClientField> fields = {
        {"LMNO______", "N", 5, 0},    {"LMDATE____", "D", 8, 0},    {"LMREMARK__", "C", 40, 0},
        {"LMREFNO___", "C", 10, 0},   {"CSCD______", "C", 5, 0},    {"CSPNAME___", "C", 40, 0},
        {"CSADDR1___", "C", 35, 0},   {"CSADDR2___", "C", 35, 0},   {"CSADDR3___", "C", 35, 0},
        {"CSPLNAME__", "C", 20, 0},   {"CSPIN_____", "C", 10, 0},   {"CSPHONE1__", "C", 20, 0},
    };
    return fields;
}

const std::vector<std::string>& client_prompts() {
    static const std::vector<std::string> prompts = {
        "Letter No       ", "Letter Date     ", "Letter Remark   ", "Letter Ref.No   ",
        "Party Code      ", "Party Name      ", "Party Address 1 ", "Party Address 2 ",
        "Party Address 3 ", "Party Station   ", "Party PinCode   ", "Party Phone (O) ",
    };
    return prompts;
}

std::string number_picture(int width, int decimals) {
    if (width <= 0) return {};
    if (decimals <= 0) return std::string(static_cast<size_t>(width), '9');
    const int whole = std::max(0, width - decimals - 1);
    return std::string(static_cast<size_t>(whole), '9') + "." + std::string(static_cast<size_t>(decimals), '9');
}

std::string GETNEWVER(const std::string& field, const std::string& prefix, const std::vector<ClientField>& clients) {
    if (prefix != "CL" && prefix != "CS") {
        // A parameter of the letter type named by the prefix.
        if (!tables::plain_field_name(field)) return {};
        for (const Parameter& p : parameters(prefix)) {
            if (rt::upper(p.field) != rt::upper(rt::alltrim(field))) continue;
            if (!tables::plain_field_name(p.field)) return {};
            return expression(p.type, "DATAFILE:FIELDGET", p.field, p.width, p.decimals, true);
        }
        return {};
    }
    for (const ClientField& c : clients) {
        if (c.name != field) continue;
        const std::string name = bare(c.name);
        if (!tables::plain_field_name(name)) return {};
        return expression(c.type, "oName:fieldget", name, c.width, c.decimals, false);
    }
    return {};
}

std::string GETCODESTR(const std::string& template_text, const std::string& code,
                       const std::vector<ClientField>& clients) {
    std::string s = template_text;
    // 1. Soft line ends of memo texts are line ends; every line is ended,
    // and a line end is CR LF whichever of them the text used.
    for (char& c : s)
        if (static_cast<unsigned char>(c) == 141) c = '\r';
    {
        std::string lines;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '\r' || s[i] == '\n') {
                lines += "\r\n";
                if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
            } else {
                lines += s[i];
            }
        }
        s = lines + "\r\n";
    }
    // 2. A double quote prints as an apostrophe, an apostrophe as itself,
    // each in a literal of its own: no text ends its literal.
    for (char& c : s)
        if (c == '"') c = '\'';
    replace_all(s, "'", "\"+\"'\"+\"");
    // 3. The printer codes.
    for (const char* attribute : {"EXP", "EXP_OFF", "COMPRESS", "COMP_OFF", "UL", "UL_OFF"})
        replace_all(s, std::string("&_") + attribute + "_&", std::string("\"+oFONT:") + attribute + "+\"");
    // 4. The type's parameters, 7 characters: "&_", the field, "_&".
    s = splice(s, "&_F", 7, [&](const std::string& holder) { return GETNEWVER(holder.substr(2, 3), code, clients); });
    // 5. The party's and the letter's details, 16 characters.
    s = splice(s, "&_CS", 16, [&](const std::string& holder) {
        const std::string name = holder.substr(4, 10);
        const std::string own = letter_value(name);
        return own.empty() ? GETNEWVER(name, kClientPrefix, clients) : own;
    });
    // 6. One code block a line, and one more after the last line end.
    std::string script;
    size_t from = 0;
    for (size_t at = s.find("\r\n"); at != std::string::npos; at = s.find("\r\n", from)) {
        script += "{|| oTBR:Qout(\"" + s.substr(from, at - from) + "\")}\r\n";
        from = at + 2;
    }
    script += "{|| oTBR:Qout(\"" + s.substr(from) + "\")}\r\n";
    // 7. The empty literals at the ends of an argument go.
    replace_all(script, "(\"\"+", "(");
    replace_all(script, "+\"\")", ")");
    replace_all(script, "oTBR:Qout(\"\")", "oTBR:Qout()");
    return script;
}

}  // namespace mailing::letters
