// The file store of the secret settings: values saved by several programs
// of the user at once all stay.
#include "settings/secrets.h"

#include <gtest/gtest.h>

#include <string>

#include "core/testkit.h"

namespace {

// Four programs each save ten values of their own, at the same moment,
// into one store: every value of every program is there afterwards (a
// program that read the file before another replaced it would have saved
// the others' values away).
TEST(FileSecretStore, ValuesSavedByProgramsAtOnceAllStay) {
    testkit::TempDir dir;
    const std::string path = dir.file("secrets");
    constexpr int kPrograms = 4, kValues = 10;
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> programs;
    for (int p = 0; p < kPrograms; ++p)
        programs.push_back(testkit::spawn([&, p] {
            char c;
            if (::read(go[0], &c, 1) != 1) return 2;
            auto store = settings::make_file_secret_store(path);
            for (int v = 0; v < kValues; ++v)
                if (!store->put("P" + std::to_string(p) + "|" + std::to_string(v), "pw " + std::to_string(v)))
                    return 1;
            return 0;
        }));
    ASSERT_EQ(::write(go[1], std::string(kPrograms, 'g').data(), kPrograms), kPrograms);
    for (pid_t p : programs) EXPECT_EQ(testkit::wait_for(p), 0);
    ::close(go[0]), ::close(go[1]);
    auto store = settings::make_file_secret_store(path);
    int missing = 0;
    for (int p = 0; p < kPrograms; ++p)
        for (int v = 0; v < kValues; ++v)
            missing += store->get("P" + std::to_string(p) + "|" + std::to_string(v)) != "pw " + std::to_string(v);
    EXPECT_EQ(missing, 0);
    // A value removed by one program leaves the others'.
    ASSERT_TRUE(store->put("P0|0", ""));
    EXPECT_FALSE(store->get("P0|0").has_value());
    EXPECT_EQ(store->get("P1|0").value_or(""), "pw 0");
}

}  // namespace
