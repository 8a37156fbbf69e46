// Tests only: the current company (the default folder) and last year's
// company in a folder of its own for the import from another company, with
// the tables of the accounts side in both, an import request on last year's
// folder, and the rows and boxes the tests compare.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "accounts/testkit.h"
#include "accounts/transfer/importdata.h"

namespace accounts::transfer {
std::function<void(long)>& import_row_hook();
}

namespace importtest {

using namespace accountstest;

inline std::string chr(int c) { return std::string(1, static_cast<char>(c)); }

// The current company (the default folder) and last year's company in a
// folder of its own, with the tables of the accounts side in both.
class CompanyImport : public PostingFixture {
protected:
    testkit::TempDir last_year;
    std::string source_dir = last_year.win();
    // The import as the dialog gathers it: last year's folder, every schedule.
    accounts::transfer::ImportRequest req;

    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* cls : {"SCHEDULE", "VNTYPE", "STDPART", "AREA", "STATION", "BKTYPE", "BKDETAIL"}) {
            check(cls);
            source(cls)->CLOSE();
        }
        for (const char* cls : {"ACCOUNT", "GRLEDGER", "GLPART", "LINK"}) source(cls)->CLOSE();
        set_global("SDATE"_sym, date(2014, 4, 1));
        set_global("STARTFY"_sym, date(2014, 4, 1));
        req.folder = Value(last_year.win());
        req.schedule = Value(0);
    }
    void TearDown() override {
        accounts::transfer::import_row_hook() = nullptr;
        PostingFixture::TearDown();
    }
    // A table of last year's company, created when missing.
    rt::Ref<DBFSERVER> source(const char* cls) {
        return rt::ref_cast<DBFSERVER>(rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(),
                                                                    Value(), Value(), Value(2), Value(source_dir)}));
    }
    void source_rows(const char* cls, std::initializer_list<Row> rows) {
        auto t = source(cls);
        for (const Row& r : rows) add(*t, r);
        t->CLOSE();
    }
    void current_rows(const char* cls, std::initializer_list<Row> rows) {
        auto t = open(cls);
        for (const Row& r : rows) add(*t, r);
        t->CLOSE();
    }
    static Row schedule(int no, const char* name, const char* type, int master) {
        return {{"SCISNO", Value(no)}, {"SCNAME", Value(name)}, {"SCCODE", Value(type)}, {"SCMISNO", Value(master)}};
    }
    static Row account_row(const char* code, const char* name, int schedule, double balance = 0, int days = 0) {
        return {{"ACISNO", Value(code)},       {"ACNAME", Value(name)},     {"ACSCISNO", Value(schedule)},
                {"ACCURBAL", Value(balance)},  {"ACOPBAL", Value(balance)}, {"ACCREDITDY", Value(days)},
                {"ACSTATION", Value("BHOPAL")}};
    }
    // Every row of a table of the current company: the fields joined by
    // "|", rows by ";" in natural order.
    std::string rows_of(const char* cls, std::initializer_list<const char*> fields) {
        auto t = open(cls);
        t->lib_setorder(Value(0));
        std::string out;
        for (t->go_top(); !t->eof(); t->skip(1)) {
            std::string row;
            for (const char* f : fields) row += (row.empty() ? "" : "|") + shown(t->get(rt::Symbol(f)));
            out += (out.empty() ? "" : ";") + row;
        }
        t->CLOSE();
        return out;
    }
    // The boxes shown since the last call, as "caption: text", cleared.
    std::vector<std::string> boxes() {
        std::vector<std::string> out;
        for (const auto& b : ui.shown) out.push_back(b.caption + ": " + b.text);
        ui.shown.clear();
        return out;
    }
};

}  // namespace importtest
