# Pictures: PNG through libpng, JPEG through libjpeg; fonts through SDL2_ttf, which needs no
# window and so also serves the headless build.
find_package(JPEG REQUIRED)
pkg_check_modules(PUP_IMAGE_TTF REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
target_link_libraries(platform_image PRIVATE PNG::PNG JPEG::JPEG PkgConfig::PUP_IMAGE_TTF)
