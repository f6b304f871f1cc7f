# JUCE's modules are compiled once, into juce_all. Linking a juce:: target anywhere else would compile them again.

find_package(JUCE CONFIG REQUIRED)
pkg_check_modules(JUCE_SYSTEM REQUIRED IMPORTED_TARGET zlib libpng libjpeg libcurl)
pkg_check_modules(JUCE_WEB_VIEW REQUIRED webkit2gtk-4.0 gtk+-x11-3.0)

add_library(juce_all STATIC)
target_link_libraries(juce_all PRIVATE
    juce::juce_gui_extra juce::juce_audio_devices juce::juce_audio_formats PkgConfig::JUCE_SYSTEM)
target_compile_definitions(juce_all
    PUBLIC
        JUCE_STANDALONE_APPLICATION=1
        JUCE_MODAL_LOOPS_PERMITTED=1
        JUCE_CATCH_UNHANDLED_EXCEPTIONS=1
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_WEB_BROWSER=1
        JUCE_USE_CURL=1
        JUCE_USE_FLAC=0
        JUCE_USE_OGGVORBIS=0
    INTERFACE $<TARGET_PROPERTY:juce_all,COMPILE_DEFINITIONS>)
target_include_directories(juce_all SYSTEM PRIVATE ${JUCE_WEB_VIEW_INCLUDE_DIRS} INTERFACE ${JUCE_MODULES_DIR})
target_compile_options(juce_all PRIVATE -w)
# Shared-memory images are mapped over the stacks of finished threads, which the thread sanitizer takes for races.
if(TONVALE_SANITIZE MATCHES thread)
    target_compile_definitions(juce_all PUBLIC JUCE_USE_XSHM=0)
endif()
if(TONVALE_SANITIZE MATCHES undefined)
    target_compile_options(juce_all PRIVATE -fno-sanitize=undefined)
endif()

# tonvale_add_precompiled_header(<name> <headers>...): a target whose header others reuse.
function(tonvale_add_precompiled_header name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE juce_all)
    target_precompile_headers(${name} PRIVATE
        <juce_audio_devices/juce_audio_devices.h> <juce_audio_formats/juce_audio_formats.h>
        <juce_gui_extra/juce_gui_extra.h> <boost/signals2/signal.hpp> <chrono> <span> <sstream> <thread> ${ARGN})
endfunction()

tonvale_add_precompiled_header(juce_header)
