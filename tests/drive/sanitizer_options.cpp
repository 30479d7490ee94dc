// The sanitizers call these, in the tests and in the driver alike.

extern "C" const char* __asan_default_options() {
    return "malloc_context_size=8";
}

// Qt's software renderer keeps its textures until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6Gui.so\nleak:libQt6Quick.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
