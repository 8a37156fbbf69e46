// The test kit of the table classes: a company folder with the settings
// objects of the first edition, tables created or opened by class, tables of
// an older layout written by hand for the upgrade hooks, column readers, and
// a main window that records its status-bar texts.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "core/testkit.h"
#include "platform/dbf/table.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/knconst.h"
#include "settings/sysconst.h"
#include "tables/register.h"

namespace tablestest {

using testkit::TempDir;
using testkit::text;

// The status-bar texts the main window was given: "kind:text".
inline std::vector<std::string>& status_log() {
    static std::vector<std::string> log;
    return log;
}

// The commands the main window was sent (other than STATUSMESSAGE).
inline std::vector<std::string>& command_log() {
    static std::vector<std::string> log;
    return log;
}

// A main window that records its status-bar texts and the commands the
// tables send it.
class TESTMAINWINDOW : public rt::Object {
    RT_CLASS(TESTMAINWINDOW)
public:
    rt::Value CREATEUNITMASTER(rt::Args) {
        command_log().push_back("CREATEUNITMASTER");
        return rt::Value();
    }
    rt::Value STATUSMESSAGE(rt::Args a) {
        status_log().push_back(std::to_string(a[1].is_number() ? a[1].as_int() : 0) + ":" + rt::string_or_empty(a[0]));
        return rt::Value();
    }
};

inline const rt::Class& TESTMAINWINDOW::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTMAINWINDOW>("TESTMAINWINDOW")
                                    .creatable()
                                    .method("STATUSMESSAGE", &TESTMAINWINDOW::STATUSMESSAGE)
                                    .method("CREATEUNITMASTER", &TESTMAINWINDOW::CREATEUNITMASTER)
                                    .build();
    return c;
}

inline rt::Value date(int y, int m, int d) { return rt::Value::date(rt::ymd_to_day(y, m, d)); }

// A field value as text: texts trimmed, numbers without blanks, dates as
// yyyymmdd, logicals T/F.
inline std::string shown(const rt::Value& v) {
    if (v.is_string()) return rt::alltrim(v.string_value());
    if (v.is_date()) return rt::alltrim(rt::dtos(v.date_value()));
    if (v.is_logical()) return v.logical_value() ? "T" : "F";
    if (v.is_number()) return rt::alltrim(rt::str(v));
    if (v.is_symbol()) return v.symbol_value().name();
    return v.is_nil() ? "NIL" : "?";
}

class TablesFixture : public testkit::CoreFixture {
protected:
    testkit::TempDir dir;
    rt::Ref<GLOBALCONSTCLASS> global;

    void SetUp() override {
        tables::register_classes();
        TESTMAINWINDOW::static_class();
        rt::settings().default_dir = dir.win();
        GOSYSCONST = rt::Value(rt::create("SYSCONSTCLASS"_sym, {rt::Value("KN")}));
        GOKNCONST = rt::Value(rt::create("KNCONSTCLASS"_sym));
        global = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
        global->BHNOWIDTH = rt::Value(10);
        global->STRATEWIDTH = rt::Value(8);
        global->STQTYWIDTH = rt::Value(5);
        global->PDBOXWIDTH = rt::Value(3);
        global->PR3DECIMAL = rt::Value(2);
        GOGLOBALCONST = rt::Value(global);
        GOMAINWINDOW = rt::Value(rt::create("TESTMAINWINDOW"_sym));
        status_log().clear();
        command_log().clear();
    }

    static void sys(rt::Symbol name, const rt::Value& v) { rt::assign(GOSYSCONST, name, v); }
    static void kn(rt::Symbol name, const rt::Value& v) { rt::assign(GOKNCONST, name, v); }

    // A server of the class: opened (TRUE), not opened (FALSE) or opened
    // with the structure check (2), shared unless asked otherwise.
    static rt::Ref<DBFSERVER> open(const char* cls, rt::Value mode = rt::Value(true), rt::Value order = {}) {
        return rt::ref_cast<DBFSERVER>(rt::create(rt::Symbol(cls), {rt::Value(), rt::Value(), rt::Value(), rt::Value(),
                                                                    order, rt::Value(), rt::Value(), mode}));
    }
    // Creates the table (or upgrades an older one) and closes it again.
    static void check(const char* cls) { open(cls, rt::Value(2))->CLOSE(); }

    // A table of the layout given ({"NAME C 10 0", ...}) with the rows given,
    // each a list of {field, value}: an older layout for an upgrade hook.
    void old_table(const std::string& file, std::initializer_list<const char*> layout,
                   std::initializer_list<std::vector<std::pair<const char*, rt::Value>>> rows = {}) {
        rt::Array structure;
        for (const char* col : layout) {
            char name[32], type[4];
            int len = 0, dec = 0;
            ASSERT_EQ(std::sscanf(col, "%31s %3s %d %d", name, type, &len, &dec), 4) << col;
            structure.add(rt::Value(rt::Array{rt::Value(name), rt::Value(type), rt::Value(len), rt::Value(dec)}));
        }
        dbf::Table::create(dir.file(file), dbf::field_defs(structure));
        append_rows(file, rows);
    }

    // Appends rows to a table file through a plain server.
    void append_rows(const std::string& file,
                     std::initializer_list<std::vector<std::pair<const char*, rt::Value>>> rows) {
        auto s = rt::ref_cast<DBFSERVER>(rt::create("DBFSERVER"_sym, {rt::Value(dir.win() + file), rt::Value(false)}));
        ASSERT_TRUE(s->used()) << file;
        for (const auto& row : rows) {
            ASSERT_TRUE(s->APPEND(rt::Value()));
            for (const auto& [field, value] : row) s->put(rt::Symbol(field), value);
        }
        s->commit();
        s->CLOSE();
    }

    // Adds a tag to the compound index of a table file written by hand.
    void make_tag(const std::string& file, const char* tag, const char* key) {
        auto s = rt::ref_cast<DBFSERVER>(rt::create("DBFSERVER"_sym, {rt::Value(dir.win() + file), rt::Value(false)}));
        ASSERT_TRUE(s->used()) << file;
        std::string stem = file.substr(0, file.find('.'));
        rt::send(*s, "CREATEORDER"_sym, {rt::Value(tag), rt::Value(dir.win() + stem + ".CDX"), rt::Value(key)});
        s->CLOSE();
    }

    // The values of a field in record order, as shown().
    static std::vector<std::string> column(DBFSERVER& s, const char* field) {
        std::vector<std::string> out;
        s.lib_setorder(rt::Value(0));
        for (s.go_top(); !s.eof(); s.skip(1)) out.push_back(shown(s.get(rt::Symbol(field))));
        return out;
    }
    std::vector<std::string> column(const char* cls, const char* field) {
        auto s = open(cls);
        EXPECT_TRUE(s->used()) << cls;
        std::vector<std::string> out = column(*s, field);
        s->CLOSE();
        return out;
    }
    // An access of the server's current row.
    static rt::Value access(DBFSERVER& s, const char* name) { return rt::access(s, rt::Symbol(name)); }
};

using Texts = std::vector<std::string>;

}  // namespace tablestest
