# The network tests serve banner lists and pictures over HTTPS on loopback.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PUP_TEST_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(OpenSSL REQUIRED)
target_link_libraries(test_${area} PRIVATE PkgConfig::PUP_TEST_HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
