find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(SYSTEM REQUIRED
    sdl2 SDL2_image glesv2 freetype2 harfbuzz icu-i18n icu-uc sqlite3 yaml-0.1 libcrypto nettle libzip fmt dbus-1)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# The transfer library is not linked: the first transfer loads it by the name that the system gives its version
# (engine/io/web_request.cpp), so that a start, which makes none, loads neither it nor the two dozen libraries that
# it needs.
pkg_check_modules(CURL REQUIRED libcurl)
find_library(CURL_LIBRARY curl HINTS ${CURL_LIBRARY_DIRS} REQUIRED)
file(REAL_PATH ${CURL_LIBRARY} curl_file)
cmake_path(GET curl_file FILENAME curl_file)
string(REGEX MATCH "^libcurl\\.so\\.[0-9]+" PAXHAVEN_TRANSFER_LIBRARY ${curl_file})
if(NOT PAXHAVEN_TRANSFER_LIBRARY)
    message(FATAL_ERROR "Cannot tell the version of the transfer library from ${curl_file}")
endif()
include(CheckSymbolExists)
check_symbol_exists(dlopen dlfcn.h PAXHAVEN_DLOPEN_IN_C_LIBRARY)

# Only the engine and the platform layer see these headers.
add_library(system_headers INTERFACE)
target_include_directories(system_headers SYSTEM INTERFACE ${SYSTEM_INCLUDE_DIRS} ${CURL_INCLUDE_DIRS}
    ${RECAST_INCLUDE_DIR})

add_library(system_libraries INTERFACE)
target_link_libraries(system_libraries INTERFACE ${SYSTEM_LIBRARIES} Recast Detour DetourTileCache Threads::Threads)
if(NOT PAXHAVEN_DLOPEN_IN_C_LIBRARY)
    target_link_libraries(system_libraries INTERFACE ${CMAKE_DL_LIBS})
endif()
