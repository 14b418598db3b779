// Placeholder until the component lands.
extern "C" __attribute__((visibility("default"))) long DllCanUnloadNow() {
    return 0;
}
