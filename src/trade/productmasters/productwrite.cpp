#include "trade/productmasters/productwrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "core/dbfserver.h"
#include "core/locktable.h"
#include "core/tableof.h"
#include "platform/dbf/files.h"
#include "platform/dbf/workarea.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/existingtable.h"

namespace trade::productmasters {

namespace write_detail {

namespace fs = std::filesystem;

constexpr const char* kHead = "PRODUCT-WRITE 1";
constexpr const char* kEnd = "END";

struct SavedRow {
    uint32_t recno = 0;
    std::vector<std::pair<std::string, rt::Value>> fields;
};

std::string trim(std::string_view s) {
    size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b, e - b + 1));
}

std::string hex(std::string_view s) {
    static const char* d = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size() * 2);
    for (unsigned char c : s) {
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

std::string unhex(std::string_view s) {
    auto v = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
    std::string out;
    for (size_t i = 0; i + 1 < s.size(); i += 2) out += static_cast<char>(v(s[i]) << 4 | v(s[i + 1]));
    return out;
}

std::string encode(const rt::Value& v) {
    if (v.is_string()) return "C" + hex(v.string_value());
    if (v.is_number()) {
        char b[40];
        std::snprintf(b, sizeof b, "N%.17g", v.number_value());
        return b;
    }
    if (v.is_logical()) return v.logical_value() ? "LT" : "LF";
    if (v.is_date()) return "D" + std::to_string(v.date_value());
    throw std::runtime_error("a product field of this type cannot be journalled");
}

rt::Value decode(const std::string& s) {
    if (s.empty()) return {};
    if (s[0] == 'C') return rt::Value(unhex(std::string_view(s).substr(1)));
    if (s[0] == 'N') return rt::Value(std::strtod(s.c_str() + 1, nullptr));
    if (s[0] == 'L') return rt::Value(s.size() > 1 && s[1] == 'T');
    if (s[0] == 'D') return rt::Value::date(static_cast<int32_t>(std::strtol(s.c_str() + 1, nullptr, 10)));
    return {};
}

std::string table_path(DBFSERVER& t) {
    dbf::WorkArea* a = t.area();
    if (!a) throw std::runtime_error("the product table is not open");
    return a->path();
}

std::vector<fs::path> journals_of(const std::string& table) {
    std::vector<fs::path> out;
    const fs::path p(table);
    const std::string stem = p.filename().string() + ".";
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(p.parent_path(), ec)) {
        const std::string n = e.path().filename().string();
        if (n.size() > stem.size() + 4 && n.compare(0, stem.size(), stem) == 0 && n.ends_with(".jnl"))
            out.push_back(e.path());
    }
    return out;
}

// Writes the journal whole and flushes it to disk; nothing of the table has
// been changed yet when it returns.
void write_journal(const fs::path& file, const std::vector<SavedRow>& rows) {
    std::ostringstream text;
    text << kHead << '\n';
    for (const SavedRow& r : rows) {
        text << r.recno;
        for (const auto& [name, value] : r.fields) text << '\t' << name << '\t' << encode(value);
        text << '\n';
    }
    text << kEnd << '\n';
    const std::string body = text.str();
    if (!os::write_file_synced(file.string(), body))
        throw std::runtime_error("the journal " + os::to_windows(file.string()) + " could not be written");
}

// The rows of a complete journal; empty with complete = false when the
// journal was cut off while it was written (the table is then untouched).
std::vector<SavedRow> read_journal(const fs::path& file, bool& complete) {
    std::ifstream in(file);
    std::vector<SavedRow> rows;
    std::string line;
    complete = false;
    if (!std::getline(in, line) || line != kHead) return {};
    while (std::getline(in, line)) {
        if (line == kEnd) {
            complete = true;
            return rows;
        }
        std::istringstream parts(line);
        std::string cell;
        SavedRow r;
        if (!std::getline(parts, cell, '\t')) return {};
        r.recno = static_cast<uint32_t>(std::strtoul(cell.c_str(), nullptr, 10));
        std::string name, value;
        while (std::getline(parts, name, '\t') && std::getline(parts, value, '\t'))
            r.fields.emplace_back(name, decode(value));
        rows.push_back(std::move(r));
    }
    return {};
}

void put_back(DBFSERVER& t, const std::vector<SavedRow>& rows) {
    for (const SavedRow& r : rows) {
        t.go_to(static_cast<long>(r.recno));
        for (const auto& [name, value] : r.fields) t.put(rt::Symbol(name), value);
    }
    t.commit();
}

