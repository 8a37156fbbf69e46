// The common ground of the mailing windows' tests: the company's tables as
// the tables' fixture makes them, the exchange windows registered, a
// station, an open lock date and a user, and the list a test opened closed
// again with its forms, whatever the test left open.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "exchange/windows/register.h"
#include "platform/gui/element.h"
#include "platform/gui/messages.h"
#include "platform/gui/robot.h"
#include "tables/testkit.h"
#include "ui/classdef.h"
#include "ui/framework/form.h"

namespace mailingtest {

template <class List>
class ListFixture : public tablestest::TablesFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<List> list;

    void SetUp() override {
        TablesFixture::SetUp();
        exchange_windows::register_classes();
        set_global("MACHINEID"_sym, rt::Value(rt::padr("PC1", 15)));
        set_global("LOCKDATE"_sym, rt::Value::empty_date());
        set_global("CUSERCODE"_sym, rt::Value("U01  "));
    }
    void TearDown() override {
        close_list();
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }
    // The list's form (and the form's detail form) hidden, then the list left.
    void close_list() {
        if (list && list->alive()) {
            if (auto* f = ui::as<gui::Element>(list->TBWINDOW)) {
                if (auto* form = dynamic_cast<ui::TBFORM*>(f))
                    if (auto* d = ui::as<gui::Element>(form->TBDETAILWINDOW)) rt::send(rt::Value(d), gui::msg::HIDE());
                rt::send(rt::Value(f), gui::msg::HIDE());
            }
            rt::send(*list, "TBEXIT"_sym);
        }
        list = {};
    }
    // The list of class `cls` shown, the focus on its grid.
    gui::test::Dialog open_list(const char* cls) {
        list = rt::ref_cast<List>(rt::create(rt::Symbol(cls)));
        rt::send(*list, gui::msg::SHOW());
        gui::test::Dialog d = robot.driver(*list);
        d.focus("BROWSER");
        return d;
    }
    // The list's entry form, of the class the test expects.
    template <class Form>
    Form& form_as() {
        auto* f = ui::as<Form>(list->TBWINDOW);
        if (!f) throw std::runtime_error("the list has no entry form");
        return *f;
    }
    void rows(const char* cls, std::initializer_list<tablestest::Row> rs) {
        auto t = open(cls);
        for (const tablestest::Row& r : rs) tablestest::add(*t, r);
        t->CLOSE();
    }
    // The texts of the boxes shown since the last call.
    std::vector<std::string> boxes() {
        std::vector<std::string> out;
        for (const testkit::Shown& s : ui.shown) out.push_back(s.text);
        ui.shown.clear();
        return out;
    }
};

}  // namespace mailingtest
