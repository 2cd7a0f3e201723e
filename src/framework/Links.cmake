# Asset bundles are archives read through libarchive (src/framework/scenes/AssetBundle.cpp).
find_package(PkgConfig REQUIRED)
pkg_check_modules(FRAMEWORK_LIBARCHIVE REQUIRED IMPORTED_TARGET libarchive)
target_link_libraries(framework PRIVATE PkgConfig::FRAMEWORK_LIBARCHIVE)
