#pragma once

#include <string>

// A library of the system, opened by its soname on first use rather than linked, so that the loader neither maps it
// nor sets up all that it brings before the first screen. It is never closed: its threads, or handles that it gave
// out, may outlive whoever opened it.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* soname);

    // Leaves `function` empty where the library did not open or lacks it; failure() then says so.
    template <typename Function>
    void find(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(symbol(name));
    }

    // Empty once the library opened and had every function looked for; otherwise what went wrong, naming the file
    // that the loader found, which may not be the one a packager had in mind.
    std::string failure(const std::string& expected) const;
    // The file that the loader found, or the soname when it found none.
    std::string path() const;

private:
    void* symbol(const char* name);

    const char* _soname;
    void* _handle = nullptr;
    std::string _openFailure;
    std::string _missing;
};
