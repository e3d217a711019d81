include_directories(src)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED FMT_SHARED)

set(EMPTY_SOURCE ${CMAKE_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${EMPTY_SOURCE} CONTENT "")

# A layer is one set of flags, and so one precompiled header.
function(paxhaven_layer layer flags)
    separate_arguments(flags)
    add_library(${layer}_flags INTERFACE)
    target_compile_options(${layer}_flags INTERFACE ${flags})
    add_library(${layer}_pch OBJECT ${EMPTY_SOURCE})
    target_link_libraries(${layer}_pch PRIVATE ${layer}_flags)
    target_precompile_headers(${layer}_pch PRIVATE ${ARGN})
endfunction()

paxhaven_layer(engine "${PAXHAVEN_ENGINE_FLAGS}" cmake/precompiled.h)
paxhaven_layer(game "${PAXHAVEN_GAME_FLAGS}" cmake/precompiled.h)
paxhaven_layer(test "${PAXHAVEN_TEST_FLAGS}" cmake/precompiled.h <gtest/gtest.h>)
target_link_libraries(test_flags INTERFACE GTest::gtest)

function(paxhaven_add_sources target layer)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(NOT sources)
        set(sources ${EMPTY_SOURCE})
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PRIVATE ${layer}_flags)
    target_precompile_headers(${target} REUSE_FROM ${layer}_pch)
endfunction()

# Object libraries, because a static archive would drop the classes that register themselves.
function(paxhaven_objects target)
    cmake_parse_arguments(ARG "" "LAYER" "FOLDER" ${ARGN})
    add_library(${target} OBJECT)
    paxhaven_add_sources(${target} ${ARG_LAYER} ${ARG_FOLDER})
endfunction()

# Does nothing for a folder without sources. LIGHT_START: a program whose start players wait for or the benchmarks
# measure, linked for a lighter start in the builds that ask for it.
function(paxhaven_program target)
    cmake_parse_arguments(ARG "LIGHT_START" "LAYER" "FOLDER;LINK" ${ARGN})
    list(TRANSFORM ARG_FOLDER APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(NOT sources)
        return()
    endif()
    if(NOT ARG_LAYER)
        set(ARG_LAYER game)
    endif()
    add_executable(${target})
    paxhaven_add_sources(${target} ${ARG_LAYER} ${ARG_FOLDER})
    target_include_directories(${target} PRIVATE tools)
    target_link_libraries(${target} PRIVATE ${ARG_LINK})
    # The allocator's library comes first among those that the program names, so that its `malloc` and `free` are the
    # ones that every library finds; the builds under the sanitizers keep theirs.
    if(PAXHAVEN_ALLOCATOR AND ARG_LIGHT_START)
        find_library(allocator_library ${PAXHAVEN_ALLOCATOR} REQUIRED)
        target_link_options(${target} PRIVATE -Wl,--push-state,--no-as-needed ${allocator_library} -Wl,--pop-state)
        target_compile_definitions(${target} PRIVATE PAXHAVEN_ALLOCATOR_${PAXHAVEN_ALLOCATOR})
    endif()
    # The relative relocations of the vtables and tables of a program, some 113,000, are packed into a bitmap of 17
    # KB instead of 2.7 MB of entries, which every start reads whole. The C library runs such a program only if it
    # says that it needs them packed, and only the GNU linker says so; it links five or six times slower than mold, so
    # the builds made to be edited keep the quick one, and so do the tests and tools, whose start nobody waits for.
    if(PAXHAVEN_PACK_RELOCATIONS AND ARG_LIGHT_START)
        target_link_options(${target} PRIVATE -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
        # The functions that a start runs lie together at the front of the code, ahead of those that it does not run
        # (scripts/order-start-code lists them): the system maps 64 KB or more around each page of the program that is
        # first run, and the start's functions, spread over the whole of it, brought in nearly all of its code.
        set(order ${PROJECT_SOURCE_DIR}/cmake/start_code.ld)
        target_link_options(${target} PRIVATE -Wl,-T,${order})
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${order})
        # Before `main` the dynamic linker looks up some 15,000 symbols, each in one library after the other in the
        # order that the program names them, then their own: the C and C++ runtimes, which nearly every library
        # calls, and the two libraries that call most of their own functions through their symbols come first. The
        # libraries that they pass define none of the same symbols; the maths library stays ahead of the C library,
        # which defines a few of its functions too.
        target_link_options(${target} PRIVATE
            -Wl,--push-state,--no-as-needed -lm -lc -lstdc++ -lgcc_s -lcrypto -lsqlite3 -Wl,--pop-state)
    endif()
endfunction()
