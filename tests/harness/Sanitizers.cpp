#ifdef __SANITIZE_ADDRESS__

// The GL driver keeps tables for the life of the process. Were it unloaded, they would be reported as leaks.
extern "C" __attribute__((visibility("default"))) int dlclose(void* /*library*/) {
    return 0;
}

// The leak checker follows the thread-local blocks that loaded libraries ask for. With this C library it misreads one
// of the GL driver's and crashes at exit, in some builds and not others, as addresses happen to fall. Nothing of the
// game's lives only there.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
