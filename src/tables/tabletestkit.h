// What the tests of the table groups share: a company folder with the
// settings objects of an edition, tables opened by class, rows written by
// field, and old-layout files to upgrade (written straight through the DBF
// layer, as an older program version left them).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/testkit.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/register.h"
#include "tables/testkit.h"
#include "util/context.h"

namespace tabletest {

using rt::Value;

// One field of a row: {field name, value}. In an old-layout file a cell
// {kDeleted, ...} marks the record deleted.
using Cell = std::pair<const char*, Value>;
using Row = std::vector<Cell>;
inline constexpr const char* kDeleted = "*DELETED";

// The same helper as the first kit's, so that files of both kits batched
// together call one function.
using tablestest::date;

class TableFixture : public testkit::CoreFixture {
protected:
    testkit::TempDir dir;

    // The edition whose system settings the test runs with.
    virtual const char* edition() const { return "KN"; }

    void SetUp() override {
        tables::register_classes();
        rt::settings().default_dir = dir.win();
        GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value(edition())}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    }

    static void set_sys(const char* name, const Value& v) { rt::assign(GOSYSCONST, rt::Symbol(name), v); }
    static void set_global(const char* name, const Value& v) { rt::assign(GOGLOBALCONST, rt::Symbol(name), v); }

    // A table of the class, opened with the structure check (created or
    // upgraded first) unless `how` says otherwise.
    static rt::Ref<DBFSERVER> open(const char* cls, const Value& how = Value(2), const Value& file = Value()) {
        return rt::ref_cast<DBFSERVER>(
            rt::create(rt::Symbol(cls), {file, Value(), Value(), Value(), Value(), Value(), Value(), how}));
    }

    // Appends a row to an open table.
    static void add(DBFSERVER& t, const Row& row) {
        ASSERT_TRUE(t.APPEND(Value()));
        for (const Cell& c : row) t.put(rt::Symbol(c.first), c.second);
        t.COMMITANDUNLOCK();
    }

    // A table file of an older layout in the company folder, with rows.
    void old_file(const std::string& name, const std::vector<dbf::FieldDef>& fields, const std::vector<Row>& rows) {
        const std::string path = dir.file(name);
        dbf::Table::create(path, fields);
        auto a = dbf::WorkArea::open(path, dbf::OpenOptions{false, false, false, "OLDLAYOUT"});
        for (const Row& row : rows) {
            ASSERT_TRUE(a->append());
            for (const Cell& c : row) {
                if (std::string(c.first) == kDeleted) {
                    a->delete_record();
                    continue;
                }
                size_t pos = a->field_pos(c.first);
                ASSERT_NE(pos, 0u) << c.first;
                a->put(pos, c.second);
            }
        }
        a->close();
    }

    // The values of one field over the table's rows, in record order; the
    // table keeps its order.
    static std::vector<Value> column(DBFSERVER& t, const char* field) {
        std::vector<Value> out;
        Value order = rt::send(t, "INDEXORD"_sym);
        t.lib_setorder(Value(0));
        t.go_top();
        while (!t.eof()) {
            out.push_back(t.get(rt::Symbol(field)));
            t.skip(1);
        }
        t.lib_setorder(order);
        return out;
    }
    static std::vector<std::string> texts(DBFSERVER& t, const char* field) {
        std::vector<std::string> out;
        for (const Value& v : column(t, field)) out.push_back(rt::rtrim(rt::string_or_empty(v)));
        return out;
    }
    static std::vector<double> numbers(DBFSERVER& t, const char* field) {
        std::vector<double> out;
        for (const Value& v : column(t, field)) out.push_back(v.is_number() ? v.number_value() : -1);
        return out;
    }
};

// A field definition of an old layout.
inline dbf::FieldDef C(const char* name, int len) { return {name, 'C', len, 0}; }
inline dbf::FieldDef N(const char* name, int len, int dec = 0) { return {name, 'N', len, dec}; }
// A numeric column as the field specs with decimals create it (type "F").
inline dbf::FieldDef F(const char* name, int len, int dec) { return {name, 'F', len, dec}; }
inline dbf::FieldDef D(const char* name) { return {name, 'D', 8, 0}; }
inline dbf::FieldDef L(const char* name) { return {name, 'L', 1, 0}; }

}  // namespace tabletest
