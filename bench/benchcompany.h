// The company the benchmarks of the program's own routines run in: a fresh
// folder as the default folder, and the constants of an edition with the
// widths of a distributor's usual set-up.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "benchkit.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "core/ui.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "util/context.h"

namespace benchkit {

// A fresh folder (with its closing slash) made the default folder; empty
// when none could be made.
inline std::string company_folder(const char* stem) {
    const std::string dir = temp_folder(stem);
    if (dir.empty()) return dir;
    rt::settings().default_dir = dir + "/";
    return dir + "/";
}

// The system constants of the edition ("KN" or "QX"), the first edition's
// and the global constants (10-character batch numbers, 8-digit rates,
// 7-digit quantities, 3-digit boxes, prices to 2 decimals), the second
// edition's first when asked (they come before the system constants). The
// global constants are answered for the caller to set more of them.
inline rt::Ref<GLOBALCONSTCLASS> company_constants(const char* edition, bool second_edition_constants = false) {
    using rt::Value;
    if (second_edition_constants) GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value(edition)}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    auto global = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
    global->BHNOWIDTH = Value(10);
    global->STRATEWIDTH = Value(8);
    global->STQTYWIDTH = Value(7);
    global->PDBOXWIDTH = Value(3);
    global->PR3DECIMAL = Value(2);
    GOGLOBALCONST = Value(global);
    return global;
}

// The boxes a run shows, each written to stderr and counted: a bench whose
// run should show none fails on any.
class StderrUi : public core::Ui {
public:
    int boxes = 0;
    void error_box(const rt::Value&, const std::string& text) override { say(text); }
    void info_box(const rt::Value&, const std::string&, const std::string& text) override { say(text); }
    void warning_box(const rt::Value&, const std::string&, const std::string& text) override { say(text); }

private:
    void say(const std::string& text) {
        ++boxes;
        std::fprintf(stderr, "[box] %s\n", text.c_str());
    }
};

// Processor time of the process, in seconds (the machine is shared).
inline double cpu_seconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// A table of the company by its class, opened as the program opens it.
inline rt::Ref<DBFSERVER> open_table(const char* cls) {
    using rt::Value;
    return rt::ref_cast<DBFSERVER>(
        rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
}

// Rows written straight into a table file, its indexes left alone (as years
// of documents left them): `row(area, i)` fills the i-th appended row.
template <class Fill>
void fill_table(const std::string& path, uint32_t n, Fill row) {
    dbf::OpenOptions o;
    o.shared = false;
    o.production_index = false;
    o.alias = "BENCHFILL";
    auto a = dbf::WorkArea::open(path, o);
    for (uint32_t i = 0; i < n; ++i) {
        a->append();
        row(*a, i);
    }
    a->commit();
    a->close();
}

// A table file opened shared and read-only in an order through the engine
// alone, as the reports open theirs, for the walks they are measured against.
inline std::shared_ptr<dbf::WorkArea> open_area(const std::string& file, const char* order) {
    dbf::OpenOptions o;
    o.shared = true;
    o.readonly = true;
    static int opened = 0;
    o.alias = "BENCHWALK" + std::to_string(++opened);
    auto a = dbf::WorkArea::open(file, o);
    dbf::Areas::current().add(a, dbf::Areas::current().free_number());
    a->set_order(rt::Value(order));
    return a;
}

}  // namespace benchkit
