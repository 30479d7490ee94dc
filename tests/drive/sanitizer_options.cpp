// The sanitizers call these, in the tests and in the driver alike.

// The web engine deletes some of its own objects with the wrong size.
extern "C" const char* __asan_default_options() {
    return "malloc_context_size=8:new_delete_type_mismatch=0";
}

// Qt's software renderer keeps its textures until the process ends, and the web engine much else.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6Gui.so\nleak:libQt6Quick.so\nleak:libQt6WebEngineCore.so\nleak:libfontconfig.so\nleak:libudev."
           "so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
