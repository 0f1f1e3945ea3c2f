// Linked into every sanitized program. The GL driver never frees its option tables; for the leak checker to tell those from
// leaks of ours, the driver must still be loaded when the program ends.

extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:libEGL_mesa.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
