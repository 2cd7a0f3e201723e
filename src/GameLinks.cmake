# Links between game folders and the libraries only some of them need.
if(TARGET game_loca)
  pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
  target_link_libraries(game_loca PRIVATE PkgConfig::FRIBIDI)
endif()
