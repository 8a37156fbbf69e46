// Shared fixture of the edition constants' tests: the settings store's
// fixture (a scratch company folder that is the default folder, a secret
// store, a recording Ui, the parameter table as it lies on disk) with fresh
// settings objects of both editions.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/globalconst.h"
#include "core/testkit.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "settings/edconst.h"
#include "settings/knconst.h"
#include "settings/knparam.names.h"
#include "settings/paramtable.h"
#include "settings/qxconst.h"
#include "settings/register.h"
#include "settings/store_fixture.h"
#include "settings/sysconst.h"
#include "util/context.h"
#include "util/savefile.h"

namespace edtest {

class EdTest : public settest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        fresh_objects();
    }

    // New settings objects with their first-edition defaults.
    void fresh_objects() {
        GOQXCONST = rt::Value(rt::create("QXCONSTCLASS"_sym));
        GOSYSCONST = rt::Value(rt::create("SYSCONSTCLASS"_sym, {rt::Value("KN")}));
        GOKNCONST = rt::Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = rt::Value(rt::create("GLOBALCONSTCLASS"_sym));
    }

    SYSCONSTCLASS& sys() { return *settings::sys_const(); }
    KNCONSTCLASS& kn() { return *settings::kn_const(); }
    QXCONSTCLASS& qx() { return *settings::qx_const(); }

    static rt::Value date(int y, int m, int d) { return rt::Value::date(rt::ymd_to_day(y, m, d)); }

    // Adds a parameter row holding a value text (stored scrambled), creating
    // the table with its order "PP_FP" when it is missing.
    void add_row(const std::string& code, const std::string& name, const std::string& text,
                 const std::string& fname = "WUCONST.DBF") {
        if (!settings::knparam_exists()) settings::create_knparam(names::KNPARAM::Tag::PP_FP());
        auto t = settings::ParamTable::open();
        ASSERT_TRUE(t->append(fname, code, name, text));
    }
    // The stored text of a setting's first row; nullopt when there is none.
    std::optional<std::string> stored(const std::string& code, const std::string& name) {
        auto t = settings::ParamTable::open();
        if (!t || !t->find(code, name)) return std::nullopt;
        return t->value_text();
    }
    size_t row_count() { return rows().size(); }

    // A saved-value file written byte by byte, one record per value (any
    // number of records), as older programs left constants files.
    void write_saved_file(const std::string& name, const std::vector<rt::Value>& values) {
        std::string out;
        auto u16 = [&](size_t v) {
            out += static_cast<char>(v & 0xFF);
            out += static_cast<char>((v >> 8) & 0xFF);
        };
        auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
        };
        for (size_t i = 0; i < values.size(); ++i) {
            const rt::Value& v = values[i];
            const std::string rec = "ZPARAM" + std::to_string(i + 1);
            auto head = [&](uint8_t code) {
                out += static_cast<char>(code);
                u16(rec.size());
                out += rec;
            };
            switch (v.kind()) {
                case rt::Kind::String: head(7); u16(v.string_value().size()); out += v.string_value(); break;
                case rt::Kind::Long: head(1); u32(static_cast<uint32_t>(v.long_value())); break;
                case rt::Kind::Date: head(2); u32(static_cast<uint32_t>(v.date_value())); break;
                case rt::Kind::Logical: head(8); out += static_cast<char>(v.logical_value() ? 1 : 0); break;
                case rt::Kind::Float: {
                    head(3);
                    double d = v.float_value();
                    uint64_t bits;
                    std::memcpy(&bits, &d, sizeof bits);
                    u32(static_cast<uint32_t>(bits));
                    u32(static_cast<uint32_t>(bits >> 32));
                    u16(0);
                    u16(2);
                    break;
                }
                default: head(0); break;
            }
        }
        out += static_cast<char>(26);
        std::ofstream(dir.file(name), std::ios::binary) << out;
    }
    // The values of a saved-value file in the company folder by record.
    std::vector<rt::Value> saved_values(const std::string& name) {
        std::vector<rt::Value> out;
        for (const rt::Value& pair : RESTOREFILE(rt::Value(dir.win() + name)))
            out.push_back(pair.array_value().get(2));
        return out;
    }
    std::string file_text(const std::string& name) {
        std::ifstream in(dir.file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void write_text(const std::string& name, const std::string& text) {
        std::ofstream(dir.file(name), std::ios::binary) << text;
    }
};

// Element i of a definition row.
inline rt::Value el(const rt::Value& row, size_t i) { return row.array_value().get(i); }

// The row of a group with that name (element 1); NIL when there is none.
inline rt::Value row_named(const rt::Array& rows, const std::string& name) {
    for (const rt::Value& r : rows)
        if (r.is_array() && r.array_value().get(1).is_string() && r.array_value().get(1).string_value() == name)
            return r;
    return rt::Value();
}

}  // namespace edtest
