// Under LeakSanitizer (the asan preset): the system libraries below SDL keep a few
// allocations for the whole process (the D-Bus connection SDL opens), which the leak
// check would otherwise count against palmora-window at its exit. Blocks hanging off
// them are reported with a stack that the unwinder cannot follow out of the system
// libraries, ending in the sanitizer runtime itself.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libubsan.so\n";
}
#endif
