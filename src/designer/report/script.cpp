/*
 * Turns a script into a flat list of compiled statements and runs it by statement number. build()
 * joins continued lines, compiles each statement and gives matching IF, ELSE, ENDIF and DO WHILE,
 * ENDDO lines markers with the same number. run_range() walks the list and hands openings to
 * IFSTATEMENT() and WHILESTATEMENT(), which find their end by marker and call run_range() again
 * for the body. Errors go to the runtime's handler under the script's line number, and if it
 * returns the script goes on with nil. The shared flag stopped_ ends all nested ranges once a run
 * meets its bounds.
 */
#include "designer/report/script.h"

#include <algorithm>
#include <cstdio>

#include "designer/report/textserver.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"

namespace designer {

// ---- The scope of a definition's texts ---------------------------------------

namespace {

bool all_white(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// The word must be given in upper case; only the start of the line is raised for the comparison,
// so "do while n < 3" matches "DO WHILE".
bool starts_upper(std::string_view line, std::string_view word) {
    if (line.size() < word.size()) return false;
    return rt::upper(line.substr(0, word.size())) == word;
}

// Pads to at least three digits, 7 giving "007". Up to 999 the equal width keeps find_marker()'s
// substring search exact: "ENDIF001" does not occur in "ENDIF010".
std::string three_digits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", n);
    return buf;
}

// The statement as an error names it: the block text without "{||" and "}".
std::string described(const std::string& text) {
    // Cuts three characters in front and one behind: the 14 characters of "{|| nTot + 1 }" leave
    // the ten of " nTot + 1 ". A text under four characters cannot hold both parts and is returned
    // whole.
    if (text.size() < 4) return text;
    return text.substr(3, text.size() - 4);
}

// A run stopped at the bounds of stored runs (its memory or, unwatched, its
// time): the rest of the script is not run.
bool stops_the_run(const rt::Error& e) {
    return e.subsystem == "STORED" && (e.gencode == rt::EG_MEM || e.gencode == rt::EG_LIMIT);
}

void settle(rt::Error& e, const std::string& text) {
    // A refusal of the restricted set, or the stop at its bounds, keeps what
    // it names before the statement.
    e.description =
        rt::is_stored_refusal(e) || stops_the_run(e) ? e.description + " : " + described(text) : described(text);
    // The handler is offered no retry, default or substitute, so when it returns the caller
    // supplies the result itself.
    e.canretry = false;
    e.candefault = false;
    e.cansubstitute = false;
}

rt::Ref<rt::Block> nil_block(const std::string& text) {
    return rt::make_block([](rt::Args) { return rt::Value(); }, text);
}

// One shared block for the statements that are only markers (ELSE, ENDIF, ENDDO), so that
// run_range() can evaluate them like any other.
rt::Ref<rt::Block> true_block() {
    static rt::Ref<rt::Block> b = rt::make_block([](rt::Args) { return rt::Value(true); }, "{||.t.}");
    return b;
}

}  // namespace

rt::Ref<rt::StoredOrigin> definition_origin() {
    // A running text's own origin comes first, so what it compiles on its way is held under the
    // same definition's name.
    if (rt::StoredOrigin* o = rt::stored_text_running()) return rt::Ref<rt::StoredOrigin>(o);
    static const rt::Ref<rt::StoredOrigin> any = rt::stored_origin("a report or query definition");
    return any;
}

// Names the definition for messages: kind "report" and code " R01 " give "report definition R01",
// and a client is added only if not blank. The caller must keep the returned scope in a variable,
// since it ends when that object is destroyed.
rt::StoredTextScope definition_scope(const char* kind, std::string_view code, std::string_view client) {
    std::string what = std::string(kind) + " definition " + rt::alltrim(code);
    if (!rt::alltrim(client).empty()) what += " of client " + rt::alltrim(client);
    return rt::StoredTextScope(std::move(what));
}

rt::CompileOptions definition_options() {
    rt::CompileOptions options;
    // The origin is looked up at this moment, so the options must be made while the definition's
    // scope is alive.
    options.stored = definition_origin();
    return options;
}

rt::Ref<rt::Block> compile_definition_text(std::string_view text) { return rt::compile(text, definition_options()); }

// ---- Lines ---------------------------------------------------------------------

std::string MYCOMPILER::CHECKLINE(std::string_view line) {
    std::string s = rt::strtran(line, "\t", "    ");
    s.erase(std::remove(s.begin(), s.end(), '\x1a'), s.end());
    s = rt::strtran(s, "SELF", "oTBR");
    s = rt::strtran(s, "Self", "oTBR");
    s = rt::strtran(s, "self", "oTBR");
    s = rt::alltrim(s);
    // A line that is already a code block loses its braces, because build() wraps every statement
    // in a block again; "{|| X()}" becomes "X()". Left as it was, running the statement would only
    // yield the inner block without calling X.
    if (s.rfind("{||", 0) == 0) {
        s.erase(0, 3);
        if (!s.empty() && s.back() == '}') s.pop_back();
    }
    return rt::alltrim(s);
}

// Splits at CR LF pairs; a lone LF does not end a line. Blank lines are dropped but still counted:
// "a\r\n\r\nb" gives a with 1 and b with 3, so errors name the line the user sees.
std::vector<std::pair<std::string, int>> MYCOMPILER::numbered_lines(std::string_view text) {
    std::vector<std::pair<std::string, int>> out;
    int number = 1;
    size_t pos = 0;
    for (;;) {
        size_t at = text.find("\r\n", pos);
        std::string_view piece = text.substr(pos, at == std::string_view::npos ? std::string_view::npos : at - pos);
        if (!all_white(piece)) out.emplace_back(rt::alltrim(piece), number);
        // Tested after the piece is stored, so a last line without CR LF is kept.
        if (at == std::string_view::npos) break;
        pos = at + 2;
        ++number;
    }
    return out;
}

rt::Array MYCOMPILER::LINESARRAY(const rt::Value& text) {
    rt::Array a;
    for (auto& [line, number] : numbered_lines(rt::string_or_empty(text))) a.add(rt::Value(line));
    return a;
}

// ---- Building ------------------------------------------------------------------

rt::Value MYCOMPILER::INIT(rt::Args a) {
    const rt::Value& source = a[0];
    bool from_file = a[1].is_logical() && a[1].logical_value();
    std::vector<std::pair<std::string, int>> lines;
    // Numbers by position and keeps blank lines; build() passes over them later without upsetting
    // the count.
    auto take = [&lines](const std::vector<std::string>& list) {
        int n = 0;
        for (const std::string& l : list) lines.emplace_back(l, ++n);
    };
    if (source.is_string() && !from_file) {
        lines = numbered_lines(source.string_value());
    } else if (source.is_string()) {
        rt::Ref<TEXTSERVER> reader = rt::make<TEXTSERVER>();
        reader->open(std::string(source.string_value()));
        take(reader->lines());
        reader->CLOSE();
    } else if (source.is_object()) {
        // The caller's reader is left open, unlike the one opened above. An object of another
        // class gives no lines, hence an empty script whose RUN() returns nil.
        if (auto* reader = dynamic_cast<TEXTSERVER*>(source.object_value())) take(reader->lines());
    } else if (source.is_array()) {
        std::vector<std::string> list;
        for (const rt::Value& v : source.array_value()) list.push_back(rt::string_or_empty(v));
        take(list);
    }
    build(lines);
    return rt::Value(this);
}

rt::Ref<MYCOMPILER> MYCOMPILER::make(std::string_view script) {
    rt::Ref<MYCOMPILER> c = rt::make<MYCOMPILER>();
    c->build(numbered_lines(script));
    return c;
}

// Returns a block even on failure. If the handler returns, a block yielding nil takes the
// statement's place, so the markers around it still pair up and the rest of the script can run.
rt::Ref<rt::Block> MYCOMPILER::compile_statement(const std::string& text, int line) {
    rt::CallFrame frame("MYCOMPILER", line);
    try {
        return compile_definition_text(text);
    } catch (rt::Error& e) {
        settle(e, text);
        rt::handle_error(e);
        return nil_block(text);
    }
}

void MYCOMPILER::build(const std::vector<std::pair<std::string, int>>& lines) {
    stmts_.clear();
    struct Open {
        int number;
        bool has_else;
    };
    std::vector<int> open_do;
    std::vector<Open> open_if;
    int do_count = 0;
    int if_count = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        int line_no = lines[i].second;
        std::string line = CHECKLINE(lines[i].first);
        // A trailing ";" continues on the next line, and several can follow: "x := 1 +;" and "2"
        // become "x := 1 +2". The statement keeps the number of its first line. On the last line
        // there is nothing to join and the ";" stays.
        while (!line.empty() && line.back() == ';' && i + 1 < lines.size()) {
            line.pop_back();
            line += CHECKLINE(lines[++i].first);
        }
        Statement s;
        s.line = line_no;
        if (starts_upper(line, "DO WHILE")) {
            // Numbers count the openings and are not reused; the stack gives each end the
            // innermost open one. Two nested loops read DOWHILE001, DOWHILE002, ENDDO002,
            // ENDDO001.
            s.marker = "DOWHILE" + three_digits(++do_count);
            open_do.push_back(do_count);
            s.text = "{|| " + line.substr(8) + " }";
            s.block = compile_statement(s.text, line_no);
        } else if (starts_upper(line, "ENDDO")) {
            // An ENDDO with no open loop keeps 0. Openings count from 1, so no loop ever looks for
            // "ENDDO000".
            int k = 0;
            if (!open_do.empty()) {
                k = open_do.back();
                open_do.pop_back();
            }
            s.marker = "ENDDO" + three_digits(k);
        } else if (starts_upper(line, "IF ")) {
            s.marker = "IF" + three_digits(++if_count);
            open_if.push_back({if_count, false});
            s.text = "{|| " + line.substr(3) + " }";
            s.block = compile_statement(s.text, line_no);
        } else if (starts_upper(line, "ELSE")) {
            int k = 0;
            // Searches from the innermost open IF outwards for one that has no ELSE yet; the IF
            // stays open until its ENDIF.
            for (auto it = open_if.rbegin(); it != open_if.rend(); ++it) {
                if (!it->has_else) {
                    it->has_else = true;
                    k = it->number;
                    break;
                }
            }
            s.marker = "ELSE" + three_digits(k);
        } else if (starts_upper(line, "ENDIF")) {
            int k = 0;
            if (!open_if.empty()) {
                k = open_if.back().number;
                open_if.pop_back();
            }
            s.marker = "ENDIF" + three_digits(k);
        } else if (!line.empty() && line[0] != '*' && line.rfind("&&", 0) != 0 && line.rfind("//", 0) != 0) {
            s.text = "{|| " + line + " }";
            s.block = compile_statement(s.text, line_no);
        } else {
            // Blank lines and comments make no statement, so statement numbers run apart from
            // script lines; Statement::line ties them together.
            continue;
        }
        // Only ELSE, ENDIF and ENDDO come here without a block, since a failed compile has already
        // supplied one.
        if (!s.block) {
            s.block = true_block();
            s.text = "{||.t.}";
        }
        stmts_.push_back(std::move(s));
    }
    rt::Array data;
    // ADATA is a copy for callers that read the script through the runtime; the run itself works
    // from stmts_.
    for (const Statement& s : stmts_)
        data.add(rt::Value(rt::Array{rt::Value(s.marker), rt::Value(s.block), rt::Value(s.text)}));
    ADATA = rt::Value(data);
    TOTALLINES = static_cast<int64_t>(stmts_.size());
    CURLINENO = 0;
}

