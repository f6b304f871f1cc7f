#include "WebViewLibrary.h"

#include <dlfcn.h>

namespace
{
/** The name under which JUCE loads it. */
constexpr auto webViewLibrary = "libwebkit2gtk-4.0.so";
} // namespace

void keepWebViewLibraryLoaded()
{
    // Never closed: with RTLD_NODELETE no later dlclose unloads it either.
    [[maybe_unused]] static void* const library = dlopen(webViewLibrary, RTLD_LAZY | RTLD_NODELETE);
}
