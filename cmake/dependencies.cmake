find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(SYSTEM REQUIRED
    sdl2 SDL2_image glesv2 freetype2 harfbuzz icu-i18n icu-uc sqlite3 yaml-0.1 libcurl libcrypto nettle libzip fmt dbus-1)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# Only the engine and the platform layer see these headers.
add_library(system_headers INTERFACE)
target_include_directories(system_headers SYSTEM INTERFACE ${SYSTEM_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})

add_library(system_libraries INTERFACE)
target_link_libraries(system_libraries INTERFACE ${SYSTEM_LIBRARIES} Recast Detour DetourTileCache Threads::Threads)