// ---- Running -------------------------------------------------------------------

int MYCOMPILER::current_line() const {
    // Both ends are checked because CURLINENO is 0 before a run and is a public field that others
    // can set.
    if (CURLINENO < 1 || CURLINENO > static_cast<int64_t>(stmts_.size())) return 0;
    return stmts_[static_cast<size_t>(CURLINENO - 1)].line;
}

rt::Value MYCOMPILER::eval_block(const rt::Block& b, const std::string& text, int line) {
    rt::CallFrame frame("MYCOMPILER", line);
    try {
        return b.eval({});
    } catch (rt::Error& e) {
        // A BREAK out of the step (rt::Break) is no error and travels on.
        if (stops_the_run(e)) stopped_ = true;
        settle(e, text);
        rt::handle_error(e);
        return rt::Value();
    }
}

rt::Value MYCOMPILER::eval_statement(const Statement& s) { return eval_block(*s.block, s.text, s.line); }

rt::Value MYCOMPILER::EVAL(const rt::Value& block, const rt::Value& text) {
    if (!block.is_block()) return rt::Value();
    return eval_block(*block.block_value(), rt::string_or_empty(text), current_line());
}

rt::Value MYCOMPILER::EVALUATE(const rt::Value& text) {
    std::string t = rt::string_or_empty(text);
    rt::CallFrame frame("MYCOMPILER", current_line());
    try {
        // Compiles and runs the text in one step, so errors of either kind end up in the handler
        // below.
        return rt::macro(t, definition_options());
    } catch (rt::Error& e) {
        if (stops_the_run(e)) stopped_ = true;
        settle(e, t);
        rt::handle_error(e);
        return rt::Value();
    }
}

