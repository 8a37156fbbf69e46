// What the two stock repostings (packing slips, purchase challans) share:
// field texts and keys as the stock orders write them, the walk of a table
// in record order, the tables of a run, and the progress windows of a run
// that the user can stop, after which the run's undo log is committed or
// rolled back with the user told why.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/order.h"
#include "core/ui.h"
#include "core/undolog.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/existingtable.h"
#include "tables/kit/byname.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/values.h"
#include "util/context.h"

namespace trade::repostkit {

using tables::number_text;

// Empty(): blank text, 0, empty date, FALSE.
inline bool blank(DBFSERVER& t, rt::Symbol f) {
    const rt::Value v = t.get(f);
    if (v.is_number()) return v.number_value() == 0;
    if (v.is_date()) return v.date_value() == 0;
    if (v.is_logical()) return !v.logical_value();
    return rt::alltrim(rt::string_or_empty(v)).empty();
}

// Str(n, w): the number rounded to a whole one, right-aligned in w
// characters; stars when it does not fit.
inline std::string str_n(const rt::Value& v, int w) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%*.0f", w, rt::round_half_away(tables::num(v), 0) + 0.0);
    std::string s = buf;
    if (static_cast<int>(s.size()) > w) return std::string(static_cast<size_t>(w), '*');
    return s;
}

// PadL(s, w): right-aligned in w characters, cut to w from the left.
inline std::string padl(const std::string& s, size_t w) {
    return s.size() >= w ? s.substr(0, w) : std::string(w - s.size(), ' ') + s;
}

// DTOS(): yyyymmdd, eight blanks for an empty date.
inline std::string dtos_of(const rt::Value& d) {
    return d.is_date() && d.date_value() != 0 ? rt::dtos(d.date_value()) : std::string(8, ' ');
}

// A series letter from "A" to "Z".
inline bool upper_first(const std::string& s) { return !s.empty() && s[0] >= 'A' && s[0] <= 'Z'; }

inline bool day_in(const rt::Value& d, int32_t from, int32_t to) {
    if (!d.is_date() || d.date_value() == 0) return false;
    return d.date_value() >= from && d.date_value() <= to;
}

// Texts equal but for trailing blanks; numbers equal.
inline bool same_text(DBFSERVER& a, rt::Symbol fa, DBFSERVER& b, rt::Symbol fb) {
    return rt::rtrim(tables::field_text(a, fa)) == rt::rtrim(tables::field_text(b, fb));
}
inline bool same_number(DBFSERVER& a, rt::Symbol fa, DBFSERVER& b, rt::Symbol fb) {
    return std::fabs(tables::num(a.get(fa)) - tables::num(b.get(fb))) < 0.00005;
}

// Every row in record order (one read of the file), the table's order
// given back at the end.
inline void walk_records(DBFSERVER& t, const std::function<void()>& body) {
    const rt::Value order(t.indexord());
    t.lib_setorder(rt::Value(0));
    for (t.go_top(); !t.eof(); t.skip(1)) body();
    t.lib_setorder(order);
}

// The tables of a run, closed at its end; a table that cannot be opened
// is said with the run's refusal.
class Tables {
public:
    explicit Tables(std::string refusal) : refusal_(std::move(refusal)) {}
    ~Tables() {
        for (auto& t : open_) tables::close_table(t);
    }
    DBFSERVER* open(const rt::Symbol& cls, const core::Order& order) {
        std::string file;
        rt::Ref<DBFSERVER> t = tables::open_as_it_stands(cls, order, file);
        if (!t) {
            core::ui().error_box(GOMAINWINDOW, refusal_ + ": " + file + " could not be opened.");
            return nullptr;
        }
        open_.push_back(t);
        return t.get();
    }

private:
    std::string refusal_;
    std::vector<rt::Ref<DBFSERVER>> open_;
};

// The user pressed Quit in a progress window.
struct Stopped {};

// One progress window of a run: each line shown; Quit stops the run.
class Stage {
public:
    explicit Stage(core::Progress& p) : p_(p) {}
    void line(const std::string& text) {
        p_.update(0, 0, text, true);
        if (!p_.ok()) throw Stopped{};
    }

private:
    core::Progress& p_;
};

// The progress windows of a run, one after the other; what went wrong in
// one is kept, the later ones do not run, and finish() rolls the run back.
class Stages {
public:
    void stage(const std::string& caption, const std::function<void(Stage&)>& work) {
        if (failed_) return;
        core::ui().run_progress(GOMAINWINDOW, caption, true, [&](core::Progress& p) {
            try {
                Stage s(p);
                work(s);
            } catch (const Stopped&) {
                failed_ = true;
                stopped_ = true;
            } catch (const rt::Error& e) {
                failed_ = true;
                error_ = e.text();
            } catch (const std::exception& e) {
                failed_ = true;
                error_ = e.what();
            }
        });
    }
    // Commits the log after a whole run; else rolls it back and says why
    // ("<what>: <why>. <as before>").
    bool finish(core::UndoLog& log, const std::string& what, const std::string& as_before) {
        if (!failed_) {
            try {
                log.commit();
                return true;
            } catch (const core::LogRefused&) {
                // A write of the run failed (the disk full): rolled back.
                failed_ = true;
                error_ = "a write failed (the disk may be full)";
            }
        }
        try {
            log.roll_back();
        } catch (const rt::Error&) {
            // What could be given back has been; the log stays for the next run.
        }
        if (stopped_)
            core::ui().info_box(GOMAINWINDOW, "Information", what + ": stopped by the user. " + as_before);
        else
            core::ui().error_box(GOMAINWINDOW, what + ": " + error_ + ". " + as_before);
        return false;
    }

private:
    bool failed_ = false, stopped_ = false;
    std::string error_;
};

}  // namespace trade::repostkit
