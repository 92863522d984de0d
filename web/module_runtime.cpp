// The module runs in a page with no files and no console: nothing in it may
// reach for the C library's stdio, which would make the module import WASI
// file functions the page does not give it.
#include <cstdlib>
#include <new>

// The allocation functions, replaced: the library's own report a failed
// allocation on stderr before aborting.
void* operator new(std::size_t size) {
  if (void* p = std::malloc(size ? size : 1)) return p;
  __builtin_trap();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION >= 15000
// libc++ from 15 on reports a broken precondition on stderr; the module
// stops without a word instead.
_LIBCPP_BEGIN_NAMESPACE_STD
void __libcpp_verbose_abort(const char*, ...) { __builtin_trap(); }
_LIBCPP_END_NAMESPACE_STD
#endif