rt::Value MYCOMPILER::RUN() {
    CURLINENO = 1;
    stopped_ = false;
    return run_range(1, TOTALLINES);
}

rt::Value MYCOMPILER::RUN_RANGE(const rt::Value& first, const rt::Value& last) {
    // An argument that is not a number takes the default, so __RUN() without arguments starts at
    // the current statement.
    int64_t f = first.is_number() ? static_cast<int64_t>(first.number_value()) : CURLINENO;
    int64_t l = last.is_number() ? static_cast<int64_t>(last.number_value()) : TOTALLINES;
    stopped_ = false;
    return run_range(f, l);
}

rt::Value MYCOMPILER::run_range(int64_t first, int64_t last) {
    // The statements run one by one are one run of the script: an endless
    // DO WHILE meets the bounds of stored runs like a loop within one text.
    rt::StoredSpan span;
    // Holds the value of the last plain statement at this level; values from inside an IF or a
    // loop are not passed up. A script that is one IF block therefore returns nil.
    rt::Value result;
    for (int64_t n = first; n <= last && !stopped_; ++n) {
        if (n < 1 || n > static_cast<int64_t>(stmts_.size())) break;
        // Must be set before the two calls below, which take their own position from CURLINENO.
        CURLINENO = n;
        const std::string& marker = stmts_[static_cast<size_t>(n - 1)].marker;
        if (marker.find("DOWHILE") != std::string::npos) {
            // The call returns the number of the closing statement, and ++n then moves past it.
            // When the end is missing it returns TOTALLINES, which finishes the walk.
            n = WHILESTATEMENT();
        } else if (marker.find("IF") != std::string::npos && marker.find("ENDIF") == std::string::npos) {
            n = IFSTATEMENT();
        } else {
            result = eval_statement(stmts_[static_cast<size_t>(n - 1)]);
        }
    }
    return result;
}

