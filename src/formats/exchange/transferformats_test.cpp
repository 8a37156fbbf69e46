// The re-import of every stored format from its text file: each format
// takes its file's blocks, a missing file is said and the run goes on with
// the next format.
#include "formats/exchange/transferformats.h"

#include <gtest/gtest.h>

#include "formats/exchange/exchange_testkit.h"
#include "formats/exchange/textimport.h"

namespace transferformats_test {

using namespace exchangetest;

class TransferFormats : public ExchangeFixture {};

TEST_F(TransferFormats, EveryFormatTakesItsFileAndAMissingOneIsSaid) {
    testkit::write_file(dir.file("RCPT.PRN"), "{||Lines:=1}\r\n{||ROut(\"RECEIPT\")}\r\n");
    testkit::write_file(dir.file("PAY.PRN"), "{||Lines:=1}\r\n{||ROut(\"PAYMENT\")}\r\n");
    const int32_t first = new_format("RC", "RECEIPT", "RCPT");  // the extension added
    const int32_t missing = new_format("RC", "OLD RECEIPT", "GONE.PRN");
    const int32_t last = new_format("RC", "RECEIPT COPY", "PAY.PRN");
    add_lines(first, "RC", {{"FirstLine", 1, "{||Lines:=1}"}, {"Lines", 1, "{||ROut(\"EARLIER\")}"}});
    EXPECT_TRUE(formats::exchange::TRANSFERFORMATS());
    EXPECT_EQ(stored(first), (std::vector<StoredLine>{{"FirstLine", 1, 1, "{||Lines:=1}"},
                                                      {"Lines", 1, 1, "{||ROut(\"RECEIPT\")}"}}));
    EXPECT_TRUE(stored(missing).empty());
    EXPECT_EQ(stored(last), (std::vector<StoredLine>{{"FirstLine", 1, 1, "{||Lines:=1}"},
                                                     {"Lines", 1, 1, "{||ROut(\"PAYMENT\")}"}}));
    EXPECT_EQ(boxes(), (Texts{"error:Error:Not Converted " + dir.win() + "GONE.PRN\r\nUse Import Format Option"}));
}

}  // namespace transferformats_test