// The product-list writers' turn: a lock on a file beside the table, held
// by every write from before it looks for journals until its own journal
// is gone. A journal found under it is a dead run's, and no live run waits
// to write over what a run that dies meanwhile leaves.
class WritersTurn {
public:
    // Waits about a second for each lock try the settings give (a run
    // writes a list of products in far less); held() is FALSE after that.
    explicit WritersTurn(const std::string& table) {
        fd_ = ::open((table + ".LCK").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0664);
        if (fd_ < 0) return;
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::seconds(std::max(1, rt::settings().lock_tries));
        const std::uint64_t byte = core::locks::lock(core::locks::Id::ProductList).byte;
        while (!(held_ = dbf::try_lock(fd_, byte, 1, true)) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (held_) core::locks::taken(core::locks::Id::ProductList);
    }
    ~WritersTurn() {
        if (fd_ >= 0) ::close(fd_);  // the lock goes with its descriptor
        if (held_) core::locks::let_go(core::locks::Id::ProductList);
    }
    WritersTurn(const WritersTurn&) = delete;
    WritersTurn& operator=(const WritersTurn&) = delete;
    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

// Puts back every journal beside the table; the caller holds the writers'
// turn, so each is a dead run's. Each journal's rows are locked before any
// is put back: FALSE, that journal kept, when one is held on another
// station (a product edited there meanwhile).
bool recover_locked(DBFSERVER& products) {
    dbf::WorkArea* area = products.area();
    for (const fs::path& j : journals_of(table_path(products))) {
        bool complete = false;
        const std::vector<SavedRow> rows = read_journal(j, complete);
        products.refresh();
        if (complete) {
            for (const SavedRow& r : rows)
                if (!area->rlock(r.recno)) {
                    area->unlock(0);
                    return false;
                }
            try {
                put_back(products, rows);
            } catch (...) {
                area->unlock(0);
                throw;
            }
            area->unlock(0);
        }
        std::error_code ec;
        fs::remove(j, ec);
        os::sync_folder(j.parent_path().string());
    }
    return true;
}

std::string own_journal_name(const std::string& table) {
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    std::string h;
    for (const char* c = host; *c; ++c) h += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return table + "." + h + "-" + std::to_string(::getpid()) + ".jnl";
}

}  // namespace write_detail

using namespace write_detail;

std::string write_report(const ProductWriteResult& r) {
    if (!r.error.empty()) return r.error;
    std::string out;
    if (!r.locked.empty()) {
        out = "These products are in use on another computer and were not changed:";
        for (const std::string& c : r.locked) out += "\r\n" + c;
    }
    if (!r.missing.empty()) {
        if (!out.empty()) out += "\r\n";
        out += "These products are no longer in the product master:";
        for (const std::string& c : r.missing) out += "\r\n" + c;
    }
    return out;
}

bool recover_products(DBFSERVER& products) {
    const std::string path = table_path(products);
    if (journals_of(path).empty()) return true;
    const WritersTurn turn(path);
    return turn.held() && recover_locked(products);
}

bool recover_products_on_opening() {
    std::string folder = os::resolve(rt::settings().default_dir);
    if (folder.empty()) folder = ".";
    // Only a journal beside the current principal's product master opens it.
    bool journal = false;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        std::string n = e.path().filename().string();
        for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (n.starts_with("PRODUCT.DBF.") && n.ends_with(".JNL")) journal = true;
    }
    if (!journal) return false;
    std::string file;
    rt::Ref<DBFSERVER> products =
        tables::open_as_it_stands(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD(), file);
    if (!products) return false;
    const bool done = recover_products(*products);
    products->CLOSE();
    return done;
}

ProductWriteResult write_products(core::TableOf<PRODUCT>& products, const std::vector<ProductChange>& changes,
                                  const std::function<void(size_t, size_t)>& progress) {
    ProductWriteResult result;
    // The turn first, then the dead runs put back under it: a run that
    // dies while this one waits is put back before this one reads a row.
    const WritersTurn turn(table_path(products));
    if (!turn.held() || !recover_locked(products)) {
        result.error = "The product master is being updated on another computer. Please try again when it is free.";
        return result;
    }
    dbf::WorkArea* area = products.area();
    products.lib_setorder(names::PRODUCT::Tag::PD_CD());

    // Every product to change is locked before anything is written.
    std::vector<std::pair<uint32_t, const ProductChange*>> todo;
    for (const ProductChange& c : changes) {
        const std::string code = trim(c.code);
        if (code.empty() || !products.seek(rt::Value(code), false) ||
            trim(rt::string_or_empty(products.get(names::PRODUCT::Fld::PDCODE()))) != code) {
            result.missing.push_back(code);
            continue;
        }
        const auto recno = static_cast<uint32_t>(products.recno());
        if (!area->rlock(recno)) {
            result.locked.push_back(code);
            continue;
        }
        todo.emplace_back(recno, &c);
    }
    if (todo.empty()) {
        area->unlock(0);
        result.written = true;
        return result;
    }

    std::vector<SavedRow> saved;
    saved.reserve(todo.size());
    for (const auto& [recno, c] : todo) {
        products.go_to(static_cast<long>(recno));
        SavedRow r{recno, {}};
        for (const auto& [field, value] : c->fields)
            r.fields.emplace_back(std::string(field.name()), products.get(field));
        saved.push_back(std::move(r));
    }
    const fs::path journal = own_journal_name(table_path(products));
    try {
        write_journal(journal, saved);
    } catch (const std::exception& e) {
        area->unlock(0);
        result.error = std::string("The products were not changed: ") + e.what() + ".";
        return result;
    }

    try {
        size_t done = 0;
        for (const auto& [recno, c] : todo) {
            products.go_to(static_cast<long>(recno));
            for (const auto& [field, value] : c->fields) products.put(field, value);
            rt::fault_step("product write");
            if (progress) progress(++done, todo.size());
        }
        products.commit();
    } catch (...) {
        put_back(products, saved);
        std::error_code ec;
        fs::remove(journal, ec);
        area->unlock(0);
        throw;
    }
    std::error_code ec;
    fs::remove(journal, ec);
    os::sync_folder(journal.parent_path().string());
    area->unlock(0);
    result.written = true;
    return result;
}

}  // namespace trade::productmasters
