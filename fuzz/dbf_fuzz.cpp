// Arbitrary bytes opened as a table: a DBF with its FPT memo file and its
// CDX production index, walked in natural order and in every order both
// ways with every field read, a few seeks, and on a writable copy an append,
// a change, a delete, a reindex and a pack. Errors are fine; crashes, hangs
// and sanitizer reports are not.
//
// Input layout: 4 bytes DBF length, 4 bytes FPT length (little-endian, taken
// modulo what is there), then the DBF bytes, the FPT bytes, and the rest as
// the CDX.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/dbf/dbf.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/error.h"

namespace {

std::string scratch(const char* ext) { return "/tmp/dbf_fuzz_" + std::to_string(::getpid()) + ext; }

void write(const std::string& path, const uint8_t* data, size_t n) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return;
    if (n) std::fwrite(data, 1, n, out);
    std::fclose(out);
}

uint32_t le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// Bounded walks: a damaged file must not keep a walk going forever.
void walk(dbf::WorkArea& a) {
    int steps = 0;
    for (a.go_top(); !a.eof() && steps < 300; a.skip(1), ++steps)
        for (size_t f = 1; f <= a.field_count(); ++f) a.get(f);
    steps = 0;
    for (a.go_bottom(); !a.bof() && !a.eof() && steps < 300; a.skip(-1), ++steps) a.deleted();
}

void use(const std::string& path, bool exclusive) {
    try {
        dbf::OpenOptions o;
        o.shared = !exclusive;
        o.readonly = !exclusive;
        o.alias = "FUZZ";
        auto a = dbf::WorkArea::open(path, o);
        dbf::Areas::current().add(a, 1);
        dbf::Areas::current().select(1);
        walk(*a);
        for (size_t n = 1; n <= a->order_count() && n <= 8; ++n) {
            try {
                a->set_order(rt::Value(static_cast<int>(n)));
                walk(*a);
                a->order_key_value();
                for (const rt::Value& k : {rt::Value("A"), rt::Value(""), rt::Value(1.5), rt::Value::date(2460000)}) {
                    a->seek(k, false, false);
                    a->seek(k, true, false);
                    a->seek(k, true, true);
                }
                a->set_scope(0, rt::Value("B"));
                a->set_scope(1, rt::Value("Y"));
                walk(*a);
            } catch (const rt::Error&) {
            }
        }
        if (exclusive) {
            try {
                a->set_order(rt::Value(0));
                if (a->append()) {
                    for (size_t f = 1; f <= a->field_count(); ++f) {
                        try {
                            a->put(f, a->get(f));
                        } catch (const rt::Error&) {
                        }
                    }
                    a->delete_record();
                    a->commit();
                }
                a->go_top();
                if (!a->eof()) {
                    a->recall();
                    a->commit();
                }
                a->reindex();
                a->pack();
                walk(*a);
            } catch (const rt::Error&) {
            }
        }
        a->close();
    } catch (const rt::Error&) {
    }
    try {
        dbf::Areas::current().close_all();
    } catch (const rt::Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        dbf::register_library();
        return true;
    }();
    (void)ready;
    if (size < 8) return 0;
    size_t rest = size - 8;
    size_t dbf_len = le32(data) % (rest + 1);
    size_t fpt_len = le32(data + 4) % (rest - dbf_len + 1);
    const uint8_t* p = data + 8;
    static const std::string dbf = scratch(".dbf"), fpt = scratch(".fpt"), cdx = scratch(".cdx");
    // Damage found on opening is passed over (the handler defaults), so the
    // damaged table itself gets used.
    rt::ErrorHandlerScope handler([](rt::Error&) { return rt::Value(false); });
    rt::EvalLimits limits;
    limits.max_steps = 200000;
    limits.max_string = 1 << 20;
    rt::EvalLimitsScope bounded(limits);
    for (bool exclusive : {false, true}) {
        write(dbf, p, dbf_len);
        write(fpt, p + dbf_len, fpt_len);
        write(cdx, p + dbf_len + fpt_len, rest - dbf_len - fpt_len);
        use(dbf, exclusive);
    }
    ::unlink(dbf.c_str());
    ::unlink(fpt.c_str());
    ::unlink(cdx.c_str());
    return 0;
}
