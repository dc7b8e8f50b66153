// Linked into sanitized programs only. Graphics drivers keep memory in their globals, which would look leaked
// once they were unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }
