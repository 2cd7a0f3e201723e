# Strict warnings for the project's own targets only; they stop the build only on request
# (scripts/test.sh asks), so that a compiler with a new false alarm still builds the game.
option(PUP_WERROR "Treat warnings in the project's own code as errors" OFF)
function(pup_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(PUP_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # g++ 12 reports bounds errors inside its own std::string code that are not there.
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
endfunction()

# A library made of every source below DIR (one class per file pair; new files are picked up on
# the next configure).
function(pup_library target dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/backends/")
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${PUP_SOURCE_ROOT})
  pup_warnings(${target})
  pup_pch(${target})
endfunction()
