#pragma once
/// A shared library opened when first needed instead of at process start, so start-up pays
/// only for what the first frame uses (libcurl and SDL_mixer bring 39 more libraries). Once
/// open it stays for the life of the process: its threads and callbacks may outlive any owner.
#include <initializer_list>
#include <string>

namespace eng {

class SharedLibrary {
public:
    /// Opens the first of `names` (sonames, searched as the dynamic loader does) that loads.
    /// False, with the loader's reason in `error()`, when none does.
    bool open(std::initializer_list<const char*> names);
    /// Points `fn` at the exported `symbol`; false (and `error()` says which) when the library
    /// is not open or lacks it.
    template <class F>
    bool bind(F*& fn, const char* symbol) {
        fn = reinterpret_cast<F*>(find_(symbol));
        return fn != nullptr;
    }
    const std::string& error() const { return error_; }

private:
    void* find_(const char* symbol);
    void* handle_ = nullptr;
    std::string name_;
    std::string error_;
};

}  // namespace eng
