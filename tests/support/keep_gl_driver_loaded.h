#pragma once

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <string>
#include <string_view>
#include <vector>

#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace resotron {

// Mesa's GLX unloads its driver (swrast_dri.so and the libraries it pulled
// in) when the display connection closes, before the leak check at exit.
// Blocks the driver's own globals still point to then look leaked, and with
// the driver gone they cannot even be named. Loaded once more with
// RTLD_NODELETE, the driver stays to the end and nothing is reported.
// Call with a QGuiApplication in place; a context is made current first so
// that the driver is loaded.
inline void KeepGlDriverLoaded()
{
#if defined(__linux__)
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return;
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            const std::string_view name = info->dlpi_name;
            if (name.ends_with("_dri.so"))
                static_cast<std::vector<std::string>*>(found)->emplace_back(name);
            return 0;
        },
        &drivers);
    // Outside the iteration, which holds the loader's lock.
    for (const std::string& driver : drivers)
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    context.doneCurrent();
#endif
}

} // namespace resotron
