// The print of documents through a stored format, as every document print
// runs it: the format is loaded once a run (LOADONEFORMAT in check mode, so
// that each line is compiled once whatever is printed), then each document
// of the print's list, and on DOS text each copy, is published in a frame of
// private variables of its own and printed by the document's run, which
// evaluates the format's blocks by name; a page break follows each, and the
// print is ended. A format that does not load, a list without documents and
// a line that raises end the run without output: the report engine
// delivers nothing of a run that broke.
//
// A document print is a DocumentPrint over its edition's format report
// (TBWINFMTREPORTKN of the first edition, TBWINFMTREPORTQX of the second;
// in a windows library over their parameter windows, FMTREPORTWINDOWKN and
// FMTREPORTWINDOWQX) with its own run, a function of the print and one
// document:
//
//   class CHALLANPRINT : public formats::DocumentPrint<CHALLANPRINT, TBWINFMTREPORTKN, Challan> {
//       RT_CLASS(CHALLANPRINT)
//   };
//   const rt::Class& CHALLANPRINT::static_class() {
//       static const rt::Class& c = define("CHALLANPRINT");
//       return c;
//   }
//   print->documents = challans_of_the_range();
//   print->run = [](CHALLANPRINT& p, const Challan& d, rt::dyn::PrivateFrame& frame) {
//       frame.declare("MCHNO"_sym, Value(d.no));
//       p.block("FirstLine");
//       p.block("Lines");
//       ...
//   };
//
// A print may leave documents of its list out by a `wanted(const Doc&)` of
// its own (the range row's series and numbers: in_range).
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/stored.h"
#include "reports/fmtreport.names.h"

class TBWINFMTREPORTKN;

namespace formats {

// The blocks of a stored format as a print holds them for its run: each
// block's compiled lines by its name (trimmed, upper case: block names are
// compared without regard to case), comment lines left out.
class FormatBlocks {
public:
    // Loads format `id` of document type `type` in check mode. False when it
    // did not load: a line that does not compile (the loader has named it)
    // or a format without lines (said here, under the format's description).
    bool load(const rt::Value& type, const rt::Value& id, const std::string& description = {});
    // The block's lines evaluated in order; the number of its lines (0 for a
    // block the format does not hold).
    size_t run(std::string_view name) const;
    // The number of lines the block holds.
    size_t size_of(std::string_view name) const;
    // The block's compiled lines, in order (none for a block the format
    // does not hold).
    const std::vector<rt::Value>& lines(std::string_view name) const;
    bool holds(std::string_view name) const;
    bool empty() const { return blocks_.empty(); }
    // The names of the blocks held (upper case), in the order of the
    // format table's block key.
    std::vector<std::string> names() const;
    // How often this print loaded its format.
    int loads() const { return loads_; }

private:
    const std::vector<rt::Value>* find(std::string_view name) const;
    std::map<std::string, std::vector<rt::Value>, std::less<>> blocks_;
    int loads_ = 0;
};

// How many times the format prints each document: the copies of the print's
// environment (COPIES: on DOS text the copies asked for, the format
// repeating itself; on Windows pages 1, the device making the others), at
// least once; more than kMaxCopies is an argument error naming COPIES.
constexpr int kMaxCopies = 999;
int format_copies();

// Whether a document of that series and number is in the range of a
// first-edition print: its number from FIRSTNO to LASTNO and, where the
// company keeps series, its series the range row's (MSERIES; both trimmed).
bool in_range(const TBWINFMTREPORTKN& print, std::string_view series, const rt::Value& number);

// Ends a run that cannot print: the reason is kept in `failure` (and shown
// when `tell`), and the run breaks off so that the engine delivers nothing.
[[noreturn]] void stop_run(std::string& failure, std::string reason, bool tell = false);

// Each document, and on DOS text each copy, published in a frame of its own
// and printed by `run(report, document, frame, copy)` (copy from 1), a page
// break after each; then the print is ended. The documents are printed in
// the order given.
template <class Report, class Doc, class Run>
rt::Value print_documents(Report& report, const std::vector<Doc>& documents, const Run& run) {
    const int copies = format_copies();
    bool first = true;
    for (const Doc& d : documents) {
        for (int copy = 1; copy <= copies; ++copy) {
            if (!first) rt::send(report, names::TBWINFMTREPORT::Msg::SKIPPAGE());
            first = false;
            rt::dyn::PrivateFrame frame;
            run(report, d, frame, copy);
        }
    }
    if (!first) rt::send(report, names::TBWINFMTREPORT::Msg::SKIPPAGE());
    return rt::send(report, names::TBWINFMTREPORT::Msg::PRINTOFF());
}

// A document print over the format report `Base` (TBWINFMTREPORTKN or
// TBWINFMTREPORTQX): START prepares the format environment, loads the
// format and prints the documents wanted; the helpers are what a
// document's run prints with.
template <class Self, class Base, class Doc>
class DocumentPrint : public Base {
public:
    using Document = Doc;
    using Run = std::function<void(Self&, const Doc&, rt::dyn::PrivateFrame&)>;

    std::vector<Doc> documents;
    Run run;
    FormatBlocks format;
    std::string failure;  // why the last run printed nothing
    int copy = 0;         // the copy being printed: 1, 2 ... on DOS text, 1 on Windows pages

    rt::Value START(rt::Args) override {
        Self& self = static_cast<Self&>(*this);
        failure.clear();
        self.update_for_format();
        std::vector<Doc> wanted;
        for (const Doc& d : documents)
            if (self.wanted(d)) wanted.push_back(d);
        if (wanted.empty()) stop_run(failure, "No document to print in the range given", true);
        if (!format.load(rt::Value(this->MFMTSR), rt::Value(this->MFMTID), this->MFMTDESC))
            stop_run(failure, "The format did not load");
        // The format's lines, evaluated once a record of each document, are
        // one run (the report engine's, when it drives the print).
        rt::StoredRunScope stored_run;
        return print_documents(self, wanted, [this](Self& p, const Doc& d, rt::dyn::PrivateFrame& frame, int n) {
            copy = n;
            if (run) run(p, d, frame);
        });
    }

    // Every document of the list, unless the print says otherwise.
    bool wanted(const Doc&) const { return true; }

    // The block's lines evaluated in order; the number of its lines.
    size_t block(std::string_view name) { return format.run(name); }
    // The number of lines the block holds (comments not counted).
    size_t size_of(std::string_view name) const { return format.size_of(name); }
    // Whether n more lines fit on the page with one line of room: the format
    // report's page-end test, which measures a Windows page by its height and
    // DOS text by its lines.
    bool room_for(int n) { return !this->CHECKOUTOFFMTPAGE(rt::Value(n)); }
    // The lines left on the page by the line count.
    int lines_left() const { return this->PAGELENGTH - this->LINECOUNT; }
    // A new page (the engine fills the rest of this one).
    void eject() { this->SKIPPAGE(); }

    // The class of a print of this form: `name` under its base, creatable,
    // with START; `more` adds the print's own members.
    static const rt::Class& define(const char* name, const std::function<void(rt::ClassDef<Self>&)>& more = {}) {
        rt::ClassDef<Self> d(name, Base::static_class());
        d.creatable().method("START", static_cast<rt::Value (Self::*)(rt::Args)>(&Self::START));
        if (more) more(d);
        return d.build();
    }
};

}  // namespace formats
