// The format array as the default writers fill it: blocks found by name in
// any case and with blanks about, continued lines joined, comments kept as
// lines, and no array outside a format's creation.
#include <gtest/gtest.h>

#include "formats/defaults/writers.h"
#include "formats/register.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

using rt::Value;

namespace {

// {block name, {{line number, text} ...}} ... as plain strings.
std::vector<std::pair<std::string, std::vector<std::pair<int, std::string>>>> shape(const Value& arr) {
    std::vector<std::pair<std::string, std::vector<std::pair<int, std::string>>>> out;
    for (const Value& b : arr.array_value()) {
        const rt::Array e = b.array_value();
        auto& block = out.emplace_back(rt::string_or_empty(e.get(1)), std::vector<std::pair<int, std::string>>{});
        for (const Value& l : e.get(2).array_value())
            block.second.emplace_back(static_cast<int>(l.array_value().get(1).number_value()),
                                      rt::string_or_empty(l.array_value().get(2)));
    }
    return out;
}

TEST(FormatArray, BlocksByNameContinuedLinesAndComments) {
    formats::register_classes();
    rt::dyn::PrivateFrame frame;
    frame.declare("FMTARRAY"_sym, Value(rt::Array()));
    formats::fwrite("HeadLines", "* the header of the note\r\n");
    formats::fwrite("FootLines", "{|| ROut(Space(10))}\r\n");
    formats::fwrite(" headlines ", "{|| ROut(AllTrim(mName)            ,27 ,_LEFT,_EXP),;\r\n");
    formats::fwrite("FootLines", "{|| ROut(Replicate('-',11))}\r\n");
    // Continued at the end of its block: the next text of that block joins
    // it, even with another block written in between.
    rt::call_function("FWRITEFMTARR"_sym, {Value("HEADLINES"), Value("RROut(mAddress,40)}\r\n")});
    formats::fwrite("HeadLines", "{|| ROut(mPhone1)}\r\n");
    using Lines = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(shape(rt::dyn::get("FMTARRAY"_sym)),
              (std::vector<std::pair<std::string, Lines>>{
                  {"HeadLines",
                   {{1, "* the header of the note\r\n"},
                    {2, "{|| ROut(AllTrim(mName)            ,27 ,_LEFT,_EXP),;\r\nRROut(mAddress,40)}\r\n"},
                    {3, "{|| ROut(mPhone1)}\r\n"}}},
                  {"FootLines", {{1, "{|| ROut(Space(10))}\r\n"}, {2, "{|| ROut(Replicate('-',11))}\r\n"}}}}));
}

TEST(FormatArray, OutsideAFormatsCreationThereIsNoArray) {
    formats::register_classes();
    ASSERT_FALSE(rt::dyn::exists("FMTARRAY"_sym));
    EXPECT_THROW(formats::fwrite("FirstLine", "{|| HeadLines:=6}\r\n"), rt::Error);
}

}  // namespace
