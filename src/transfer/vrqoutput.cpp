#include "transfer/vrqoutput.h"

#include <algorithm>

#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"

namespace transfer {

namespace {

std::string stem_of(const std::string& name) { return name.substr(0, name.rfind('.')); }

void erase_if_there(const std::string& file) {
    if (os::is_file(file)) os::erase_file(file);
}

}  // namespace

OutputTable::OutputTable(rt::Symbol cls, std::string name, std::string folder, bool indexes)
    : cls_(cls), name_(std::move(name)), indexes_(indexes) {
    folder_ = os::slash_ended(std::move(folder));
}

OutputTable::~OutputTable() { discard(); }

bool OutputTable::create() {
    // A server of the class on the bare name, not opened: its folder is
    // the default folder.
    if (folder_.empty()) {
        auto probe =
            rt::ref_cast<DBFSERVER>(rt::create(cls_, {rt::Value(name_), rt::Value(), rt::Value(), rt::Value(),
                                                      rt::Value(), rt::Value(), rt::Value(), rt::Value(false)}));
        folder_ = probe ? probe->DBFPATH() : std::string();
    }
    const std::string work = "~" + name_;
    erase_if_there(folder_ + work);
    erase_if_there(folder_ + stem_of(work) + ".CDX");
    auto server =
        rt::ref_cast<DBFSERVER>(rt::create(cls_, {rt::Value(folder_ + work), rt::Value(), rt::Value(), rt::Value(),
                                                  rt::Value(), rt::Value(), rt::Value(), rt::Value(false)}));
    if (!server || !rt::is_true(server->DBFCREATE({rt::Value(folder_ + work)}))) {
        util::error_box("Can not Create " + folder_ + name_);
        return false;
    }
    created_ = true;
    server->OPEN({});
    if (!server->used()) {
        util::error_box("Can not Create " + folder_ + name_);
        discard();
        return false;
    }
    if (indexes_) server->CREATEALLINDEX({rt::Value("")});
    server->CLOSE();
    return true;
}

rt::Ref<DBFSERVER> OutputTable::open() {
    table_ = rt::ref_cast<DBFSERVER>(rt::create(cls_, {rt::Value(folder_ + "~" + name_)}));
    if (table_ && !table_->used()) table_ = nullptr;
    return table_;
}

bool OutputTable::finish() {
    if (table_) {
        table_->commit();
        table_->CLOSE();
        table_ = nullptr;
    }
    const std::string work = folder_ + "~" + name_;
    const std::string work_index = folder_ + stem_of("~" + name_) + ".CDX";
    const std::string final_index = folder_ + stem_of(name_) + ".CDX";
    erase_if_there(folder_ + name_);
    erase_if_there(final_index);
    os::Status s = os::rename_file(work, folder_ + name_);
    if (s.ok() && os::is_file(work_index)) s = os::rename_file(work_index, final_index);
    if (!s.ok()) {
        util::error_box("Can not Create " + folder_ + name_ + " (" + os::error_text(s.code) + ")");
        erase_if_there(folder_ + name_);
        discard();
        return false;
    }
    created_ = false;
    return true;
}

void OutputTable::discard() {
    if (table_) {
        table_->CLOSE();
        table_ = nullptr;
    }
    if (!created_) return;
    const std::string work = "~" + name_;
    erase_if_there(folder_ + work);
    erase_if_there(folder_ + stem_of(work) + ".CDX");
    created_ = false;
}

bool DocumentTwins::belongs(const std::string& key, int32_t header_day, int32_t line_day) const {
    auto it = dates_.find(key);
    if (it == dates_.end() || it->second.size() < 2) return true;
    const std::vector<int32_t>& ds = it->second;
    if (std::find(ds.begin(), ds.end(), line_day) != ds.end()) return header_day == line_day;
    return header_day == *std::min_element(ds.begin(), ds.end());
}

ProgressSteps::ProgressSteps(int steps) : steps_(steps) {
    if (!rt::is_class("SCROLLBARPROCESS"_sym)) return;
    win_ = rt::create("SCROLLBARPROCESS"_sym, {GOMAINWINDOW});
    if (win_) rt::send(*win_, "SHOW"_sym);
}

ProgressSteps::~ProgressSteps() { close(); }

void ProgressSteps::step(int n, const char* title, const char* message) {
    if (win_)
        rt::send(
            *win_, "UPDATEVALUE"_sym,
            {rt::Value(n), rt::Value(steps_), rt::Value(title), rt::Value(false), rt::Value(), rt::Value(message)});
}

void ProgressSteps::close() {
    if (win_) rt::send(*win_, "DESTROY"_sym);
    win_ = nullptr;
}

}  // namespace transfer
