// The kit of the documents printed end to end beside the sales invoice
// (notes, receipts, cheques, challans, purchases, orders): the document-print
// kit's company with its address, signing authority and principal, a test
// that fails on any box shown or runtime error, the named values of a
// document published in its frame, and pages compared with the pages worked
// out by hand, the PDF's by their words.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "admin/curpcompany.h"
#include "admin/register.h"
#include "core/curcompany.names.h"
#include "formats/defaults/docprint_testkit.h"

namespace printeddocs_kit {

using docprint_kit::Pages;
using rt::Value;

// A page as written by hand, one line a text line; a line "|" stands for
// an empty line (so that blank lines at the end are seen).
inline std::vector<std::string> page(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    if (!text.empty() && text.front() == '\n') start = 1;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        if (line == "|") line.clear();
        out.push_back(line);
        if (end == text.size()) break;
        start = end + 1;
    }
    return out;
}

// The lines of a DOS page with trailing blanks off and the page's empty
// tail left out: what a page is compared by.
inline std::vector<std::string> trimmed(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (std::string l : lines) {
        while (!l.empty() && l.back() == ' ') l.pop_back();
        out.push_back(l);
    }
    while (!out.empty() && out.back().empty()) out.pop_back();
    return out;
}

using docprint_kit::without_codes;

class PrintedDocFixture : public docprint_kit::DocPrintFixture {
protected:
    void SetUp() override {
        DocPrintFixture::SetUp();
        rt::assign(GOCURCOMPANY, "ADDRESS"_sym, Value("12, Main Road, Canada Corner, Nashik"));
        rt::assign(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::SIGNAUTH(), Value("Partner"));
        admin::register_classes();
        earlier_principal_ = GOCURPCOMPANY;
        GOCURPCOMPANY = Value(rt::create("CURPCOMPANYCLASS"_sym));
        rt::assign(GOCURPCOMPANY, "ALIAS"_sym, Value("GD"));
    }
    void TearDown() override {
        for (const testkit::Shown& b : ui.shown) ADD_FAILURE() << b.kind << ": " << b.text;
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        // The principal and its alias go back to what the next test expects.
        GOCURPCOMPANY = earlier_principal_;
        DocPrintFixture::TearDown();
    }

    rt::Value earlier_principal_;
};

// The pages printed, shown whole when a test is being worked out.
inline void show(const Pages& pages) {
    for (const auto& p : pages) {
        for (const std::string& l : p) std::printf("[%s]\n", l.c_str());
        std::printf("----- end of page\n");
    }
}

// The DOS pages against the pages worked out by hand: line by line,
// printer codes left out, trailing blanks and empty tails off.
inline void expect_dos(const Pages& printed, const std::vector<std::vector<std::string>>& expected) {
    ASSERT_EQ(printed.size(), expected.size());
    for (size_t i = 0; i < printed.size(); ++i) {
        std::vector<std::string> text;
        for (const std::string& l : printed[i]) text.push_back(without_codes(l));
        EXPECT_EQ(trimmed(text), trimmed(expected[i])) << "page " << i + 1;
    }
}

// The ink of a line: its characters without blanks and without the box
// characters and rules, which a PDF draws as lines and its text reader
// does not see (expect_drawn checks them on the rendered page); its text
// reader closes up letter-spaced captions, so blanks say nothing.
inline std::string ink(std::string line) {
    for (const char* box : {"┌", "┐", "└", "┘", "├", "┤", "┬", "┴", "┼", "│", "─"})
        for (size_t at = line.find(box); at != std::string::npos; at = line.find(box, at)) line.erase(at, 3);
    std::string out;
    for (char c : line)
        if (c != ' ' && c != '\t') out += c;
    return out;
}

// The PDF's pages against the same pages by their ink: each line of the
// hand-worked page that has any, in order, with the same characters; and
// the box lines of each page drawn where the hand-worked page prints them.
inline void expect_pdf(const Pages& printed, const std::vector<std::vector<std::string>>& expected) {
    ASSERT_EQ(printed.size(), expected.size());
    docprint_kit::expect_drawn(printed, expected);
    for (size_t i = 0; i < printed.size(); ++i) {
        std::vector<std::string> got, want;
        for (const std::string& l : printed[i])
            if (std::string s = ink(l); !s.empty()) got.push_back(s);
        for (const std::string& l : expected[i])
            if (std::string s = ink(l); !s.empty()) want.push_back(s);
        EXPECT_EQ(got, want) << "page " << i + 1;
    }
}

// Publishes a document's named values in its frame (names in any case).
inline void publish(rt::dyn::PrivateFrame& frame, const std::map<std::string, Value>& values) {
    for (const auto& [name, v] : values) frame.declare(rt::Symbol(rt::upper(name)), v);
}
// The same for variables named by their constants.
inline void publish(rt::dyn::PrivateFrame& frame, std::initializer_list<std::pair<rt::Symbol, Value>> values) {
    for (const auto& [name, v] : values) frame.declare(name, v);
}

}  // namespace printeddocs_kit
