if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ before 13 destroys temporaries of a co_await expression twice. Use clang-19.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(PAXHAVEN_ENGINE_FLAGS "" CACHE STRING "Optimisation and debug flags of the engine")
set(PAXHAVEN_GAME_FLAGS "" CACHE STRING "Optimisation and debug flags of everything else")
set(PAXHAVEN_SANITIZERS "" CACHE STRING "Comma-separated sanitizers")
option(PAXHAVEN_PACK_RELOCATIONS "Links the game and the programs that measure its start for a lighter start" OFF)
set(PAXHAVEN_ALLOCATOR "" CACHE STRING
    "The system library whose allocator the game and the programs that measure its start use; none: the C library's")
option(PAXHAVEN_FUZZ_COVERAGE "Lets the fuzzers see which branches of the game an input reaches" OFF)
option(PAXHAVEN_SHARED_GAME "Links the game once, into a library that every program of the build loads" OFF)
# Every source alike, so that the programs share the precompiled headers of the library's code.
if(PAXHAVEN_SHARED_GAME)
    add_compile_options(-fPIC)
endif()

# Scores and prices must come out the same on every machine: no fused multiply-add.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
# std::stable_sort of libstdc++ 12 calls its own deprecated internals.
add_compile_options(-Wno-deprecated-declarations)
# Reflection takes the offsets of fields in classes with virtual functions, which both compilers support.
add_compile_options(-Wno-invalid-offsetof)
add_link_options(-fuse-ld=mold)
# Each function in a section of its own, which the programs' link puts in the order of cmake/start_code.ld.
if(PAXHAVEN_PACK_RELOCATIONS)
    add_compile_options(-ffunction-sections)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp" -Wno-missing-designated-field-initializers)
endif()

if(PAXHAVEN_SANITIZERS)
    add_compile_options(-fsanitize=${PAXHAVEN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${PAXHAVEN_SANITIZERS})
endif()
# Only the fuzzers link libFuzzer; the sanitizers' runtime answers the other programs' coverage calls.
if(PAXHAVEN_FUZZ_COVERAGE)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
