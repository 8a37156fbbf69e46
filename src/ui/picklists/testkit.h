// The pick lists' test kit: the window framework's fixture (robot, boxes)
// over a company folder with the settings objects of an edition and the
// table classes, and a main window that records its status texts.
#pragma once

#include "tables/register.h"
#include "tables/testkit.h"
#include "ui/picklists/register.h"
#include "ui/testkit.h"

namespace picktest {

using rt::Value;
using tablestest::add;
using tablestest::make_server;
using tablestest::Row;
using uitest::Dialog;

class PickFixture : public uitest::UiFixture {
protected:
    testkit::TempDir dir;

    virtual const char* edition() const { return "QX"; }

    void SetUp() override {
        tables::register_classes();
        ui::register_picklist_classes();
        tablestest::TESTMAINWINDOW::static_class();
        rt::settings().default_dir = dir.win();
        GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value(edition())}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        auto g = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
        g->BHNOWIDTH = Value(10);
        g->PDBOXWIDTH = Value(3);
        GOGLOBALCONST = Value(g);
        GOMAINWINDOW = Value(rt::create("TESTMAINWINDOW"_sym));
        tablestest::status_log().clear();
    }

    static void set_sys(rt::Symbol name, const Value& v) { rt::assign(GOSYSCONST, name, v); }
    static void set_global(rt::Symbol name, const Value& v) { rt::assign(GOGLOBALCONST, name, v); }

    // A table of the class opened with the structure check (made when missing).
    static rt::Ref<DBFSERVER> table(const char* cls, const Value& order = {}) {
        return make_server(cls, Value(2), order);
    }
    // A table of the class filled with rows and closed again.
    static void fill(const char* cls, std::initializer_list<Row> rows) {
        auto t = table(cls);
        ASSERT_TRUE(t->used()) << cls;
        for (const Row& r : rows) add(*t, r);
        t->CLOSE();
    }
};

// The texts of a column over an array server's rows, in its order, trimmed.
inline std::vector<std::string> column_texts(const Value& server, const char* field) {
    std::vector<std::string> out;
    rt::send(server, "GOTOP"_sym);
    while (!rt::access(server, "EOF"_sym).logical_value()) {
        out.push_back(tablestest::shown(rt::send(server, "FIELDGET"_sym, {Value(field)})));
        rt::send(server, "SKIP"_sym, {Value(1)});
    }
    return out;
}

}  // namespace picktest
