// Tests of the accounts format list and editor: a distributor's company
// of the first edition with a format table whose formats are added out of
// number order (a receipt with a comment and a long line, a cheque whose
// description has inner blanks, a sale bill), the list opened over it as
// the menu opens it, and the robot.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formats/exchange/exchange_testkit.h"
#include "formats/windows/accformateditor.h"
#include "formats/windows/accformatlist.h"
#include "formats/windows/register.h"
#include "platform/gui/robot.h"
#include "platform/runtime/strfuncs.h"
#include "ui/grid/browser.h"

namespace accformattest {

using namespace exchangetest;
using gui::test::Dialog;

class AccountsFormatFixture : public ExchangeFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<FORMATDESCBROWSERAC> list;

    void SetUp() override {
        ExchangeFixture::SetUp();
        formats_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        set_global("LSETRESOLUTION"_sym, Value(false));
        set_global("MACHINEID"_sym, Value(rt::padr("PC1", 15)));
        set_global("STARTFY"_sym, date(2014, 4, 1));
        set_global("ENDFY"_sym, date(2015, 3, 31));
        set_global("CUSERCODE"_sym, Value("U01  "));
    }
    void TearDown() override {
        if (list && list->alive()) {
            for (const Value& f : {list->TBWINDOW, list->FORMATEDITWINDOW, list->FORMATDESCWINDOW})
                if (auto* w = dynamic_cast<gui::WINDOW*>(f.is_object() ? f.object_value() : nullptr))
                    if (w->alive()) rt::send(*w, "HIDE"_sym);
            list->TBEXIT({});
        }
        list = {};
        robot.reset();
        ExchangeFixture::TearDown();
    }

    // A master row as the format table holds it.
    void master(int id, const char* type, const std::string& description, int kind = 0) {
        auto t = format_table();
        add(*t, {{"FMTSR", Value(type)},
                 {"FMTID", Value(id)},
                 {"FMTBLOCK", Value(description)},
                 {"FMTLINENO", Value(-1)},
                 {"FMTLINEINO", Value(kind)},
                 {"FMTLINE", Value("")},
                 {"FMTACTIVE", Value(true)}});
        t->CLOSE();
    }

    // The receipt of a chemist's shop: its layout line and a comment, two
    // detail lines, one of them longer than a stored piece.
    std::string long_line() const {
        return "{||ROut(\"Received with thanks from \"+AllTrim(mname)+\" of \"+AllTrim(maddress1)+\" \"+"
               "AllTrim(maddress2)+\" the sum of Rupees \"+AllTrim(amtw(mamt))+\" only by cheque/draft no. \"+"
               "AllTrim(mchqno)+\" dated \"+DToC(mchqdt)+\" drawn on \"+AllTrim(mbank)+\" against bills \"+"
               "AllTrim(mbills),80)}";
    }
    void receipt_lines(int id) {
        add_lines(id, "RC",
                  {{"FirstLine", 1, "*Receipt of Shree Balaji Medicos"},
                   {"FirstLine", 2, "{||Lines:=9}"},
                   {"Lines", 1, "{||ROut(\"RECEIPT\",40,_CENTER)}"},
                   {"Lines", 2, long_line()}});
    }
    void seed_distributor() {
        master(12, "SI", "SALE BILL", 0);
        master(3, "RC", "RECEIPT A5", 0);
        receipt_lines(3);
        master(7, "CH", "CHEQUE  SBI", 1);
        add_lines(7, "CH", {{"FirstLine", 1, "{||Lines:=1}"}, {"Lines", 1, "{||ROut(\"Name\",25)}"}});
    }

    FORMATDESCBROWSERAC& open_list() {
        list = rt::ref_cast<FORMATDESCBROWSERAC>(
            rt::create("FORMATDESCBROWSERAC"_sym, {Value(), Value(), Value(), Value()}));
        rt::send(*list, "SHOW"_sym);
        return *list;
    }
    void on_format(int id) { rt::send(list->server(), "SEEK"_sym, {Value(rt::padl(std::to_string(id), 3, '0'))}); }
    int current_id() {
        return static_cast<int>(rt::send(list->server(), "FIELDGET"_sym, {Value("FMTID"_sym)}).as_int());
    }
    // The master rows as "id type description kind", in record order.
    std::vector<std::string> masters() {
        auto t = format_table();
        std::vector<std::string> out;
        t->lib_setorder(Value(0));
        for (t->go_top(); !t->eof(); t->skip(1)) {
            if (t->get("FMTLINENO"_sym).as_long() != -1) continue;
            out.push_back(shown(t->get("FMTID"_sym)) + " " + shown(t->get("FMTSR"_sym)) + " " +
                          shown(t->get("FMTBLOCK"_sym)) + " " + shown(t->get("FMTLINEINO"_sym)));
        }
        t->CLOSE();
        return out;
    }
    // The stored lines without the pieces' numbers: "block|line|text".
    std::vector<std::string> lines_of(int32_t id) {
        std::vector<std::string> heads, texts;
        for (const StoredLine& l : stored(id)) {
            if (l.piece <= 1 || texts.empty()) {
                heads.push_back(l.block + "|" + std::to_string(l.number) + "|");
                texts.push_back(l.text);
            } else {
                // A piece before the last is stored whole.
                texts.back() = rt::padr(texts.back(), 255) + l.text;
            }
        }
        for (size_t i = 0; i < heads.size(); ++i) heads[i] += texts[i];
        return heads;
    }
    size_t shown_count(const std::string& text) const {
        size_t n = 0;
        for (const auto& s : ui.shown) n += s.text == text;
        return n;
    }
};

}  // namespace accformattest
