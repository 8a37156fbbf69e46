#include "util/files.h"

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/text.h"
#include "util/args.h"
#include "util/context.h"

using util::text_arg;

std::string DEFAULTDIR(const rt::Value& file, const rt::Value& folder, const rt::Value& ext) {
    rt::Value extension = ext.is_nil() ? rt::Value("PRN") : ext;
    std::string_view name = text_arg(file, "DEFAULTDIR");
    if (name.find('\\') != std::string_view::npos) return EXTENSION(file, extension);

    std::string dir = folder.is_nil() ? rt::settings().default_dir : std::string(text_arg(folder, "DEFAULTDIR"));
    if (!dir.empty()) {
        std::string_view trimmed = rt::trim_view(dir);
        if (trimmed.empty() || trimmed.back() != '\\') dir = std::string(trimmed) + "\\";
    }
    return dir + EXTENSION(file, extension);
}

std::string EXTENSION(const rt::Value& file, const rt::Value& ext) {
    std::string name(rt::trim_view(text_arg(file, "EXTENSION")));
    if (name.find('.') != std::string::npos) return name;
    std::string_view e = text_arg(ext, "EXTENSION");
    std::string extension;
    if (e.size() > 3) {
        if (e.size() > 4 || e.find('.') == std::string_view::npos) return std::string();
        for (char c : e)
            if (c != '.') extension += c;
    } else {
        extension = e;
    }
    return name + "." + std::string(rt::trim_view(extension));
}

bool ISDIREXIST(const rt::Value& path) {
    std::string_view p = text_arg(path, "ISDIREXIST");
    if (p.empty()) return false;
    // A search of the file system: a pattern finds any entry that matches it.
    if (os::has_wildcards(p)) {
        os::Result<std::vector<os::FileInfo>> found = os::list_dir(p, true, true);
        return found.ok() && !found.value.empty();
    }
    return os::exists(p);
}

int32_t MAKEDIR(const rt::Value& path) {
    std::string_view p = text_arg(path, "MAKEDIR");
    std::string prefix;
    std::string_view rest;
    size_t colon = p.find(":\\");
    if (colon != std::string_view::npos) {
        prefix = p.substr(0, colon + 2);
        rest = p.substr(colon + 2);
    } else if (!p.empty()) {
        prefix = p.substr(0, 1);
        rest = p.substr(1);
    }
    rest = rt::trim_view(rest);
    if (!rest.empty() && rest.back() == '\\') rest.remove_suffix(1);

    int32_t result = 0;
    std::string failed;
    for (;;) {
        size_t cut = rest.find('\\');
        std::string_view level = rt::trim_view(rest.substr(0, cut));
        // An empty level (two backslashes in a row) adds nothing to the path.
        if (!level.empty()) {
            std::string candidate = prefix + std::string(level);
            if (!ISDIREXIST(rt::Value(candidate))) {
                result = os::make_dir(candidate).code;
                if (result != 0) failed = candidate;
            }
            prefix = candidate + "\\";
        }
        if (cut == std::string_view::npos) break;
        rest = rest.substr(cut + 1);
    }
    if (result != 0) util::error_box("Can not create the folder " + failed + ": " + os::error_text(result));
    return result;
}

std::string GETPCODE(const rt::Value& code) {
    if (!util::multi_principal() || code.is_nil()) return std::string();
    if (rt::equal(code, rt::Value("1"))) return std::string();
    return std::string(rt::trim_view(code.as_string("GETPCODE")));
}
