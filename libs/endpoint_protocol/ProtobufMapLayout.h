#pragma once

// Comes ahead of everything else in builds with the thread sanitizer. Protobuf's headers give a map field two more
// members under that sanitizer, while the system's library was built without it, so code and library would disagree
// on where a map's members lie. Hiding the sanitizer from this one header keeps the library's layout.

#include <atomic> // so that the standard library's configuration still sees the sanitizer

#pragma push_macro("__SANITIZE_THREAD__")
#undef __SANITIZE_THREAD__
#include <google/protobuf/map_field.h>
#pragma pop_macro("__SANITIZE_THREAD__")