// Statement numbers start at 1, so 0 can mean not found.
int64_t MYCOMPILER::find_marker(int64_t from, int64_t to, const std::string& marker) const {
    for (int64_t n = from; n <= to && n <= static_cast<int64_t>(stmts_.size()); ++n)
        if (stmts_[static_cast<size_t>(n - 1)].marker.find(marker) != std::string::npos) return n;
    return 0;
}

void MYCOMPILER::missing_end(const Statement& s, const char* what) const {
    rt::CallFrame frame("MYCOMPILER", s.line);
    rt::Error e = rt::Error::make(rt::EG_BOUND, "MYCOMPILER", std::string(what) + " missing");
    settle(e, s.text);
    rt::handle_error(e);
}

bool MYCOMPILER::condition(const Statement& s) {
    if (stopped_) return false;
    rt::Value v = eval_statement(s);
    // Asked again because the evaluation itself may have met the bounds; its nil would otherwise
    // be reported a second time, as a condition that is not logical.
    if (stopped_) return false;
    if (v.is_logical()) return v.logical_value();
    rt::CallFrame frame("MYCOMPILER", s.line);
    rt::Error e = rt::Error::make(rt::EG_DATATYPE, "MYCOMPILER", "Condition is not logical");
    e.argtype = v.kind();
    e.argtypereq = rt::Kind::Logical;
    settle(e, s.text);
    rt::handle_error(e);
    // If the handler returns, the condition counts as false: a loop ends and an IF goes to its
    // ELSE part.
    return false;
}

