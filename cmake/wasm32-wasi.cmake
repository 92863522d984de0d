# Compiling the browser edition's module for WebAssembly with Debian's clang
# (clang-14 on Debian 12, the default clang elsewhere), wasi-libc, libc++ and
# libc++abi (libc++-dev-wasm32), the compiler runtime (libclang-rt-dev-wasm32),
# lld's wasm-ld and LLVM's archiver (llvm). Debian's clang finds wasi-libc's
# headers and libraries under /usr by itself, so there is no sysroot to name.
# web/ drives a build tree with this file from the native build.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

# The platform file beside this one, for a CMake without its own.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})

# The same clang the native build found, when it drives this build.
find_program(GW_WASM_CLANG NAMES clang-14 clang REQUIRED)
set(CMAKE_CXX_COMPILER ${GW_WASM_CLANG})
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# The libraries' archives need LLVM's archiver: binutils' ar cannot index
# WebAssembly objects, and wasm-ld takes no archive without an index.
find_program(CMAKE_AR NAMES llvm-ar-14 llvm-ar REQUIRED)
find_program(CMAKE_RANLIB NAMES llvm-ranlib-14 llvm-ranlib REQUIRED)

# The module is small and fast at -O2, and has no use for exceptions. No
# build type is asked for: its flags would add to these.
set(CMAKE_CXX_FLAGS_INIT "-O2 -fno-exceptions")
# A reactor: no main, the page calls the exports. The C driver links neither
# libc++ nor libc++abi by itself. Names stripped: they would only fill the
# single file.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-mexec-model=reactor -Wl,--strip-all")
set(CMAKE_CXX_STANDARD_LIBRARIES "-lc++ -lc++abi")

