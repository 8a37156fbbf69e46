// The public entry points of the expression compiler.
#include <new>

#include "platform/runtime/compiler.h"
#include "platform/runtime/error.h"
#include "platform/runtime/expr_node.h"

namespace rt {

Ref<Block> compile(std::string_view text, const CompileOptions& options) {
    Ref<expr::Unit> u = expr::parse(text, options, false);
    const expr::BlockProto* entry = u->entry;
    std::string t = u->text;
    return Ref<Block>(new expr::CompiledBlock(std::move(u), entry, nullptr, std::move(t)));
}

Ref<Block> try_compile(std::string_view text, const CompileOptions& options, Error* error) noexcept {
    try {
        return compile(text, options);
    } catch (Error& e) {
        if (error) *error = std::move(e);
    } catch (const std::bad_alloc&) {
        if (error) {
            try {
                *error = Error::make(EG_MEM, "", "Memory low");
            } catch (...) {
            }
        }
    }
    return {};
}

Ref<Block> compile_for(std::string_view text, FieldSource& table) {
    CompileOptions options;
    options.fields = &table;
    return compile(text, options);
}

Value macro(std::string_view text, const CompileOptions& options) {
    Ref<expr::Unit> u = expr::parse(text, options, true);
    return expr::run_block(*u, *u->top, nullptr, {});
}

}  // namespace rt
