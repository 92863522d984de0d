# WASI as the module's build sees it (a CMake without a WASI platform of its
# own takes this one, and so does one with): objects and archives named as on
# Unix, only static libraries, programs ending in .wasm.
set(WASI 1)
set(UNIX 1)
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
