// The openers of the document list of a document kind, positioned on one
// document: the second edition's (OPENQXBROWSER, also on the first document
// of a day) and the first edition's (OPENKNBROWSER), and the two-character
// numbers some second-edition tables store (DECBY128). A kind without a
// list says so ("You cannot Access this entry from here."), and so does a
// list this program does not carry; neither opens anything.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace trade_windows {

// (owner, kind, series, number, coded number, date, search column, search
// value, exact flag, placing window, second search value): TRUE. A kind
// this edition has no list for says so and opens nothing.
rt::Value OPENQXBROWSER(rt::Args a);
// (owner, kind, number, calling window, search column, search value, exact
// flag, series): TRUE. The list is sought on series + the number in six
// digits (a product, customer or tax code alone, as it is given); with the
// calling window the main window (its default) it opens the document's
// view, else it is shown. Unless ZUDFLAG is set the list takes the search
// column and its place by the calling window.
rt::Value OPENKNBROWSER(rt::Args a);
// Chr(128 + high) + Chr(128 + low) back to high x 128 + low; a text of
// three or more characters gives 16383, an empty one 0.
int DECBY128(const std::string& text);

}  // namespace trade_windows
