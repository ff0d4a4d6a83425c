#ifdef __SANITIZE_ADDRESS__

// The GL driver keeps tables for the life of the process. Were it unloaded, they would be reported as leaks.
extern "C" __attribute__((visibility("default"))) int dlclose(void* /*library*/) {
    return 0;
}

#endif