int64_t MYCOMPILER::IFSTATEMENT() {
    // Copied to a local because running the body moves CURLINENO.
    int64_t i = CURLINENO;
    const Statement& s = stmts_[static_cast<size_t>(i - 1)];
    std::string k = s.marker.substr(2);
    int64_t e = find_marker(i + 1, TOTALLINES, "ENDIF" + k);
    if (e == 0) {
        // A handler that returns leaves the rest of the script unrun.
        missing_end(s, "ENDIF");
        return TOTALLINES;
    }
    int64_t els = find_marker(i + 1, e - 1, "ELSE" + k);
    bool cond = condition(s);
    // Each range takes in its closing marker, whose block only yields true. With IF, a, ELSE, b,
    // ENDIF as statements 1 to 5, a true condition runs 2 to 3 and a false one 4 to 5; either way
    // 5 is returned and the caller goes on with 6.
    if (els != 0) {
        if (cond)
            run_range(i + 1, els);
        else
            run_range(els + 1, e);
    } else if (cond) {
        run_range(i + 1, e);
    }
    return e;
}

int64_t MYCOMPILER::WHILESTATEMENT() {
    int64_t i = CURLINENO;
    const Statement& s = stmts_[static_cast<size_t>(i - 1)];
    // Drops the seven letters of "DOWHILE" and keeps the number, so "DOWHILE002" looks for
    // "ENDDO002" and passes over the end of a loop nested inside.
    std::string k = s.marker.substr(7);
    int64_t e = find_marker(i + 1, TOTALLINES, "ENDDO" + k);
    if (e == 0) {
        missing_end(s, "ENDDO");
        return TOTALLINES;
    }
    while (condition(stmts_[static_cast<size_t>(i - 1)])) run_range(i + 1, e);
    // Reached when the condition fails or the run is stopped, as condition() answers false from
    // then on.
    return e;
}

const rt::Class& MYCOMPILER::static_class() {
    using T = MYCOMPILER;
    // CHECKLINE and LINESARRAY are static in C++, so their lambdas take the object and ignore it.
    // __RUN is bound to RUN_RANGE, the form with bounds, and not to RUN.
    static const rt::Class& c =
        rt::ClassDef<T>("MYCOMPILER")
            .factory([](rt::Args) { return rt::Ref<rt::Object>(new T()); })
            .declared()
            .method("__RUN", &T::RUN_RANGE)
            .method("__IFSTATEMENT", &T::IFSTATEMENT)
            .method("__WHILESTATEMENT", &T::WHILESTATEMENT)
            .method("CHECKLINE", std::function<rt::Value(T&, rt::Args)>(
                                     [](T&, rt::Args a) { return rt::Value(CHECKLINE(rt::string_or_empty(a[0]))); }))
            .method("LINESARRAY",
                    std::function<rt::Value(T&, rt::Args)>([](T&, rt::Args a) { return rt::Value(LINESARRAY(a[0])); }))
            .build();
    return c;
}

}  // namespace designer
