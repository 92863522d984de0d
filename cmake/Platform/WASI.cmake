# The WASI platform for a CMake that has none of its own (Debian 12's 3.25);
# a newer CMake takes its own, which does no more than this. Everything else
# the module's build sets itself.
set(WASI 1)
