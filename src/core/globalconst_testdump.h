// Test helper for the settings objects' defaults: every setting of an object
// as one line of text, and a recorded table of such lines to compare with.
//
// A value's text: "U" (NIL), ".T." / ".F.", "N 24" (whole number),
// "F 0.01 2" (decimal number and its display decimals), "C \"Batch \""
// (text; bytes outside printable ASCII, '"' and '\' escaped as \xHH),
// "D empty" / "D today" / "D 20140401", "A 0 #2" (array: size and identity),
// "O COLOR 222 181 139 #1" / "O APPLICATIONID #3" (object: class, colour
// values and identity). Identities number the arrays and objects of one
// dump by first appearance, so that settings sharing one object show it.
//
// A recorded table: "# ..." comments, then sections "[NAME]", each line
// "SETTING TEXT". The first section names every setting; a later section
// names only the settings whose value differs from the first's.
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/values.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"

namespace settest_dump {

class ValueText {
public:
    std::string operator()(const rt::Value& v) {
        switch (v.kind()) {
            case rt::Kind::Nil: return "U";
            case rt::Kind::Logical: return v.logical_value() ? ".T." : ".F.";
            case rt::Kind::Long: return "N " + std::to_string(v.long_value());
            case rt::Kind::Float: {
                char buf[64];
                auto r = std::to_chars(buf, buf + sizeof buf, v.float_value());
                return "F " + std::string(buf, r.ptr) + " " + std::to_string(v.decimals());
            }
            case rt::Kind::String: return "C " + quoted(v.string_value());
            case rt::Kind::Date: {
                int32_t d = v.date_value();
                if (d == 0) return "D empty";
                if (d == rt::today()) return "D today";
                rt::Ymd ymd = rt::day_to_ymd(d);
                return "D " + std::to_string(ymd.year * 10000 + ymd.month * 100 + ymd.day);
            }
            case rt::Kind::Array: return "A " + std::to_string(v.array_value().size()) + " " + id(v.array_value().rep());
            case rt::Kind::Object: {
                rt::Object* o = v.object_value();
                std::string out = "O " + std::string(o->class_name().name());
                if (auto* c = dynamic_cast<gui::COLOR*>(o))
                    out += " " + std::to_string(c->RED()) + " " + std::to_string(c->GREEN()) + " " +
                           std::to_string(c->BLUE());
                return out + " " + id(o);
            }
            default: return "? " + v.to_text();
        }
    }

    static std::string quoted(std::string_view s) {
        std::string out = "\"";
        for (unsigned char c : s) {
            if (c >= 32 && c < 127 && c != '"' && c != '\\') {
                out += static_cast<char>(c);
            } else {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\x%02X", c);
                out += buf;
            }
        }
        return out + "\"";
    }

private:
    std::string id(const void* p) {
        auto it = ids_.emplace(p, ids_.size() + 1).first;
        return "#" + std::to_string(it->second);
    }
    std::map<const void*, size_t> ids_;
};

// Every setting (instance variable) of an object in declaration order.
inline std::vector<std::pair<std::string, std::string>> dump(const rt::Object& o) {
    std::vector<std::pair<std::string, std::string>> out;
    ValueText text;
    for (rt::Symbol name : o.rt_class().ivar_names())
        out.emplace_back(std::string(name.name()), text(rt::access(const_cast<rt::Object&>(o), name)));
    return out;
}

// A recorded table: its sections in file order, each setting to its text.
struct Recorded {
    std::vector<std::string> sections;
    std::map<std::string, std::map<std::string, std::string>> lines;
};

inline Recorded read_recorded(const std::string& path) {
    Recorded r;
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::string line, section;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            section = line.substr(1, line.find(']') - 1);
            r.sections.push_back(section);
            continue;
        }
        size_t sp = line.find(' ');
        r.lines[section][line.substr(0, sp)] = sp == std::string::npos ? std::string() : line.substr(sp + 1);
    }
    return r;
}

// Compares a dump with section `name` of a recorded table (the first
// section's lines where the section names none). Every setting of the dump
// must be recorded, and nothing else.
inline void expect_recorded(const Recorded& r, const std::string& name,
                            const std::vector<std::pair<std::string, std::string>>& got) {
    ASSERT_FALSE(r.sections.empty());
    const auto& base = r.lines.at(r.sections.front());
    auto own = r.lines.find(name);
    ASSERT_NE(own, r.lines.end()) << "no section " << name;
    EXPECT_EQ(got.size(), base.size()) << name << ": the recorded table names another number of settings";
    for (const auto& [setting, text] : got) {
        auto it = own->second.find(setting);
        if (it == own->second.end()) it = base.find(setting);
        if (it == base.end()) {
            ADD_FAILURE() << name << ": " << setting << " is not recorded";
            continue;
        }
        EXPECT_EQ(text, it->second) << name << ": " << setting;
    }
}

// Writes a dump as a section (all lines, or those differing from `base`).
inline std::string section_text(const std::string& name, const std::vector<std::pair<std::string, std::string>>& got,
                                const std::vector<std::pair<std::string, std::string>>* base = nullptr) {
    std::ostringstream out;
    out << "[" << name << "]\n";
    for (size_t i = 0; i < got.size(); ++i)
        if (!base || (*base)[i] != got[i]) out << got[i].first << " " << got[i].second << "\n";
    return out.str();
}

}  // namespace settest_dump
