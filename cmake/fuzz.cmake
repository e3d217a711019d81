# fuzz/X.cpp builds fuzz-X, a libFuzzer program that feeds random variations of fuzz/corpus/X to one of the game's
# readers of outside input. ctest runs each briefly (label fuzz); scripts/soak fuzz runs them for as long as asked.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
endif()

file(GLOB fuzz_sources CONFIGURE_DEPENDS fuzz/*.cpp)
foreach(source ${fuzz_sources})
    cmake_path(GET source STEM name)
    set(target fuzz-${name})
    add_executable(${target} ${source})
    target_include_directories(${target} PRIVATE fuzz)
    # The game's headers lean on the common header, whose precompiled form lacks the fuzzer's instrumentation.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer -include ${CMAKE_SOURCE_DIR}/cmake/precompiled.h)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${target} PRIVATE game_flags ${GAME})

    # New inputs go to the build folder, never into the sources' corpus.
    set(found ${CMAKE_BINARY_DIR}/fuzz/${name})
    file(MAKE_DIRECTORY ${found})
    # Under the sanitizers the game's library alone takes some 600 MB of a fuzzer's memory once it is loaded.
    if(PAXHAVEN_SHARED_GAME)
        set(rss_limit 2048)
    else()
        set(rss_limit 1024)
    endif()
    add_test(NAME fuzz.${name}
             COMMAND ${target} -max_total_time=10 -max_len=4096 -timeout=10 -rss_limit_mb=${rss_limit}
                     -artifact_prefix=${CMAKE_BINARY_DIR}/fuzz/${name}- ${found} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
    set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz TIMEOUT 300
                         ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/fuzz/leaks.supp")
endforeach()
