// The script interpreter of the designers' note blocks: a multi-line text
// of statements, each compiled by the runtime's expression compiler, run
// with IF / ELSE / ENDIF and DO WHILE / ENDDO. A one-line script is an
// expression whose value the caller uses.
//
//   rt::Ref<MYCOMPILER> s = MYCOMPILER::make("nTot := 0\r\nDO WHILE nTot < 3\r\nnTot := nTot + 1\r\nENDDO");
//   rt::Value v = s->RUN();
//
// Every text of a definition (scripts, print conditions, pictures, value
// blocks, choice lists, relations, the query's condition) is a stored text:
// it compiles through the runtime's restricted set (platform/runtime/
// stored.h) under the name of its definition, which the runners give with
// definition_scope() while they read and run a definition. A definition
// reads company data through its tables and the library; a call of a
// routine or a message outside the set (files and folders, outside
// programs, the environment, mail, SMS, tables opened or made by a file
// name of the text's choosing) is refused when the text is compiled, and
// what the text compiles on its way (&, NEVALUATE, CTOB) is held to the
// same set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "designer/report/script.names.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/object.h"
#include "platform/runtime/stored.h"

namespace designer {

// The origin the texts compiled now belong to: the definition of the
// running scope, else "a report or query definition".
rt::Ref<rt::StoredOrigin> definition_origin();
// The scope of one definition's texts while a runner reads or runs it
// (kind "report" or "query").
rt::StoredTextScope definition_scope(const char* kind, std::string_view code, std::string_view client = {});
// Compile options for a definition's texts.
rt::CompileOptions definition_options();
// Compiles one stored text of a definition; raises the compiler's error, or
// the refusal of a routine.
rt::Ref<rt::Block> compile_definition_text(std::string_view text);

class MYCOMPILER : public rt::Object {
    RT_CLASS(MYCOMPILER)
    RT_IVAR(ADATA, CURLINENO, TOTALLINES)
    RT_METHOD(INIT, RUN, EVAL, EVALUATE)
public:
    // One statement: its marker ("", "DOWHILE001", "ENDDO001", "IF001",
    // "ELSE001", "ENDIF001"), its compiled block, the text compiled and the
    // number of the script line it starts on (from 1).
    struct Statement {
        std::string marker;
        rt::Ref<rt::Block> block;
        std::string text;
        int line = 0;
    };

    rt::Value ADATA;         // {marker, block, text} per statement
    int64_t CURLINENO = 0;   // statement being run, from 1
    int64_t TOTALLINES = 0;  // statements in ADATA

    // INIT(source, from-file flag): a script text, a file name (flag true),
    // an open TEXTSERVER, or an array of lines.
    rt::Value INIT(rt::Args a);
    rt::Value RUN();
    // __RUN(first, last): runs statements first..last (defaults CURLINENO, TOTALLINES).
    rt::Value RUN_RANGE(const rt::Value& first, const rt::Value& last);
    int64_t IFSTATEMENT();
    int64_t WHILESTATEMENT();
    rt::Value EVAL(const rt::Value& block, const rt::Value& text);
    rt::Value EVALUATE(const rt::Value& text);
    static std::string CHECKLINE(std::string_view line);
    static rt::Array LINESARRAY(const rt::Value& text);

    // C++ callers.
    static rt::Ref<MYCOMPILER> make(std::string_view script);
    const std::vector<Statement>& statements() const { return stmts_; }
    // The script line (from 1) of the statement being run, 0 before a run.
    int current_line() const;
    // The lines of a script text with their line numbers, blank lines left out.
    static std::vector<std::pair<std::string, int>> numbered_lines(std::string_view text);

private:
    void build(const std::vector<std::pair<std::string, int>>& lines);
    rt::Value run_range(int64_t first, int64_t last);
    rt::Value eval_statement(const Statement& s);
    rt::Value eval_block(const rt::Block& b, const std::string& text, int line);
    rt::Ref<rt::Block> compile_statement(const std::string& text, int line);
    bool condition(const Statement& s);
    int64_t find_marker(int64_t from, int64_t to, const std::string& marker) const;
    void missing_end(const Statement& s, const char* what) const;

    std::vector<Statement> stmts_;
    // Set when a statement broke the bounds of the run: nothing more of it runs.
    bool stopped_ = false;
};

}  // namespace designer
