// Shared fixture of the settings-store tests: a scratch company folder that
// is the default folder, a fresh global settings object, a secret store in
// the folder, a recording Ui, and helpers that look at the parameter table
// as it lies on disk.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/globalconst.h"
#include "core/testkit.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knparam.names.h"
#include "settings/names.field.h"
#include "settings/paramtable.h"
#include "settings/paramtext.h"
#include "settings/register.h"
#include "settings/secrets.h"
#include "settings/verinfo_testkit.h"
#include "util/context.h"

namespace settest {

// Two rows are equal when all four texts are, so a test can compare the whole table with a list of
// expected rows, their order included.
struct RawRow {
    std::string fname, ppcode, pname, pvalue;  // as stored (trimmed), PVALUE unscrambled
    bool operator==(const RawRow&) const = default;
};

class StoreTest : public testkit::CoreFixture {
protected:
    // The order matters: both libraries and the class are registered before fresh_global creates
    // an object by its class name. The default folder and the secret store are in place by then
    // too, so whatever the new object or a test reads comes from the scratch folder.
    void SetUp() override {
        rt::register_library();
        settings::register_library();
        GLOBALCONSTCLASS::static_class();
        rt::settings().default_dir = dir.win();
        secrets = settings::make_file_secret_store(dir.file("secrets.txt"));
        // The store replaced is kept for TearDown. It is null when the default store was in use,
        // and giving null back brings the default back.
        previous_store = settings::set_secret_store(secrets.get());
        GOGLOBALCONST = fresh_global();
    }
    void TearDown() override {
        // The installed store is a bare pointer to the object that secrets owns. It has to be
        // taken out here, before the fixture's members are destroyed, or later tests would reach a
        // deleted store.
        settings::set_secret_store(previous_store);
        CoreFixture::TearDown();
    }

    // Each call makes a new object and leaves GOGLOBALCONST alone. A test that assigns the result
    // there starts over with settings not yet read, as a newly started program would.
    static rt::Value fresh_global() { return rt::Value(rt::create("GLOBALCONSTCLASS"_sym)); }
    GLOBALCONSTCLASS& g() { return *core::global_const(); }
    // get and put go by symbol through the runtime, so they pass through the class's own access
    // and assign handling, which g() bypasses.
    rt::Value get(rt::Symbol name) { return rt::access(GOGLOBALCONST, name); }
    void put(rt::Symbol name, const rt::Value& v) { rt::assign(GOGLOBALCONST, name, v); }

    // Every row of the parameter table in record order.
    std::vector<RawRow> rows() {
        std::vector<RawRow> out;
        // A table not yet created counts as one without rows, so a test can call this before the
        // first save.
        if (!dir.exists("KNPARAM.DBF")) return out;
        auto area = dbf::WorkArea::open(dir.file("KNPARAM.DBF"));
        // Order 0 means no controlling index: the walk follows record numbers, and appended rows
        // come last.
        area->set_order(rt::Value(0));
        for (area->go_top(); !area->eof(); area->skip(1)) {
            auto f = [&](const char* n) { return std::string(area->get(area->field_pos(n)).string_value()); };
            out.push_back({rt::alltrim(f("FNAME")), rt::alltrim(f("PPCODE")), rt::alltrim(f("PNAME")),
                           settings::stored_param_text(f("PVALUE"))});
        }
        area->close();
        return out;
    }
    std::vector<RawRow> rows_named(const std::string& pname) {
        std::vector<RawRow> out;
        for (auto& r : rows())
            if (r.pname == pname) out.push_back(r);
        return out;
    }
    // Appends a row with a raw PVALUE (already in stored form).
    void append_raw(const std::string& fname, const std::string& ppcode, const std::string& pname,
                    const std::string& pvalue) {
        auto area = dbf::WorkArea::open(dir.file("KNPARAM.DBF"));
        area->append();
        area->put(area->field_pos(names::KNPARAM::Fld::FNAME()), rt::Value(fname));
        area->put(area->field_pos(names::KNPARAM::Fld::PPCODE()), rt::Value(ppcode));
        area->put(area->field_pos(names::KNPARAM::Fld::PNAME()), rt::Value(pname));
        area->put(area->field_pos(names::KNPARAM::Fld::PVALUE()), rt::Value(pvalue));
        area->close();
    }
    // A version table holding the given version ids.
    void version_table(const std::vector<std::string>& ids) {
        testkit::create_version_table(dir.file("VERINFO.DBF"));
        auto area = dbf::WorkArea::open(dir.file("VERINFO.DBF"));
        for (const std::string& id : ids) {
            area->append();
            area->put(area->field_pos(names::settings::field::VERID()), rt::Value(id));
            area->put(area->field_pos(names::settings::field::VERPKFLAG()), rt::Value("KN"));
        }
        area->close();
    }
    std::vector<std::string> orders() {
        std::vector<std::string> out;
        auto area = dbf::WorkArea::open(dir.file("KNPARAM.DBF"));
        // Orders are numbered from 1, so the loop includes order_count itself.
        for (size_t i = 1; i <= area->order_count(); ++i) out.push_back(area->order_name(i));
        area->close();
        return out;
    }

    testkit::TempDir dir;
    std::unique_ptr<settings::SecretStore> secrets;
    settings::SecretStore* previous_store = nullptr;
};

}  // namespace settest
