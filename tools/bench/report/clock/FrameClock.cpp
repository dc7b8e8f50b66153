// Loaded ahead of SDL, it appends the steady clock's nanoseconds to the file named by TOPCORNER_FRAME_CLOCK each
// time that the game presents a frame, so that a benchmark can see the frames of a game in another process.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): dlsym answers an untyped address
    static const auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static const int file = [] {
        const char* path = std::getenv("TOPCORNER_FRAME_CLOCK");
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
        return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    real(window);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t nanoseconds = std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
    if (file >= 0 && write(file, &nanoseconds, sizeof nanoseconds) < 0) std::abort();
}
