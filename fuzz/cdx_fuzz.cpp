// Arbitrary bytes opened as a CDX file: every tag walked both ways, a few
// seeks, and a few changes on a writable copy. Errors are fine; crashes,
// hangs and sanitizer reports are not.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/dbf/cdx.h"
#include "platform/runtime/error.h"

namespace {

std::string scratch_file() {
    return "/tmp/cdx_fuzz_" + std::to_string(::getpid()) + ".cdx";
}

void use(const std::string& path, bool writable) {
    try {
        auto f = dbf::CdxFile::open(path, writable);
        for (size_t i = 0; i < f->tag_count(); ++i) {
            dbf::CdxTag* t = f->tag(i);
            for (dbf::CdxKeyType type : {dbf::CdxKeyType::Character, dbf::CdxKeyType::Numeric}) {
                t->set_type(type);
                dbf::CdxCursor c(*t);
                try {
                    for (bool ok = c.first(); ok; ok = c.next()) {
                    }
                    for (bool ok = c.last(); ok; ok = c.prev()) {
                    }
                } catch (const rt::Error&) {
                }
                try {
                    c.seek("A");
                    c.seek("M", dbf::CdxCursor::Seek::Soft);
                    c.seek("", dbf::CdxCursor::Seek::Last);
                    c.seek("\x80", dbf::CdxCursor::Seek::SoftLast);
                    c.seek_record("K", 7);
                    c.next();
                    c.prev();
                    t->key_count();
                } catch (const rt::Error&) {
                }
            }
            if (writable) {
                try {
                    for (uint32_t r = 1; r <= 40; ++r) t->insert(std::to_string(r * 37), r);
                    for (uint32_t r = 1; r <= 40; r += 2) t->remove(std::to_string(r * 37), r);
                } catch (const rt::Error&) {
                }
            }
        }
        if (writable) {
            dbf::CdxTagSpec s;
            s.name = "FUZZ";
            s.key_expr = "X";
            s.key_len = 6;
            dbf::CdxKeys keys(s);
            for (uint32_t r = 1; r <= 100; ++r) keys.add(std::to_string(r % 13), r);
            f->add_tag(s, keys);
            f->remove_tag("FUZZ");
        }
    } catch (const rt::Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = scratch_file();
    for (bool writable : {false, true}) {
        FILE* out = std::fopen(path.c_str(), "wb");
        if (!out) return 0;
        std::fwrite(data, 1, size, out);
        std::fclose(out);
        use(path, writable);
    }
    ::unlink(path.c_str());
    return 0;
}
