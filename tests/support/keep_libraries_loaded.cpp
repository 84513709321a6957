// The OpenGL driver keeps some memory in its own globals for good. Unloading it with the window would make that look
// like a leak, in a module that no suppression could name, so under the sanitizer nothing is ever unloaded.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) {
    return 0;
}
#endif
