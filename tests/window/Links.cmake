# The virtual pad test plugs a pad in through SDL itself.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TEST_WINDOW_SDL2 REQUIRED IMPORTED_TARGET sdl2)
target_link_libraries(test_window PRIVATE PkgConfig::TEST_WINDOW_SDL2)
