// Printing to a real print server: pages through QPrinter and raw bytes
// through lp reach a queue of a cupsd started for the test, and come back
// out of the queue's file (pages read with poppler's pdftotext).
#include <gtest/gtest.h>

#include "platform/gui/canvas.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/cups_test_server.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/rawprint.h"
#include "platform/gui/rawport.h"

using namespace gui;

namespace {

struct CupsPrint : ::testing::Test {
    static inline cupstest::CupsServer* cups = nullptr;
    static inline std::unique_ptr<Backend> backend;

    // One server for the binary's tests: the print libraries read
    // CUPS_SERVER once per process.
    static void SetUpTestSuite() {
        cups = new cupstest::CupsServer;
        if (cups->start()) {
            cups->add_queue("LASER", true);
            cups->add_queue("DOTMATRIX");
        }
        backend = qtgui::make_qt_backend();
    }
    static void TearDownTestSuite() {
        backend.reset();
        delete cups;
        cups = nullptr;
    }
    void SetUp() override {
        if (!cups->error().empty()) GTEST_SKIP() << "no print server for the test: " << cups->error();
    }
};

TEST_F(CupsPrint, PagesReachTheQueueThroughQt) {
    bool listed = false;
    for (const PrinterSettings& p : backend->printers()) listed = listed || p.device == "LASER";
    EXPECT_TRUE(listed);

    PrinterSettings p;
    p.device = "LASER";
    p.port = "LASER";
    std::unique_ptr<PrintTarget> t = backend->open_printer(p);
    ASSERT_TRUE(t->begin_document("Day Book"));
    for (int page = 1; page <= 2; ++page) {
        Canvas& cv = t->begin_page();
        cv.set_font(FontSpec{"Times New Roman", 12});
        cv.text({100, cv.size().height - 200}, "Page No: " + std::to_string(page) + " SHAH MEDICALS");
        t->end_page();
    }
    EXPECT_TRUE(t->end_document());
    t.reset();
    const std::string pdf = cups->wait_output("LASER");
    ASSERT_EQ(pdf.substr(0, 5), "%PDF-") << cups->log();
    const std::string text = cupstest::pdf_text(pdf, cups->dir());
    const size_t one = text.find("Page No: 1 SHAH MEDICALS");
    const size_t two = text.find("Page No: 2 SHAH MEDICALS");
    ASSERT_NE(one, std::string::npos) << text;
    ASSERT_NE(two, std::string::npos) << text;
    // Two pages: a form feed between them.
    EXPECT_NE(text.substr(one, two - one).find('\f'), std::string::npos);
    cups->clear_output("LASER");
}

TEST_F(CupsPrint, CopiesReachTheQueue) {
    PrinterSettings p;
    p.device = "LASER";
    p.port = "LASER";
    p.copies = 3;
    std::unique_ptr<PrintTarget> t = backend->open_printer(p);
    ASSERT_TRUE(t->begin_document("Copies"));
    t->begin_page().text({100, 100}, "Invoice");
    t->end_page();
    EXPECT_TRUE(t->end_document());
    t.reset();
    const std::string out = cups->wait_output("LASER");
    size_t copies = 0;
    for (size_t at = out.find("%PDF-"); at != std::string::npos; at = out.find("%PDF-", at + 1)) ++copies;
    EXPECT_EQ(copies, 3u);
    cups->clear_output("LASER");
}

TEST_F(CupsPrint, RawBytesReachTheQueueUnchanged) {
    const std::string bytes("\x1b@\xC9\xCD\xBB  STOCK  \r\n\x0c", 16);
    EXPECT_EQ(backend->print_raw(RawDestination{RawDestination::Kind::Queue, "DOTMATRIX"}, bytes, "Stock"), "");
    EXPECT_EQ(cups->wait_output("DOTMATRIX"), bytes);
    cups->clear_output("DOTMATRIX");
}

}  // namespace

namespace {

TEST_F(CupsPrint, AQueueThatRefusesOrIsGoneIsReported) {
    ASSERT_TRUE(cups->add_queue("REFUSING"));
    ASSERT_TRUE(cups->reject("REFUSING"));
    const int before = cups->jobs_taken();
    for (const char* queue : {"REFUSING", "GONE"}) {
        SCOPED_TRACE(queue);
        const std::string msg = backend->print_raw(RawDestination{RawDestination::Kind::Queue, queue}, "x", "Stock");
        EXPECT_NE(msg.find(std::string("printer ") + queue), std::string::npos) << msg;
        PrinterSettings p;
        p.device = queue;
        p.port = queue;
        std::unique_ptr<PrintTarget> t = backend->open_printer(p);
        // Refused before any page is drawn; nothing goes to the default
        // printer in its place.
        EXPECT_FALSE(t->begin_document("Refused"));
        EXPECT_EQ(qtgui::queue_accepts_jobs(queue).code, std::string(queue) == "GONE" ? 2 : 5);
    }
    EXPECT_EQ(cups->jobs_taken(), before);
    EXPECT_FALSE(std::filesystem::exists(cups->output_file("REFUSING")));
    EXPECT_FALSE(std::filesystem::exists(cups->output_file("LASER")));
    EXPECT_TRUE(qtgui::queue_accepts_jobs("LASER").ok());
}

}  // namespace

namespace {

// A second user of the kit in the process joins the running server: the
// queues it adds go at its stop, the ones it found there and changed come
// back as they were, with the job their file held.
TEST_F(CupsPrint, AUserJoiningTheServerLeavesItsQueuesAsItFoundThem) {
    const auto print = [&](const char* queue, const std::string& bytes) {
        return backend->print_raw(RawDestination{RawDestination::Kind::Queue, queue}, bytes, "Stock");
    };
    ASSERT_EQ(print("DOTMATRIX", "KEPT"), "");
    ASSERT_EQ(cups->wait_output("DOTMATRIX"), "KEPT");
    {
        cupstest::CupsServer joined;
        ASSERT_TRUE(joined.start()) << joined.error();
        ASSERT_EQ(joined.socket(), cups->socket());
        ASSERT_TRUE(joined.add_queue("DOTMATRIX")) << joined.error();
        ASSERT_TRUE(joined.add_queue("LABELS")) << joined.error();
        EXPECT_FALSE(std::filesystem::exists(joined.output_file("DOTMATRIX")));
        ASSERT_TRUE(joined.reject("DOTMATRIX"));
        ASSERT_TRUE(joined.stop_queue("LASER"));
        EXPECT_TRUE(qtgui::queue_accepts_jobs("LABELS").ok());
        EXPECT_TRUE(qtgui::queue_stopped("LASER"));
    }
    EXPECT_EQ(qtgui::queue_accepts_jobs("LABELS").code, 2);
    EXPECT_FALSE(qtgui::queue_stopped("LASER"));
    EXPECT_EQ(cupstest::read_file(cups->output_file("DOTMATRIX")), "KEPT");
    for (const char* queue : {"DOTMATRIX", "LASER"}) {
        SCOPED_TRACE(queue);
        cups->clear_output(queue);
        EXPECT_EQ(print(queue, "AGAIN"), "");
        EXPECT_EQ(cups->wait_output(queue, 10), "AGAIN") << cups->pending(queue);
        cups->clear_output(queue);
    }
}

}  // namespace
