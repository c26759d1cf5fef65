/*
 * Loads the first library that opens from a list of candidate names, then looks up symbols in it;
 * error_ holds the reason for a failure.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace eng {

bool SharedLibrary::open(std::initializer_list<const char*> names) {
    if (handle_) return true;
    error_.clear();
    for (const char* name : names) {
        // RTLD_NOW makes a library with unresolved functions fail here, where the next name can
        // still be tried, not at a later call.
        handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (handle_) {
            name_ = name;
            error_.clear();
            return true;
        }
        const char* why = dlerror();
        if (!error_.empty()) error_ += "; ";
        error_ += why ? why : std::string(name) + ": cannot be opened";
    }
    if (error_.empty()) error_ = "no library named";
    return false;
}

void* SharedLibrary::find_(const char* symbol) {
    if (!handle_) {
        if (error_.empty()) error_ = "library not open";
        return nullptr;
    }
    dlerror();
    void* p = dlsym(handle_, symbol);
    if (!p) error_ = name_ + " has no " + symbol;
    return p;
}

}  // namespace eng
