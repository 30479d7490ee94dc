/*
 * Opens a library, looks up its functions and gathers what went wrong, so that one failure() call
 * after the lookups reports everything.
 */
#include "platform/device/shared_library.h"

#include <dlfcn.h>
#include <link.h>

SharedLibrary::SharedLibrary(const char* soname) : _soname(soname), _handle(dlopen(soname, RTLD_LAZY | RTLD_LOCAL)) {
    // Read at once, because a later dl call may replace the message.
    if (!_handle)
        _openFailure = dlerror();
}

void* SharedLibrary::symbol(const char* name) {
    // Not noted as missing: failure() reports the open error alone.
    if (!_handle)
        return nullptr;
    void* found = dlsym(_handle, name);
    if (!found)
        _missing += (_missing.empty() ? "" : ", ") + std::string(name);
    return found;
}

std::string SharedLibrary::failure(const std::string& expected) const {
    if (!_openFailure.empty())
        return _openFailure;
    if (_missing.empty())
        return {};
    return path() + " is no " + expected + ": it lacks " + _missing;
}

std::string SharedLibrary::path() const {
    link_map* map = nullptr;
    // The loader's name for the file can be empty, in which case the soname stands in.
    const bool found = _handle && dlinfo(_handle, RTLD_DI_LINKMAP, static_cast<void*>(&map)) == 0 && map &&
                       map->l_name && *map->l_name;
    return found ? map->l_name : _soname;
}
