# One folder is one target, made of all the sources below it. Headers are included by their folder's name:
# "core/Settings.h", "model/KavriDocument.h", "virtual_device/Room.h", "support/MessageLoop.h".

# -Wrestrict and -Wmaybe-uninitialized misfire inside libstdc++ and Eigen with g++ 12.
set(TONVALE_WARNINGS -Wall -Wextra -Wshadow=local -Wnon-virtual-dtor -Werror -Wno-restrict -Wno-maybe-uninitialized)

function(tonvale_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(tonvale_configure target precompiled_header)
    target_compile_options(${target} PRIVATE ${TONVALE_WARNINGS})
    target_include_directories(${target} PRIVATE
        ${PROJECT_SOURCE_DIR}/libs ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
    if(precompiled_header)
        target_precompile_headers(${target} REUSE_FROM ${precompiled_header})
    endif()
endfunction()

# tonvale_add_library(<name> [JUCE] [PUBLIC <libraries>...] [PRIVATE <libraries>...])
# JUCE links the framework and compiles with its precompiled header. A main.cpp is left to tonvale_add_program.
function(tonvale_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "JUCE" "" "PUBLIC;PRIVATE")
    tonvale_sources(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    if(ARG_JUCE)
        target_link_libraries(${name} PUBLIC juce_all)
        tonvale_configure(${name} juce_header)
    else()
        tonvale_configure(${name} "")
    endif()
endfunction()

# tonvale_add_program(<name> <libraries>...): the folder's main.cpp.
function(tonvale_add_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    tonvale_configure(${name} "")
endfunction()

# tonvale_add_tests(<name> [JUCE] [TIMED] [SHARDS <count>] LINK <libraries>...)
# Makes the program <name>_tests, which runs under scripts/isolated. JUCE gives it a message loop and the helpers of
# tests/support; SHARDS spreads a suite that mostly waits over several processes. TIMED marks a suite that holds a
# device to its time limits: under the thread sanitizer, which slows every thread several times, it runs alone.
function(tonvale_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "JUCE;TIMED" "SHARDS" "LINK")
    tonvale_sources(sources)
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    if(ARG_JUCE)
        target_link_libraries(${name}_tests PRIVATE ${ARG_LINK} test_main)
        tonvale_configure(${name}_tests test_header)
    else()
        target_link_libraries(${name}_tests PRIVATE ${ARG_LINK} GTest::gmock_main)
        tonvale_configure(${name}_tests "")
    endif()

    if(NOT ARG_SHARDS)
        set(ARG_SHARDS 1)
    endif()
    foreach(shard RANGE 1 ${ARG_SHARDS})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${name}.${shard} COMMAND ${PROJECT_SOURCE_DIR}/scripts/isolated $<TARGET_FILE:${name}_tests>)
        set_tests_properties(${name}.${shard} PROPERTIES
            TIMEOUT 900 ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
        if(ARG_TIMED AND TONVALE_SANITIZE MATCHES thread)
            set_tests_properties(${name}.${shard} PROPERTIES RUN_SERIAL TRUE)
        endif()
    endforeach()
endfunction()

# tonvale_add_benchmarks(<name> <libraries>...): the program <name>_bench, which scripts/bench builds and runs.
function(tonvale_add_benchmarks name)
    tonvale_sources(sources)
    add_executable(${name}_bench ${sources})
    target_include_directories(${name}_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_bench PRIVATE ${ARGN} benchmark::benchmark)
    tonvale_configure(${name}_bench "")
    add_dependencies(benchmarks ${name}_bench)
endfunction()

function(tonvale_add_folders_below parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
