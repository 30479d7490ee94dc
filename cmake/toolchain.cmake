# Language level, warnings, sanitizers, and what keeps the build quick.
# The presets choose Clang because it keeps instantiated templates in a precompiled header: with Qt and the JSON
# library that compiles a file about five times sooner than GCC does.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Werror)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Without the time stamp, ccache can reuse a precompiled header.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    # std::stable_sort of libstdc++ 12 calls a deprecated function, and Clang blames the caller.
    add_compile_options(-Wno-deprecated-declarations)
endif()

option(LEITMOTIF_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(LEITMOTIF_SANITIZE)
    # Not vptr: the web engine's items carry no type information, which that check takes for corruption.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Huge pages spare the compiler a third of its time.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env GLIBC_TUNABLES=glibc.malloc.hugetlb=1 CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
