// What the tests of the accounts tables share: an empty company folder as
// the default folder, the settings objects of a first-edition company with
// the application object, tables opened by class name, old-layout files
// written directly, and rows read back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/appid.h"
#include "core/dbfserver.h"
#include "core/testkit.h"
#include "platform/dbf/table.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/register.h"

namespace accounts_test {

using rt::Value;

class TableTest : public testkit::CoreFixture {
protected:
    testkit::TempDir dir;
    rt::Ref<APPLICATIONID> app;

    void SetUp() override {
        tables::register_classes();
        rt::settings().default_dir = dir.win();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        app = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
        app->CVERSION = Value("VRQ 14.1");
        app->YOMFLAG = Value(false);
        rt::assign(GOGLOBALCONST, "APPID"_sym, Value(app));
    }

    // Nothing went wrong unnoticed: no box shown, no runtime error.
    void TearDown() override {
        for (const testkit::Shown& b : ui.shown) ADD_FAILURE() << b.kind << ": " << b.text;
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        testkit::CoreFixture::TearDown();
    }

    // The global settings' series lists and the edition of the program.
    void series_lists(const std::string& transactions, const std::string& returns) {
        rt::assign(GOGLOBALCONST, "TRANSERIES"_sym, Value(transactions));
        rt::assign(GOGLOBALCONST, "TRANRETSR"_sym, Value(returns));
    }
    void second_edition() { app->CVERSION = Value("C 14.1"); }

    // A server of the class; how: TRUE opens it, 2 with the structure check
    // (creating or upgrading the file), FALSE leaves it closed.
    static rt::Ref<DBFSERVER> open(const char* cls, Value how = Value(2)) {
        return rt::ref_cast<DBFSERVER>(
            rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), how}));
    }
    // Appends a row of {field, value} pairs.
    static void add(DBFSERVER& s, std::initializer_list<std::pair<const char*, Value>> fields) {
        ASSERT_TRUE(s.APPEND(Value()));
        for (auto& [f, v] : fields) s.put(rt::Symbol(f), v);
        s.COMMITANDUNLOCK();
    }
    // Changes fields of the current row under its lock.
    static void edit(DBFSERVER& s, std::initializer_list<std::pair<const char*, Value>> fields) {
        ASSERT_TRUE(s.RECLOCK(Value()));
        for (auto& [f, v] : fields) s.put(rt::Symbol(f), v);
        s.COMMITANDUNLOCK();
    }
    static std::string text(DBFSERVER& s, const char* field) { return rt::string_or_empty(s.get(rt::Symbol(field))); }
    static double number(DBFSERVER& s, const char* field) { return s.get(rt::Symbol(field)).number_value(); }
    // A value as the tests compare it: texts as stored, numbers and dates
    // trimmed (numbers with the decimals of their field, dates as yyyymmdd).
    static std::string shown(const Value& v) {
        if (v.is_string()) return rt::string_or_empty(v);
        if (v.is_number()) return rt::alltrim(rt::str(v));
        if (v.is_date()) return rt::alltrim(rt::dtos(v.date_value()));
        if (v.is_logical()) return v.logical_value() ? "T" : "F";
        return std::string();
    }
    // One field of every row in natural order, joined by "|".
    static std::string column(DBFSERVER& s, const char* field) {
        s.lib_setorder(Value(0));
        s.go_top();
        std::string out;
        while (!s.eof()) {
            if (!out.empty()) out += "|";
            out += shown(s.get(rt::Symbol(field)));
            s.skip(1);
        }
        return out;
    }

    // An old-layout table written directly: its columns and its rows, each
    // a list of {column, value} pairs.
    using Row = std::vector<std::pair<std::string, Value>>;
    void old_table(const std::string& name, const std::vector<dbf::FieldDef>& fields, const std::vector<Row>& rows) {
        const std::string path = dir.file(name);
        dbf::Table::create(path, fields);
        auto t = dbf::Table::open(path, false, false);
        std::string buf(t->record_length(), ' ');
        for (const Row& r : rows) {
            t->blank_record(buf.data());
            for (const auto& [f, v] : r) {
                size_t pos = t->field_pos(f);
                ASSERT_NE(pos, 0u) << f;
                t->put(buf.data(), pos - 1, v);
            }
            t->append_record(buf.data());
        }
        t->commit();
        t->close();
    }
    // The column definition of a field as the table's class declares it.
    static dbf::FieldDef declared(const char* cls, const char* field) {
        auto s = open(cls, Value(false));
        for (const Value& r : s->FIELDDESCSTRUCT()) {
            rt::Array row = r.array_value();
            if (rt::string_or_empty(row.get(1)) == field)
                return {field, rt::string_or_empty(row.get(2))[0], static_cast<int>(row.get(3).as_int()),
                        static_cast<int>(row.get(4).as_int())};
        }
        ADD_FAILURE() << field << " is not declared by " << cls;
        return {};
    }
    // Every declared column of the class, with the named ones replaced.
    static std::vector<dbf::FieldDef> layout(const char* cls, std::vector<dbf::FieldDef> changed = {},
                                             std::vector<std::string> dropped = {}) {
        std::vector<dbf::FieldDef> out;
        auto s = open(cls, Value(false));
        for (const Value& r : s->FIELDDESCSTRUCT()) {
            rt::Array row = r.array_value();
            std::string name = rt::string_or_empty(row.get(1));
            if (std::find(dropped.begin(), dropped.end(), name) != dropped.end()) continue;
            dbf::FieldDef f{name, rt::string_or_empty(row.get(2))[0], static_cast<int>(row.get(3).as_int()),
                            static_cast<int>(row.get(4).as_int())};
            for (const dbf::FieldDef& c : changed)
                if (c.name == name) f = c;
            out.push_back(f);
        }
        return out;
    }
};

}  // namespace accounts_test
